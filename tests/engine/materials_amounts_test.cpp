#include "engine/materials_amounts.h"
#include "fake_price_lookups.h"
#include "platform/errors.h"
#include "support/error_kind.h"

#include <functional>
#include <gtest/gtest.h>

using namespace tarvex;
using namespace tarvex::testing;
using costRows::AmountResult;
using productCost::PaperAmount;
using productCost::PaperFeeRow;
using productCost::PaperPrice;

namespace {

const QString kNoPriceMessage = QStringLiteral("数据库缺乏必要参数,纸张价格无法计算,请检查纸张数据库记录  ");

// Every material priced on its own (not included in a finishing price), a 5 % management fee.
OptionArray materialsPriced()
{
    return optionsWith({{Opt::FilmIncluded, "No"},
                        {Opt::CorrugatedIncluded, "No"},
                        {Opt::FoilIncluded, "No"},
                        {Opt::PaperFeePercent, "5"}});
}

struct MaterialsFixture : ::testing::Test {
    // 1000 full sheets of 157 g coated paper, 1092*787, at 6000 per tonne; 10000 pieces.
    MaterialsFixture()
    {
        h.job.PaperSize = "1092*787";
        h.job.FullSheets = 1000;
        h.job.PrintQuantity = 10000;
        h.job.SizeMode = "标准";
        h.frm.StrComCL[Material::Paper].setText("铜版纸");
        h.frm.strTxtSeet[PaperRow::Weight].setText("157");
        h.frm.strTxtSeet[PaperRow::PerTonne].setText("6000");
        h.frm.strTxtSeet[PaperRow::PerSquareMetre].setText("0");
    }
    AmountResult amount(const QString& item) { return PaperAmount(h.ctx, item); }

    AmountHarness h{materialsPriced()};
};

} // namespace

TEST(PaperPrice, ChoosesWeightOrAreaAndReportsMissingPrices)
{
    struct Case {
        const char* kind;
        qint16 gsm;
        float perTonne;
        float perSquareMetre;
        std::optional<double> price;
        bool message;
    };
    // 1092*787: 0.8594 m2, 157 g -> 0.1349 kg a sheet.
    const Case cases[] = {
        {"铜版纸", 157, 6000, 0, 0.8094, false},    // by weight: 0.1349 kg x 6 per kg
        {"铜版纸", 157, 6000, 2.5f, 0.8094, false}, // weight wins for ordinary paper
        {"铜版纸", 0, 6000, 1.5f, 1.2891, false},   // no gsm: by area
        {"铜版纸", 157, 0, 1.5f, 1.2891, false},    // no price per tonne: by area
        {"瓦楞纸", 157, 6000, 2.5f, 2.1485, false}, // board goes by area even with a tonne price
        {"瓦楞纸", 157, 6000, 0, 0.8094, false},    // ... and by weight without an area price
        {"不干胶纸", 157, 6000, 2.5f, 2.1485, false},
        {"铜版纸", 0, 0, 0, std::nullopt, true}, // nothing to price by: no price at all
        {"瓦楞纸", 0, 6000, 0, 0.0, true},       // by weight with no gsm: a price of 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 g %3/t %4/m2")
                         .arg(c.kind)
                         .arg(c.gsm)
                         .arg(c.perTonne)
                         .arg(c.perSquareMetre)
                         .toStdString());
        AmountHarness h;
        const std::optional<double> price = PaperPrice(h.ctx, c.kind, c.gsm, "1092*787", c.perTonne, c.perSquareMetre);
        ASSERT_EQ(price.has_value(), c.price.has_value());
        if (price) {
            EXPECT_EQ(num::Money::fromDouble(*price), num::Money::fromDouble(*c.price));
        }
        ASSERT_EQ(h.prompts.shown().size(), c.message ? 1u : 0u);
        if (c.message) {
            const PromptRequest& shown = h.prompts.last();
            EXPECT_EQ(shown.text, kNoPriceMessage);
            EXPECT_EQ(shown.title, "提示");
            EXPECT_EQ(shown.icon, PromptIcon::Exclamation);
            EXPECT_EQ(shown.buttons, PromptButtons::Ok);
        }
    }
}

TEST_F(MaterialsFixture, PaperRowPricesASheetAndRefreshesTheJob)
{
    h.frm.StrComCL[Material::Backing].setText("灰板纸");
    h.frm.strTxtBK[PaperRow::Weight].setText("400");
    const AmountResult r = amount("纸张");
    EXPECT_FLOAT_EQ(r.quantity, 1000.0f);
    EXPECT_EQ(r.unit, "全张");
    EXPECT_EQ(r.unitPrice, num::Money::fromText("0.8094"));
    EXPECT_EQ(r.note, "铜版纸");
    EXPECT_EQ(h.job.PaperGsm, 157);
    EXPECT_EQ(h.job.BackingGsm, 400);
    EXPECT_EQ(h.job.PaperKind, "铜版纸");
    EXPECT_EQ(h.job.BackingKind, "灰板纸");
    EXPECT_TRUE(h.prompts.shown().empty());
}

TEST_F(MaterialsFixture, PaperWithoutPriceGoesOnAtZeroAfterTheMessage)
{
    h.frm.strTxtSeet[PaperRow::Weight].setText("0");
    h.frm.strTxtSeet[PaperRow::PerTonne].setText("0");
    const AmountResult r = amount("纸张");
    EXPECT_TRUE(r.unitPrice.isZero());
    EXPECT_EQ(r.unit, "全张");
    EXPECT_EQ(h.prompts.shownTexts(), QStringList{kNoPriceMessage});
}

TEST_F(MaterialsFixture, FixedSheetModeCountsPrintingSheets)
{
    h.job.SizeMode = "定张";
    h.job.BackingSheets = 1000;
    h.frm.StrComCL[Material::Backing].setText("灰板纸");
    h.frm.StrSeetGG[SheetSize::Backing].setText("自定");
    h.frm.strTxtBK[PaperRow::Weight].setText("157");
    h.frm.strTxtBK[PaperRow::PerTonne].setText("6000");
    EXPECT_EQ(amount("纸张").unit, "印张");
    EXPECT_EQ(amount("背纸").unit, "印张");
}

TEST_F(MaterialsFixture, BackingRow)
{
    h.job.BackingSheets = 1030;
    h.frm.StrComCL[Material::Backing].setText("灰板纸");
    h.frm.strTxtBK[PaperRow::Weight].setText("157");
    h.frm.strTxtBK[PaperRow::PerTonne].setText("6000");
    h.frm.strTxtBK[PaperRow::PerSquareMetre].setText("0");

    // "自定": the backing is cut to the paper's size.
    h.frm.StrSeetGG[SheetSize::Backing].setText("自定");
    AmountResult r = amount("背纸");
    EXPECT_EQ(h.job.BackingSize, "1092*787");
    EXPECT_FLOAT_EQ(r.quantity, 1030.0f);
    EXPECT_EQ(r.unit, "全张");
    EXPECT_EQ(r.unitPrice, num::Money::fromText("0.8094"));
    EXPECT_EQ(r.note, "灰板纸");

    // A size of its own: 1194*889 x 157 g = 0.1667 kg -> 1.0002 a sheet.
    h.frm.StrSeetGG[SheetSize::Backing].setText("1194*889");
    r = amount("背纸");
    EXPECT_EQ(h.job.BackingSize, "1194*889");
    EXPECT_EQ(r.unitPrice, num::Money::fromText("1.0002"));
    EXPECT_TRUE(h.prompts.shown().empty());
}

TEST_F(MaterialsFixture, BoardIncludedInMountingCostsNothing)
{
    h.setOption(Opt::CorrugatedIncluded, "yes");
    h.job.BackingSheets = 1030;
    h.frm.StrSeetGG[SheetSize::Backing].setText("自定");
    h.frm.StrComCL[Material::Backing].setText("瓦楞纸");
    // No price at all, which would otherwise bring the message.
    h.frm.strTxtBK[PaperRow::Weight].setText("0");
    h.frm.strTxtBK[PaperRow::PerTonne].setText("0");
    h.frm.strTxtBK[PaperRow::PerSquareMetre].setText("0");
    AmountResult r = amount("背纸");
    EXPECT_TRUE(r.unitPrice.isZero());
    EXPECT_FLOAT_EQ(r.quantity, 1030.0f);
    EXPECT_EQ(r.note, "瓦楞纸");
    EXPECT_TRUE(h.prompts.shown().empty());

    // Only board is included: another backing is still priced.
    h.frm.StrComCL[Material::Backing].setText("灰板纸");
    h.frm.strTxtBK[PaperRow::Weight].setText("157");
    h.frm.strTxtBK[PaperRow::PerTonne].setText("6000");
    r = amount("背纸");
    EXPECT_EQ(r.unitPrice, num::Money::fromText("0.8094"));
}

TEST_F(MaterialsFixture, LaminatingFilmByWeightWithLoss)
{
    h.frm.StrComCL[Material::Film].setText("光膜");
    h.frm.strTxtFM[FilmRow::Loss].setText("5");
    h.frm.strTxtFM[FilmRow::PerKg].setText("28.5");
    h.frm.strTxtFM[FilmRow::KgPerSquareMetre].setText("0.015");
    // 0.859404 m2 x 0.015 kg x 1000 sheets = 12.891 kg; 5 % loss -> 13.54.
    AmountResult r = amount("覆盖膜");
    EXPECT_FLOAT_EQ(r.quantity, 13.54f);
    EXPECT_EQ(r.unit, "公斤");
    EXPECT_EQ(r.unitPrice, num::Money::fromText("28.5"));
    EXPECT_EQ(r.note, "光膜");

    h.frm.CheTwoFlim.setValue(1);
    EXPECT_FLOAT_EQ(amount("覆盖膜").quantity, 27.08f);

    h.setOption(Opt::FilmIncluded, "yes");
    r = amount("覆盖膜");
    EXPECT_FLOAT_EQ(r.quantity, 27.08f);
    EXPECT_TRUE(r.unitPrice.isZero());
}

TEST_F(MaterialsFixture, FoilByAreaWithLoss)
{
    h.frm.StrComCL[Material::Foil].setText("金色");
    h.frm.strTxtTJ[FoilRow::Area].setText("20");
    h.frm.strTxtTJ[FoilRow::Loss].setText("10");
    h.frm.strTxtTJ[FoilRow::PerSquareMetre].setText("3.2");
    // 20 cm2 = 0.002 m2 x 10000 pieces x 1.1 = 22.00 m2.
    AmountResult r = amount("电化铝");
    EXPECT_FLOAT_EQ(r.quantity, 22.0f);
    EXPECT_EQ(r.unit, "平方米");
    EXPECT_EQ(r.unitPrice, num::Money::fromText("3.2"));
    EXPECT_EQ(r.note, "金色");

    h.setOption(Opt::FoilIncluded, "yes");
    r = amount("电化铝");
    EXPECT_FLOAT_EQ(r.quantity, 22.0f);
    EXPECT_TRUE(r.unitPrice.isZero());
}

TEST_F(MaterialsFixture, NonNumericBoxesEndTheCalculation)
{
    h.frm.strTxtFM[FilmRow::Loss].setText("5");
    h.frm.strTxtFM[FilmRow::PerKg].setText("28");
    h.frm.strTxtFM[FilmRow::KgPerSquareMetre].setText("");
    EXPECT_EQ(errorKindOf([&] { amount("覆盖膜"); }), OperationError::Kind::Conversion);

    h.frm.strTxtTJ[FoilRow::Area].setText("20");
    h.frm.strTxtTJ[FoilRow::Loss].setText("十");
    EXPECT_EQ(errorKindOf([&] { amount("电化铝"); }), OperationError::Kind::Conversion);

    h.frm.strTxtSeet[PaperRow::PerSquareMetre].setText("abc");
    EXPECT_EQ(errorKindOf([&] { amount("纸张"); }), OperationError::Kind::Conversion);
    EXPECT_TRUE(h.prompts.shown().empty());
}

TEST_F(MaterialsFixture, UnknownItemLeavesTheResultEmpty)
{
    h.frm.StrComCL[Material::Paper].setText("白卡纸");
    const AmountResult r = amount("菲林片");
    EXPECT_EQ(r.quantity, 0.0f);
    EXPECT_TRUE(r.unit.isEmpty());
    EXPECT_TRUE(r.unitPrice.isZero());
    EXPECT_TRUE(r.note.isEmpty());
    EXPECT_TRUE(h.prompts.shown().empty());
    EXPECT_EQ(h.job.PaperKind, "白卡纸"); // the job is refreshed whatever the item
}

TEST(PaperFeeRow, ChargesThePercentageOfThePaperTotal)
{
    AmountHarness h(materialsPriced());
    const AmountResult r = PaperFeeRow(h.ctx, 1234.5f);
    EXPECT_FLOAT_EQ(r.quantity, 1234.5f);
    EXPECT_EQ(r.unit, "提取率");
    EXPECT_EQ(r.unitPrice, num::Money::fromText("0.05"));
    EXPECT_EQ(r.note, "纸张总额");

    // An erased fee reads 0; one no quotation can be priced by stops the calculation.
    h.setOption(Opt::PaperFeePercent, "");
    EXPECT_EQ(PaperFeeRow(h.ctx, 1234.5f).unitPrice, num::Money());
    for (const char* fee : {"abc", "-5"}) {
        h.setOption(Opt::PaperFeePercent, fee);
        EXPECT_EQ(errorKindOf([&] { PaperFeeRow(h.ctx, 1234.5f); }), OperationError::Kind::Conversion) << fee;
    }
}

// A sheet price or film weight held in single precision is rounded as the decimal it shows,
// so a tie goes to the even neighbour instead of wherever the binary noise pushes it.
TEST_F(MaterialsFixture, TiesAreRoundedAtTheDecimalTheFigureShows)
{
    struct Case {
        const char* perTonne;
        const char* sheetPrice;
    } cases[] = {
        {"6500", "0.8768"}, // 0.1349 kg x 6.5 = 0.87685
        {"7500", "1.0118"}, // 1.01175
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perTonne);
        h.frm.strTxtSeet[PaperRow::PerTonne].setText(c.perTonne);
        EXPECT_EQ(amount("纸张").unitPrice, num::Money::fromText(c.sheetPrice));
    }
    // By area: 0.2145 m2 x 1.7 per m2 = 0.36465.
    h.job.PaperSize = "390*550";
    h.frm.StrComCL[Material::Paper].setText("瓦楞纸");
    h.frm.strTxtSeet[PaperRow::PerSquareMetre].setText("1.7");
    EXPECT_EQ(amount("纸张").unitPrice, num::Money::fromText("0.3646"));

    // 1 m2 x 0.0129 kg x 1000 sheets = 12.9 kg; with 5 % loss 13.545, a tie: 13.54.
    h.job.PaperSize = "1000*1000";
    h.frm.strTxtFM[FilmRow::Loss].setText("5");
    h.frm.strTxtFM[FilmRow::PerKg].setText("20");
    h.frm.strTxtFM[FilmRow::KgPerSquareMetre].setText("0.0129");
    EXPECT_FLOAT_EQ(amount("覆盖膜").quantity, 13.54f);
}
