/*
 * Runs fileOps on real files in a temporary folder, with scripted prompts and dialogs in the
 * user's place, then checks both the disk and what was asked. Each FileOperationTest starts from
 * the same three source files. A false result from run() means only that no failure was flagged: a
 * malformed switch text also gives false, so the tests check files or prompts beside it.
 */
#include "platform/file_operations.h"
#include "support/scripted_services.h"
#include "support/temp_program_folder.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace tarvex;
using tarvex::testing::ScriptedDialogs;
using tarvex::testing::ScriptedPrompts;
using tarvex::testing::TempProgramFolder;

class FileOperationTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        home.writeFile("src/a.gms", "A");
        home.writeFile("src/b.gms", "B");
        home.writeFile("src/sub/c.txt", "C");
    }
    // Codes as used below: 0 copies, 1 moves, 2 renames, 3 deletes, 4 makes a folder. The switch
    // digits are, in order: silent, replace without asking, rename on collision, create folders
    // without asking, files only.
    bool run(int op, const QString& switches, const QString& from, const QString& to)
    {
        bool failed = false;
        fileOps::FileOperation(prompts, op, switches, from, to, failed);
        return failed;
    }
    TempProgramFolder home;
    ScriptedPrompts prompts;
};

TEST_F(FileOperationTest, WildcardCopyMakesTheDestinationFolder)
{
    // SetUp makes neither dest nor dest/GMS, so the copy has to create both levels. The pattern
    // *.* also takes in sub, although that name has no dot.
    EXPECT_FALSE(run(0, "01010", home.file("src/*.*"), home.file("dest/GMS")));
    EXPECT_EQ(home.readFile("dest/GMS/a.gms"), "A");
    EXPECT_EQ(home.readFile("dest/GMS/b.gms"), "B");
    EXPECT_EQ(home.readFile("dest/GMS/sub/c.txt"), "C"); // files-only switch not set
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(FileOperationTest, NoConfirmationOverwritesAndFilesOnlySkipsFolders)
{
    home.writeFile("dest/a.gms", "old");
    // Only the last digit differs from the wildcard copy above, so it alone keeps sub out.
    EXPECT_FALSE(run(0, "01011", home.file("src/*.*"), home.file("dest")));
    EXPECT_EQ(home.readFile("dest/a.gms"), "A");
    EXPECT_FALSE(QFileInfo::exists(home.file("dest/sub")));
}

TEST_F(FileOperationTest, WithoutNoConfirmationTheUserIsAskedBeforeReplacing)
{
    home.writeFile("dest/a.gms", "old");
    // "10010": silent, asks before replacing; the user says No, so the copy did not complete.
    EXPECT_TRUE(run(0, "10010", home.file("src/a.gms"), home.file("dest/a.gms")));
    EXPECT_EQ(home.readFile("dest/a.gms"), "old");
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().buttons, PromptButtons::YesNo);
}

TEST_F(FileOperationTest, RenameOnCollisionKeepsBothFiles)
{
    home.writeFile("dest/a.gms", "old");
    // The third digit settles the collision without a question even though the second is 0. The
    // incoming file gets the new name; the one already there keeps its own.
    EXPECT_FALSE(run(0, "00110", home.file("src/a.gms"), home.file("dest")));
    EXPECT_EQ(home.readFile("dest/a.gms"), "old");
    EXPECT_EQ(home.readFile("dest/复件 a.gms"), "A");
}

TEST_F(FileOperationTest, RefusingToCreateTheFolderAborts)
{
    // The fourth digit is 0, so creating newdir needs a Yes. The second digit, which is set,
    // covers replacing files and does not answer this question.
    EXPECT_TRUE(run(0, "01000", home.file("src/a.gms"), home.file("newdir/"))); // user says No
    EXPECT_FALSE(QFileInfo::exists(home.file("newdir")));
}

TEST_F(FileOperationTest, MoveRenameDeleteAndFailures)
{
    // The steps build on each other: b.gms is renamed here and the delete below removes it under
    // its new name.
    EXPECT_FALSE(run(1, "11010", home.file("src/a.gms"), home.file("moved/a.gms")));
    EXPECT_FALSE(QFileInfo::exists(home.file("src/a.gms")));
    EXPECT_EQ(home.readFile("moved/a.gms"), "A");

    // A bare target name is taken in the source's folder, not in the working directory.
    EXPECT_FALSE(run(2, "11010", home.file("src/b.gms"), "renamed.gms"));
    EXPECT_EQ(home.readFile("src/renamed.gms"), "B");

    EXPECT_FALSE(run(3, "11010", home.file("src/renamed.gms"), ""));
    EXPECT_FALSE(QFileInfo::exists(home.file("src/renamed.gms")));

    EXPECT_TRUE(run(0, "11010", home.file("src/none.gms"), home.file("dest")));  // missing source
    // The source exists, so the code 9 is the only reason left for the failure.
    EXPECT_TRUE(run(9, "11010", home.file("src/sub/c.txt"), home.file("dest"))); // unknown code
}

TEST_F(FileOperationTest, MovingAFolderOntoOneOfTheSameNameKeepsWhatTheTargetHolds)
{
    // One file exists only in the target and one on both sides, so the move must merge the
    // folders: swapping the whole folder would lose kept.txt, and skipping it would leave the old
    // c.txt.
    home.writeFile("dest/sub/kept.txt", "K");
    home.writeFile("dest/sub/c.txt", "old");
    EXPECT_FALSE(run(1, "01010", home.file("src/sub"), home.file("dest")));
    EXPECT_EQ(home.readFile("dest/sub/kept.txt"), "K");
    EXPECT_EQ(home.readFile("dest/sub/c.txt"), "C");
    EXPECT_FALSE(QFileInfo::exists(home.file("src/sub")));

    // A file never replaces a folder of its name.
    home.writeFile("box/a.gms/inner.txt", "I");
    // Replacing without asking is switched on and still does not apply here; the source must
    // survive the failed move.
    EXPECT_TRUE(run(1, "01010", home.file("src/a.gms"), home.file("box")));
    EXPECT_EQ(home.readFile("box/a.gms/inner.txt"), "I");
    EXPECT_EQ(home.readFile("src/a.gms"), "A");
}

TEST_F(FileOperationTest, SwitchDecoding)
{
    // "1" repeats its last character: every flag, so no question before replacing.
    home.writeFile("dest/a.gms", "old");
    EXPECT_FALSE(run(0, "1", home.file("src/a.gms"), home.file("dest")));
    EXPECT_EQ(home.readFile("dest/复件 a.gms"), "A"); // rename-on-collision was set too

    // A switch that is no digit, or none at all: "找不到路径  " and the flag untouched.
    for (const char* bad : {"01x10", ""}) {
        // Each bad text must raise exactly one prompt of its own, so the earlier one is cleared
        // first.
        prompts.clear();
        EXPECT_FALSE(run(0, bad, home.file("src/a.gms"), home.file("dest")));
        ASSERT_EQ(prompts.shown().size(), 1u) << bad;
        EXPECT_EQ(prompts.last().text, "找不到路径  ");
        EXPECT_EQ(prompts.last().icon, PromptIcon::Critical);
    }
}

TEST_F(FileOperationTest, CodeFourAndMakeDirMessages)
{
    // Code 4 takes the folder from the source argument and accepts the empty switch text that a
    // copy complains about.
    EXPECT_FALSE(run(4, "", home.file("made"), ""));
    EXPECT_TRUE(QFileInfo(home.file("made")).isDir());
    // A trailing separator still names the folder to create.
    fileOps::MakeDir(prompts, home.file("slash") + QDir::separator());
    EXPECT_TRUE(QFileInfo(home.file("slash")).isDir());
    EXPECT_TRUE(prompts.shown().empty());

    fileOps::MakeDir(prompts, "");
    // Relies on code 4 having created this folder above; otherwise no "already exists" message
    // would come.
    fileOps::MakeDir(prompts, home.file("made"));
    // MakeDir creates one level only: with the parent absent it reports the path as not found,
    // unlike a copy, which creates the levels it needs.
    fileOps::MakeDir(prompts, home.file("missing/parent/x"));
    EXPECT_EQ(prompts.shownTexts(),
              (QStringList{"请输入创建路径和目录名", "     此目录已存在,请重新命名!     ", "找不到路径  "}));
    EXPECT_EQ(prompts.shown()[0].icon, PromptIcon::Critical);
    EXPECT_EQ(prompts.shown()[1].icon, PromptIcon::None);
}

TEST(BrowseFolder, ReturnsTheChoiceOrEmptyOnCancel)
{
    ScriptedDialogs dialogs;
    dialogs.setNextFolder(QString("/srv/pricing"));
    EXPECT_EQ(fileOps::BrowseFolder(dialogs, 0, "选择定价库文件夹"), QDir::toNativeSeparators("/srv/pricing"));
    // The scripted folder was used up by the call before, so this one acts as a cancelled dialog.
    EXPECT_EQ(fileOps::BrowseFolder(dialogs, 0, "选择"), "");
    EXPECT_EQ(dialogs.requests().front().title, "选择定价库文件夹");
}
