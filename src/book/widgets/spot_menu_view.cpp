/*
 * Hooks the spot menu into the colour panel: the constructor installs the callback through which
 * the panel opens it. open works out the place, moves the pointer, runs the pop-up and hands the
 * chosen item's index back to the panel.
 */
#include "spot_menu_view.h"

#include "platform/twips.h"

#include <QWidget>

namespace tarvex {

SpotMenuView::SpotMenuView(QWidget& window, BookWindowForm& form, ColourPanelModel& panel, PopupService* popups,
                           CursorPort* cursor)
    : QObject(&window), m_form(form), m_panel(panel), m_view(window, popups, cursor)
{
    m_view.attach(panel.mColorMJ, panel.menuZsMJ);
    panel.openSpotMenu = [this](FormControl& spotBox) { open(spotBox); };
}

SpotMenuView::~SpotMenuView()
{
    // The callback captures this view, so it is cleared here; the panel must still be alive.
    m_panel.openSpotMenu = nullptr;
}

void SpotMenuView::open(FormControl& spotBox)
{
    const QPoint at = spotMenuPlace(m_form.windowPlace(spotBox), spotBox.width());
    m_view.cursor().moveTo(spotMenuPointer(at, m_view.windowTwips(), kTwipsPerPixel, kTwipsPerPixel));
    PopupMenu popup{&m_panel.mColorMJ, {}, at};
    for (int i = 0; i < m_panel.menuZsMJ.size(); ++i)
        popup.items.push_back(&m_panel.menuZsMJ.at(i));
    FormControl* chosen = m_view.popups().popUp(popup);
    if (chosen != nullptr) m_panel.menuZsMJ_Click(static_cast<SpotAreaItem>(chosen->index()));
}

} // namespace tarvex
