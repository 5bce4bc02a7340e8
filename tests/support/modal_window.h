#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace tarvex::testing {

// Acts on the next modal window from inside its own event loop: construct it just
// before the call that shows the window, and `action` runs once the window is up.
// The action should end the window; one left open is closed and fails the test, so
// a forgotten click never hangs the run.
class NextModalWindow {
  public:
    explicit NextModalWindow(std::function<void(QWidget&)> action);
    ~NextModalWindow();
    NextModalWindow(const NextModalWindow&) = delete;
    NextModalWindow& operator=(const NextModalWindow&) = delete;

    // Whether a modal window appeared and the action ran.
    bool acted() const { return m_acted; }

  private:
    void poll();

    std::function<void(QWidget&)> m_action;
    QPointer<QWidget> m_before;
    QTimer m_timer;
    bool m_acted = false;
};

} // namespace tarvex::testing
