#include "platform/install_settings.h"
#include "platform/profile_file.h"
#include "platform/program_folder.h"
#include "support/temp_program_folder.h"
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace tarvex;
using tarvex::testing::TempProgramFolder;

TEST(ProfileFile, ReadsWritesAndKeepsOtherLines)
{
    TempProgramFolder home;
    home.writeFile("a.ini",
                   "; comment\r\n[Opt]\r\nCorp = 某某印刷厂 \r\nImdb=\"/data/lib\"\r\n\r\n[RunMod]\r\nBuer=True\r\n");
    ProfileFile f(home.file("a.ini"));
    EXPECT_EQ(f.readString("opt", "CORP"), "某某印刷厂");
    EXPECT_EQ(f.readString("Opt", "Imdb"), "/data/lib");
    EXPECT_EQ(f.readString("Opt", "Missing", "dflt"), "dflt");
    EXPECT_EQ(f.readString("Nope", "Corp", "d"), "d");

    ASSERT_TRUE(f.writeString("Opt", "Copy", "/backup/DOReviZiri.mdb"));
    ASSERT_TRUE(f.writeString("opt", "corp", "新名"));
    ASSERT_TRUE(f.writeString("CorelDRAW", "Sel", "13"));
    EXPECT_EQ(f.readString("Opt", "Corp"), "新名");
    EXPECT_EQ(f.keyNames("Opt"), (QStringList{"corp", "Imdb", "Copy"}));
    EXPECT_EQ(f.sectionNames(), (QStringList{"Opt", "RunMod", "CorelDRAW"}));
    EXPECT_TRUE(home.readFile("a.ini").startsWith("; comment\r\n"));

    ASSERT_TRUE(f.deleteSection("RunMod"));
    EXPECT_EQ(f.sectionNames(), (QStringList{"Opt", "CorelDRAW"}));
    EXPECT_EQ(f.readString("CorelDRAW", "Sel"), "13");
}

TEST(ProfileFile, CutsLongValuesToTheBuffer)
{
    TempProgramFolder home;
    ProfileFile f(home.file("b.ini"));
    const QString longValue(2500, u'印');
    ASSERT_TRUE(f.writeString("S", "K", longValue));
    EXPECT_EQ(f.readString("S", "K").size(), 1999);
    EXPECT_EQ(f.readString("S", "K", {}, 10), QString(9, u'印'));
}

TEST(ProfileFile, WriteIntoMissingFolderFailsCleanly)
{
    TempProgramFolder home;
    ProfileFile f(home.file("no/such/folder/c.ini"));
    EXPECT_FALSE(f.writeString("S", "K", "v"));
    EXPECT_EQ(f.readString("S", "K", "d"), "d");
}

TEST(InstallSettings, ComeFromTheProgramFolder)
{
    TempProgramFolder home;
    home.writeFile("installation.ini", "[Installation]\nDatabasePassword=abc123def45\nDefaultEditorPassword=abcde\n"
                                       "DefaultCompanyName=测试公司\nHomePageAddress=https://example.org/\n");
    const InstallSettings s = InstallSettings::load();
    EXPECT_EQ(s.databasePassword(), "abc123def45");
    EXPECT_EQ(s.defaultEditorPassword(), "abcde");
    EXPECT_EQ(s.defaultCompanyName(), "测试公司");
    EXPECT_EQ(s.homePageAddress(), "https://example.org/");
}

TEST(ProgramFolder, FollowsTarvexHomeAndLaysOutVellumkit)
{
    TempProgramFolder home;
    EXPECT_EQ(ProgramFolder::path(), home.path());
    ASSERT_TRUE(ProgramFolder::ensureLayout());
    for (const char* sub : {"AccMdb", "Corelpic", "pHelp", "Seet", "temp", "iStupFile/GMSFile"})
        EXPECT_TRUE(QFileInfo(ProgramFolder::vellumkit(sub)).isDir()) << sub;
    EXPECT_EQ(joinPath("/a/b/", "\\c\\d"), "/a/b/c/d");
}
