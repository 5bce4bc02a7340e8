#include "platform/widgets/window_keys.h"
#include "support/keyboard_driver.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace tarvex;
using tarvex::testing::activate;
using tarvex::testing::focusName;
using tarvex::testing::press;

namespace {

// What a window's own filter sees of the mouse on its label-button, as the windows watch
// theirs: each press and release, and whether it came over the label.
class MouseRecord final : public QObject {
  public:
    QStringList events;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease) return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool over = static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
        events << QStringLiteral("%1 %2 %3")
                      .arg(event->type() == QEvent::MouseButtonPress ? "press" : "release",
                           mouse->button() == Qt::LeftButton ? "left" : "other", over ? "over" : "away");
        return true;
    }
};

// A box, a label-button under it and a push button under that, in a dialog.
class LabelButtonTest : public ::testing::Test {
  protected:
    LabelButtonTest()
    {
        window.resize(300, 200);
        label = new QLabel(QStringLiteral("确 认"), &window);
        label->setObjectName(QStringLiteral("label"));
        label->setGeometry(10, 50, 80, 24);
        box = new QLineEdit(&window);
        box->setObjectName(QStringLiteral("box"));
        box->setGeometry(10, 10, 100, 24);
        button = new QPushButton(QStringLiteral("退 出"), &window);
        button->setObjectName(QStringLiteral("button"));
        button->setGeometry(10, 90, 80, 30);
        // Enter that went on from the label to the dialog would press it.
        QObject::connect(button, &QPushButton::clicked, &window, &QDialog::reject);
        label->installEventFilter(&record);
        setLabelButton(*label);
        setLabelButton(*label);
        setReadingTabOrder(window);
    }
    // Presses `key` with the label focused, as Tab from the box leaves it.
    void pressOnLabel(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        box->setFocus(Qt::TabFocusReason);
        press(window, Qt::Key_Tab);
        ASSERT_EQ(focusName(), "label");
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    QWidget* frame() const { return label->findChild<QWidget*>(); }

    QDialog window;
    QLineEdit* box;
    QLabel* label;
    QPushButton* button;
    MouseRecord record;
};

} // namespace

// Space and Enter on a focused label-button reach the window's filter as the mouse's press
// and release over it do, once per key press; other keys and combinations press nothing.
TEST_F(LabelButtonTest, SpaceAndEnterPressAndReleaseItAsTheMouseDoes)
{
    activate(window);
    QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
    const QStringList click = record.events;
    ASSERT_EQ(click, (QStringList{"press left over", "release left over"}));

    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool presses;
    } keys[] = {
        {Qt::Key_Space, Qt::NoModifier, true},      {Qt::Key_Return, Qt::NoModifier, true},
        {Qt::Key_Enter, Qt::KeypadModifier, true},  {Qt::Key_Space, Qt::ControlModifier, false},
        {Qt::Key_Return, Qt::ShiftModifier, false}, {Qt::Key_A, Qt::NoModifier, false},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        record.events.clear();
        pressOnLabel(k.key, k.modifiers);
        EXPECT_EQ(record.events, k.presses ? click : QStringList());
        EXPECT_TRUE(window.isVisible()) << "the key went on to the dialog's button";
    }

    // A key held down presses once.
    record.events.clear();
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(label, &repeated);
    EXPECT_TRUE(record.events.isEmpty());
}

// Tab passes over a label-button that is disabled or hidden, and a key sent to it then
// presses nothing.
TEST_F(LabelButtonTest, ADisabledOrHiddenLabelButtonTakesNothing)
{
    activate(window);
    EXPECT_EQ(tarvex::testing::tabStops(*box), (QStringList{"box", "label", "button"}));
    for (const bool disable : {true, false}) {
        SCOPED_TRACE(disable ? "disabled" : "hidden");
        if (disable)
            label->setEnabled(false);
        else
            label->hide();
        EXPECT_EQ(tarvex::testing::tabStops(*box), (QStringList{"box", "button"}));
        record.events.clear();
        QTest::keyClick(label, Qt::Key_Space);
        EXPECT_TRUE(record.events.isEmpty());
        label->setEnabled(true);
        label->show();
    }
}

// The focus frame shows while the label has the focus, over its own edge: the label keeps its
// place, its size and the room for its text.
TEST_F(LabelButtonTest, TheFocusFrameLiesOverTheLabelAndMovesNothing)
{
    activate(window);
    const QRect geometry = label->geometry();
    const QRect contents = label->contentsRect();
    ASSERT_NE(frame(), nullptr);
    EXPECT_FALSE(frame()->isVisible());
    box->setFocus(Qt::TabFocusReason);
    press(window, Qt::Key_Tab);
    EXPECT_TRUE(frame()->isVisible());
    EXPECT_EQ(frame()->geometry(), label->rect());
    EXPECT_TRUE(frame()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(label->geometry(), geometry);
    EXPECT_EQ(label->contentsRect(), contents);
    press(window, Qt::Key_Tab);
    EXPECT_FALSE(frame()->isVisible());
}

// A window opens on its first box or button, never on a label-button, so that Enter or Space
// pressed at once presses no picture; with only label-buttons it opens with none focused,
// and Tab reaches them. A label-button keeps the focus when its window comes back to the front.
TEST_F(LabelButtonTest, AWindowOpensOnABoxAndALabelButtonKeepsTheFocusItWasGiven)
{
    activate(window);
    EXPECT_EQ(focusName(), "box") << "the label, made first, comes first in the focus chain";

    box->setFocus(Qt::TabFocusReason);
    press(window, Qt::Key_Tab);
    ASSERT_EQ(focusName(), "label");
    QDialog other;
    activate(other);
    activate(window);
    EXPECT_EQ(focusName(), "label");

    QDialog pictures;
    pictures.resize(200, 100);
    auto* picture = new QLabel(&pictures);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setGeometry(10, 10, 40, 40);
    setLabelButton(*picture);
    activate(pictures);
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    QTest::keyClick(&pictures, Qt::Key_Tab);
    EXPECT_EQ(focusName(), "picture");
}
