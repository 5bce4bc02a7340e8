/*
 * Passes the upkeep of a size pop-up's menu to its PopupMenuView and puts the pop-up itself off to
 * a later turn of the event loop. After a pick, startTimerIfDue arms a 1 ms single-shot timer; its
 * timeout gives the window's place to the callback that attach stored.
 */
#include "size_menu_view.h"

#include <QWidget>

namespace tarvex {

SizeMenuView::SizeMenuView(QWidget& window, PopupService* popups, CursorPort* cursor)
    : QObject(&window), m_view(window, popups, cursor)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(1);
    connect(&m_timer, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

SizeMenuView::~SizeMenuView() = default;

void SizeMenuView::attach(StandardSizeMenu& menu, std::function<void(QPoint)> tick)
{
    m_menu = &menu;
    m_tick = std::move(tick);
    m_view.attach(menu.BookKF, menu.menuKF);
}

bool SizeMenuView::controlChanged(FormControl& control, ControlProperty property)
{
    return m_view.controlChanged(control, property);
}

bool SizeMenuView::elementLoaded(ControlArray& array, int index)
{
    return m_view.elementLoaded(array, index);
}

bool SizeMenuView::elementUnloading(ControlArray& array, int index)
{
    return m_view.elementUnloading(array, index);
}

void SizeMenuView::startTimerIfDue()
{
    if (m_menu != nullptr && m_menu->timerOn()) m_timer.start();
}

void SizeMenuView::Timer1_Timer()
{
    // Called directly with a timeout pending, this cancels it, so the tick does not run twice.
    m_timer.stop();
    if (m_tick) m_tick(m_view.windowTwips());
}

} // namespace tarvex
