#include "modal_window.h"

#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>

namespace tarvex::testing {

NextModalWindow::NextModalWindow(std::function<void(QWidget&)> action)
    : m_action(std::move(action)), m_before(QApplication::activeModalWidget())
{
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
    m_timer.start(10);
}

NextModalWindow::~NextModalWindow() = default;

namespace {

// Runs the action on the window and closes the window if the action left it open.
void actOn(QWidget& window, const std::function<void(QWidget&)>& action)
{
    QPointer<QWidget> guard(&window);
    action(window);
    if (guard && guard->isVisible() && QApplication::activeModalWidget() == guard) {
        ADD_FAILURE() << "the modal window " << guard->objectName().toStdString() << " was left open";
        // A question that takes no Escape and no close box ends only by a button or by this.
        if (auto* dialog = qobject_cast<QDialog*>(guard.data()))
            dialog->reject();
        else
            guard->close();
    }
}

} // namespace

void NextModalWindow::poll()
{
    QWidget* window = QApplication::activeModalWidget();
    if (!window || window == m_before || !window->isVisible()) return;
    m_timer.stop();
    m_acted = true;
    actOn(*window, m_action);
}

ModalWindowSequence::ModalWindowSequence(std::vector<std::function<void(QWidget&)>> actions)
    : m_actions(std::move(actions)), m_last(QApplication::activeModalWidget())
{
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
    m_timer.start(10);
}

void ModalWindowSequence::poll()
{
    if (m_next >= m_actions.size()) return;
    QWidget* window = QApplication::activeModalWidget();
    if (!window || window == m_last || !window->isVisible()) return;
    m_last = window;
    const size_t index = m_next++;
    if (m_next == m_actions.size()) m_timer.stop();
    actOn(*window, m_actions[index]);
}

} // namespace tarvex::testing
