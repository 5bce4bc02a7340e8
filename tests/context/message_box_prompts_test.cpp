#include "context/widgets/widget_services.h"
#include "platform/errors.h"
#include "support/modal_window.h"

#include <QMessageBox>
#include <QTest>

#include <stdexcept>

#include <gtest/gtest.h>

using namespace tarvex;
using tarvex::testing::NextModalWindow;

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
