#include "context/widgets/widget_services.h"
#include "platform/errors.h"
#include "support/modal_window.h"

#include <QMessageBox>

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
