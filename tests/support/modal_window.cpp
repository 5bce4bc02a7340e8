#include "modal_window.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace tarvex::testing {

NextModalWindow::NextModalWindow(std::function<void(QWidget&)> action)
    : m_action(std::move(action)), m_before(QApplication::activeModalWidget())
{
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
    m_timer.start(10);
}

NextModalWindow::~NextModalWindow() = default;

void NextModalWindow::poll()
{
    QWidget* window = QApplication::activeModalWidget();
    if (!window || window == m_before || !window->isVisible()) return;
    m_timer.stop();
    m_acted = true;
    QPointer<QWidget> guard(window);
    m_action(*window);
    if (guard && guard->isVisible() && QApplication::activeModalWidget() == guard) {
        ADD_FAILURE() << "the modal window " << guard->objectName().toStdString() << " was left open";
        guard->close();
    }
}

} // namespace tarvex::testing
