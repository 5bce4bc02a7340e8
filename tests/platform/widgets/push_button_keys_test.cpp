#include "platform/widgets/window_keys.h"
#include "support/keyboard_driver.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace tarvex;
using tarvex::testing::activate;
using tarvex::testing::focusName;
using tarvex::testing::press;

namespace {

// A text the mouse can select, two push buttons side by side under it, the second the dialog's
// default, and a box under them.
class PushButtonKeysTest : public ::testing::Test {
  protected:
    PushButtonKeysTest()
    {
        window.resize(300, 150);
        // Made first, it comes first in the focus chain, though Tab passes over it.
        auto* notice = new QLabel(QStringLiteral("主页:tarvex.example.org"), &window);
        notice->setGeometry(10, 0, 200, 24);
        notice->setTextInteractionFlags(Qt::TextSelectableByMouse);
        first = makeButton("first", 10);
        fallback = makeButton("fallback", 110);
        box = new QLineEdit(&window);
        box->setObjectName(QStringLiteral("box"));
        box->setGeometry(10, 80, 100, 24);
        setDefaultButton(window, fallback);
        setReadingTabOrder(window);
    }
    QPushButton* makeButton(const char* name, int left)
    {
        auto* button = new QPushButton(QString::fromLatin1(name), &window);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(left, 30, 90, 30);
        QObject::connect(button, &QPushButton::clicked, &window, [this, button] { pressed << button->objectName(); });
        return button;
    }

    QDialog window;
    QPushButton* first;
    QPushButton* fallback;
    QLineEdit* box;
    QStringList pressed;
};

} // namespace

// Enter presses the push button that has the focus, as Space does, one made after the window's
// default was named too; in a box it presses the default. A key held down presses once, and
// Enter with Ctrl presses nothing.
TEST_F(PushButtonKeysTest, EnterPressesTheFocusedButtonAndInABoxTheDefault)
{
    activate(window);
    first->setFocus(Qt::TabFocusReason);
    press(window, Qt::Key_Return);
    press(window, Qt::Key_Enter);
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(first, &held);
    QTest::keyClick(first, Qt::Key_Return, Qt::ControlModifier);
    box->setFocus(Qt::TabFocusReason);
    press(window, Qt::Key_Return);
    QPushButton* later = makeButton("later", 200);
    later->show();
    later->setFocus(Qt::TabFocusReason);
    press(window, Qt::Key_Return);
    EXPECT_EQ(pressed.join(u' ').toStdString(), "first first fallback later");
}

// A window whose first stop in the Tab order is a push button opens on its default button, so
// that Enter pressed at once presses the default, not the button that comes first; the text
// above them, which the mouse can select but Tab passes over, changes nothing.
TEST_F(PushButtonKeysTest, AWindowWhoseFirstStopIsAnotherButtonOpensOnItsDefault)
{
    activate(window);
    EXPECT_EQ(focusName().toStdString(), "fallback");
    press(window, Qt::Key_Return);
    EXPECT_EQ(pressed.join(u' ').toStdString(), "fallback");
}
