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
    PriceConverters converters;
    converters.Cmdflexible_Click(kPaper);
    converters.Text1_Change(0, grams);
    converters.ComEdit_Click(static_cast<int>(converters.controls().ComEdit.indexOf(size)));
    return converters;
}

std::array<bool, 3> enabledOptions(const ConverterControls& c)
{
    return {c.Option1[0].enabled, c.Option1[1].enabled, c.Option1[2].enabled};
}

} // namespace

TEST(PaperConverter, TurnsOnePriceIntoTheOtherTwo)
{
    struct Case {
        const char* size;
        const char* grams;
        int kind;
        const char* typed;
        const char* sheetsPerTonne;
        std::array<const char*, 2> labels;
        std::array<const char*, 2> derived;
    };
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
    PriceConverters unknownSize = paperConverter(QStringLiteral("不详"), QStringLiteral("300"));
    EXPECT_EQ(enabledOptions(unknownSize.controls()), (std::array<bool, 3>{false, true, false}));
    EXPECT_TRUE(unknownSize.controls().Option1[PriceConverters::PerTonne].checked);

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
    EXPECT_EQ(both.controls().Text1[1], "4653");
    EXPECT_EQ(both.controls().TxtJE[1], "1.29");
    both.selectOption(PriceConverters::PerSheet);
    EXPECT_EQ(both.controls().TxtJE, (std::array<QString, 3>{"0", "0", "0"}));
}

TEST(PaperConverter, TogglingKeepsTheNineSizesOnceEach)
{
    PriceConverters converters;
    EXPECT_FALSE(converters.controls().open());
    for (int i = 0; i < 5; ++i)
        converters.Cmdflexible_Click(kPaper);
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
    converters.followTable(kPaper);
    EXPECT_EQ(c.tab, 0);
    EXPECT_EQ(c.ComEdit.size(), 9);
}
