/*
 * Each test reads the same read-only database twice: once directly with SELECT and once through
 * SqlPriceLookups, and the two answers must agree. The direct side runs from rows(), which loads a
 * table in rowid order, through firstWith(), which picks the row, to cell(), single(),
 * singleCell() or priced(), which turn a column into the value type the lookup returns. Because
 * expected values come from the database itself, prices may change without editing the tests, but
 * table names, column names and size-class labels may not. SetUp opens a named connection and
 * TearDown removes it, so the tests share nothing but the file.
 */
#include "lookup_fixture_test.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <map>

using namespace tarvex;
using namespace tarvex::testing;

// The factory database that the build lays out in the program folder answers every
// lookup for every key it holds, with the value of the first row of that key.
namespace {

QString factoryDatabasePath()
{
    // TARVEX_FACTORY_DB has to expand to a string literal, since QStringLiteral accepts nothing
    // else.
    return QStringLiteral(TARVEX_FACTORY_DB);
}

using Rows = std::vector<QSqlRecord>;

class FactoryDatabaseLookups : public ::testing::Test {
  protected:
    static constexpr const char* kConnection = "lookup_factory";

    void SetUp() override
    {
        const QString path = factoryDatabasePath();
        // Checked before opening so that a missing file is reported with its path rather than as a
        // general SQLite open error.
        ASSERT_TRUE(QFileInfo::exists(path)) << "no factory database at " << path.toStdString();
        // TearDown removes the connection, so addDatabase is the usual branch. An existing
        // connection is reused because adding a second one under the same name makes Qt warn and
        // drop the first.
        QSqlDatabase db = QSqlDatabase::contains(kConnection)
                              ? QSqlDatabase::database(kConnection)
                              : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
        db.setDatabaseName(path);
        // Connection options take effect at open(), so they are set before it. Read-only mode
        // keeps a test from altering the database it shares with the others.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        m_db = db;
        // With these values varnish and texture start out priced by area; the Finishing test
        // depends on that and switches each to "No" halfway through.
        m_options.setFromString(QStringLiteral(
            "2024-01-01^yes^yes^No^No^yes^yes^yes^yes^yes^yes^yes^yes^yes^A^C^yes^15^17^15^50^对开机-四色机^No^No^No"));
        // The lookup object is built once per test, yet Finishing changes m_options afterwards and
        // expects the next call to follow the change. That holds only while the object works on
        // the fixture's options rather than on a snapshot.
        m_lookups = std::make_unique<SqlPriceLookups>(m_db, m_prompts, m_options);
    }

    void TearDown() override
    {
        // A lookup that had to tell the user something counts as a failure here even if its return
        // value matched, and the message texts are printed to show which one it was.
        EXPECT_TRUE(m_prompts.shown().empty()) << m_prompts.shownTexts().join('\n').toStdString();
        // The lookups and m_db are released before removeDatabase, because Qt warns that a
        // connection is still in use when a QSqlDatabase for it is alive at that point.
        m_lookups.reset();
        m_db = QSqlDatabase();
        // SetUp can stop at the file check before any connection exists, and TearDown still runs
        // then.
        if (QSqlDatabase::contains(kConnection)) {
            // The false argument fetches the connection without opening it, and the temporary
            // handle is gone by the end of the statement, ahead of the removal.
            QSqlDatabase::database(kConnection, false).close();
            QSqlDatabase::removeDatabase(kConnection);
        }
    }

    // Ordering by rowid pins down what "first row" means for the whole file. A table name cannot
    // be bound as a parameter, so it is placed in the text inside double quotes.
    Rows rows(const char* table)
    {
        QSqlQuery query(m_db);
        // ASSERT_TRUE would not compile in a function that returns a value. After a failed query
        // the result is simply empty, so loops over it do nothing, but the failure is already
        // recorded.
        EXPECT_TRUE(query.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table)))
            << table << ": " << query.lastError().text().toStdString();
        Rows result;
        while (query.next())
            result.push_back(query.record());
        return result;
    }

    // The first row whose key columns equal the keys, ignoring letter case.
    static const QSqlRecord* firstWith(const Rows& rows, const std::vector<std::pair<QString, QString>>& keys)
    {
        // The result points into the vector passed in, so that vector must outlive it. A null key
        // cell compares as empty text, and an empty key list would match the first row.
        for (const QSqlRecord& row : rows) {
            bool match = true;
            for (const auto& [column, key] : keys)
                match = match && row.value(column).toString().compare(key, Qt::CaseInsensitive) == 0;
            if (match) return &row;
        }
        return nullptr;
    }

    // What a lookup answers for a cell: its value, nothing without the row or a value.
    static std::optional<num::Money> cell(const QSqlRecord* row, const QString& column)
    {
        // A missing row and a null cell both become "no price", which keeps them distinct from a
        // stored price of 0.
        if (!row || row->value(column).isNull()) return std::nullopt;
        return num::Money::fromDouble(row->value(column).toDouble());
    }
    // No row and a null cell both give 0 here, which suits minimum charges and starting points,
    // where 0 means there is none to apply.
    static float single(const QSqlRecord* row, const QString& column)
    {
        return row ? row->value(column).toFloat() : 0.0f;
    }
    // Unlike cell(), a row whose column is null gives a price of 0 instead of no price; only a
    // missing row gives nothing. The value also passes through single precision, so rounding
    // matches lookups that calculate in float.
    static std::optional<num::Money> singleCell(const QSqlRecord* row, const QString& column)
    {
        return row ? std::optional(num::Money::fromSingle(single(row, column))) : std::nullopt;
    }
    // A price cell with the row's minimum charge.
    static std::optional<FoundPrice> priced(const QSqlRecord* row, const QString& column)
    {
        // The price decides whether there is an answer at all. Once it exists, a null minimum
        // charge is carried along as 0.
        const auto price = cell(row, column);
        if (!price) return std::nullopt;
        return FoundPrice{*price, single(row, "最低收费(元)")};
    }

    SqlPriceLookups& lookups() { return *m_lookups; }

    QSqlDatabase m_db;
    ScriptedPrompts m_prompts;
    OptionArray m_options;
    // Declared last so that it is destroyed first, while the connection handle, prompts and
    // options it was built with still exist.
    std::unique_ptr<SqlPriceLookups> m_lookups;
};

// A division number that reaches each size-class row the finishing tables use.
const std::map<QString, qint16> kDivisionOfClass{{"全开", 1},      {"2-3开", 2},    {"4-7开", 5},    {"8开以上", 8},
                                                 {"8开及以上", 8}, {"4开", 4},      {"5-6开", 6},    {"<=6开", 12},
                                                 {"16开以下", 16}, {"17-32开", 32}, {"33-64开", 33}, {"大于64开", 65}};

TEST_F(FactoryDatabaseLookups, FilmsPlatesAndFormes)
{
    // The film lookup takes no key, so its answer is the first row of the table, or no price when
    // the table is empty.
    const Rows film = rows("A_BCfL_QZ");
    EXPECT_EQ(lookups().GetFilmPrice(), cell(film.empty() ? nullptr : &film.front(), "元/P(16开)"));

    const Rows plates = rows("B_BCpS_QZ");
    // The flag selects the row: false reads the table's first row whatever its name, true reads
    // the first row named CTP版. The division selects the column, so 4 with true is the CTP版 row
    // under 元/四开(块).
    const QSqlRecord* ctp = firstWith(plates, {{"版材及晒图", "CTP版"}});
    const std::pair<qint16, const char*> columns[] = {
        {1, "元/全开(块)"}, {2, "元/对开(块)"}, {4, "元/四开(块)"}, {8, "元/八开(块)"}};
    for (const auto& [division, column] : columns) {
        EXPECT_EQ(lookups().GetPlatePrice(division, false), cell(plates.empty() ? nullptr : &plates.front(), column));
        EXPECT_EQ(lookups().GetPlatePrice(division, true), cell(ctp, column));
    }

    const Rows formes = rows("C_BCABC_QZ");
    // Looping over the rows themselves asks for each key the table holds. A repeated key is asked
    // again and still has to answer with its first row.
    for (const QSqlRecord& row : formes) {
        const QString item = row.value("项目").toString();
        const QSqlRecord* first = firstWith(formes, {{"项目", item}, {"收费规则", "默认执行"}});
        // An item without a 默认执行 row has no default price to compare with, so it is passed over.
        if (!first) continue;
        SCOPED_TRACE(item.toStdString());
        EXPECT_EQ(lookups().GetFormePrice(item), priced(first, "收费(元)"));
    }

    const Rows dieFormes = rows("G_BCGd_QZ");
    for (const QSqlRecord& row : dieFormes) {
        const QString size = row.value("印刷开幅").toString();
        const QSqlRecord* first = firstWith(dieFormes, {{"印刷开幅", size}});
        SCOPED_TRACE(size.toStdString());
        // With 1 as the last argument the price is the start price alone, and with 2 one step is
        // added: a start of 200 and a step of 30 give 230. The type picks the column group, P for
        // 包装(普通) and J for 礼品袋. The sum is made in float before conversion, so that it rounds as a
        // single.
        EXPECT_EQ(lookups().GetDieFormePrice(size, "包装(普通)", 1), singleCell(first, "P起点(元)"));
        EXPECT_EQ(lookups().GetDieFormePrice(size, "礼品袋", 2),
                  num::Money::fromSingle(single(first, "J起点(元)") + single(first, "J递增(元)")));
    }
}

TEST_F(FactoryDatabaseLookups, PrintingAndCutting)
{
    const Rows startup = rows("A_YSkJ_QZ");
    // The colour name selects the column and the press size the row. The labels differ in unit,
    // per 块 for one colour and per 套 for the rest, so column names cannot be put together from the
    // colour name alone.
    const std::pair<const char*, const char*> pressColours[] = {{"单色机", "单色机(元/块)"},
                                                                {"双色机", "双色机(元/套)"},
                                                                {"四色机", "四色机(元/套)"},
                                                                {"五色机", "五色机(元/套)"},
                                                                {"六色机", "六色机(元/套)"}};
    for (const QSqlRecord& row : startup) {
        const QString size = row.value("印机开幅").toString();
        const QSqlRecord* first = firstWith(startup, {{"印机开幅", size}});
        for (const auto& [colours, column] : pressColours) {
            SCOPED_TRACE(size.toStdString() + " " + colours);
            // The fee is dereferenced without a check, so each row must have all five colour
            // columns filled.
            EXPECT_EQ(lookups().GetStartupFee(colours, size),
                      (StartupFee{*cell(first, column), single(first, "起印点")}));
        }
    }

    const Rows print = rows("B_YSpY_QZ");
    const struct {
        const char* paper;
        qint16 grammage;
        qint16 colours;
    } papers[] = {{"铜版纸", 157, 1},  {"铜版纸", 157, 4}, {"铜版纸", 250, 4},  {"金银卡", 250, 4},
                  {"PVC胶片", 100, 4}, {"不干胶", 80, 4},  {"实地印刷", 157, 4}};
    const std::pair<qint16, const char*> printColumns[] = {
        {1, "全开机(元/千印)"}, {2, "对开机(元/千印)"}, {4, "四开机(元/千印)"}, {8, "八开机(元/千印)"}};
    for (const auto& p : papers) {
        // The expected row name comes from PrintRowName, so these checks cover the column and
        // value for that row, not the naming rule itself. If the table has no such row, the
        // expected answer is no price.
        const QSqlRecord* first = firstWith(print, {{"项目", PrintRowName(p.paper, p.grammage, p.colours)}});
        for (const auto& [division, column] : printColumns) {
            SCOPED_TRACE(std::string(p.paper) + " " + std::to_string(division));
            EXPECT_EQ(lookups().GetPrintPrice(p.paper, p.grammage, p.colours, division), cell(first, column));
        }
    }

    const Rows spot = rows("C_YStY_QZ");
    const std::pair<qint16, const char*> spotColumns[] = {
        {1, "全开(元/千印)"}, {2, "对开(元/千印)"}, {4, "四开(元/千印)"}, {8, "八开(元/千印)"}};
    // Areas come from the table and divisions from the list, so each stored area is tried against
    // all four format columns.
    for (const QSqlRecord& row : spot) {
        const QString area = row.value("占用幅面").toString();
        const QSqlRecord* first = firstWith(spot, {{"占用幅面", area}});
        for (const auto& [division, column] : spotColumns)
            EXPECT_EQ(lookups().GetSpotPrintPrice(division, area), cell(first, column)) << area.toStdString();
    }

    const Rows cut = rows("D_YSkL_QZ");
    // One grammage from inside each band: 100, 150 and 250. The band limits themselves are not
    // tried here.
    const std::pair<qint16, const char*> bands[] = {{100, "小于120克"}, {150, "120-200克"}, {250, "大于200克"}};
    for (const auto& [grammage, band] : bands) {
        const QSqlRecord* first = firstWith(cut, {{"克重范围", band}});
        const float minimum = single(first, "最低收费(元)");
        // The unit price is multiplied by the count in float and converted once at the end; 0.01
        // times 10 gives 0.1. The minimum is handed back beside the price rather than applied, so
        // a result below the minimum is normal.
        EXPECT_EQ(lookups().GetCutPriceSheet(grammage, 10),
                  (FoundPrice{num::Money::fromSingle(single(first, "毛料(元/开)") * 10), minimum}));
        EXPECT_EQ(lookups().GetCutPricePiece(grammage, 10),
                  (FoundPrice{num::Money::fromSingle(single(first, "成品料(元/拼)") * 10), minimum}));
    }
}

TEST_F(FactoryDatabaseLookups, Finishing)
{
    const char* films[] = {"光膜", "亚膜", "镭射膜"};
    const Rows laminateBySize = rows("B_GJfM_QZ");
    for (const QSqlRecord& row : laminateBySize) {
        const QString size = row.value("规格").toString();
        const QSqlRecord* first = firstWith(laminateBySize, {{"规格", size}});
        // A thickness of 1 is below the point where the surcharge starts, so the bare cell value
        // is expected. The film name plus "(元)" is the column name.
        for (const char* film : films)
            EXPECT_EQ(lookups().GetLaminatePrice(film, size, 1, PriceTable::BySheetSize),
                      singleCell(first, QString(film) + "(元)"))
                << size.toStdString();
    }
    // The per-area table is not searched by size: the first row answers whatever size is passed.
    const Rows laminatePerUnit = rows("B_GJfM2_QZ");
    for (const char* film : films)
        EXPECT_EQ(lookups().GetLaminatePrice(film, "", 1, PriceTable::PerArea),
                  singleCell(laminatePerUnit.empty() ? nullptr : &laminatePerUnit.front(), QString(film) + "(元)"));

    const Rows backing = rows("F_GJbB_QZ");
    // 瓦楞纸 maps to the 瓦楞类 row and, with the options set in SetUp, reads the column for material
    // included. 灰板纸 maps to the 版纸类 row and the plain square-metre column.
    EXPECT_EQ(lookups().GetBackingPrice("瓦楞纸"),
              singleCell(firstWith(backing, {{"背纸类", "瓦楞类"}}), "包材料则平米(元)"));
    EXPECT_EQ(lookups().GetBackingPrice("灰板纸"), singleCell(firstWith(backing, {{"背纸类", "版纸类"}}), "平米(元)"));

    // Varnish per item, for the items present; spot UV over 15 % of the sheet has a row of its own.
    const Rows varnishItems = rows("H_GJsY_QZ");
    // The finish asked for and the item stored are different words, for example 光油磨光 against
    // 光油+磨光, so the pairs are written out instead of being read from the table.
    const struct {
        const char* finish;
        bool largeSpot;
        const char* item;
    } finishes[] = {{"光油磨光", false, "光油+磨光"},
                    {"上光油", false, "光油"},
                    {"上吸塑油", false, "吸塑油"},
                    {"上UV油", false, "UV油"},
                    {"磨光", false, "磨光"},
                    {"局部UV", false, "局部UV油"},
                    {"局部UV", true, "局部UV面积大于15%"}};
    for (const auto& [finish, largeSpot, item] : finishes) {
        const QSqlRecord* first = firstWith(varnishItems, {{"项目", item}});
        if (!first) continue;
        EXPECT_EQ(lookups().GetVarnishPrice(finish, largeSpot, ""), priced(first, "收费(元)")) << item;
    }
    // Varnish by size, for the finishes priced straight from one cell.
    m_options.set(Opt::VarnishPerArea, "No");
    const Rows varnishSizes = rows("H_GJsY2_QZ");
    // 光油磨光 is absent because it has no column of its own in this table. The spot flag stays false
    // below, which keeps the large-area surcharge on 局部UV out of the expected value.
    const std::pair<const char*, const char*> plainFinishes[] = {{"上光油", "光油(元)"},
                                                                 {"上吸塑油", "吸塑油(元)"},
                                                                 {"上UV油", "UV油(元)"},
                                                                 {"局部UV", "局部UV油(元)"},
                                                                 {"磨光", "磨光(元)"}};
    for (const QSqlRecord& row : varnishSizes) {
        const QString size = row.value("开幅").toString();
        const QSqlRecord* first = firstWith(varnishSizes, {{"开幅", size}});
        for (const auto& [finish, column] : plainFinishes)
            EXPECT_EQ(lookups().GetVarnishPrice(finish, false, size),
                      (FoundPrice{num::Money::fromSingle(single(first, column)), single(first, "最低收费(元)")}))
                << size.toStdString() << " " << finish;
    }

    const Rows foilItems = rows("A_GJtJ2_QZ");
    for (const QSqlRecord& row : foilItems) {
        const QString item = row.value("加工项目").toString();
        const QSqlRecord* first = firstWith(foilItems, {{"加工项目", item}});
        // In the per-area table the item is the whole key, so the division of 0 plays no part.
        EXPECT_EQ(lookups().GetFoilPrice(item, PriceTable::PerArea, 0), priced(first, "加工费(元)"))
            << item.toStdString();
    }
    const Rows textureItems = rows("G_GJyW2_QZ");
    for (const QSqlRecord& row : textureItems) {
        const QString item = row.value("项目").toString();
        const QString state = row.value("面积状态").toString();
        // GetTexturePrice takes the area state as a flag, so only these two states can be asked
        // for.
        if (state != "整版" && state != "局部") continue;
        const QSqlRecord* first = firstWith(textureItems, {{"项目", item}, {"面积状态", state}});
        EXPECT_EQ(lookups().GetTexturePrice(item, state == "整版", 0), priced(first, "收费(元)")) << item.toStdString();
    }

    // Tables keyed by size class: each class row through a division that reaches it.
    m_options.set(Opt::TexturePerArea, "No");
    const Rows foilSizes = rows("A_GJtJ3_QZ");
    const Rows textureSizes = rows("G_GJyW_QZ");
    // This table keeps its minimum charges in a row of their own, one per column, while the foil
    // table has a minimum in each row. That is why priced() serves foil but not texture.
    const QSqlRecord* textureMinimum = firstWith(textureSizes, {{"印张开幅", "最低收费"}});
    for (const char* sizeClass : {"全开", "2-3开", "4-7开", "8开以上"}) {
        // The map gives a sample division inside the class, such as 5 for 4-7开. at() throws for a
        // label that is not in the map, so a new class needs an entry there first.
        const qint16 division = kDivisionOfClass.at(sizeClass);
        const QSqlRecord* foil = firstWith(foilSizes, {{"印张开幅", sizeClass}});
        EXPECT_EQ(lookups().GetFoilPrice("烫金", PriceTable::BySheetSize, division), priced(foil, "烫金(元)"))
            << sizeClass;
        EXPECT_EQ(lookups().GetFoilPrice("压凸", PriceTable::BySheetSize, division), priced(foil, "压凸(元)"))
            << sizeClass;
        const QSqlRecord* texture = firstWith(textureSizes, {{"印张开幅", sizeClass}});
        EXPECT_EQ(lookups().GetTexturePrice("压纹", true, division),
                  (FoundPrice{*cell(texture, "压纹(元)"), single(textureMinimum, "压纹(元)")}))
            << sizeClass;
        EXPECT_EQ(lookups().GetTexturePrice("浮雕", true, division),
                  (FoundPrice{*cell(texture, "浮雕(元)"), single(textureMinimum, "浮雕(元)")}))
            << sizeClass;
    }
    const Rows dieCut = rows("C_GJmQ2_QZ");
    // The last class is spelled 8开及以上 here but 8开以上 in the foil and texture tables. The map sends
    // both spellings to division 8.
    for (const char* sizeClass : {"全开", "2-3开", "4-7开", "8开及以上"}) {
        const QSqlRecord* first = firstWith(dieCut, {{"印张开幅", sizeClass}});
        const qint16 division = kDivisionOfClass.at(sizeClass);
        // 100, 200 and 400 each fall in a different grammage column. 不干胶纸 has a column of its own
        // that is chosen by paper.
        EXPECT_EQ(lookups().GetDieCutPrice("铜版纸", division, 100), cell(first, "纸克数<=120克(元)")) << sizeClass;
        EXPECT_EQ(lookups().GetDieCutPrice("铜版纸", division, 200), cell(first, "纸克数121-350克(元)")) << sizeClass;
        EXPECT_EQ(lookups().GetDieCutPrice("铜版纸", division, 400), cell(first, "纸克数>350克(元)")) << sizeClass;
        EXPECT_EQ(lookups().GetDieCutPrice("不干胶纸", division, 80), cell(first, "不干胶纸(元)")) << sizeClass;
    }
    const Rows glue = rows("D_GJnH_QZ");
    // The method names the column and the division the row. The table gives no minimum charge, so
    // the bare price is compared.
    for (const char* sizeClass : {"16开以下", "17-32开", "33-64开", "大于64开"}) {
        const QSqlRecord* first = firstWith(glue, {{"规格", sizeClass}});
        const qint16 division = kDivisionOfClass.at(sizeClass);
        EXPECT_EQ(lookups().GetGluePrice(division, "手粘"), cell(first, "手粘(元/万个)")) << sizeClass;
        EXPECT_EQ(lookups().GetGluePrice(division, "机粘"), cell(first, "机粘(元/万个)")) << sizeClass;
        EXPECT_EQ(lookups().GetGluePrice(division, "单撕"), cell(first, "单撕(元/万个)")) << sizeClass;
    }
    const Rows bags = rows("E_GJlP_QZ");
    // The last label reads <=6开, yet it is reached through division 12: it serves the divisions
    // above 6.
    for (const char* sizeClass : {"全开", "2-3开", "4开", "5-6开", "<=6开"}) {
        const QSqlRecord* first = firstWith(bags, {{"开幅", sizeClass}});
        const qint16 division = kDivisionOfClass.at(sizeClass);
        // 钢刀版 asks for the plate-making fee and the other call for the gluing price per bag. Both
        // come from one row and so share its minimum charge.
        EXPECT_EQ(lookups().GetBagPrice(division, "钢刀版"), priced(first, "制版费(元)")) << sizeClass;
        EXPECT_EQ(lookups().GetBagPrice(division, ""), priced(first, "粘袋_穿绳(元/个)")) << sizeClass;
    }
}

TEST_F(FactoryDatabaseLookups, PrepressAndBinding)
{
    const Rows design = rows("A_YQsj_QZ");
    // The rule is part of the key because an item can also have rows under other rules.
    const QSqlRecord* designRow = firstWith(design, {{"项目", "设计"}, {"收费规则", "默认执行"}});
    const QSqlRecord* productionRow = firstWith(design, {{"项目", "制作"}, {"收费规则", "默认执行"}});
    // The job type selects the column, and design and production are two rows of one table, so a
    // single list serves both lookups.
    const std::pair<const char*, const char*> types[] = {
        {"包装(普通)", "包装类(元)"}, {"礼品袋", "平面广告商标类(元)"}, {"书版", "书版类(元/P)"}};
    for (const auto& [type, column] : types) {
        EXPECT_EQ(lookups().GetDesignPrice(type), cell(designRow, column)) << type;
        EXPECT_EQ(lookups().GetProductionPrice(type), cell(productionRow, column)) << type;
    }
    // The temporary row list lives until the end of the full expression, and cell() has copied the
    // value out by then, so the pointer from firstWith() does not dangle.
    EXPECT_EQ(lookups().GetAlbumDesignPrice(),
              cell(firstWith(rows("D_YQSJpic_QZ"), {{"收费规则", "默认执行"}}), "收费(元)"));

    const Rows proofs = rows("C_YQpic_QZ");
    const std::pair<const char*, const char*> proofTypes[] = {{"喷墨打样", "喷墨(元/P)"},
                                                              {"数码打样", "数码(元/P)"},
                                                              {"印刷打样", "印刷(元/P)"},
                                                              {"印刷打样(专色)", "专色(元/色)"}};
    for (const QSqlRecord& row : proofs) {
        const QString item = row.value("项目").toString();
        if (item == "图文单色") continue; // asked for, it reads the 图文类 row
        const QSqlRecord* first = firstWith(proofs, {{"项目", item}});
        for (const auto& [type, column] : proofTypes) {
            // The result pairs the proof price with the row's 出片 price, which is the same whatever
            // the proof type. With the last argument false the proof price is the cell as it
            // stands.
            EXPECT_EQ(lookups().GetProofPrice(item, type, false),
                      (ProofPrice{*cell(first, column), single(first, "出片(元/P)")}))
                << item.toStdString() << " " << type;
        }
    }

    // The table is not searched by key: the text class picks a column of the first row.
    const Rows typeset = rows("B_YQtxt_QZ");
    const QSqlRecord* typesetRow = typeset.empty() ? nullptr : &typeset.front();
    for (const char* textClass : {"纯中文", "表格", "科技类", "外文类"})
        EXPECT_EQ(lookups().GetTypesetPrice(textClass), cell(typesetRow, QString(textClass) + "(元/P)"));

    const Rows binding = rows("A_SbzD_QZ");
    const QSqlRecord* bindingRow = binding.empty() ? nullptr : &binding.front();
    // The binding asked for is 骑马装 while its column is called 骑马订, so the column cannot be derived
    // from the name as it is for typesetting.
    const std::pair<const char*, const char*> bindings[] = {
        {"骑马装", "骑马订(元)"}, {"胶订", "胶订(元)"}, {"平订", "平订(元)"}, {"锁线", "锁线(元)"}};
    for (const auto& [kind, column] : bindings)
        EXPECT_EQ(lookups().GetBindingPrice(kind), cell(bindingRow, column));

    const Rows cover = rows("B_SbFm_QZ");
    EXPECT_EQ(lookups().GetCoverFormePrice(), cell(cover.empty() ? nullptr : &cover.front(), "模切版费(元/块)"));
}

} // namespace
