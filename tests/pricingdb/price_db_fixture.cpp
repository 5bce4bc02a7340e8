/*
 * Builds one seeded pricing database per test program and gives each DatabaseCopy a file copy of
 * it, so a test may change or damage its data without touching another's. templateDatabasePath
 * runs buildTemplate on the first request only. DatabaseCopy then copies that file into its own
 * temporary folder, and PriceDbTest opens the copy before the test body and closes it afterwards.
 */
#include "price_db_fixture.h"

#include "pricingdb/database_file.h"
#include "pricingdb/schema.h"
#include "support/stored_rows.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>

namespace tarvex::dbtest {

namespace {

void seed(QSqlDatabase& db, const QString& table, const QVariantList& values)
{
    QStringList marks;
    for (qsizetype i = 0; i < values.size(); ++i)
        marks << QStringLiteral("?");
    const TableSpec* spec = findTableSpec(table);
    QStringList columns;
    if (spec) {
        for (qsizetype i = 0; i < values.size(); ++i)
            columns << quotedName(spec->fields[size_t(i)].name);
    } else {
        // Without an entry from findTableSpec the values are paired by position with
        // passTableFields, so this branch fits only a table with those columns.
        for (qsizetype i = 0; i < values.size(); ++i)
            columns << quotedName(passTableFields()[size_t(i)].name);
    }
    pricingFile::exec(db,
                      QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(quotedName(table), columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                      values, QStringLiteral("seed %1").arg(table));
}

QString buildTemplate()
{
    // Static, because QTemporaryDir deletes its folder when it is destroyed and the template has
    // to outlast this call.
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("template.mdb"));
    createPricingDatabaseFile(path, kFixturePassword);
    auto connection = SqlConnection::openExisting(path);
    QSqlDatabase db = connection->database();
    QVariantList defaults;
    for (const auto& f : PriceDb::defaultOptionFields(QDate(2024, 1, 1)))
        defaults << f;
    // Field 0 comes as the program's locale writes a date; a fixed text keeps the seeded row the
    // same under any locale.
    defaults[0] = QStringLiteral("2024-01-01");
    seed(db, tableNames::A_Opt_QZ, defaults);
    seed(db, tableNames::A_YSkJ_QZ, {"2024-01-01", "对开机", 150, 280, 600, 700, 800, "千印次", 3});
    seed(db, tableNames::A_YSkJ_QZ, {"2024-01-01", "四开机", 100, 180, 400, 480, 550, "千印次", 2});
    seed(db, tableNames::B_iPass_QZ, {"0", "", "", "否"});
    seed(db, QStringLiteral("A_CLseet_QZ"),
         {"2024-01-01", "胶版纸", "平张", "山东", "1092*787", "A级", 70, 6500, QVariant(), QVariant(), 3});
    seed(db, QStringLiteral("A_CLseet_QZ"),
         {"2024-01-01", "白卡纸", "平张", "广东", "1194*889", "A级", 300, 7600, QVariant(), QVariant(), 3});
    seed(db, QStringLiteral("D_CLseet_QZ"),
         {"2024-01-01", "压纹纸", "平张", "进口", "1092*787", QVariant(), 120, 16000, QVariant(), QVariant(), 5});
    return path;
}

} // namespace

const QString& templateDatabasePath()
{
    static const QString path = buildTemplate();
    return path;
}

DatabaseCopy::DatabaseCopy() : m_path(m_dir.filePath(QStringLiteral("DOReviZiri.mdb")))
{
    // A constructor cannot use ASSERT_TRUE, which returns from the function, so the failure is
    // recorded and construction goes on.
    if (!QFile::copy(templateDatabasePath(), m_path)) ADD_FAILURE() << "cannot copy the template database";
}

void PriceDbTest::SetUp()
{
    m_db.open(m_copy.path(), kFixturePassword);
}

void PriceDbTest::TearDown()
{
    m_db.close();
}

void PriceDbTest::execSql(const QString& sql, const QVariantList& values)
{
    QSqlDatabase db = m_db.database();
    QSqlQuery query(db);
    // A failed assertion here leaves execSql only; the calling test runs on and is marked as
    // failed.
    ASSERT_TRUE(query.prepare(sql)) << query.lastError().text().toStdString();
    for (const auto& v : values)
        query.addBindValue(v);
    ASSERT_TRUE(query.exec()) << sql.toStdString() << ": " << query.lastError().text().toStdString();
}

QStringList PriceDbTest::rowsOf(const QString& table)
{
    return testing::storedRows(m_db.database(), table);
}

} // namespace tarvex::dbtest
