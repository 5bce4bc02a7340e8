#pragma once

#include "book/book_size_menu.h"
#include "popup_menu_view.h"

#include <QObject>
#include <QTimer>
#include <functional>

class QWidget;

namespace tarvex {

// The widgets of a book window's size pop-up: the menu as a QMenu of the window with one
// action per item, the one-shot timer a pick starts, and the real pop-ups and mouse pointer
// unless the window is given its own.
class SizeMenuView final : public QObject {
  public:
    SizeMenuView(QWidget& window, PopupService* popups, CursorPort* cursor);
    ~SizeMenuView() override;

    PopupService& popups() { return m_view.popups(); }
    CursorPort& cursor() { return m_view.cursor(); }

    // Shows `menu`; `tick` runs the pop-up with the window's outer top left in twips.
    void attach(StandardSizeMenu& menu, std::function<void(QPoint windowTwips)> tick);

    // Follow the menu's items: true when the control is one of them.
    bool controlChanged(FormControl& control, ControlProperty property);
    bool elementLoaded(ControlArray& array, int index);
    bool elementUnloading(ControlArray& array, int index);

    // After a pick: starts the timer when the menu asked for it.
    void startTimerIfDue();
    const QTimer& timer() const { return m_timer; }
    // The timer's tick, which tests call at once.
    void Timer1_Timer();

  private:
    PopupMenuView m_view;
    StandardSizeMenu* m_menu = nullptr;
    std::function<void(QPoint)> m_tick;
    QTimer m_timer;
};

} // namespace tarvex
