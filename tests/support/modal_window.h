#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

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

// Acts on the modal windows that a call shows one after the other: action i runs on
// the i-th of them, as NextModalWindow does for one.
class ModalWindowSequence {
  public:
    explicit ModalWindowSequence(std::vector<std::function<void(QWidget&)>> actions);
    ModalWindowSequence(const ModalWindowSequence&) = delete;
    ModalWindowSequence& operator=(const ModalWindowSequence&) = delete;

    // How many windows appeared and were acted on.
    size_t acted() const { return m_next; }

  private:
    void poll();

    std::vector<std::function<void(QWidget&)>> m_actions;
    size_t m_next = 0;
    QPointer<QWidget> m_last;
    QTimer m_timer;
};

} // namespace tarvex::testing
