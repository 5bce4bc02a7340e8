/*
 * Exercises the row of the quotation window that holds the sheet's division or custom size, mostly
 * through events raised on its labels. A left press opens a menu whose choice is queued beforehand
 * in the popup double; the window then lays the row out again, and the tests read captions, texts,
 * limits and positions from the shared form. The fixture's form, popups and prompts carry state
 * from step to step within a test, so queued answers must come before the press that uses them.
 */
#include "job_inputs_fixture.h"

using namespace tarvex;
using tarvex::testing::JobInputsFixture;

namespace {

class SheetTest : public JobInputsFixture {
  protected:
    SheetFormat& sheet() { return panel->sheet(); }
    FormControl& division() { return f().strTxtYSpS[SheetRow::Division]; }
    static int rightOf(const FormControl& c) { return c.left() + c.width(); }
    // Raises the press straight on the label with just the button filled in, so queue the menu
    // choice and prompt answer before calling it.
    void pressLabel(bool left = true)
    {
        MouseInput input;
        input.leftButton = left;
        quotation->raise(f().labSelKF, UserEvent::MouseDown, input);
    }
};

TEST_F(SheetTest, TheRowShowsEitherAStandardOrACustomSheet)
{
    open();
    // The window opens with "正度" and the division of its press, 对开机.
    EXPECT_EQ(division().text(), "2");
    EXPECT_EQ(f().LabK.caption(), "开");
    EXPECT_FALSE(f().LabX[SizeSign::Times].isVisible());
    EXPECT_EQ(f().StrLab[InputLabel::Ups].left(), f().strTxtYSpS[SheetRow::Ups].left() - 360 - 50);

    popups.setNextChoice("menuCust");
    pressLabel();
    // The popup double records the menu that was opened, menuKF, and not the entry taken from it,
    // menuCust.
    EXPECT_EQ(popups.shown.last(), "menuKF");
    EXPECT_EQ(f().labSelKF.caption(), "自定");
    EXPECT_EQ(f().SizeModeText, "定张");
    EXPECT_EQ(division().text(), "0");
    EXPECT_EQ(f().strTxtYSpS[SheetRow::CustomHeight].text(), "0");
    EXPECT_EQ(f().LabK.caption(), "mm");
    // Four characters allow a custom size of up to 9999 mm, where a standard division needs a
    // single figure.
    EXPECT_EQ(division().maxLength(), 4);
    EXPECT_TRUE(f().LabX[SizeSign::Times].isVisible());
    EXPECT_TRUE(f().strTxtYSpS[SheetRow::CustomHeight].isVisible());
    // Width, "x", height and unit follow each other; the pieces end under the proofing list.
    EXPECT_EQ(f().LabX[SizeSign::Times].left(), rightOf(division()) + 50);
    EXPECT_EQ(f().strTxtYSpS[SheetRow::CustomHeight].left(), rightOf(f().LabX[SizeSign::Times]) + 50);
    EXPECT_EQ(f().LabK.left(), rightOf(f().strTxtYSpS[SheetRow::CustomHeight]) + 80);
    EXPECT_EQ(rightOf(f().strTxtYSpS[SheetRow::Ups]), rightOf(f().StrComYJ[JobCombo::Proofing]));

    const struct {
        const char* press;
        const char* division;
    } presses[] = {{"全开机", "1"}, {"对开机", "2"}, {"四开机", "4"}, {"八开机", "8"}};
    // The first pass starts from the custom sheet left above, so it also covers the way back:
    // height box hidden, limit down from 4 to 1. The later passes go from one standard division to
    // the next.
    for (const auto& p : presses) {
        f().StrComYJ[JobCombo::PressSize].setText(QString::fromUtf8(p.press));
        popups.setNextChoice("menuMaxSeet");
        pressLabel();
        EXPECT_EQ(f().labSelKF.caption(), "大度");
        EXPECT_EQ(f().SizeModeText, "标准");
        EXPECT_EQ(division().text(), QString::fromUtf8(p.division)) << p.press;
        EXPECT_EQ(division().maxLength(), 1);
        EXPECT_FALSE(f().strTxtYSpS[SheetRow::CustomHeight].isVisible());
    }

    // A book's division is its own; it takes two figures.
    f().BookMode = true;
    // The loop ended on 八开机, so a layout that still followed the press would turn this 16 into 8.
    division().setText("16");
    sheet().LayoutSheetRow("正度");
    EXPECT_EQ(division().text(), "16");
    EXPECT_EQ(division().maxLength(), 2);
}

TEST_F(SheetTest, PressingTheLabelResetsBothPapers)
{
    open();
    choose(Material::Paper, "铜版纸");
    pick(3);
    // Stops here if no paper was taken, because the reset to 无 below would then show nothing.
    ASSERT_EQ(f().StrSeetGG[SheetSize::Paper].text(), "1092*787");
    // The right button lays the row out again without a menu.
    pressLabel(false);
    EXPECT_TRUE(popups.shown.isEmpty());
    EXPECT_EQ(f().StrComCL[Material::Paper].text(), "无");
    EXPECT_EQ(f().StrComCL[Material::Backing].text(), "无");
    EXPECT_EQ(f().labSelKF.caption(), "正度");
    EXPECT_FALSE(f().labSelKF.isUnderlined());

    // A dismissed menu keeps the family.
    pressLabel();
    EXPECT_EQ(popups.shown, QStringList{"menuKF"});
    EXPECT_EQ(f().labSelKF.caption(), "正度");
    quotation->raise(f().labSelKF, UserEvent::MouseMove);
    EXPECT_TRUE(f().labSelKF.isUnderlined());
    quotation->raise(f().FraImport[InputFrame::Materials], UserEvent::MouseMove);
    EXPECT_FALSE(f().labSelKF.isUnderlined());
}

TEST_F(SheetTest, AnImpositionLockIsKeptUnlessTheUserGivesItUp)
{
    open();
    // Puts the form by hand into the state of a locked imposition: read-only yellow boxes, the
    // flag and the title. Unlocking has to undo all of it.
    for (int i = 0; i < f().strTxtYSpS.size(); ++i) {
        f().strTxtYSpS.at(i).setReadOnly(true);
        f().strTxtYSpS.at(i).setBackColour(formColour::LightYellow);
    }
    // 6 is no division that a press size gives, so finding it unchanged shows that the row was not
    // laid out again.
    division().setText("6");
    f().ImposeLocked = true;
    f().labPBTitle.at(0).setVisible(true);

    prompts.setNextAnswer(PromptAnswer::No);
    // This choice is not used up by the refused press, since the question comes before the menu.
    // It serves the second press, which therefore queues just a Yes.
    popups.setNextChoice("menuMaxSeet");
    pressLabel();
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text,
              "您已经通过自动拼版锁定了一种印张开幅,如要重新设置,将会取消自动拼版结果,确定要取消吗?    ");
    EXPECT_TRUE(popups.shown.isEmpty());
    EXPECT_TRUE(f().ImposeLocked);
    EXPECT_EQ(division().text(), "6");
    EXPECT_TRUE(division().isReadOnly());
    EXPECT_EQ(f().labSelKF.caption(), "正度");

    prompts.setNextAnswer(PromptAnswer::Yes);
    pressLabel();
    EXPECT_FALSE(f().ImposeLocked);
    EXPECT_FALSE(division().isReadOnly());
    EXPECT_EQ(division().backColour(), formColour::WindowBackground);
    EXPECT_FALSE(f().labPBTitle.at(0).isVisible());
    EXPECT_EQ(f().labSelKF.caption(), "大度");
}

TEST_F(SheetTest, ABackingSizeRecomputesItsPricesAlone)
{
    open();
    choose(Material::Paper, "铜版纸");
    pick(3);
    f().StrComCL[Material::Backing].setText("牛皮纸");
    pick(1);
    NamedControls<PaperRow>& backing = f().strTxtBK;
    backing[PaperRow::PerSheet].setText("");
    // The comma and decimals must be read as 1600. One sheet is 1.092 × 0.787 = 0.8594 m², at 157
    // g/m² about 134.9 g, so it costs 0.0001349 × 1600 = 0.2159, shown as 0.22.
    backing[PaperRow::PerTonne].setText("1,600.00");
    const QString paperSheet = f().strTxtSeet[PaperRow::PerSheet].text();

    f().StrSeetGG[SheetSize::Backing].setListIndex(-1);
    f().StrSeetGG[SheetSize::Backing].setText("1092*787");
    EXPECT_EQ(backing[PaperRow::PerTonne].text(), "1600");
    // 1600 yuan a tonne of 157 g/m² sheets of 1092*787 mm.
    EXPECT_EQ(backing[PaperRow::PerSheet].text(), "0.22");
    EXPECT_EQ(f().strTxtSeet[PaperRow::PerSheet].text(), paperSheet);
    EXPECT_EQ(f().labSelKF.caption(), "正度");

    // A non-numeric sheet box is refused and changes nothing more.
    prompts.clear();
    division().setText("x");
    EXPECT_EQ(prompts.last().text, "非法字符,请重新输入    ");
}

TEST_F(SheetTest, TheBookLabelResetsBothPapers)
{
    open();
    choose(Material::Paper, "铜版纸");
    pick(3);
    quotation->raise(f().labBookKF, UserEvent::MouseDown);
    EXPECT_EQ(f().StrComCL[Material::Paper].text(), "无");
    // Set by hand so that the release has a border to take off.
    f().ImgPB[ImagePair::Clickable].setBorder(true);
    quotation->raise(f().labBookKF, UserEvent::MouseUp);
    EXPECT_FALSE(f().ImgPB[ImagePair::Clickable].hasBorder());
}

} // namespace
