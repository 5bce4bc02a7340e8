/*
 * Runs the start-up load against settings files in a temporary program folder and checks the state
 * in memory, the settings left on disk and the price database connection. Settings, libraries and
 * staged files have to be in place before load(), because the tests look only at what that call
 * made of them. Some tests load several times on one context, so the state an earlier load left
 * behind is part of what they check. OpenLibrary completes a load that put the library off, and
 * the table listings are also checked directly on a database file, with no load at all.
 */
#include "platform/profile_file.h"
#include "platform/program_folder.h"
#include "startup/startup_config.h"
#include "startup_fixture.h"
#include "support/waits.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

using namespace tarvex;

namespace {

class LoadConfigTest : public tarvex::testing::StartupFixture {
  protected:
    // Loads with the default library check, which opens the library within the same call;
    // LibraryCheck::Later is passed explicitly where opening is to wait.
    corel::DetectionOutcome load() { return LoadConfig(context); }
    // A reference to the live state, so it shows the result of the latest load without being
    // fetched again.
    const StartupState& state() const { return context.startup; }
    // Writes settings that name no library, so the table names expected from mdbTable come from
    // its numbers and not from an open database.
    void setEdits(const QString& mdbEdit, const QString& mdbTable)
    {
        writeConfig(("[Opt]\nmdbEdit=" + mdbEdit + "\nmdbTable=" + mdbTable + "\n").toUtf8());
    }
};

TEST_F(LoadConfigTest, FirstStartLeavesEveryKeyItReadEmptyAndTheFirstUseStateZero)
{
    EXPECT_EQ(load(), corel::DetectionOutcome::Done);
    const ProfileFile config(home.file(QStringLiteral("CONFIG.ini")));
    // Nothing wrote a settings file before the load, so hasKey proves that the load itself put
    // these keys there, with empty values. Only mdbEdit gets a value, the 0 checked after the
    // loop.
    for (const auto& [section, key] : std::vector<std::pair<QString, QString>>{{"Opt", "Corp"},
                                                                               {"Opt", "Imdb"},
                                                                               {"Opt", "Copy"},
                                                                               {"Opt", "mdbTable"},
                                                                               {"RunMod", "Buer"},
                                                                               {"CorelDRAW", "Sel"},
                                                                               {"CorelDRAW", "12"},
                                                                               {"CorelDRAW", "15"}}) {
        EXPECT_TRUE(config.hasKey(section, key)) << key.toStdString();
        EXPECT_EQ(config.readString(section, key), "") << key.toStdString();
    }
    EXPECT_EQ(setting("Opt", "mdbEdit"), "0");
    EXPECT_EQ(state().EditState, "0");
    EXPECT_TRUE(state().AutoPriceMode);
    EXPECT_TRUE(state().DbFolder.isEmpty());
    EXPECT_TRUE(state().DbPath.isEmpty());
    EXPECT_TRUE(state().TableNames.isEmpty());
    // Nothing of the drawing program was found; the drive scan gave a list of its own.
    EXPECT_TRUE(context.corelLink.CorelInstalls->isEmpty());
    // Compares the pointers and not their contents: two empty lists would still count as different
    // here.
    EXPECT_NE(context.corelLink.CorelSimpleInstalls, context.corelLink.CorelInstalls);
    EXPECT_NE(context.CorelFinder, nullptr);
}

TEST_F(LoadConfigTest, PricingModeFromTheSettingsFile)
{
    // Automatic pricing is the fallback. Only False in either spelling or 0 turns it off; an empty
    // value, -1 and a damaged text all leave it on.
    const std::vector<std::pair<QString, bool>> cases = {
        {"", true}, {"True", true}, {"False", false}, {"false", false}, {"0", false}, {"-1", true}, {"damaged", true}};
    for (const auto& [text, automatic] : cases) {
        writeConfig(("[RunMod]\nBuer=" + text + "\n").toUtf8());
        load();
        EXPECT_EQ(state().AutoPriceMode, automatic) << text.toStdString();
    }
}

TEST_F(LoadConfigTest, TheLibraryCountsOnlyWhenItsDatabaseFileIsThere)
{
    // The folder exists but holds no database file. This counts as having no library and not as a
    // failure, so LibraryError stays empty, and the company name is still taken over.
    QDir().mkpath(home.file("empty"));
    configure(home.file("empty"), "某某印刷厂");
    load();
    EXPECT_EQ(state().CompanyName, "某某印刷厂");
    EXPECT_TRUE(state().DbFolder.isEmpty());
    EXPECT_TRUE(state().DbPath.isEmpty());
    EXPECT_TRUE(state().TableNames.isEmpty());
    EXPECT_TRUE(state().LibraryError.isEmpty());

    const QString library = makeLibrary("lib");
    configure(library);
    load();
    EXPECT_EQ(state().DbFolder, library);
    EXPECT_EQ(state().DbPath, joinPath(library, "DOReviZiri.mdb"));
    // The tables ending in "_QZ", in the file's order: not the paper table of ours.
    EXPECT_EQ(state().TableNames.first(), "A_CLseet_QZ");
    EXPECT_TRUE(state().TableNames.contains("A_Opt_QZ"));
    EXPECT_TRUE(state().TableNames.contains("B_iPass_QZ"));
    EXPECT_FALSE(state().TableNames.contains("SeetTmpTable"));
}

TEST_F(LoadConfigTest, ALibraryThatCannotBeOpenedIsNoLibraryAndSaysWhy)
{
    // The file has the expected name and only its content is wrong, so the load finds it and fails
    // at opening it. Unlike a missing file, this has to leave a reason in LibraryError.
    home.writeFile("lib/DOReviZiri.mdb", "not a database at all");
    configure(home.file("lib"));
    load();
    EXPECT_TRUE(state().DbFolder.isEmpty());
    EXPECT_TRUE(state().DbPath.isEmpty());
    EXPECT_FALSE(state().LibraryError.isEmpty());
    // Said in our words, never in the database engine's.
    EXPECT_TRUE(state().LibraryError.contains("无法识别")) << state().LibraryError.toStdString();
    EXPECT_FALSE(state().LibraryError.contains("database")) << state().LibraryError.toStdString();
}

// The launcher shows itself before the library's password is checked: its load only finds the
// library, and OpenLibrary opens it as a load would have.
TEST_F(LoadConfigTest, ALoadThatLeavesTheLibraryForLaterFindsItAndOpenLibraryOpensIt)
{
    const QString library = makeLibrary("lib");
    configure(library, "某某印刷厂");
    // Only the library is put off: the company name is there at once, while the folder waits in
    // PendingLibrary and DbFolder stays empty until OpenLibrary has succeeded.
    LoadConfig(context, LibraryCheck::Later);
    EXPECT_EQ(state().CompanyName, "某某印刷厂");
    EXPECT_EQ(state().PendingLibrary, library);
    EXPECT_TRUE(state().DbFolder.isEmpty());
    EXPECT_TRUE(state().TableNames.isEmpty());
    EXPECT_FALSE(context.priceDb.isOpen());

    OpenLibrary(context);
    EXPECT_TRUE(state().PendingLibrary.isEmpty());
    EXPECT_EQ(state().DbFolder, library);
    EXPECT_EQ(state().DbPath, joinPath(library, "DOReviZiri.mdb"));
    EXPECT_TRUE(state().TableNames.contains("A_Opt_QZ"));
    EXPECT_TRUE(context.priceDb.isOpen());

    // One that cannot be opened is no library, and says why; the one open before is let go.
    home.writeFile("bad/DOReviZiri.mdb", "not a database at all");
    configure(home.file("bad"));
    // This load already closes the library opened above, before OpenLibrary tries the new one.
    // Between the two calls no database is open.
    LoadConfig(context, LibraryCheck::Later);
    EXPECT_EQ(state().PendingLibrary, home.file("bad"));
    EXPECT_FALSE(context.priceDb.isOpen());
    OpenLibrary(context);
    EXPECT_TRUE(state().DbFolder.isEmpty());
    EXPECT_TRUE(state().LibraryError.contains("无法识别")) << state().LibraryError.toStdString();
    EXPECT_FALSE(context.priceDb.isOpen());
    OpenLibrary(context);
    EXPECT_TRUE(state().DbFolder.isEmpty()) << "nothing waits any more";
}

TEST_F(LoadConfigTest, TheStartUpClearsWhatAnEndedImportOrBackupStagedBesideTheLibraryOrTheBackup)
{
    // Runs a real process to its end to get the id of one that is gone. The staged file names
    // carry that id, for example 4711 in ".~DOReviZiri.mdb.tarvex-4711-1", which marks them as
    // leftovers of an ended program.
    QProcess ended;
    ended.start("true");
    ASSERT_TRUE(ended.waitForStarted(tarvex::testing::kHangMs));
    // Read before waiting for the end, because QProcess gives 0 as the id once the process has
    // finished.
    const QString gone = QString::number(ended.processId());
    ASSERT_TRUE(ended.waitForFinished(tarvex::testing::kHangMs));
    const QString library = makeLibrary("lib");
    const QString staged = ".~DOReviZiri.mdb.tarvex-" + gone + "-1";
    home.writeFile("lib/" + staged, "half an import");
    home.writeFile("backup/" + staged, "half a backup");
    home.writeFile("backup/DOReviZiri.mdb", "the backup");
    home.writeFile("elsewhere/" + staged, "not a folder of ours");
    // Imdb names a folder but Copy names the backup file itself, so the load has to clear the
    // folder around that file and leave the file alone. The folder "elsewhere" is in neither
    // setting, and its staged file stays although the name is the same.
    writeConfig(("[Opt]\nImdb=" + library + "\nCopy=" + home.file("backup/DOReviZiri.mdb") + "\nmdbEdit=1\n").toUtf8());
    load();
    EXPECT_EQ(state().DbFolder, library);
    EXPECT_FALSE(QFileInfo::exists(home.file("lib/" + staged)));
    EXPECT_FALSE(QFileInfo::exists(home.file("backup/" + staged)));
    EXPECT_EQ(home.readFile("backup/DOReviZiri.mdb"), "the backup");
    EXPECT_TRUE(QFileInfo::exists(home.file("elsewhere/" + staged)));
}

TEST_F(LoadConfigTest, EditedTablesComeFromTheEditorsRecordEachOnce)
{
    setEdits("1", "1,2,3");
    load();
    EXPECT_EQ(state().EditState, "1");
    EXPECT_EQ(state().EditedTables, (QStringList{"A_CLseet_QZ", "B_CLytM_QZ", "C_CLdhL_QZ"}));
    // A second load on the same state must not add the three names again.
    load();
    EXPECT_EQ(state().EditedTables, (QStringList{"A_CLseet_QZ", "B_CLytM_QZ", "C_CLdhL_QZ"}));

    // Numbers outside 1 to 31 and damaged elements are skipped; "2.0" is table 2.
    setEdits("1", "31,x,99,,2.0,0,1");
    context.startup.EditedTables.clear();
    load();
    EXPECT_EQ(state().EditedTables, (QStringList{"A_Opt_QZ", "B_CLytM_QZ", "A_CLseet_QZ"}));
}

TEST_F(LoadConfigTest, TwentyOneEditedTablesEndTheNoticesInMemoryOnly)
{
    QStringList numbers;
    for (int i = 1; i <= 20; ++i)
        numbers << QString::number(i);
    // Twenty-one elements but only twenty different tables, as 20 comes twice. The limit counts
    // tables and not elements, so the state stays 1; replacing the second 20 by 21 below reaches
    // it.
    setEdits("1", numbers.join(',') + ",20");
    load();
    EXPECT_EQ(state().EditedTables.size(), 20);
    EXPECT_EQ(state().EditState, "1");

    setEdits("1", numbers.join(',') + ",21");
    load();
    EXPECT_EQ(state().EditedTables.size(), 21);
    EXPECT_EQ(state().EditState, "9");
    // The file keeps its 1, so the 9 is worked out from the table record and not stored.
    EXPECT_EQ(setting("Opt", "mdbEdit"), "1");
}

TEST_F(LoadConfigTest, AnEmptyFirstUseStateBecomesZeroAndTheTableRecordIsNotRead)
{
    setEdits("", "1,2");
    load();
    EXPECT_EQ(setting("Opt", "mdbEdit"), "0");
    EXPECT_EQ(state().EditState, "0");
    EXPECT_TRUE(state().EditedTables.isEmpty());
}

TEST_F(LoadConfigTest, TheFirstDetectionWithTheDrawingProgramRunningEndsTheProgram)
{
    // No version has been chosen in the settings, so this is a first detection. The load shows one
    // prompt and hands the decision to end back as its result.
    setCorelRunning();
    EXPECT_EQ(load(), corel::DetectionOutcome::EndProgram);
    EXPECT_EQ(prompts.shown().size(), 1u);
}

TEST(TableListings, FactoryPathAndTheTablesEndingInQZ)
{
    tarvex::testing::TempProgramFolder home;
    QString base;
    // Returns the full path and fills base with the file name without its extension. The path is
    // formed even though no database is there yet.
    const QString factory = DataBankPath(base);
    EXPECT_EQ(base, "DOReviZiri");
    EXPECT_EQ(factory, joinPath(home.path(), "Vellumkit/AccMdb/DOReviZiri.mdb"));

    // The list starts with an old entry to show that a failed listing, reported as -1, empties it
    // too.
    QStringList names{"stale"};
    EXPECT_EQ(LoadTableNames(names, factory), -1);
    EXPECT_TRUE(names.isEmpty());

    QFile::copy(QStringLiteral(TARVEX_DATA_DIR "/installation.ini"), home.file("installation.ini"));
    QDir().mkpath(home.file("Vellumkit/AccMdb"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TARVEX_FACTORY_DB), factory));
    EXPECT_EQ(LoadTableNames(names, factory), 0);
    EXPECT_EQ(names, ListPricingTables(factory)); // the factory file holds no "QZ" table without "_"
    EXPECT_EQ(names.size(), 33);
}

} // namespace
