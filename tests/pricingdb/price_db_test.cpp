/*
 * Checks PriceDb against real SQLite files: opening with a password, the settings row, the rebuilt
 * SeetTmpTable, the login record and the password digests. SettingsRow, SeetTmpTableBuild and
 * LoginRecord are one fixture under three names, so their tests start with m_db open on a fresh
 * copy, while the plain TEST cases that need a database open their own. A test typically prepares
 * the stored state with SQL, or through a second SqlConnection acting as another program, then
 * calls PriceDb and reads the rows back. Failures are judged by exception type and message, and
 * often by the stored rows or the caller's object staying unchanged.
 */
#include "price_db_fixture.h"

#include "platform/date_text.h"
#include "platform/errors.h"
#include "pricingdb/database_file.h"
#include "pricingdb/password_digest.h"
#include "pricingdb/schema.h"
#include "support/temp_program_folder.h"

#include <QFile>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>

using namespace tarvex;
using namespace tarvex::dbtest;

namespace {

using SettingsRow = PriceDbTest;
using SeetTmpTableBuild = PriceDbTest;
using LoginRecord = PriceDbTest;

// Column 7 of the first A_YSkJ_QZ row.
QString startupUnitOfFirstRow(const QStringList& rows)
{
    // Columns count from 0, so "2024-01-01|对开机|150|280|600|700|800|千印次|3" gives "千印次". No rows, or
    // a row with fewer than eight cells, gives an empty text, so a broken table fails the
    // comparison instead of crashing the test.
    return rows.isEmpty() ? QString() : rows.first().split(QLatin1Char('|')).value(7);
}

// A PBKDF2-SHA256 record of "abcde" as earlier versions wrote it.
const QString kOldDigestOfAbcde =
    QStringLiteral("pbkdf2-sha256$20000$dGFydmV4LW9sZC1zYWx0IQ==$m9ry6R+BvKlBQX8l4HhE97qx6Xnge//FC+2kWD3Xkyo=");
// An Argon2id record of "abcde" at the 64 MiB that earlier versions wrote.
const QString kWideDigestOfAbcde =
    QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$9Kueekm4NXbwmQukiyID9w$C8uX52d02ppHlDL5B1VM5H6VljcBOocvuvRsug2v5Bc");

// The 24 default settings after the date, so settings field i is found here at i - 1: the press
// "对开机-四色机" is field 21 and stands at index 20. Field 22, the first "No" after it, holds the
// startup unit code.
const QStringList kDefaultsAfterDate{"yes", "yes", "No",  "No",  "yes",           "yes", "yes", "yes",
                                     "yes", "yes", "yes", "yes", "yes",           "A",   "C",   "yes",
                                     "15",  "17",  "15",  "50",  "对开机-四色机", "No",  "No",  "No"};

} // namespace

// One PriceDb goes through refused and successful opens in turn, which shows that a refusal leaves
// nothing behind to spoil the next attempt. The last wrong password differs from the right one
// only in upper case, so the comparison has to be case-sensitive.
TEST(PriceDbOpen, RightPasswordOpensAndWrongOneIsRefused)
{
    DatabaseCopy copy;
    PriceDb db;
    EXPECT_THROW(db.open(copy.path(), QStringLiteral("fixture7pw3")), WrongPasswordError);
    EXPECT_FALSE(db.isOpen());
    EXPECT_THROW(db.open(copy.path(), QString()), WrongPasswordError);
    db.open(copy.path(), kFixturePassword);
    EXPECT_TRUE(db.isOpen());
    EXPECT_EQ(db.path(), copy.path());
    // A failed open replaces the open database by nothing, as the new open would have.
    EXPECT_THROW(db.open(copy.path(), QStringLiteral("FIXTURE7PW2")), WrongPasswordError);
    EXPECT_FALSE(db.isOpen());
    EXPECT_FALSE(db.database().isValid());
}

TEST(PriceDbOpen, PasswordIsKeptOnlyAsADigestInTheFile)
{
    DatabaseCopy copy;
    QFile file(copy.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Searching the raw bytes covers every page of the file, not just the record that a query
    // would return.
    EXPECT_FALSE(file.readAll().contains(kFixturePassword.toUtf8()));
}

TEST(PriceDbOpen, OpensWithTheInstallationPassword)
{
    tarvex::testing::TempProgramFolder folder;
    // The open below passes no password, so it has to come from this file, which must therefore
    // exist before the call.
    folder.writeFile(QStringLiteral("installation.ini"),
                     QStringLiteral("[Installation]\nDatabasePassword=%1\n").arg(kFixturePassword).toUtf8());
    DatabaseCopy copy;
    PriceDb db;
    db.open(copy.path());
    EXPECT_TRUE(db.isOpen());
}

TEST(PriceDbOpen, MissingOrForeignFilesAreRefusedAndNothingIsCreated)
{
    QTemporaryDir dir;
    PriceDb db;
    const QString missing = dir.filePath(QStringLiteral("DOReviZiri.mdb"));
    EXPECT_THROW(db.open(missing, kFixturePassword), OperationError);
    // SQLite by default creates a database that does not exist, so a mistyped path could leave an
    // empty file behind; this shows that the open does not.
    EXPECT_FALSE(QFile::exists(missing));
    // SQLite takes an empty name as a request for a temporary database, which would open without
    // complaint, so the empty path has to be refused by the program itself.
    EXPECT_THROW(db.open(QString(), kFixturePassword), OperationError);

    const QString text = dir.filePath(QStringLiteral("notes.mdb"));
    {
        // The block closes the file, and so writes out its buffer, before db.open looks at it.
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a database at all, just some text that is long enough to fill a header page....");
    }
    EXPECT_THROW(db.open(text, kFixturePassword), OperationError);

    // An SQLite file that is not one of ours.
    const QString foreign = dir.filePath(QStringLiteral("foreign.mdb"));
    {
        auto connection = SqlConnection::openOrCreate(foreign);
        QSqlDatabase raw = connection->database();
        // SQLite writes nothing to a new file until the first change. The table makes this a valid
        // database with a real header, so the refusal has to come from what the file holds and not
        // from its format.
        pricingFile::exec(raw, QStringLiteral("CREATE TABLE t (a)"), {}, QStringLiteral("t"));
    }
    EXPECT_THROW(db.open(foreign, kFixturePassword), OperationError);
    EXPECT_FALSE(db.isOpen());
}

TEST(PriceDbOpen, AFileHeldByAnotherProgramIsReportedAsInUse)
{
    // Declared outside the block, so that the same PriceDb that was refused is used again once the
    // lock is gone.
    DatabaseCopy copy;
    PriceDb db;
    {
        auto other = SqlConnection::openExisting(copy.path());
        QSqlDatabase raw = other->database();
        // With this mode the connection keeps its file lock between transactions, and BEGIN
        // EXCLUSIVE takes the lock at once instead of at the first write. Other connections then
        // cannot even read the file.
        pricingFile::exec(raw, QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"), {}, QStringLiteral("lock"));
        pricingFile::exec(raw, QStringLiteral("BEGIN EXCLUSIVE"), {}, QStringLiteral("lock"));
        try {
            db.open(copy.path(), kFixturePassword);
            ADD_FAILURE() << "opened a file another program holds";
        } catch (const OperationError& e) {
            EXPECT_EQ(e.kind(), OperationError::Kind::Database);
            EXPECT_TRUE(e.message().contains(QStringLiteral("正被另一个程序使用"))) << e.message().toStdString();
            // A locked file cannot be checked for our tables, so the open must not conclude that
            // the file is an unknown one.
            EXPECT_FALSE(e.message().contains(QStringLiteral("无法识别"))) << e.message().toStdString();
        }
        EXPECT_FALSE(db.isOpen());
    }
    // Leaving the block destroyed raw and then other, which gave up the lock, so the same open now
    // succeeds.
    db.open(copy.path(), kFixturePassword);
    EXPECT_TRUE(db.isOpen());
}

TEST(PriceDbOpen, ALibraryAnotherProgramHoldsIsInUseAndNeverMissingItsTables)
{
    DatabaseCopy copy;
    PriceDb db;
    db.open(copy.path(), kFixturePassword);
    auto fresh = SqlConnection::openExisting(copy.path()); // has not read the file yet
    // SQLite reads the list of tables at first use, so this connection needs the lock just to
    // learn which tables exist. A failure at that point is easily mistaken for a table that is not
    // there.
    QSqlDatabase freshDb = fresh->database();
    auto other = SqlConnection::openExisting(copy.path());
    QSqlDatabase raw = other->database();
    pricingFile::exec(raw, QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"), {}, QStringLiteral("lock"));
    pricingFile::exec(raw, QStringLiteral("BEGIN EXCLUSIVE"), {}, QStringLiteral("lock"));

    OptionArray options;
    // Three ways to meet the lock: a connection that has not read the table list yet, a query on a
    // database already open, and the listing of its tables. Each has to give the same reason.
    const std::pair<const char*, std::function<void()>> reads[] = {
        {"columns", [&] { pricingFile::columnNames(freshDb, QStringLiteral("A_Opt_QZ")); }},
        {"load", [&] { db.LoadOptions(options); }},
        {"table list", [&] { db.tableNames(); }},
    };
    for (const auto& [name, read] : reads) {
        try {
            read();
            // ADD_FAILURE records the failure and lets the loop go on, so that one read that
            // wrongly succeeds does not hide the results of the others.
            ADD_FAILURE() << name << ": read a file another program holds";
        } catch (const OperationError& e) {
            EXPECT_EQ(e.kind(), OperationError::Kind::Database) << name;
            EXPECT_TRUE(e.message().contains(QStringLiteral("正被另一个程序使用"))) << e.message().toStdString();
            EXPECT_FALSE(e.message().contains(QStringLiteral("没有数据表"))) << e.message().toStdString();
            EXPECT_FALSE(e.message().contains(QStringLiteral("locked"))) << e.message().toStdString();
        }
    }
    // The failed load must not leave a half-filled array that later code would take for loaded
    // settings.
    EXPECT_FALSE(options.isLoaded());
}

TEST(PriceDbOpen, ADamagedLibraryIsToldInOurWordsNeverTheEngines)
{
    DatabaseCopy copy;
    {
        // The first page holds the list of tables: its page header overwritten.
        QFile file(copy.path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The first 100 bytes of an SQLite file are the file header, and the header of page 1
        // starts right after them. Leaving the file header whole keeps the file recognisable as
        // SQLite, so the answer must be damage and not a foreign file.
        ASSERT_TRUE(file.seek(100));
        file.write(QByteArray(16, '\xA7'));
    }
    PriceDb db;
    try {
        db.open(copy.path(), kFixturePassword);
        ADD_FAILURE() << "opened a damaged library";
    } catch (const OperationError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("已损坏"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(copy.path())) << e.message().toStdString();
        // These are words of the engine's and the driver's own English messages; finding one would
        // mean that their text was passed on to the user.
        for (const char* engine : {"malformed", "disk image", "Unable to", "database"})
            EXPECT_FALSE(e.message().contains(QLatin1String(engine))) << e.message().toStdString();
    }
    EXPECT_FALSE(db.isOpen());
}

// SQLite's extended codes carry the primary code in the low byte: 517 = 2 * 256 + 5 is a kind of
// busy, and 275 = 256 + 19 and 1299 = 5 * 256 + 19 are kinds of constraint failure. The low byte
// alone is not enough, though: 1032 = 4 * 256 + 8 would come out as NoPermission like 8 and 776,
// but has to be Moved. An error without a code is Other.
TEST(PriceDbOpen, TheEnginesCodesAreToldAsTheirReasons)
{
    const std::pair<const char*, FailureReason> cases[] = {
        {"5", FailureReason::InUse},
        {"517", FailureReason::InUse}, // a busy snapshot
        {"6", FailureReason::InUse},
        {"11", FailureReason::Damaged},
        {"26", FailureReason::NotPricingLibrary},
        {"13", FailureReason::DiskFull},
        {"8", FailureReason::NoPermission},
        {"14", FailureReason::Missing},
        {"19", FailureReason::ValueRefused},   // a table's own check, not the file or the disk
        {"275", FailureReason::ValueRefused},  // CHECK
        {"1299", FailureReason::ValueRefused}, // NOT NULL
        {"", FailureReason::Other},
        {"1032", FailureReason::Moved},       // renamed, deleted or replaced while open
        {"776", FailureReason::NoPermission}, // a journal it may not write back
    };
    for (const auto& [code, reason] : cases)
        EXPECT_EQ(pricingFile::reasonOf(QSqlError(QStringLiteral("driver"), QStringLiteral("engine"),
                                                  QSqlError::StatementError, QString::fromLatin1(code))),
                  reason)
            << code;
}

TEST(PriceDbOpen, AnOlderPasswordRecordOfTheFileIsRenewedAndADamagedOneRefused)
{
    // The fixture password's digest as earlier versions wrote it.
    const QString old =
        QStringLiteral("pbkdf2-sha256$20000$dGFydmV4LW9sZC1zYWx0IQ==$9wYumVSFmniAiyDCIbnCMZFcT2H0tXIyZQBQox3uVtA=");
    DatabaseCopy copy;
    // Both helpers use a connection of their own that ends with the call. They are called while db
    // is closed, so they see what the file really holds and leave no lock in the way of the next
    // open.
    auto setRecord = [&](const QString& digest) {
        auto connection = SqlConnection::openExisting(copy.path());
        QSqlDatabase raw = connection->database();
        pricingFile::exec(raw, QStringLiteral("UPDATE \"tarvex_file\" SET value = ? WHERE key = 'password'"), {digest},
                          QStringLiteral("record"));
    };
    auto record = [&] {
        auto connection = SqlConnection::openExisting(copy.path());
        QSqlQuery query(connection->database());
        query.exec(QStringLiteral("SELECT value FROM \"tarvex_file\" WHERE key = 'password'"));
        return query.next() ? query.value(0).toString() : QString();
    };
    setRecord(old);
    PriceDb db;
    EXPECT_THROW(db.open(copy.path(), QStringLiteral("fixture7pw3")), WrongPasswordError);
    // A wrong password must not renew the record: only a successful open knows the password that
    // the new digest is made from.
    EXPECT_EQ(record(), old);
    db.open(copy.path(), kFixturePassword);
    db.close();
    EXPECT_TRUE(record().startsWith(QStringLiteral("$argon2id$"))) << record().toStdString();
    // Opening once more proves that the renewed record was made from the right password; its
    // prefix alone would not show that.
    db.open(copy.path(), kFixturePassword);
    db.close();

    // The 64 MiB digest of earlier versions opens the file and is renewed at today's cost.
    const QString wide = QStringLiteral(
        "$argon2id$v=19$m=65536,t=2,p=1$xZlU12lA0fhnFur2OoF81A$v5zz2KSDrAa+zycXO0Nx/o3XYxN4c/kq3Yu11Z1jelo");
    // The m value counts KiB, so 65536 is 64 MiB and the 19456 expected after the open is 19 MiB.
    // The algorithm is already the current one here, so the cost alone has to trigger the renewal.
    setRecord(wide);
    EXPECT_THROW(db.open(copy.path(), QStringLiteral("fixture7pw3")), WrongPasswordError);
    EXPECT_EQ(record(), wide);
    db.open(copy.path(), kFixturePassword);
    db.close();
    EXPECT_TRUE(record().startsWith(QStringLiteral("$argon2id$v=19$m=19456,t=2,p=1$"))) << record().toStdString();

    // 4194304 KiB would be 4 GiB of memory. The record has to be refused by its parameters, before
    // any digest is computed, and told as damage, since no password the user types could help.
    setRecord(QStringLiteral("$argon2id$v=19$m=4194304,t=2,p=1$c2FsdHNhbHRzYWx0c2FsdA$aGFzaGhhc2hoYXNoaGFzaGhhc2g"));
    try {
        db.open(copy.path(), kFixturePassword);
        ADD_FAILURE() << "opened with a damaged password record";
    } catch (const WrongPasswordError&) {
        ADD_FAILURE() << "a damaged record is not a wrong password";
    } catch (const OperationError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("已损坏"))) << e.message().toStdString();
    }
}

TEST(PriceDbOpen, TableNamesLeaveOurBookkeepingOut)
{
    DatabaseCopy copy;
    PriceDb db;
    db.open(copy.path(), kFixturePassword);
    const QStringList names = db.tableNames();
    // The count leaves out tarvex_file, the table that holds the file's password record; deleting
    // one table below brings it from 34 to 33.
    EXPECT_EQ(names.size(), 34);
    EXPECT_TRUE(names.contains(tableNames::SeetTmpTable));
    EXPECT_TRUE(names.contains(tableNames::B_iPass_QZ));
    for (const auto& name : names)
        EXPECT_FALSE(name.startsWith(QLatin1String("sqlite_"))) << name.toStdString();
    EXPECT_FALSE(names.contains(pricingFile::kInfoTable));
    // A protected or unknown name is answered with false and not with an exception.
    EXPECT_FALSE(db.deleteTable(pricingFile::kInfoTable));
    // SQLite itself ignores case in table names, so passing this name on unchecked would drop
    // A_Opt_QZ.
    EXPECT_FALSE(db.deleteTable(QStringLiteral("a_opt_qz"))) << "names compare exactly";
    EXPECT_TRUE(db.deleteTable(QStringLiteral("B_RepTable_QZ")));
    EXPECT_EQ(db.tableNames().size(), 33);
}

TEST_F(SettingsRow, LoadReadsTheFirstRowAndRecordsTheStartupUnit)
{
    // This column is field 22, whose code LoadOptions turns into a unit name and writes to
    // A_YSkJ_QZ. Loading therefore also changes the database: "QsY" becomes "千色印" in the first fee
    // row.
    execSql(QStringLiteral("UPDATE \"A_Opt_QZ\" SET \"备用1\" = 'QsY'"));
    // A second settings row is never read.
    QVariantList other;
    for (int i = 0; i < 25; ++i)
        other << QStringLiteral("zz");
    // The placeholders cover all 25 columns in table order. The row gets a higher rowid than the
    // seeded one, and its "zz" values would show up at once in OptString if the load read it.
    execSql(QStringLiteral("INSERT INTO \"A_Opt_QZ\" VALUES (%1)").arg(QStringList(25, QStringLiteral("?")).join(',')),
            other);
    OptionArray options;
    m_db.LoadOptions(options);
    ASSERT_TRUE(options.isLoaded());
    EXPECT_EQ(options.OptArr.size(), 25);
    EXPECT_EQ(options.OptString,
              QStringLiteral("2024-01-01^yes^yes^No^No^yes^yes^yes^yes^yes^yes^yes^yes^yes^A^C^yes^15^17^15^50^"
                             "对开机-四色机^QsY^No^No"));
    EXPECT_EQ(options[Opt::DefaultPress], QStringLiteral("对开机-四色机"));
    const QStringList fees = rowsOf(tableNames::A_YSkJ_QZ);
    EXPECT_EQ(startupUnitOfFirstRow(fees), QStringLiteral("千色印"));
    // Both rows were seeded with "千印次", so a write to the wrong row, or to both, would be visible
    // here.
    EXPECT_EQ(fees.at(1).split('|').value(7), QStringLiteral("千印次")) << "only the first row is written";
}

TEST_F(SettingsRow, AStartupUnitThatCannotBeRecordedLeavesTheOptionArrayAsItWas)
{
    execSql(QStringLiteral("UPDATE \"A_Opt_QZ\" SET \"税率\" = '5'"));
    // The trigger makes every update of the fee table fail, while reading the settings still
    // works. The load thus breaks at its second step, and this shows that the caller's array is
    // replaced only after the unit has been recorded.
    execSql(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE UPDATE ON \"A_YSkJ_QZ\" BEGIN SELECT RAISE(ABORT, 'read only'); END"));
    OptionArray options;
    // The text is split at "^", so the array starts with two entries, easily told from the 25 of a
    // real load.
    options.setFromString(QStringLiteral("2023-12-31^held"));
    EXPECT_THROW(m_db.LoadOptions(options), OperationError);
    EXPECT_EQ(options.OptString, QStringLiteral("2023-12-31^held"));
    EXPECT_EQ(options.OptArr, (QStringList{"2023-12-31", "held"}));
}

TEST_F(SettingsRow, RestoreDefaultsWritesEveryFieldAndReloads)
{
    // Three fields are moved away from their defaults first; otherwise the comparison below would
    // pass even if nothing were written.
    execSql(
        QStringLiteral("UPDATE \"A_Opt_QZ\" SET \"税率\" = '5', \"备用1\" = 'QyZ', \"默认机型\" = '四开机-单色机'"));
    OptionArray options;
    m_db.RestoreDefaultOptions(options);

    const QStringList fields = options.OptString.split(QLatin1Char('^'));
    ASSERT_EQ(fields.size(), 25);
    // Field 0 is the day of the restore, not a stored default, so it is checked apart from the
    // other 24.
    EXPECT_EQ(fields.at(0), settingsDateText(QDate::currentDate()));
    EXPECT_FALSE(fields.at(0).isEmpty());
    for (int i = 1; i < 25; ++i)
        EXPECT_EQ(fields.at(i), kDefaultsAfterDate.at(i - 1)) << "field " << i;
    EXPECT_EQ(options.OptArr, fields);
    // The default code "No" is not one of the four unit codes.
    EXPECT_EQ(startupUnitOfFirstRow(rowsOf(tableNames::A_YSkJ_QZ)), QStringLiteral("全张纸(令)"));
    // Comparing the stored row as well shows that the defaults reached the file and not just the
    // caller's array.
    EXPECT_EQ(rowsOf(tableNames::A_Opt_QZ).first(), fields.join(QLatin1Char('|')));
}

TEST(SettingsDefaults, DateIsTheProgramsShortDateWhenItFits)
{
    const QDate date(2024, 12, 31);
    const QString shortDate = programLocale().toString(date, QLocale::ShortFormat);
    const QString text = settingsDateText(date);
    EXPECT_LE(text.size(), 12);
    // The limit is 12 characters. A locale whose short date is longer gets the ISO form instead,
    // which always fits for such a year: "2024-12-31" has 10.
    EXPECT_EQ(text, shortDate.size() <= 12 ? shortDate : QStringLiteral("2024-12-31"));
    EXPECT_EQ(PriceDb::defaultOptionFields(date).size(), 25);
}

// Codes are matched exactly, and whatever is not one of the four, such as "No", an empty text or
// "qsy" in lower case, falls back to "全张纸(令)". The cases share one database, so "Null" follows
// "QsY" and has to change "千色印" back to "千印次" to pass.
TEST_F(SettingsRow, StartupUnitNamesByCode)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Seet", "全张纸(令)"}, {"QyZ", "千印张"},  {"QsY", "千色印"},    {"Null", "千印次"},
        {"No", "全张纸(令)"},   {"", "全张纸(令)"}, {"qsy", "全张纸(令)"}};
    for (const auto& [code, unit] : cases) {
        m_db.SetStartupUnit(QString::fromUtf8(code));
        EXPECT_EQ(startupUnitOfFirstRow(rowsOf(tableNames::A_YSkJ_QZ)), QString::fromUtf8(unit)) << code;
    }
}

TEST_F(SettingsRow, SaveWritesExactlyTwentyFiveFieldsAndRefusesOtherCounts)
{
    QStringList fields = PriceDb::defaultOptionFields(QDate(2024, 5, 6));
    // A fixed text replaces the locale's date, so the row read back does not depend on where the
    // test runs.
    fields[0] = QStringLiteral("2024-05-06");
    fields[18] = QStringLiteral("6");
    fields[24] = QStringLiteral("yes");
    m_db.SaveOptions(fields.join(QLatin1Char('^')));
    const QStringList saved = rowsOf(tableNames::A_Opt_QZ);
    EXPECT_EQ(saved.first(), fields.join(QLatin1Char('|')));

    // 26 fields and then 24: a text with the wrong count is refused as a whole, neither cut off
    // nor filled up.
    EXPECT_THROW(m_db.SaveOptions((fields + QStringList{"extra"}).join(QLatin1Char('^'))), OperationError);
    EXPECT_THROW(m_db.SaveOptions(fields.mid(0, 24).join(QLatin1Char('^'))), OperationError);
    // A field that the column refuses (too long, or empty where required) saves nothing.
    QStringList tooLong = fields;
    tooLong[1] = QStringLiteral("yesyesyes");
    // This value is acceptable and differs from the saved "yes". If fields were written one at a
    // time, it could reach the row although the save as a whole fails.
    tooLong[2] = QStringLiteral("No");
    EXPECT_THROW(m_db.SaveOptions(tooLong.join(QLatin1Char('^'))), OperationError);
    QStringList empty = fields;
    empty[5] = QString();
    EXPECT_THROW(m_db.SaveOptions(empty.join(QLatin1Char('^'))), OperationError);
    // One comparison after all four refusals: if any of them had written something, the row would
    // differ here.
    EXPECT_EQ(rowsOf(tableNames::A_Opt_QZ), saved);
}

TEST_F(SettingsRow, MissingRowStopsWithAClearMessageAndKeepsTheOptions)
{
    OptionArray options;
    m_db.LoadOptions(options);
    const QString loaded = options.OptString;
    // From here on the table exists but has no row. Loading, saving and restoring all need the
    // existing row, and none of them may quietly succeed or add one.
    execSql(QStringLiteral("DELETE FROM \"A_Opt_QZ\""));
    try {
        m_db.LoadOptions(options);
        FAIL() << "loading from an empty settings table must fail";
    } catch (const OperationError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("A_Opt_QZ"))) << e.message().toStdString();
    }
    // A failed load keeps the settings from the earlier one, so the program can go on with values
    // that were valid.
    EXPECT_EQ(options.OptString, loaded);
    EXPECT_TRUE(options.isLoaded());
    EXPECT_THROW(m_db.SaveOptions(loaded), OperationError);
    EXPECT_THROW(m_db.RestoreDefaultOptions(options), OperationError);
    EXPECT_EQ(options.OptString, loaded);

    // A settings table made from fewer columns than the row needs.
    execSql(QStringLiteral("DROP TABLE \"A_Opt_QZ\""));
    // The table is there and has a row, but one column cannot supply 25 fields, so the load must
    // fail rather than deliver a short array.
    execSql(QStringLiteral("CREATE TABLE \"A_Opt_QZ\" (\"生效日期\" TEXT)"));
    execSql(QStringLiteral("INSERT INTO \"A_Opt_QZ\" VALUES ('2024-01-01')"));
    OptionArray fresh;
    EXPECT_THROW(m_db.LoadOptions(fresh), OperationError);
    // An array that was never filled stays unloaded, unlike options above, which keeps its earlier
    // content.
    EXPECT_FALSE(fresh.isLoaded());

    // No settings table at all: the message says so instead of passing on the engine's text.
    execSql(QStringLiteral("DROP TABLE \"A_Opt_QZ\""));
    try {
        m_db.LoadOptions(options);
        FAIL() << "loading without a settings table must fail";
    } catch (const OperationError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("没有数据表 A_Opt_QZ"))) << e.message().toStdString();
    }
    EXPECT_EQ(options.OptString, loaded);
}

// Another program overwrites the login table and puts the file's time back. The next save
// finds the damage before it writes: after a read that failed on it, and after a save of ours
// that left the file known, by the file's change time, which no program can put back.
TEST_F(SettingsRow, BytesOverwrittenWithTheTimePutBackAreFoundBeforeTheNextSave)
{
    for (const bool readFirst : {true, false}) {
        SCOPED_TRACE(readFirst ? "after a failed read" : "after a save of ours");
        const DatabaseCopy copy;
        // Each pass needs an undamaged file, so the copy that SetUp opened is given up for a new
        // one. It has to be closed again at the end of the pass, before copy deletes its folder.
        m_db.close();
        m_db.open(copy.path(), kFixturePassword);
        OptionArray options;
        m_db.LoadOptions(options);
        if (!readFirst) m_db.SaveOptions(options.OptString);
        const QStringList stored = rowsOf(tableNames::A_Opt_QZ);
        // sqlite_master gives the first page of the login table, so the damage can be aimed at
        // that table while the settings table stays readable.
        QSqlQuery root(m_db.database());
        ASSERT_TRUE(root.exec(
            QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'").arg(tableNames::B_iPass_QZ)));
        ASSERT_TRUE(root.next());
        const qint64 page = root.value(0).toLongLong();
        // An unfinished SELECT would keep its read lock on the file; finish ends it before the
        // file is changed from outside.
        root.finish();
        struct stat before {};
        ASSERT_EQ(::stat(QFile::encodeName(copy.path()).constData(), &before), 0);
        {
            QFile file(copy.path());
            // SQLite numbers its pages from 1, and they are taken to be 4096 bytes here: page 5,
            // for example, begins at byte 4 * 4096 = 16384.
            ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.seek((page - 1) * 4096));
            // Writing past SQLite leaves the change counter in the file header as it was, so the
            // open connection has no sign from the engine that its cached pages are out of date.
            // The file's size stays the same too.
            file.write(QByteArray(64, '\xA7'));
        }
        const timespec times[2] = {before.st_atim, before.st_mtim};
        // Access and modification times go back to their old values. The call itself sets the
        // change time to now, and that is the trace the save can still find.
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(copy.path()).constData(), times, 0), 0);

        // In this pass a read meets the damage first, and the save after it must not go by an
        // earlier finding that the file was whole.
        if (readFirst) {
            PassRecord record;
            EXPECT_THROW(m_db.ReadPassRecord(record), OperationError);
        }
        try {
            m_db.SaveOptions(options.OptString);
            ADD_FAILURE() << "saved into a damaged file";
        } catch (const OperationError& e) {
            EXPECT_TRUE(e.message().contains(pricingFile::librarySentence(FailureReason::Damaged, copy.path())))
                << e.message().toStdString();
        }
        // The damage lies in another table's page, so the settings can still be read, and they
        // must be what they were before the refused save.
        EXPECT_EQ(rowsOf(tableNames::A_Opt_QZ), stored);
        m_db.close();
    }
}

TEST_F(SettingsRow, StartupFeeTableWithoutRowsFailsTheLoad)
{
    execSql(QStringLiteral("DELETE FROM \"A_YSkJ_QZ\""));
    OptionArray options;
    // The settings row itself is fine here; the load fails because there is no first fee row to
    // take the unit. SetStartupUnit called directly reports the same, so an update that touches no
    // row is not taken for success.
    EXPECT_THROW(m_db.LoadOptions(options), OperationError);
    EXPECT_THROW(m_db.SetStartupUnit(QStringLiteral("QsY")), OperationError);
}

TEST_F(SeetTmpTableBuild, HoldsPaperThenSpecialPaperAndIsRebuiltNotDoubled)
{
    // The build must create the table when it is missing, not just refill an existing one.
    execSql(QStringLiteral("DROP TABLE \"SeetTmpTable\""));
    m_db.BuildSeetTmpTable();
    // The order matters: the two paper rows come first and the special-paper row last, three in
    // all, each with its cells unchanged.
    QStringList expected = rowsOf(QStringLiteral("A_CLseet_QZ")) + rowsOf(QStringLiteral("D_CLseet_QZ"));
    ASSERT_EQ(expected.size(), 3);
    EXPECT_EQ(rowsOf(tableNames::SeetTmpTable), expected);
    EXPECT_TRUE(rowsOf(tableNames::SeetTmpTable).first().contains(QStringLiteral("胶版纸")));

    // The columns left out stay NULL and must be copied like that. The quotes are needed because
    // the names contain a space and a percent sign.
    execSql(QStringLiteral("INSERT INTO \"D_CLseet_QZ\" (\"报价日期\", \"品 种\", \"加工损耗比%\") VALUES (?, ?, ?)"),
            {QStringLiteral("2024-02-02"), QStringLiteral("花纹纸"), 5});
    m_db.BuildSeetTmpTable();
    // Building twice in a row shows that old rows are replaced: two paper and two special-paper
    // rows give 4, where appending would give more.
    m_db.BuildSeetTmpTable();
    expected = rowsOf(QStringLiteral("A_CLseet_QZ")) + rowsOf(QStringLiteral("D_CLseet_QZ"));
    EXPECT_EQ(rowsOf(tableNames::SeetTmpTable), expected);
    EXPECT_EQ(expected.size(), 4);
    EXPECT_TRUE(m_db.isOpen()) << "the rebuild leaves the database usable";
}

TEST_F(SeetTmpTableBuild, FailedRebuildKeepsThePreviousTable)
{
    m_db.BuildSeetTmpTable();
    const QStringList before = rowsOf(tableNames::SeetTmpTable);
    // A special-paper table whose columns no longer match the paper table's.
    execSql(QStringLiteral("DROP TABLE \"D_CLseet_QZ\""));
    // Two columns cannot be combined with the paper table's longer rows, so the build fails on the
    // special paper. Replacing the old table has to be undone or not yet done at that point, or
    // the program would be left without it.
    execSql(QStringLiteral("CREATE TABLE \"D_CLseet_QZ\" (\"报价日期\" TEXT, \"品 种\" TEXT)"));
    execSql(QStringLiteral("INSERT INTO \"D_CLseet_QZ\" VALUES ('2024-01-01', '花纹纸')"));
    EXPECT_THROW(m_db.BuildSeetTmpTable(), OperationError);
    EXPECT_EQ(rowsOf(tableNames::SeetTmpTable), before);
}

TEST_F(LoginRecord, ReadsAllFourFieldsAndLeavesThemOnAnEmptyTable)
{
    execSql(QStringLiteral("UPDATE \"B_iPass_QZ\" SET \"新密码\" = 'a', \"密码\" = 'b', \"记住密码\" = '是?'"));
    PassRecord record;
    ASSERT_TRUE(m_db.ReadPassRecord(record));
    EXPECT_EQ(record.field0, QStringLiteral("0"));
    EXPECT_EQ(record.newPassword, QStringLiteral("a"));
    EXPECT_EQ(record.storedPassword, QStringLiteral("b"));
    EXPECT_EQ(record.remember, QStringLiteral("是?"));

    execSql(QStringLiteral("DELETE FROM \"B_iPass_QZ\""));
    // Recognisable values in each field show that a table without a row returns false and writes
    // nothing into the caller's record, not even empty texts.
    PassRecord untouched{"w", "x", "y", "z"};
    EXPECT_FALSE(m_db.ReadPassRecord(untouched));
    EXPECT_EQ(untouched.field0 + untouched.newPassword + untouched.storedPassword + untouched.remember,
              QStringLiteral("wxyz"));
}

TEST_F(LoginRecord, WriteStoresDigestsOfFieldsOneAndTwoAndNeverFieldZero)
{
    PassRecord record{QStringLiteral("ignored"), QStringLiteral("secret"), QStringLiteral("secret"),
                      QStringLiteral("否?")};
    // Typed says that the two password fields hold what a user entered. They are digested before
    // storing, and the digests also replace the plain texts in the caller's record.
    ASSERT_TRUE(m_db.WritePassRecord(record, PriceDb::PassFields::Typed));
    EXPECT_TRUE(PasswordDigest::isDigest(record.storedPassword));
    // Each digest gets its own random salt, so two equal ones can only mean that one digest was
    // made and used for both fields.
    EXPECT_EQ(record.newPassword, record.storedPassword);

    PassRecord read;
    ASSERT_TRUE(m_db.ReadPassRecord(read));
    // The stored value is still the seeded "0" and not "ignored": field 0 of the caller's record
    // plays no part in a write.
    EXPECT_EQ(read.field0, QStringLiteral("0"));
    EXPECT_EQ(read.storedPassword, record.storedPassword);
    EXPECT_EQ(read.remember, QStringLiteral("否?"));
    EXPECT_EQ(PasswordDigest::check(read.storedPassword, QStringLiteral("secret")), PasswordDigest::Check::Matches);
    EXPECT_EQ(PasswordDigest::check(read.newPassword, QStringLiteral("secret")), PasswordDigest::Check::Matches);
    EXPECT_EQ(PasswordDigest::check(read.storedPassword, QStringLiteral("Secret")),
              PasswordDigest::Check::DoesNotMatch);
    for (const auto& row : rowsOf(tableNames::B_iPass_QZ))
        EXPECT_FALSE(row.contains(QStringLiteral("secret")));

    // A digest passed back is stored as it is, not digested again.
    PassRecord again = read;
    again.remember = QStringLiteral("是?");
    // Stored says that the passwords came from the table. Digesting them again would give a digest
    // of a digest, which the user's password no longer matches.
    ASSERT_TRUE(m_db.WritePassRecord(again, PriceDb::PassFields::Stored));
    EXPECT_EQ(again.storedPassword, read.storedPassword);
    PassRecord reread;
    m_db.ReadPassRecord(reread);
    EXPECT_EQ(reread.storedPassword, read.storedPassword);
    EXPECT_EQ(reread.remember, QStringLiteral("是?"));
}

// A typed password is a password whatever it looks like: stored as typed, a text in the form
// of a digest would be read as one, and nobody could log in with it.
TEST_F(LoginRecord, ATypedPasswordThatLooksLikeADigestIsDigestedToo)
{
    // The three look like a malformed PBKDF2 record, a complete one and an Argon2id one. This is
    // why the caller states Typed or Stored and the text is not examined to decide.
    for (const QString& typed : {QStringLiteral("pbkdf2-sha256$20000$abc$def"), kOldDigestOfAbcde,
                                 QStringLiteral("$argon2id$v=19$m=19456,t=2,p=1$c2FsdA$aGFzaA")}) {
        SCOPED_TRACE(typed.toStdString());
        PassRecord record{QString(), typed, typed, QStringLiteral("否?")};
        ASSERT_TRUE(m_db.WritePassRecord(record, PriceDb::PassFields::Typed));
        PassRecord read;
        ASSERT_TRUE(m_db.ReadPassRecord(read));
        EXPECT_NE(read.storedPassword, typed);
        EXPECT_EQ(PasswordDigest::check(read.storedPassword, typed), PasswordDigest::Check::Matches);
        // The typed text must match as a password; had it been stored as it is, it would be parsed
        // as a digest and could not match itself.
        EXPECT_EQ(PasswordDigest::check(read.newPassword, typed), PasswordDigest::Check::Matches);
    }
}

// A record that cannot be read is never a table without a row: a damaged one says so, and a
// library another program holds is in use, with or without the usual wait for it.
TEST_F(LoginRecord, ReadingTellsADamagedRecordFromALibraryInUse)
{
    // The cases run in order on one database, so the second finds the table already dropped and
    // needs IF EXISTS. Each has to end in the exception for a damaged record, not in false, which
    // would mean that there is no row.
    const std::pair<const char*, QStringList> damaged[] = {
        {"the table dropped", {"DROP TABLE [B_iPass_QZ]"}},
        {"three columns",
         {"DROP TABLE IF EXISTS [B_iPass_QZ]", "CREATE TABLE [B_iPass_QZ] ([标识] TEXT, [新密码] TEXT, [密码] TEXT)",
          "INSERT INTO [B_iPass_QZ] VALUES ('0', '', '')"}},
        {"no text in the password in force", {"UPDATE [B_iPass_QZ] SET [密码] = NULL"}},
    };
    for (const auto& [name, statements] : damaged) {
        SCOPED_TRACE(name);
        for (const QString& sql : statements)
            execSql(sql);
        PassRecord record;
        EXPECT_THROW(m_db.ReadPassRecord(record), DamagedPassRecordError);
    }

    DatabaseCopy held;
    PriceDb db;
    db.open(held.path(), kFixturePassword);
    auto other = SqlConnection::openExisting(held.path());
    {
        // The block ends raw early, so no handle to the connection is left when other.reset()
        // closes it below.
        QSqlDatabase raw = other->database();
        pricingFile::exec(raw, QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"), {}, QStringLiteral("lock"));
        pricingFile::exec(raw, QStringLiteral("BEGIN EXCLUSIVE"), {}, QStringLiteral("lock"));
    }
    for (const PriceDb::LockWait wait : {PriceDb::LockWait::Usual, PriceDb::LockWait::None}) {
        PassRecord record;
        try {
            db.ReadPassRecord(record, wait);
            // Both handlers below end in the loop, so the read without a wait is tried even if the
            // usual one gave the wrong answer.
            ADD_FAILURE() << "read a record another program holds";
        } catch (const DamagedPassRecordError&) {
            ADD_FAILURE() << "a library in use was told as a damaged record";
        } catch (const OperationError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("正被另一个程序使用"))) << e.message().toStdString();
        }
        // The caller gets no partly read password that could be compared with what a user types.
        EXPECT_TRUE(record.storedPassword.isEmpty());
    }
    // Closing the other connection gives up its lock before db is queried again.
    other.reset();
    // The read that did not wait leaves the connection's usual wait as it was.
    QSqlQuery timeout(db.database());
    ASSERT_TRUE(timeout.exec(QStringLiteral("PRAGMA busy_timeout")) && timeout.next());
    EXPECT_GT(timeout.value(0).toInt(), 0);
}

TEST_F(LoginRecord, WriteFailsWithoutARowOrATable)
{
    execSql(QStringLiteral("DELETE FROM \"B_iPass_QZ\""));
    PassRecord record{QString(), QStringLiteral("abcde"), QStringLiteral("abcde"), QStringLiteral("是?")};
    // A write needs the existing row and adds none; the failure is told by false and not by an
    // exception.
    EXPECT_FALSE(m_db.WritePassRecord(record, PriceDb::PassFields::Typed));
    // The digests may replace the typed texts only after the write has succeeded, so the caller
    // can still try again with the same record.
    EXPECT_EQ(record.storedPassword, QStringLiteral("abcde")) << "the caller's record is left as it was";
    EXPECT_TRUE(rowsOf(tableNames::B_iPass_QZ).isEmpty());
    ASSERT_TRUE(m_db.deleteTable(tableNames::B_iPass_QZ));
    EXPECT_FALSE(m_db.WritePassRecord(record, PriceDb::PassFields::Typed));
    PassRecord read;
    // Reading differs from writing here: a missing table throws, because false from a read is kept
    // for a table without a row.
    EXPECT_THROW(m_db.ReadPassRecord(read), OperationError);
}

TEST_F(LoginRecord, OlderRecordsAreReplacedByArgonDigestsAtTheNextSuccessfulLogin)
{
    using Check = PasswordDigest::Check;
    // The older forms are a PBKDF2 digest and the plain password itself. Both have to let the user
    // in once and be replaced on that occasion.
    for (const QString& old : {kOldDigestOfAbcde, QStringLiteral("abcde")}) {
        SCOPED_TRACE(old.toStdString());
        execSql(QStringLiteral("UPDATE \"B_iPass_QZ\" SET \"新密码\" = ?, \"密码\" = ?, \"记住密码\" = '否?'"),
                {old, old});
        const QStringList before = rowsOf(tableNames::B_iPass_QZ);
        PassRecord record;
        ASSERT_TRUE(m_db.ReadPassRecord(record));
        EXPECT_EQ(m_db.checkLogin(record, QStringLiteral("abcdf")), Check::DoesNotMatch);
        // The old record has to survive a wrong guess, since renewing it would store a digest of
        // the wrong password.
        EXPECT_EQ(rowsOf(tableNames::B_iPass_QZ), before) << "a failed login writes nothing";

        EXPECT_EQ(m_db.checkLogin(record, QStringLiteral("abcde")), Check::Matches);
        PassRecord stored;
        ASSERT_TRUE(m_db.ReadPassRecord(stored));
        EXPECT_TRUE(stored.storedPassword.startsWith(QStringLiteral("$argon2id$")))
            << stored.storedPassword.toStdString();
        EXPECT_EQ(stored.newPassword, stored.storedPassword);
        EXPECT_EQ(stored.remember, QStringLiteral("否?"));
        // Without this the caller would still hold the old text, and the next login with the same
        // record would find it due for renewal again.
        EXPECT_EQ(record.storedPassword, stored.storedPassword) << "the caller's record follows";
        EXPECT_EQ(PasswordDigest::check(stored.storedPassword, QStringLiteral("abcde")), Check::Matches);

        // Once renewed, a login writes nothing more.
        const QStringList renewed = rowsOf(tableNames::B_iPass_QZ);
        EXPECT_EQ(m_db.checkLogin(record, QStringLiteral("abcde")), Check::Matches);
        // A second renewal would bring a new salt and so a different text, which means that
        // unchanged rows prove that nothing was renewed.
        EXPECT_EQ(rowsOf(tableNames::B_iPass_QZ), renewed);
    }
}

TEST_F(LoginRecord, ADamagedRecordRefusesTheLoginAndStaysAsItIs)
{
    const QString damaged =
        QStringLiteral("$argon2id$v=19$m=65536,t=4294967295,p=1$c2FsdHNhbHRzYWx0c2FsdA$aGFzaGhhc2hoYXNoaGFzaGhhc2g");
    execSql(QStringLiteral("UPDATE \"B_iPass_QZ\" SET \"新密码\" = ?, \"密码\" = ?"), {damaged, damaged});
    const QStringList before = rowsOf(tableNames::B_iPass_QZ);
    PassRecord record;
    ASSERT_TRUE(m_db.ReadPassRecord(record));
    // The stored text itself is typed as the password. An unreadable digest must not fall back to
    // a comparison as plain text, which would match here; its pass count of 4294967295 must not be
    // worked through either.
    EXPECT_EQ(m_db.checkLogin(record, damaged), PasswordDigest::Check::Damaged);
    EXPECT_EQ(rowsOf(tableNames::B_iPass_QZ), before);
}

TEST(PasswordDigestTest, ArgonDigestsAreSaltedAndOlderRecordsStillVerify)
{
    using Check = PasswordDigest::Check;
    const QString a = PasswordDigest::make(QStringLiteral("tarvx"));
    const QString b = PasswordDigest::make(QStringLiteral("tarvx"));
    EXPECT_TRUE(a.startsWith(QStringLiteral("$argon2id$v=19$m=19456,t=2,p=1$"))) << a.toStdString();
    EXPECT_NE(a, b) << "each digest has its own salt";
    EXPECT_FALSE(a.contains(QStringLiteral("tarvx")));
    EXPECT_TRUE(PasswordDigest::isDigest(a));
    EXPECT_FALSE(PasswordDigest::isDigest(QStringLiteral("tarvx")));
    // A digest just made must count as current, or every login would write the record again.
    EXPECT_FALSE(PasswordDigest::needsRehash(a));

    // The rehash flag depends on the stored text alone, so it is the same for a right and a wrong
    // password; renewing only after a match is up to the caller. An empty stored text is a record
    // without a password: it matches the empty one and is not due for renewal.
    const struct {
        QString stored;
        const char* password;
        Check expected;
        bool rehash;
    } cases[] = {
        {a, "tarvx", Check::Matches, false},
        {b, "tarvx", Check::Matches, false},
        {a, "tarvy", Check::DoesNotMatch, false},
        {a, "", Check::DoesNotMatch, false},
        {a, "TARVX", Check::DoesNotMatch, false},
        // A PBKDF2 record as earlier versions wrote it, and a plain one.
        {kOldDigestOfAbcde, "abcde", Check::Matches, true},
        {kOldDigestOfAbcde, "abcdf", Check::DoesNotMatch, true},
        {QStringLiteral("abcde"), "abcde", Check::Matches, true},
        {QStringLiteral("abcde"), "ABCDE", Check::DoesNotMatch, true},
        // The wider Argon2id digest of earlier versions.
        {kWideDigestOfAbcde, "abcde", Check::Matches, true},
        {kWideDigestOfAbcde, "abcdf", Check::DoesNotMatch, true},
        {QString(), "", Check::Matches, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PasswordDigest::check(c.stored, QString::fromUtf8(c.password)), c.expected)
            << c.stored.toStdString() << " / " << c.password;
        EXPECT_EQ(PasswordDigest::needsRehash(c.stored), c.rehash) << c.stored.toStdString();
    }
    // Knowing the stored digest must not be enough to log in: typed as a password, it is digested
    // like any other text.
    EXPECT_EQ(PasswordDigest::check(a, a), Check::DoesNotMatch);
}

// The limits apply in both directions. For Argon2id, 65536 KiB is accepted elsewhere in these
// tests, while 262145 KiB, one more than 256 MiB, is refused here, as is 16384 KiB, which is 16
// MiB. For PBKDF2, 20000 rounds are accepted, but neither 1 nor 2147483647. The rest have too many
// lanes or parts that cannot be read.
TEST(PasswordDigestTest, RecordsOfAbsurdCostAreDamagedAndNeverWorkedThrough)
{
    // Any of these, worked through, would take the window hours or all its memory.
    const char* const damaged[] = {
        "$argon2id$v=19$m=4194304,t=2,p=1$c2FsdHNhbHRzYWx0c2FsdA$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaGhhc2g",
        "$argon2id$v=19$m=65536,t=4294967295,p=1$c2FsdHNhbHRzYWx0c2FsdA$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaGhhc2g",
        "$argon2id$v=19$m=8,t=1,p=1$c2FsdHNhbHRzYWx0c2FsdA$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaGhhc2g",
        // Weaker than the program writes: below 19 MiB, or a single pass.
        "$argon2id$v=19$m=16384,t=2,p=1$c2FsdHNhbHRzYWx0c2FsdA$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaGhhc2g",
        "$argon2id$v=19$m=19456,t=1,p=1$c2FsdHNhbHRzYWx0c2FsdA$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaGhhc2g",
        "$argon2id$v=19$m=262145,t=2,p=1$c2FsdHNhbHRzYWx0c2FsdA$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaGhhc2g",
        "$argon2id$v=19$m=65536,t=2,p=64$c2FsdHNhbHRzYWx0c2FsdA$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaGhhc2g",
        "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$!!",
        "$argon2id$",
        "pbkdf2-sha256$2147483647$dGFydmV4LW9sZC1zYWx0IQ==$m9ry6R+BvKlBQX8l4HhE97qx6Xnge//FC+2kWD3Xkyo=",
        "pbkdf2-sha256$1$dGFydmV4LW9sZC1zYWx0IQ==$m9ry6R+BvKlBQX8l4HhE97qx6Xnge//FC+2kWD3Xkyo=",
        "pbkdf2-sha256$x$abc$def",
    };
    for (const char* stored : damaged) {
        // A damaged record must still count as a digest, even the bare "$argon2id$". Otherwise
        // check would treat it as a plain password and answer DoesNotMatch, which would hide the
        // damage from the user.
        EXPECT_TRUE(PasswordDigest::isDigest(QString::fromLatin1(stored))) << stored;
        EXPECT_EQ(PasswordDigest::check(QString::fromLatin1(stored), QStringLiteral("abcde")),
                  PasswordDigest::Check::Damaged)
            << stored;
    }
}
