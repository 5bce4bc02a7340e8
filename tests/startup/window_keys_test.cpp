#include "startup/widgets/frm_about.h"
#include "startup/widgets/frm_create_tab2.h"
#include "startup/widgets/frm_mod_help.h"
#include "startup/widgets/frm_only_sy2.h"
#include "startup/widgets/frm_opt2.h"
#include "startup/widgets/frm_start.h"
#include "startup_fixture.h"
#include "support/keyboard_driver.h"

#include <QTest>

using namespace tarvex;
using tarvex::testing::KeyboardRow;

namespace {

const QString kLeaveUnsaved =
    QStringLiteral("您的定价标准库没有被建立和保存,如退出,印刷计价将不可用,确定要退出吗？    ");

class StartupKeysTest : public tarvex::testing::StartupFixture {
  protected:
    StartupKeysTest()
    {
        installFactoryDatabase();
        fileSystem.addDrive("/");
        context.startup.EditState = "0";
    }
};

} // namespace

// Enter presses only a button that stores and deletes nothing, or the push button that has the
// focus; Tab follows the reading order, and Escape leaves a window that has nothing to ask.
TEST_F(StartupKeysTest, EveryWindowTakesEnterEscapeAndTabAsItsLayoutReads)
{
    const KeyboardRow rows[] = {
        // The launcher's menu labels and pictures (no library yet: no enter picture); it has no
        // close box to run on Escape.
        {"FrmStart",
         [&] { return std::make_unique<FrmStart>(context); },
         {},
         "LabOrder_0",
         {"LabOrder_0", "LabOrder_1", "ImgExit"},
         false,
         {}},
        // No library yet: Escape asks as "退 出" does, and the scripted No keeps the window.
        {"FrmOpt2",
         [&] { return std::make_unique<FrmOpt2>(context); },
         {},
         "txtCorp",
         {"txtCorp", "txtAccMdb", "CmdImEx1", "CmdSave2", "CmdCopyMdb", "CmdExit"},
         false,
         "CmdImEx1"},
        {"FrmCreateTab2",
         [&] { return std::make_unique<FrmCreateTab2>(context); },
         {},
         "Combo1",
         {"Combo1", "Combo2", "CmdDel", "SSTab1", "ComTabeType", "ComTabe", "List1_0", "CmdMoveFiled_0",
          "CmdMoveFiled_1", "CmdMoveFiled_2", "CmdMove_0", "CmdMove_1", "List1_1", "CmdExit"},
         true,
         "CmdExit"},
        {"frmOnlySy2",
         [&] { return std::make_unique<FrmOnlySy2>(context); },
         {"CmdOk_0"},
         "Option1",
         {"Option1", "Command2", "CmdOk_0"},
         true,
         "Command2"},
        {"frmModHelp",
         [&] { return std::make_unique<FrmModHelp>(prompts); },
         {"Command1"},
         "RichTextBox1",
         {"RichTextBox1", "Command1"},
         true,
         {}},
        {"frmAbout",
         [&] { return std::make_unique<FrmAbout>(context.services, "https://tarvex.example.org/", "栎价通"); },
         {"Command2"},
         "Command3",
         {"Command3", "Command2"},
         true,
         "Command3"},
    };
    for (const KeyboardRow& row : rows)
        tarvex::testing::checkKeyboard(row);
    EXPECT_EQ(prompts.shownTexts().count(kLeaveUnsaved), 1);
}

// Escape and the close box leave the basic settings as "退 出" does: with input unsaved and no
// library they ask, and only Yes lets the window go.
TEST_F(StartupKeysTest, TheBasicSettingsAskBeforeAnyWayOutDropsTheirInput)
{
    enum class Way { Escape, CloseBox, ExitButton };
    for (const Way way : {Way::Escape, Way::CloseBox, Way::ExitButton})
        for (const PromptAnswer answer : {PromptAnswer::No, PromptAnswer::Yes}) {
            SCOPED_TRACE(int(way) * 10 + int(answer));
            prompts.clear();
            FrmOpt2 window(context);
            tarvex::testing::activate(window);
            prompts.setNextAnswer(answer);
            if (way == Way::Escape) tarvex::testing::press(window, Qt::Key_Escape);
            if (way == Way::CloseBox) window.close();
            if (way == Way::ExitButton) QTest::mouseClick(window.findChild<QWidget*>("CmdExit"), Qt::LeftButton);
            EXPECT_EQ(prompts.shownTexts(), QStringList{kLeaveUnsaved});
            EXPECT_EQ(window.isVisible(), answer == PromptAnswer::No);
        }
}
