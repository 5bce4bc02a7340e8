/*
 * Checks how a table's field names become grid columns with width, caption, alignment and number
 * format, and how cell values are shown in those formats. Expected widths are multiples of 95
 * twips, one unit per narrow character and two per Chinese one, and captions are centred with
 * leading blanks. A star in the caption marks a required column, and the name after it can be read
 * back from the caption.
 */
#include "editor/column_layout.h"
#include "pricingdb/editor_catalogue.h"
#include "pricingdb/schema.h"

#include <gtest/gtest.h>

using namespace tarvex;
using namespace tarvex::columnLayout;

namespace {

// Lays out the whole table when its specification is known, otherwise just the one field. A
// missing column is reported without stopping the test, and the empty layout returned then fails
// the caller's comparisons too.
ColumnLayout layoutOf(const QString& table, const QString& field)
{
    const TableSpec* spec = findTableSpec(table);
    const QStringList fields = spec ? spec->fieldNames() : QStringList{field};
    for (const ColumnLayout& column : LayoutGridColumns(table, fields))
        if (column.field == field) return column;
    ADD_FAILURE() << "no column " << field.toStdString() << " in " << table.toStdString();
    return {};
}

} // namespace

TEST(ColumnLayout, CaptionsWidthsAndFormatsOfTheNamedColumns)
{
    struct Case {
        const char* table;
        const char* field;
        int twips;
        const char* caption;
        bool right;
        const char* format;
    };
    // Widths divide by 95: 2375 is 25 units, and a four-unit caption leaves 21, half of which is
    // 10.5, so ten blanks go in front. With 1425 it is 15 units, 11 left over, 5.5 and six blanks.
    const Case cases[] = {
        {"A_CLseet_QZ", "备 注", 1330, "    备 注", false, ""},
        {"A_CLseet_QZ", "元/吨", 950, " * 元/吨", true, "########0.00"},
        {"A_CLseet_QZ", "品牌/产地", 950, "品牌/产地", false, ""},
        {"A_CLseet_QZ", "加工损耗比%", 1330, "* 加工损耗比%", false, ""},
        // Halves of the centring go to the even neighbour: 10.5 -> 10, 5.5 -> 6.
        {"C_BCABC_QZ", "备注", 2375, "          备注", false, ""},
        {"B_BCpS_QZ", "备注", 1425, "      备注", false, ""},
        {"D_CLseet_QZ", "规 格", 855, "  规 格", false, ""},
        {"D_CLseet_QZ", "等级", 475, "等级", false, ""},
        {"B_SbFm_QZ", "裱糊(元/cm2)", 1330, "* 裱糊(元/cm2)", true, "########0.0000"},
        {"B_SbFm_QZ", "模切版费(元/块)", 1710, "* 模切版费(元/块)", true, "########0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.field);
        const ColumnLayout column = layoutOf(c.table, c.field);
        EXPECT_EQ(column.widthTwips, c.twips);
        EXPECT_EQ(column.caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(column.alignment, c.right ? Qt::AlignRight : Qt::AlignHCenter);
        EXPECT_EQ(column.format, QString::fromUtf8(c.format));
    }
    for (const char* table : {"A_CLseet_QZ", "B_CLytM_QZ", "C_CLdhL_QZ", "D_CLseet_QZ"}) {
        const ColumnLayout id = layoutOf(table, "ID");
        EXPECT_EQ(id.widthTwips, 380) << table;
        // At 15 twips a pixel, 380 gives 25.33, and the fraction is dropped.
        EXPECT_EQ(id.widthPixels(), 25);
        EXPECT_EQ(id.alignment, Qt::AlignHCenter);
    }
}

TEST(ColumnLayout, EveryFieldOfEveryCatalogueTableHasItsLayout)
{
    for (const auto& entry : editorCatalogue::entries()) {
        const TableSpec* spec = findTableSpec(entry.table);
        // Fatal, because the loop below dereferences the specification.
        ASSERT_NE(spec, nullptr) << entry.table.toStdString();
        for (const QString& field : spec->fieldNames())
            EXPECT_FALSE(ColumnSpec(entry.table, field).isEmpty())
                << entry.table.toStdString() << " " << field.toStdString();
    }
    const auto rules = LayoutGridColumns("A_Opt_QZ", findTableSpec("A_Opt_QZ")->fieldNames());
    ASSERT_EQ(rules.size(), 25u);
    // The caption is trimmed first, since centring may put blanks before the star.
    for (const ColumnLayout& column : rules)
        EXPECT_TRUE(column.required && column.caption.trimmed().startsWith("* ")) << column.field.toStdString();
    // Captions compare exactly, blanks inside included.
    EXPECT_EQ(ColumnSpec("A_CLseet_QZ", "备注"), "");
    // The table name is case-sensitive as well.
    EXPECT_EQ(ColumnSpec("a_clseet_qz", "备 注"), "");
}

TEST(ColumnLayout, AColumnWithoutALayoutGetsADefault)
{
    // Neither name has a layout of its own, so the width comes from the text. Three Chinese
    // characters need 6 units and are raised to 8, which leaves one blank in front; nine need 18
    // and fill the column exactly.
    const auto layout = LayoutGridColumns("A_CLseet_QZ", {"新字段", "一个很长的新字段名"});
    ASSERT_EQ(layout.size(), 2u);
    EXPECT_EQ(layout[0].widthTwips, 760); // 8 units at least
    EXPECT_EQ(layout[0].caption, " 新字段");
    EXPECT_EQ(layout[1].widthTwips, 95 * 18);
    EXPECT_EQ(layout[1].caption, "一个很长的新字段名");
    for (const ColumnLayout& column : layout) {
        EXPECT_FALSE(column.required);
        EXPECT_FALSE(column.money);
        EXPECT_EQ(column.alignment, Qt::AlignHCenter);
    }
    EXPECT_TRUE(LayoutGridColumns("Unknown_QZ", {}).empty());
}

TEST(ColumnLayout, MoneyTextsAndRequiredNames)
{
    EXPECT_EQ(formatCell(12.5, kMoneyFormat), "12.50");
    EXPECT_EQ(formatCell(QString("3"), kMoneyFormat), "3.00");
    EXPECT_EQ(formatCell(0.035, kFineMoneyFormat), "0.0350");
    EXPECT_EQ(formatCell(1234567.126, kMoneyFormat), "1234567.13");
    // A negative amount that rounds to zero loses its sign.
    EXPECT_EQ(formatCell(-0.001, kMoneyFormat), "0.00");
    EXPECT_EQ(formatCell(QVariant(), kMoneyFormat), "");
    // Text that is not a number passes through unchanged, and an empty value stays empty instead
    // of becoming 0.00.
    EXPECT_EQ(formatCell(QString("abc"), kMoneyFormat), "abc");
    EXPECT_EQ(formatCell(12.5, ""), "12.5");

    // Blanks before the star are skipped, but the one after it stays in the name. An empty result
    // means the column is not required.
    EXPECT_EQ(requiredName(" * 元/吨"), " 元/吨");
    EXPECT_EQ(requiredName("* 品 种"), " 品 种");
    EXPECT_EQ(requiredName("    备 注"), "");
    EXPECT_EQ(requiredName(""), "");
}
