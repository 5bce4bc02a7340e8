/*
 * Runs CheckCorelProcesses() against a fake process table and a fake window list and checks the
 * three things it can do: return a stop, show a prompt, end a process. The outcome hangs on how
 * the number of matching processes compares with the number of visible matching windows. No window
 * at all means a stray process, which is ended without a word; fewer windows than processes means
 * a stop with a message; equal numbers mean nothing happens. The last two tests cover processes of
 * other users and a process table that cannot be read.
 */
#include "drawing_link/corel_process_guard.h"
#include "support/fake_system.h"
#include "support/scripted_services.h"

#include <gtest/gtest.h>

using namespace tarvex;
using tarvex::testing::FakeProcessTable;
using tarvex::testing::FakeWindows;
using tarvex::testing::ScriptedPrompts;

namespace {

// The trailing spaces belong to the message; the test compares the whole string.
const QString kUncleanExit =
    QStringLiteral("发现有一个CorelDRAW版本上次退出时没有正常关闭,为纠正这个问题,请先彻底关闭所有打开的CD再继续     ");
const QString kSeveralVersions =
    QStringLiteral("不要同时打开多个 CorelDRAW 版本, 请先彻底关闭所有 CorelRAAW 版本后再继续    ");

// One row of the table: the processes and window titles to set up, then the expected answer,
// message and ended process ids.
struct GuardCase {
    const char* name;
    int processes;
    QStringList visibleTitles;
    bool expectedStop;
    QString expectedMessage; // empty: none
    std::vector<qint64> expectedEnded;
};

class ProcessGuardCases : public ::testing::TestWithParam<GuardCase> {};

TEST_P(ProcessGuardCases, ComparesProcessesWithVisibleWindows)
{
    const GuardCase& c = GetParam();
    FakeProcessTable processes;
    processes.add(4, QStringLiteral("bash"));
    // Ids run from 10, so three processes are 10, 11 and 12. The first is spelled with capitals
    // and the rest without; both spellings have to be counted, or two processes with one window
    // would look balanced.
    for (int i = 0; i < c.processes; ++i)
        processes.add(10 + i, i == 0 ? QStringLiteral("CorelDRW.exe") : QStringLiteral("coreldrw.exe"));
    FakeWindows windows;
    for (const QString& title : c.visibleTitles)
        windows.addWindow(title);
    // Neither this hidden window nor the untitled one may count. If the hidden one did, a single
    // stray process would seem to have its window and would not be ended.
    windows.addWindow(QStringLiteral("CorelDRAW 隐藏的窗口"), false);
    windows.addWindow(QString());
    ScriptedPrompts prompts;

    EXPECT_EQ(corel::CheckCorelProcesses(processes, windows, prompts), c.expectedStop);

    if (c.expectedMessage.isEmpty()) {
        EXPECT_TRUE(prompts.shown().empty());
    } else {
        ASSERT_EQ(prompts.shown().size(), 1u);
        EXPECT_EQ(prompts.last().text, c.expectedMessage);
        EXPECT_EQ(prompts.last().title, QStringLiteral("提示"));
        EXPECT_EQ(prompts.last().icon, PromptIcon::Exclamation);
    }
    // Checked in the stop cases too: when the user is asked to close the program, nothing may be
    // ended.
    EXPECT_EQ(processes.ended(), c.expectedEnded);
}

INSTANTIATE_TEST_SUITE_P(
    Guard, ProcessGuardCases,
    ::testing::Values(GuardCase{"StrayProcessEndedSilently", 1, {"记事本"}, false, {}, {10}},
                      GuardCase{"OnlyTheFirstStrayIsEnded", 2, {}, false, {}, {10}},
                      GuardCase{"UncleanExit", 2, {"CorelDRAW 12 - [图形1]"}, true, kUncleanExit, {}},
                      GuardCase{"ThreeProcessesOneWindow", 3, {"coreldraw x"}, true, kSeveralVersions, {}},
                      GuardCase{
                          "ThreeProcessesTwoWindows", 3, {"CorelDRAW 13", "CorelDRAW"}, true, kSeveralVersions, {}},
                      GuardCase{"AsManyWindowsAsProcesses", 1, {"CorelDRAW X4"}, false, {}, {}},
                      GuardCase{"NeitherProcessesNorWindows", 0, {}, false, {}, {}},
                      // Only the two exact spellings of the name count as its window.
                      GuardCase{"OtherSpellingIsNoWindow", 2, {"CORELDRAW 12", "Corel DRAW"}, false, {}, {10}}),
    [](const auto& info) { return std::string(info.param.name); });

// With no window open, two processes would normally lead to the first being ended, here 30. The
// owner given as third argument has to prevent that, and no message appears either.
TEST(ProcessGuard, AnotherUsersProcessIsNotEnded)
{
    FakeProcessTable processes;
    processes.add(30, QStringLiteral("coreldrw.exe"), 0);
    processes.add(31, QStringLiteral("coreldrw.exe"), 1000);
    FakeWindows windows;
    ScriptedPrompts prompts;

    EXPECT_FALSE(corel::CheckCorelProcesses(processes, windows, prompts));
    EXPECT_TRUE(processes.ended().empty());
    EXPECT_TRUE(prompts.shown().empty());
}

// The process is added before the table becomes unavailable, so the count of 0 comes from the
// failed snapshot and not from an empty table.
TEST(ProcessGuard, NoSnapshotCountsAsNoProcess)
{
    FakeProcessTable processes;
    processes.add(30, QStringLiteral("coreldrw.exe"));
    processes.setUnavailable();
    FakeWindows windows;
    ScriptedPrompts prompts;

    EXPECT_EQ(corel::CountCorelProcesses(processes), 0);
    EXPECT_FALSE(corel::CheckCorelProcesses(processes, windows, prompts));
    EXPECT_TRUE(processes.ended().empty());
}

} // namespace
