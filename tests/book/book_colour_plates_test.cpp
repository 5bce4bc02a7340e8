/*
 * Drives the colour panels of a book quote without a window and checks the plates, impressions and
 * films they work out. A test puts the imposition's figures into the hand-over and the window
 * state, opens a panel, fills its rows and clicks. Results are then read from the form's boxes,
 * from the figures in the hand-over and from the strings joined with @. Sheet and impression
 * figures are per copy, and the strings hold them multiplied by the print run. Prompts are
 * scripted, so an answer has to be queued before the click that asks. The last tests call the line
 * builders directly.
 */
#include "book/book_colour_panel.h"
#include "book/book_colour_totals.h"
#include "support/scripted_services.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tarvex;
using namespace tarvex::testing;

namespace {

// A 16开 book on 2开 inner sheets (8 pages a side) of 正度 paper, 196 × 273, its cover on 4开
// sheets; the panels' handlers run on every write, as in the window.
struct PlatesFixture : ::testing::Test, FormObserver {
    PlatesFixture()
    {
        // The members exist before this body runs, so the panel can already take the calls that
        // the caption and text writes below set off.
        form.setObserver(this);
        state.ProductKai = 16;
        state.InnerSheetKai = 2;
        state.CoverSheetKai = 4;
        state.CoverPages = 4;
        state.PrintRun = 10000;
        form.LabCpWH[ProductSize::Width].setCaption("196");
        form.LabCpWH[ProductSize::Height].setCaption("273");
        form.TxtFm[CoverInput::Pages].setText("4");
        // The callback only counts, so paperSteps tells a test how often the panel asked for the
        // inner paper totals.
        panel.showInnerPaperTotals = [this] { ++paperSteps; };
    }

    void controlChanged(FormControl& control, ControlProperty property) override
    {
        // Tests that must fill rows without the handlers reacting take the observer off first and
        // put it back before the click.
        panel.controlChanged(control, property);
    }

    // Opens the inner panel as if the imposition had placed these pages. The count goes to the
    // hand-over and to the snapshot, because ApplyBlankPages can lower the first and later restore
    // it from the second. The page box gets placed plus leftover, so openInner(32, 8) shows 40.
    // The click comes last, since it fills rows from these values.
    void openInner(int placed, int leftover = 0, const QString& code = {})
    {
        handOver.BookInnerFigures[InnerFigure::PagesPlaced] = float(placed);
        state.InnerFiguresSnapshot[SnapshotFigure::PagesPlaced] = float(placed);
        state.LeftoverPages = qint16(leftover);
        state.LeftoverCode = code;
        form.txtBookInput[InnerInput::Pages].setText(QString::number(placed + leftover));
        panel.LabColorB_Click();
    }

    // Writes pages, colours and spot colours in that order; with the observer on, each write
    // reaches the panel before the next box is filled.
    void setRow(NamedControls<ColourRowBox>& row, const QString& p, const QString& c, const QString& s = "0")
    {
        row[ColourRowBox::Pages].setText(p);
        row[ColourRowBox::Colours].setText(c);
        row[ColourRowBox::SpotColours].setText(s);
    }

    // Plates, colour impressions and films, in the order the expected lists use.
    QStringList outputs(NamedControls<ColourRowBox>& row)
    {
        return {row[ColourRowBox::Plates].text(), row[ColourRowBox::ColourImpressions].text(),
                row[ColourRowBox::Films].text()};
    }

    // The panel is built on these four objects, so they stand before it: members are constructed
    // in this order and destroyed in reverse.
    BookWindowForm form;
    BookWindowState state;
    BookHandOver handOver;
    ScriptedPrompts prompts;
    ColourPanelModel panel{form, state, handOver, prompts};
    int paperSteps = 0;
};

// --- Rows ----------------------------------------------------------------------------------

TEST_F(PlatesFixture, WholeFormsGivePlatesImpressionsAndFilms)
{
    openInner(40);
    setRow(form.TxtSA, "32", "4");
    panel.labSok_Click(RowButton::A);
    EXPECT_TRUE(prompts.shown().empty());
    // 32 pages at 8 a side are 4 sides, and 4 sides in 4 colours need 16 plates. Each plate prints
    // once per copy, which gives 16 impressions as well.
    EXPECT_EQ(outputs(form.TxtSA), QStringList({"16", "16", "32"}));
    // A computed row locks its own button and opens the finish, even though 8 of the 40 pages,
    // shown in TxtTemp, are still to be assigned.
    EXPECT_FALSE(panel.labSok[RowButton::A].isEnabled());
    EXPECT_TRUE(panel.labColorOk.isEnabled());
    EXPECT_EQ(panel.allocatedRows().last(), "A:32");
    EXPECT_EQ(panel.TxtTemp.text(), "8");
}

TEST_F(PlatesFixture, OddPagesInRowAAreToldWhatToAddOrRemove)
{
    // The book's total decides which way out is offered. 36 pages lie between 32 and 40, the
    // nearest whole sides: a book of 44 pages can supply the 4 missing ones, while a book of 38
    // cannot reach 40, so only taking 4 off remains.
    struct Case {
        int total;
        const char* message;
    };
    for (const Case& c :
         {Case{44, "A:项请加上 4 个页码.或减去 4 个页码,否则不能组成一个完整版面,有零星页码可在最后一行处理    "},
          Case{38, "A:项请减去 4 个页码.否则不能组成一个完整版面,零星页码可在最后一行处理    "}}) {
        state.InnerPageTotal = qint16(c.total);
        float impressions = 0, films = 0;
        // The result is an optional, so this checks that no plate count came back, not that the
        // count was 0.
        EXPECT_FALSE(panel.ComputeRowPlates(36, 4, 2, "A", 0, impressions, films));
        EXPECT_EQ(prompts.last().text, QString::fromUtf8(c.message));
        EXPECT_EQ(prompts.last().icon, PromptIcon::Critical);
    }
}

TEST_F(PlatesFixture, OddPagesUnderC3CountAsWholeFormsOtherwiseRefused)
{
    state.InnerPageTotal = 36;
    float impressions = 0, films = 0;
    // Without the C3 choice a broken side in row C is refused too, but with a general message
    // instead of the number of pages to add or remove.
    EXPECT_FALSE(panel.ComputeRowPlates(36, 4, 2, "C", 2, impressions, films));
    EXPECT_EQ(prompts.last().text, "页码分配错误,请重新分配    ");

    state.LeftoverCode = "C3";
    // Under C3 the broken side counts as a full one: 36 / 8 is rounded up to 5 sides, and 5 × 4
    // colours gives 20 plates. The prompt is only a notice here, as the row is still computed.
    const std::optional<double> plates = panel.ComputeRowPlates(36, 4, 2, "C", 2, impressions, films);
    EXPECT_EQ(prompts.last().text, "这36个页码不能构成2开整个印面,但按您前面的选择仍按整个印面计算    ");
    EXPECT_EQ(prompts.last().icon, PromptIcon::Exclamation);
    // Stops the test before an empty optional would be dereferenced below.
    ASSERT_TRUE(plates);
    EXPECT_EQ(*plates, 20);
    EXPECT_EQ(impressions, 20);
    // One full side of the 2开 sheet (8) and the 28 pages beyond it on the trimmed size (28).
    EXPECT_EQ(films, 36);
    EXPECT_EQ(panel.ForcedFormFilms(36, 8, 2, 4), 36);
    state.LeftoverCode = "B1";
    // The same arguments give 0 under B1, so the result depends on the leftover code in the state
    // as well as on what is passed in.
    EXPECT_EQ(panel.ForcedFormFilms(36, 8, 2, 4), 0);
}

TEST_F(PlatesFixture, ExtraPlateRowIsComputedOnItsOwnSheetAndTakenOutOfTheInnerTotals)
{
    // Both cases reach 8 plates by different ways. A 4开 sheet takes 4 of these pages a side, so 8
    // leftover pages fill 2 sides; an 8开 sheet takes 2 a side, so 4 pages fill 2 sides too. Two
    // sides in 4 colours need 8 plates.
    struct Case {
        qint16 extraSheetKai;
        int leftover;
        const char* plates;
    };
    for (const Case& c : {Case{4, 8, "8"}, Case{8, 4, "8"}}) {
        SCOPED_TRACE(c.extraSheetKai);
        prompts.clear();
        // One fixture serves both rounds, so the figures, prompts and opening label that the first
        // round changed are set back before the panel is opened again.
        handOver = BookHandOver();
        state.PaperResultTexts[ResultLine::Inner] = "2000@4@0";
        state.ExtraSheetKai = c.extraSheetKai;
        form.LabColorB.setForeColour(0);
        form.LabColorB.setCaption("定义颜色");
        openInner(32, c.leftover, "B1");
        // The test never writes row C's pages: opening the panel with code B1 puts the leftover
        // there.
        ASSERT_EQ(form.TxtSC[ColourRowBox::Pages].text(), QString::number(c.leftover));
        form.TxtSA[ColourRowBox::Pages].setText("32");
        panel.labSok_Click(RowButton::A);
        // Row B is passed over, and the empty prompt list below shows that C is accepted straight
        // after A.
        panel.labSok_Click(RowButton::C);
        EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('|').toStdString();
        EXPECT_EQ(form.TxtSC[ColourRowBox::Plates].text(), c.plates);
        const auto& e = handOver.BookExtraPlateFigures;
        EXPECT_EQ(e[ExtraPlateFigure::Division], c.extraSheetKai);
        EXPECT_EQ(e[ExtraPlateFigure::Plates], 8);
        EXPECT_EQ(e[ExtraPlateFigure::Colours], 4);

        panel.labColorOk_Click();
        // Rows A and C need 16 + 8 = 24 plates together. Row C's 8 are kept in the extra plate's
        // figures, so the inner total is row A's alone: 32 / 8 × 4 = 16.
        EXPECT_EQ(handOver.BookInnerPlateFigures[PlateFigure::Plates], 16);
        EXPECT_EQ(handOver.BookInnerPlateFigures[PlateFigure::ColourImpressions], 16);
    }
}

TEST_F(PlatesFixture, RowButtonsRefuseRowsAfterAnEmptyOne)
{
    openInner(40);
    // The rows have to keep exactly these values until the click, so no handler may react while
    // they are being written.
    form.setObserver(nullptr);
    setRow(form.TxtSA, "0", "4");
    setRow(form.TxtSB, "0", "4");
    setRow(form.TxtSC, "8", "4");
    form.setObserver(this);
    panel.labSok_Click(RowButton::B);
    EXPECT_EQ(prompts.last().text, "第一行页码不能为0,改变无效    ");
    // Row A is empty as well, yet the refusal names the second row, the one directly before C.
    panel.labSok_Click(RowButton::C);
    EXPECT_EQ(prompts.last().text, "第二行页码不能为0,改变无效    ");
}

// --- Cover ---------------------------------------------------------------------------------

struct CoverCase {
    // Becomes the end of the test's name, so it has to be unique and may hold only letters, digits
    // and underscores.
    const char* name;
    const char* front;
    const char* back;
    const char* spot;
    bool workAndTurn;
    // Left empty where the row is expected to ask nothing.
    std::optional<PromptAnswer> answer;
    // 0 marks a case that must end without a result.
    float plates;
    float impressions;
    float spotImpressions;
    float films;
    // The 自翻 tick as it stands after the click, since the row may clear it by itself.
    bool workAndTurnAfter;
};

// Each CoverCase runs on a fresh PlatesFixture, so no ticks, answers or figures carry over from
// one case to the next.
class CoverPlates : public PlatesFixture, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(CoverPlates, FollowTheSidesAndWorkAndTurn)
{
    const CoverCase& c = GetParam();
    state.MixedImposition = false;
    handOver.BookCoverFigures[CoverFigure::UpCount] = 2;
    // Two covers share a sheet, so one copy takes half a printing sheet, and 0.5 / 4 = 0.125 full
    // sheets on 4开. For 10000 copies that makes the 1250 full sheets and 5 thousand printing
    // sheets in the paper text below.
    handOver.BookCoverFigures[CoverFigure::PrintingSheets] = 0.5f;
    handOver.BookCoverFigures[CoverFigure::FullSheets] = 0.125f;
    // The plate step continues this text and only reports missing paper when there is none, so it
    // has to be there before the click.
    state.PaperResultTexts[ResultLine::Cover] = "1250@5@2";
    state.RowResultTexts[ResultLine::Cover] = "封面: 2 拼, 5 个千印张, 1250 张纸(全张)";
    form.Check2.setValue(c.workAndTurn ? 1 : 0);
    panel.TxtFmS[CoverColourBox::Front].setText(c.front);
    panel.TxtFmS[CoverColourBox::Back].setText(c.back);
    panel.TxtFmS[CoverColourBox::SpotColours].setText(c.spot);
    // The answer goes to every question the row asks: a back above the front, then 自翻.
    if (c.answer) {
        prompts.setNextAnswer(*c.answer);
        prompts.setNextAnswer(*c.answer);
    }
    panel.labSok_Click(RowButton::Cover);

    const auto& p = handOver.BookCoverPlateFigures;
    // Front and back printed apart need 4 + 1 = 5 plates and 5 × 0.5 = 2.5 impressions. With work
    // and turn one set of 4 plates prints both sides, which gives 4 × 0.5 × 2 = 4.
    EXPECT_EQ(p[PlateFigure::Plates], c.plates);
    EXPECT_EQ(p[PlateFigure::ColourImpressions], c.impressions);
    EXPECT_EQ(p[PlateFigure::SpotImpressions], c.spotImpressions);
    EXPECT_EQ(p[PlateFigure::Films], c.films);
    EXPECT_EQ(form.Check2.isTicked(), c.workAndTurnAfter);
    // The boxes and flags are checked only where plates came out; the declined case is judged by
    // its zeros and by the tick that stays.
    if (c.plates != 0) {
        EXPECT_EQ(panel.TxtFmS[CoverColourBox::Films].text(), QString::number(c.films));
        EXPECT_TRUE(state.CoverColoursDefined);
        EXPECT_EQ(form.LabColorA.foreColour(), 0xFF0000u);
    }
}

// Work and turn takes the larger colour count, 4, whether it stands in front or at the back.
// Without a back there is nothing to turn, so the tick goes without a question and the impressions
// are 4 × 0.5 = 2. One spot colour takes 1 × 0.5 = 0.5 of the impressions and adds no plate.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoverPlates,
    ::testing::Values(
        CoverCase{"FrontAndBack", "4", "1", "0", false, {}, 5, 2.5f, 0, 5, false},
        CoverCase{"WorkAndTurnFollowsTheFullerSide", "4", "1", "0", true, PromptAnswer::Yes, 4, 4, 0, 4, true},
        CoverCase{"WorkAndTurnFollowsTheFullerBack", "1", "4", "0", true, PromptAnswer::Yes, 4, 4, 0, 4, true},
        CoverCase{"WorkAndTurnDeclined", "4", "1", "0", true, PromptAnswer::No, 0, 0, 0, 0, true},
        CoverCase{"WorkAndTurnWithoutBackIsDropped", "4", "0", "0", true, {}, 4, 2, 0, 4, false},
        CoverCase{"SpotColourShare", "4", "1", "1", false, {}, 5, 2.5f, 0.5f, 5, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlatesFixture, CoverFinishShowsItsPlateLineAndSpec)
{
    state.MixedImposition = false;
    handOver.BookCoverFigures[CoverFigure::UpCount] = 2;
    handOver.BookCoverFigures[CoverFigure::PrintingSheets] = 0.5f;
    handOver.BookCoverFigures[CoverFigure::FullSheets] = 0.125f;
    state.PaperResultTexts[ResultLine::Cover] = "1250@5@2";
    state.RowResultTexts[ResultLine::Cover] = "封面: 2 拼, 5 个千印张, 1250 张纸(全张)";
    // The front box is not written, so the 4 front colours in the results below are the panel's
    // own starting value.
    panel.TxtFmS[CoverColourBox::Back].setText("1");
    panel.TxtFmS[CoverColourBox::SpotColours].setText("1");
    panel.labSok_Click(RowButton::Cover);
    // The paper text is followed by 5 plates, 2.5 × 10 = 25 thousand impressions, 5 films and 0.5
    // × 10 = 5 thousand spot impressions.
    EXPECT_EQ(handOver.BookCoverResult, "1250@5@2@5@25@5@5");
    EXPECT_EQ(form.labEndData[EndLine::Cover].caption(),
              "封面: 2 拼, 5 个千印张, 1250 张纸(全张)   5 块PS版  25 个千色印(含专色 5 千色印)  5P 菲林片");
    EXPECT_EQ(state.CoverColourSpec, "4:4:1:1");
    EXPECT_EQ(state.CoverSpotCount, 1);

    // Six cover pages bring up a question. After No the first run's specification must stand,
    // although the front box now says 2.
    state.CoverPages = 6;
    prompts.setNextAnswer(PromptAnswer::No);
    panel.TxtFmS[CoverColourBox::Front].setText("2");
    panel.labSok_Click(RowButton::Cover);
    EXPECT_EQ(prompts.last().text, "由于你增加了封面页码,但色彩设置只能按一个标准封面色彩来定义,"
                                   "而不管增加的封面页码是多少颜色,继续吗?    ");
    EXPECT_EQ(state.CoverColourSpec, "4:4:1:1");
}

// --- Inner "完成", blank rows, colour specifications -------------------------------------------

TEST_F(PlatesFixture, InnerFinishRefusedWhileARowIsUncomputed)
{
    openInner(32, 8);
    // Only row A is computed. The finish has to stop before it marks the colours as defined or
    // asks for the paper totals.
    panel.labSok_Click(RowButton::A);
    panel.labColorOk_Click();
    EXPECT_EQ(prompts.last().text, "您没有完成所有测算,不能继续    ");
    EXPECT_FALSE(state.InnerColoursDefined);
    EXPECT_EQ(paperSteps, 0);
}

TEST_F(PlatesFixture, BlankPagesLeaveThePrintedPagesOnTheirSheets)
{
    // 40 pages at 16 a sheet are 2.5 printing sheets, or 1.25 full sheets. The snapshot gets the
    // same numbers because the last part of this test expects them back.
    handOver.BookInnerFigures[InnerFigure::PrintingSheets] = 2.5f;
    handOver.BookInnerFigures[InnerFigure::FullSheets] = 1.25f;
    state.InnerFiguresSnapshot[SnapshotFigure::PrintingSheets] = 2.5f;
    state.InnerFiguresSnapshot[SnapshotFigure::FullSheets] = 1.25f;
    openInner(40);
    setRow(form.TxtSA, "32", "4");
    form.TxtSB[ColourRowBox::Pages].setText("8");
    // Pages in 0 colours are what the panel treats as blank, and it asks before accepting them,
    // hence the queued answers.
    form.TxtSB[ColourRowBox::Colours].setText("0");
    panel.labSok_Click(RowButton::A);
    prompts.setNextAnswer(PromptAnswer::Yes);
    panel.labSok_Click(RowButton::B);
    // 8 pages are not a whole 2开 sheet of 16 pages
    EXPECT_EQ(prompts.last().text, "页码数没有凑齐一个整版,分配错误(纵使设置为空白页,也必须是一个整版印面)    ");

    // With 16 pages a sheet side: 32 printed, 8 blank.
    state.InnerSheetKai = 4;
    state.PrintRun = 1000;
    prompts.setNextAnswer(PromptAnswer::Yes);
    // A 4开 sheet takes 4 pages on each side, 8 in all, so the 8 blank pages now fill one whole
    // sheet and are accepted.
    panel.labSok_Click(RowButton::B);
    // This caption controls what ApplyBlankPages does next: with 页 the row's pages leave the
    // printed ones, with 面 they stay.
    ASSERT_EQ(panel.LabtFH2[InnerColourRow::B].caption(), "页");
    qint16 blankPages = 0;
    bool hasBlank = false;
    QString kind;
    panel.ApplyBlankPages(blankPages, hasBlank, kind);
    EXPECT_EQ(blankPages, 8);
    EXPECT_TRUE(hasBlank);
    EXPECT_EQ(kind, "页");
    EXPECT_EQ(handOver.BookInnerFigures[InnerFigure::PagesPlaced], 32);
    // The 32 printed pages at 8 a sheet need 4 printing sheets, which are cut from 1 full sheet.
    // The 8 blank pages need one more 4开 sheet, 0.25 of a full one, and 0.25 × 1000 copies gives
    // the 250 in the blank result.
    EXPECT_EQ(handOver.BookInnerFigures[InnerFigure::PrintingSheets], 4);
    EXPECT_EQ(handOver.BookInnerFigures[InnerFigure::FullSheets], 1);
    EXPECT_EQ(handOver.BookBlankFigures[BlankFigure::Pages], 8);
    EXPECT_EQ(handOver.BookBlankFigures[BlankFigure::FullSheets], 0.25f);
    EXPECT_EQ(handOver.BookBlankResult, "8@250");
    EXPECT_EQ(paperSteps, 1);

    // Blank sides: the imposition's figures stand and there are no blank pages.
    panel.LabtFH2[InnerColourRow::B].setCaption("面");
    panel.ApplyBlankPages(blankPages, hasBlank, kind);
    // The call before had lowered the hand-over to 32 pages, so these values can only come back
    // from the snapshot. Without that, repeated calls would work on figures already reduced.
    EXPECT_EQ(handOver.BookInnerFigures[InnerFigure::PagesPlaced], 40);
    EXPECT_EQ(handOver.BookInnerFigures[InnerFigure::PrintingSheets], 2.5f);
    EXPECT_EQ(handOver.BookBlankFigures[BlankFigure::Pages], 0);
    EXPECT_EQ(handOver.BookBlankResult, "");
}

TEST_F(PlatesFixture, NoBlankRowKeepsTheLeftoverBlankFiguresOnlyWhenLeftToTheUser)
{
    for (bool leftToUser : {false, true}) {
        // With Check1 ticked, the blank figures already in the hand-over must survive a run that
        // finds no blank row; without the tick they are cleared. The text matches the figures:
        // 0.25 × 10000 = 2500 sheets.
        form.Check1.setValue(leftToUser ? 1 : 0);
        handOver.BookBlankFigures[BlankFigure::Pages] = 8;
        handOver.BookBlankFigures[BlankFigure::FullSheets] = 0.25f;
        handOver.BookBlankResult = "8@2500";
        qint16 blankPages = 0;
        bool hasBlank = false;
        QString kind;
        panel.ApplyBlankPages(blankPages, hasBlank, kind);
        EXPECT_FALSE(hasBlank);
        EXPECT_EQ(handOver.BookBlankResult, leftToUser ? "8@2500" : "");
    }
}

TEST_F(PlatesFixture, ColourSpecsSortByColoursAndSumWhenAllAgree)
{
    // The inputs read pages:colours:spot colours for rows A and B. Equal rows are added up, 16 + 8
    // = 24 pages; otherwise the row with more colours comes first. The spot text drops the 0
    // beside a 1, and in the last case reads 1/2, row A before row B, although specA lists them
    // the other way round.
    struct Case {
        const char* a;
        const char* b;
        const char* specA;
        const char* specB;
    };
    for (const Case& c : {Case{"16:4:1", "8:1:0", "16:4:1/8:1:0", "1"}, Case{"16:4:0", "8:4:0", "24:4:0", "0"},
                          Case{"16:2:1", "8:4:2", "8:4:2/16:2:1", "1/2"}}) {
        form.setObserver(nullptr);
        const QStringList a = QString(c.a).split(':');
        const QStringList b = QString(c.b).split(':');
        setRow(form.TxtSA, a[0], a[1], a[2]);
        setRow(form.TxtSB, b[0], b[1], b[2]);
        // Row C is emptied so that only the two rows under test reach the specifications.
        setRow(form.TxtSC, "0", "0", "0");
        form.setObserver(this);
        panel.BuildColourSpecs();
        EXPECT_EQ(state.ColourSpecA, c.specA);
        EXPECT_EQ(state.ColourSpecB, c.specB);
    }
}

// --- Result lines ------------------------------------------------------------------------------

TEST_F(PlatesFixture, MixedBookOfOneRowHandsOverItsInnerLine)
{
    // One 2开 sheet carries all 16 pages, so a copy takes 1 printing sheet or half a full one: 5000
    // full and 10 thousand printing sheets for the run.
    handOver.BookInnerFigures[InnerFigure::PrintingSheets] = 1;
    handOver.BookInnerFigures[InnerFigure::FullSheets] = 0.5f;
    state.InnerFiguresSnapshot[SnapshotFigure::PrintingSheets] = 1;
    state.InnerFiguresSnapshot[SnapshotFigure::FullSheets] = 0.5f;
    state.PaperResultTexts[ResultLine::Inner] = "5000@10@0";
    state.RowResultTexts[ResultLine::Inner] = "10 个千印张, 5000 张纸(全张)";
    openInner(16);
    panel.labSok_Click(RowButton::A);
    EXPECT_EQ(QStringList({form.TxtSA[ColourRowBox::Plates].text(), form.TxtSA[ColourRowBox::ColourImpressions].text(),
                           form.TxtSA[ColourRowBox::Films].text()}),
              QStringList({"8", "8", "16"}));
    panel.labColorOk_Click();
    EXPECT_EQ(form.labEndData[EndLine::Inner].caption(),
              "10 个千印张, 5000 张纸(全张)   8 块PS版  80 个千色印  16P 菲林片");
    EXPECT_TRUE(form.labEndData[EndLine::Inner].isVisible());
    EXPECT_FALSE(form.labEndData[EndLine::Extra].isVisible());
    // After the paper come 16 / 8 × 4 = 8 plates, 8 × 10 = 80 thousand impressions, 16 films and
    // no spot impressions. Plates and films are not multiplied by the run.
    EXPECT_EQ(handOver.BookInnerResult, "5000@10@0@8@80@16@0");
    EXPECT_EQ(state.ColourSpecA, "16:4:0");
    EXPECT_EQ(state.ColourSpecB, "0");
    // The number of blank pages and their kind, joined by @; a book with 8 blank pages would have
    // 8@页. The update lines take their blank note from text of this form.
    EXPECT_EQ(state.InnerCheckText, "0@");
    EXPECT_TRUE(state.InnerColoursDefined);
    EXPECT_FALSE(state.TotalsOutOfDate);
    EXPECT_TRUE(form.Label9.isVisible());
    EXPECT_EQ(form.LabColorB.foreColour(), 0xFF0000u);
}

// --- "完 成" and "更  新" ---------------------------------------------------------------------

// The window's defaults, imposed together: 10000 copies of 12 inner and 4 cover pages, 16开 on
// 2开 sheets, row A 16 pages in 4 colours.
struct HandOverFixture : PlatesFixture {
    // The base constructor has already run, so the observer and the 16开 sizes are in place when
    // these boxes are written.
    HandOverFixture()
    {
        form.TxtYsSL.setText("10000");
        form.ComCpKF.setText("16");
        form.Option1[Imposition::Mixed].setValue(1);
        form.txtBookInput[InnerInput::SheetKai].setText("2");
        form.TxtFm[CoverInput::SheetKai].setText("2");
        handOver.BookInnerFigures[InnerFigure::PrintingSheets] = 1;
        handOver.BookInnerFigures[InnerFigure::FullSheets] = 0.5f;
        state.InnerFiguresSnapshot[SnapshotFigure::PrintingSheets] = 1;
        state.InnerFiguresSnapshot[SnapshotFigure::FullSheets] = 0.5f;
        state.PaperResultTexts[ResultLine::Inner] = "5000@10@0";
        state.RowResultTexts[ResultLine::Inner] = "10 个千印张, 5000 张纸(全张)";
        // Both flags are raised so that the tests can see them drop: the finish clears
        // TotalsOutOfDate, and the completion clears CalculationUnderWay.
        state.CalculationUnderWay = true;
        state.TotalsOutOfDate = true;
        openInner(16);
        // openInner wrote 16, the pages on the sheet. Four of them belong to the cover, so the box
        // has to hold 12 before the completion copies it into the summary.
        form.txtBookInput[InnerInput::Pages].setText("12");
        panel.labSok_Click(RowButton::A);
        panel.labColorOk_Click();
    }
};

TEST_F(HandOverFixture, CompletionHandsOverTheBook)
{
    EXPECT_TRUE(panel.CmdNoOk_Click());
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(handOver.BookInnerResult, "5000@10@0@8@80@16@0");
    // The cover is printed on the inner sheets, so its paper and plates are contained in the inner
    // result and its own stays empty.
    EXPECT_EQ(handOver.BookCoverResult, "");
    EXPECT_EQ(handOver.BookSize, "196*273");
    // After the kind of imposition come print run, product size, paper, inner pages and sheet,
    // cover pages and sheet, and then the two colour specifications.
    EXPECT_EQ(handOver.BookSummary, "混拼@10000@16@正度@12@2@4@2@16:4:0@0@?@No");
    EXPECT_FALSE(state.CalculationUnderWay);
    EXPECT_FALSE(form.CmdNoOk.isEnabled());
    EXPECT_TRUE(form.CmdExit.isEnabled());
}

TEST_F(HandOverFixture, APrintRunChangeAsksForTheUpdateFirst)
{
    // The run is changed in the state and in the box alike, and the flag marks the strings as
    // belonging to the old run; the completion must then refuse and enable the update button.
    state.PrintRun = 20000;
    form.TxtYsSL.setText("20000");
    state.TotalsOutOfDate = true;
    EXPECT_FALSE(panel.CmdNoOk_Click());
    EXPECT_EQ(prompts.last().text, "您已修改了印刷数量,请先点击[更新]按钮    ");
    EXPECT_EQ(prompts.last().icon, PromptIcon::Exclamation);
    EXPECT_EQ(handOver.BookSummary, "");
    EXPECT_TRUE(form.CmdUpd.isEnabled());

    panel.CmdUpd_Click();
    // Twice the copies double the full sheets, printing sheets and impressions (5000, 10 and 80),
    // while the 8 plates and 16 films stay the same.
    EXPECT_EQ(handOver.BookInnerResult, "10000@20@0@8@160@16@0");
    EXPECT_EQ(form.labEndData[EndLine::Inner].caption(),
              "20个 千印张;  10000 张纸(全张);  8块 PS版;  160个 千色印;  16P 菲林片");
    EXPECT_FALSE(form.CmdUpd.isEnabled());
    EXPECT_TRUE(form.CmdNoOk.isEnabled());
    EXPECT_TRUE(panel.CmdNoOk_Click());
    EXPECT_EQ(handOver.BookSummary, "混拼@20000@16@正度@12@2@4@2@16:4:0@0@?@No");
}

TEST_F(HandOverFixture, NothingIsHandedOverWhileColoursOrPlatesAreMissing)
{
    // Imposed apart, the cover needs colours of its own, and this fixture defines only the inner
    // ones.
    state.MixedImposition = false;
    EXPECT_FALSE(panel.CmdNoOk_Click());
    EXPECT_EQ(prompts.last().text, "封面色彩没有定义!    ");
    EXPECT_EQ(handOver.BookSummary, "");

    // An extra plate with paper but no plates yet.
    state.MixedImposition = true;
    // Taken by reference so that the writes here and the clear further down reach the hand-over
    // itself.
    auto& e = handOver.BookExtraPlateFigures;
    e[ExtraPlateFigure::PagesPlaced] = 4;
    e[ExtraPlateFigure::PrintingSheets] = 0.125f;
    e[ExtraPlateFigure::FullSheets] = 0.0625f;
    e[ExtraPlateFigure::Division] = 8;
    EXPECT_FALSE(panel.CmdNoOk_Click());
    EXPECT_EQ(prompts.last().text, kExtraPlateWithoutPrintingText);
    EXPECT_EQ(handOver.BookSummary, "");

    // A figure that cannot be a count ends the completion with nothing handed over.
    e.clear();
    // Infinity has no whole-number value, so it must be caught before the figures are turned into
    // text.
    handOver.BookInnerPlateFigures[PlateFigure::Films] = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(panel.CmdNoOk_Click());
    EXPECT_EQ(prompts.last().text, "请检查,有些项目可能未计算完,请重新计算后再继续!    ");
    EXPECT_EQ(handOver.BookSummary, "");
    // The update meets the same figure but answers with its own wording, which asks for a new
    // calculation.
    panel.CmdUpd_Click();
    EXPECT_EQ(prompts.last().text, "请检查,有些项目可能未计算完或计算错误,您需要重新测算!    ");
}

TEST_F(PlatesFixture, PlateStepBeforeThePaperStepIsTold)
{
    // No paper text has been stored at this point, and that is what the step reports. Inner and
    // cover have separate messages.
    bookColourTotals::ShowPlateTotals(1000, BookPart::Inner, false, 0, {}, form, state, handOver, prompts);
    EXPECT_EQ(prompts.last().text, "没有统计纸张");
    bookColourTotals::ShowPlateTotals(1000, BookPart::Cover, false, 0, {}, form, state, handOver, prompts);
    EXPECT_EQ(prompts.last().text, "先计算封面纸张");
    EXPECT_EQ(prompts.last().icon, PromptIcon::None);
}

TEST_F(PlatesFixture, PlateLinesOfEachKind)
{
    // Inner with spot colours and a blank note, and an extra plate that prints.
    state.PaperResultTexts[ResultLine::Inner] = "5000@10@0";
    state.PaperResultTexts[ResultLine::Extra] = "4@625@1.25";
    // The caption already on a label becomes the start of its line, and the plate step adds its
    // own part behind it.
    form.labEndData[EndLine::Inner].setCaption("内页: 10 个千印张, 5000 张纸(全张)");
    form.labEndData[EndLine::Extra].setCaption("附加四开版内页: 1.25 个千印张, 625 张纸(全张)");
    auto& p = handOver.BookInnerPlateFigures;
    p[PlateFigure::Plates] = 8;
    p[PlateFigure::ColourImpressions] = 8;
    p[PlateFigure::Films] = 16;
    p[PlateFigure::SpotImpressions] = 2;
    auto& e = handOver.BookExtraPlateFigures;
    e[ExtraPlateFigure::Plates] = 4;
    e[ExtraPlateFigure::ColourImpressions] = 0.5f;
    e[ExtraPlateFigure::Films] = 4;
    e[ExtraPlateFigure::Colours] = 4;
    bookColourTotals::ShowPlateTotals(10000, BookPart::Inner, true, 8, "页", form, state, handOver, prompts);
    EXPECT_EQ(form.labEndData[EndLine::Inner].caption(),
              "内页: 10 个千印张, 5000 张纸(全张)   8 块PS版  80 个千色印(含专色 20 千色印)   16P 菲林片   8个空白页");
    // Behind the paper text the impressions, 0.5 × 10 = 5, come before the 4 plates, the reverse
    // of the inner string's order. Then follow the spot impressions, here 0, and the colours and
    // films, both 4.
    EXPECT_EQ(handOver.BookExtraPlateResult, "4@625@1.25@5@4@0@4@4");
    EXPECT_EQ(form.labEndData[EndLine::Extra].caption(),
              "附加四开版内页: 1.25 个千印张, 625 张纸(全张)   4 块PS版  5 个千色印  4P 菲林片");
    EXPECT_TRUE(form.labEndData[EndLine::Extra].isVisible());
}

// Every line of "更  新": cover c, inner i and extra plate e with and without spot colours, apart
// (单拼) and together (混拼).
TEST(UpdatedLines, EveryLineOfTheUpdate)
{
    struct Case {
        const char* cover;
        const char* inner;
        const char* extra;
        bool mixed;
        // Which line is checked: 0 is the cover, 1 the inner pages, 2 the extra plate.
        int line;
        const char* text;
    };
    const char* c = "1250@5@2@5@25@5@0";
    const char* cs = "1250@5@2@5@25@5@5";
    const char* i = "5000@10@0@8@80@16@0";
    const char* is = "5000@10@0@8@80@16@20";
    const char* e = "4@625@1.25@5@4@0@4@4";
    const char* es = "4@625@1.25@5@4@0.5@4@4";
    // The texts are compared character by character, and their wording depends on the imposition
    // too: together, the inner line has no 内页 in front and the extra plate's line is spaced
    // differently.
    const Case cases[] = {
        {cs, i, "", false, 0,
         "封面: 2拼;  5个 千印张;  1250 张纸(全张);  5块 PS版;  25个 千色印(含专色 5 千色印); 5P 菲林片"},
        {c, i, "", false, 0, "封面: 2拼;  5个 千印张;  1250 张纸(全张);  5块 PS版;  25个 千色印; 5P 菲林片"},
        {c, is, "", false, 1,
         "内页: 10个 千印张;  5000 张纸(全张);  8块 PS版;  80个 千色印(含专色:20个千色印;  16P 菲林片"},
        {c, i, "", false, 1, "内页: 10个 千印张;  5000 张纸(全张);  8块 PS版;  80个 千色印;  16P 菲林片"},
        {"", is, "", true, 1, "10个 千印张;  5000 张纸(全张);  8块 PS版;  80个 千色印(含专色:20个 千色印;  16P 菲林片"},
        {"", i, "", true, 1, "10个 千印张;  5000 张纸(全张);  8块 PS版;  80个 千色印;  16P 菲林片"},
        {c, i, es, false, 2,
         "附加:四开版: 1.25个 千印张;  625 张纸(全张);  4块 PS版;  5个 千色印(含专色 0.5千色印)  4P 菲林片"},
        {c, i, e, false, 2, "附加:四开版: 1.25个 千印张;  625 张纸(全张);  4块 PS版;  5个 千色印;  4P 菲林片"},
        {"", i, es, true, 2,
         "附加:四开版:  1.25 个千印张;  625 张纸(全张);  4块 PS版;  5个 千色印(含专色 0.5个千色印);  4P 菲林片"},
        {"", i, e, true, 2, "附加:四开版:  1.25 个千印张;  625 张纸(全张);  4块 PS版;  5个 千色印;  4P 菲林片"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        BookHandOver::Results r;
        r.cover = k.cover;
        r.inner = k.inner;
        r.extraPlate = k.extra;
        const auto lines = bookColourTotals::updatedLines(r, k.mixed, "0@");
        // An empty optional means that a line is left alone, so it has to be ruled out before the
        // text is read.
        ASSERT_TRUE(lines.text[std::size_t(k.line)]);
        EXPECT_EQ(*lines.text[std::size_t(k.line)], QString::fromUtf8(k.text));
    }

    BookHandOver::Results r;
    r.inner = i;
    // Together, line 0 is left alone; the blank note follows line 1.
    EXPECT_FALSE(bookColourTotals::updatedLines(r, true, "8@页").text[0]);
    EXPECT_EQ(bookColourTotals::updatedLines(r, true, "8@页").text[1],
              "10个 千印张;  5000 张纸(全张);  8块 PS版;  80个 千色印;  16P 菲林片  8个空白页");
    // An extra plate with paper only keeps its line; without one, the blank pages show.
    r.extraPlate = "4@625@1.25";
    EXPECT_FALSE(bookColourTotals::updatedLines(r, true, {}).text[2]);
    r.extraPlate.clear();
    r.blank = "8@250";
    EXPECT_EQ(bookColourTotals::updatedLines(r, true, {}).text[2], "剩余:8个空白页 所需 250 张纸(全张)");
    r.blank.clear();
    // This expects a text that is empty, not a missing one: a missing one would fail the
    // comparison. The line is thus replaced by nothing instead of being left as it was.
    EXPECT_EQ(bookColourTotals::updatedLines(r, true, {}).text[2], "");
}

// The plate step's lines: each part with and without spot colours, the extra plate too.
TEST_F(PlatesFixture, PlateLinesWithAndWithoutSpotColours)
{
    struct Case {
        float spot;
        const char* cover;
        const char* inner;
        const char* extra;
    };
    // A spot share of 0.5 per copy is 5 thousand for 10000 copies in all three parts. Spaces
    // count: the inner line with spot colours has three before the films, the others two.
    for (const Case& k : {Case{0, "P0   5 块PS版  25 个千色印  5P 菲林片", "P1   8 块PS版  80 个千色印  16P 菲林片",
                               "P2   4 块PS版  5 个千色印  4P 菲林片"},
                          Case{0.5f, "P0   5 块PS版  25 个千色印(含专色 5 千色印)  5P 菲林片",
                               "P1   8 块PS版  80 个千色印(含专色 5 千色印)   16P 菲林片",
                               "P2   4 块PS版  5 个千色印(含专色 5 千色印)  4P 菲林片"}}) {
        state.PaperResultTexts[ResultLine::Cover] = "1250@5@2";
        state.PaperResultTexts[ResultLine::Inner] = "5000@10@0";
        state.PaperResultTexts[ResultLine::Extra] = "4@625@1.25";
        // Set anew in each round, since the plate text is added to the caption and the first
        // round's would otherwise still stand in front.
        form.labEndData[EndLine::Cover].setCaption("P0");
        form.labEndData[EndLine::Inner].setCaption("P1");
        form.labEndData[EndLine::Extra].setCaption("P2");
        // Cover and inner figures are filled by the same loop, and comparing the pointer picks the
        // numbers for each part.
        for (auto* p : {&handOver.BookCoverPlateFigures, &handOver.BookInnerPlateFigures}) {
            (*p)[PlateFigure::Plates] = p == &handOver.BookCoverPlateFigures ? 5 : 8;
            (*p)[PlateFigure::ColourImpressions] = p == &handOver.BookCoverPlateFigures ? 2.5f : 8;
            (*p)[PlateFigure::Films] = p == &handOver.BookCoverPlateFigures ? 5 : 16;
            (*p)[PlateFigure::SpotImpressions] = k.spot;
        }
        auto& e = handOver.BookExtraPlateFigures;
        e[ExtraPlateFigure::Plates] = 4;
        e[ExtraPlateFigure::ColourImpressions] = 0.5f;
        e[ExtraPlateFigure::Films] = 4;
        e[ExtraPlateFigure::Colours] = 4;
        e[ExtraPlateFigure::SpotImpressions] = k.spot;
        bookColourTotals::ShowPlateTotals(10000, BookPart::Cover, false, 0, {}, form, state, handOver, prompts);
        bookColourTotals::ShowPlateTotals(10000, BookPart::Inner, false, 0, {}, form, state, handOver, prompts);
        EXPECT_EQ(form.labEndData[EndLine::Cover].caption(), QString::fromUtf8(k.cover));
        EXPECT_EQ(form.labEndData[EndLine::Inner].caption(), QString::fromUtf8(k.inner));
        EXPECT_EQ(form.labEndData[EndLine::Extra].caption(), QString::fromUtf8(k.extra));
    }
}

} // namespace
