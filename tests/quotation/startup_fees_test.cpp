/*
 * Checks how the start-up fee of the printing panel enters the sums, the quote records and the
 * state of the rows it includes. Some tests fill the panel directly with chosen amounts to pin the
 * arithmetic; the others fill a whole job, calculate it, and then tick, untick or change the
 * rules. Panels, records and cancelled items all live in one form, so each step starts from what
 * the previous one left. Row numbers are looked up after a calculation, because that is when the
 * rows exist.
 */
#include "cost_panels_fixture.h"
#include "engine/book_items.h"
#include "platform/numeric.h"
#include "sample_book.h"

using namespace tarvex;
using tarvex::testing::CostPanelsFixture;

namespace {

// With a quantity of 1 the unit price is the whole amount, so a test can name a row's total
// directly.
costRows::AmountResult amountOf(double amount)
{
    costRows::AmountResult r;
    r.quantity = 1.0f;
    r.unitPrice = num::Money::fromDouble(amount);
    return r;
}

class StartupFeesTest : public CostPanelsFixture {
  protected:
    // The printing panel filled with rows of those amounts, and a ticked fee box.
    void fillPrinting(const QStringList& names, const QList<double>& amounts, const char* fee, const char* sets)
    {
        f().InputsChanged = true;
        f().TxtYSopen[StartupRow::KeptFee].setText(fee);
        f().TxtYSopen[StartupRow::SetUps].setText(sets);
        f().CheYSopen.setValue(1);
        // Each amount is found by the position of its name. The names must therefore be distinct,
        // as a repeated one would get the first amount again, and the two lists must be equally
        // long.
        panel(CostCategory::Printing).fillRows(names, false, [&](const QString& name) {
            return amountOf(amounts.at(names.indexOf(name)));
        });
        f().InputsChanged = false;
    }
    QString printingSum() { return f().LabStyleSum[CostCategory::Printing].caption(); }
    // Records are fields joined by "@" and matched from the start. End the argument with "@" after
    // an item name, or a longer name with the same beginning would match too.
    bool hasRecord(const QString& start)
    {
        return std::any_of(f().QuoteItems.begin(), f().QuoteItems.end(),
                           [&](const QString& r) { return r.startsWith(start); });
    }
};

TEST_F(StartupFeesTest, TheFeeEntersThePrintingSumAsTheSchemeSays)
{
    open();
    context.options.set(Opt::PrintScheme, "B");
    fillPrinting({"印刷", "专色印"}, {1200, 150}, "300", "3");
    EXPECT_EQ(f().TxtYSopen[StartupRow::Fee].text(), "300");
    // Scheme B adds the fee once: 1200 + 150 + 300 = 1650. The 3 plate sets play no part.
    EXPECT_EQ(printingSum(), "印刷费用合计:1650元");
    EXPECT_EQ(panels().categorySum(CostCategory::Printing), 1650.0);

    // Scheme A: the other rows, plus (fee + printing) times the plate sets.
    context.options.set(Opt::PrintScheme, "A");
    f().TxtYSopen[StartupRow::KeptFee].setText("200");
    fillPrinting({"印刷", "专色印"}, {50, 100}, "200", "3");
    f().TxtYSopen[StartupRow::Fee].setText("200");
    // 专色印 stays outside the product: 100 + (200 + 50) × 3 = 850. With 2 sets it is 100 + 500 =
    // 600, and with a count of 0 just the 100 remains.
    EXPECT_EQ(printingSum(), "印刷费用合计:850元");
    f().TxtYSopen[StartupRow::SetUps].setText("2");
    EXPECT_EQ(printingSum(), "印刷费用合计:600元");
    // A set count half typed counts 0; one that is no figure is refused, and the box goes back
    // to the count the sum was worked from.
    f().TxtYSopen[StartupRow::SetUps].setText(".");
    EXPECT_EQ(printingSum(), "印刷费用合计:100元");
    EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    // "1e3" and "-2" would pass a general number parser, so they are tried beside the plain
    // letter. Each must bring exactly one prompt and restore the 2.
    for (const char* refused : {"x", "1e3", "-2"}) {
        f().TxtYSopen[StartupRow::SetUps].setText("2");
        prompts.clear();
        f().TxtYSopen[StartupRow::SetUps].setText(refused);
        EXPECT_EQ(prompts.shown().size(), 1u) << refused;
        EXPECT_EQ(f().TxtYSopen[StartupRow::SetUps].text(), "2") << refused;
        EXPECT_EQ(printingSum(), "印刷费用合计:600元") << refused;
    }
}

TEST_F(StartupFeesTest, UntickingTheFeeCancelsItAndBringsBackWhatItIncluded)
{
    // Scheme C with the films, plates and printing included in the fee while it is charged.
    open();
    fillFullPackagingJob();
    calculate();
    const int printing = rowOf(CostCategory::Printing, "印刷");
    const int films = rowOf(CostCategory::Plates, "菲林片");
    // Kept as text, to compare with the records now and with the box after the fee is ticked
    // again.
    const QString fee = f().TxtYSopen[StartupRow::Fee].text();
    ASSERT_NE(fee, "0");
    ASSERT_TRUE(f().CheYSopen.isTicked());
    // While the fee is charged, the rows it includes are switched off, so the job does not pay for
    // them twice.
    EXPECT_FALSE(f().CheYS.at(printing).isEnabled());
    EXPECT_FALSE(f().CheBC.at(films).isEnabled());
    // The amount sits in the sixth field of the record; the quantity-like fields before it stay 0
    // for a fee.
    EXPECT_TRUE(hasRecord("印刷@印刷开机费@0@0@0@" + fee + "@0"));
    const double withFee = panels().categorySum(CostCategory::Printing);

    f().CheYSopen.setValue(0);
    EXPECT_EQ(f().TxtYSopen[StartupRow::Fee].text(), "0");
    EXPECT_TRUE(f().TxtYSopen[StartupRow::Fee].isReadOnly());
    EXPECT_FALSE(hasRecord("印刷@印刷开机费@"));
    // Cancelling leaves a note besides removing the record, and ticking again must take the note
    // back out.
    EXPECT_EQ(f().CancelledItems, QStringList{"印刷开机费-项目被取消"});
    EXPECT_TRUE(f().CheYS.at(printing).isEnabled());
    EXPECT_NE(f().txtYSD.at(printing).text(), "0.00");
    EXPECT_TRUE(f().CheBC.at(films).isEnabled());
    EXPECT_TRUE(hasRecord("版材@菲林片@"));
    // The total loses the fee but regains the printing row, so the test asks for a different sum
    // and not for a smaller one.
    EXPECT_NE(panels().categorySum(CostCategory::Printing), withFee);

    f().CheYSopen.setValue(1);
    EXPECT_EQ(f().TxtYSopen[StartupRow::Fee].text(), fee);
    EXPECT_FALSE(f().TxtYSopen[StartupRow::Fee].isReadOnly());
    EXPECT_TRUE(hasRecord("印刷@印刷开机费@0@0@0@" + fee + "@0"));
    EXPECT_FALSE(f().CancelledItems.contains("印刷开机费-项目被取消"));
    EXPECT_FALSE(f().CheYS.at(printing).isEnabled());
    EXPECT_FALSE(hasRecord("版材@菲林片@"));
    // Equality with the first total shows that one round of unticking and ticking leaves nothing
    // behind, neither a row charged twice nor a lost fee.
    EXPECT_EQ(panels().categorySum(CostCategory::Printing), withFee);

    // A fee typed over the shown one is the one printed.
    f().TxtYSopen[StartupRow::Fee].setText("750");
    EXPECT_TRUE(hasRecord("印刷@印刷开机费@0@0@0@750@0"));
}

TEST_F(StartupFeesTest, UnderSchemeAFilmsIncludedInTheFeeAreNeverCharged)
{
    setLibraryOption(Opt::PrintScheme, "A");
    open();
    fillFullPackagingJob();
    calculate();
    const int films = rowOf(CostCategory::Plates, "菲林片");
    EXPECT_FALSE(f().CheBC.at(films).isEnabled());
    // The films row keeps its tick although it is disabled and costs 0.00. A tick alone therefore
    // does not mean that a row is charged.
    EXPECT_TRUE(f().CheBC.at(films).isTicked());
    EXPECT_EQ(f().txtBCD.at(films).text(), "0.00");
    EXPECT_FALSE(hasRecord("版材@菲林片@"));
    // The fee and its plate sets are part of the printing price, not edited on the panel.
    EXPECT_FALSE(f().CheYSopen.isEnabled());
    EXPECT_FALSE(f().TxtYSopen[StartupRow::SetUps].isEnabled());
    EXPECT_TRUE(f().CheYS.at(rowOf(CostCategory::Printing, "印刷")).isEnabled());

    // Films not included in the fee are charged whatever the fee box says.
    setLibraryOption(Opt::StartupIncludesFilms, "No");
    calculate();
    EXPECT_TRUE(f().CheBC.at(films).isEnabled());
    EXPECT_NE(f().txtBCD.at(films).text(), "0.00");
    EXPECT_TRUE(hasRecord("版材@菲林片@"));
}

TEST_F(StartupFeesTest, CuttingIsNotChargedOnACustomSheetOrWhenTheRulesSaySo)
{
    open();
    fillFullPackagingJob();
    const struct {
        const char* sizeMode;
        const char* cuttingFree;
    } cases[] = {{"定张", "No"}, {"标准", "yes"}};
    // Each case breaks one condition alone: a custom sheet with free cutting off, then a standard
    // sheet with it on. Calculating first in each pass gives an enabled cutting row for
    // SetRowStates to switch off.
    for (const auto& c : cases) {
        calculate();
        const int cutting = rowOf(CostCategory::Printing, "开料");
        ASSERT_TRUE(f().CheYS.at(cutting).isEnabled());
        f().SizeModeText = c.sizeMode;
        context.options.set(Opt::CuttingFree, c.cuttingFree);
        panels().SetRowStates("YS");
        EXPECT_FALSE(f().CheYS.at(cutting).isEnabled()) << c.sizeMode;
        EXPECT_FALSE(f().CmdYSSel.at(cutting).isEnabled()) << c.sizeMode;
        EXPECT_EQ(f().txtYSD.at(cutting).text(), "0.00") << c.sizeMode;
        EXPECT_FALSE(hasRecord("印刷@开料@")) << c.sizeMode;
        // Back to the standard size, or the next pass would calculate on a custom sheet and stop
        // at the enabled check.
        f().SizeModeText = "标准";
    }
}

TEST_F(StartupFeesTest, ARowSwitchedOffInOneCalculationLeavesTheButtonsOfTheNextUsable)
{
    open();
    fillFullPackagingJob();
    // With free cutting off, the custom sheet is the one reason left for the cutting row to be
    // disabled.
    context.options.set(Opt::CuttingFree, "No");
    calculate();
    ASSERT_EQ(f().CheYS.at(0).caption(), "开料");
    f().SizeModeText = "定张";
    panels().SetRowStates("YS");
    ASSERT_FALSE(f().CmdYSSel.at(0).isEnabled());

    f().SizeModeText = "标准";
    calculate();
    ASSERT_EQ(f().SizeModeText, "标准");
    // Needs further rows besides 开料, so that the loop also compares buttons which were never
    // switched off.
    ASSERT_GT(f().CmdYSSel.size(), 1);
    // Only the rows the rules switch off in this calculation lose their button.
    for (int i = 0; i < f().CmdYSSel.size(); ++i)
        EXPECT_EQ(f().CmdYSSel.at(i).isEnabled(), f().CheYS.at(i).isEnabled())
            << f().CheYS.at(i).caption().toStdString();
}

TEST_F(StartupFeesTest, ABookWithItsCoverApartRecordsTheCoverFeeThenTheInnerFee)
{
    setLibraryOption(Opt::PrintScheme, "B"); // both fees charged
    open();
    TarvexForm& form = f();
    form.BookMode = true;
    // A reference to the engine's own hand-over: the sample fills it, the calculation works from
    // it, and the same object goes to BuildItemsBook at the end.
    BookHandOver& handOver = context.engine.bookHandOver;
    {
        // As the book road leaves it; choosing the type from here would run that road.
        QuietFill quietly(form);
        samples::fillApartBook(form, handOver);
    }
    calculate();
    ASSERT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();

    EXPECT_EQ(form.CheYSopenF.caption(), "封面开机费");
    EXPECT_EQ(form.CheYSopen.caption(), "内页开机费");
    EXPECT_EQ(form.CheYS.at(0).width(), 1230);
    // Reads the form's records anew at each call and keeps their order, so it serves both after
    // the calculation and after the later refill.
    const auto fees = [&] {
        QStringList found;
        for (const QString& record : form.QuoteItems)
            if (record.contains("开机费@")) found << record;
        return found;
    };
    const QString cover = "印刷@封面开机费@0@0@0@" + form.TxtYSopenF[StartupRow::Fee].text() + "@0";
    const QString inner = "印刷@内页开机费@0@0@0@" + form.TxtYSopen[StartupRow::Fee].text() + "@0";
    ASSERT_NE(cover, inner);
    // After the calculation just the number and presence of the fees are checked; their order is
    // checked on the direct fill below.
    EXPECT_EQ(fees().size(), 2);
    EXPECT_TRUE(fees().contains(cover));
    EXPECT_TRUE(fees().contains(inner));

    // The fill lists the cover's fee first.
    form.QuoteItems.clear();
    form.InputsChanged = true;
    panels().SortCostItems(jobLists::BuildItemsBook(form, context.options, handOver, QString(), false, QString()));
    // List equality compares positions, so the inner fee ahead of the cover fee would fail here.
    EXPECT_EQ(fees(), (QStringList{cover, inner}));
}

} // namespace
