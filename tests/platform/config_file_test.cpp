/*
 * Checks reading and writing of the settings file in a temporary program folder, comparing the
 * file's bytes as well as the returned values. Reading can write: a missing or empty value is
 * stored with the default passed to that call. A file that is damaged or cannot be read raises a
 * file error instead and keeps its content.
 */
#include "platform/config_file.h"
#include "platform/errors.h"
#include "support/child_process.h"
#include "support/error_kind.h"
#include "support/temp_program_folder.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace tarvex;
using tarvex::testing::TempProgramFolder;

TEST(ReadIni, MissingKeyInMissingFileIsWrittenWithTheDefault)
{
    TempProgramFolder home;
    EXPECT_EQ(configFile::IniFilePath(configFile::IniName), home.file("CONFIG.ini"));
    EXPECT_EQ(configFile::ReadIni("Opt", "mdbEdit", "0"), "0");
    // The read created the file, its section and the key, with CR LF line ends.
    EXPECT_EQ(QString::fromUtf8(home.readFile("CONFIG.ini")), "[Opt]\r\nmdbEdit=0\r\n");
}

TEST(ReadIni, EmptyValueIsRewrittenWithTheDefaultOfThatCall)
{
    TempProgramFolder home;
    home.writeFile("CONFIG.ini", "[Opt]\r\nCorp=\r\nImdb=/lib\r\n");
    EXPECT_EQ(configFile::ReadIni("Opt", "Corp", "默认公司"), "默认公司");
    EXPECT_EQ(configFile::ReadIni("Opt", "Imdb", ""), "/lib");
    // The default went into the existing line, and the neighbouring key kept its value and place.
    EXPECT_EQ(QString::fromUtf8(home.readFile("CONFIG.ini")), "[Opt]\r\nCorp=默认公司\r\nImdb=/lib\r\n");
}

TEST(ReadIni, ChineseValuesComeBackWholeAndLongOnesAreCut)
{
    TempProgramFolder home;
    configFile::WriteIni("Opt", "Corp", "上海某某彩印有限公司");
    EXPECT_EQ(configFile::ReadIni("Opt", "Corp", ""), "上海某某彩印有限公司");
    configFile::WriteIni("Opt", "mdbTable", QString(2100, u'1'));
    // Of 2100 characters 1999 come back; the rest is cut without an error.
    EXPECT_EQ(configFile::ReadIni("Opt", "mdbTable", "").size(), 1999);

    // A NUL byte is no part of a settings file: the file is damaged, reported and left as it is.
    static const char withNul[] = "[Opt]\r\nCorp=上海彩印\0尾巴\r\n";
    // The size is given explicitly because the bytes after the NUL belong to the test; a plain
    // conversion from a C string would stop at it.
    const QByteArray damaged(withNul, sizeof withNul - 1);
    home.writeFile("CONFIG.ini", damaged);
    EXPECT_EQ(tarvex::testing::errorKindOf([] { configFile::ReadIni("Opt", "Corp", "默认"); }),
              OperationError::Kind::File);
    EXPECT_EQ(home.readFile("CONFIG.ini"), damaged);
}

TEST(ReadIni, AKeyConstantIsReadAndWrittenInItsOwnSectionWithItsDefault)
{
    TempProgramFolder home;
    // The members are section, key and default. The first read stores "True", which the write then
    // replaces in the same line.
    const configFile::SettingsKey key{"RunMod", "Buer", "True"};
    EXPECT_EQ(configFile::ReadIni(key), "True");
    configFile::WriteIni(key, "False");
    EXPECT_EQ(configFile::ReadIni(key), "False");
    EXPECT_EQ(QString::fromUtf8(home.readFile("CONFIG.ini")), "[RunMod]\r\nBuer=False\r\n");
}

TEST(DeleteIniSection, ThenReadingLeavesAnEmptyKeyInANewSection)
{
    TempProgramFolder home;
    configFile::WriteIni("CorelDRAW", "13", "/opt/corel13/");
    configFile::WriteIni("CorelDRAW", "Sel", "13");
    configFile::WriteIni("Opt", "Corp", "A");
    configFile::DeleteIniSection("CorelDRAW");
    // Even an empty default is written, which brings the deleted section back with a bare key. It
    // now stands at the end, behind [Opt].
    EXPECT_EQ(configFile::ReadIni("CorelDRAW", "Sel", ""), "");
    EXPECT_EQ(QString::fromUtf8(home.readFile("CONFIG.ini")), "[Opt]\r\nCorp=A\r\n[CorelDRAW]\r\nSel=\r\n");
}

TEST(ReadIni, AnUnreadableSettingsFileIsReportedAndNotReplacedByDefaults)
{
    TempProgramFolder home;
    const QByteArray settings = "[Opt]\r\nCorp=某某印刷厂\r\nImdb=/data/lib\r\n";
    home.writeFile("CONFIG.ini", settings);
    // The folder is open to all users, so its permissions would not keep the unprivileged process
    // from replacing the file.
    ASSERT_TRUE(tarvex::testing::setMode(home.path(), 0777));
    ASSERT_TRUE(tarvex::testing::setMode(home.file("CONFIG.ini"), 0));
    // File modes do not stop root from reading, so the attempt runs as an unprivileged user and
    // reports through its exit code, 0 meaning the expected error.
    const auto code = tarvex::testing::runUnprivileged([] {
        const auto kind = tarvex::testing::errorKindOf([] { configFile::ReadIni("Opt", "mdbEdit", "0"); });
        return kind == OperationError::Kind::File ? 0 : 1;
    });
    // Restored before the possible skip, and needed for the comparison of the content below.
    tarvex::testing::setMode(home.file("CONFIG.ini"), 0644);
    if (!code) GTEST_SKIP() << "no unprivileged user to run the unreadable file case as";
    EXPECT_EQ(*code, 0);
    EXPECT_EQ(home.readFile("CONFIG.ini"), settings);
}
