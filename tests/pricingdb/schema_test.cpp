/*
 * Checks the pricing template, the database file built from it and the column maker underneath.
 * The expected columns are written out by hand in a compact listing, which expectedSpecTexts turns
 * into the "name|Type|flag|size|Null" form that the specs, FieldName and FieldSpec::parse share.
 * The template tests compare that text with the spec and then with what SQLite reports for a
 * freshly built file, so a changed column has to be changed in the listing as well. The
 * ColumnMaker cases build small tables of their own and learn the meaning of the flags from which
 * inserts are accepted. The remaining tests pin table numbers, display names and categories, which
 * are looked up by position.
 */
#include "platform/errors.h"
#include "pricingdb/create_tables.h"
#include "pricingdb/database_file.h"
#include "pricingdb/schema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

using namespace tarvex;

namespace {

// Every template table with its columns in order, as "name:type:flag" joined by "|";
// D_CLseet_QZ is A_CLseet_QZ with three flags lowered (below).
const std::vector<std::pair<QString, QString>> kExpectedTables = {
    {"A_CLseet_QZ", "报价日期:Text(12):2|品 种:Text(14):2|类 别:Text(14):0|品牌/产地:Text(14):0|规 "
                    "格:Text(14):2|等级:Text(6):0|克数:Long:2|元/吨:Currency:2|元/张:Currency:0|元/"
                    "平米:Currency:0|加工损耗比%:Single:2|备 注:Memo:3|ID:Long:1"},
    {"B_CLytM_QZ", "报价日期:Text(12):2|种类:Text(14):2|产地:Text(14):0|厚度(丝):Double:2|筒规格:Text(14):3|公斤/"
                   "平米:Currency:2|元/公斤:Currency:2|加工损耗比%:Single:2|备注:Memo:3|ID:Long:1"},
    {"C_CLdhL_QZ", "报价日期:Text(12):2|颜色:Text(14):2|种类:Text(6):3|产地:Text(10):3|卷规格:Text(14):3|元/"
                   "平米:Currency:2|加工损耗比%:Single:2|备注:Memo:3|ID:Long:1"},
    {"A_BCfL_QZ", "生效开始日期:Text(12):2|收费规则:Text(12):3|元/P(16开):Currency:2|备注:Memo:3"},
    {"B_BCpS_QZ", "生效开始日期:Text(12):2|收费规则:Text(12):3|版材及晒图:Text(16):2|元/全开(块):Currency:2|元/"
                  "对开(块):Currency:2|元/四开(块):Currency:2|元/八开(块):Currency:2|备注:Memo:3"},
    {"C_BCABC_QZ", "执行日期:Text(12):2|项目:Text(12):3|板材类:Text(12):3|收费单位:Text(12):3|收费规则:Text(12):3|收费("
                   "元):Currency:2|最低收费(元):Currency:2|备注:Memo:3"},
    {"G_BCGd_QZ", "执行日期:Text(12):2|印刷开幅:Text(10):2|P起点(元):Currency:2|P递增(元):Currency:2|P难度:Single:2|"
                  "J起点(元):Currency:2|J递增(元):Currency:2|J难度:Single:2|G起点(元):Currency:2|G递增(元):Currency:2|"
                  "G难度:Single:2|手工版按激光版的%算:Single:2|备注:Memo:3"},
    {"A_YSkJ_QZ",
     "执行日期:Text(12):2|印机开幅:Text(8):2|单色机(元/块):Currency:2|双色机(元/套):Currency:2|四色机(元/"
     "套):Currency:2|五色机(元/套):Currency:2|六色机(元/套):Currency:2|起印点单位:Text(8):3|起印点:Single:2"},
    {"B_YSpY_QZ", "执行日期:Text(12):2|项目:Text(14):2|八开机(元/千印):Currency:2|四开机(元/千印):Currency:2|对开机(元/"
                  "千印):Currency:2|全开机(元/千印):Currency:2|备注:Memo:3"},
    {"C_YStY_QZ", "执行日期:Text(12):2|占用幅面:Text(8):2|收费规则:Text(8):3|八开(元/千印):Currency:2|四开(元/"
                  "千印):Currency:2|对开(元/千印):Currency:2|全开(元/千印):Currency:2|备注:Memo:3"},
    {"D_YSkL_QZ", "执行日期:Text(12):2|克重范围:Text(16):2|收费单位:Text(8):3|毛料(元/开):Currency:2|成品料(元/"
                  "拼):Currency:2|最低收费(元):Currency:2|备注:Memo:3"},
    {"A_GJtJ2_QZ", "执行日期:Text(12):2|加工项目:Text(10):2|收费单位:Text(8):3|加工费(元):Currency:2|最低收费(元):"
                   "Currency:2|备注:Memo:3"},
    {"A_GJtJ3_QZ", "执行日期:Text(12):2|印张开幅:Text(10):2|收费单位:Text(8):3|烫金(元):Currency:2|压凸(元):Currency:2|"
                   "最低收费(元):Currency:2|备注:Memo:3"},
    {"B_GJfM_QZ", "执行日期:Text(12):2|规格:Text(14):2|光膜(元):Currency:2|亚膜(元):Currency:2|镭射膜(元):Currency:2|"
                  "超过15-18丝厚度加价%:Single:2|备注:Memo:3"},
    {"B_GJfM2_QZ", "执行日期:Text(12):2|单位:Text(14):2|光膜(元):Currency:2|亚膜(元):Currency:2|镭射膜(元):Currency:2|"
                   "超过15-18丝厚度加价%:Single:2|备注:Memo:3"},
    {"C_GJmQ2_QZ",
     "执行日期:Text(12):2|印张开幅:Text(14):2|收费单位:Text(14):2|纸克数<=120克(元):Currency:2|纸克数121-350克(元):"
     "Currency:2|纸克数>350克(元):Currency:2|不干胶纸(元):Currency:2|最低收费(元):Currency:2|备注:Memo:3"},
    {"D_GJnH_QZ", "执行日期:Text(12):2|规格:Text(14):2|手粘(元/万个):Currency:2|机粘(元/万个):Currency:2|单撕(元/"
                  "万个):Currency:2|备注:Memo:3"},
    {"E_GJlP_QZ", "执行日期:Text(12):2|开幅:Text(14):2|制版费(元):Currency:2|粘袋_穿绳(元/"
                  "个):Currency:2|最低收费(元):Currency:2|备注:Memo:3"},
    {"F_GJbB_QZ", "执行日期:Text(12):2|背纸类:Text(16):2|平米(元):Currency:2|包材料则平米(元):Currency:2|备注:Memo:3"},
    {"G_GJyW_QZ",
     "执行日期:Text(12):2|印张开幅:Text(10):2|收费单位:Text(8):3|压纹(元):Currency:2|浮雕(元):Currency:2|备注:Memo:3"},
    {"G_GJyW2_QZ", "执行日期:Text(12):2|项目:Text(14):2|面积状态:Text(14):2|收费单位:Text(8):3|收费(元):Currency:2|"
                   "最低收费(元):Currency:2|备注:Memo:3"},
    {"H_GJsY_QZ",
     "执行日期:Text(12):2|项目:Text(14):2|收费单位:Text(14):2|收费(元):Currency:2|最低收费(元):Currency:2|备注:Memo:3"},
    {"H_GJsY2_QZ",
     "执行日期:Text(12):2|开幅:Text(14):2|光油(元):Currency:2|吸塑油(元):Currency:2|UV油(元):Currency:2|局部UV油(元):"
     "Currency:2|局部UV面积大于幅面15%加%:Single:2|磨光(元):Currency:2|最低收费(元):Currency:2|备注:Memo:3"},
    {"A_SbzD_QZ", "执行日期:Text(12):2|单位:Text(14):2|骑马订(元):Currency:2|胶订(元):Currency:2|平订(元):Currency:2|"
                  "锁线(元):Currency:2|最低收费(元):Currency:2|备注:Memo:3"},
    {"B_SbFm_QZ", "执行日期:Text(12):2|裱糊(元/cm2):Currency:2|贴纱布(元/个):Currency:2|贴脊头布(元/"
                  "个):Currency:2|贴丝带(元/个):Currency:2|封面起脊(元/个):Currency:2|上护封(元/"
                  "个):Currency:2|有勒口按贴价乘以:Single:2|无勒口按贴价乘以:Single:2|模切版费(元/"
                  "块):Currency:2|最低收费(元):Currency:2|备注:Memo:3"},
    {"A_YQsj_QZ", "执行日期:Text(12):2|项目:Text(8):2|收费规则:Text(8):3|单位:Text(6):2|平面广告商标类(元):Currency:2|"
                  "包装类(元):Currency:2|书版类(元/P):Currency:2|备注:Memo:3"},
    {"B_YQtxt_QZ", "执行日期:Text(12):2|纯中文(元/P):Currency:2|表格(元/P):Currency:2|科技类(元/"
                   "P):Currency:2|外文类(元/P):Currency:2|备注:Memo:3"},
    {"C_YQpic_QZ", "执行日期:Text(12):2|项目:Text(8):2|喷墨(元/P):Currency:2|数码(元/P):Currency:2|印刷(元/"
                   "P):Currency:2|专色(元/色):Currency:2|出片(元/P):Currency:2|如单色按原价的%比收:Text(20):2"},
    {"D_YQSJpic_QZ",
     "执行日期:Text(12):2|难度:Text(8):2|收费单位:Text(8):3|收费规则:Text(8):3|收费(元):Currency:2|备注:Memo:3"},
    {"A_Opt_QZ", "生效日期:Text(12):2|覆膜材料:Text(8):2|瓦楞材料:Text(8):2|烫金材料:Text(8):2|压凸材料:Text(8):2|"
                 "压纹材料:Text(8):2|浮雕材料:Text(8):2|覆膜单位:Text(8):2|压纹单位:Text(8):2|上磨光单位:Text(8):2|"
                 "开机含PSB:Text(8):2|开机含菲林:Text(8):2|粘盒默认:Text(8):2|黄色:Text(8):2|税提规则:Text(8):2|印刷类:"
                 "Text(8):2|开机含印刷:Text(8):2|纸张管理费:Text(8):2|税率:Text(8):2|橙色:Text(8):2|绿色:Text(8):2|"
                 "默认机型:Text(16):2|备用1:Text(8):2|备用2:Text(8):2|备用3:Text(8):2"},
    {"B_RepTable_QZ", "报价日期:Text(12):2|加工类:Text(16):2|计价单位:Text(16):3|数量:Text(10):3|单价:Text(10):3|金额:"
                      "Text(10):3|备注:Text(16):3|产品种类:Text(10):3|印刷数量:Text(10):3|原材料:Text(10):3|加工费:"
                      "Text(10):3|营业税:Text(10):3|总金额:Text(10):3|工价:Text(10):3"},
};

// "Text(12)" -> {"Text", "12"}; "Long" -> {"Long", "Null"}
std::pair<QString, QString> typeAndSize(const QString& type)
{
    const qsizetype open = type.indexOf(QLatin1Char('('));
    // A type without a parenthesis has no size; the word "Null" takes its place, because the
    // description text needs that part filled.
    if (open < 0) return {type, QStringLiteral("Null")};
    // The length drops the type name and both parentheses: for "Text(12)" open is 4 and the size
    // 8, so mid(5, 2) gives "12".
    return {type.left(open), type.mid(open + 1, type.size() - open - 2)};
}

// Expected description texts of a table, "name|Type|flag|size|Null".
QStringList expectedSpecTexts(const QString& table)
{
    // Stays empty for a name that is neither listed nor D_CLseet_QZ. The split below then yields a
    // single part and parts.at(1) is out of range, so callers must pass a template table.
    QString listing;
    for (const auto& [name, columns] : kExpectedTables) {
        if (name == table) listing = columns;
    }
    // This table has no entry of its own. It starts from the A_CLseet_QZ listing, so a column
    // changed there changes the expectation for both tables.
    if (table == QLatin1String("D_CLseet_QZ")) {
        for (const auto& [name, columns] : kExpectedTables) {
            if (name == QLatin1String("A_CLseet_QZ")) listing = columns;
        }
        listing.replace(QStringLiteral("规 格:Text(14):2"), QStringLiteral("规 格:Text(14):0"))
            .replace(QStringLiteral("克数:Long:2"), QStringLiteral("克数:Long:0"))
            .replace(QStringLiteral("元/吨:Currency:2"), QStringLiteral("元/吨:Currency:0"));
    }
    QStringList texts;
    for (const auto& column : listing.split(QLatin1Char('|'))) {
        // Splitting on the colon comes before looking for parentheses, so a name such as "厚度(丝)"
        // keeps its own. This relies on column names containing neither ":" nor "|".
        const QStringList parts = column.split(QLatin1Char(':'));
        const auto [type, size] = typeAndSize(parts.at(1));
        // The flag moves ahead of the size: "报价日期:Text(12):2" becomes "报价日期|Text|2|12|Null" and
        // "克数:Long:2" becomes "克数|Long|2|Null|Null".
        texts << QStringList{parts.at(0), type, parts.at(2), size, QStringLiteral("Null")}.join(QLatin1Char('|'));
    }
    return texts;
}

// One row of SQLite's table_info answer, without the column's position. columnsOf fills it by
// position, so the field order here and the value order there must change together.
struct ColumnInfo {
    QString name;
    QString declaredType;
    bool notNull = false;
    bool primaryKey = false;
    // A null variant means that the column was declared without a default.
    QVariant defaultValue;
};

// Reads the columns as SQLite itself reports them, in declaration order. A table that does not
// exist gives no rows and no error, so the result is then empty; callers check the count before
// indexing.
std::vector<ColumnInfo> columnsOf(QSqlDatabase& db, const QString& table)
{
    QSqlQuery query(db);
    EXPECT_TRUE(query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quotedName(table))));
    std::vector<ColumnInfo> columns;
    while (query.next()) {
        columns.push_back({query.value(1).toString(), query.value(2).toString(), query.value(3).toInt() != 0,
                           query.value(5).toInt() != 0, query.value(4)});
    }
    return columns;
}

// One connection to a fresh file for the column-maker cases.
class ColumnMaker : public ::testing::Test {
  protected:
    void SetUp() override
    {
        m_connection = SqlConnection::openOrCreate(m_dir.filePath(QStringLiteral("columns.db")));
        m_db = m_connection->database();
    }
    void TearDown() override
    {
        // The handle is a shared copy of the connection's database. It is let go first because Qt
        // expects no copies in use when a connection is removed.
        m_db = QSqlDatabase();
        m_connection.reset();
    }
    // Fills a single column and reports whether SQLite took the row. The other columns are left to
    // their defaults, so a required column elsewhere in the table makes the insert fail whatever
    // the value is.
    bool insert(const QString& table, const QString& column, const QVariant& value)
    {
        QSqlQuery query(m_db);
        // Placeholders can stand for values only, so the table and column names are put into the
        // text already quoted.
        query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(quotedName(table), quotedName(column)));
        query.addBindValue(value);
        return query.exec();
    }
    // Declared before the connection so that it is destroyed after it; the folder is removed once
    // the file in it is no longer held open.
    QTemporaryDir m_dir;
    std::unique_ptr<SqlConnection> m_connection;
    QSqlDatabase m_db;
};

} // namespace

TEST(PricingSchema, TemplateListsTheTablesInOrderWithNumbersNamesAndCategories)
{
    const auto& schema = pricingSchema();
    // Stops the test here on a wrong count, since the checks below take the last entry and count
    // up to it.
    ASSERT_EQ(schema.size(), 32u);
    QStringList names;
    for (const auto& spec : schema)
        names << spec.name;
    // Comparing one joined string checks names and order together, and a failure prints both lists
    // whole.
    EXPECT_EQ(
        names.join(QLatin1Char(',')),
        QStringLiteral("A_CLseet_QZ,B_CLytM_QZ,C_CLdhL_QZ,D_CLseet_QZ,A_BCfL_QZ,B_BCpS_QZ,C_BCABC_QZ,G_BCGd_QZ,"
                       "A_YSkJ_QZ,B_YSpY_QZ,C_YStY_QZ,D_YSkL_QZ,A_GJtJ2_QZ,A_GJtJ3_QZ,B_GJfM_QZ,B_GJfM2_QZ,"
                       "C_GJmQ2_QZ,D_GJnH_QZ,E_GJlP_QZ,F_GJbB_QZ,G_GJyW_QZ,G_GJyW2_QZ,H_GJsY_QZ,H_GJsY2_QZ,"
                       "A_SbzD_QZ,B_SbFm_QZ,A_YQsj_QZ,B_YQtxt_QZ,C_YQpic_QZ,D_YQSJpic_QZ,A_Opt_QZ,B_RepTable_QZ"));
    // Numbers are the position plus one, 1 to 31. The loop leaves out the last entry,
    // B_RepTable_QZ, which carries 0 and is checked on its own.
    for (size_t i = 0; i + 1 < schema.size(); ++i)
        EXPECT_EQ(schema[i].number, int(i) + 1) << schema[i].name.toStdString();
    EXPECT_EQ(schema.back().number, 0);

    // A sample from each category, as table name, display name and category name.
    const std::map<QString, std::pair<QString, QString>> samples{{"D_CLseet_QZ", {"特种纸张", "材料类"}},
                                                                 {"C_BCABC_QZ", {"烫金.压凸.压纹.浮雕版", "板材类"}},
                                                                 {"C_YStY_QZ", {"平印(金银及专色)", "印刷类"}},
                                                                 {"A_GJtJ3_QZ", {"烫金.压凸", "后加工"}},
                                                                 {"B_GJfM2_QZ", {"覆膜", "后加工"}},
                                                                 {"D_YQSJpic_QZ", {"书版(画册)设计", "印前制作"}},
                                                                 {"A_Opt_QZ", {"设置", "设置"}},
                                                                 {"B_RepTable_QZ", {"工价报表", "设置"}}};
    for (const auto& [name, expected] : samples) {
        const TableSpec* spec = findTableSpec(name);
        ASSERT_NE(spec, nullptr) << name.toStdString();
        EXPECT_EQ(spec->displayName, expected.first);
        EXPECT_EQ(spec->category, expected.second);
        // The spec holds its category both as text and as an index; the index must lead to the
        // same text in the category list.
        EXPECT_EQ(tableCategories().at(spec->categoryIndex), expected.second);
    }
    // The lookup is case-sensitive, and tables that the database has beside the template are not
    // found through it.
    EXPECT_EQ(findTableSpec(QStringLiteral("a_clseet_qz")), nullptr);
    EXPECT_EQ(findTableSpec(tableNames::SeetTmpTable), nullptr);
    EXPECT_EQ(findTableSpec(tableNames::B_iPass_QZ), nullptr);
}

TEST(PricingSchema, DatabaseBuiltFromTheTemplateHasEveryColumnInOrder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("built.db"));
    // The file is created and closed by this call, then opened again as an existing one, so the
    // checks see what was really stored.
    createPricingDatabaseFile(path, QStringLiteral("pw"));
    auto connection = SqlConnection::openExisting(path);
    QSqlDatabase db = connection->database();

    for (const auto& spec : pricingSchema()) {
        // Adds the table name to failures inside the loop, which would otherwise show just a
        // column position.
        SCOPED_TRACE(spec.name.toStdString());
        const QStringList expected = expectedSpecTexts(spec.name);
        // The spec is compared with the listing before the file is. If this passes and a check
        // below fails, the difference arose while the table was created.
        EXPECT_EQ(spec.specTexts(), expected);
        const auto columns = columnsOf(db, spec.name);
        // The loop indexes the expected texts by column position, so an unequal count has to end
        // the test first.
        ASSERT_EQ(columns.size(), size_t(expected.size()));
        for (size_t i = 0; i < columns.size(); ++i) {
            const QStringList parts = expected.at(qsizetype(i)).split(QLatin1Char('|'));
            EXPECT_EQ(columns[i].name, parts.at(0)) << "position " << i;
            // Only flag 2 may make a column NOT NULL. Flags 0 and 3 allow null, and the flag 1
            // column is reported as primary key without the not-null mark.
            EXPECT_EQ(columns[i].notNull, parts.at(2) == QLatin1String("2")) << parts.at(0).toStdString();
            EXPECT_EQ(columns[i].primaryKey, parts.at(2) == QLatin1String("1")) << parts.at(0).toStdString();
            // The "Null" default is read and never applied.
            EXPECT_TRUE(columns[i].defaultValue.isNull()) << parts.at(0).toStdString();
        }
    }
    // Beside the template: the login record and the temporary paper table, which
    // copies the paper table's columns.
    ASSERT_EQ(columnsOf(db, tableNames::B_iPass_QZ).size(), 4u);
    const auto paper = columnsOf(db, QStringLiteral("A_CLseet_QZ"));
    const auto tmp = columnsOf(db, tableNames::SeetTmpTable);
    // Names are compared position by position, so equal counts come first. Types and flags of the
    // temporary table are not compared here.
    ASSERT_EQ(tmp.size(), paper.size());
    for (size_t i = 0; i < tmp.size(); ++i)
        EXPECT_EQ(tmp[i].name, paper[i].name);
}

TEST(PricingSchema, FieldNameListsDescriptionTextsOfTemplateTablesOnly)
{
    const QStringList report = aCreateTabeCls::FieldName(QStringLiteral("B_RepTable_QZ"));
    ASSERT_EQ(report.size(), 14);
    // Shows the order of the parts: name, type, flag, size, and the default text last.
    EXPECT_EQ(report.first(), QStringLiteral("报价日期|Text|2|12|Null"));
    const QStringList options = aCreateTabeCls::FieldName(QStringLiteral("A_Opt_QZ"));
    ASSERT_EQ(options.size(), 25);
    EXPECT_EQ(options.first(), QStringLiteral("生效日期|Text|2|12|Null"));
    EXPECT_EQ(aCreateTabeCls::FieldName(QStringLiteral("A_CLseet_QZ")).at(1), QStringLiteral("品 种|Text|2|14|Null"));
    // Tables outside the template give an empty list, although both exist in a built database.
    EXPECT_TRUE(aCreateTabeCls::FieldName(tableNames::SeetTmpTable).isEmpty());
    EXPECT_TRUE(aCreateTabeCls::FieldName(tableNames::B_iPass_QZ).isEmpty());

    // The special-paper table differs from the paper table only in three flags.
    const QStringList paper = aCreateTabeCls::FieldName(QStringLiteral("A_CLseet_QZ"));
    const QStringList special = aCreateTabeCls::FieldName(QStringLiteral("D_CLseet_QZ"));
    ASSERT_EQ(paper.size(), special.size());
    QStringList differing;
    for (qsizetype i = 0; i < paper.size(); ++i) {
        if (paper.at(i) != special.at(i)) differing << special.at(i);
    }
    // The differing texts come out in column order. These are the same three flags that
    // expectedSpecTexts lowers from 2 to 0, so the two places must stay in step.
    EXPECT_EQ(differing, (QStringList{"规 格|Text|0|14|Null", "克数|Long|0|Null|Null", "元/吨|Currency|0|Null|Null"}));
}

TEST(PricingSchema, TableNameAndTableTypeFillTheCreationLists)
{
    EXPECT_EQ(aCreateTabeCls::TableType(), (QStringList{"材料类", "板材类", "印刷类", "后加工", "印前制作", "设置"}));
    // The creation list has its own order: "特种纸张" is second here, while its table D_CLseet_QZ is
    // fourth in the template. A position in this list is therefore no table number.
    EXPECT_EQ(aCreateTabeCls::TableName(0), (QStringList{"纸张", "特种纸张", "覆盖膜", "电化铝"}));
    EXPECT_EQ(aCreateTabeCls::TableName(3).size(), 10);
    EXPECT_EQ(aCreateTabeCls::TableName(3).last(), QStringLiteral("书版封面装帧"));
    EXPECT_EQ(aCreateTabeCls::TableName(5), (QStringList{"设置", "工价报表"}));
    // Valid categories run from 0 to 5; an index just outside either end gives an empty list.
    EXPECT_TRUE(aCreateTabeCls::TableName(-1).isEmpty());
    EXPECT_TRUE(aCreateTabeCls::TableName(6).isEmpty());
    // Every listed display name belongs to a template table of that category.
    for (int category = 0; category <= 5; ++category) {
        // Checks one direction only: a listed name must have a table, but a table missing from the
        // list is not noticed here.
        for (const auto& display : aCreateTabeCls::TableName(category)) {
            // Name and category index must match on the same spec; a table with that display name
            // in another category does not count.
            bool found = false;
            for (const auto& spec : pricingSchema())
                found = found || (spec.displayName == display && spec.categoryIndex == category);
            EXPECT_TRUE(found) << display.toStdString();
        }
    }
}

TEST(PricingSchema, FieldSpecParseAcceptsTheTextFormAndRefusesBrokenOnes)
{
    const FieldSpec text = FieldSpec::parse(QStringLiteral("品 种|Text|2|14|Null"));
    EXPECT_EQ(text.name, QStringLiteral("品 种"));
    EXPECT_EQ(text.type, FieldType::Text);
    EXPECT_EQ(text.size, 14);
    EXPECT_TRUE(text.required());
    const FieldSpec money = FieldSpec::parse(QStringLiteral("元/吨|Currency|0|Null|Null"));
    EXPECT_EQ(money.type, FieldType::Currency);
    // Writing the parsed spec back must give the text it came from, with "Null" again for the
    // missing size.
    EXPECT_EQ(money.specText(), QStringLiteral("元/吨|Currency|0|Null|Null"));

    // One broken part per text, in this order: the fifth part missing, an unknown type, a flag
    // that is no number, a Text without a size, a size of 300, an empty name and a flag out of
    // range.
    for (const char* bad : {"名称|Text|2|14", "名称|Varchar|2|14|Null", "名称|Text|x|14|Null", "名称|Text|2|Null|Null",
                            "名称|Text|2|300|Null", "|Long|0|Null|Null", "名称|Long|99999|Null|Null"}) {
        // The literals hold Chinese names, so they are decoded as UTF-8 explicitly. The broken
        // text is printed when no error is thrown.
        EXPECT_THROW(FieldSpec::parse(QString::fromUtf8(bad)), OperationError) << bad;
    }
}

TEST_F(ColumnMaker, TextColumnsFollowTheRequiredAndZeroLengthFlags)
{
    // One column per rule: flag 0 is optional but refuses empty text, flag 2 is required, flag 3
    // also accepts empty text. The memo column has flag 0 and no size.
    createTable(m_db, QStringLiteral("t"),
                {FieldSpec::parse(QStringLiteral("plain|Text|0|4|Null")),
                 FieldSpec::parse(QStringLiteral("needed|Text|2|4|Null")),
                 FieldSpec::parse(QStringLiteral("emptyok|Text|3|4|Null")),
                 FieldSpec::parse(QStringLiteral("memo|Memo|0|Null|Null"))});
    struct Case {
        const char* column;
        QVariant value;
        bool accepted;
    };
    // The size is an inclusive limit: with 4, "abcd" is stored and "abcde" refused. Null and empty
    // text are separate cases, as "plain" takes the first and refuses the second. The memo takes
    // 300 characters, since it has no size to exceed.
    const Case cases[] = {
        {"plain", QVariant(), true},
        {"plain", QStringLiteral(""), false},
        {"plain", QStringLiteral("abcd"), true},
        {"plain", QStringLiteral("abcde"), false},
        {"emptyok", QStringLiteral(""), true},
        {"emptyok", QVariant(), true},
        {"memo", QStringLiteral(""), false},
        {"memo", QString(300, QLatin1Char('m')), true},
    };
    // "needed" gets a value each time so that only the column under test decides.
    for (const auto& c : cases) {
        QSqlQuery query(m_db);
        query.prepare(QStringLiteral("INSERT INTO t (needed, %1) VALUES ('x', ?)").arg(quotedName(c.column)));
        query.addBindValue(c.value);
        EXPECT_EQ(query.exec(), c.accepted) << c.column << " <- '" << c.value.toString().toStdString() << "'";
    }
    // The value itself would be accepted; the row fails because the helper leaves "needed" null.
    EXPECT_FALSE(insert(QStringLiteral("t"), QStringLiteral("plain"), QStringLiteral("x"))) << "needed left empty";
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT INTO t (needed) VALUES (?)"));
    query.addBindValue(QStringLiteral(""));
    EXPECT_FALSE(query.exec()) << "a required text refuses the empty text too";
}

TEST_F(ColumnMaker, NumericColumnsRefuseTextAndAutoIncrementNumbersRows)
{
    createTable(m_db, QStringLiteral("n"),
                {FieldSpec::parse(QStringLiteral("price|Currency|2|Null|Null")),
                 FieldSpec::parse(QStringLiteral("loss|Single|0|Null|Null")),
                 FieldSpec::parse(QStringLiteral("ID|Long|1|Null|Null"))});
    // Leaves ID out of the statement so that the database numbers the row. The two values are
    // bound in the order of the placeholders.
    auto add = [&](const QVariant& price, const QVariant& loss) {
        QSqlQuery query(m_db);
        query.prepare(QStringLiteral("INSERT INTO n (price, loss) VALUES (?, ?)"));
        query.addBindValue(price);
        query.addBindValue(loss);
        return query.exec();
    };
    // A number given as text is accepted and reads back as 12.5 below; text that is no number is
    // refused, also in the optional loss column.
    EXPECT_TRUE(add(QStringLiteral("12.5"), QVariant()));
    EXPECT_TRUE(add(7, 3.5));
    EXPECT_FALSE(add(QStringLiteral("abc"), QVariant()));
    EXPECT_FALSE(add(QStringLiteral(""), QVariant()));
    EXPECT_FALSE(add(QVariant(), QVariant())) << "price is required";
    EXPECT_FALSE(add(1, QStringLiteral("much")));

    QSqlQuery query(m_db);
    // The two accepted rows were inserted before the refused ones, so they must carry the numbers
    // 1 and 2 in that order.
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT price, ID FROM n ORDER BY ID")));
    ASSERT_TRUE(query.next());
    EXPECT_DOUBLE_EQ(query.value(0).toDouble(), 12.5);
    EXPECT_EQ(query.value(1).toInt(), 1);
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(1).toInt(), 2);

    // Auto-numbering needs an integer column.
    EXPECT_THROW(createTable(m_db, QStringLiteral("bad"), {FieldSpec::parse(QStringLiteral("ID|Text|1|5|Null"))}),
                 OperationError);
}

TEST_F(ColumnMaker, NamesWithQuotesAndBlanksAreQuotedWhole)
{
    // A quote inside a name must be doubled when the name is quoted, or it would end the name
    // early. Both names also contain a blank.
    createTable(m_db, QStringLiteral("名 \"表\""), {FieldSpec::parse(QStringLiteral("列 \"一\"|Text|3|8|Null"))});
    EXPECT_TRUE(insert(QStringLiteral("名 \"表\""), QStringLiteral("列 \"一\""), QStringLiteral("x")));
    // Reading the names back must give the plain column name, without the quoting used in the
    // statements.
    EXPECT_EQ(pricingFile::columnNames(m_db, QStringLiteral("名 \"表\"")), QStringList{QStringLiteral("列 \"一\"")});
}

TEST(Schema, TableNumbersFollowTheEditorsFixedNumbering)
{
    // The template order without B_RepTable_QZ, whose number is 0 and which therefore cannot be
    // reached by number.
    const QStringList expected = {
        "A_CLseet_QZ", "B_CLytM_QZ",   "C_CLdhL_QZ", "D_CLseet_QZ", "A_BCfL_QZ", "B_BCpS_QZ",  "C_BCABC_QZ",
        "G_BCGd_QZ",   "A_YSkJ_QZ",    "B_YSpY_QZ",  "C_YStY_QZ",   "D_YSkL_QZ", "A_GJtJ2_QZ", "A_GJtJ3_QZ",
        "B_GJfM_QZ",   "B_GJfM2_QZ",   "C_GJmQ2_QZ", "D_GJnH_QZ",   "E_GJlP_QZ", "F_GJbB_QZ",  "G_GJyW_QZ",
        "G_GJyW2_QZ",  "H_GJsY_QZ",    "H_GJsY2_QZ", "A_SbzD_QZ",   "B_SbFm_QZ", "A_YQsj_QZ",  "B_YQtxt_QZ",
        "C_YQpic_QZ",  "D_YQSJpic_QZ", "A_Opt_QZ"};
    QStringList names;
    // Numbers start at 1, so 1 gives A_CLseet_QZ and 31 gives A_Opt_QZ. Inserting a table in the
    // middle would shift the numbers after it.
    for (qint16 i = 1; i <= 31; ++i)
        names << TableNameByIndex(i);
    EXPECT_EQ(names, expected);
    // Takes the neighbours of both ends, 0 and 32, as well as a negative number and the largest
    // 16-bit one; each must give an empty name.
    for (qint16 outside : {qint16(0), qint16(-1), qint16(32), qint16(32767)})
        EXPECT_EQ(TableNameByIndex(outside), "") << outside;
}
