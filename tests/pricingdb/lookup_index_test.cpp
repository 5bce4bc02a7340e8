/*
 * Compares the lookup indexes a database holds, read from sqlite_master, with those
 * pricingSchema() calls for, both sorted by name. The tests do so for a new library, for tables
 * made one at a time and for a library reopened after its indexes were dropped. They also ask
 * SQLite for its query plan, and check that prices and pricing rules still load when nothing can
 * be written.
 */
#include "price_db_fixture.h"

#include "pricingdb/create_tables.h"
#include "pricingdb/database_file.h"
#include "pricingdb/lookup_indexes.h"
#include "pricingdb/schema.h"
#include "pricingdb/sql_price_lookups.h"
#include "support/scripted_services.h"

#include <QSqlQuery>
#include <QTemporaryDir>

using namespace tarvex;
using namespace tarvex::dbtest;

// The price tables' lookup keys are indexed, so that a lookup finds its row at once however
// many rows a shop enters: by the template in a new library, and on opening in an older one
// that may be written.
namespace {

QStringList indexesOf(QSqlDatabase db)
{
    QSqlQuery query(db);
    query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE '%_lookup' "
                              "ORDER BY name"));
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}

QStringList expectedIndexes()
{
    QStringList names;
    for (const TableSpec& spec : pricingSchema())
        if (!spec.lookupKey.isEmpty()) names << lookupIndexName(spec.name);
    names.sort();
    return names;
}

void dropLookupIndexes(QSqlDatabase db)
{
    // The names are read completely and the query is gone before the first DROP runs; SQLite
    // refuses to drop an index while a SELECT is still open on the same connection.
    for (const QString& name : indexesOf(db))
        QSqlQuery(db).exec(QStringLiteral("DROP INDEX [%1]").arg(name));
}

// How SQLite would find the first row of a key the way the lookups ask for it.
QString planOf(QSqlDatabase db, const TableSpec& spec)
{
    QStringList conditions;
    // SQLite uses an index for an equality only if their collations agree, so NOCASE here must
    // match the collation the indexes are built with.
    for (const QString& column : spec.lookupKey)
        conditions << quotedName(column) + QStringLiteral(" = ? COLLATE NOCASE");
    QSqlQuery query(db);
    query.prepare(QStringLiteral("EXPLAIN QUERY PLAN SELECT * FROM %1 WHERE %2 ORDER BY rowid LIMIT 1")
                      .arg(quotedName(spec.name), conditions.join(QStringLiteral(" AND "))));
    for (qsizetype i = 0; i < spec.lookupKey.size(); ++i)
        query.addBindValue(QStringLiteral("key"));
    query.exec();
    // Column 3 of EXPLAIN QUERY PLAN is the readable text of a step; the SELECT itself is not run.
    QStringList steps;
    while (query.next())
        steps << query.value(3).toString();
    return steps.join(QLatin1Char(';'));
}

} // namespace

TEST(LookupIndexes, ANewLibraryIndexesEveryLookupKeyAndItsLookupsFindTheirRowByIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new.mdb"));
    createPricingDatabaseFile(path, QStringLiteral("pw"));
    auto connection = SqlConnection::openExisting(path);
    QSqlDatabase db = connection->database();

    EXPECT_EQ(indexesOf(db), expectedIndexes());
    // The expected list is derived from the schema, so a key lost there could shorten both lists
    // unnoticed; the fixed count catches that.
    EXPECT_EQ(expectedIndexes().size(), 21);
    for (const TableSpec& spec : pricingSchema()) {
        if (spec.lookupKey.isEmpty()) continue;
        SCOPED_TRACE(spec.name.toStdString());
        // Entries with equal keys lie in rowid order within an index, so ORDER BY rowid needs no
        // sort. A TEMP B-TREE step would mean that SQLite collects and sorts the matches first.
        const QString plan = planOf(db, spec);
        EXPECT_TRUE(plan.contains(QStringLiteral("USING INDEX ") + lookupIndexName(spec.name))) << plan.toStdString();
        EXPECT_FALSE(plan.contains(QStringLiteral("TEMP B-TREE"))) << "the index keeps the rows in their order";
    }
}

TEST(LookupIndexes, TheCreationWindowIndexesATemplateTableMadeWithItsKey)
{
    DatabaseCopy copy;
    tarvex::testing::ScriptedPrompts prompts;
    aCreateTabeCls creator(prompts, kFixturePassword);
    const QString print = QStringLiteral("B_YSpY_QZ");
    const QString startup = QStringLiteral("A_YSkJ_QZ");
    QString state;
    prompts.setNextAnswer(PromptAnswer::Yes);
    creator.CreateTab(print, aCreateTabeCls::FieldName(print), copy.path(), state);
    // A table made without its key column is not looked up by it either.
    prompts.setNextAnswer(PromptAnswer::Yes);
    creator.CreateTab(startup, {QStringLiteral("执行日期|Text|2|12|Null")}, copy.path(), state);

    auto connection = SqlConnection::openExisting(copy.path());
    const QStringList indexes = indexesOf(connection->database());
    EXPECT_TRUE(indexes.contains(lookupIndexName(print)));
    EXPECT_FALSE(indexes.contains(lookupIndexName(startup)));
}

TEST_F(PriceDbTest, AnOlderLibraryIsGivenItsIndexesWhenItIsOpened)
{
    dropLookupIndexes(m_db.database());
    // A table of another layout, without its key column, is left as it is.
    execSql(QStringLiteral("DROP TABLE [B_YSpY_QZ]"));
    execSql(QStringLiteral("CREATE TABLE [B_YSpY_QZ] ([执行日期] VARCHAR(12))"));
    m_db.close();
    // Shows that openExisting() adds no indexes itself, so those found below come from
    // m_db.open().
    ASSERT_TRUE(indexesOf(SqlConnection::openExisting(m_copy.path())->database()).isEmpty());

    m_db.open(m_copy.path(), kFixturePassword);
    QStringList expected = expectedIndexes();
    expected.removeAll(lookupIndexName(QStringLiteral("B_YSpY_QZ")));
    EXPECT_EQ(indexesOf(m_db.database()), expected);
}

TEST_F(PriceDbTest, ALibraryThatCannotBeWrittenWorksWithoutItsIndexesAndSaysNothing)
{
    dropLookupIndexes(m_db.database());
    m_db.close();

    const QString name = QStringLiteral("read-only-library");
    {
        // The connect options must be set before open() to take effect. The inner block ends the
        // life of this handle and of the lookups using it before removeDatabase(), which Qt
        // requires to be called with no handle left.
        QSqlDatabase readOnly = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        readOnly.setDatabaseName(m_copy.path());
        readOnly.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        ASSERT_TRUE(readOnly.open());
        addMissingLookupIndexes(readOnly);
        EXPECT_TRUE(indexesOf(readOnly).isEmpty());

        tarvex::testing::ScriptedPrompts prompts;
        OptionArray options;
        SqlPriceLookups lookups(readOnly, prompts, options);
        PriceReading reading(lookups);
        const auto fee = lookups.GetStartupFee(QStringLiteral("四色机"), QStringLiteral("四开机"));
        ASSERT_TRUE(fee.has_value());
        EXPECT_EQ(fee->price, num::Money::fromDouble(400));
        EXPECT_TRUE(prompts.shown().empty());
    }
    QSqlDatabase::removeDatabase(name);

    // Its pricing rules load too: the start-up unit it holds already is not written again.
    m_db.open(m_copy.path(), kFixturePassword);
    OptionArray options;
    m_db.LoadOptions(options);
    // From here SQLite refuses changes on the connection, so the second load passes only if it
    // writes nothing; the first load ran while writing was still possible.
    execSql(QStringLiteral("PRAGMA query_only = ON"));
    OptionArray reread;
    EXPECT_NO_THROW(m_db.LoadOptions(reread));
    EXPECT_EQ(reread.OptString, options.OptString);
}
