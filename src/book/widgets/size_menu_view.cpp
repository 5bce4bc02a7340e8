#include "size_menu_view.h"

#include "context/widgets/menu_popups.h"
#include "context/widgets/screen_cursor.h"
#include "platform/twips.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace tarvex {

SizeMenuView::SizeMenuView(QWidget& window, PopupService* popups, CursorPort* cursor)
    : QObject(&window), m_window(window), m_popups(popups), m_cursor(cursor)
{
    if (m_popups == nullptr) {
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
    m_timer.setSingleShot(true);
    m_timer.setInterval(1);
    connect(&m_timer, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

SizeMenuView::~SizeMenuView() = default;

void SizeMenuView::attach(StandardSizeMenu& menu, std::function<void(QPoint)> tick)
{
    m_menu = &menu;
    m_tick = std::move(tick);
    m_qmenu = new QMenu(menu.BookKF.caption(), &m_window);
    m_qmenu->setObjectName(menu.BookKF.objectName());
    for (int i = 0; i < menu.menuKF.size(); ++i)
        addItem(menu.menuKF.at(i));
}

void SizeMenuView::addItem(FormControl& item)
{
    auto* action = new QAction(item.caption(), m_qmenu);
    action->setObjectName(item.objectName());
    action->setVisible(item.isVisible());
    m_qmenu->addAction(action);
    m_actions.insert(&item, action);
}

bool SizeMenuView::controlChanged(FormControl& control, ControlProperty property)
{
    QAction* action = m_actions.value(&control);
    if (action == nullptr) return m_menu != nullptr && &control == &m_menu->BookKF;
    if (property == ControlProperty::Caption) action->setText(control.caption());
    if (property == ControlProperty::Visible) action->setVisible(control.isVisible());
    return true;
}

bool SizeMenuView::elementLoaded(ControlArray& array, int index)
{
    if (m_menu == nullptr || &array != &m_menu->menuKF) return false;
    addItem(array.at(index));
    return true;
}

bool SizeMenuView::elementUnloading(ControlArray& array, int index)
{
    if (m_menu == nullptr || &array != &m_menu->menuKF) return false;
    delete m_actions.take(&array.at(index));
    return true;
}

void SizeMenuView::startTimerIfDue()
{
    if (m_menu != nullptr && m_menu->timerOn()) m_timer.start();
}

void SizeMenuView::Timer1_Timer()
{
    m_timer.stop();
    const QPoint outer = m_window.frameGeometry().topLeft();
    if (m_tick) m_tick(QPoint(pixelsToTwips(outer.x()), pixelsToTwips(outer.y())));
}

} // namespace tarvex
