/*
 * Tests the colour panel model on a bare form, without a real window. The fixture observes the
 * form and passes control changes back to the panel, so one write to a box can set off further
 * writes, as in use. Tests usually put an imposition result into the state and hand-over, open a
 * panel by its label, write to the boxes, and read back the rows, the spot menu and the prompts.
 * Where a check needs rows that balancing would alter, the observer is detached during the writes.
 */
#include "book/book_colour_panel.h"
#include "book/book_colour_totals.h"
#include "support/scripted_services.h"

#include <gtest/gtest.h>

using namespace tarvex;
using namespace tarvex::testing;

namespace {

// The window's form with the colour panels on it, the change handlers running on every write
// as the window runs them. A 16开 book on 2开 inner sheets (8 pages a side), 正度, 196 × 273.
struct ColourPanelFixture : ::testing::Test, FormObserver {
    ColourPanelFixture()
    {
        // The members are already constructed when this body runs, so the panel is ready for
        // changes reported by the writes below.
        form.setObserver(this);
        state.ProductKai = 16;
        state.InnerSheetKai = 2;
        state.CoverSheetKai = 4;
        state.CoverPages = 4;
        state.PrintRun = 10000;
        form.LabCpWH[ProductSize::Width].setCaption("196");
        form.LabCpWH[ProductSize::Height].setCaption("273");
        // Stands in for showing the popup menu: it only notes which box asked for it.
        panel.openSpotMenu = [this](FormControl& box) { spotMenus << box.objectName(); };
    }

    void controlChanged(FormControl& control, ControlProperty property) override
    {
        panel.controlChanged(control, property);
    }

    // The inner panel opened after an imposition that placed `placed` pages and left `leftover`.
    void openInner(int placed, int leftover, const QString& code = {})
    {
        // The result must be in place before the click, because opening the panel spreads the
        // pages from these values.
        handOver.BookInnerFigures[InnerFigure::PagesPlaced] = float(placed);
        state.LeftoverPages = qint16(leftover);
        state.LeftoverCode = code;
        // The same click closes a panel that is open, so this helper is meant for a closed one.
        panel.LabColorB_Click();
    }

    QString pages(NamedControls<ColourRowBox>& row) { return row[ColourRowBox::Pages].text(); }
    QStringList rowPages() { return {pages(form.TxtSA), pages(form.TxtSB), pages(form.TxtSC)}; }

    void setRow(NamedControls<ColourRowBox>& row, const QString& p, const QString& c, const QString& s = "0")
    {
        // With the observer attached, writing the pages can already rebalance the other rows.
        // Tests that need exact rows detach it first.
        row[ColourRowBox::Pages].setText(p);
        row[ColourRowBox::Colours].setText(c);
        row[ColourRowBox::SpotColours].setText(s);
    }

    BookWindowForm form;
    BookWindowState state;
    BookHandOver handOver;
    ScriptedPrompts prompts;
    // Must stay below the four members it is built from: members are constructed in the order of
    // their declaration.
    ColourPanelModel panel{form, state, handOver, prompts};
    QStringList spotMenus;
};

// --- Opening, balancing, pages still to set ---------------------------------------------------

TEST_F(ColourPanelFixture, OpeningTheInnerPanelSpreadsPlacedAndLeftoverPages)
{
    // The 100 placed pages go to row A and the 8 left over to row B. Nothing is confirmed yet, so
    // the list holds only the total, Z:108, and all 108 pages are still to set. Row C has no
    // pages, so its button is disabled.
    openInner(100, 8);
    EXPECT_EQ(rowPages(), QStringList({"100", "8", "0"}));
    EXPECT_EQ(form.TxtSB[ColourRowBox::Colours].text(), "4");
    EXPECT_EQ(panel.TxtTemp.text(), "108");
    EXPECT_EQ(panel.LabSyMsg.caption(), "还剩余未设置的页码数:");
    EXPECT_EQ(form.LabColorB.caption(), "关闭颜色设置");
    EXPECT_TRUE(panel.labSok[RowButton::A].isEnabled());
    EXPECT_TRUE(panel.labSok[RowButton::B].isEnabled());
    EXPECT_FALSE(panel.labSok[RowButton::C].isEnabled());
    EXPECT_EQ(panel.allocatedRows(), QStringList({"Z:108"}));
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(ColourPanelFixture, LeftoverPagesLeftToTheUserAreNotSpread)
{
    // With Check1 ticked the user handles the leftover himself: opening sets it to 0, and only the
    // 100 placed pages remain to be set.
    form.Check1.setValue(1);
    openInner(100, 8);
    EXPECT_EQ(state.LeftoverPages, 0);
    EXPECT_EQ(rowPages(), QStringList({"100", "0", "0"}));
    EXPECT_EQ(panel.TxtTemp.text(), "100");
}

TEST_F(ColourPanelFixture, ExtraPlatePagesStayInRowCAndRowAFallsBackWhenTooLarge)
{
    // With this code the 8 leftover pages go to row C instead of B, and its page box is locked.
    // That leaves at most 108 - 8 = 100 for rows A and B.
    openInner(100, 8, "B1");
    EXPECT_EQ(rowPages(), QStringList({"100", "0", "8"}));
    EXPECT_FALSE(form.TxtSC[ColourRowBox::Pages].isEnabled());
    EXPECT_TRUE(form.LabtFH[InnerColourRow::C].isVisible());
    // 150 is above the 100 that are free, so row A returns to 100 and the locked row keeps its 8.
    form.TxtSA[ColourRowBox::Pages].setText("150");
    EXPECT_EQ(rowPages(), QStringList({"100", "0", "8"}));
}

TEST_F(ColourPanelFixture, ATypedRowSetsOffAChainThatEndsWhenTheTextsStopChanging)
{
    openInner(100, 0);
    // Row B takes the rest, 100 - 60 = 40.
    form.TxtSA[ColourRowBox::Pages].setText("60");
    EXPECT_EQ(rowPages(), QStringList({"60", "40", "0"}));
    // The 30 typed into row C does not stay there. The handlers answer one another until the rows
    // settle with 30 in B and 10 in C, still 100 in sum. A different order of writes in the
    // handlers can change this result.
    form.TxtSC[ColourRowBox::Pages].setText("30");
    EXPECT_EQ(rowPages(), QStringList({"60", "30", "10"}));
    // A text that is no number reads as 0, and the rows balance from there.
    form.TxtSB[ColourRowBox::Pages].setText("x");
    EXPECT_EQ(rowPages(), QStringList({"60", "0", "40"}));
    // An emptied box is the 0 it counts as, shown without a word.
    prompts.clear();
    form.TxtSC[ColourRowBox::Colours].setText("");
    EXPECT_EQ(form.TxtSC[ColourRowBox::Colours].text(), "0");
    EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('|').toStdString();
}

TEST_F(ColourPanelFixture, AllocationListCountsComputedRowsOnce)
{
    // A second entry for a row replaces its first and moves to the end of the list. With A at 24
    // and B at 8, 32 - 24 - 8 leaves 0 to set; counting the old 16 as well would take too much
    // off.
    openInner(32, 0);
    panel.RecordRowAllocation(InnerColourRow::A, 16);
    panel.RecordRowAllocation(InnerColourRow::B, 8);
    panel.RecordRowAllocation(InnerColourRow::A, 24);
    EXPECT_EQ(panel.allocatedRows(), QStringList({"Z:32", "B:8", "A:24"}));
    EXPECT_EQ(panel.TxtTemp.text(), "0");
    // Taking row B out gives its 8 pages back to the count still to set.
    panel.ForgetRowAllocation(InnerColourRow::B);
    EXPECT_EQ(panel.TxtTemp.text(), "8");
}

// --- Spot-area menu and closing ------------------------------------------------------------

TEST_F(ColourPanelFixture, OnlyRowAAndTheCoverOpenTheSpotMenuWithTheQuarterAsDefault)
{
    openInner(100, 8);
    // A spot colour in row B changes no area and opens nothing; only the write to row A below
    // does.
    form.TxtSB[ColourRowBox::SpotColours].setText("1");
    EXPECT_TRUE(spotMenus.isEmpty());
    form.TxtSA[ColourRowBox::SpotColours].setText("1");
    EXPECT_EQ(spotMenus, QStringList({"TxtSA_2"}));
    // The quarter is stored as soon as the menu opens, so an area exists even if nothing is picked
    // from it.
    EXPECT_EQ(state.SpotAreas[SpotAreaPart::Inner], "1/4面积以下");

    state.MixedImposition = false;
    panel.TxtFmS[CoverColourBox::SpotColours].setText("1");
    EXPECT_EQ(spotMenus.last(), "TxtFmS_2");
    EXPECT_EQ(panel.spotMenuTarget(), "F");
    // The choice goes to the part the menu was last opened for, here the cover, marked by the
    // target "F".
    panel.menuZsMJ_Click(SpotAreaItem::ThreeQuarters);
    EXPECT_EQ(state.SpotAreas[SpotAreaPart::Cover], "3/4面积以下");
    // A cover without spot colours has no area.
    panel.TxtFmS[CoverColourBox::SpotColours].setText("0");
    EXPECT_EQ(state.SpotAreas[SpotAreaPart::Cover], "");
}

TEST(SpotMenuPlace, PointerGoesToTheMenuPlaceInPixelsRounded)
{
    // The distance is added to x only: 3000 + 360 = 3360, while y stays at 4000.
    const QPoint at = spotMenuPlace({3000, 4000}, 360);
    EXPECT_EQ(at, QPoint(3360, 4000));
    EXPECT_EQ(spotMenuPointer(at, {1500, 1200}, 15, 15), QPoint(333, 380));
}

TEST_F(ColourPanelFixture, ClosingAnUnconfirmedPanelAsksAndNoKeepsItOpen)
{
    openInner(100, 8);
    prompts.setNextAnswer(PromptAnswer::No);
    // The panel is open, so this click tries to close it. After No, both the caption and the frame
    // must show that it is still open.
    panel.LabColorB_Click();
    EXPECT_EQ(prompts.last().text, "色彩定义未完成,放弃色彩定义吗?    ");
    EXPECT_EQ(form.LabColorB.caption(), "关闭颜色设置");
    EXPECT_TRUE(form.FraSTp.isVisible());

    prompts.setNextAnswer(PromptAnswer::Yes);
    panel.LabColorB_Click();
    EXPECT_EQ(form.LabColorB.caption(), "定义颜色");
    EXPECT_FALSE(form.FraSTp.isVisible());

    // No calculation has run here, so the label is enabled by hand. The first click then opens the
    // cover panel and the second asks before closing it.
    form.LabColorA.setEnabled(true);
    panel.LabColorA_Click();
    prompts.setNextAnswer(PromptAnswer::No);
    panel.LabColorA_Click();
    EXPECT_EQ(prompts.last().text, "封面色彩定义未完成,放弃色彩定义吗?    ");
    EXPECT_EQ(form.LabColorA.caption(), "关闭颜色设置");
}

// --- Row and page-sum checks ------------------------------------------------------------------

struct RowCheckCase {
    const char* name;
    ColourPart part;
    // For the cover, first and second are the front and back colour counts; for a row they are its
    // pages and its colours.
    const char* first;
    const char* second;
    const char* spot;
    int rowIndex;
    // Chosen separately from the row: row B without colours is refused under "B", but may become
    // blank under "C".
    const char* rule;
    bool check1;
    const char* leftoverCode;
    bool marked;
    // Left empty where no question is expected; the outcome then has to come from the values
    // alone.
    std::optional<PromptAnswer> answer;
    RowVerdict verdict;
    const char* message; // "" for none
    const char* mark;    // LabtFH2 of the row afterwards
};

class RowCheck : public ColourPanelFixture, public ::testing::WithParamInterface<RowCheckCase> {};

TEST_P(RowCheck, AnswersAsTheRowAllows)
{
    const RowCheckCase& c = GetParam();
    form.Check1.setValue(c.check1 ? 1 : 0);
    state.LeftoverCode = c.leftoverCode;
    form.LabtFH[InnerColourRow::C].setVisible(c.marked);
    // Row B prints, as a row above a blank row must.
    form.setObserver(nullptr);
    // Written with the observer detached, so that no handler reacts to this setup and adds prompts
    // or changes marks before the check itself.
    form.TxtSB[ColourRowBox::Colours].setText("4");
    form.setObserver(this);
    if (c.answer) prompts.setNextAnswer(*c.answer);
    EXPECT_EQ(panel.CheckColourRow(c.part, c.first, c.second, c.spot, c.rowIndex, c.rule), c.verdict);
    if (*c.message == 0) {
        EXPECT_TRUE(prompts.shown().empty());
    } else {
        ASSERT_FALSE(prompts.shown().empty()) << c.message;
        EXPECT_EQ(prompts.last().text, QString::fromUtf8(c.message));
    }
    // The cover and row A have no mark to compare, so only rows B and C are looked at.
    if (c.part != ColourPart::Cover && c.part != ColourPart::A) {
        EXPECT_EQ(panel.LabtFH2.at(c.rowIndex).caption(), QString::fromUtf8(c.mark));
    }
}

using P = ColourPart;
using V = RowVerdict;
using A = PromptAnswer;
// Cover spot colours are measured against both sides together: 5 within 4 + 4 pass, 6 against 4 +
// 1 do not. A row without colours can be blank only as whole sheets: 16 pages make one sheet at 8
// a side, 12 do not. The mark becomes 页 for blank pages and 面 for blank sides when Check1 is
// ticked; otherwise it stays *.
INSTANTIATE_TEST_SUITE_P(
    Cases, RowCheck,
    ::testing::Values(
        RowCheckCase{"SpotAboveColours",
                     P::A,
                     "16",
                     "2",
                     "3",
                     0,
                     "A",
                     false,
                     "",
                     false,
                     {},
                     V::Refused,
                     "其中专色数不能大于总色数,输入无效,请重新输入    ",
                     ""},
        RowCheckCase{
            "CoverSpotBoundedByBothSides", P::Cover, "4", "0", "1", 0, "", false, "", false, {}, V::Accepted, "", ""},
        // More spot colours than the front has, within front and back together.
        RowCheckCase{
            "CoverSpotBeyondTheFront", P::Cover, "4", "4", "5", 0, "", false, "", false, {}, V::Accepted, "", ""},
        RowCheckCase{"CoverSpotBeyondBothSides",
                     P::Cover,
                     "4",
                     "1",
                     "6",
                     0,
                     "",
                     false,
                     "",
                     false,
                     {},
                     V::Refused,
                     "其中专色数不能大于总色数,输入无效,请重新输入    ",
                     ""},
        RowCheckCase{"CoverFrontZero",
                     P::Cover,
                     "0",
                     "4",
                     "0",
                     0,
                     "",
                     false,
                     "",
                     false,
                     {},
                     V::Refused,
                     "正面色数不能为0,请重新输入!    ",
                     ""},
        RowCheckCase{"CoverBackAboveFrontNo", P::Cover, "2", "4", "0", 0, "", false, "", false, A::No, V::Refused,
                     "您确定封面的反面色数大于正面色数吗?    ", ""},
        RowCheckCase{"CoverBackAboveFrontYes", P::Cover, "2", "4", "0", 0, "", false, "", false, A::Yes, V::Accepted,
                     "您确定封面的反面色数大于正面色数吗?    ", ""},
        RowCheckCase{"RowAWithoutColours",
                     P::A,
                     "16",
                     "0",
                     "0",
                     0,
                     "A",
                     false,
                     "",
                     false,
                     {},
                     V::Refused,
                     "A类主页码或色数不能为0,请重新输入!    ",
                     ""},
        RowCheckCase{"EmptyRowHoldsNoPrinting", P::C, "0", "0", "0", 2, "C", false, "", false, {}, V::Blank, "", "*"},
        RowCheckCase{"BlankNotInTheLastRow",
                     P::B,
                     "16",
                     "0",
                     "0",
                     1,
                     "B",
                     false,
                     "",
                     false,
                     {},
                     V::Refused,
                     "请输入B行的色数,如有空白页请在最后一行设置    ",
                     "*"},
        RowCheckCase{"ExtraPlateMustPrint",
                     P::C,
                     "8",
                     "0",
                     "0",
                     2,
                     "C",
                     false,
                     "B1",
                     true,
                     {},
                     V::Refused,
                     "这是附加版,必须输入印刷色数    ",
                     "*"},
        RowCheckCase{"ForcedFormMustPrint",
                     P::C,
                     "8",
                     "0",
                     "0",
                     2,
                     "C",
                     false,
                     "C3",
                     true,
                     {},
                     V::Refused,
                     "这是既定的非完整版,必须输入印刷色数    ",
                     "*"},
        RowCheckCase{"BlankPagesAsWholeSheets", P::B, "16", "0", "0", 1, "C", false, "", false, A::Yes, V::Blank,
                     "没有输入色数,是要把这16个页码作为1个整版设置为空白页吗?    ", "页"},
        RowCheckCase{"BlankPagesDeclined", P::B, "16", "0", "0", 1, "C", false, "", false, A::No, V::Refused,
                     "没有输入色数,是要把这16个页码作为1个整版设置为空白页吗?    ", "*"},
        RowCheckCase{"BlankPagesNotAWholeSheet",
                     P::B,
                     "12",
                     "0",
                     "0",
                     1,
                     "C",
                     false,
                     "",
                     false,
                     {},
                     V::Refused,
                     "页码数没有凑齐一个整版,分配错误(纵使设置为空白页,也必须是一个整版印面)    ",
                     "*"},
        RowCheckCase{"BlankSidesWhenLeftToTheUser", P::C, "16", "0", "0", 2, "C", true, "", false, A::Yes, V::Blank,
                     "C 类的 16 个页码设置为空白面吗?    ", "面"}),
    [](const auto& info) { return std::string(info.param.name); });

// A cover colour typed that is no whole count is refused naming the side typed into.
TEST_F(ColourPanelFixture, TheCoversRefusalsNameTheSideTheyAreAbout)
{
    for (const auto& [box, side] :
         {std::pair{CoverColourBox::Front, "正面"}, std::pair{CoverColourBox::Back, "反面"}}) {
        SCOPED_TRACE(side);
        // Cleared for each side, so that the list compared below holds just the one refusal for
        // the box typed into.
        prompts.clear();
        panel.TxtFmS[box].setText("1.5");
        EXPECT_EQ(prompts.shownTexts(),
                  QStringList{QStringLiteral("封面的%1色数必须是不小于0的整数,输入无效,请重新输入    ")
                                  .arg(QString::fromUtf8(side))});
        EXPECT_EQ(panel.TxtFmS[box].text(), "0");
    }
}

TEST_F(ColourPanelFixture, TwoBlankRowsAreRefused)
{
    // Row B is made blank first. A blank row C is then refused without asking, because only one
    // row may be blank.
    form.TxtSB[ColourRowBox::Colours].setText("0");
    EXPECT_EQ(panel.CheckColourRow(ColourPart::C, "16", "0", "0", 2, "C"), RowVerdict::Refused);
    EXPECT_EQ(prompts.last().text, "不能同时设置二行空白页,请先输入上一行的色数    ");
}

TEST_F(ColourPanelFixture, PageSumAboveTheTotalIsRefused)
{
    // On separate sheets the total is the inner page count alone, so the limit is the 108 entered
    // below.
    state.MixedImposition = false;
    form.txtBookInput[InnerInput::Pages].setText("108");
    // Rows as a user could leave them before balancing had its say.
    auto rowsSumming = [this](const char* a, const char* b, const char* c) {
        // With the handlers attached, writing one row would correct the others, and a sum above
        // the total could not be set up.
        form.setObserver(nullptr);
        setRow(form.TxtSA, a, "4");
        setRow(form.TxtSB, b, "4");
        setRow(form.TxtSC, c, "4");
        form.setObserver(this);
    };
    rowsSumming("100", "8", "0");
    panel.labColorOk.setEnabled(true);
    // False means that the sum is acceptable: 100 + 8 + 0 just reaches 108, and the confirm button
    // is left as it was.
    EXPECT_FALSE(panel.CheckPageSum());
    EXPECT_TRUE(panel.labColorOk.isEnabled());

    rowsSumming("100", "8", "2");
    // True means refused: 110 is above 108. The refusal also disables the confirm button.
    EXPECT_TRUE(panel.CheckPageSum());
    EXPECT_EQ(prompts.last().text, "您输入的页码之和已经超过总页码,输入无效    ");
    EXPECT_EQ(prompts.last().title, "错误");
    EXPECT_FALSE(panel.labColorOk.isEnabled());

    // Leftover pages the user handles himself do not count.
    form.Check1.setValue(1);
    // The limit drops to 108 - 8 = 100, so 102 pages are too many although they are below the full
    // total.
    state.LeftoverPages = 8;
    rowsSumming("100", "2", "0");
    EXPECT_TRUE(panel.CheckPageSum());
    EXPECT_EQ(prompts.last().text, "由于您设置了剩余页码自己处理,所以这里的页码之和不能超过 100");
    EXPECT_EQ(prompts.last().icon, PromptIcon::None);
}

TEST_F(ColourPanelFixture, MissingColoursAreNamedInModeOneOnly)
{
    struct Case {
        bool mixed, cover, inner;
        const char* message;
    };
    for (const Case& c :
         {Case{false, false, false, "封面和内芯色彩都没有定义!    "}, Case{false, false, true, "封面色彩没有定义!    "},
          Case{false, true, false, "内页色彩没有定义!    "}, Case{true, false, false, "色彩没有定义!    "}}) {
        state.MixedImposition = c.mixed;
        state.CoverColoursDefined = c.cover;
        state.InnerColoursDefined = c.inner;
        prompts.clear();
        // True means that a definition is missing. Mode 2 only reports this, while mode 1 also
        // shows which one it is.
        EXPECT_TRUE(panel.CheckColoursDefined(2));
        EXPECT_TRUE(prompts.shown().empty());
        EXPECT_TRUE(panel.CheckColoursDefined(1));
        EXPECT_EQ(prompts.last().text, QString::fromUtf8(c.message));
    }
    // The cover flag is still false from the last case. In mixed mode the inner definition covers
    // both, so nothing counts as missing.
    state.MixedImposition = true;
    state.InnerColoursDefined = true;
    EXPECT_FALSE(panel.CheckColoursDefined(1));
}

} // namespace

namespace {

TEST_F(ColourPanelFixture, WorkAndTurnChangedAsksForANewCalculation)
{
    // Sets the buttons as they stand after a solution was chosen. Changing Check2 must turn both
    // round, since the figures no longer match the setting.
    form.CmdTest.setEnabled(false);
    form.CmdAnnel.setEnabled(true);
    form.Check2.setValue(1);
    EXPECT_TRUE(form.CmdTest.isEnabled());
    EXPECT_FALSE(form.CmdAnnel.isEnabled());
}

} // namespace
