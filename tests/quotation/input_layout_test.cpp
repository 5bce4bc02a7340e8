/*
 * Drives the quotation window's layout code and compares the captions, positions, visibility and
 * locks it leaves on the form with literal values. Each test calls load() first, changes form
 * state such as BookMode, then calls a layout method or sets a caption and reads the same controls
 * back. SetInputPanelMode and SetInputStage work from the form's state at the moment of the call,
 * so a flag set afterwards has no effect until the next call. Steps within a test build on one
 * form, so their order matters.
 */
#include "quotation_fixture.h"

using namespace tarvex;
using tarvex::testing::QuotationFixture;

namespace {

class LayoutTest : public QuotationFixture {
  protected:
    TarvexForm& f() { return quotation->form(); }
    InputLayout& layout() { return quotation->layout(); }
    // Right edge in the units of left(), so that gaps can be checked between neighbours: a box at
    // 100 with width 585 ends at 685, and a gap of 60 puts the next one at 745.
    static int rightOf(const FormControl& c) { return c.left() + c.width(); }
    // Both fields are set before the panel is laid out, because the layout depends on the mode and
    // the imposition. Going back to packaging takes the same two steps: clear BookMode, then call
    // SetInputPanelMode again.
    void toBook(const QString& imposition)
    {
        f().BookMode = true;
        f().BookImpositionText = imposition;
        layout().SetInputPanelMode();
    }
};

TEST_F(LayoutTest, EachModeHasItsCaptions)
{
    // One row holds both captions of a label, so the same table checks the switch in both
    // directions. The blanks inside captions such as "覆    膜" are part of the comparison.
    const struct {
        InputLabel label;
        const char* packaging;
        const char* book;
    } captions[] = {
        {InputLabel::Quantity, "印刷数量", "印数(本)"}, {InputLabel::SheetFormat, "印张开幅", "画册开幅"},
        {InputLabel::Colours, "色数: 正", "色数"},      {InputLabel::Paper, "印 刷 纸", "封 面 纸"},
        {InputLabel::Backing, "裱 背 纸", "内 页 纸"},  {InputLabel::Film, "覆    膜", "封面覆膜"},
        {InputLabel::Foil, "烫    金", "封面烫金"},
    };
    load();
    // Book mode comes first, so the packaging checks further down prove that the switch back
    // undoes the book's changes rather than just reading what load() left.
    toBook(QStringLiteral("单拼"));
    for (const auto& c : captions)
        EXPECT_EQ(f().StrLab[c.label].caption(), QString::fromUtf8(c.book));
    EXPECT_EQ(f().Label14[ColourLabel::BackOrSpot].caption(), "其中含专色");
    EXPECT_EQ(f().strChe[FinishSwitch::SurfaceFinishing].caption(), "封面处理");
    EXPECT_EQ(f().SSTab1Tab[QuoteTab::Input].caption(), "画册基本参数");
    EXPECT_EQ(f().StrComBook.items(), (QStringList{"骑马装", "简装", "假精装", "精装", "无"}));
    EXPECT_EQ(f().StrComBook.text(), "骑马装");
    EXPECT_FALSE(f().StrComYStype.isEnabled());
    EXPECT_TRUE(f().ImgBox[ImagePair::Clickable].isVisible());
    EXPECT_FALSE(f().menuCust.isEnabled());
    EXPECT_FALSE(f().StrLab[InputLabel::Ups].isVisible());
    EXPECT_FALSE(f().strTxtYSpS[SheetRow::Ups].isVisible());
    EXPECT_FALSE(f().StrLab[InputLabel::SpotColourNote].isVisible());
    EXPECT_FALSE(f().strTxtYS[JobRow::BackColours].isVisible());
    EXPECT_FALSE(f().strCheYT.isVisible());
    EXPECT_TRUE(f().PicBookTp.isVisible());
    EXPECT_TRUE(f().StrComBook.isVisible());
    EXPECT_EQ(f().strTxtYS[JobRow::FrontColours].maxLength(), 5);

    // Only the flag is cleared. BookImpositionText still holds "单拼", and the packaging layout has
    // to come out right regardless.
    f().BookMode = false;
    layout().SetInputPanelMode();
    for (const auto& c : captions)
        EXPECT_EQ(f().StrLab[c.label].caption(), QString::fromUtf8(c.packaging));
    EXPECT_EQ(f().Label14[ColourLabel::BackOrSpot].caption(), "反");
    EXPECT_EQ(f().strChe[FinishSwitch::SurfaceFinishing].caption(), "纸面处理");
    EXPECT_TRUE(f().StrLab[InputLabel::Ups].isVisible());
    EXPECT_TRUE(f().strTxtYSpS[SheetRow::Ups].isVisible());
    EXPECT_TRUE(f().strCheYT.isVisible());
    EXPECT_FALSE(f().PicBookTp.isVisible());
    EXPECT_FALSE(f().StrComBook.isVisible());
    EXPECT_TRUE(f().menuCust.isEnabled());
    EXPECT_EQ(f().strTxtYS[JobRow::FrontColours].maxLength(), 1);
    // Only the last recorded call is compared, so laying out the sheet row must stay the final
    // recorded step of the switch.
    EXPECT_EQ(inputs.calls.last(), "LayoutSheetRow:标准");
}

TEST_F(LayoutTest, TheColourRowIsPlacedForEachMode)
{
    load();
    const FormControl& colours = f().StrLab[InputLabel::Colours];
    const FormControl& front = f().strTxtYS[JobRow::FrontColours];
    const FormControl& back = f().Label14[ColourLabel::BackOrSpot];
    const FormControl& spots = f().strTxtYS[JobRow::SpotColours];

    toBook(QStringLiteral("单拼"));
    // The panel has a fixed place, while the boxes in it are chained, each placed from the right
    // edge of the one before. If the caption ended at 600, the front box would start at 660 and
    // end at 1245, and the next label would start at 1365.
    EXPECT_EQ(f().pBookTp[BookPanel::Colours].left(), 5980);
    EXPECT_EQ(f().pBookTp[BookPanel::Colours].width(), 3105);
    EXPECT_EQ(front.width(), 585);
    EXPECT_EQ(front.left(), rightOf(colours) + 60);
    EXPECT_EQ(back.left(), rightOf(front) + 120);
    EXPECT_EQ(spots.left(), rightOf(back) + 90);
    // The imposition option follows the sheet row.
    EXPECT_EQ(f().LabX[SizeSign::Times].left(), rightOf(f().strTxtYSpS[SheetRow::Division]) + 50);
    EXPECT_EQ(f().OptPF.left(), rightOf(f().LabX[SizeSign::Times]) + 250);
    EXPECT_TRUE(f().OptPF.isVisible());

    f().BookMode = false;
    layout().SetInputPanelMode();
    EXPECT_EQ(f().pBookTp[BookPanel::Colours].left(), f().pBookTp[BookPanel::Cover].left());
    EXPECT_EQ(f().pBookTp[BookPanel::Colours].width(), 4545);
    EXPECT_EQ(front.width(), 345);
    EXPECT_EQ(front.left(), rightOf(colours) + 60);
    EXPECT_EQ(back.left(), rightOf(front) + 60);
    // The spot-colour box stands in the blanks of the note's parentheses.
    const FormControl& note = f().StrLab[InputLabel::SpotColourNote];
    EXPECT_EQ(spots.left(), rightOf(back) + note.width() - 60);
    // The exact position above does not show that the box fits the note, so these two bounds do:
    // it may not start before the end of the text, nor reach over the closing parenthesis.
    EXPECT_GE(spots.left(), note.left() + FormControl::textWidth(QStringLiteral("( 其中含专色或金银墨色数")));
    EXPECT_LE(rightOf(spots), rightOf(note) - FormControl::textWidth(QStringLiteral(")")));
    // Back to packaging the caption "反" brings the imposition option back too.
    EXPECT_TRUE(f().OptPF.isVisible());
}

TEST_F(LayoutTest, TheBookPanelsFollowTheImposition)
{
    load();
    toBook(QStringLiteral("混拼"));
    EXPECT_FALSE(f().pBookTp[BookPanel::Cover].isVisible());
    EXPECT_FALSE(f().pBookTp[BookPanel::Colours].isVisible());
    // Called again without leaving book mode: the panels hidden for "混拼" must come back when the
    // imposition changes.
    toBook(QStringLiteral("单拼"));
    EXPECT_TRUE(f().pBookTp[BookPanel::Cover].isVisible());
    EXPECT_TRUE(f().pBookTp[BookPanel::Colours].isVisible());
}

TEST_F(LayoutTest, TheColourCaptionMovesItsBoxes)
{
    load();
    FormControl& colours = f().StrLab[InputLabel::Colours];
    // Setting the caption is enough to move the boxes; no layout method is called here. The gaps
    // depend on the text, 60 then 100 for "色数" and 100 then 60 for "色数: 正", and are not those
    // SetInputPanelMode leaves, where a book has 60 then 120.
    colours.setCaption(QStringLiteral("色数"));
    EXPECT_EQ(f().strTxtYS[JobRow::FrontColours].left(), rightOf(colours) + 60);
    EXPECT_EQ(f().Label14[ColourLabel::BackOrSpot].left(), rightOf(f().strTxtYS[JobRow::FrontColours]) + 100);
    colours.setCaption(QStringLiteral("色数: 正"));
    EXPECT_EQ(f().strTxtYS[JobRow::FrontColours].left(), rightOf(colours) + 100);
    EXPECT_EQ(f().Label14[ColourLabel::BackOrSpot].left(), rightOf(f().strTxtYS[JobRow::FrontColours]) + 60);
    // Other captions move nothing.
    const int left = f().strTxtYS[JobRow::FrontColours].left();
    f().StrLab[InputLabel::Quantity].setCaption(QStringLiteral("数量"));
    EXPECT_EQ(f().strTxtYS[JobRow::FrontColours].left(), left);
}

TEST_F(LayoutTest, StagesLockResetAndFreeTheInputGroups)
{
    const QString none = QStringLiteral("无");
    load();
    TarvexForm& form = f();
    // The six boxes that stages 1 and 2 both lock. The spot-colour box is left out because it
    // stays open to typing at stage 1, as checked below.
    const std::vector<FormControl*> sizeBoxes{
        &form.strTxtYS[JobRow::Quantity],    &form.strTxtYSpS[SheetRow::Division], &form.strTxtFNx[CoverRow::Pages],
        &form.strTxtFNx[CoverRow::Division], &form.strTxtYS[JobRow::FrontColours], &form.strTxtYS[JobRow::BackColours]};
    const auto locked = [](const std::vector<FormControl*>& boxes) {
        int n = 0;
        for (const FormControl* b : boxes)
            n += b->isReadOnly();
        return n;
    };
    std::vector<FormControl*> innerBoxes;
    for (int i = 0; i < form.strTxtNx.size(); ++i)
        innerBoxes.push_back(&form.strTxtNx.at(i));

    layout().SetInputStage(2);
    EXPECT_EQ(locked(sizeBoxes), 6);
    EXPECT_EQ(locked(innerBoxes), 4);
    form.strTxtYS[JobRow::Quantity].setText(QStringLiteral("3000")); // the program still writes them
    EXPECT_EQ(form.strTxtYS[JobRow::Quantity].text(), "3000");

    // Stage 0 comes between the two locking stages, so the six locked boxes at stage 1 are its own
    // work and not left over from stage 2.
    layout().SetInputStage(0);
    EXPECT_EQ(locked(sizeBoxes) + locked(innerBoxes), 0);
    layout().SetInputStage(1);
    EXPECT_EQ(locked(sizeBoxes), 6);
    EXPECT_EQ(locked(innerBoxes), 0);
    EXPECT_FALSE(form.strTxtYS[JobRow::SpotColours].isReadOnly());

    // A real paper is chosen first; otherwise "无" after stage 0 could simply be the text that was
    // there before.
    form.StrComCL[Material::Paper].setText(QStringLiteral("白卡纸"));
    layout().SetInputStage(0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(form.StrComCL.at(i).text(), none) << i;

    // Stage 3 resets and disables the materials and the binding; stage 4 enables by mode.
    for (bool book : {false, true}) {
        // The mode is set before the stages because stage 4 reads it. Stage 3 at the start of each
        // round disables everything again, so the book round cannot pass on what the packaging
        // round enabled.
        form.BookMode = book;
        layout().SetInputStage(3);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(form.StrComCL.at(i).text(), none);
            EXPECT_FALSE(form.StrComCL.at(i).isEnabled());
        }
        EXPECT_FALSE(form.StrComBook.isEnabled());
        layout().SetInputStage(4);
        EXPECT_TRUE(form.StrComCL[Material::Paper].isEnabled()) << book;
        EXPECT_TRUE(form.StrComCL[Material::Backing].isEnabled()) << book;
        // A book without its cover paper has no film or foil to choose yet.
        EXPECT_EQ(form.StrComCL[Material::Film].isEnabled(), !book);
        EXPECT_EQ(form.StrComCL[Material::Foil].isEnabled(), !book);
        EXPECT_EQ(form.StrComBook.isEnabled(), book);
    }
    // BookMode is still true from the last round of the loop. With a cover paper chosen, running
    // stage 4 again opens film and foil, which the same stage kept closed while the paper was "无".
    form.StrComCL[Material::Paper].setText(QStringLiteral("铜版纸"));
    layout().SetInputStage(4);
    EXPECT_TRUE(form.StrComCL[Material::Film].isEnabled());
    EXPECT_TRUE(form.StrComCL[Material::Foil].isEnabled());

    // Any other stage changes nothing.
    form.StrComCL[Material::Foil].setEnabled(false);
    layout().SetInputStage(5);
    layout().SetInputStage(-1);
    EXPECT_FALSE(form.StrComCL[Material::Foil].isEnabled());
}

TEST_F(LayoutTest, ClearingTheProductionLinesLeavesTheFirstOneEmptyAndHidden)
{
    load();
    ControlArray& lines = f().labPBTitle;
    // Each property is first given a value other than the one expected after clearing, such as top
    // 800 against 495, so a property that ClearPlateParams missed would show.
    lines.at(0).setCaption(QStringLiteral("共 8 拼"));
    lines.at(0).setVisible(true);
    lines.at(0).setForeColour(formColour::Red);
    lines.at(0).setTop(800);
    for (int i = 1; i <= 3; ++i)
        lines.load(i).setVisible(true);
    layout().ClearPlateParams();
    EXPECT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.at(0).caption(), "");
    EXPECT_FALSE(lines.at(0).isVisible());
    EXPECT_EQ(lines.at(0).top(), 495);
    EXPECT_EQ(lines.at(0).foreColour(), formColour::AppWorkspace);
}

TEST_F(LayoutTest, HoldingAPreviewShowsTheLargePicture)
{
    load();
    TarvexForm& form = f();
    for (int tab = 1; tab <= 6; ++tab)
        form.SSTab1Tab.at(tab).setEnabled(true);
    form.SSTab1.setValue(int(QuoteTab::Materials));

    layout().PicBox_MouseDown();
    EXPECT_FALSE(form.SSTab1.isVisible());
    EXPECT_FALSE(form.FraTub.isVisible());
    EXPECT_FALSE(form.FraWav.isVisible());
    EXPECT_TRUE(form.PicBoxPBshow.isVisible());
    // Releasing does not show everything that pressing hid: with the materials tab in front FraWav
    // returns and FraTub stays hidden. The input tab at the end of the test gives the reverse.
    layout().PicBox_MouseUp();
    EXPECT_TRUE(form.SSTab1.isVisible());
    EXPECT_TRUE(form.FraWav.isVisible());
    EXPECT_FALSE(form.FraTub.isVisible());
    EXPECT_FALSE(form.PicBoxPBshow.isVisible());

    // The small preview puts the mode explanation away while held.
    ASSERT_TRUE(form.FraSm.isVisible());
    layout().ImgminPc_MouseDown();
    EXPECT_FALSE(form.FraSm.isVisible());
    layout().ImgminPc_MouseUp();
    EXPECT_TRUE(form.FraSm.isVisible());

    form.SSTab1.setValue(int(QuoteTab::Input));
    layout().ImgminPc_MouseDown();
    layout().ImgminPc_MouseUp();
    EXPECT_TRUE(form.FraTub.isVisible());
    EXPECT_FALSE(form.FraWav.isVisible());
    EXPECT_FALSE(form.FraSm.isVisible());
}

} // namespace
