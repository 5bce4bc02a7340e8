/*
 * Sends key events to a shown window and compares what they did with the names a test expects. The
 * window has to be activated first, since the checks read the application-wide focus widget and
 * keys go to whatever holds it. The row check collects Enter's buttons, walks the Tab order, and
 * presses Escape last because that may close the window.
 */
#include "keyboard_driver.h"
#include "waits.h"

#include "modal_window.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tarvex::testing {

void activate(QWidget& window)
{
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    (void)QTest::qWaitForWindowActive(&window, kHangMs);
    // What a window asked to do once it is up (a Tab order of controls it made) is done.
    QApplication::processEvents();
}

void press(QWidget& window, Qt::Key key)
{
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : &window, key);
}

QString focusName()
{
    for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget()) {
        // Skips unnamed widgets and Qt's own inner parts: focus on "qt_tabwidget_tabbar" climbs to
        // the tab control's name.
        const QString name = w->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) return name;
    }
    return {};
}

QStringList tabStops(QWidget& first, int limit)
{
    first.setFocus(Qt::TabFocusReason);
    // Read back rather than taken as `first`, which may pass the focus on to a proxy.
    QWidget* start = QApplication::focusWidget();
    QStringList stops{focusName()};
    for (int i = 0; i < limit; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr) break;
        QTest::keyClick(focus, Qt::Key_Tab);
        // Stops on a full circle, or when the control keeps Tab for itself. For A, B, C the third
        // Tab lands on A again and the result is A B C. A loop that never returns to the start
        // ends at `limit`.
        if (QApplication::focusWidget() == start || QApplication::focusWidget() == focus) break;
        stops << focusName();
    }
    return stops;
}

QStringList enterButtons(QWidget& window)
{
    QStringList names;
    for (const QPushButton* button : window.findChildren<QPushButton*>())
        if (button->isDefault() || button->autoDefault()) names << button->objectName();
    return names;
}

void checkKeyboard(QWidget& window, const KeyboardRow& row)
{
    SCOPED_TRACE(row.window.toStdString());
    // Joined, so that a failure shows the names.
    EXPECT_EQ(enterButtons(window).join(u' ').toStdString(), row.enter.join(u' ').toStdString());
    QWidget* first = window.findChild<QWidget*>(row.first);
    EXPECT_NE(first, nullptr) << row.first.toStdString();
    if (first != nullptr) {
        EXPECT_EQ(tabStops(*first).join(u' ').toStdString(), row.tab.join(u' ').toStdString());
    }
    press(window, Qt::Key_Escape);
    EXPECT_EQ(!window.isVisible(), row.escapeCloses);
}

void checkEnterOnFocusedButton(QWidget& window, const QString& name)
{
    SCOPED_TRACE(name.toStdString());
    auto* button = window.findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr);
    // Every button is watched, so a default button that takes Enter instead shows up by name.
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> spies;
    for (QPushButton* each : window.findChildren<QPushButton*>())
        spies.emplace_back(each->objectName(), std::make_unique<QSignalSpy>(each, &QPushButton::clicked));
    button->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), button);
    // A window that the button opens is closed at once.
    const NextModalWindow opened([](QWidget& other) { other.close(); });
    press(window, Qt::Key_Return);
    QStringList pressed;
    for (const auto& [each, spy] : spies)
        for (int i = 0; i < spy->count(); ++i)
            pressed << each;
    // A double press fails as well: "CmdOk CmdOk" is not "CmdOk".
    EXPECT_EQ(pressed.join(u' ').toStdString(), name.toStdString());
}

void checkKeyboard(const KeyboardRow& row)
{
    {
        const std::unique_ptr<QWidget> window = row.open();
        activate(*window);
        checkKeyboard(*window, row);
    }
    if (row.focusedButton.isEmpty()) return;
    SCOPED_TRACE(row.window.toStdString());
    // Escape may have closed the first window, so this part needs a fresh one.
    const std::unique_ptr<QWidget> window = row.open();
    activate(*window);
    checkEnterOnFocusedButton(*window, row.focusedButton);
}

} // namespace tarvex::testing
