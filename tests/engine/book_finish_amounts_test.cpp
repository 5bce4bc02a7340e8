#include "book_fixture.h"
#include "engine/book_amounts.h"

using namespace tarvex;
using namespace tarvex::testing;
using bookCost::BookSheetLabel;
using costRows::AmountResult;

namespace {

struct BookFinishing : BookJobFixture {
    BookFinishing()
    {
        f.StrComCL[Material::Film].setText("光膜");
        f.strTxtFM[FilmRow::Thickness].setText("1.5");
        lookups.set("GetLaminatePrice", 0.4);
        read();
    }
    // The same book imposed together: 3000 copies, 3 % spoilage, a 196*273 cover spread of 0.107 m2.
    void together()
    {
        mixedBook();
        f.StrComCL[Material::Film].setText("光膜");
        read();
    }
    AmountResult amount(const QString& item) { return bookCost::BookFinishAmount(ctx, item, f.BookImpositionText); }
};

} // namespace

TEST_F(BookFinishing, BindingIsPricedPerSignature)
{
    // 4 cover and 96 inner pages are 25 signatures; 简装 with 胶订 at 0.02 a signature.
    lookups.set("GetBindingPrice", 0.02, 0, {"胶订"});
    expectRow(amount("装订"), 2000, "本(25贴简装胶订)", 0.5);

    // Saddle stitching 34 pages: 8 signatures, the last 2 pages are not charged.
    together();
    f.StrComBook.setText("骑马装");
    f.strTxtFNx[CoverRow::Pages].setText("34");
    read();
    lookups.set("GetBindingPrice", 0.03, 0, {"骑马装"});
    expectRow(amount("装订"), 3000, "本(8贴骑马装)", 0.24);
}

TEST_F(BookFinishing, LaminationByAreaOrBySheet)
{
    // Apart, the cover's full sheets: 4 × 0.2149 m2 × 1050 = 902.58.
    expectRow(amount("封面覆膜"), 902.6f, "平米", 0.4);
    EXPECT_EQ(lookups.lastArgs("GetLaminatePrice"), QStringList({"光膜", "", "1.5", "PerArea"}));
    f.CheTwoFlim.setValue(1);
    EXPECT_FLOAT_EQ(amount("封面覆膜").quantity, 1805.2f);

    lf.options.set(Opt::LaminationPerArea, "No");
    expectRow(amount("封面覆膜"), 4200, "张", 0.4); // 2.1 thousand sheets, both sides
    EXPECT_EQ(lookups.lastArgs("GetLaminatePrice"), QStringList({"光膜", "正4开", "1.5", "BySheetSize"}));

    // Together, copy by copy: a 16开 book's cover spread is a 8开 piece.
    together();
    expectRow(amount("覆膜"), 3090, "张", 0.4);
    EXPECT_EQ(lookups.lastArgs("GetLaminatePrice"), QStringList({"光膜", "正8开", "1.5", "BySheetSize"}));
    // A 25开 book: 12.5 to even.
    job.ProductKai = 25;
    amount("覆膜");
    EXPECT_EQ(lookups.lastArgs("GetLaminatePrice").at(1), "正12开");
    lf.options.set(Opt::LaminationPerArea, "yes");
    expectRow(amount("覆膜"), 330.6f, "平米", 0.4); // 0.107 × 3000 × 1.03
}

TEST_F(BookFinishing, FoilEmbossingAndDieCuttingOfTheCover)
{
    lookups.set("GetFoilPrice", 80, 80);
    lookups.set("GetDieCutPrice", 85);
    expectRow(amount("封面烫金"), 2.1f, "千印张", 80);
    EXPECT_EQ(lookups.lastArgs("GetFoilPrice"), QStringList({"烫金", "BySheetSize", "4"}));
    expectRow(amount("模切"), 2.1f, "千印张", 85);
    EXPECT_EQ(lookups.lastArgs("GetDieCutPrice"), QStringList({"白卡纸", "4", "250"}));

    together();
    expectRow(amount("压凸"), 3, "千印张", 80);
    EXPECT_EQ(lookups.lastArgs("GetFoilPrice"), QStringList({"压凸", "BySheetSize", "8"}));
    lookups.set("GetFoilPrice", 20, 80); // 3 × 20 below the minimum
    expectRow(amount("压凸"), 1, "按最低", 80);
    expectRow(amount("模切"), 3.09f, "千印张", 85);
    EXPECT_EQ(lookups.lastArgs("GetDieCutPrice"), QStringList({"高光泽", "8", "157"}));
    expectRow(amount("切成品"), 0, "", 0);
}

TEST_F(BookFinishing, VarnishByAreaOrBySheetSize)
{
    lookups.set("GetVarnishPrice", 0.6, 50);
    // Apart, by area: a quarter sheet of 0.2149 m2 on 2100 printing sheets.
    expectRow(amount("封面上UV油"), 451, "平米", 0.6);
    EXPECT_EQ(lookups.lastArgs("GetVarnishPrice"), QStringList({"上UV油", "false", ""}));

    // Spot UV: more than 15 % of the cover spread costs more. 200*300 gives a spread of 0.12 m2,
    // 15 % of it 0.018.
    handOver.BookSize = "200*300";
    read();
    f.StrComGy.setText("300");
    amount("封面局部UV");
    EXPECT_EQ(lookups.lastArgs("GetVarnishPrice"), QStringList({"局部UV", "true", ""}));
    f.StrComGy.setText("150");
    expectRow(amount("封面局部UV"), 126, "平米", 0.6); // 4 covers × 0.015 m2 × 2100
    EXPECT_EQ(lookups.lastArgs("GetVarnishPrice"), QStringList({"局部UV", "false", ""}));

    // By size: the copies, priced by the division of the cover spread; no minimum here.
    lf.options.set(Opt::VarnishPerArea, "No");
    lookups.set("GetVarnishPrice", 0.0161, 80);
    expectRow(amount("封面上UV油"), 2000, "印张", 0.0161);
    EXPECT_EQ(lookups.lastArgs("GetVarnishPrice"), QStringList({"上UV油", "false", "8"}));
    job.ProductKai = 15; // a typed division
    amount("上光油");
    EXPECT_EQ(lookups.lastArgs("GetVarnishPrice").at(2), "7.5");
}

TEST_F(BookFinishing, TextureAndRelief)
{
    f.StrComGy.setText("整版");
    lookups.set("GetTexturePrice", 1.2, 150);
    // By area the texture forme's area: 4 spreads of 0.107 m2 on 2100 sheets, 898.8 m2.
    expectRow(amount("封面浮雕"), 899, "平米", 1.2);
    EXPECT_EQ(lookups.lastArgs("GetTexturePrice"), QStringList({"浮雕", "true", "0"}));
    lookups.set("GetTexturePrice", 0.1, 150);
    expectRow(amount("封面压纹"), 1, "按起印点计", 150);

    lf.options.set(Opt::TexturePerArea, "No");
    lookups.set("GetTexturePrice", 0.08, 150);
    expectRow(amount("封面压纹"), 2100, "张", 0.08);
    EXPECT_EQ(lookups.lastArgs("GetTexturePrice"), QStringList({"压纹", "true", "4"}));
    // Together, 3090 sheets of the cover spread's division; 3090 × 0.04 stays below the minimum.
    together();
    f.StrComGy.setText("80");
    lookups.set("GetTexturePrice", 0.04, 150);
    expectRow(amount("压纹"), 1, "按最低", 150);
    EXPECT_EQ(lookups.lastArgs("GetTexturePrice"), QStringList({"压纹", "false", "8"}));
}

TEST(BookSheetLabel, FamilyAndDivisionWords)
{
    const struct {
        const char* size;
        qint16 division;
        const char* label;
    } cases[] = {{"1092*787", 8, "正8开"},    {"1194*889", 2, "大对开"},        {"1230*880", 1, "特度A全开"},
                 {"1168*850", 4, "特度B4开"}, {"1000*700", 16, "国际标准16开"}, {"880*1230", 4, "4开"},
                 {"1092*787", 0, "正"}};
    for (const auto& c : cases)
        EXPECT_EQ(BookSheetLabel(c.size, c.division), c.label) << c.size << " " << c.division;
}
