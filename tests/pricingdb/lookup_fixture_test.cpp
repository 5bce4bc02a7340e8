/*
 * Builds the SQLite files that the lookup tests run against and hands out connections to them.
 * Tables are created from the specs in the schema, so a test table has the columns that the spec
 * declares. The priced and empty files are each built once per program in a temporary folder,
 * through a writable connection that is closed and removed before the file is reopened read-only.
 * LookupTest then joins a connection, the prompts and the options into one SqlPriceLookups, which
 * a test can replace through useDatabase.
 */
#include "lookup_fixture_test.h"

#include "pricingdb/schema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>

namespace tarvex::testing {

namespace {

// The names must be known to findTableSpec; createPriceTables reports a failure for one that is
// not. A table that a new lookup reads has to be added here before rows can go into it.
const QStringList& priceTables()
{
    static const QStringList tables{"A_BCfL_QZ",  "B_BCpS_QZ",   "C_BCABC_QZ", "G_BCGd_QZ",  "A_YSkJ_QZ", "B_YSpY_QZ",
                                    "C_YStY_QZ",  "D_YSkL_QZ",   "A_GJtJ2_QZ", "A_GJtJ3_QZ", "B_GJfM_QZ", "B_GJfM2_QZ",
                                    "C_GJmQ2_QZ", "D_GJnH_QZ",   "E_GJlP_QZ",  "F_GJbB_QZ",  "G_GJyW_QZ", "G_GJyW2_QZ",
                                    "H_GJsY_QZ",  "H_GJsY2_QZ",  "A_SbzD_QZ",  "B_SbFm_QZ",  "A_YQsj_QZ", "B_YQtxt_QZ",
                                    "C_YQpic_QZ", "D_YQSJpic_QZ"};
    return tables;
}

QTemporaryDir& folder()
{
    // Created on first use and kept until the program ends, when QTemporaryDir deletes the folder
    // and the files in it.
    static QTemporaryDir dir;
    return dir;
}

// The connection is made on first use and found by name afterwards, so no database
// object outlives the test program's application object.
QSqlDatabase openFile(const QString& connection, const QString& path, bool readOnly)
{
    // For a connection that already exists, path and readOnly are ignored, so a connection name
    // must always stand for the same file and mode.
    if (QSqlDatabase::contains(connection)) return QSqlDatabase::database(connection);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(path);
    if (readOnly) db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    // The failure is recorded but the closed connection is still returned, so later queries on it
    // fail as well.
    if (!db.open()) ADD_FAILURE() << db.lastError().text().toStdString();
    return db;
}

// The order of insertion is part of the data. Several tables hold a second row for the same key,
// or a near match before the right row, with values such as 99 or 999 that give away a lookup
// reading the wrong one.
void fillPricedRows(QSqlDatabase& db)
{
    // addRow stops at its own failed assertion and returns here, so one bad row does not keep the
    // others from being entered.
    auto add = [&](const char* table, const Cells& cells) { LookupDatabase::addRow(db, table, cells); };

    // Films and plates: the PS price comes from the first row whatever it names.
    add("A_BCfL_QZ", {{"元/P(16开)", 12.5}});
    add("A_BCfL_QZ", {{"元/P(16开)", 99}});
    add("B_BCpS_QZ", {{"版材及晒图", "普通PS版"},
                      {"元/全开(块)", 80},
                      {"元/对开(块)", 40},
                      {"元/四开(块)", 20},
                      {"元/八开(块)", 10}});
    // CTP版 is not the first row, so the lookup by name and the lookup of the first row give
    // different prices, 180 against 80 for a full sheet.
    add("B_BCpS_QZ", {{"版材及晒图", "CTP版"},
                      {"元/全开(块)", 180},
                      {"元/对开(块)", 90},
                      {"元/四开(块)", 45},
                      {"元/八开(块)", 22.5}});
    // The same key again: a lookup that took the last match would answer 999.
    add("B_BCpS_QZ", {{"版材及晒图", "CTP版"},
                      {"元/全开(块)", 999},
                      {"元/对开(块)", 999},
                      {"元/四开(块)", 999},
                      {"元/八开(块)", 999}});
    // The special rule comes first, so a lookup that ignored 收费规则 would return 0.9 and 300 instead
    // of 0.05 and 150.
    add("C_BCABC_QZ", {{"项目", "烫金版"}, {"收费规则", "特殊"}, {"收费(元)", 0.9}, {"最低收费(元)", 300}});
    add("C_BCABC_QZ", {{"项目", "烫金版"}, {"收费规则", "默认执行"}, {"收费(元)", 0.05}, {"最低收费(元)", 150}});
    add("C_BCABC_QZ", {{"项目", "压凸版"}, {"收费规则", "默认执行"}, {"收费(元)", 0.04}, {"最低收费(元)", 120}});
    // The P, J and G groups have different start and step values, so a result shows which group
    // was used; in the J group 200 plus one step of 30 is 230.
    add("G_BCGd_QZ", {{"印刷开幅", "正4开"},
                      {"P起点(元)", 100},
                      {"P递增(元)", 20},
                      {"P难度", 1.5},
                      {"J起点(元)", 200},
                      {"J递增(元)", 30},
                      {"J难度", 2},
                      {"G起点(元)", 50},
                      {"G递增(元)", 10},
                      {"G难度", 1.2},
                      {"手工版按激光版的%算", 80}});

    // Printing and cutting.
    add("A_YSkJ_QZ", {{"印机开幅", "对开机"},
                      {"单色机(元/块)", 100},
                      {"双色机(元/套)", 200},
                      {"四色机(元/套)", 400},
                      {"五色机(元/套)", 500},
                      {"六色机(元/套)", 600},
                      {"起印点", 3}});
    add("A_YSkJ_QZ", {{"印机开幅", "四开机"},
                      {"单色机(元/块)", 60},
                      {"双色机(元/套)", 120},
                      {"四色机(元/套)", 240},
                      {"五色机(元/套)", 350},
                      {"六色机(元/套)", 420},
                      {"起印点", 2.5}});
    // Prices per row: 八开 n, 四开 n+100, 对开 n+200, 全开 n+300.
    const std::vector<std::pair<const char*, int>> printRows{
        {"普通单色", 10}, {"普通彩色", 11}, {"纸200g以上,40g以下", 12}, {"金银卡,玻璃卡", 13}, {"pvc胶片", 14},
        {"不干胶", 15},   {"实地印刷", 16}};
    for (const auto& [name, n] : printRows)
        add("B_YSpY_QZ", {{"项目", name},
                          {"八开机(元/千印)", n},
                          {"四开机(元/千印)", n + 100},
                          {"对开机(元/千印)", n + 200},
                          {"全开机(元/千印)", n + 300}});
    // Entered before the plain 30% row, so a lookup that matched the beginning of the key would
    // answer 9 for each format.
    add("C_YStY_QZ", {{"占用幅面", "30%以上"},
                      {"八开(元/千印)", 9},
                      {"四开(元/千印)", 9},
                      {"对开(元/千印)", 9},
                      {"全开(元/千印)", 9}});
    add("C_YStY_QZ",
        {{"占用幅面", "30%"}, {"八开(元/千印)", 5}, {"四开(元/千印)", 6}, {"对开(元/千印)", 7}, {"全开(元/千印)", 8}});
    // The unit prices are tiny beside the minimum: ten sheets at 0.01 make 0.1 against a minimum
    // of 20.
    add("D_YSkL_QZ",
        {{"克重范围", "小于120克"}, {"毛料(元/开)", 0.01}, {"成品料(元/拼)", 0.002}, {"最低收费(元)", 20}});
    add("D_YSkL_QZ",
        {{"克重范围", "120-200克"}, {"毛料(元/开)", 0.02}, {"成品料(元/拼)", 0.003}, {"最低收费(元)", 30}});
    add("D_YSkL_QZ",
        {{"克重范围", "大于200克"}, {"毛料(元/开)", 0.03}, {"成品料(元/拼)", 0.004}, {"最低收费(元)", 40}});

    // Finishing.
    add("B_GJfM_QZ", {{"规格", "正度对开"},
                      {"光膜(元)", 0.5},
                      {"亚膜(元)", 0.6},
                      {"镭射膜(元)", 0.9},
                      {"超过15-18丝厚度加价%", 10}});
    // The per-area surcharge is 20 where the size table has 10, so a result above the base price
    // shows which table supplied the percentage.
    add("B_GJfM2_QZ",
        {{"单位", "平米"}, {"光膜(元)", 1.2}, {"亚膜(元)", 1.3}, {"镭射膜(元)", 2}, {"超过15-18丝厚度加价%", 20}});
    // A second row that must not be read, as the per-area lookup takes the first.
    add("B_GJfM2_QZ",
        {{"单位", "其它"}, {"光膜(元)", 9}, {"亚膜(元)", 9}, {"镭射膜(元)", 9}, {"超过15-18丝厚度加价%", 0}});
    // The two backing rows hold 2, 3, 4 and 5, so one number tells both the row and the column.
    add("F_GJbB_QZ", {{"背纸类", "版纸类"}, {"平米(元)", 2}, {"包材料则平米(元)", 3}});
    add("F_GJbB_QZ", {{"背纸类", "瓦楞类"}, {"平米(元)", 4}, {"包材料则平米(元)", 5}});
    // A pattern match would let "...15%" find the "...150%" row entered before it.
    add("H_GJsY_QZ", {{"项目", "局部UV面积大于150%"}, {"收费(元)", 9.99}, {"最低收费(元)", 999}});
    add("H_GJsY_QZ", {{"项目", "局部UV面积大于15%"}, {"收费(元)", 0.8}, {"最低收费(元)", 100}});
    add("H_GJsY_QZ", {{"项目", "光油"}, {"收费(元)", 0.3}, {"最低收费(元)", 50}});
    add("H_GJsY_QZ", {{"项目", "光油+磨光"}, {"收费(元)", 0.5}, {"最低收费(元)", 60}});
    add("H_GJsY_QZ", {{"项目", "局部UV油"}, {"收费(元)", 0.6}, {"最低收费(元)", 80}});
    // UV油 and 磨光 have no row in this table. The test for a varnish without a price relies on UV油
    // staying absent.
    add("H_GJsY_QZ", {{"项目", "吸塑油"}, {"收费(元)", 0.35}, {"最低收费(元)", 70}});
    // The one size in this table, kept as text. Adding a 7.5 row would break the test for the
    // missing-size message.
    add("H_GJsY2_QZ", {{"开幅", "8"},
                       {"光油(元)", 0.03},
                       {"吸塑油(元)", 0.04},
                       {"UV油(元)", 0.05},
                       {"局部UV油(元)", 0.06},
                       {"局部UV面积大于幅面15%加%", 20},
                       {"磨光(元)", 0.02},
                       {"最低收费(元)", 88}});
    // 压凸 is left out of the per-item table, and a test expects no price for it.
    add("A_GJtJ2_QZ", {{"加工项目", "烫金"}, {"加工费(元)", 0.15}, {"最低收费(元)", 200}});
    // Size-class rows: the price tells the row (1 全开, 2 2-3开, 3 4-7开 or 4开, ...).
    const char* foilRows[] = {"全开", "2-3开", "4-7开", "8开以上"};
    // Row i holds i + 1 for 烫金, i + 11 for 压凸 and 100 × (i + 1) as minimum, so 8开以上 has 4, 14 and
    // 400.
    for (int i = 0; i < 4; ++i)
        add("A_GJtJ3_QZ",
            {{"印张开幅", foilRows[i]}, {"烫金(元)", i + 1}, {"压凸(元)", i + 11}, {"最低收费(元)", 100 * (i + 1)}});
    add("G_GJyW_QZ", {{"印张开幅", "全开"}, {"压纹(元)", 1}, {"浮雕(元)", 11}});
    // The minimum row sits between the size rows, so rows have to be found by label; counting
    // positions would take 500 for a price.
    add("G_GJyW_QZ", {{"印张开幅", "最低收费"}, {"压纹(元)", 500}, {"浮雕(元)", 600}});
    for (int i = 1; i < 4; ++i)
        add("G_GJyW_QZ", {{"印张开幅", foilRows[i]}, {"压纹(元)", i + 1}, {"浮雕(元)", i + 11}});
    // 局部 comes before 整版, so a lookup that left out the area state would return 0.2 for both.
    // There is no 浮雕 row, which a test relies on.
    add("G_GJyW2_QZ", {{"项目", "压纹"}, {"面积状态", "局部"}, {"收费(元)", 0.2}, {"最低收费(元)", 150}});
    add("G_GJyW2_QZ", {{"项目", "压纹"}, {"面积状态", "整版"}, {"收费(元)", 0.3}, {"最低收费(元)", 160}});
    // The die-cutting table spells its last class "8开及以上"; a "8开以上" row must stay unused.
    add("C_GJmQ2_QZ", {{"印张开幅", "8开以上"},
                       {"纸克数<=120克(元)", 99},
                       {"纸克数121-350克(元)", 99},
                       {"纸克数>350克(元)", 99},
                       {"不干胶纸(元)", 99}});
    const char* dieCutRows[] = {"全开", "2-3开", "4-7开", "8开及以上"};
    // The tens give the row and the units the column: 32 is the 4-7开 row in the column above 350
    // grams.
    for (int i = 0; i < 4; ++i)
        add("C_GJmQ2_QZ", {{"印张开幅", dieCutRows[i]},
                           {"纸克数<=120克(元)", 10 * (i + 1)},
                           {"纸克数121-350克(元)", 10 * (i + 1) + 1},
                           {"纸克数>350克(元)", 10 * (i + 1) + 2},
                           {"不干胶纸(元)", 10 * (i + 1) + 3}});
    const char* glueRows[] = {"16开以下", "17-32开", "33-64开", "大于64开"};
    // The offsets 1, 11 and 21 mark the method, so 23 is 单撕 in the 33-64开 row.
    for (int i = 0; i < 4; ++i)
        add("D_GJnH_QZ",
            {{"规格", glueRows[i]}, {"手粘(元/万个)", i + 1}, {"机粘(元/万个)", i + 11}, {"单撕(元/万个)", i + 21}});
    const char* bagRows[] = {"全开", "2-3开", "4开", "5-6开", "<=6开"};
    // Per-bag price, plate fee and minimum are i + 1, 100 × (i + 1) and 10 × (i + 1); 5-6开 has 4,
    // 400 and 40.
    for (int i = 0; i < 5; ++i)
        add("E_GJlP_QZ", {{"开幅", bagRows[i]},
                          {"制版费(元)", 100 * (i + 1)},
                          {"粘袋_穿绳(元/个)", i + 1},
                          {"最低收费(元)", 10 * (i + 1)}});

    // Prepress and binding.
    add("A_YQsj_QZ", {{"项目", "设计"},
                      {"收费规则", "特价"},
                      {"单位", "个"},
                      {"平面广告商标类(元)", 1},
                      {"包装类(元)", 1},
                      {"书版类(元/P)", 1}});
    add("A_YQsj_QZ", {{"项目", "设计"},
                      {"收费规则", "默认执行"},
                      {"单位", "个"},
                      {"平面广告商标类(元)", 100},
                      {"包装类(元)", 200},
                      {"书版类(元/P)", 30}});
    add("A_YQsj_QZ", {{"项目", "制作"},
                      {"收费规则", "默认执行"},
                      {"单位", "P"},
                      {"平面广告商标类(元)", 50},
                      {"包装类(元)", 80},
                      {"书版类(元/P)", 10}});
    // Again the row under another rule comes first; the default price is 500, not 1.
    add("D_YQSJpic_QZ", {{"难度", "一般"}, {"收费规则", "优惠"}, {"收费(元)", 1}});
    add("D_YQSJpic_QZ", {{"难度", "一般"}, {"收费规则", "默认执行"}, {"收费(元)", 500}});
    add("C_YQpic_QZ", {{"项目", "图文类"},
                       {"喷墨(元/P)", 5},
                       {"数码(元/P)", 8},
                       {"印刷(元/P)", 35},
                       {"专色(元/色)", 40},
                       {"出片(元/P)", 2.5},
                       {"如单色按原价的%比收", "60%"}});
    // The percentage column holds text, here without the percent sign that the rows before and
    // after carry.
    add("C_YQpic_QZ", {{"项目", "文字稿"},
                       {"喷墨(元/P)", 3},
                       {"数码(元/P)", 4},
                       {"印刷(元/P)", 35},
                       {"专色(元/色)", 20},
                       {"出片(元/P)", 1.5},
                       {"如单色按原价的%比收", "60"}});
    add("C_YQpic_QZ", {{"项目", "包装类"},
                       {"喷墨(元/P)", 0.25},
                       {"数码(元/P)", 4},
                       {"印刷(元/P)", 35},
                       {"专色(元/色)", 20},
                       {"出片(元/P)", 1.5},
                       {"如单色按原价的%比收", "50%"}});
    add("B_YQtxt_QZ", {{"纯中文(元/P)", 3}, {"表格(元/P)", 5}, {"科技类(元/P)", 8}, {"外文类(元/P)", 10}});
    // A second row of 99s; typesetting is priced from the first.
    add("B_YQtxt_QZ", {{"纯中文(元/P)", 99}, {"表格(元/P)", 99}, {"科技类(元/P)", 99}, {"外文类(元/P)", 99}});
    add("A_SbzD_QZ", {{"单位", "本"}, {"骑马订(元)", 0.1}, {"胶订(元)", 0.3}, {"平订(元)", 0.2}, {"锁线(元)", 0.5}});
    add("B_SbFm_QZ", {{"模切版费(元/块)", 150}});
    add("B_SbFm_QZ", {{"模切版费(元/块)", 999}});
}

QString buildFile(const QString& name, bool withRows)
{
    const QString path = folder().filePath(name);
    {
        // The handle lives in an inner block so that it is destroyed before removeDatabase, which
        // warns if the connection is still in use. This connection is writable, unlike the ones
        // handed to the tests.
        QSqlDatabase db = openFile(QStringLiteral("lookup_build_") + name, path, false);
        LookupDatabase::createPriceTables(db);
        if (withRows) fillPricedRows(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("lookup_build_") + name);
    return path;
}

} // namespace

void LookupDatabase::createPriceTables(QSqlDatabase& db)
{
    for (const QString& table : priceTables()) {
        const TableSpec* spec = findTableSpec(table);
        if (!spec) {
            // One unknown table is reported and skipped, so the others are still created and the
            // failure names the table at fault.
            ADD_FAILURE() << "no template for " << table.toStdString();
            continue;
        }
        createTableFromSpec(db, *spec);
    }
}

void LookupDatabase::addRow(QSqlDatabase& db, const QString& table, const Cells& cells)
{
    const TableSpec* spec = findTableSpec(table);
    // On failure this returns from addRow before spec is used below.
    ASSERT_NE(spec, nullptr) << table.toStdString();
    QStringList names;
    QVariantList values;
    for (const auto& [name, value] : cells) {
        names << quotedName(name);
        values << value;
    }
    // Required fields that the caller left out are filled with "-" or 0, so a test row names just
    // the cells it needs and the insert still succeeds. Optional fields are left out of the
    // statement.
    for (const FieldSpec& field : spec->fields) {
        if (!field.required()) continue;
        const bool given =
            std::any_of(cells.begin(), cells.end(), [&](const auto& c) { return c.first == field.name; });
        if (given) continue;
        names << quotedName(field.name);
        values << (field.isTextual() ? QVariant(QStringLiteral("-")) : QVariant(0));
    }
    QStringList marks;
    for (qsizetype i = 0; i < names.size(); ++i)
        marks << QStringLiteral("?");
    QSqlQuery query(db);
    // Identifiers cannot be bound, so they go into the text quoted, while the values are bound.
    // The three-argument arg() replaces its markers in one pass, so the percent signs in column
    // names such as 超过15-18丝厚度加价% are not taken for markers.
    ASSERT_TRUE(
        query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(quotedName(table), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")))));
    // Names, values and marks grow together, so position i refers to the same column in each of
    // them.
    for (qsizetype i = 0; i < values.size(); ++i)
        query.bindValue(static_cast<int>(i), values[i]);
    ASSERT_TRUE(query.exec()) << table.toStdString() << ": " << query.lastError().text().toStdString();
}

QString LookupDatabase::pricedPath()
{
    // The static makes the first call build the file and later calls return the same path, which
    // spares each test the cost of filling it.
    static const QString path = buildFile(QStringLiteral("priced.db"), true);
    return path;
}

QSqlDatabase LookupDatabase::priced()
{
    // Opened read-only because the tests share this one file, so no test can change the prices
    // another one expects.
    return openFile(QStringLiteral("lookup_priced"), pricedPath(), true);
}

QSqlDatabase LookupDatabase::empty()
{
    // The tables exist but hold no rows, which separates "nothing found" from a failing query.
    static const QString path = buildFile(QStringLiteral("empty.db"), false);
    return openFile(QStringLiteral("lookup_empty"), path, true);
}

QSqlDatabase LookupDatabase::bare()
{
    // No tables are created in this file, so a lookup on it meets missing tables. It is opened
    // writable because SQLite does not create a file in read-only mode.
    return openFile(QStringLiteral("lookup_bare"), folder().filePath(QStringLiteral("bare.db")), false);
}

LookupTest::LookupTest()
{
    // The options are set again for each test, since the fixture is constructed anew each time;
    // changes made through setOption do not carry over.
    m_options.setFromString(QStringLiteral(
        "2024-01-01^yes^yes^No^No^yes^yes^yes^yes^yes^yes^yes^yes^yes^A^C^yes^15^17^15^50^对开机-四色机^No^No^No"));
    useDatabase(LookupDatabase::priced());
}

void LookupTest::useDatabase(QSqlDatabase db)
{
    // The new lookup object gets the same prompts and options, so messages recorded and options
    // changed before the switch stay in force.
    m_lookups = std::make_unique<SqlPriceLookups>(std::move(db), m_prompts, m_options);
}

} // namespace tarvex::testing
