#pragma once

#include <QString>
#include <QStringList>
#include <Qt>

#include <functional>
#include <memory>

class QWidget;

// Drives a window with the keyboard alone, as a clerk who never reaches for the mouse does.
namespace tarvex::testing {

// Shows the window and makes it the active one, so that focus and keys reach it offscreen.
void activate(QWidget& window);

// Presses a key on the control that has the focus (on `window` when none has).
void press(QWidget& window, Qt::Key key);

// The control that has the focus, by the object name of the control it belongs to: a tab
// control's bar answers for the tab control, a box inside a combo box for the combo box.
QString focusName();

// The controls Tab visits from `first`, `first` included, until it comes back to `first`.
QStringList tabStops(QWidget& first, int limit = 300);

// The push buttons of `window` that Enter may press: the default and the auto-defaults.
QStringList enterButtons(QWidget& window);

// What one window does with the keys, as a row of a table over the windows.
struct KeyboardRow {
    QString window;
    std::function<std::unique_ptr<QWidget>()> open; // makes the window, not yet shown
    QStringList enter;                              // the buttons Enter may press
    QString first;                                  // where Tab starts
    QStringList tab;                                // the controls Tab visits from there
    bool escapeCloses = true;                       // with nothing pending, Escape leaves the window
    QString focusedButton = {};                     // a push button Enter presses when it has the focus
};

// Presses Enter on the push button `name`, focused, and checks that this button and no other
// was pressed. A window the button opens is closed.
void checkEnterOnFocusedButton(QWidget& window, const QString& name);

// Shows the row's window and checks Enter's buttons, the Tab order and Escape; then, on the
// window made again, Enter on the row's focused button.
void checkKeyboard(const KeyboardRow& row);
// The same on a window that is already up (a component's modal window).
void checkKeyboard(QWidget& window, const KeyboardRow& row);

} // namespace tarvex::testing
