/*
 * Checks the book geometry helpers against hand-worked values: films per copy, trim sizes per
 * division, the division combo and press wording. The tests call free functions directly and share
 * no state, so their order doesn't matter. Adding a division to the shared table changes the
 * totals expected here.
 */
#include "engine/book_geometry.h"
#include "engine/quote_form.h"
#include "support/error_kind.h"

#include <gtest/gtest.h>

using namespace tarvex;
using namespace tarvex::bookGeometry;
using namespace tarvex::testing;

TEST(SheetsPerCopy, FilmsOfASheetRoundFromAHalfUp)
{
    // Rounding goes to one place first, and the half test looks at that result: 2.456 becomes 2.5,
    // then 2, while 2.25 becomes 2.2 and stays. Testing for the half before rounding would leave
    // 2.456 at 2.5.
    const struct {
        const char* sheet;
        qint16 kai;
        float count;
        qint16 pages;
        bool singleSided;
        float films;
    } cases[] = {
        {"正度", 16, 1, 4, false, 2},   // 0.054 / 0.054 / 4 × 2 sides × 4 colours
        {"正度", 16, 1, 5, false, 2},   // 2.5, from a half up to whole: to even
        {"正度", 16, 1, 7, false, 4},   // 3.5 to even
        {"正度", 16, 1, 9, true, 2.2f}, // 2.25 to one place; below a half the tenth stands
        {"正度", 16, 1, 3, true, 1},    // 0.75 raised to one film
        {"正度", 8, 1, 4, false, 4},    // 0.107 / 0.054 × 2 = 3.96, 4.0
        {"正度", 2, 1, 1, true, 2},     // 0.43 (0.4295 to even) / 0.054 / 4 = 1.99, 2.0
        {"大度", 16, 1, 4, false, 2},   // 1.061 / 16 unrounded: 2.456, 2.5, to even
        {"196*273", 0, 1, 4, false, 2}, // a size ignores the division: 0.054 m2
        {"无", 16, 1, 4, false, 1},     // no sheet: 0 raised to one film
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sheet) + " " + std::to_string(c.kai) + " " + std::to_string(c.pages));
        EXPECT_FLOAT_EQ(SheetsPerCopy(c.sheet, c.kai, c.count, c.pages, c.singleSided), c.films);
    }
    EXPECT_EQ(errorKindOf([] { SheetsPerCopy("210*abc", 16, 1, 4, false); }), OperationError::Kind::Conversion);
    // A zero division fails only when a named sheet has to be divided; the explicit size above
    // accepts it.
    EXPECT_EQ(errorKindOf([] { SheetsPerCopy("正度", 0, 1, 4, false); }), OperationError::Kind::DivisionByZero);
}

TEST(StandardSizes, DivisionsAndTheirPieces)
{
    const QStringList sizes24 = ListTrimSizes(24);
    ASSERT_EQ(sizes24.size(), 8);
    EXPECT_EQ(sizes24.first(), "正度: 182 * 196");
    EXPECT_EQ(sizes24.last(), "大度: 187 * 222");
    EXPECT_EQ(ListTrimSizes(16), QStringList({"正度: 196 * 273", "大度: 222 * 298"}));
    // A division without listed pieces gives an empty list, not an error.
    EXPECT_TRUE(ListTrimSizes(26).isEmpty());

    // Every division offered has its pieces in both series: 106 in all.
    int entries = 0;
    for (qint16 kai : kKaiNumbers) {
        const QStringList sizes = ListTrimSizes(kai);
        EXPECT_EQ(sizes.filter("正度: ").size(), sizes.filter("大度: ").size()) << kai;
        EXPECT_FALSE(sizes.isEmpty()) << kai;
        entries += int(sizes.size());
    }
    // The total catches a piece missing from both series, which the equal counts above would let
    // through.
    EXPECT_EQ(entries, 106);

    QuoteForm form;
    FormControl& combo = form.StrComYStype;
    // This entry must vanish: filling replaces the old items, so 6 comes first, and selects 16.
    combo.addItem("书版");
    FillKaiCombo(combo);
    ASSERT_EQ(combo.listCount(), 27);
    EXPECT_EQ(combo.items().first(), "6");
    EXPECT_EQ(combo.items().last(), "72");
    EXPECT_EQ(combo.text(), "16");
}

TEST(StandardSizes, PressNames)
{
    // Codes 3, 7 and 9 take the name of the class below them but have no size character.
    const struct {
        qint16 code;
        const char* name;
        const char* sizeChar;
    } cases[] = {{1, "全开机", "全"}, {2, "对开机", "对"}, {3, "对开机", ""}, {4, "四开机", "四"},
                 {7, "四开机", ""},   {8, "八开机", "八"}, {9, "八开机", ""}, {0, "", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(PressName(c.code), c.name) << c.code;
        EXPECT_EQ(PressSizeChar(c.code), c.sizeChar) << c.code;
    }
}
