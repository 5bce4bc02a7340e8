/*
 * Checks the file-system and process-table classes against the running machine: its root folder,
 * this test process and a child started only to be ended. File versions are the exception, read
 * from a JSON file that the test writes.
 */
#include "platform/file_system.h"
#include "platform/process_table.h"
#include "support/temp_program_folder.h"
#include "support/waits.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace tarvex;

namespace {

TEST(LocalFileSystem, DrivesAreTheMountedRootsAndVersionsComeFromTheStore)
{
    tarvex::testing::TempProgramFolder home;
    const QString program = home.file(QStringLiteral("corel/Programs/CorelDRW.exe"));
    // The stored path takes a detour through "..", while the lookup uses the direct one, so the
    // two match only if paths are normalised.
    home.writeFile(
        QStringLiteral("file_versions.json"),
        ("{\"" + home.file(QStringLiteral("corel/Programs/../Programs/CorelDRW.exe")) + "\": \"14.0.0.567\"}")
            .toUtf8());
    const LocalFileSystem fileSystem;

    EXPECT_TRUE(fileSystem.driveRoots().contains(QStringLiteral("/")));
    EXPECT_EQ(fileSystem.fileVersion(program), QStringLiteral("14.0.0.567"));
    // A file the store does not list gives an empty version, not an error.
    EXPECT_EQ(fileSystem.fileVersion(home.file(QStringLiteral("other.exe"))), QString());
}

TEST(ProcProcessTable, ListsThisProcess)
{
    const ProcProcessTable table;
    const auto snapshot = table.snapshot();
    ASSERT_TRUE(snapshot);
    // The test's own process is one that must be running, whatever else the machine does.
    const auto self = std::find_if(snapshot->begin(), snapshot->end(),
                                   [](const ProcessEntry& p) { return p.pid == QCoreApplication::applicationPid(); });
    ASSERT_NE(self, snapshot->end());
    EXPECT_EQ(self->uid, table.currentUser());
    EXPECT_EQ(table.currentUser(), getuid());
    EXPECT_TRUE(std::is_sorted(snapshot->begin(), snapshot->end(),
                               [](const ProcessEntry& a, const ProcessEntry& b) { return a.pid < b.pid; }));
}

TEST(ProcProcessTable, EndsOnlyTheExactProcessDescribed)
{
    QProcess child;
    // Thirty seconds keeps the child alive through the refusals below.
    child.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(child.waitForStarted(tarvex::testing::kHangMs));
    ProcProcessTable table;
    const auto described = ProcProcessTable::describe(child.processId());
    ASSERT_TRUE(described);
    EXPECT_EQ(described->name, QStringLiteral("sleep"));

    // The same id under another name or start time is another process: left alone.
    ProcessEntry renamed = *described;
    renamed.name = QStringLiteral("coreldrw.exe");
    ProcessEntry restarted = *described;
    restarted.startTime += 1;
    EXPECT_FALSE(table.terminate(renamed));
    EXPECT_FALSE(table.terminate(restarted));
    // False means the child still runs after 100 ms, so neither refused call ended it.
    EXPECT_FALSE(child.waitForFinished(100));

    EXPECT_TRUE(table.terminate(*described));
    EXPECT_TRUE(child.waitForFinished(tarvex::testing::kHangMs));
    // CrashExit shows that a signal ended the child; a sleep that ran out would report NormalExit.
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
}

} // namespace
