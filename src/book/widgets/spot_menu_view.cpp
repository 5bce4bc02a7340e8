#include "spot_menu_view.h"

#include "context/widgets/menu_popups.h"
#include "context/widgets/screen_cursor.h"
#include "platform/twips.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace tarvex {

SpotMenuView::SpotMenuView(QWidget& window, BookWindowForm& form, ColourPanelModel& panel, PopupService* popups,
                           CursorPort* cursor)
    : QObject(&window), m_window(window), m_form(form), m_panel(panel), m_popups(popups), m_cursor(cursor)
{
    if (m_popups == nullptr) {
        m_ownPopups = std::make_unique<MenuPopups>([this](const FormControl&) { return m_menu; },
                                                   [this](const FormControl& item) { return m_actions.value(&item); },
                                                   [this](QPoint twips) {
                                                       return m_window.mapToGlobal(
                                                           QPoint(twipsToPixels(twips.x()), twipsToPixels(twips.y())));
                                                   });
        m_popups = m_ownPopups.get();
    }
    if (m_cursor == nullptr) {
        m_ownCursor = std::make_unique<ScreenCursor>();
        m_cursor = m_ownCursor.get();
    }
    m_menu = new QMenu(panel.mColorMJ.caption(), &window);
    m_menu->setObjectName(panel.mColorMJ.objectName());
    for (int i = 0; i < panel.menuZsMJ.size(); ++i) {
        FormControl& item = panel.menuZsMJ.at(i);
        auto* action = new QAction(item.caption(), m_menu);
        action->setObjectName(item.objectName());
        m_menu->addAction(action);
        m_actions.insert(&item, action);
    }
    panel.openSpotMenu = [this](FormControl& spotBox) { open(spotBox); };
}

SpotMenuView::~SpotMenuView()
{
    m_panel.openSpotMenu = nullptr;
}

void SpotMenuView::open(FormControl& spotBox)
{
    const QPoint at = spotMenuPlace(m_form.windowPlace(spotBox), spotBox.width());
    // The window's outer top left on the screen, in twips, as the pointer's place is reckoned.
    const QPoint origin = m_window.frameGeometry().topLeft() * kTwipsPerPixel;
    m_cursor->moveTo(spotMenuPointer(at, origin, kTwipsPerPixel, kTwipsPerPixel));
    PopupMenu popup{&m_panel.mColorMJ, {}, at};
    for (int i = 0; i < m_panel.menuZsMJ.size(); ++i)
        popup.items.push_back(&m_panel.menuZsMJ.at(i));
    FormControl* chosen = m_popups->popUp(popup);
    if (chosen != nullptr) m_panel.menuZsMJ_Click(static_cast<SpotAreaItem>(chosen->index()));
}

} // namespace tarvex
