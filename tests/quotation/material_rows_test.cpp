/*
 * Drives the rows of the job inputs where paper, backing, film and foil are chosen. Choosing a
 * kind opens a grid of its records; picking one copies it into the row's boxes, and for paper it
 * also settles the sheet size, the family in labSelKF and the prices. Paper comes first: the other
 * lists open once it has a size and close when it returns to "无". One grid serves the rows in
 * turn, so its records must belong to the row being filled. Prompts are recorded, and an answer
 * must be set before the step that asks.
 */
#include "job_inputs_fixture.h"

using namespace tarvex;
using tarvex::testing::JobInputsFixture;

namespace {

// Grid rows of 铜版纸 under "全部", in the table's order.
enum CoatedRecord { Standard = 1, Both, Small, Large, Other };

class RowsTest : public JobInputsFixture {
  protected:
    // The caption and the layout are set together from one text, since the label alone would not
    // lay the sheet row out for the new family.
    void family(const QString& caption)
    {
        f().labSelKF.setCaption(caption);
        panel->sheet().LayoutSheetRow(caption);
    }
    QString paperBox(PaperRow row) { return f().strTxtSeet[row].text(); }
    // Gold foil and red foil, one record each.
    void twoFoils()
    {
        // Values match the headings by position. The two records differ in colour, price and loss,
        // so a change from "金色" to "红色" finds a record of its own and shows whether the old
        // figures went.
        setRows(QStringLiteral("C_CLdhL_QZ"), {"报价日期", "颜色", "种类", "产地", "卷规格", "元/平米", "加工损耗比%"},
                {{"2024-03-01", "金色", "普通", "浙江", "640*120", 1.2, 5},
                 {"2024-03-01", "红色", "普通", "浙江", "640*120", 1.1, 4}});
    }
    // A printing paper of 1092*787 picked, as a job usually starts.
    void pickSmallCoated()
    {
        choose(Material::Paper, "铜版纸");
        // Under "正度" the grid lists "正度", "正/大度" and "1092*787" in that order, so row 3 is the
        // record with the exact size and no size question follows.
        pick(3);
    }
};

TEST_F(RowsTest, AKindOpensItsRecordsUnderTheList)
{
    open();
    choose(Material::Paper, "铜版纸");
    const FormControl& grid = f().VewFixGrid;
    EXPECT_TRUE(grid.isVisible());
    EXPECT_TRUE(f().strPicTp[Material::Paper].isVisible());
    const FormControl& list = f().StrComCL[Material::Paper];
    // The grid hangs 2 units below the list that opened it and takes the frame's full width, yet
    // must still end inside the frame.
    EXPECT_EQ(grid.top(), list.top() + list.height() + 2);
    EXPECT_EQ(grid.left(), 0);
    EXPECT_EQ(grid.width(), f().FraImport[InputFrame::Materials].width());
    EXPECT_LE(grid.top() + grid.height(), f().FraImport[InputFrame::Materials].height());
    // Only three of the five coated records show: the family's own name, the one for both
    // families, and the size that equals "正度". Those of other sizes are filtered out.
    EXPECT_EQ(gridColumn(5), (QStringList{"正度", "正/大度", "1092*787"}));
    EXPECT_TRUE(f().InputsChanged);
    // The grid remembers which row it serves and under which family it was filled; index 0 is the
    // paper row.
    EXPECT_EQ(f().GridMaterialIndex, 0);
    EXPECT_EQ(f().GridSheetFormat, "正度");

    // A click on the frame, or a double click on the grid, closes it.
    quotation->raise(f().FraImport[InputFrame::Materials], UserEvent::MouseUp);
    EXPECT_FALSE(grid.isVisible());
}

TEST_F(RowsTest, AKindWithoutRecordsIsToldAndGoesBackToNone)
{
    open();
    // The family decides the size looked for and named in the message: "大度" gives 1194*889. Under
    // "正度" the same kind does have records, as a later test relies on.
    family("大度");
    choose(Material::Paper, "Kraft");
    // Exactly one message: putting the list back to "无" must not raise another.
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text,
              "对不起,您的数据库找不到 Kraft 1194*889 规格的记录,请先建立该数据库,或另选规格或采用'自定'印张模式.    ");
    EXPECT_EQ(f().StrComCL[Material::Paper].text(), "无");
    EXPECT_FALSE(f().VewFixGrid.isVisible());
    EXPECT_FALSE(f().strPicTp[Material::Paper].isVisible());
}

TEST_F(RowsTest, APickFillsThePaperRowAndOpensTheOtherLists)
{
    open();
    pickSmallCoated();
    EXPECT_EQ(paperBox(PaperRow::Category), "双面");
    EXPECT_EQ(paperBox(PaperRow::Brand), "晨鸣");
    EXPECT_EQ(paperBox(PaperRow::Weight), "250");
    EXPECT_EQ(paperBox(PaperRow::Spoilage), "3");
    // The size's choice recomputed the prices from the price per tonne.
    EXPECT_EQ(paperBox(PaperRow::PerTonne), "7200");
    // For scale, 1.092 x 0.787 m at 250 g is about 0.215 kg, which at 7200 a tonne comes to some
    // 1.55 a sheet.
    EXPECT_NE(paperBox(PaperRow::PerSheet), "0");
    // A record with one definite size leaves one entry, chosen at once. A record for both families
    // would leave the choice to the user.
    EXPECT_EQ(f().StrSeetGG[SheetSize::Paper].items(), QStringList{"1092*787"});
    EXPECT_EQ(f().StrSeetGG[SheetSize::Paper].text(), "1092*787");
    EXPECT_TRUE(f().StrSeetGG[SheetSize::Paper].isEnabled());
    for (Material row : {Material::Backing, Material::Film, Material::Foil})
        EXPECT_TRUE(f().StrComCL[row].isEnabled());
    EXPECT_EQ(f().labSelKF.caption(), "正度");
    EXPECT_TRUE(f().VewFixGrid.isVisible());
    EXPECT_GT(f().SheetCounts.FullSheets, 0);
    EXPECT_EQ(results.count("ShowPlateParams:0"), 1);

    // Closing the grid offers Done again when the inputs are complete.
    EXPECT_TRUE(f().LabInputOK.isEnabled());
    // Switched off by hand, because Done is already enabled after the pick; only then does the
    // next check show that closing the grid enables it.
    f().LabInputOK.setEnabled(false);
    quotation->raise(f().VewFixGrid, UserEvent::DblClick);
    EXPECT_FALSE(f().VewFixGrid.isVisible());
    EXPECT_TRUE(f().LabInputOK.isEnabled());

    // "无" empties the row and closes what depends on it.
    choose(Material::Paper, "无");
    EXPECT_EQ(paperBox(PaperRow::Weight), "");
    EXPECT_EQ(f().StrSeetGG[SheetSize::Paper].text(), "");
    EXPECT_TRUE(f().StrSeetGG[SheetSize::Paper].items().isEmpty());
    EXPECT_FALSE(f().strPicTp[Material::Paper].isVisible());
    for (Material row : {Material::Backing, Material::Film, Material::Foil})
        EXPECT_FALSE(f().StrComCL[row].isEnabled());
    EXPECT_FALSE(f().LabInputOK.isEnabled());
    // With no paper there is nothing to price, so the change mark is taken back as well and Done
    // stays off.
    EXPECT_FALSE(f().InputsChanged);
}

TEST_F(RowsTest, TheRowOfFieldNamesOrAnEmptyGridCopiesNothing)
{
    open();
    choose(Material::Paper, "铜版纸");
    // Row 0 holds the field names, so records count from 1.
    pick(0);
    // One past the end: this family shows three records, so row 4 has nothing to copy.
    pick(4);
    EXPECT_EQ(paperBox(PaperRow::Weight), "");
    EXPECT_TRUE(f().StrSeetGG[SheetSize::Paper].items().isEmpty());
}

TEST_F(RowsTest, ARecordOfAnotherSizeSetsTheSheetFamily)
{
    open();
    // "全部" lifts the size filter, which makes the positions in CoatedRecord valid; under "正度" rows
    // 4 and 5 would not exist.
    family("全部");
    choose(Material::Paper, "铜版纸");
    pick(Large);
    // The family follows the record: 1194*889 turns "全部" into "大度", and the mode stays a standard
    // one without a custom height.
    EXPECT_EQ(f().labSelKF.caption(), "大度");
    EXPECT_EQ(f().SizeModeText, "标准");
    EXPECT_FALSE(f().strTxtYSpS[SheetRow::CustomHeight].isVisible());
    EXPECT_EQ(f().StrSeetGG[SheetSize::Paper].items(), QStringList{"1194*889"});

    // Both standard sizes: the user chooses between them, in red until then.
    family("其它");
    // The paper is emptied first, because choosing the same kind again would keep the record
    // picked above.
    choose(Material::Paper, "无");
    family("全部");
    choose(Material::Paper, "铜版纸");
    pick(Both);
    FormControl& sizes = f().StrSeetGG[SheetSize::Paper];
    EXPECT_EQ(f().labSelKF.caption(), "全部");
    // The first entry is a request and no size. It begins with a space, which the comparison
    // needs.
    EXPECT_EQ(sizes.items(), (QStringList{" 请选择", "1092*787", "1194*889"}));
    EXPECT_EQ(sizes.text(), " 请选择");
    EXPECT_EQ(sizes.foreColour(), formColour::Red);
    // The size box is not empty here, but the request in it must not pass for a size; no sheet
    // price is worked out either.
    EXPECT_FALSE(quotation->shell().InputsComplete());
    EXPECT_EQ(paperBox(PaperRow::PerSheet), "");

    // Setting the text runs the list's change handling: 1194*889 gives "大度", drops the request
    // from the list, restores the normal colour and prices the sheet.
    sizes.setText("1194*889");
    EXPECT_EQ(f().labSelKF.caption(), "大度");
    EXPECT_EQ(sizes.items(), (QStringList{"1092*787", "1194*889"}));
    EXPECT_EQ(sizes.text(), "1194*889");
    EXPECT_EQ(sizes.foreColour(), formColour::WindowText);
    EXPECT_NE(paperBox(PaperRow::PerSheet), "");
}

TEST_F(RowsTest, AnUnknownSizeAsksForTheCustomSheet)
{
    open();
    family("其它");
    choose(Material::Paper, "白卡纸");
    // Set before the pick, since the question is answered while the pick is still running.
    prompts.setNextAnswer(PromptAnswer::No);
    pick(1);
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, "纸张规格不详,或者选择了'卷筒'纸,只能先在 [印张开幅] "
                                   "中选择'自定'模式,并且要手动输入自定尺寸.确定要使用'自定'模式吗?     ");
    EXPECT_EQ(prompts.last().buttons, PromptButtons::YesNo);
    EXPECT_EQ(paperBox(PaperRow::Weight), "");
    // "No" leaves the family, the boxes and the size list as they were, so the same record can be
    // picked again below.
    EXPECT_EQ(f().labSelKF.caption(), "其它");
    EXPECT_TRUE(f().StrSeetGG[SheetSize::Paper].items().isEmpty());

    prompts.setNextAnswer(PromptAnswer::Yes);
    pick(1);
    EXPECT_EQ(f().labSelKF.caption(), "自定");
    EXPECT_EQ(f().SizeModeText, "定张");
    // The record is not taken even after "Yes": the custom sheet has no dimensions yet, so the
    // kind returns to "无" and must be chosen again once they are typed.
    EXPECT_EQ(f().StrComCL[Material::Paper].text(), "无");
    EXPECT_FALSE(f().VewFixGrid.isVisible());
}

TEST_F(RowsTest, ACustomSheetNeedsBothDimensionsBeforeAPaper)
{
    open();
    family("自定");
    // Only the height is given, which is not enough. Messages from the layout steps are cleared
    // next so that the count below belongs to the choice alone.
    f().strTxtYSpS[SheetRow::CustomHeight].setText("120");
    prompts.clear();
    choose(Material::Paper, "铜版纸");
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, "您选择的印张开幅是'自定'模式,请先输入自定开幅的横竖尺寸    ");
    EXPECT_EQ(prompts.last().icon, PromptIcon::Critical);
    EXPECT_FALSE(f().VewFixGrid.isVisible());
    // Unlike a kind without records, a kind refused for missing dimensions stays in the list.
    EXPECT_EQ(f().StrComCL[Material::Paper].text(), "铜版纸");

    // With both given, any record of the kind serves and the size list shows the sheet.
    f().strTxtYSpS[SheetRow::CustomWidth].setText("500");
    // The list still shows the refused kind, so it goes through "无" to be chosen afresh.
    choose(Material::Paper, "无");
    choose(Material::Paper, "铜版纸");
    // A custom sheet switches the size filter off: five records here against three under "正度".
    EXPECT_EQ(gridColumn(5).size(), 5);
    pick(Other);
    // The size is the typed sheet, width first, and not the record's own. Dark red marks it as
    // custom, where red means undecided and the window text colour a standard size.
    EXPECT_EQ(f().StrSeetGG[SheetSize::Paper].text(), "500*120");
    EXPECT_EQ(f().StrSeetGG[SheetSize::Paper].foreColour(), formColour::DarkRed);
}

TEST_F(RowsTest, APaperRefusedForItsCustomSheetLeavesNoOtherRowsRecordsOpen)
{
    open();
    family("自定");
    f().strTxtYSpS[SheetRow::CustomWidth].setText("500");
    f().strTxtYSpS[SheetRow::CustomHeight].setText("120");
    choose(Material::Paper, "铜版纸");
    pick(Other);
    // Leaves the one grid open with the film's records, the state in which the paper is refused
    // next.
    choose(Material::Film, "光膜");
    ASSERT_TRUE(f().VewFixGrid.isVisible());

    // The film's records would be picked as the paper's.
    f().strTxtYSpS[SheetRow::CustomWidth].setText("0");
    prompts.clear();
    // The list already reads "铜版纸", so a click stands for choosing the same kind again; the
    // dimensions are checked on that road too.
    quotation->raise(f().StrComCL[Material::Paper], UserEvent::Click);
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, "您选择的印张开幅是'自定'模式,请先输入自定开幅的横竖尺寸    ");
    EXPECT_FALSE(f().VewFixGrid.isVisible());
}

TEST_F(RowsTest, BackingPaperWaitsForThePaperSizeAndTakesIt)
{
    open();
    // Enabled by hand, as the list is closed until the paper has a size; this reaches the
    // handler's own check.
    f().StrComCL[Material::Backing].setEnabled(true);
    choose(Material::Backing, "牛皮纸");
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, "请先选择印刷纸张的规格   ");
    EXPECT_EQ(prompts.last().icon, PromptIcon::Exclamation);
    EXPECT_EQ(f().StrComCL[Material::Backing].text(), "无");

    pickSmallCoated();
    choose(Material::Backing, "牛皮纸");
    // The record is of the other family although the job's sheet is 1092*787: backing records are
    // not filtered by the paper's size.
    EXPECT_EQ(gridColumn(5), QStringList{"1194*889"});
    pick(1);
    EXPECT_EQ(f().strTxtBK[PaperRow::Weight].text(), "157");
    // The size comes from the printing paper and not from the record, and the family stays "正度". A
    // paper record of 1194*889 would have changed it.
    EXPECT_EQ(f().StrSeetGG[SheetSize::Backing].items(), QStringList{"1092*787"});
    EXPECT_EQ(f().labSelKF.caption(), "正度");
}

TEST_F(RowsTest, FilmAndFoilRecordsFillTheirRows)
{
    open();
    pickSmallCoated();
    choose(Material::Film, "光膜");
    pick(1);
    EXPECT_EQ(f().strTxtFM[FilmRow::Thickness].text(), "1.5");
    EXPECT_EQ(f().strTxtFM[FilmRow::Loss].text(), "2");
    EXPECT_EQ(f().strTxtFM[FilmRow::PerKg].text(), "18.00");
    EXPECT_EQ(f().strTxtFM[FilmRow::KgPerSquareMetre].text(), "0.0175");
    choose(Material::Foil, "金色");
    pick(1);
    EXPECT_EQ(f().strTxtTJ[FoilRow::Loss].text(), "5");
    EXPECT_EQ(f().strTxtTJ[FoilRow::PerSquareMetre].text(), "1.20");

    // The stamped area is the embossed area too.
    f().strTxtTJ[FoilRow::Area].setText("36");
    EXPECT_EQ(f().strTxtYT.text(), "36");
    // A refused text must not reach the embossed area, which keeps the last valid 36.
    f().strTxtTJ[FoilRow::Area].setText("3x");
    EXPECT_EQ(prompts.last().text, "非法字符,请重新输入    ");
    EXPECT_EQ(f().strTxtYT.text(), "36");
}

TEST_F(RowsTest, AnotherKindEmptiesTheRowsRecordAndTheSameKindKeepsIt)
{
    // Reads the film's boxes in one fixed order, so that kept and emptied rows are compared as
    // whole lists.
    const auto filmBoxes = [this] {
        QStringList texts;
        for (FilmRow box : {FilmRow::Thickness, FilmRow::Loss, FilmRow::PerKg, FilmRow::KgPerSquareMetre})
            texts << f().strTxtFM[box].text();
        return texts;
    };
    twoFoils();
    open();
    pickSmallCoated();
    choose(Material::Film, "光膜");
    pick(1);
    choose(Material::Foil, "金色");
    pick(1);
    f().strTxtTJ[FoilRow::Area].setText("36");

    // The same kind again: the records stay.
    for (Material row : {Material::Paper, Material::Film, Material::Foil})
        quotation->raise(f().StrComCL[row], UserEvent::Click);
    EXPECT_EQ(paperBox(PaperRow::Weight), "250");
    EXPECT_EQ(f().StrSeetGG[SheetSize::Paper].text(), "1092*787");
    EXPECT_EQ(filmBoxes(), (QStringList{"1.5", "2", "18.00", "0.0175"}));
    EXPECT_EQ(f().strTxtTJ[FoilRow::PerSquareMetre].text(), "1.20");

    choose(Material::Film, "亚膜");
    EXPECT_EQ(filmBoxes(), (QStringList{"", "", "", ""}));
    // A foil of another colour keeps the job's stamped area.
    choose(Material::Foil, "红色");
    EXPECT_EQ(f().strTxtTJ[FoilRow::Loss].text(), "");
    EXPECT_EQ(f().strTxtTJ[FoilRow::PerSquareMetre].text(), "");
    EXPECT_EQ(f().strTxtTJ[FoilRow::Area].text(), "36");

    choose(Material::Paper, "Kraft");
    EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    for (PaperRow box : {PaperRow::Category, PaperRow::Brand, PaperRow::Weight})
        EXPECT_EQ(paperBox(box), "") << int(box);
    // Emptied boxes differ by kind: descriptive ones become blank, while the spoilage and the
    // prices read "0".
    for (PaperRow box : {PaperRow::Spoilage, PaperRow::PerSheet, PaperRow::PerTonne, PaperRow::PerSquareMetre})
        EXPECT_EQ(paperBox(box), "0") << int(box);
    EXPECT_TRUE(f().StrSeetGG[SheetSize::Paper].items().isEmpty());
    EXPECT_EQ(f().StrSeetGG[SheetSize::Paper].text(), "");
    EXPECT_FALSE(f().LabInputOK.isEnabled()) << "no paper size, nothing to price";
    EXPECT_TRUE(f().VewFixGrid.isVisible()) << "the new kind's records are offered";

    // The record went with its kind: going back does not bring it back.
    choose(Material::Paper, "铜版纸");
    EXPECT_EQ(paperBox(PaperRow::Weight), "");
}

TEST_F(RowsTest, DoneRefusesABackingFilmOrFoilWhoseKindChangedUntilARecordIsPicked)
{
    // Each press starts with no recorded messages, so a count of one means this press was refused
    // for one reason. Down and up are both needed to make a press.
    const auto pressDone = [this] {
        prompts.clear();
        quotation->shell().LabInputOK_MouseDown();
        quotation->shell().LabInputOK_MouseUp();
    };
    twoFoils();
    open();
    pickSmallCoated();
    choose(Material::Backing, "牛皮纸");
    pick(1);
    choose(Material::Film, "光膜");
    pick(1);
    quotation->raise(f().VewFixGrid, UserEvent::DblClick);

    choose(Material::Backing, "铜版纸");
    EXPECT_EQ(f().strTxtBK[PaperRow::Weight].text(), "");
    // An emptied row does not switch Done off; the refusal comes only when it is pressed.
    EXPECT_TRUE(f().LabInputOK.isEnabled());
    pressDone();
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, "您还没有确定背张规格!   ");
    EXPECT_TRUE(results.calls.filter("SortCostItems").isEmpty());

    // The backing is taken out, so its missing record cannot hide the film's refusal.
    choose(Material::Backing, "无");
    choose(Material::Film, "亚膜");
    pressDone();
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(prompts.last().text.startsWith("覆膜规格不能0")) << prompts.last().text.toStdString();
    EXPECT_TRUE(results.calls.filter("SortCostItems").isEmpty());

    pick(1);
    EXPECT_EQ(f().strTxtFM[FilmRow::Thickness].text(), "1.8");

    choose(Material::Foil, "金色");
    pick(1);
    // The area is typed while the gold record is in place and survives the change to red. The
    // refusal below is therefore about the missing record and not about the area.
    f().strTxtTJ[FoilRow::Area].setText("20");
    choose(Material::Foil, "红色");
    pressDone();
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, "您选择了烫金,请点选一条电化铝记录,以取得它的损耗和单价    ");
    EXPECT_TRUE(results.calls.filter("SortCostItems").isEmpty());

    // Records of the new kinds price the job.
    pick(1);
    pressDone();
    // One call in the whole test: none of the three refused presses reached the pricing.
    EXPECT_EQ(results.count("SortCostItems"), 1) << prompts.shownTexts().join('\n').toStdString();
}

TEST_F(RowsTest, ABooksInnerPagesMayTakeTheCoverPaper)
{
    open();
    pickSmallCoated();
    quotation->raise(f().VewFixGrid, UserEvent::DblClick);
    f().BookMode = true;
    {
        // As the book road leaves it; choosing the type from here would run that road.
        QuietFill quietly(f());
        f().StrComYStype.setText("书版");
    }
    prompts.setNextAnswer(PromptAnswer::Yes);
    choose(Material::Backing, "铜版纸");
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, "内页用纸和封面纸张相同吗?    ");
    EXPECT_FALSE(f().VewFixGrid.isVisible());
    // The whole paper row is copied, prices included, and then locked so that the two papers
    // cannot drift apart while they are declared the same.
    for (PaperRow row : {PaperRow::Category, PaperRow::Brand, PaperRow::Weight, PaperRow::Spoilage, PaperRow::PerTonne,
                         PaperRow::PerSheet, PaperRow::PerSquareMetre})
        EXPECT_EQ(f().strTxtBK[row].text(), f().strTxtSeet[row].text());
    EXPECT_EQ(f().StrSeetGG[SheetSize::Backing].items(), QStringList{"1092*787"});
    EXPECT_FALSE(f().StrSeetGG[SheetSize::Backing].isEnabled());
    EXPECT_FALSE(f().strTxtBK[PaperRow::Weight].isEnabled());

    // No: the inner pages' records are shown as for any kind.
    choose(Material::Backing, "无");
    prompts.setNextAnswer(PromptAnswer::No);
    choose(Material::Backing, "铜版纸");
    EXPECT_TRUE(f().VewFixGrid.isVisible());
}

} // namespace
