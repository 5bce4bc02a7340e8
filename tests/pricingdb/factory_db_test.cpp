/*
 * Checks that the generated price database is ready for use: it opens with the installation
 * password, has the expected tables and columns, holds the starting settings and login record, and
 * has rows for the keys that price lookups search. FactoryDatabase copies the built file into a
 * temporary folder and opens the copy with the password from the built installation.ini, so the
 * build has to run before these tests. Key checks through expectKeys ask only that rows are
 * present and do not mind extra ones.
 */
#include "platform/errors.h"
#include "platform/install_settings.h"
#include "pricingdb/database_file.h"
#include "pricingdb/password_digest.h"
#include "pricingdb/price_db.h"
#include "pricingdb/schema.h"
#include "support/temp_program_folder.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvex;
using tarvex::testing::builtProgramFile;

// The factory database that the build generates into the program folder, checked on
// a copy so that the shipped file stays as built.
namespace {

class FactoryDatabase : public ::testing::Test {
  protected:
    void SetUp() override
    {
        const QString built = builtProgramFile(QStringLiteral("Vellumkit/AccMdb/DOReviZiri.mdb"));
        // A failed ASSERT in SetUp keeps the test body from running, so no test works on an
        // unopened m_db.
        ASSERT_TRUE(QFile::exists(built)) << "build the factory_database target first: " << built.toStdString();
        m_settings = InstallSettings::loadFrom(builtProgramFile(QStringLiteral("installation.ini")));
        ASSERT_FALSE(m_settings.databasePassword().isEmpty());
        m_path = m_dir.filePath(QStringLiteral("DOReviZiri.mdb"));
        ASSERT_TRUE(QFile::copy(built, m_path));
        m_db.open(m_path, m_settings.databasePassword());
    }

    // The distinct values of one column, as the lookups compare them (letter case aside).
    QStringList keysOf(const QString& table, const QString& column)
    {
        QSqlDatabase db = m_db.database();
        QSqlQuery query(db);
        // Repeated values stay in the list and NULL becomes an empty text. A query that fails is
        // recorded and gives an empty list, so the wanted keys are then reported missing too.
        EXPECT_TRUE(query.exec(QStringLiteral("SELECT %1 FROM %2").arg(quotedName(column), quotedName(table))));
        QStringList keys;
        while (query.next())
            keys << query.value(0).toString().toLower();
        return keys;
    }
    void expectKeys(const QString& table, const QString& column, const QStringList& wanted)
    {
        const QStringList keys = keysOf(table, column);
        // A missing key does not stop the loop, so one run names every gap.
        for (const auto& key : wanted)
            EXPECT_TRUE(keys.contains(key.toLower())) << table.toStdString() << " has no row " << key.toStdString();
    }
    int count(const QString& table)
    {
        QSqlDatabase db = m_db.database();
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(QStringLiteral("SELECT count(*) FROM %1").arg(quotedName(table))));
        // -1 keeps a failed query apart from an empty table, which counts 0.
        return query.next() ? query.value(0).toInt() : -1;
    }

    // Stands before m_db, since members are destroyed in reverse order: the database object goes
    // first, then the folder with its file.
    QTemporaryDir m_dir;
    QString m_path;
    InstallSettings m_settings;
    PriceDb m_db;
};

// Sheet names as the cost engine spells them: a family word and a division word.
QStringList sheetNames(const QStringList& families, const QList<int>& divisions)
{
    QStringList names;
    for (const auto& family : families) {
        for (int n : divisions) {
            // With 正 the divisions 1, 2 and 4 give 正全开, 正对开 and 正4开; an empty family leaves the
            // division word alone, as in 16开.
            names << family + (n == 1   ? QStringLiteral("全开")
                               : n == 2 ? QStringLiteral("对开")
                                        : QStringLiteral("%1开").arg(n));
        }
    }
    return names;
}

const QStringList kFamilies{"正", "大", "特度A", "特度B", "国际标准"};
// Every division that a standard sheet can come out as on the four press sizes.
const QList<int> kSheetDivisions{1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 14, 16, 20, 24, 28, 32};
// Half the book divisions: the cover spread's division.
const QList<int> kCoverDivisions{3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 14, 15, 16, 17,
                                 18, 20, 21, 22, 24, 25, 27, 28, 30, 32, 33, 35, 36};

} // namespace

TEST_F(FactoryDatabase, OpensWithTheInstallationPasswordOnlyAndHoldsTheThirtyFourTables)
{
    PriceDb other;
    EXPECT_THROW(other.open(m_path, m_settings.databasePassword() + QStringLiteral("x")), WrongPasswordError);
    QFile file(m_path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Neither password may stand in the file as readable UTF-8. An empty password would fail here
    // as well, since every byte array contains the empty one.
    EXPECT_FALSE(bytes.contains(m_settings.databasePassword().toUtf8()));
    EXPECT_FALSE(bytes.contains(m_settings.defaultEditorPassword().toUtf8()));

    QStringList expected;
    for (const auto& spec : pricingSchema())
        expected << spec.name;
    // These two are added to pricingSchema(), which therefore has to supply the other 32.
    expected << tableNames::B_iPass_QZ << tableNames::SeetTmpTable;
    QStringList names = m_db.tableNames();
    EXPECT_EQ(names.size(), 34);
    // Both lists are sorted because the order of the tables does not matter; the columns below are
    // compared in order.
    names.sort();
    expected.sort();
    EXPECT_EQ(names, expected);

    QSqlDatabase db = m_db.database();
    for (const auto& spec : pricingSchema())
        EXPECT_EQ(pricingFile::columnNames(db, spec.name), spec.fieldNames()) << spec.name.toStdString();
}

TEST_F(FactoryDatabase, SettingsRowLoginRecordAndPaperTableAreReady)
{
    OptionArray options;
    m_db.LoadOptions(options);
    const QStringList defaults = PriceDb::defaultOptionFields(QDate::currentDate());
    // The first field is left out: the defaults are worked out for today, while the file keeps
    // what was written when it was built.
    EXPECT_EQ(options.OptArr.mid(1), defaults.mid(1));

    PassRecord record;
    ASSERT_TRUE(m_db.ReadPassRecord(record));
    // The digests have to match the password in lower case, so it is converted before the check.
    const QString editor = m_settings.defaultEditorPassword().toLower();
    EXPECT_EQ(PasswordDigest::check(record.storedPassword, editor), PasswordDigest::Check::Matches);
    EXPECT_EQ(PasswordDigest::check(record.newPassword, editor), PasswordDigest::Check::Matches);
    EXPECT_FALSE(PasswordDigest::needsRehash(record.storedPassword));
    EXPECT_FALSE(record.remember.endsWith(QLatin1Char('?'))) << "the record starts in its default state";
    EXPECT_EQ(count(tableNames::B_iPass_QZ), 1);

    EXPECT_GT(count(QStringLiteral("A_CLseet_QZ")), 0);
    EXPECT_GT(count(QStringLiteral("D_CLseet_QZ")), 0);
    // One row is needed for each row of the two tables together: 10 and 5 would need 15.
    EXPECT_EQ(count(tableNames::SeetTmpTable),
              count(QStringLiteral("A_CLseet_QZ")) + count(QStringLiteral("D_CLseet_QZ")));
    EXPECT_EQ(count(QStringLiteral("B_RepTable_QZ")), 0);
}

TEST_F(FactoryDatabase, SamplePriceListHasARowForEveryKeyTheLookupsSearch)
{
    // Tables read by their first row.
    for (const char* table : {"A_BCfL_QZ", "B_BCpS_QZ", "B_GJfM2_QZ", "B_YQtxt_QZ", "A_SbzD_QZ", "B_SbFm_QZ"})
        EXPECT_GT(count(QString::fromUtf8(table)), 0) << table;
    expectKeys("B_BCpS_QZ", "版材及晒图", {"CTP版"});
    expectKeys("B_GJfM2_QZ", "单位", {"平米"});

    const QStringList defaultRule{"默认执行"};
    expectKeys("C_BCABC_QZ", "项目", {"烫金版", "压凸版", "压纹版", "浮雕版"});
    expectKeys("A_YSkJ_QZ", "印机开幅", {"全开机", "对开机", "四开机", "八开机"});
    // The comma in 金银卡,玻璃卡 and in 纸200g以上,40g以下 belongs to the key; each is one row.
    expectKeys("B_YSpY_QZ", "项目",
               {"金银卡,玻璃卡", "PVC胶片", "不干胶", "实地印刷", "纸200g以上,40g以下", "普通单色", "普通彩色"});
    expectKeys("C_YStY_QZ", "占用幅面", {"1/4面积以下", "2/4面积以下", "3/4面积以下", "3/4面积以上"});
    expectKeys("D_YSkL_QZ", "克重范围", {"小于120克", "120-200克", "大于200克"});
    expectKeys("F_GJbB_QZ", "背纸类", {"瓦楞类", "版纸类"});
    expectKeys("H_GJsY_QZ", "项目", {"光油+磨光", "光油", "吸塑油", "UV油", "磨光", "局部UV油", "局部UV面积大于15%"});
    expectKeys("A_GJtJ2_QZ", "加工项目", {"烫金", "压凸"});
    expectKeys("A_GJtJ3_QZ", "印张开幅", {"全开", "2-3开", "4-7开", "8开以上"});
    expectKeys("G_GJyW_QZ", "印张开幅", {"全开", "2-3开", "4-7开", "8开以上", "最低收费"});
    expectKeys("C_GJmQ2_QZ", "印张开幅", {"全开", "2-3开", "4-7开", "8开及以上"});
    expectKeys("D_GJnH_QZ", "规格", {"16开以下", "17-32开", "33-64开", "大于64开"});
    expectKeys("E_GJlP_QZ", "开幅", {"全开", "2-3开", "4开", "5-6开", "<=6开"});
    expectKeys("C_YQpic_QZ", "项目", {"文字稿", "包装类", "图文类"});
    expectKeys("D_YQSJpic_QZ", "收费规则", defaultRule);

    // Two-key rows.
    QSqlDatabase db = m_db.database();
    // Both words have to be in the same row. Checking each column with expectKeys would pass even
    // if 压纹 had only 整版 and 浮雕 only 局部.
    const std::pair<const char*, const char*> texture[] = {
        {"压纹", "整版"}, {"压纹", "局部"}, {"浮雕", "整版"}, {"浮雕", "局部"}};
    for (const auto& [item, state] : texture) {
        QSqlQuery query(db);
        // The bound words hold no % or _, so LIKE compares the whole cell.
        query.prepare(QStringLiteral("SELECT 1 FROM \"G_GJyW2_QZ\" WHERE \"项目\" LIKE ? AND \"面积状态\" LIKE ?"));
        query.addBindValue(QString::fromUtf8(item));
        query.addBindValue(QString::fromUtf8(state));
        ASSERT_TRUE(query.exec());
        EXPECT_TRUE(query.next()) << item << " " << state;
    }
    for (const char* item : {"设计", "制作", "烫金版", "压凸版", "压纹版", "浮雕版"}) {
        // 设计 and 制作 have two characters and go to A_YQsj_QZ; the names of three, such as 烫金版, go
        // to C_BCABC_QZ. The length is taken from the QString, because in UTF-8 bytes 设计 would
        // count 6.
        const bool prepress = QString::fromUtf8(item).size() == 2;
        QSqlQuery query(db);
        query.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE \"项目\" LIKE ? AND \"收费规则\" LIKE ?")
                          .arg(quotedName(prepress ? QStringLiteral("A_YQsj_QZ") : QStringLiteral("C_BCABC_QZ"))));
        query.addBindValue(QString::fromUtf8(item));
        query.addBindValue(defaultRule.first());
        ASSERT_TRUE(query.exec());
        EXPECT_TRUE(query.next()) << item;
    }

    // Tables keyed by sheet name: every family and division a job can reach.
    const QStringList sheets = sheetNames(kFamilies, kSheetDivisions);
    // Five families by 16 divisions make 80 names for each of these two tables.
    expectKeys("G_BCGd_QZ", "印刷开幅", sheets);
    expectKeys("H_GJsY2_QZ", "开幅", sheets);
    QList<int> bookDivisions = kSheetDivisions;
    for (int n : kCoverDivisions) {
        // Thirteen cover divisions, such as 9 and 11, are not yet in the list, which grows from 16
        // to 29. With six families, the empty one included, that makes 174 keys.
        if (!bookDivisions.contains(n)) bookDivisions << n;
    }
    expectKeys("B_GJfM_QZ", "规格", sheetNames(kFamilies + QStringList{QString()}, bookDivisions));
    QStringList coverKeys;
    // H_GJsY2_QZ also needs rows under the bare number, so 16 has to be there beside 正16开.
    for (int n : kCoverDivisions)
        coverKeys << QString::number(n);
    expectKeys("H_GJsY2_QZ", "开幅", coverKeys);
}
