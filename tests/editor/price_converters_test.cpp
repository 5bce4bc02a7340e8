/*
 * Feeds PriceConverters through its change and click handlers and compares the texts it shows with
 * figures worked out by hand. The name of the table decides the path: the paper table leads to the
 * size and grammage conversion between three prices, film and foil to a value per square metre of
 * a roll. Each handler recalculates before it returns, so results are read straight after the last
 * input. The order of inputs matters for paper, where choosing a price kind clears the prices
 * typed before it.
 */
#include "editor/price_converters.h"

#include <gtest/gtest.h>

using namespace tarvex;

namespace {

const QString kPaper = QStringLiteral("A_CLseet_QZ");
const QString kFilm = QStringLiteral("B_CLytM_QZ");
const QString kFoil = QStringLiteral("C_CLdhL_QZ");

// The paper converter opened on the paper table, the size and grammage set as a user does.
PriceConverters paperConverter(const QString& size, const QString& grams)
{
    // Opening the converter fills the list of sizes, so it has to come before the size is looked
    // up there; a size not in the list would pass -1 to ComEdit_Click.
    PriceConverters converters;
    converters.Cmdflexible_Click(kPaper);
    converters.Text1_Change(0, grams);
    converters.ComEdit_Click(static_cast<int>(converters.controls().ComEdit.indexOf(size)));
    return converters;
}

// Follows the numbering of the price kinds: 0 per sheet, 1 per tonne, 2 per square metre.
std::array<bool, 3> enabledOptions(const ConverterControls& c)
{
    return {c.Option1[0].enabled, c.Option1[1].enabled, c.Option1[2].enabled};
}

} // namespace

TEST(PaperConverter, TurnsOnePriceIntoTheOtherTwo)
{
    // The labels and derived prices are the two kinds left over once the typed one is taken out,
    // in the order tonne, sheet, square metre.
    struct Case {
        const char* size;
        const char* grams;
        int kind;
        const char* typed;
        const char* sheetsPerTonne;
        std::array<const char*, 2> labels;
        std::array<const char*, 2> derived;
    };
    // Rounding makes the way back inexact: 6000 a tonne gives 1.55 a sheet, but 1.55 times 3879
    // sheets gives 6012 a tonne.
    const Case cases[] = {
        // 0.2578 kg a sheet: 3879 sheets a tonne, 1.55 a sheet, 1.55 / 0.8594 m².
        {"1092*787", "300", PriceConverters::PerTonne, "6000", "3879", {"张价", "平米价"}, {"1.55", "1.80"}},
        {"1092*787", "300", PriceConverters::PerSheet, "1.55", "3879", {"吨价", "平米价"}, {"6012", "1.80"}},
        {"1092*787", "300", PriceConverters::PerSquareMetre, "1.80", "3879", {"吨价", "张价"}, {"6000", "1.55"}},
        // Without a size only the area per tonne counts: 6000 / 3333.3.
        {"不详", "300", PriceConverters::PerTonne, "6000", "0", {"张价", "平米价"}, {"0.00", "1.80"}},
        {"1194*889", "250", PriceConverters::PerTonne, "7000", "3768", {"张价", "平米价"}, {"1.86", "1.75"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.size) + " " + c.typed);
        PriceConverters converters = paperConverter(QString::fromUtf8(c.size), c.grams);
        // The kind is chosen before the price is typed, because choosing one sets all three prices
        // back to 0.
        converters.selectOption(c.kind);
        converters.TxtJE_Change(0, c.typed);
        const ConverterControls& shown = converters.controls();
        EXPECT_EQ(shown.Text1[1], c.sheetsPerTonne);
        EXPECT_EQ(shown.LabN, QString::number(c.kind));
        EXPECT_EQ(shown.LabJE[0], QString::fromUtf8(c.labels[0]));
        EXPECT_EQ(shown.LabJE[1], QString::fromUtf8(c.labels[1]));
        EXPECT_EQ(shown.TxtJE[1], c.derived[0]);
        EXPECT_EQ(shown.TxtJE[2], c.derived[1]);
    }
}

TEST(PaperConverter, OffersOnlyThePriceKindsTheSizeAndGrammageAllow)
{
    // Without a sheet size there is no weight of a sheet, so the tonne price, which needs the
    // grammage alone, is the one kind left to type.
    PriceConverters unknownSize = paperConverter(QStringLiteral("不详"), QStringLiteral("300"));
    EXPECT_EQ(enabledOptions(unknownSize.controls()), (std::array<bool, 3>{false, true, false}));
    EXPECT_TRUE(unknownSize.controls().Option1[PriceConverters::PerTonne].checked);

    // A lone 克 holds no number and counts as no grammage; the size still allows a price per sheet.
    PriceConverters noGrammage = paperConverter(QStringLiteral("1092*787"), QStringLiteral("克"));
    EXPECT_EQ(enabledOptions(noGrammage.controls()), (std::array<bool, 3>{true, false, false}));
    EXPECT_TRUE(noGrammage.controls().Option1[PriceConverters::PerSheet].checked);
    EXPECT_EQ(noGrammage.controls().LabN, "0");

    PriceConverters nothing = paperConverter(QStringLiteral("不详"), QString());
    EXPECT_EQ(enabledOptions(nothing.controls()), (std::array<bool, 3>{false, false, false}));
    EXPECT_FALSE(nothing.controls().FraMove);

    // A typed price is converted again when the grammage changes under it; a new price
    // kind starts from nothing.
    PriceConverters both = paperConverter(QStringLiteral("1092*787"), QStringLiteral("300"));
    both.TxtJE_Change(0, QStringLiteral("6000"));
    both.Text1_Change(0, QStringLiteral("250"));
    // A sheet weighs 0.8594 m² times 0.25 kg, rounded to four places 0.2149 kg, and 1000 / 0.2149
    // gives 4653; the unrounded weight would give 4654. The price follows as 6000 / 4653 = 1.29.
    EXPECT_EQ(both.controls().Text1[1], "4653");
    EXPECT_EQ(both.controls().TxtJE[1], "1.29");
    both.selectOption(PriceConverters::PerSheet);
    EXPECT_EQ(both.controls().TxtJE, (std::array<QString, 3>{"0", "0", "0"}));
}

TEST(PaperConverter, TogglingKeepsTheNineSizesOnceEach)
{
    PriceConverters converters;
    EXPECT_FALSE(converters.controls().open());
    // An odd number of clicks ends open. The list has been filled three times by then and must
    // still hold nine sizes, so opening may not append to what is there.
    for (int i = 0; i < 5; ++i)
        converters.Cmdflexible_Click(kPaper);
    // A reference to the live controls, so the checks after the sixth click see the closed state
    // without fetching it again.
    const ConverterControls& c = converters.controls();
    EXPECT_TRUE(c.open());
    EXPECT_EQ(c.windowHeight, 10185);
    EXPECT_EQ(c.CmdflexibleCaption, "关闭换算器");
    EXPECT_EQ(c.ComEdit, PriceConverters::converterSizes());
    EXPECT_EQ(c.ComEdit.size(), 9);
    EXPECT_EQ(c.ComEditIndex, 0) << "the first size picked";
    converters.Cmdflexible_Click(kPaper);
    EXPECT_EQ(c.windowHeight, 8625);
    EXPECT_EQ(c.CmdflexibleCaption, "打开换算器");
}

TEST(RollConverter, GivesThePerSquareMetreValueOfFilmAndFoil)
{
    struct Case {
        QString table;
        std::array<const char*, 3> inputs;
        const char* result;
    };
    // The third box is divided by the product of the first two: 96 / (0.64 * 120) = 1.25. A zero
    // length, a text that is no number or a table without rolls gives "0" instead of a division.
    const Case cases[] = {
        {kFoil, {"0.64", "120", "96"}, "1.25"},    {kFoil, {"0.64", "0", "96"}, "0"},
        {kFilm, {" 1 ", "3", "0.0495"}, "0.0165"}, {kFilm, {"1", "3", "2"}, "0.6667"}, // four places
        {kFilm, {"abc", "3", "2"}, "0"},           {kPaper, {"0.64", "120", "96"}, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table.toStdString() + " " + c.inputs[2]);
        PriceConverters converters;
        for (int i = 0; i < 3; ++i)
            converters.TxtInputM_Change(i, QString::fromUtf8(c.inputs[i]), c.table);
        EXPECT_EQ(converters.controls().TxtInputM[3], c.result);
    }
}

TEST(RollConverter, OpensOnTheRollTabWithTheUnitsOfTheTable)
{
    PriceConverters converters;
    converters.Cmdflexible_Click(kFoil);
    const ConverterControls& c = converters.controls();
    EXPECT_EQ(c.tab, 1);
    EXPECT_EQ(c.LabM[2], "元/卷:");
    EXPECT_EQ(c.LabM[3], "元/平米:");

    // Open, it follows the table shown.
    converters.followTable(kFilm);
    EXPECT_EQ(c.LabM[2], "公斤/筒:");
    EXPECT_EQ(c.LabM[3], "公斤/平米:");
    // Moving to the paper table while open changes the tab and also fills the size list, which
    // opening on foil had no need for.
    converters.followTable(kPaper);
    EXPECT_EQ(c.tab, 0);
    EXPECT_EQ(c.ComEdit.size(), 9);
}

TEST(Converters, ReadTheirBoxesAsTheGridReadsItsCells)
{
    // Each box typed over a conversion that works: grouped thousands are the figure the grid's
    // cells store for them, and a text that is no figure gives no result.
    struct Case {
        const char* box;
        // Picks the box that gets the typed text; the other boxes keep the values of a conversion
        // that works.
        int index;
        const char* typed;
        std::vector<const char*> shown; // paper: sheets per tonne and the two prices; roll: the result
    };
    // At 1,000 g a sheet weighs 0.8594 kg, so a tonne has 1164 sheets and one costs 6000 / 1164 =
    // 5.15. The square metre price comes from that rounded figure, 5.15 / 0.8594 = 5.99, not 6.00.
    // A price that is no figure leaves the sheet count at 3879, since size and grammage are still
    // good.
    const Case cases[] = {
        // 1092*787 at 300 g, 6000 a tonne: 3879 sheets, 1.55 a sheet, 1.80 a square metre.
        {"Text1", 0, "1,000", {"1164", "5.15", "5.99"}},
        {"Text1", 0, "300克", {"0", "0", "0"}},
        {"TxtJE", 0, "6,000", {"3879", "1.55", "1.80"}},
        {"TxtJE", 0, "6000元", {"3879", "0", "0"}},
        // Foil 0.64 m wide, 1000 m long, 96 a roll: 0.15 a square metre.
        {"TxtInputM", 0, "1,000", {"0.0001"}},
        {"TxtInputM", 0, "0.64米", {"0"}},
        {"TxtInputM", 1, "1,000", {"0.15"}},
        {"TxtInputM", 1, "1,00", {"0"}},
        {"TxtInputM", 2, "1,280", {"2"}},
        {"TxtInputM", 2, "96元", {"0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1(%2) \"%3\"").arg(c.box).arg(c.index).arg(QString::fromUtf8(c.typed)).toStdString());
        const QString typed = QString::fromUtf8(c.typed);
        const QString box = QString::fromLatin1(c.box);
        if (box == "TxtInputM") {
            PriceConverters converters;
            const char* const inputs[3] = {"0.64", "1000", "96"};
            for (int i = 0; i < 3; ++i)
                converters.TxtInputM_Change(i, i == c.index ? typed : QString::fromLatin1(inputs[i]), kFoil);
            EXPECT_EQ(converters.controls().TxtInputM[3], c.shown[0]);
            continue;
        }
        PriceConverters converters = paperConverter(QStringLiteral("1092*787"), QStringLiteral("300"));
        // For a Text1 case the good price goes in first, so the grammage then changes under a
        // price already converted.
        converters.TxtJE_Change(0, box == "TxtJE" ? typed : QStringLiteral("6000"));
        if (box == "Text1") converters.Text1_Change(0, typed);
        const ConverterControls& shown = converters.controls();
        EXPECT_EQ(shown.Text1[1], c.shown[0]);
        EXPECT_EQ(shown.TxtJE[1], c.shown[1]);
        EXPECT_EQ(shown.TxtJE[2], c.shown[2]);
    }

    // Typed over a price that converted, a price that is no figure leaves no prices of the old one.
    PriceConverters converters = paperConverter(QStringLiteral("1092*787"), QStringLiteral("300"));
    converters.TxtJE_Change(0, QStringLiteral("6000"));
    ASSERT_EQ(converters.controls().TxtJE[1], "1.55");
    // Starting from a result on display shows that the bad text clears the old prices, which a
    // converter that had shown none could not prove.
    converters.TxtJE_Change(0, QStringLiteral("6000元"));
    EXPECT_EQ(converters.controls().TxtJE[1], "0");
    EXPECT_EQ(converters.controls().TxtJE[2], "0");
}
