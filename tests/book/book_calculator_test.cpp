/*
 * Drives the book calculation window through its controls and compares the captions, state fields,
 * hand-over figures and prompts that result. A window test first calls load() or separateBook(),
 * then writes to boxes or ticks options, whose change handlers react at once, and calls
 * calculate() when it needs an imposition. The state and hand-over outlive a single calculation,
 * so several tests change them directly to reach a situation quickly. The cover and inner
 * impositions are also called as plain functions, with their own state and hand-over and no
 * window.
 */
#include "book_fixture.h"

#include "components/contracts/help_viewer.h"
#include "engine/book_geometry.h"
#include "support/qt_printers.h"

namespace tarvex::booktest {
namespace {

using bookWindow::InputBox;

const QString kIllegal = QStringLiteral("输入不能为空、为0，或字符输入非法,请重新输入    ");

// --- Inputs ------------------------------------------------------------------------------------

TEST_F(BookTest, LoadingAppliesTheDefaultsAndSetsTheProgramFlag)
{
    load();
    EXPECT_TRUE(context.startup.BookFormLoaded);
    EXPECT_EQ(form().ComCpKF.listCount(), 27);
    EXPECT_EQ(form().ComCpKF.text(), "16");
    EXPECT_TRUE(form().Option1[Imposition::Mixed].isTicked());
    EXPECT_TRUE(state().MixedImposition);
    // In mixed mode the cover is imposed together with the inner pages, so it has no sheet size of
    // its own to enter.
    EXPECT_FALSE(form().TxtFm[CoverInput::SheetKai].isEnabled());
    EXPECT_EQ(state().InnerPagesEntered, 12);
    EXPECT_TRUE(state().TotalsOutOfDate);
    // Destroying the calculator has to clear the flag again; it would otherwise report a loaded
    // window after the window is gone.
    book.reset();
    EXPECT_FALSE(context.startup.BookFormLoaded);
}

// One wrong input and its expected outcome: act must raise exactly one critical prompt, and the
// control whose object name is box must then show boxText.
struct Refusal {
    const char* name;
    std::function<void(BookTest&, BookWindowForm&)> act;
    const char* text;
    const char* title;
    const char* box;
    const char* boxText;
};

class BookRefusalTest : public BookTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(BookRefusalTest, ShowsItsMessageAndPutsTheBoxBack)
{
    load();
    // Drops anything shown while loading, so that the count of one below belongs to act alone.
    prompts.clear();
    GetParam().act(*this, form());
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, QString::fromUtf8(GetParam().text));
    EXPECT_EQ(prompts.last().title, QString::fromUtf8(GetParam().title));
    EXPECT_EQ(prompts.last().icon, PromptIcon::Critical);
    FormControl* box = nullptr;
    // The table can only name a control by its object name, because the form does not exist yet
    // when the table is built. The null check below stops a misspelt name before it is
    // dereferenced.
    for (const auto& p : form().placements())
        if (p.control->objectName() == QLatin1String(GetParam().box)) box = p.control;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QString::fromUtf8(GetParam().boxText));
}

// Values too large for their field are refused like letters: 3000000000 is above the signed 32-bit
// limit of 2147483647, and 40000 above the signed 16-bit limit of 32767. The box does not always
// fall back to 0: a cover of 12 pages returns to 8, and one of 6 pages to 4.
const Refusal kRefusals[] = {
    {"LetterInPrintRun", [](BookTest&, BookWindowForm& f) { f.TxtYsSL.setText("1a"); },
     "输入不能为空、为0，或字符输入非法,请重新输入    ", "输入错误", "TxtYsSL", "0"},
    {"PrintRunBeyondItsField", [](BookTest&, BookWindowForm& f) { f.TxtYsSL.setText("3000000000"); },
     "输入不能为空、为0，或字符输入非法,请重新输入    ", "输入错误", "TxtYsSL", "0"},
    {"PagesBeyondTheirField", [](BookTest&, BookWindowForm& f) { f.txtBookInput[InnerInput::Pages].setText("40000"); },
     "输入不能为空、为0，或字符输入非法,请重新输入    ", "输入错误", "txtBookInput_0", "0"},
    {"CoverOfTwelvePages", [](BookTest&, BookWindowForm& f) { f.TxtFm[CoverInput::Pages].setText("12"); },
     "抱歉!不支持封面超过8个页码!    ", "提示", "TxtFm_0", "8"},
    {"CoverOfSixPages", [](BookTest&, BookWindowForm& f) { f.TxtFm[CoverInput::Pages].setText("6"); },
     "封面页码必须能被4整除,否则无效    ", "提示", "TxtFm_0", "4"},
    {"CoverOfNoPagesAtCalculation",
     [](BookTest& t, BookWindowForm& f) {
         // Typing 0 raises no prompt by itself; the refusal comes from the calculation. Since
         // exactly one prompt is expected, a second message at typing time would fail the case.
         f.TxtFm[CoverInput::Pages].setText("0");
         t.calculate();
     },
     "封面：页码输入不能为空、为0，或字符输入非法,请重新输入    ", "输入错误", "TxtFm_0", "0"},
    {"NoPrintRunAtCalculation",
     [](BookTest& t, BookWindowForm& f) {
         f.TxtYsSL.setText("0");
         t.calculate();
     },
     "印刷数量输入不能为空、为0，或字符输入非法,请重新输入    ", "输入错误", "TxtYsSL", "0"},
    {"TwentyKaiOnAnEighthSheet",
     [](BookTest& t, BookWindowForm& f) {
         // The order matters: the product size is picked first, and separate mode makes the cover
         // sheet box usable before 8 is typed. The refused sheet size then falls back to 2.
         t.pickKai("20");
         f.Option1[Imposition::Separate].setValue(1);
         f.TxtFm[CoverInput::SheetKai].setText("8");
     },
     "20 开产品不能用 8 开纸张印刷.    ", "错误", "TxtFm_1", "2"},
};

// The name field becomes part of the test name, so it must be unique in the table and consist of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Inputs, BookRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BookTest, AcceptedInputChangesResetAndFollowEachOther)
{
    load();
    form().TxtYsSL.setText("1a");
    EXPECT_EQ(state().PrintRun, 0);

    // The refused "1a" has left a prompt behind, which would spoil the check for none below.
    prompts.clear();
    pickKai("24");
    form().Option1[Imposition::Separate].setValue(1);
    form().TxtFm[CoverInput::SheetKai].setText("4");
    EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('|').toStdString();

    // The cover sheet follows the inner sheet, and its own checks run on it.
    form().txtBookInput[InnerInput::SheetKai].setText("4");
    EXPECT_EQ(form().TxtFm[CoverInput::SheetKai].text(), "4");

    // Pick-only: the product 开 is one of the offered counts.
    EXPECT_EQ(form().ComCpKF.text(), "24");
}

TEST_F(BookTest, PrintRunChangeKeepsAFinishedColourDefinition)
{
    separateBook("32");
    calculate();
    // Both flags are set by hand in place of going through the colour panel. With both set, a new
    // print run keeps the calculated result and enables CmdUpd.
    state().CoverColoursDefined = true;
    state().InnerColoursDefined = true;
    form().TxtYsSL.setText("5000");
    EXPECT_TRUE(form().CmdUpd.isEnabled());
    EXPECT_FALSE(form().LabDataB.caption().isEmpty());

    // One missing definition is enough to drop the result: the captions are emptied and the inner
    // definition, still set until here, is cleared as well.
    state().CoverColoursDefined = false;
    form().TxtYsSL.setText("6000");
    EXPECT_TRUE(form().LabDataB.caption().isEmpty());
    EXPECT_FALSE(state().InnerColoursDefined);
}

// --- Imposition --------------------------------------------------------------------------------

TEST_F(BookTest, DefaultsImposeCoverAndInnerPagesTogether)
{
    // The defaults give 12 inner and 4 cover pages. A 2开 sheet takes 16 pages of a 16开 book on its
    // two sides, so the 16 pages fill one sheet, or 0.5 of a full one. For 10000 copies that makes
    // 10 thousand printing sheets and 5000 full sheets.
    load();
    calculate();
    EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('|').toStdString();
    EXPECT_EQ(form().LabDataB.caption(), "包括封面(每本) 16 个页码,可拼 1 个印张(双面)   纸张(全张):0.5");
    EXPECT_EQ(form().labEndData[EndLine::Inner].caption(), "10 个千印张, 5000 张纸(全张)");
    EXPECT_TRUE(state().CalculationUnderWay);
    EXPECT_FALSE(form().CmdTest.isEnabled());
    EXPECT_TRUE(form().CmdNoOk.isEnabled());
}

TEST_F(BookTest, ExactFitOnSeparateSheets)
{
    // 32 pages at 16 to a sheet fill 2 sheets, or 1 full sheet. The 4 cover pages take 4/16 = 0.25
    // sheet, so they fit 4 times, and use 0.25/2 = 0.125 full sheet. Over 10000 copies the cover
    // needs 2500 printing and 1250 full sheets.
    separateBook("32");
    calculate();
    EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('|').toStdString();
    EXPECT_EQ(form().labFmShow.caption(), "封面(每本) 4 个页码,  0.25 个印张(双面),  可 4 拼,  0.125 张纸(全张)");
    EXPECT_TRUE(form().Frame5.isVisible());
    EXPECT_TRUE(form().Check2.isEnabled());
    EXPECT_TRUE(form().Check2.isTicked());
    EXPECT_EQ(form().LabDataB.caption(), "内页(每本) 32 个页码,可拼 2 个印张(双面)   纸张(全张):1");
    EXPECT_EQ(form().LabDataC.caption(), "剩余 0  个页码");
    EXPECT_TRUE(form().CmdNoOk.isEnabled());
    EXPECT_TRUE(form().LabColorA.isVisible());
    EXPECT_EQ(form().labEndData[EndLine::Cover].caption(), "封面: 4 拼, 2.5 个千印张, 1250 张纸(全张)");
    EXPECT_EQ(form().labEndData[EndLine::Inner].caption(), "内页: 20 个千印张, 10000 张纸(全张)");
}

TEST_F(BookTest, FortyPagesOfferASmallerPressForTheLeftover)
{
    // 40 pages fill 2 sheets with 32 and leave 8. Adding 8 gives 48 and removing 8 gives 32, both
    // multiples of 16. Mixing is not suggested, as 40 + 4 cover pages is 44, which does not divide
    // by 16.
    separateBook("40");
    calculate();
    EXPECT_EQ(caption(SolutionRow::First), "增加 8 个页码");
    EXPECT_EQ(caption(SolutionRow::Second), "减少 8 个页码");
    EXPECT_EQ(caption(SolutionRow::Third), "剩余页码用 四 开机印刷 ");
    EXPECT_EQ(caption(SolutionRow::Suggestion), "");
    EXPECT_FALSE(form().CmdNoOk.isEnabled());

    // The 8 pages fill both sides of one 4开 sheet, which is 0.25 of a full sheet, hence 2500 full
    // sheets for 10000 copies. Choosing a solution empties the offers and enables CmdAnnel to undo
    // it.
    form().OptSel[SolutionRow::Third].setValue(1);
    EXPECT_EQ(state().LeftoverCode, "B1");
    EXPECT_EQ(form().LabDataC.caption(), "剩余 8 个页码 用 1个 四开印张  纸张(全张):0.25");
    EXPECT_EQ(form().labEndData[EndLine::Extra].caption(), "附加四开版内页: 10 个千印张, 2500 张纸(全张)");
    EXPECT_TRUE(form().labEndData[EndLine::Extra].isVisible());
    EXPECT_EQ(caption(SolutionRow::First), "");
    EXPECT_TRUE(form().CmdAnnel.isEnabled());
}

TEST_F(BookTest, RemovingThePagesThatDoNotFitAndStartingOver)
{
    // 44 pages leave 12 after two sheets. Taking out 4 leaves 8, which suit the smaller press.
    // With the 4 cover pages the count is 48, exactly 3 sheets, so here mixing is suggested.
    separateBook("44");
    calculate();
    EXPECT_EQ(caption(SolutionRow::Second), "减少 4 个页码,其它 8 个页码用 四 开机印刷");
    EXPECT_EQ(caption(SolutionRow::Suggestion), "建议封面和内芯混合拼,这样正好.(如纸张相同)");

    form().OptSel[SolutionRow::Second].setValue(1);
    EXPECT_EQ(form().txtBookInput[InnerInput::Pages].text(), "40");
    EXPECT_EQ(caption(SolutionRow::First), "剩余页码用 四 开机印刷 ");
    EXPECT_EQ(caption(SolutionRow::Second), "");
    EXPECT_EQ(caption(SolutionRow::Third), "");
    // The box now shows 40, but the state keeps the 44 first entered; starting over below needs
    // that number to restore the box.
    EXPECT_EQ(state().InnerPagesEntered, 44);

    press(form().CmdAnnel);
    EXPECT_EQ(form().txtBookInput[InnerInput::Pages].text(), "44");
    EXPECT_EQ(caption(SolutionRow::Second), "减少 4 个页码,其它 8 个页码用 四 开机印刷");
    EXPECT_FALSE(form().CmdAnnel.isEnabled());
}

TEST_F(BookTest, SuggestionSwitchesTheModeAndStartingOverSwitchesItBack)
{
    separateBook("44");
    calculate();
    form().OptSel[SolutionRow::Suggestion].setValue(1);
    EXPECT_TRUE(state().MixedImposition);
    EXPECT_TRUE(state().ModeSwitchedBySolution);
    EXPECT_EQ(form().LabDataC.caption(), "剩余 0  个页码");

    form().OptSel[SolutionRow::First].setValue(0);
    // The flag and the button are set by hand, so the press is tested on its own: with the flag
    // set, starting over must return to separate sheets.
    state().ModeSwitchedBySolution = true;
    form().CmdAnnel.setEnabled(true);
    press(form().CmdAnnel);
    EXPECT_FALSE(state().MixedImposition);
    EXPECT_TRUE(form().Option1[Imposition::Separate].isTicked());
}

TEST_F(BookTest, LeftoverCountedOnTheInnerSheet)
{
    // 34 pages leave 2. They use 2/16 = 0.125 sheet, or 0.0625 full sheet, shown as 0.062, while
    // printing still counts a whole third sheet. The hand-over adds the rounded share, so it holds
    // 1.062 and not 1.0625.
    separateBook("34");
    calculate();
    EXPECT_EQ(state().SolutionCase, "A");
    EXPECT_EQ(caption(SolutionRow::Third), "剩余页码纸张按实算,其它材料和印工仍按 对 开版计算");
    form().OptSel[SolutionRow::Third].setValue(1);
    EXPECT_EQ(form().LabDataC.caption(), "剩余 2 个页码 用 1个印张 纸张(全张):0.062");
    EXPECT_FLOAT_EQ(handOver().BookInnerFigures[InnerFigure::PrintingSheets], 3.0f);
    EXPECT_FLOAT_EQ(handOver().BookInnerFigures[InnerFigure::FullSheets], 1.062f);
}

TEST_F(BookTest, LeftoverAsBlankPagesCountsPaperOnly)
{
    separateBook("34");
    calculate();
    // Ticking Check1 turns the 2 leftover pages into blank ones. Their paper is counted from the
    // rounded share: 10000 × 0.062 = 620 full sheets, where 0.0625 would give 625.
    form().Check1.setValue(1);
    EXPECT_EQ(form().LabDataC.caption(), "剩余 2  个页码,解决办法:---只计算纸张和装订费,其它不管");
    EXPECT_EQ(form().labEndData[EndLine::Extra].caption(), "剩余:2个空白页 所需620 张纸(全张)");
    EXPECT_EQ(state().LeftoverCode, "A0");
    EXPECT_FALSE(form().CmdNoOk.isEnabled());
}

TEST_F(BookTest, StopsBeforeImposing)
{
    separateBook("32");
    calculate();
    // Green stands for a confirmed colour here. A calculation that got as far as its reset would
    // lose it.
    form().LabColorA.setForeColour(formColour::Green);
    const float sheets = handOver().BookInnerFigures[InnerFigure::PrintingSheets];

    // An odd page count stops before the reset: the figures and the confirmed colour stay.
    state().KeepEnteredPages = true; // the box's own reset is not what is tested here
    form().txtBookInput[InnerInput::Pages].setText("33");
    state().KeepEnteredPages = false;
    // Written again so that the comparison below concerns the refused calculation only, whatever
    // the page box did to the figure.
    handOver().BookInnerFigures[InnerFigure::PrintingSheets] = sheets;
    prompts.clear();
    // The first calculation disabled the button, so it must be enabled before the second can run.
    form().CmdTest.setEnabled(true);
    calculate();
    EXPECT_EQ(prompts.shownTexts(), QStringList{"内芯页码数必须能被2整除,否则无效.    "});
    EXPECT_FLOAT_EQ(handOver().BookInnerFigures[InnerFigure::PrintingSheets], sheets);
    EXPECT_EQ(form().LabColorA.foreColour(), formColour::Green);
}

TEST_F(BookTest, RemovingIsNotOfferedWhenNoInnerPageWouldBeLeft)
{
    load();
    // On a 1开 sheet 32 pages of a 16开 book fit. The 4 inner and 4 cover pages fill none, so all 8
    // are left over. Removing 8 would exceed the 4 inner pages, so only adding is offered.
    form().txtBookInput[InnerInput::SheetKai].setText("1");
    form().txtBookInput[InnerInput::Pages].setText("4");
    prompts.clear();
    calculate();
    ASSERT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('|').toStdString();
    EXPECT_EQ(state().LeftoverPages, 8);
    EXPECT_FALSE(caption(SolutionRow::First).isEmpty());
    EXPECT_EQ(caption(SolutionRow::Second), "");
}

// One cover imposition with its expected caption, or its refusal when the caption is empty. The
// two flags are compared only for accepted covers.
struct CoverCase {
    qint16 kai;
    qint16 sheet;
    qint16 pages;
    const char* caption; // empty: refused with `message`
    const char* message;
    bool workAndTurnEnabled;
    bool workAndTurnTicked;
};

TEST(BookCoverImposition, CaptionsWorkAndTurnAndRefusals)
{
    // A sheet holds kai × 2 / sheet pages: 48开 on 4开 gives 24, so 4 cover pages take 0.167 sheet,
    // fit 6 times, and use 0.167/4 = 0.042 full sheet. In these rows work-and-turn is enabled for
    // even counts and ticked for 2, 4 and 8, but not for 6. 20开 on 8开 holds 5 pages, so 8 leave 3
    // over and are refused.
    const CoverCase cases[] = {
        {16, 2, 4, "封面(每本) 4 个页码,  0.25 个印张(双面),  可 4 拼,  0.125 张纸(全张)", "", true, true},
        {16, 8, 4, "封面(每本) 4 个页码,  1 个印张(双面),  可 1 拼,  0.125 张纸(全张)", "", false, false},
        {16, 2, 8, "封面(每本) 8 个页码,  0.5 个印张(双面),  每个印张(各) 2 拼,  0.25  纸张(全张)", "", true, true},
        {16, 4, 8, "封面(每本) 8 个页码,  1 个印张(双面),  每个印张(各) 1 拼,  0.25 张纸(全张)", "", false, false},
        {32, 2, 4, "封面(每本) 4 个页码,  0.125 个印张(双面),  可 8 拼,  0.062 张纸(全张)", "", true, true},
        {12, 2, 4, "封面(每本) 4 个页码,  0.333 个印张(双面),  可 3 拼,  0.167 张纸(全张)", "", false, false},
        {12, 1, 4, "封面(每本) 4 个页码,  0.167 个印张(双面),  可 6 拼,  0.167 张纸(全张)", "", true, false},
        {48, 4, 4, "封面(每本) 4 个页码,  0.167 个印张(双面),  可 6 拼,  0.042 张纸(全张)", "", true, false},
        {6, 2, 4, "", "4 个封面页码不足组成一个 2 开版面,请另选一种封面开幅试试    ", false, false},
        {20, 8, 8, "", "剩余 3 个封面页码不足组成一个 8 开版面,请另选一种封面开幅试试    ", false, false},
        {6, 32, 4, "", "6 开产品在 32 开印张上排不下一个页码,请另选一种印张开幅    ", false, false},
    };
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 on %2, %3 pages").arg(c.kai).arg(c.sheet).arg(c.pages).toStdString());
        BookHandOver handOver;
        const bookWindow::CoverImposition cover = bookWindow::ImposeCover(c.pages, c.sheet, c.kai, handOver);
        if (*c.caption == 0) {
            ASSERT_TRUE(cover.refusal.has_value());
            EXPECT_EQ(cover.refusal->text, QString::fromUtf8(c.message));
            EXPECT_EQ(cover.refusal->icon, PromptIcon::Critical);
            continue;
        }
        // The streamed text is evaluated only when the assertion fails, that is, when a refusal
        // exists to be read.
        ASSERT_FALSE(cover.refusal.has_value()) << cover.refusal->text.toStdString();
        EXPECT_EQ(cover.caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(cover.workAndTurnEnabled, c.workAndTurnEnabled);
        EXPECT_EQ(cover.workAndTurnTicked, c.workAndTurnTicked);
    }
}

TEST(BookInnerImposition, ASheetThatHoldsNoPageStopsBeforeDividing)
{
    BookWindowState state;
    // 6开 on 32开 holds less than one page, so the pages per sheet would be 0 as a divisor. The
    // refusal has to come first, with the figures untouched.
    state.ProductKai = 6;
    state.InnerSheetKai = 32;
    BookHandOver handOver;
    const bookWindow::InnerImposition inner = bookWindow::ImposeInnerPages(32, false, state, handOver);
    ASSERT_TRUE(inner.refusal.has_value());
    EXPECT_EQ(handOver.BookInnerFigures[InnerFigure::PrintingSheets], 0.0f);
}

TEST(BookInnerImposition, TheCoverPagesMayTakeTheCountBeyondTheBoxField)
{
    BookWindowState state;
    state.ProductKai = 16;
    state.InnerSheetKai = 2;
    state.CoverPages = 8;
    BookHandOver handOver;
    // 32766 + 8 cover pages is 32774, beyond the 32767 of a 16-bit field, so the sum needs a wider
    // type. At 16 pages a sheet it gives 2048 full sheets (32768 pages) and leaves 6.
    const bookWindow::InnerImposition inner = bookWindow::ImposeInnerPages(32766, false, state, handOver);
    ASSERT_FALSE(inner.refusal.has_value());
    EXPECT_EQ(inner.imposedPages, 32774);
    EXPECT_EQ(state.LeftoverPages, 6);
    EXPECT_FLOAT_EQ(handOver.BookInnerFigures[InnerFigure::PrintingSheets], 2048.0f);
}

// --- Leaving and help --------------------------------------------------------------------------

TEST_F(BookTest, LeavingAnUnfinishedCalculationAsks)
{
    separateBook("32");
    book->raise(form().CmdExit, BookCalculator::UserEvent::Click);
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(prompts.shown().empty());

    calculate();
    // Answering No must cancel the exit: the hide count stays at the 1 from the exit before the
    // calculation.
    prompts.setNextAnswer(PromptAnswer::No);
    book->raise(form().CmdExit, BookCalculator::UserEvent::Click);
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(prompts.last().text, "计算未完成,确定放弃吗?    ");
    EXPECT_EQ(prompts.last().buttons, PromptButtons::YesNo);

    prompts.setNextAnswer(PromptAnswer::No);
    // True means that the unload is cancelled, so No gives true and Yes gives false.
    EXPECT_TRUE(book->Form_QueryUnload());
    prompts.setNextAnswer(PromptAnswer::Yes);
    EXPECT_FALSE(book->Form_QueryUnload());

    // Once both colour definitions are finished, nothing would be lost, and the window unloads
    // without asking.
    state().CoverColoursDefined = state().InnerColoursDefined = true;
    prompts.clear();
    EXPECT_FALSE(book->Form_QueryUnload());
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(BookTest, ExitStaysLockedUntilDone)
{
    load();
    bookWindow::SetBookInputsEnabled(form(), false);
    EXPECT_FALSE(form().CmdExit.isEnabled());
    EXPECT_FALSE(form().TxtYsSL.isEnabled());
    // Enabling the inputs again deliberately leaves the exit button out, so whoever unlocks it
    // must do so separately.
    bookWindow::SetBookInputsEnabled(form(), true);
    EXPECT_TRUE(form().TxtYsSL.isEnabled());
    EXPECT_FALSE(form().CmdExit.isEnabled());
}

// Records what the window asks of the help component. Q_INTERFACES lets qobject_cast find
// HelpViewer on the object, and since Q_OBJECT stands in a source file, the generated moc file is
// included at the end of it.
class RecordingHelp final : public QObject, public HelpViewer {
    Q_OBJECT
    Q_INTERFACES(tarvex::HelpViewer)

  public:
    explicit RecordingHelp(QStringList& calls) : m_calls(calls) {}
    void Star(const QString& folder, const QString& topic, const QString& style) override
    {
        m_calls << folder << topic << style;
    }

  private:
    // A reference to the list of the test, which must still exist whenever Star is called.
    QStringList& m_calls;
};

TEST_F(BookTest, HelpOpensTheBookStyleOrSaysWhyNot)
{
    load();
    // No factory is registered yet, so the component cannot be made and the click ends in an
    // exclamation prompt.
    book->raise(form().Image1, BookCalculator::UserEvent::Click);
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(prompts.last().text.startsWith("帮助不能打开:"));
    EXPECT_EQ(prompts.last().icon, PromptIcon::Exclamation);

    QStringList calls;
    loader.registerFactory(QStringLiteral("Hodrin.HelpCls"), [&calls](const QString&, const ComponentContext&) {
        return std::make_unique<RecordingHelp>(calls);
    });
    // The same click works once the factory exists, so the earlier failure is not remembered.
    // Three entries mean exactly one call of Star.
    book->raise(form().Image1, BookCalculator::UserEvent::Click);
    ASSERT_EQ(calls.size(), 3);
    EXPECT_TRUE(calls[0].endsWith("Vellumkit/pHelp")) << calls[0].toStdString();
    EXPECT_EQ(calls[1], "");
    EXPECT_EQ(calls[2], "Book");
}

} // namespace
} // namespace tarvex::booktest

#include "book_calculator_test.moc"
