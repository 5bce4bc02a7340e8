#include "context/widgets/widget_services.h"
#include "platform/errors.h"
#include "support/keyboard_driver.h"
#include "support/modal_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <utility>

#include <stdexcept>

#include <gtest/gtest.h>

using namespace tarvex;
using tarvex::testing::NextModalWindow;

namespace {

// Shows a box of `buttons`, closes it by Escape or by its close box, and where it stays up
// presses its last button. The answer, and whether the box stayed up.
std::pair<PromptAnswer, bool> leave(PromptService& prompts, PromptButtons buttons, const QStringList& names,
                                    bool byCloseBox, bool escapeCloses)
{
    bool stayed = false;
    NextModalWindow box([&](QWidget& window) {
        if (byCloseBox) {
            window.close();
        } else {
            tarvex::testing::activate(window);
            // The keys as the keyboard table checks every window: Enter's buttons (a box's
            // buttons all take Enter when focused), Tab, then Escape.
            tarvex::testing::checkKeyboard(window, {.window = QStringLiteral("message box"),
                                                    .open = {},
                                                    .enter = names,
                                                    .first = names.front(),
                                                    .tab = names,
                                                    .escapeCloses = escapeCloses});
        }
        QApplication::processEvents();
        stayed = window.isVisible();
        if (stayed) QTest::mouseClick(window.findChild<QAbstractButton*>(names.back()), Qt::LeftButton);
    });
    const PromptAnswer answer = prompts.show({.title = QStringLiteral("提示"),
                                              .text = QStringLiteral("您已修改记录,需要保存吗？"),
                                              .icon = PromptIcon::Question,
                                              .buttons = buttons});
    EXPECT_TRUE(box.acted());
    return {answer, stayed};
}

} // namespace

// A message that names no title carries the program's name as its windows' captions do; one
// that names its title keeps it.
TEST(MessageBoxPrompts, AMessageWithoutATitleCarriesTheProgramsName)
{
    MessageBoxPrompts prompts;
    const struct {
        QString title;
        QString shown;
    } cases[] = {{QString(), QStringLiteral("栎价通")}, {QStringLiteral("提示"), QStringLiteral("提示")}};
    for (const auto& c : cases) {
        QString caption;
        QString text;
        NextModalWindow box([&](QWidget& window) {
            caption = window.windowTitle();
            text = static_cast<QMessageBox&>(window).text();
            window.close();
        });
        prompts.show({.title = c.title, .text = QStringLiteral("定价标准库不能打开")});
        EXPECT_TRUE(box.acted());
        EXPECT_EQ(caption, c.shown);
        EXPECT_EQ(text, QStringLiteral("定价标准库不能打开"));
    }

    // An operation's error is shown the same way.
    QString caption;
    NextModalWindow box([&](QWidget& window) {
        caption = window.windowTitle();
        window.close();
    });
    runShowingErrors(prompts, [] { throw OperationError::database(QStringLiteral("文件被占用")); });
    EXPECT_TRUE(box.acted());
    EXPECT_EQ(caption, QStringLiteral("栎价通"));
}

// Enter presses the button the question names: No before a step that cannot be undone, so that
// a second Enter meant for a grid never takes it; otherwise the box's first button.
TEST(MessageBoxPrompts, EnterAnswersTheQuestionsDefault)
{
    MessageBoxPrompts prompts;
    const struct {
        std::optional<PromptAnswer> named;
        PromptAnswer answered;
    } cases[] = {{PromptAnswer::No, PromptAnswer::No}, {std::nullopt, PromptAnswer::Yes}};
    for (const auto& c : cases) {
        NextModalWindow box([](QWidget& window) { QTest::keyClick(&window, Qt::Key_Return); });
        const PromptAnswer answer = prompts.show({.title = QStringLiteral("确认删除"),
                                                  .text = QStringLiteral("删除后不能恢复！确定要删除所有记录?   "),
                                                  .icon = PromptIcon::Question,
                                                  .buttons = PromptButtons::YesNo,
                                                  .defaultAnswer = c.named});
        EXPECT_TRUE(box.acted());
        EXPECT_EQ(answer, c.answered);
    }
}

// Whatever ends a handler is told, and nothing leaves it: our own error in its sentence, any
// other as a step not finished, its own words only in the log.
TEST(MessageBoxPrompts, NoErrorLeavesAHandler)
{
    MessageBoxPrompts prompts;
    const struct {
        std::function<void()> handler;
        QString told;
    } cases[] = {
        {[] { throw OperationError(OperationError::Kind::Input, QStringLiteral("克数不能为空")); },
         QStringLiteral("克数不能为空")},
        {[] { throw std::length_error("vector::reserve"); }, QStringLiteral("操作未能完成,请关闭窗口后重试。")},
    };
    for (const auto& c : cases) {
        QString text;
        NextModalWindow box([&](QWidget& window) {
            text = static_cast<QMessageBox&>(window).text();
            window.close();
        });
        EXPECT_FALSE(runShowingErrors(prompts, c.handler));
        EXPECT_TRUE(box.acted());
        EXPECT_EQ(text, c.told);
    }
    EXPECT_TRUE(runShowingErrors(prompts, [] {}));
}

// Escape and the close box leave a box only where it offers a way out: a notice's one button,
// a question's 取消, which they answer. A question of 是 and 否 (or of abort, retry and ignore)
// stays up until one of its buttons is pressed, so a key meant for the window behind never
// answers it.
TEST(MessageBoxPrompts, EscapeAndTheCloseBoxAnswerOnlyABoxThatOffersAWayOut)
{
    MessageBoxPrompts prompts;
    const struct {
        PromptButtons buttons;
        QStringList names;                // in the order Tab visits them
        std::optional<PromptAnswer> left; // what Escape and the close box answer; none: the box stays
        PromptAnswer lastButton;
    } cases[] = {
        {PromptButtons::Ok, {"Ok"}, PromptAnswer::Ok, PromptAnswer::Ok},
        {PromptButtons::OkCancel, {"Ok", "Cancel"}, PromptAnswer::Cancel, PromptAnswer::Cancel},
        {PromptButtons::YesNo, {"Yes", "No"}, std::nullopt, PromptAnswer::No},
        {PromptButtons::YesNoCancel, {"Yes", "No", "Cancel"}, PromptAnswer::Cancel, PromptAnswer::Cancel},
        {PromptButtons::RetryCancel, {"Retry", "Cancel"}, PromptAnswer::Cancel, PromptAnswer::Cancel},
        {PromptButtons::AbortRetryIgnore, {"Abort", "Retry", "Ignore"}, std::nullopt, PromptAnswer::Ignore},
    };
    for (const auto& c : cases) {
        for (const bool byCloseBox : {false, true}) {
            SCOPED_TRACE(c.names.join(u' ').toStdString() + (byCloseBox ? " close box" : " Escape"));
            const auto [answer, stayed] = leave(prompts, c.buttons, c.names, byCloseBox, c.left.has_value());
            EXPECT_EQ(stayed, !c.left.has_value());
            EXPECT_EQ(answer, c.left.value_or(c.lastButton));
        }
    }
}
