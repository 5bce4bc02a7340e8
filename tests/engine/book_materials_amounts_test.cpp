#include "book_fixture.h"
#include "engine/book_amounts.h"

using namespace tarvex;
using namespace tarvex::testing;
using costRows::AmountResult;

namespace {

struct BookMaterials : BookJobFixture {
    BookMaterials()
    {
        lf.options = optionsWith({{Opt::FilmIncluded, "No"}, {Opt::FoilIncluded, "No"}});
        // A film of 0.015 kg a square metre at 16 a kilogram, 5 % loss; gold foil of 20 cm2 a
        // copy at 1.8 a square metre, 10 % loss.
        setRow(f.strTxtFM, {"1.5", "5", "16", "0.015"});
        setRow(f.strTxtTJ, {"20", "10", "1.8"});
        f.StrComCL[Material::Film].setText("光膜");
        f.StrComCL[Material::Foil].setText("金色");
    }
    AmountResult amount(const QString& item) { return bookCost::BookPaperAmount(ctx, item, f.BookImpositionText); }
};

void expectMaterial(const AmountResult& r, float quantity, const QString& unit, double unitPrice, const QString& note)
{
    expectRow(r, quantity, unit, unitPrice);
    EXPECT_EQ(r.note, note);
}

} // namespace

TEST_F(BookMaterials, ExtraPlateAndBlankPagesGoOnTheInnerPagesPaper)
{
    handOver.BookExtraPlateResult = "4@250@0.5@2@4@0@4@4";
    handOver.BookBlankResult = "4@100";
    read();
    // Sheets of 1092*787: 250 g weigh 0.2149 kg, 80 g 0.0688 kg (at 6.5 a kilogram).
    expectMaterial(amount("封面纸张"), 1050, "全张", 1.6332, "白卡纸");             // 0.2149 kg at 7.6 a kilogram
    expectMaterial(amount("内芯纸张"), 6180 + 258 + 100, "全张", 0.4472, "胶版纸"); // extra plate at 3 %
    EXPECT_TRUE(prompts.shown().empty());

    // Together there is one paper: the book's 1050 sheets, the extra plate's 258 and the blank
    // pages' 100.
    mixedBook();
    handOver.BookExtraPlateResult = "4@250@0.5@2@4@0@4@4";
    handOver.BookBlankResult = "4@100";
    read();
    job.FullSheets[BookJobPart::CoverOrBook] = 1050;
    expectMaterial(amount("纸张"), 1408, "全张", 0.9713, "高光泽"); // 0.1349 kg at 7200 a tonne
}

TEST_F(BookMaterials, PapersArePricedByWeightWhenTheyCanBe)
{
    read();
    // Board gets no method of its own in a book: with its weight and a price per tonne it
    // goes by weight even where a price per square metre is given too.
    job.PaperKind[BookJobPart::CoverOrBook] = "瓦楞纸";
    setRow(f.strTxtSeet, {"", "", "", "250", "5", "", "7600", "2.5"});
    EXPECT_EQ(amount("封面纸张").unitPrice, num::Money::fromDouble(1.6332));
    // Without a gsm, by area: 0.8594 m2 at 2.5.
    job.PaperGsm[BookJobPart::CoverOrBook] = 0;
    EXPECT_EQ(amount("封面纸张").unitPrice, num::Money::fromDouble(2.1485));
    // Neither: the row stays at 0 and the user is told.
    setRow(f.strTxtSeet, {"", "", "", "0", "5", "", "0", "0"});
    EXPECT_TRUE(amount("封面纸张").unitPrice.isZero());
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, "数据库缺乏必要参数,纸张价格无法计算,请检查纸张数据库记录  ");
    // A price box that is no number ends the calculation.
    f.strTxtSeet[PaperRow::PerTonne].setText("");
    EXPECT_EQ(errorKindOf([&] { amount("封面纸张"); }), OperationError::Kind::Conversion);
}

TEST_F(BookMaterials, FilmAndFoil)
{
    mixedBook();
    f.StrComCL[Material::Film].setText("光膜");
    f.StrComCL[Material::Foil].setText("金色");
    read();
    job.PieceSize = "200*300";
    job.PrintRun = 10000;
    // Together, covers are laminated copy by copy: 0.06 × 0.015 × 10000 = 9.000, front and
    // back 18.000, with 5 % loss 18.90.
    expectMaterial(amount("覆盖膜"), 18.9f, "公斤", 16, "光膜");
    f.CheTwoFlim.setValue(1);
    EXPECT_FLOAT_EQ(amount("覆盖膜").quantity, 37.8f);
    // Foil: 20 × 10000 / 10000 = 20 m2, with 10 % loss 22.
    expectMaterial(amount("电化铝"), 22, "平方米", 1.8, "金色");

    // Included in the finishing price: the quantity stays, the price is 0.
    lf.options.set(Opt::FilmIncluded, "yes");
    lf.options.set(Opt::FoilIncluded, "yes");
    EXPECT_FLOAT_EQ(amount("覆盖膜").quantity, 37.8f);
    EXPECT_TRUE(amount("覆盖膜").unitPrice.isZero());
    EXPECT_FLOAT_EQ(amount("电化铝").quantity, 22);
    EXPECT_TRUE(amount("电化铝").unitPrice.isZero());

    // Apart, the cover's full sheets are laminated whole: 1050 × 0.8594 m2 × 0.015 = 13.536,
    // with 5 % loss 14.21.
    separateBook();
    f.StrComCL[Material::Film].setText("光膜");
    read();
    EXPECT_FLOAT_EQ(amount("覆盖膜").quantity, 14.21f);

    const AmountResult none = amount("背纸");
    EXPECT_FLOAT_EQ(none.quantity, 0);
    EXPECT_TRUE(none.unit.isEmpty() && none.note.isEmpty() && none.unitPrice.isZero());
}
