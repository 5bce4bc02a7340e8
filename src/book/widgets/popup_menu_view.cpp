/*
 * Mirrors a menu control and its array of items as a QMenu with one action per item. attach must
 * come first, as it creates the menu that the items are added to. Later changes are offered to
 * this view, and the returned bool tells the caller whether they belonged to this menu.
 */
#include "popup_menu_view.h"

#include "context/widgets/menu_popups.h"
#include "context/widgets/screen_cursor.h"
#include "platform/twips.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace tarvex {

PopupMenuView::PopupMenuView(QWidget& window, PopupService* popups, CursorPort* cursor)
    : m_window(window), m_popups(popups), m_cursor(cursor)
{
    if (m_popups == nullptr) {
        // The callbacks look up the menu and actions when they are called, so this service can be
        // made before attach has filled them.
        m_ownPopups = std::make_unique<MenuPopups>([this](const FormControl&) { return m_qmenu; },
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
}

PopupMenuView::~PopupMenuView() = default;

void PopupMenuView::attach(FormControl& menu, ControlArray& items)
{
    m_menuControl = &menu;
    m_items = &items;
    m_qmenu = new QMenu(menu.caption(), &m_window);
    m_qmenu->setObjectName(menu.objectName());
    for (int i = 0; i < items.size(); ++i)
        addItem(items.at(i));
}

void PopupMenuView::addItem(FormControl& item)
{
    auto* action = new QAction(item.caption(), m_qmenu);
    action->setObjectName(item.objectName());
    // A hidden item still gets an action, so that showing it later only changes its visibility and
    // keeps its place.
    action->setVisible(item.isVisible());
    m_qmenu->addAction(action);
    m_actions.insert(&item, action);
}

QPoint PopupMenuView::windowTwips() const
{
    // frameGeometry includes the title bar and border, so this is the window's outer corner, not
    // that of its client area.
    const QPoint outer = m_window.frameGeometry().topLeft();
    return {pixelsToTwips(outer.x()), pixelsToTwips(outer.y())};
}

bool PopupMenuView::controlChanged(FormControl& control, ControlProperty property)
{
    QAction* action = m_actions.value(&control);
    // The menu control itself is claimed without any update; a control that is neither the menu
    // nor an item gives false.
    if (action == nullptr) return &control == m_menuControl;
    if (property == ControlProperty::Caption) action->setText(control.caption());
    if (property == ControlProperty::Visible) action->setVisible(control.isVisible());
    return true;
}

bool PopupMenuView::elementLoaded(ControlArray& array, int index)
{
    if (&array != m_items) return false;
    addItem(array.at(index));
    return true;
}

bool PopupMenuView::elementUnloading(ControlArray& array, int index)
{
    if (&array != m_items) return false;
    // The entry leaves the hash first, and deleting a QAction also removes it from its menu.
    delete m_actions.take(&array.at(index));
    return true;
}

} // namespace tarvex
