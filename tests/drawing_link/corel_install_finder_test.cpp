/*
 * Checks the two ways installations are found: a scan of the drives and a look into the registry.
 * Folders below the test's home stand in for drives, and a scripted registry holds the install
 * locations. Both ways report entries of the form version@folder, but the scan gives folders
 * without a trailing separator while the registry's keep theirs.
 */
#include "drawing_link/fixture/corel_fixture.h"
#include "platform/registry_store.h"

using namespace tarvex;

namespace {

using FinderTest = tarvex::testing::CorelFixture;

TEST_F(FinderTest, DriveScanLooksInProgramFilesFirstThenAtEachRootOneLevelDeep)
{
    home.writeFile("C/readme.txt", "");
    home.writeFile("D/readme.txt", "");
    fileSystem.addDrive(home.file("C"));
    fileSystem.addDrive(home.file("D"));
    const QString suite12 = makeInstall("C/Program Files/CorelDRAW Graphics Suite 12", "12");
    makeInstall("C/Program Files/CorelDRAW", "13");                         // the bare name
    makeInstall("C/Program Files/Corel/CorelDRAW Graphics Suite 13", "13"); // nested deeper
    makeInstall("C/Program Files/coreldraw graphics suite 15", "15");       // letter case differs
    makeInstall("C/Program Files/CorelDRAW Without Version", "");           // tells no version
    makeInstall("C/Program Files/CorelDRAW Without Macros", "13", false);   // no macro folder
    const QString x4 = makeInstall("D/CorelDRAW X4", "14");
    const QString x5 = makeInstall("C/CorelDRAW X5 Trial", "15");

    // Folders found by the scan carry no trailing separator.
    auto bare = [](const QString& folder) { return folder.chopped(1); };
    // Drives are taken in turn, and on each the program folder comes before the root: 12 and 15
    // from C, then 14 from D. The entries are not sorted by version.
    EXPECT_EQ(finder.InputReg2(), (QStringList{"12@" + bare(suite12), "15@" + bare(x5), "14@" + bare(x4)}));
}

TEST_F(FinderTest, DriveThatCannotBeReadIsSkipped)
{
    // The unreadable drive comes first, so the test fails if the scan gives up there instead of
    // going on to C.
    fileSystem.addDrive(home.file("gone"));
    fileSystem.addDrive(home.file("C"));
    const QString x4 = makeInstall("C/CorelDRAW X4", "14");
    EXPECT_EQ(finder.InputReg2(), QStringList{"14@" + x4.chopped(1)});
}

TEST_F(FinderTest, RegistryGivesEachVersionsInstallLocation)
{
    const QString folder = makeInstall("corel13", "13");
    registerInstall("13", folder);
    // The registry names this folder but it does not exist, so InputReg leaves 15 out below.
    registerInstall("15", home.file("not-there/"));

    EXPECT_EQ(finder.getCorelDrawPath(13).toString(), folder);
    EXPECT_FALSE(finder.getCorelDrawPath(14).isValid());
    EXPECT_FALSE(finder.getCorelDrawPath(11).isValid());
    finder.InputReg(link);
    EXPECT_EQ(*link.CorelInstalls, QStringList{"13@" + folder});
}

TEST_F(FinderTest, RegistryValueFallsBackToTheDefaultWhenUnreadable)
{
    // A REG_DWORD takes four bytes. With only two the value cannot be read, and the default of 7
    // is returned.
    registry.set(kLocalMachine, "SOFTWARE\\T", "Short", {REG_DWORD, QByteArray("\x01\x02", 2)});
    // The length is given because the text holds zero bytes. Lowest byte first, 2a 00 00 00 is 42.
    registry.set(kLocalMachine, "SOFTWARE\\T", "Word", {REG_DWORD, QByteArray("\x2a\0\0\0", 4)});
    EXPECT_EQ(finder.GetRegistryValue(kLocalMachine, "SOFTWARE\\T", "Short", 7), QVariant(7));
    EXPECT_EQ(finder.GetRegistryValue(kLocalMachine, "SOFTWARE\\T", "Missing", "none"), QVariant("none"));
    // Key and value name are found in any letter case, as in the Windows registry.
    EXPECT_EQ(finder.GetRegistryValue(kLocalMachine, "software\\t", "word"), QVariant(42));
}

} // namespace
