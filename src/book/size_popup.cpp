/*
 * Runs one showing of the size menu, from its set-up to the pick.
 */
#include "size_popup.h"

namespace tarvex {

void popUpSizeMenu(StandardSizeMenu& menu, QPoint windowTwips, PopupService& popups, CursorPort& cursor)
{
    // Must come before the items are collected, because it rebuilds the menu.
    const StandardSizeMenu::Popup place = menu.Timer1_Timer(windowTwips);
    cursor.moveTo(place.pointerPixel);
    PopupMenu popup{.menu = &menu.BookKF, .items = {}, .at = place.menuAt};
    for (int i = 0; i < menu.menuKF.size(); ++i)
        popup.items.push_back(&menu.menuKF.at(i));
    // Null means dismissed; nothing more is applied.
    if (FormControl* chosen = popups.popUp(popup)) menu.menuKF_Click(chosen->index());
}

} // namespace tarvex
