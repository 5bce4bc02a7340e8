/*
 * Runs a window's menu and turns the QAction picked back into its form control, using the window's
 * own lookups.
 */
#include "menu_popups.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <utility>

namespace tarvex {

MenuPopups::MenuPopups(std::function<QMenu*(const FormControl&)> menuOf,
                       std::function<QAction*(const FormControl&)> actionOf,
                       std::function<QPoint(QPoint twips)> toScreen)
    : m_menuOf(std::move(menuOf)), m_actionOf(std::move(actionOf)), m_toScreen(std::move(toScreen))
{
}

FormControl* MenuPopups::popUp(const PopupMenu& popup)
{
    QMenu* menu = m_menuOf(*popup.menu);
    if (menu == nullptr) return nullptr;
    const QPoint at = popup.at ? m_toScreen(*popup.at) : QCursor::pos();
    // Blocks in its own event loop until the menu closes; null means it was dismissed.
    QAction* chosen = menu->exec(at);
    if (chosen == nullptr) return nullptr;
    // Matched by pointer, so an action outside popup.items counts as no choice.
    for (FormControl* item : popup.items)
        if (m_actionOf(*item) == chosen) return item;
    return nullptr;
}

} // namespace tarvex
