/*
 * Drives the pricing of a product job against scripted price lookups and prompts, from an item
 * list to finished rows. The driver fixture prepares paper, management fee and start-up fee; a
 * test then scripts further prices, calls priceItems and picks rows by category and item. Rows
 * depend on earlier ones: printing uses the threshold found with the start-up fee, and the
 * management fee uses the paper total. Lookup calls are recorded, so the order of pricing can be
 * checked apart from the order of the rows.
 */
#include "engine/product_pricing.h"
#include "print_finish_fixture.h"

#include <algorithm>

using namespace tarvex;
using namespace tarvex::testing;
using costRows::PricedRow;
using productCost::priceProductJob;

namespace {

// The fixture's job on 157 g paper at 6000 per tonne (0.8094 per sheet of 1092*787), with a
// management fee of 5 %.
struct PricingDriver : PrintFinishFixture {
    PricingDriver()
    {
        // The box texts have to be in place before read() below; a test that changes them later
        // must call read() again, as addBacking does.
        f.strTxtSeet[PaperRow::Weight].setText("157");
        f.strTxtSeet[PaperRow::PerTonne].setText("6000");
        f.strTxtSeet[PaperRow::PerSquareMetre].setText("0");
        read();
        // Options can be set after read(): tests change this percentage between readings and the
        // next pricing run uses the new value.
        lf.options.set(Opt::PaperFeePercent, "5");
        // Every job prices the start-up fee before its printing rows.
        lookups.set("GetStartupFee", 300, 1.0f);
    }

    // Backing paper of the same weight and price on the same sheet, 3 % spoilage: 161 sheets.
    void addBacking(const QString& kind)
    {
        // The kind may also be 无, which describes a job without backing although weight and price
        // are filled in.
        f.StrComCL[Material::Backing].setText(kind);
        f.StrSeetGG[SheetSize::Backing].setText("自定");
        f.strTxtBK[PaperRow::Weight].setText("157");
        f.strTxtBK[PaperRow::Spoilage].setText("3");
        f.strTxtBK[PaperRow::PerTonne].setText("6000");
        f.strTxtBK[PaperRow::PerSquareMetre].setText("0");
        read();
    }

    std::vector<PricedRow> priceItems(const QStringList& items) { return priceProductJob(ctx, items); }

    // The category is part of the key because 其它 occurs in several categories. The reference
    // points into the caller's vector, so that vector must be kept in a variable, not passed as a
    // temporary.
    static const PricedRow& row(const std::vector<PricedRow>& rows, const QString& category, const QString& item)
    {
        auto it = std::find_if(rows.begin(), rows.end(),
                               [&](const PricedRow& r) { return r.category == category && r.item == item; });
        // Throwing fails the test with the item's name instead of reading past the end of the
        // rows.
        if (it == rows.end()) throw std::runtime_error("no row " + item.toStdString());
        return *it;
    }

    // Position of the first call of a lookup, or -1.
    int firstCall(const QString& lookup) const
    {
        const auto& calls = lookups.calls();
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i].lookup == lookup) return int(i);
        return -1;
    }
};

QStringList rowNames(const std::vector<PricedRow>& rows)
{
    QStringList names;
    for (const PricedRow& r : rows)
        names << r.category + ":" + r.item;
    return names;
}

} // namespace

TEST_F(PricingDriver, PricesTheCategoriesInPanelOrderWithTheStartUpFeeFirst)
{
    for (const char* lookup :
         {"GetDesignPrice", "GetGluePrice", "GetPrintPrice", "GetCutPriceSheet", "GetFilmPrice", "GetPlatePrice"})
        lookups.set(lookup, 10);
    // The categories are mixed on purpose. Rows come out as YQ, GJ, YS, BC, CL, while items of one
    // category keep their order from this list: 其它 stays before 开料. The start-up row is not listed
    // here; pricing adds it.
    const QStringList items = {"纸张|CL",   "菲林片|BC", "PS  版|BC", "印刷|YS", "粘盒|GJ", "设计费|YQ",
                               "管理费|CL", "其它|CL",   "其它|YS",   "开料|YS", "其它|GJ", "模切|XX"};
    const auto rows = priceItems(items);
    EXPECT_EQ(rowNames(rows), QStringList({"YQ:设计费", "GJ:粘盒", "GJ:其它", "YS:印刷开机费", "YS:印刷", "YS:其它",
                                           "YS:开料", "BC:菲林片", "BC:PS  版", "CL:纸张", "CL:管理费", "CL:其它"}));

    const int design = firstCall("GetDesignPrice");
    const int gluing = firstCall("GetGluePrice");
    const int startup = firstCall("GetStartupFee");
    const int printing = firstCall("GetPrintPrice");
    const int plates = firstCall("GetPlatePrice");
    // A lookup that was not called has position -1, which is less than any real position. Once the
    // first is known to be 0 or more, the chain of comparisons also proves that the others were
    // called.
    EXPECT_GE(design, 0);
    EXPECT_LT(design, gluing);
    EXPECT_LT(gluing, startup);
    EXPECT_LT(startup, printing);
    EXPECT_LT(printing, plates);
    // 模切 is priced through this lookup when its category is GJ, so -1 shows that the category XX
    // dropped it.
    EXPECT_EQ(firstCall("GetDieCutPrice"), -1) << "an entry of an unknown category is not priced";
}

TEST_F(PricingDriver, SchemeAPrintingFindsTheThresholdOfTheStartUpRow)
{
    useOptions({{Opt::PrintScheme, "A"}, {Opt::PaperFeePercent, "5"}});
    // The third argument is the threshold that comes back with the fee. Printing charges the 2.58
    // above it: 2.58 - 1.0 = 1.58, and 1.58 x 45 = 71.10.
    lookups.set("GetStartupFee", 300, 1.0f);
    lookups.set("GetPrintPrice", 45);
    const auto rows = priceItems({"印刷|YS"});
    const PricedRow& printing = row(rows, "YS", "印刷");
    EXPECT_EQ(printing.result.unit, "千印次(超)");
    EXPECT_FLOAT_EQ(printing.result.quantity, 1.58f); // 2.58 - 1
    EXPECT_EQ(printing.amount, num::Money::fromDouble(71.10));
}

TEST_F(PricingDriver, AmountIsTheQuantityTimesTheUnitPriceAsShown)
{
    lookups.set("GetDieCutPrice", 12.3456);
    lookups.set("GetGluePrice", 0.125);
    const auto rows = priceItems({"模切|GJ", "粘盒|GJ"});
    // 0.644 x 12.35 = 7.9534 (not 0.644 x 12.3456 = 7.9506).
    EXPECT_EQ(row(rows, "GJ", "模切").amount, num::Money::fromDouble(7.95));
    // Rounding to 12.35 is for the multiplication; the row itself keeps the price as looked up.
    EXPECT_EQ(row(rows, "GJ", "模切").result.unitPrice, num::Money::fromDouble(12.3456));
    EXPECT_EQ(row(rows, "GJ", "粘盒").amount, num::Money::fromDouble(0.12));
}

TEST_F(PricingDriver, StartUpRowCarriesTheFeeInForce)
{
    lookups.set("GetPrintPrice", 45);
    auto rows = priceItems({"印刷|YS"});
    EXPECT_EQ(row(rows, "YS", "印刷开机费").amount, num::Money::fromDouble(300));
    EXPECT_EQ(row(rows, "YS", "印刷开机费").result.unit, "");

    // Under scheme C, with KiloSheets at 1.2 and thus above the threshold of 1.0, the start-up row
    // is still produced but its amount is zero.
    useOptions({{Opt::PrintScheme, "C"}, {Opt::PaperFeePercent, "5"}});
    job().KiloSheets = 1.2f;
    rows = priceItems({"印刷|YS"});
    EXPECT_TRUE(row(rows, "YS", "印刷开机费").amount.isZero());
}

TEST_F(PricingDriver, RowsWithoutAPriceAreListedInOneMessageAfterTheRows)
{
    // A missing price differs from a price of 0: both give a zero amount, but a missing one marks
    // the row and puts it in the message.
    lookups.setMissing("GetStartupFee");
    lookups.setMissing("GetDieCutPrice");
    lookups.setMissing("GetCutPriceSheet");
    lookups.set("GetGluePrice", 0); // a price of 0 that the table holds stands
    lookups.set("GetPrintPrice", 45);
    const auto rows = priceItems({"模切|GJ", "粘盒|GJ", "开料|YS", "印刷|YS"});

    // Without a price there is no minimum charge either.
    const PricedRow& cutting = row(rows, "YS", "开料");
    EXPECT_EQ(cutting.result.unit, "令");
    EXPECT_TRUE(cutting.amount.isZero());
    EXPECT_TRUE(row(rows, "YS", "印刷开机费").amount.isZero());
    EXPECT_FALSE(row(rows, "GJ", "粘盒").result.priceMissing);

    // Three rows lack a price, yet one prompt is expected. Its lines follow the order of the rows,
    // so the start-up fee stands before 开料 although no item asked for it.
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, "定价标准库中没有下列项目的单价,它们已按 0 计算,这份报价并不完整:\n\n"
                                   "后加工:模切\n印刷:印刷开机费\n印刷:开料\n\n"
                                   "请在定价标准库中补上这些价格后重新计算。");
    EXPECT_EQ(prompts.last().icon, PromptIcon::Exclamation);

    // Prompts accumulate, so the earlier message must go before the second run can be shown to
    // raise none.
    prompts.clear();
    lookups.set("GetStartupFee", 300, 1.0f);
    lookups.set("GetDieCutPrice", 40);
    lookups.set("GetCutPriceSheet", 20);
    priceItems({"模切|GJ", "粘盒|GJ", "开料|YS", "印刷|YS"});
    EXPECT_TRUE(prompts.shown().empty()) << "a complete quotation is not reported";
}

TEST_F(PricingDriver, ManagementFeeIsAShareOfThePaperTotal)
{
    const QStringList items = {"纸张|CL", "背纸|CL", "管理费|CL", "其它|CL"};
    struct Case {
        const char* backing;
        const char* corrugatedOption;
        double paperTotal;
    } cases[] = {
        // The paper row counts at its shown price: 161 x 0.81 = 130.41.
        {"无", "yes", 130.41},
        // The backing row adds its exact price: 161 x 0.8094 = 130.3134.
        {"灰板纸", "yes", 260.7234},
        // Board that the mounting includes is not part of the paper.
        {"瓦楞纸", "yes", 130.41},
        {"瓦楞纸", "No", 260.7234},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.backing) + " " + c.corrugatedOption);
        addBacking(c.backing);
        lf.options.set(Opt::CorrugatedIncluded, c.corrugatedOption);
        QStringList jobItems = items;
        // The item list is written by hand here, so the backing item has to be taken out for the
        // case without backing.
        if (QString(c.backing) == "无") jobItems.removeAll("背纸|CL");
        const auto rows = priceItems(jobItems);
        const PricedRow& paper = row(rows, "CL", "纸张");
        EXPECT_FLOAT_EQ(paper.result.quantity, 161);
        EXPECT_EQ(paper.result.unitPrice, num::Money::fromDouble(0.8094));
        EXPECT_EQ(paper.amount, num::Money::fromDouble(130.41));

        const PricedRow& fee = row(rows, "CL", "管理费");
        // The fee row takes the paper total as its quantity and the percentage as its unit price:
        // 5 % becomes 0.05.
        EXPECT_FLOAT_EQ(fee.result.quantity, float(c.paperTotal));
        EXPECT_EQ(fee.result.unit, "提取率");
        EXPECT_EQ(fee.result.unitPrice, num::Money::fromDouble(0.05));
        EXPECT_EQ(fee.result.note, "管理费");
        // Worked through: 130.41 x 0.05 = 6.5205 gives 6.52, and 260.7234 x 0.05 = 13.03617 gives
        // 13.04.
        EXPECT_EQ(fee.amount, num::Money::fromDouble(num::roundHalfEven(c.paperTotal * 0.05, 2)));
        EXPECT_EQ(rows.back().item, "其它");
        EXPECT_EQ(rows.back().result.note, "其它");
    }
}

TEST_F(PricingDriver, NoManagementFeeRowAtZeroPercent)
{
    lf.options.set(Opt::PaperFeePercent, "0");
    const auto rows = priceItems({"纸张|CL", "管理费|CL", "其它|CL"});
    // The fee row is left out altogether, not shown with a zero amount. The start-up row appears
    // even though no printing item was asked for.
    EXPECT_EQ(rowNames(rows), QStringList({"YS:印刷开机费", "CL:纸张", "CL:其它"}));
}

TEST_F(PricingDriver, RefusedInputPricesNothing)
{
    // There is no read() after this change: quoteProductJob has to find the empty quantity in the
    // form by itself.
    f.strTxtYS[JobRow::Quantity].setText("");
    prompts.setNextAnswer(PromptAnswer::Ok);
    EXPECT_FALSE(productCost::quoteProductJob(ctx, QString()).has_value());
    EXPECT_FALSE(prompts.shown().empty());
    // Scripting a price does not count as a call, so an empty record means that pricing stopped
    // before its first lookup.
    EXPECT_TRUE(lookups.calls().empty());
}
