/*
 * Checks the figures the quotation window derives from its cost panels: totals, tax, unit price,
 * gross profit, the production summary and the list of cancelled items. Tests put sums straight on
 * the five panels, set the tax rate and the priced copies, and call SumQuotation(), which fills
 * QuoteTotals(), the status bar, the unit-price labels and the profit labels together.
 * ShowPlateParams() writes its production figures into the same status bar, so whichever ran last
 * decides what it shows. The margin calculation is tested on its own, without a form.
 */
#include "cost_panels_fixture.h"
#include "quotation/quotation_totals.h"

using namespace tarvex;
using tarvex::testing::CostPanelsFixture;
using Alarm = quoteTotals::GrossProfit::Alarm;

namespace {

TEST(GrossProfit, TheMarginOfTheShownGrandTotalChoosesItsColour)
{
    // The margin is processing over grand total: 450 / 1682.5 is 26.7 %, shown as 27. Up to and
    // including 20 % is red, up to and including 50 % yellow, above that green. The colour goes by
    // the unrounded margin: 450 / 899.99 shows 50 as well but is already green. Without
    // processing, or with a grand total that rounds to 0.00, there is no margin and no alarm.
    const struct {
        float processing;
        float grandTotal;
        const char* profit;
        const char* margin;
        Alarm alarm;
    } cases[] = {
        {450.0f, 1682.5f, "毛利: 450 元", "27", Alarm::Yellow},
        {450.0f, 900.0f, "毛利: 450 元", "50", Alarm::Yellow}, // exactly 50 % is thin
        {450.0f, 899.99f, "毛利: 450 元", "50", Alarm::Green},
        {500.0f, 800.0f, "毛利: 500 元", "62", Alarm::Green}, // 62.5 to the even neighbour
        {180.0f, 900.0f, "毛利: 180 元", "20", Alarm::Red},   // exactly 20 % is poor
        {450.0f, 450.0f, "毛利: 450 元", "100", Alarm::Green},
        {0.0f, 900.0f, "毛利:0 元", "", Alarm::None},
        {450.0f, 0.004f, "毛利:0 元", "", Alarm::None}, // a grand total that shows as 0.00
    };
    for (const auto& c : cases) {
        const quoteTotals::GrossProfit view = quoteTotals::grossProfitOf(c.processing, c.grandTotal);
        EXPECT_EQ(view.profitText, c.profit) << c.grandTotal;
        EXPECT_EQ(view.marginText, c.margin) << c.grandTotal;
        EXPECT_EQ(view.alarm, c.alarm) << c.grandTotal;
    }
}

class TotalsTest : public CostPanelsFixture {
  protected:
    // The totals group these five: materials and plates make the 原材料 figure, while printing,
    // finishing and prepress make 加工费, which is also the gross profit.
    void setSums(double materials, double plates, double printing, double finishing, double prepress)
    {
        panel(CostCategory::Materials).setSum(materials);
        panel(CostCategory::Plates).setSum(plates);
        panel(CostCategory::Printing).setSum(printing);
        panel(CostCategory::Finishing).setSum(finishing);
        panel(CostCategory::Prepress).setSum(prepress);
    }
    QuotationTotals& totals() { return panels().totals(); }
    QString status(StatusPanel panel) { return f().StatusBar2[panel].caption(); }
};

TEST_F(TotalsTest, TaxGrandTotalAndUnitPriceReachTheStatusBar)
{
    open();
    setSums(1000.00, 200, 300, 100, 50);
    f().PricedCopies = 1000;
    context.options.set(Opt::TaxRatePercent, "5");
    panels().SumQuotation();
    // Materials are 1000 + 200 = 1200 and processing 300 + 100 + 50 = 450. Tax is charged on
    // everything but the raw materials, 5 % of 200 + 450 = 32.5. The sum is 1682.5, and over 1000
    // copies 1.6825 each. Whole numbers keep a trailing point, as in "1200.".
    EXPECT_EQ(status(StatusPanel::First),
              "  原材料(元):1200.    加工费(元):450.    营业税(元):32.5    合计金额(元):1682.5    单价(元):1.6825");
    EXPECT_EQ(status(StatusPanel::Second), "");
    EXPECT_EQ(totals().QuoteTotals(), (quoteTotals::Totals{1200.0f, 450.0f, 32.5f, 1682.5f, 1.6825f}));
    EXPECT_TRUE(f().labLadPrice.isVisible());
    EXPECT_EQ(f().LabDJShow.caption(), f().labLadPrice.caption());
    EXPECT_EQ(f().LabmLl[ProfitLabel::Profit].caption(), "毛利: 450 元");
    EXPECT_EQ(f().LabmLl[ProfitLabel::Margin].caption(), "27");

    context.options.set(Opt::TaxRatePercent, "0");
    panels().SumQuotation();
    EXPECT_EQ(status(StatusPanel::First),
              "  原材料(元):1200.    加工费(元):450.    营业税(元):0.    合计金额(元):1650.    单价(元):1.65");

    // The unit price divides by the copies priced, not by what the quantity box shows since.
    for (const char* quantity : {"", "abc", "0.4", "20,000"}) {
        // Read from the box, these texts would give no divisor at all, one below a single copy, or
        // 20000 copies and a price of 0.0825 instead of 1.65.
        f().strTxtYS[JobRow::Quantity].setText(quantity);
        panels().SumQuotation();
        EXPECT_EQ(totals().QuoteTotals()[quoteTotals::UnitPrice], 1.65f) << quantity;
    }
    // No copies priced: no unit price, and still the other totals.
    f().PricedCopies = 0;
    // Zero copies must not be divided by: the unit price becomes 0 and its label is hidden, while
    // the grand total is still shown.
    panels().SumQuotation();
    EXPECT_EQ(totals().QuoteTotals()[quoteTotals::UnitPrice], 0.0f);
    EXPECT_FALSE(f().labLadPrice.isVisible());
    EXPECT_EQ(f().LabDJShow.caption(), "0");
    EXPECT_TRUE(status(StatusPanel::First).contains("合计金额(元):1650.    单价(元):0."));

    // Stopped, by a rule no quotation is priced by or by sums beyond what money holds: no money
    // summary, unit price or gross profit stays in the status bar or above the tabs.
    f().PricedCopies = 1000;
    // The first stop is a tax rate that is no number. The second has a valid rate, but its
    // materials and printing of 5e14 each add up to 1e15, above the money limit of about 9.22e14
    // that either one alone stays under.
    const struct {
        const char* taxRate;
        double printing;
    } stops[] = {{"abc", 300}, {"0", 5e14}};
    for (const auto& stop : stops) {
        SCOPED_TRACE(stop.taxRate);
        // A good quotation is shown first, so that there is something to clear when the stop
        // comes.
        context.options.set(Opt::TaxRatePercent, "5");
        setSums(1000.00, 200, 300, 100, 50);
        panels().SumQuotation();
        ASSERT_TRUE(status(StatusPanel::First).contains("合计金额"));
        context.options.set(Opt::TaxRatePercent, stop.taxRate);
        setSums(5e14, 200, stop.printing, 100, 50);
        EXPECT_THROW(panels().SumQuotation(), OperationError);
        EXPECT_FALSE(status(StatusPanel::First).contains("合计金额")) << status(StatusPanel::First).toStdString();
        EXPECT_FALSE(f().labLadPrice.isVisible());
        // Empty here, unlike the "0" shown when no copies are priced: a stopped quotation has no
        // price, not a price of nothing.
        EXPECT_EQ(f().LabDJShow.caption(), "");
        EXPECT_EQ(f().LabmLl[ProfitLabel::Profit].caption(), "");
        EXPECT_EQ(totals().QuoteTotals(), quoteTotals::Totals{});
    }
}

// The unit price keeps five decimals, as the quotation list hands it on; the status bar shows
// four of them and the unit-price label its own short form.
TEST_F(TotalsTest, TheUnitPriceKeepsItsFifthDecimal)
{
    open();
    setSums(0, 0, 0, 0, 1.00);
    f().PricedCopies = 3;
    context.options.set(Opt::TaxRatePercent, "0");
    panels().SumQuotation();
    // 1 / 3 is held as 0.33333, and the shorter forms 0.3333 and 0.33 are for display.
    EXPECT_EQ(totals().QuoteTotals()[quoteTotals::UnitPrice], 0.33333f);
    EXPECT_TRUE(status(StatusPanel::First).endsWith("合计金额(元):1.    单价(元):0.3333"))
        << status(StatusPanel::First).toStdString();
    EXPECT_EQ(f().labLadPrice.caption(), "0.33");
}

TEST_F(TotalsTest, AThinMarginBlinksInItsColourUntilAComfortableOneStopsIt)
{
    open();
    QList<bool> told;
    // Collects what the listener is told. The list compared at the end holds one start and one
    // stop, so the summary in between, which leaves the blinking alone, must not notify.
    totals().setBlinkListener([&](bool on) { told << on; });
    FormControl& margin = f().LabmLl[ProfitLabel::Margin];
    f().PricedCopies = 1000;
    context.options.set(Opt::TaxRatePercent, "5");
    setSums(1000, 200, 300, 100, 50);
    panels().SumQuotation();
    EXPECT_TRUE(totals().isBlinking());
    // The timer is ticked by hand. Each tick flips the margin's visibility, so two ticks bring it
    // back.
    totals().Timer3_Timer();
    EXPECT_FALSE(margin.isVisible());
    totals().Timer3_Timer();
    EXPECT_TRUE(margin.isVisible());
    EXPECT_EQ(margin.foreColour(), formColour::Yellow);

    // No profit leaves the blinking as it is.
    setSums(1000, 0, 0, 0, 0);
    // Materials alone leave processing at 0, which gives no alarm rather than a green one; just a
    // comfortable margin ends the blinking.
    panels().SumQuotation();
    EXPECT_EQ(f().LabmLl[ProfitLabel::Profit].caption(), "毛利:0 元");
    EXPECT_EQ(margin.caption(), "");
    EXPECT_TRUE(totals().isBlinking());

    // No materials and no tax: all of it is profit.
    context.options.set(Opt::TaxRatePercent, "0");
    // Processing and grand total are both 450, a margin of 100 %. Stopping must also make the
    // label visible, as it could have been caught in its hidden half.
    setSums(0, 0, 300, 100, 50);
    panels().SumQuotation();
    EXPECT_FALSE(totals().isBlinking());
    EXPECT_TRUE(margin.isVisible());
    EXPECT_EQ(margin.foreColour(), formColour::Green);
    EXPECT_EQ(margin.caption(), "100");
    EXPECT_EQ(told, (QList<bool>{true, false}));
}

TEST_F(TotalsTest, TheProductionSummaryOfAProductAndOfABook)
{
    open();
    f().SheetCounts = {4, 2500, 2400, 5.0f, 20.16f};
    panels().ShowPlateParams(false);
    EXPECT_EQ(status(StatusPanel::First),
              "  成品开幅:4    纸张(全张):2500 张;    裱背纸(全张):2400    千印张:5.    千色印:20.16");

    // A book counts the spoilage of its papers: 5 % on the cover (or the whole book), 3 % inside.
    f().BookMode = true;
    f().BookImpositionText = "混拼";
    // For a book the third count is the inner sheets. Imposed together (混拼), the cover's 5 %
    // applies to the whole: 1000 becomes 1050, 2 becomes 2.1 and 8 becomes 8.4. The 6000 is not
    // shown.
    f().SheetCounts = {0, 1000, 6000, 2.0f, 8.0f};
    f().FilmCount = 32;
    f().strTxtSeet[PaperRow::Spoilage].setText("5");
    f().strTxtBK[PaperRow::Spoilage].setText("3");
    panels().ShowPlateParams(false);
    EXPECT_EQ(status(StatusPanel::First), "      纸张:1050(全张)    千印张:2.1    千色印:8.4     菲林片:32P");

    f().BookImpositionText = "单拼";
    // Imposed apart (单拼), the inner pages get a panel of their own with their 3 %: 6000 becomes
    // 6180, 12 becomes 12.36 and 48 becomes 49.44. The first panel shrinks to half of 11040 to
    // make room.
    f().InnerKiloSheets = 12.0f;
    f().InnerColourKiloSheets = 48.0f;
    panels().ShowPlateParams(false);
    EXPECT_EQ(status(StatusPanel::First), "  封面:   纸张:1050(全张)   千印张:2.1   千色印:8.4");
    EXPECT_EQ(status(StatusPanel::Second), "  内页   纸张:6180(全张)   千印张:12.36   千色印:49.44");
    EXPECT_EQ(f().StatusBar2[StatusPanel::First].width(), 5520);

    // The money summary takes the whole bar again.
    panels().SumQuotation();
    EXPECT_EQ(f().StatusBar2[StatusPanel::First].width(), 11040);
    EXPECT_EQ(status(StatusPanel::Second), "");
}

TEST_F(TotalsTest, ABookApartShowsItsExtraPlateAndItsBlankPages)
{
    open();
    f().BookMode = true;
    f().BookImpositionText = "单拼";
    f().strTxtBK[PaperRow::Spoilage].setText("4");
    BookHandOver& book = context.engine.bookHandOver;
    // Fields are separated by @. The inner paper's 4 % spoilage raises 250 sheets to 260, 0.5 to
    // 0.52 and 2 to 2.08, while the film count of 16 stays as it is. The blank result "3@2" means
    // 3 blank pages on 2 full sheets.
    book.BookExtraPlateResult = "4@250@0.5@2@0@0@16@0";
    book.BookBlankResult = "3@2";
    panels().ShowPlateParams(true);
    const ControlArray& lines = f().labPBTitle;
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines.at(0).caption(), "附加四开版参数");
    EXPECT_EQ(lines.at(0).foreColour(), formColour::Red);
    EXPECT_EQ(lines.at(0).top(), 495 - 30);
    EXPECT_EQ(lines.at(1).top(), 495 + 240 + 25);
    EXPECT_EQ(lines.at(1).caption(), "纸张:260(全张) 另3个空白页,纸张2(全张)");
    EXPECT_EQ(lines.at(2).caption(), "千印张:0.52个千印张");
    EXPECT_EQ(lines.at(3).caption(), "千色印:2.08个千色印");
    EXPECT_EQ(lines.at(4).caption(), "菲林片:16P");
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(lines.at(i).isVisible()) << i;

    // Lines that went with a changed sheet are made again before they are written.
    quotation->layout().ClearPlateParams();
    panels().ShowPlateParams(false);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines.at(4).caption(), "菲林片:16P");

    // Without an extra plate a book imposed together tells its blank pages on the first line.
    quotation->layout().ClearPlateParams();
    // With no extra plate there is a single line, placed lower at 1320, and it carries the
    // blank-page note that otherwise follows the paper figure.
    f().BookImpositionText = "混拼";
    book.BookExtraPlateResult.clear();
    panels().ShowPlateParams(false);
    EXPECT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.at(0).caption(), "另外有3个页码为完全空白页,所需纸张2(全张)");
    EXPECT_EQ(lines.at(0).top(), 1320);
    EXPECT_TRUE(lines.at(0).isVisible());
}

TEST_F(TotalsTest, CancelledItemsAreListedOnceUntilTheyCountAgain)
{
    open();
    // The second 印刷 adds nothing, and the list keeps the order in which items were first
    // cancelled.
    for (const char* name : {"印刷", "覆膜", "印刷"})
        totals().LogCancelledItem(name, "No");
    EXPECT_EQ(f().CancelledItems, (QStringList{"印刷-项目被取消", "覆膜-项目被取消"}));
    // "Add" takes an item off the list and does nothing for one that is not on it; a word that is
    // neither "No" nor "Add" changes nothing.
    totals().LogCancelledItem("模切", "Add"); // never cancelled
    totals().LogCancelledItem("覆膜", "other");
    totals().LogCancelledItem("印刷", "Add");
    EXPECT_EQ(f().CancelledItems, (QStringList{"覆膜-项目被取消"}));

    totals().LogCancelledItem("印刷", "No");
    panels().ShowCancelledList();
    // Two cancelled items make three labels, because the element at index 0 stays in the array and
    // the items start at 1. Cancelled again, 印刷 now comes last.
    ASSERT_EQ(f().LabMsg.size(), 3);
    EXPECT_EQ(f().LabMsg.at(2).caption(), "印刷-项目被取消");
    EXPECT_TRUE(f().LabMsg.at(2).isVisible());
    // Labels are stacked by the height of the one above plus a gap of 20, so a taller label pushes
    // the next one down.
    EXPECT_EQ(f().LabMsg.at(2).top(), f().LabMsg.at(1).top() + f().LabMsg.at(1).height() + 20);
    f().CancelledItems.clear();
    panels().ShowCancelledList();
    // An empty list removes the added labels and leaves the first element.
    EXPECT_EQ(f().LabMsg.size(), 1);
}

} // namespace
