/*
 * Checks the material lists against the fixture's rows: which kinds each list offers, which
 * records a search puts in the grid, and what is told when there are none. A search takes the
 * list's index, a kind and a size name, fills the one shared record grid and reports through
 * notFound. Each search replaces the records of the last, so the grid must be read before the next
 * one. Paper searches depend on the sheet family, while film and foil are searched with an empty
 * size name.
 */
#include "job_inputs_fixture.h"

using namespace tarvex;
using tarvex::testing::JobInputsFixture;

namespace {

class ListsTest : public JobInputsFixture {
  protected:
    MaterialLists& lists() { return panel->lists(); }
    QStringList items(Material row) { return f().StrComCL[row].items(); }
    // The sizes of the records a search finds, or nothing when it finds none.
    QStringList sizesFound(int index, const QString& kind, const QString& sizeName)
    {
        // Column 5 holds the size in the paper tables only, so this helper suits indexes 0 and 1;
        // for film the same column is the weight per square metre.
        bool notFound = false;
        lists().ShowMaterialRecords(index, kind, sizeName, notFound);
        return notFound ? QStringList() : gridColumn(5);
    }
};

TEST_F(ListsTest, KindsComeInTheirFirstOrderWithNoneLastAndSelected)
{
    open();
    // The five 铜版纸 rows give one entry and the blank kind gives none, while " A " keeps its
    // spaces. 瓦楞纸 and 黄纸板 are offered for backing only.
    EXPECT_EQ(items(Material::Paper),
              (QStringList{"铜版纸", " A ", "O'Neil", "白卡纸", "Kraft", "80%", "80%x", "不干胶纸", "牛皮纸", "无"}));
    EXPECT_EQ(items(Material::Backing), (QStringList{"铜版纸", "瓦楞纸", " A ", "O'Neil", "白卡纸", "Kraft", "80%",
                                                     "80%x", "黄纸板", "不干胶纸", "牛皮纸", "无"}));
    EXPECT_EQ(items(Material::Film), (QStringList{"光膜", "亚膜", "无"}));
    EXPECT_EQ(items(Material::Foil), (QStringList{"金色", "无"}));
    for (Material row : {Material::Paper, Material::Backing, Material::Film, Material::Foil})
        EXPECT_EQ(f().StrComCL[row].text(), "无");
    EXPECT_TRUE(prompts.shown().empty());

    // A book offers none of the special papers in either list.
    lists().ReloadPaperKinds(true);
    // Gone for a book are 瓦楞纸, 黄纸板 and both kinds of D_CLseet_QZ.
    const QStringList book{"铜版纸", " A ", "O'Neil", "白卡纸", "Kraft", "80%", "80%x", "无"};
    EXPECT_EQ(items(Material::Paper), book);
    EXPECT_EQ(items(Material::Backing), book);

    // The paper table as the editor may leave it, with a kind left empty.
    execute(QStringLiteral("INSERT INTO \"SeetTmpTable\" (\"品 种\") VALUES (NULL)"));
    lists().ReloadPaperKinds(false);
    // Nine kinds and 无: the row with a null kind adds no empty entry.
    EXPECT_EQ(items(Material::Paper).size(), 10);
    EXPECT_EQ(items(Material::Film), (QStringList{"光膜", "亚膜", "无"}));
}

TEST_F(ListsTest, PaperRecordsFollowTheSheetFamily)
{
    open();
    const QString coated = QStringLiteral("铜版纸");
    // A family takes in its own name, the shared 正/大度 and its exact measure, so 正/大度 is found
    // under 正度 and 大度 alike.
    EXPECT_EQ(sizesFound(0, coated, "正度"), (QStringList{"正度", "正/大度", "1092*787"}));
    EXPECT_EQ(sizesFound(0, coated, "大度"), (QStringList{"正/大度", "1194*889"}));
    // Only the three standard texts are kept out: a record stored as "正度" is another size.
    EXPECT_EQ(sizesFound(0, coated, "其它"), (QStringList{"正度", "880*1230"}));
    const QStringList all{"正度", "正/大度", "1092*787", "1194*889", "880*1230"};
    EXPECT_EQ(sizesFound(0, coated, "全部"), all);
    EXPECT_EQ(sizesFound(0, coated, "自定"), all);
    // The backing paper searches every size.
    EXPECT_EQ(sizesFound(1, QStringLiteral("牛皮纸"), "全部"), QStringList{"1194*889"});

    const RecordGridModel& grid = lists().recordGrid();
    EXPECT_EQ(grid.cellText(1, 7), "6800.00");
    // Row 0 carries the field names and column 0 no field, so the first field is in column 1.
    EXPECT_EQ(grid.data(grid.index(0, 7)).toString(), "元/吨");
    EXPECT_EQ(grid.data(grid.index(0, 0)).toString(), "");
    EXPECT_EQ(grid.data(grid.index(1, 3), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    EXPECT_EQ(grid.columnCount(), 11);
    EXPECT_EQ(grid.columnWidth(0), 300);
    EXPECT_EQ(grid.columnWidth(10), 1200);
}

TEST_F(ListsTest, AKindMatchesIgnoringLetterCaseAndNothingElse)
{
    open();
    EXPECT_EQ(sizesFound(0, "kraft", "全部"), QStringList{"1092*787"});
    EXPECT_EQ(gridColumn(2), QStringList{"Kraft"});
    // As a pattern, 80% would also match 80%x; one record shows that the sign is taken literally.
    EXPECT_EQ(sizesFound(0, "80%", "全部").size(), 1);
    EXPECT_EQ(gridColumn(2), QStringList{"80%"});
    // The underscore is no wildcard either, or 80_ would find 80%.
    EXPECT_TRUE(sizesFound(0, "80_", "全部").isEmpty());
    // The quote in the kind must not end the text inside the statement.
    EXPECT_EQ(sizesFound(0, "O'Neil", "正度"), QStringList{"1092*787"});
    EXPECT_EQ(sizesFound(0, " A ", "全部").size(), 1);

    bool notFound = false;
    lists().ShowMaterialRecords(2, "光膜", QString(), notFound);
    EXPECT_FALSE(notFound);
    const RecordGridModel& grid = lists().recordGrid();
    EXPECT_EQ(grid.recordCount(), 1);
    // The weight keeps its four decimals, while prices are shown with two: 18 becomes 18.00, and
    // the foil's 1.2 becomes 1.20.
    EXPECT_EQ(grid.cellText(1, 5), "0.0175");
    EXPECT_EQ(grid.cellText(1, 6), "18.00");
    // Foil is searched by its colour, the second field of its table, and not by the 种类 field.
    lists().ShowMaterialRecords(3, "金色", QString(), notFound);
    EXPECT_EQ(grid.cellText(1, 6), "1.20");
}

TEST_F(ListsTest, NoRecordsIsToldAndLeavesAnEmptyGrid)
{
    open();
    // The message names the measure in place of the family: 大度 is told as 1194*889 and 正度 as
    // 1092*787, but 其它 stays as it is. 白卡纸 has records, yet its size 不详 belongs to neither family.
    const struct {
        int index;
        const char* kind;
        const char* sizeName;
        const char* message;
    } cases[] = {
        {0, "Kraft", "大度",
         "对不起,您的数据库找不到 Kraft 1194*889 规格的记录,请先建立该数据库,或另选规格或采用'自定'印张模式.    "},
        {0, "白卡纸", "正度",
         "对不起,您的数据库找不到 白卡纸 1092*787 规格的记录,请先建立该数据库,或另选规格或采用'自定'印张模式.    "},
        {0, "Kraft", "其它",
         "对不起,您的数据库找不到 Kraft 其它 规格的记录,请先建立该数据库,或另选规格或采用'自定'印张模式.    "},
        {2, "镭射膜", "", "对不起,您的数据库找不到 镭射膜 膜材料 品种的记录,请先建立该数据库.    "},
        {3, "银色", "", "对不起,您的数据库找不到 银色 电化铝 品种的记录,请先建立该数据库.    "},
    };
    for (const auto& c : cases) {
        prompts.clear();
        // Starts false in each round, so a true value can only come from this search.
        bool notFound = false;
        lists().ShowMaterialRecords(c.index, QString::fromUtf8(c.kind), QString::fromUtf8(c.sizeName), notFound);
        EXPECT_TRUE(notFound) << c.kind;
        ASSERT_EQ(prompts.shown().size(), 1u);
        EXPECT_EQ(prompts.last().text, QString::fromUtf8(c.message));
        EXPECT_EQ(prompts.last().icon, PromptIcon::Exclamation);
        // The field names stay, without a record.
        EXPECT_EQ(lists().recordGrid().rowCount(), 1);
    }
}

TEST_F(ListsTest, ATableThatCannotBeReadIsToldOnceAndItsListOffersNone)
{
    // The table is dropped before open(), because the lists are first filled during the load.
    execute(QStringLiteral("DROP TABLE \"C_CLdhL_QZ\""));
    open();
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(prompts.last().text.contains("C_CLdhL_QZ"));
    EXPECT_EQ(prompts.last().icon, PromptIcon::Critical);
    EXPECT_EQ(items(Material::Foil), QStringList{"无"});
    // One unreadable table does not stop the other lists from filling.
    EXPECT_EQ(items(Material::Film), (QStringList{"光膜", "亚膜", "无"}));

    prompts.clear();
    bool notFound = false;
    lists().ShowMaterialRecords(3, "金色", QString(), notFound);
    EXPECT_TRUE(notFound);
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(prompts.last().text.contains("C_CLdhL_QZ"));
    // A failed read leaves not even the row of field names, unlike a search that finds no record,
    // which keeps that one row.
    EXPECT_EQ(lists().recordGrid().rowCount(), 0);
}

} // namespace
