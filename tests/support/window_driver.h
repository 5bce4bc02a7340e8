#pragma once

#include <QAbstractButton>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace tarvex::testing {

// Opens one window offscreen and reaches its controls by object name ("CmdSave2",
// "LabOrder_1"), as a test of a window does.
template <class Window> class WindowDriver {
  public:
    template <class... Args> Window& openWindow(Args&&... args)
    {
        window = std::make_unique<Window>(std::forward<Args>(args)...);
        window->show();
        return *window;
    }
    template <class T = QWidget> T* find(const QString& name) const
    {
        T* widget = window->template findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    void click(const QString& name) const { QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton); }
    bool enabled(const QString& name) const { return find(name)->isEnabled(); }
    bool visible(const QString& name) const { return find(name)->isVisible(); }

    std::unique_ptr<Window> window;
};

} // namespace tarvex::testing
