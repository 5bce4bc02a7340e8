/*
 * Runs fileOperation on small folder trees and checks the result code, the messages shown and what
 * is on disk afterwards. The fixture supplies a source tree, a recorder for prompts and a listing
 * helper, so a test can compare a whole folder before and after. Failures are brought about with
 * permissions and a file size limit in child processes. Other tests cover staged leftovers, copies
 * into the source's own subtree, symbolic links, wildcards, relative paths and the questions asked
 * before replacing or deleting.
 */
#include "platform/failure_reasons.h"
#include "platform/shell_file_operation.h"
#include "support/child_process.h"
#include "support/scripted_services.h"
#include "support/temp_program_folder.h"
#include "support/waits.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

using namespace tarvex;
using namespace tarvex::shell;
using tarvex::testing::ScriptedPrompts;
using tarvex::testing::TempProgramFolder;

namespace {

// With the confirmations switched off, a prompt recorded during such a run is an error message and
// not a question.
constexpr unsigned kQuiet = FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOCONFIRMMKDIR;

// GoogleTest builds a new fixture object for each test, so the folder and the recorded prompts do
// not carry over from one test to another.
class ShellFileOperation : public ::testing::Test {
  protected:
    void SetUp() override
    {
        home.writeFile("src/a.gms", "A");
        home.writeFile("src/sub/c.txt", "C");
    }
    Result run(Function function, const QString& from, const QString& to, unsigned flags = kQuiet)
    {
        return fileOperation(prompts, function, flags, from, to);
    }
    // Every entry below the folder, links shown as "name -> target".
    QStringList tree(const QString& relative) const
    {
        QStringList entries;
        const QString root = home.file(relative);
        // Hidden is needed to see staged files, whose names start with a dot, and System to see
        // links with a missing target. Links are not followed, so a linked folder shows up as one
        // entry without its content.
        QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            QString entry = QDir(root).relativeFilePath(info.filePath());
            if (info.isSymLink()) entry += " -> " + info.symLinkTarget();
            entries << entry;
        }
        // The iterator promises no order, so the list is sorted to make it comparable.
        entries.sort();
        return entries;
    }

    TempProgramFolder home;
    ScriptedPrompts prompts;
};

} // namespace

TEST_F(ShellFileOperation, AFailedMoveLeavesTheOldTargetInPlace)
{
    // The source cannot be read nor taken out of its folder; the target is replaceable.
    home.writeFile("dest/a.gms", "old");
    ASSERT_TRUE(tarvex::testing::setMode(home.path(), 0755));
    // Mode 0600 stops the other user from reading the file and 0555 on its folder stops it from
    // being renamed away, while folder and file on the target side are writable. A move that
    // cleared the target before it had the source would therefore lose "old".
    ASSERT_TRUE(tarvex::testing::setMode(home.file("src/a.gms"), 0600));
    ASSERT_TRUE(tarvex::testing::setMode(home.file("src"), 0555));
    ASSERT_TRUE(tarvex::testing::setMode(home.file("dest"), 0777));
    ASSERT_TRUE(tarvex::testing::setMode(home.file("dest/a.gms"), 0666));
    const auto code = tarvex::testing::runUnprivileged([&] {
        // The child uses its own prompts, as anything it recorded in the fixture's object would
        // stay in the child's memory.
        ScriptedPrompts childPrompts;
        return fileOperation(childPrompts, FO_MOVE, kQuiet, home.file("src/a.gms"), home.file("dest")).code;
    });
    // Put back before the skip, so that the temporary folder can be emptied in either case.
    tarvex::testing::setMode(home.file("src"), 0755);
    if (!code) GTEST_SKIP() << "no unprivileged user to run the unwritable source folder case as";
    EXPECT_NE(*code, 0);
    EXPECT_EQ(home.readFile("dest/a.gms"), "old");
    EXPECT_EQ(home.readFile("src/a.gms"), "A");
}

TEST_F(ShellFileOperation, ACopyOnAFullDiskLeavesTheOldTargetByteForByte)
{
    home.writeFile("src/big.gms", QByteArray(8000, 'n'));
    home.writeFile("dest/big.gms", "old");
    // The exit codes keep the outcomes apart: 1 when the copy claims success although 8000 bytes
    // cannot fit into 4096, 2 when the number or the text of the messages is wrong, and 0 when all
    // is as expected.
    const int code = tarvex::testing::runWithFileSizeLimit(4096, [&] {
        ScriptedPrompts childPrompts;
        if (fileOperation(childPrompts, FO_COPY, kQuiet, home.file("src/big.gms"), home.file("dest")).code == 0)
            return 1;
        // Said in our words, the system's own text left to the log.
        const QString expected = QStringLiteral("无法复制“%1”: %2")
                                     .arg(home.file("src/big.gms"), failure::fileSentence(FailureReason::DiskFull));
        return childPrompts.shown().size() == 1 && childPrompts.last().text == expected ? 0 : 2;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(home.readFile("dest/big.gms"), "old");
    EXPECT_EQ(tree("dest"), QStringList{"big.gms"}) << "nothing half-written is left beside it";
}

TEST_F(ShellFileOperation, ACopyIntoAFolderFirstClearsWhatAnEndedCopyStagedThereAndNothingElse)
{
    // A process that has ended, as a killed import has, and one that still runs.
    QProcess ended;
    ended.start("true");
    ASSERT_TRUE(ended.waitForStarted(tarvex::testing::kHangMs));
    // The id has to be read before waitForFinished, because QProcess returns 0 once the process is
    // known to have ended.
    const QString gone = QString::number(ended.processId());
    ASSERT_TRUE(ended.waitForFinished(tarvex::testing::kHangMs));
    QProcess running;
    // Sleeps long enough for its id to belong to a running process during the copy below.
    running.start("sleep", {"60"});
    ASSERT_TRUE(running.waitForStarted(tarvex::testing::kHangMs));
    const QString alive = QString::number(running.processId());

    // A staged file is named ".~", the target name, ".tarvex-", a process id, "-" and a counter.
    // Only regular files that fit this fully and whose process has ended may go, here those ending
    // in -3 and -12. The others each miss one condition: a live process, a folder, no leading
    // ".~", no counter, or extra text behind it.
    home.writeFile("dest/DOReviZiri.mdb", "library");
    home.writeFile("dest/.~DOReviZiri.mdb.tarvex-" + gone + "-3", "staged by the ended copy");
    home.writeFile("dest/.~a.gms.tarvex-" + gone + "-12", "staged by the ended copy");
    home.writeFile("dest/.~DOReviZiri.mdb.tarvex-" + alive + "-1", "a copy still under way");
    home.writeFile("dest/.~DOReviZiri.mdb.tarvex-" + gone + "-4/kept", "a folder of that name");
    home.writeFile("dest/DOReviZiri.mdb.tarvex-" + gone + "-5", "not hidden");
    home.writeFile("dest/.~DOReviZiri.mdb.tarvex-" + gone, "no counter");
    home.writeFile("dest/.~DOReviZiri.mdb.tarvex-" + gone + "-6.bak", "more behind");
    // Starting from the real listing keeps all the entries that must survive, the folder's content
    // included. The list is sorted again because a.gms is added at the end.
    QStringList expected = tree("dest");
    expected.removeAll(".~DOReviZiri.mdb.tarvex-" + gone + "-3");
    expected.removeAll(".~a.gms.tarvex-" + gone + "-12");
    expected << "a.gms";
    expected.sort();

    EXPECT_EQ(run(FO_COPY, home.file("src/a.gms"), home.file("dest")).code, 0);
    EXPECT_EQ(tree("dest"), expected);
    EXPECT_EQ(home.readFile("dest/DOReviZiri.mdb"), "library");

    // Once the other copy has ended too, its staged file goes.
    running.kill();
    // A killed child keeps its process id until its parent has collected it, so this wait has to
    // come before the cleanup for the id to count as ended.
    ASSERT_TRUE(running.waitForFinished(tarvex::testing::kHangMs));
    // The result is the number of files removed. The folder and the misnamed files are still there
    // and must not be counted.
    EXPECT_EQ(removeStagedLeftovers(home.file("dest")), 1);
    EXPECT_FALSE(QFileInfo::exists(home.file("dest/.~DOReviZiri.mdb.tarvex-" + alive + "-1")));
}

TEST_F(ShellFileOperation, NothingIsCopiedOrMovedIntoTheSourcesOwnSubtree)
{
    home.writeFile("src/sub/deeper/d.txt", "D");
    const QStringList before = tree("src");
    // The targets are an existing subfolder, a new one, and one reached through a wildcard that
    // matches sub itself. The last source, src/sub/deeper/../../sub, resolves to src/sub, so the
    // paths must be normalised before they are compared.
    const struct {
        Function function;
        const char* from;
        const char* to;
    } cases[] = {
        {FO_COPY, "src/sub", "src/sub/deeper"},
        {FO_COPY, "src/sub", "src/sub/new/"},
        {FO_MOVE, "src/sub", "src/sub/deeper"},
        {FO_COPY, "src/*.*", "src/sub/all"},
        {FO_COPY, "src/sub/deeper/../../sub", "src/sub/x"},
    };
    for (const auto& c : cases) {
        // Cleared for each case so that the count below covers this run alone.
        prompts.clear();
        EXPECT_EQ(run(c.function, home.file(c.from), home.file(c.to)).code, 1) << c.from << " -> " << c.to;
        // For the wildcard case this also means that a.gms, which could have been copied, was not:
        // the refusal comes before anything is created.
        EXPECT_EQ(tree("src"), before) << c.from << " -> " << c.to;
        ASSERT_EQ(prompts.shown().size(), 1u);
        EXPECT_TRUE(prompts.last().text.contains("源文件夹之内")) << prompts.last().text.toStdString();
    }
    // Beside itself under another name is fine.
    EXPECT_EQ(run(FO_COPY, home.file("src/sub"), home.file("src"), kQuiet | FOF_RENAMEONCOLLISION).code, 0);
    EXPECT_EQ(home.readFile("src/复件 sub/c.txt"), "C");
}

TEST_F(ShellFileOperation, SymbolicLinksAreNeverFollowed)
{
    home.writeFile("outside/victim.txt", "keep");
    home.writeFile("outside/secret/s.txt", "S");
    home.writeFile("dest/x.txt", "X");
    // A target file that is a link to a file elsewhere is replaced, not written through.
    ASSERT_TRUE(QFile::link(home.file("outside/victim.txt"), home.file("dest/a.gms")));
    EXPECT_EQ(run(FO_COPY, home.file("src/a.gms"), home.file("dest")).code, 0);
    EXPECT_EQ(home.readFile("outside/victim.txt"), "keep");
    EXPECT_FALSE(QFileInfo(home.file("dest/a.gms")).isSymLink());
    EXPECT_EQ(home.readFile("dest/a.gms"), "A");

    // A link inside the source tree is copied as a link, not as what it points at.
    ASSERT_TRUE(QFile::link(home.file("outside/secret"), home.file("src/sub/link")));
    // The folder "copy" does not exist yet, so it becomes the copy of sub itself and holds c.txt
    // directly.
    EXPECT_EQ(run(FO_COPY, home.file("src/sub"), home.file("copy")).code, 0);
    EXPECT_EQ(tree("copy"), (QStringList{"c.txt", "link -> " + home.file("outside/secret")}));

    // A folder of the target that is a link elsewhere is not written into.
    home.writeFile("merge/keep.txt", "K");
    ASSERT_TRUE(QFile::link(home.file("outside"), home.file("merge/sub")));
    // The folder "merge" does exist, so sub would go to merge/sub. That is a link to "outside",
    // and following it would put c.txt there.
    EXPECT_EQ(run(FO_COPY, home.file("src/sub"), home.file("merge")).code, 1);
    EXPECT_EQ(tree("outside"), (QStringList{"secret", "secret/s.txt", "victim.txt"}));

    // Nor is a destination that is itself a link.
    ASSERT_TRUE(QFile::link(home.file("outside"), home.file("linked")));
    EXPECT_EQ(run(FO_COPY, home.file("src/a.gms"), home.file("linked")).code, 1);
    EXPECT_EQ(tree("outside"), (QStringList{"secret", "secret/s.txt", "victim.txt"}));
}

TEST_F(ShellFileOperation, AWildcardThatMatchesNothingFails)
{
    // The three functions must treat an empty match as a failure and report it, not as a success
    // with nothing to do.
    for (Function function : {FO_COPY, FO_MOVE, FO_DELETE}) {
        prompts.clear();
        EXPECT_EQ(run(function, home.file("src/*.bak"), home.file("dest")).code, 1);
        ASSERT_EQ(prompts.shown().size(), 1u);
        EXPECT_TRUE(prompts.last().text.startsWith("找不到与")) << prompts.last().text.toStdString();
    }
    // The target folder is not created for a copy or move that has no source.
    EXPECT_FALSE(QFileInfo::exists(home.file("dest")));
}

TEST_F(ShellFileOperation, PathsAreNormalisedAndARelativeDestinationIsBesideTheSource)
{
    // The source resolves to src/a.gms. The relative target is taken from the source's folder,
    // giving src/copies, and the closing slash marks it as a folder to put the file into.
    EXPECT_EQ(run(FO_COPY, home.file("src/sub/./../a.gms"), "copies/").code, 0);
    EXPECT_EQ(home.readFile("src/copies/a.gms"), "A");
    // Here the source's folder is src/sub, so "../moved.txt" leads to src/moved.txt. Without a
    // closing slash the last part is the new name of the file.
    EXPECT_EQ(run(FO_MOVE, home.file("src/sub/c.txt"), "../moved.txt").code, 0);
    EXPECT_EQ(home.readFile("src/moved.txt"), "C");
    EXPECT_FALSE(QFileInfo::exists(home.file("src/sub/c.txt")));
}

// Before a file is replaced or deleted the question leaves No to Enter, and No keeps the file.
TEST_F(ShellFileOperation, ReplacingOrDeletingAsksWithNoForEnter)
{
    home.writeFile("dest/a.gms", "old");
    // The order matters: the delete case works on the dest/a.gms that the refused copy before it
    // has left in place.
    const struct {
        Function function;
        QString from;
        QString to;
    } cases[] = {{FO_COPY, home.file("src/a.gms"), home.file("dest")}, {FO_DELETE, home.file("dest/a.gms"), {}}};
    for (const auto& c : cases) {
        prompts.clear();
        // These flags leave out FOF_NOCONFIRMATION, which kQuiet contains, so the question is
        // really asked.
        run(c.function, c.from, c.to, FOF_NOCONFIRMMKDIR); // answered No
        ASSERT_EQ(prompts.shown().size(), 1u);
        EXPECT_EQ(prompts.last().defaultAnswer, PromptAnswer::No) << prompts.last().text.toStdString();
        EXPECT_EQ(home.readFile("dest/a.gms"), "old");
    }
}
