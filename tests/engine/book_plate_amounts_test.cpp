#include "book_fixture.h"
#include "engine/book_amounts.h"

using namespace tarvex;
using namespace tarvex::testing;
using costRows::AmountResult;

namespace {

struct BookPlates : BookJobFixture {
    BookPlates()
    {
        lookups.set("GetFilmPrice", 8);
        // Plates by press class: full, half, quarter, eighth; CTP dearer.
        for (const auto& [division, ps, ctp] : {std::tuple{"1", 60, 90}, {"2", 35, 50}, {"4", 20, 30}, {"8", 12, 18}}) {
            lookups.set("GetPlatePrice", ps, 0, {division, "false"});
            lookups.set("GetPlatePrice", ctp, 0, {division, "true"});
        }
        read();
    }
    AmountResult amount(const QString& item) { return bookCost::BookPlateAmount(ctx, item, f.BookImpositionText); }
};

} // namespace

TEST_F(BookPlates, FilmsOfEachPart)
{
    expectRow(amount("封面菲林"), 4, "P", 8);
    expectRow(amount("内芯菲林"), 32, "P", 8);
    expectRow(amount("菲林片"), 0, "P", 8);
    expectRow(amount("另版菲林"), 0, "P", 8);
    handOver.BookExtraPlateResult = "4@250@0.5@2@4@0@6@4";
    expectRow(amount("另版菲林"), 6, "P", 8);

    mixedBook();
    read();
    for (const char* item : {"菲林片", "封面菲林", "内芯菲林"})
        expectRow(amount(item), 16, "P", 8);
    handOver.BookExtraPlateResult = "4@250@0.5@2@4@0@6@4";
    expectRow(amount("另版菲林"), 6, "P", 8);
}

TEST_F(BookPlates, PlatesArePricedForThePressOfTheirPart)
{
    // The cover on a 四开机, the inner pages on a 对开机.
    expectRow(amount("封面PS版"), 4, "块", 20);
    expectRow(amount("内芯PS版"), 32, "块", 35);
    expectRow(amount("PS  版"), 0, "块", 20); // no part: nothing counted, the cover's press asked
    // The extra plate by the division of its sheet.
    handOver.BookExtraPlateResult = "8@250@0.5@2@4@0@6@4";
    expectRow(amount("另版PS版"), 4, "块", 12);

    f.CheCTP.setValue(1);
    expectRow(amount("封面CTP版"), 4, "块", 30);
    expectRow(amount("内芯CTP版"), 32, "块", 50);
    expectRow(amount("另版CTP"), 4, "块", 18);

    mixedBook();
    read();
    for (const char* item : {"PS  版", "CTP版", "封面PS版", "内芯CTP版"})
        expectRow(amount(item), 16, "块", 35);
}

TEST_F(BookPlates, FormesAtTheirMinimum)
{
    lf.options.set(Opt::FoilIncluded, "No");
    f.strTxtTJ[FoilRow::Area].setText("12.5");
    lookups.set("GetFormePrice", 0.1, 30, {"烫金版"});
    // 12.5 cm2 on each of the 4 covers of a sheet: 50 cm2 at 0.1 is 5, below the minimum of 30.
    expectRow(amount("烫金版"), 1, "按最低", 30);
    lookups.set("GetFormePrice", 0.1, 3, {"烫金版"});
    expectRow(amount("烫金版"), 50, "cm2", 0.1);

    // Included in the foil-stamping price: the area stays, no price, no minimum.
    lf.options.set(Opt::FoilIncluded, "yes");
    lookups.clearCalls();
    expectRow(amount("烫金版"), 50, "cm2", 0);
    EXPECT_EQ(lookups.count("GetFormePrice"), 0);

    lookups.set("GetCoverFormePrice", 150);
    expectRow(amount("钢刀版"), 1, "块", 150);
    expectRow(amount("压凸"), 0, "", 0);
}

TEST_F(BookPlates, AReliefFormeOfACoverApartMayCoverTheWholeSheet)
{
    lf.options.set(Opt::ReliefFormeIncluded, "No");
    f.StrComGy.setText("100");
    lookups.set("GetFormePrice", 0.3, 0, {"浮雕版"});
    lookups.set("GetFormePrice", 0.08, 0, {"压纹版"});

    prompts.setNextAnswer(PromptAnswer::Yes);
    expectRow(amount("浮雕版"), 100, "cm2", 0.3);
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text,
              "是按单独一张封面来计算浮雕版的面积吗?,如点击[否]将按拼版后的印张来计算?那样版费将是巨大的   ");
    EXPECT_EQ(prompts.last().icon, PromptIcon::Question);
    prompts.setNextAnswer(PromptAnswer::No);
    expectRow(amount("浮雕版"), 400, "cm2", 0.3); // the 4 covers of the sheet

    // Texture always covers the sheet; together, or with the forme in the relief price, nothing is asked.
    prompts.clear();
    expectRow(amount("压纹版"), 400, "cm2", 0.08);
    lf.options.set(Opt::ReliefFormeIncluded, "yes");
    expectRow(amount("浮雕版"), 100, "cm2", 0.3);
    mixedBook();
    lf.options.set(Opt::ReliefFormeIncluded, "No");
    read();
    expectRow(amount("浮雕版"), 100, "cm2", 0.3);
    EXPECT_TRUE(prompts.shown().empty());
}
