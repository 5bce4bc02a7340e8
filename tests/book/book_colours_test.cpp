/*
 * Walks a book through the colour panels to completion and checks what the window keeps, drops or
 * hands over on the way. A calculation comes first; LabColorA then leads to the cover colours and
 * LabColorB to the inner ones. The cover is confirmed by its own labSok, while the inner rows also
 * need labColorOk. These confirmations set the two flags in state() that completion and a changed
 * print run depend on.
 */
#include "book_fixture.h"

namespace tarvex::booktest {
namespace {

// The colour panels driven through the window's logic, as the user clicks them.
class BookColoursTest : public BookTest {
  protected:
    // Sends Click alone; CmdTest and CmdAnnel are driven with press() instead, which sends the
    // mouse going down and up.
    void click(FormControl& control) { book->raise(control, BookCalculator::UserEvent::Click); }
    ColourPanelModel& colours() { return book->colours(); }
};

TEST_F(BookColoursTest, ThirtySixPagesWithTheirLeftoverOnAnEighthSheetAreHandedOver)
{
    separateBook("36");
    calculate();
    // Here 16 pages fill both sides of a 对开 sheet, so 36 pages make two sheets with 4 left over.
    // The third solution must offer the eighth sheet for those 4 before it is picked.
    ASSERT_EQ(caption(SolutionRow::Third), "剩余页码用 八 开机印刷 ");
    form().OptSel[SolutionRow::Third].setValue(1);
    ASSERT_EQ(state().LeftoverCode, "B1");

    click(form().LabColorA);
    click(colours().labSok[RowButton::Cover]);
    EXPECT_TRUE(state().CoverColoursDefined) << prompts.shownTexts().join('|').toStdString();

    click(form().LabColorB);
    EXPECT_EQ(form().TxtSA[ColourRowBox::Pages].text(), "32");
    EXPECT_EQ(form().TxtSC[ColourRowBox::Pages].text(), "4");
    click(colours().labSok[RowButton::A]);
    // Four pages fill both sides of the 八开 sheet: printed there, two pages a side.
    click(colours().labSok[RowButton::C]);
    // Two sides at four colours each make 8 plates for the four leftover pages.
    EXPECT_EQ(form().TxtSC[ColourRowBox::Plates].text(), "8");
    click(colours().labColorOk);
    EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('|').toStdString();

    click(form().CmdNoOk);
    EXPECT_EQ(hides, 1);
    const QStringList extra = handOver().BookExtraPlateResult.split('@');
    // Empty fields are kept by split, so the indexes below hold even when a field is blank.
    ASSERT_EQ(extra.size(), 8) << handOver().BookExtraPlateResult.toStdString();
    EXPECT_EQ(extra[0], "8");
    EXPECT_EQ(extra[4], "8"); // plates
    EXPECT_EQ(extra[7], "4"); // colours
    // This counts row A alone: two sheets of two sides at four colours make 16, and the extra
    // sheet's 8 stay in their own result.
    EXPECT_EQ(handOver().BookInnerResult.section('@', 3, 3), "16");
    EXPECT_FALSE(handOver().BookSummary.isEmpty());
}

TEST_F(BookColoursTest, StartingOverAfterTheSuggestionAndTheColoursImposesTheEnteredBookAgain)
{
    load();
    form().txtBookInput[InnerInput::Pages].setText("32");
    calculate();
    // 32 inner and 4 cover pages leave 4 on a sheet of 16; the inner pages alone fit.
    ASSERT_EQ(caption(SolutionRow::Suggestion), "建议封面单独拼,这样正好");
    // Taken before the suggestion is picked, since picking it turns mixed imposition off; starting
    // over must bring back exactly these values.
    const QString dataB = form().LabDataB.caption();
    const QString dataC = form().LabDataC.caption();
    const QStringList rows{caption(SolutionRow::First), caption(SolutionRow::Second), caption(SolutionRow::Third),
                           caption(SolutionRow::Suggestion)};

    form().OptSel[SolutionRow::Suggestion].setValue(1);
    ASSERT_FALSE(state().MixedImposition);
    click(form().LabColorA);
    click(colours().labSok[RowButton::Cover]);
    click(form().LabColorB);
    click(colours().labSok[RowButton::A]);
    click(colours().labColorOk);
    ASSERT_TRUE(state().CoverColoursDefined && state().InnerColoursDefined)
        << prompts.shownTexts().join('|').toStdString();
    ASSERT_TRUE(form().CmdAnnel.isEnabled());

    // The press switches the mode back, which disables "重 来"; its release still starts over.
    press(form().CmdAnnel);
    EXPECT_TRUE(state().MixedImposition);
    EXPECT_TRUE(form().Option1[Imposition::Mixed].isTicked());
    EXPECT_FALSE(state().ModeSwitchedBySolution);
    EXPECT_FALSE(form().Check1.isTicked());
    EXPECT_EQ(form().txtBookInput[InnerInput::Pages].text(), "32");
    EXPECT_EQ(form().LabDataB.caption(), dataB);
    EXPECT_EQ(form().LabDataC.caption(), dataC);
    EXPECT_EQ(QStringList({caption(SolutionRow::First), caption(SolutionRow::Second), caption(SolutionRow::Third),
                           caption(SolutionRow::Suggestion)}),
              rows);
    EXPECT_FALSE(form().CmdAnnel.hasBorder());
    EXPECT_TRUE(form().Frame7.hasBorder());
    EXPECT_FALSE(form().CmdAnnel.isEnabled());
    EXPECT_TRUE(state().CalculationUnderWay);
}

TEST_F(BookColoursTest, InnerColoursMissingStopTheCompletion)
{
    separateBook("32");
    calculate();
    click(form().LabColorA);
    click(colours().labSok[RowButton::Cover]);
    prompts.clear();
    // The inner colours are still undefined, so the button is enabled by hand to let the check
    // inside the completion be what stops it.
    form().CmdNoOk.setEnabled(true);
    click(form().CmdNoOk);
    EXPECT_EQ(prompts.shownTexts(), QStringList{"内页色彩没有定义!    "});
    EXPECT_EQ(handOver().BookSummary, "");
    EXPECT_EQ(hides, 0);
}

TEST_F(BookColoursTest, PrintRunChangeKeepsConfirmedColoursOnlyWhenBothAreDone)
{
    separateBook("32");
    calculate();
    click(form().LabColorB);
    click(colours().labSok[RowButton::A]);
    click(colours().labColorOk);
    // Only the inner part confirmed: the calculation starts over.
    form().TxtYsSL.setText("20000");
    EXPECT_FALSE(state().InnerColoursDefined);
    EXPECT_FALSE(form().CmdUpd.isEnabled());

    calculate();
    click(form().LabColorA);
    click(colours().labSok[RowButton::Cover]);
    click(form().LabColorB);
    click(colours().labSok[RowButton::A]);
    click(colours().labColorOk);
    // Both parts are confirmed now, so the same kind of change keeps the flags and leaves CmdUpd
    // available instead of starting over.
    form().TxtYsSL.setText("30000");
    EXPECT_TRUE(state().CoverColoursDefined);
    EXPECT_TRUE(state().InnerColoursDefined);
    EXPECT_TRUE(form().CmdUpd.isEnabled());
}

} // namespace
} // namespace tarvex::booktest
