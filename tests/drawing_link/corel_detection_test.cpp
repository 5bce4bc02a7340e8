/*
 * Runs the detection of installed versions over a temporary settings file, a scripted registry and
 * made-up program folders. A test lays out these sources first, runs DetectCorelDraw once, and
 * then compares the link, the settings section, the macro files and the prompts. The table covers
 * the ordinary outcomes. The single tests after it cover a program already running at first
 * detection, macros already in place, settings that cannot be written or read, and folders that do
 * not qualify.
 */
#include "drawing_link/corel_detection.h"
#include "drawing_link/fixture/corel_fixture.h"
#include "support/error_kind.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace tarvex;
using tarvex::corel::DetectCorelDraw;
using tarvex::corel::DetectionOutcome;

namespace {

class DetectionTest : public tarvex::testing::CorelFixture {
  protected:
    // Installations named by version, made on demand below the program folder.
    QString install(const QString& version, bool withMacros = false)
    {
        // Each version's folder is made once and returned again later, so install(v) serves both
        // to set up a test and as the expected value. For the same reason `withMacros` counts only
        // in the first call for a version.
        if (!m_folders.contains(version))
            m_folders.insert(version, makeInstall(QStringLiteral("corel") + version, version, true, withMacros));
        return m_folders.value(version);
    }
    // The form in which the link lists installations: the version, '@', then the folder, as in
    // "12@" followed by the folder of corel12.
    QStringList installsOf(const QStringList& versions)
    {
        QStringList items;
        for (const QString& v : versions)
            items << v + u'@' + install(v);
        return items;
    }
    void writeSettings(const QByteArray& text) { home.writeFile(QStringLiteral("CONFIG.ini"), text); }

    QMap<QString, QString> m_folders;
};

struct DetectionCase {
    // Becomes part of the test's name, so it has to be unique and may hold only letters, digits
    // and underscores.
    const char* name;
    QStringList inSettings; // versions whose folders the "CorelDRAW" section names
    QString sel;
    QStringList inRegistry;
    QString running;
    QStringList expectedInstalls;
    QString expectedVersion;
    QString expectedFolderOf; // whose folder CorelFolder holds; "-" for not set by the run
    QString expectedSel;
    QStringList keysWritten; // versions the section holds with a folder afterwards
};

class DetectionCases : public DetectionTest, public ::testing::WithParamInterface<DetectionCase> {};

// In the first row the section names 13 and 15 with Sel=15 while 13 is running: the link gets
// version 13 and its folder, and Sel still reads 15 afterwards.
TEST_P(DetectionCases, FillsTheLinkAndTheSection)
{
    const DetectionCase& c = GetParam();
    // The section and its Sel line are written in every row, with an empty value where nothing was
    // selected. "First detection" therefore means a section that names no folder, not a missing
    // file.
    QByteArray section = "[CorelDRAW]\n";
    for (const QString& v : c.inSettings)
        section += (v + u'=' + install(v) + u'\n').toUtf8();
    section += ("Sel=" + c.sel + u'\n').toUtf8();
    writeSettings(section);
    for (const QString& v : c.inRegistry)
        registerInstall(v, install(v));
    if (!c.running.isEmpty()) setRunning(c.running);
    // A mark no detection would produce, so a row with "-" can tell a folder left alone from one
    // that was cleared.
    link.CorelFolder = QStringLiteral("before");

    EXPECT_EQ(DetectCorelDraw(system, link, finder), DetectionOutcome::Done);

    EXPECT_EQ(*link.CorelInstalls, installsOf(c.expectedInstalls));
    EXPECT_EQ(link.CorelVersion, c.expectedVersion);
    EXPECT_EQ(link.CorelFolder, c.expectedFolderOf == "-" ? QStringLiteral("before") : install(c.expectedFolderOf));
    EXPECT_EQ(setting("CorelDRAW", "Sel"), c.expectedSel);
    // Goes through all versions and not just the expected ones, so a key written for a version
    // that should have none fails too.
    for (const QString& v : corel::kMajorVersions)
        EXPECT_EQ(setting("CorelDRAW", v), c.keysWritten.contains(v) ? install(v) : QString()) << v.toStdString();
    // Every usable installation found ends with the macro files.
    for (const QString& v : c.expectedInstalls)
        EXPECT_EQ(macroFilesIn(install(v)), (QStringList{"Quillmar.gms", "QuillmarParts.gms"})) << v.toStdString();
    EXPECT_TRUE(prompts.shown().empty());
}

// In the row on first detection the registry is given 14 and then 12, yet the result lists 12
// before 14, links 12 and stores Sel=12. The row after it has 12 in the registry only and 15 in
// the section, and 12 is not picked up.
INSTANTIATE_TEST_SUITE_P(
    Detection, DetectionCases,
    ::testing::Values(
        DetectionCase{"RunningVersionIsLinkedForTheRun",
                      {"13", "15"},
                      "15",
                      {},
                      "13",
                      {"13", "15"},
                      "13",
                      "13",
                      "15",
                      {"13", "15"}},
        DetectionCase{
            "SelectionOfAnUnusableVersionSetsNoFolder", {"13"}, "14", {}, "", {"13"}, "14", "-", "14", {"13"}},
        DetectionCase{
            "FirstDetectionRecordsTheRegistry", {}, "", {"14", "12"}, "", {"12", "14"}, "12", "12", "12", {"12", "14"}},
        DetectionCase{"RegistryIgnoredOnceTheSectionNamesAnInstallation",
                      {"15"},
                      "15",
                      {"12"},
                      "",
                      {"15"},
                      "15",
                      "15",
                      "15",
                      {"15"}},
        DetectionCase{"NothingAnywhere", {}, "", {}, "", {}, "", "-", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DetectionTest, FirstDetectionWhileTheProgramRunsAsksToCloseItAndWritesNothing)
{
    registerInstall(QStringLiteral("14"), install(QStringLiteral("14")));
    setRunning(QStringLiteral("14"));

    EXPECT_EQ(DetectCorelDraw(system, link, finder), DetectionOutcome::EndProgram);

    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text,
              QStringLiteral("第一次运行,程序需要初始化,请先关闭 CorelDRAW14 再重新运行本程序    "));
    EXPECT_EQ(prompts.last().title, QStringLiteral("岚舟栎价通"));
    EXPECT_EQ(prompts.last().icon, PromptIcon::Exclamation);
    // The running program is noticed before the registry is read, so the detection ends with
    // nothing half done.
    EXPECT_EQ(registry.queries(), 0);
    EXPECT_EQ(setting("CorelDRAW", "14"), QString());
    EXPECT_TRUE(macroFilesIn(install(QStringLiteral("14"))).isEmpty());
}

TEST_F(DetectionTest, InstalledMacrosAreNotCopiedAgain)
{
    // Made with a macro file already in place. This must be the first call for 12, as later ones
    // return the folder unchanged.
    const QString folder = install(QStringLiteral("12"), true);
    writeSettings(("[CorelDRAW]\n12=" + folder + "\nSel=12\n").toUtf8());

    DetectCorelDraw(system, link, finder);

    // QuillmarParts.gms is not added either: finding Quillmar.gms is enough to leave the folder
    // alone.
    EXPECT_EQ(macroFilesIn(folder), QStringList{"Quillmar.gms"});
    EXPECT_EQ(home.readFile(QStringLiteral("corel12/Draw/GMS/Quillmar.gms")), "installed earlier");
}

TEST_F(DetectionTest, UnwritableSettingsFileStopsAfterOneRerunAndLinksForTheRun)
{
    // A link to a folder that is gone in the settings file's place: it reads as empty,
    // and nothing written to it can be read back.
    ASSERT_TRUE(QFile::link(home.file(QStringLiteral("gone/CONFIG.ini")), home.file(QStringLiteral("CONFIG.ini"))));
    // Registered with the higher version first, to show that the result below is sorted by
    // version.
    registerInstall(QStringLiteral("13"), install(QStringLiteral("13")));
    registerInstall(QStringLiteral("12"), install(QStringLiteral("12")));

    EXPECT_EQ(DetectCorelDraw(system, link, finder), DetectionOutcome::Done);

    // Eight queries are four for each of the two passes. A further rerun would raise the number,
    // so this also guards against an endless loop over a file that never keeps what is written.
    EXPECT_EQ(registry.queries(), 8); // the registry was read by the first pass and the rerun only
    EXPECT_EQ(*link.CorelInstalls, installsOf({"12", "13"}));
    EXPECT_EQ(link.CorelVersion, QStringLiteral("12"));
    EXPECT_EQ(link.CorelFolder, install(QStringLiteral("12")));
    // 13 is not the linked version, but it gets its macro files all the same.
    EXPECT_EQ(macroFilesIn(install(QStringLiteral("13"))).size(), 2);
}

TEST_F(DetectionTest, ASettingsFileThatCannotBeReadStopsTheDetection)
{
    // A folder in the settings file's place: the read says so, and nothing is written.
    QDir().mkpath(home.file(QStringLiteral("CONFIG.ini")));
    // Gives the registry something to find, so that the zero queries below mean the detection
    // stopped early.
    registerInstall(QStringLiteral("13"), install(QStringLiteral("13")));
    EXPECT_EQ(tarvex::testing::errorKindOf([&] { DetectCorelDraw(system, link, finder); }),
              tarvex::OperationError::Kind::File);
    EXPECT_EQ(registry.queries(), 0);
    EXPECT_TRUE(QFileInfo(home.file(QStringLiteral("CONFIG.ini"))).isDir());
}

TEST_F(DetectionTest, FolderWithoutMacroFolderOrProgramIsNotUsable)
{
    const QString noMacroFolder = makeInstall(QStringLiteral("nogms"), QStringLiteral("12"), false);
    // Two ways to be unusable: 12 has the program but no macro folder, and 13 names a folder that
    // does not exist.
    writeSettings(("[CorelDRAW]\n12=" + noMacroFolder + "\n13=" + home.file("missing/") + "\n").toUtf8());

    DetectCorelDraw(system, link, finder);

    EXPECT_TRUE(link.CorelInstalls->isEmpty());
    // The missing macro folder is not made up for by creating one; the installation is just left
    // out.
    EXPECT_FALSE(QFileInfo::exists(noMacroFolder + QStringLiteral("Draw")));
}

} // namespace
