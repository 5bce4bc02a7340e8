/*
 * Arranges the input tab for packaging or book work, locks and unlocks its boxes by calculation
 * stage, and swaps the tabs for the large preview while the mouse is held down. All state lives in
 * the form, with BookMode choosing between the two layouts. Positions form chains in which a
 * control's left edge comes from the right edge of its neighbour, so widths and earlier positions
 * must be set first. The caption change handlers place parts of these chains again.
 */
#include "input_layout.h"

#include "quotation_controller.h"

#include <vector>

namespace tarvex {

namespace {

// Reads the current geometry, so a later change of the control's width or position does not move
// what was placed by it.
int rightOf(const FormControl& c)
{
    return c.left() + c.width();
}

// Captions of the input tab: packaging, then book.
struct ModeCaption {
    InputLabel label;
    const char* packaging;
    const char* book;
};
// The packaging caption of the colour label is also compared as text in StrLab_Change; changing it
// here alone would make that method use the book spacing.
constexpr ModeCaption kCaptions[] = {
    {InputLabel::Quantity, "印刷数量", "印数(本)"}, {InputLabel::SheetFormat, "印张开幅", "画册开幅"},
    {InputLabel::Colours, "色数: 正", "色数"},      {InputLabel::Paper, "印 刷 纸", "封 面 纸"},
    {InputLabel::Backing, "裱 背 纸", "内 页 纸"},  {InputLabel::Film, "覆    膜", "封面覆膜"},
    {InputLabel::Foil, "烫    金", "封面烫金"},
};

// The quantity, sheet and colour boxes that a book's calculation fills.
std::vector<FormControl*> bookFilledBoxes(TarvexForm& f)
{
    // The pointers refer to the form's own controls and own nothing. SetInputStage uses this one
    // list for both locking and unlocking, so the two stay in step.
    return {&f.strTxtYS[JobRow::Quantity],    &f.strTxtYSpS[SheetRow::Division], &f.strTxtFNx[CoverRow::Pages],
            &f.strTxtFNx[CoverRow::Division], &f.strTxtYS[JobRow::FrontColours], &f.strTxtYS[JobRow::BackColours]};
}

void setReadOnly(ControlArray& boxes, bool readOnly)
{
    for (int i = 0; i < boxes.size(); ++i)
        boxes.at(i).setReadOnly(readOnly);
}

} // namespace

// The book branch returns early and the packaging branch follows it. A property changed for one
// kind of work has to be set back in the other branch, or it survives the switch.
void InputLayout::SetInputPanelMode()
{
    TarvexForm& f = m_window.form();
    f.OptPF.setVisible(false);
    FormControl& colours = f.StrLab[InputLabel::Colours];
    FormControl& front = f.strTxtYS[JobRow::FrontColours];
    FormControl& backOrSpot = f.Label14[ColourLabel::BackOrSpot];
    FormControl& spots = f.strTxtYS[JobRow::SpotColours];
    FormControl& colourPanel = f.pBookTp[BookPanel::Colours];

    if (f.BookMode) {
        f.SSTab1Tab[QuoteTab::Input].setCaption(QStringLiteral("画册基本参数"));
        f.ImgBox[ImagePair::Clickable].setVisible(true);
        f.StrComYStype.setEnabled(false);
        for (const ModeCaption& c : kCaptions)
            f.StrLab[c.label].setCaption(QString::fromUtf8(c.book));
        backOrSpot.setCaption(QStringLiteral("其中含专色"));
        f.strChe[FinishSwitch::SurfaceFinishing].setCaption(QStringLiteral("封面处理"));
        f.StrLab[InputLabel::Ups].setVisible(false);
        f.strTxtYSpS[SheetRow::Ups].setVisible(false);

        FormControl& times = f.LabX[SizeSign::Times];
        // The sign follows the division box and OptPF follows the sign: a box ending at 1500 puts
        // the sign at 1550.
        times.setLeft(rightOf(f.strTxtYSpS[SheetRow::Division]) + 50);
        f.OptPF.setLeft(rightOf(times) + 250);
        f.OptPF.setVisible(true);

        // Mixed imposition hides both the colour and the cover panel. The text is read only at
        // this call, so a later change of it shows after the next one.
        const bool mixed = f.BookImpositionText == QStringLiteral("混拼");
        colourPanel.setVisible(!mixed);
        f.pBookTp[BookPanel::Cover].setVisible(!mixed);

        f.StrLab[InputLabel::SpotColourNote].setVisible(false);
        colourPanel.setWidth(3105);
        colourPanel.setLeft(5980);
        // The width comes before the positions that depend on it: with the colour label ending at
        // 900, the front box runs from 960 to 1545 and the next label starts at 1665.
        front.setWidth(585);
        front.setLeft(rightOf(colours) + 60);
        backOrSpot.setLeft(rightOf(front) + 120);
        spots.setLeft(rightOf(backOrSpot) + 90);
        // With the back colour box hidden, this one box takes up to five characters; packaging
        // uses two boxes and allows one character here.
        front.setMaxLength(5);
        f.strTxtYS[JobRow::BackColours].setVisible(false);
        spots.setVisible(true);

        f.StrComBook.setVisible(true);
        f.StrLab[InputLabel::Binding].setVisible(true);
        f.menuCust.setEnabled(false);
        // Emptied first, so that repeated calls do not double the list. The choice then returns to
        // "骑马装", whatever was selected before.
        f.StrComBook.clearItems();
        for (const char* binding : {"骑马装", "简装", "假精装", "精装", "无"})
            f.StrComBook.addItem(QString::fromUtf8(binding));
        f.StrComBook.setText(QStringLiteral("骑马装"));

        f.strCheYT.setVisible(false);
        f.PicBookTp.setVisible(true);
        return;
    }

    // The colour panel takes the place of the cover panel, which is hidden next.
    colourPanel.setLeft(f.pBookTp[BookPanel::Cover].left());
    f.pBookTp[BookPanel::Cover].setVisible(false);
    f.pBookTp[BookPanel::Inner].setVisible(false);
    for (const ModeCaption& c : kCaptions)
        f.StrLab[c.label].setCaption(QString::fromUtf8(c.packaging));
    backOrSpot.setCaption(QStringLiteral("反"));
    f.StrLab[InputLabel::Backing].setEnabled(true);
    f.strChe[FinishSwitch::SurfaceFinishing].setCaption(QStringLiteral("纸面处理"));
    f.StrLab[InputLabel::Ups].setVisible(true);
    f.strTxtYSpS[SheetRow::Ups].setVisible(true);
    f.StrLab[InputLabel::SpotColourNote].setVisible(true);

    colourPanel.setWidth(4545);
    colourPanel.setVisible(true);
    front.setWidth(345);
    front.setLeft(rightOf(colours) + 60);
    backOrSpot.setLeft(rightOf(front) + 60);
    // The spot-colour box sits inside the blanks of the note's parentheses.
    spots.setLeft(rightOf(backOrSpot) + f.StrLab[InputLabel::SpotColourNote].width() - 60);
    front.setMaxLength(1);
    f.strTxtYS[JobRow::BackColours].setVisible(true);

    f.strCheYT.setVisible(true);
    f.PicBookTp.setVisible(false);
    f.menuCust.setEnabled(true);
    // These three menu items are disabled only here; the book branch does not enable them.
    for (FormControl* item : {&f.menuTA, &f.menuTB, &f.menuGB})
        item->setEnabled(false);
    f.StrComBook.setVisible(false);
    f.StrLab[InputLabel::Binding].setVisible(false);
    // A custom sheet of the product stays as it was typed (or imposed): laid out again as a
    // standard one, its width would become a 开 under the caption "自定".
    const bool customSheet = f.labSelKF.caption() == QStringLiteral("自定") && f.SizeModeText == QStringLiteral("定张");
    if (!customSheet) m_window.jobInputs().LayoutSheetRow(QStringLiteral("标准"));
}

// Reacts to the colour label alone and tells packaging from book by its caption, not by BookMode.
// With the label ending at 900 and a front box 345 wide, packaging puts the box at 1000 and the
// next label at 1405; a book puts the box at 960 and the label 100 after its end.
void InputLayout::StrLab_Change(int index)
{
    if (index != int(InputLabel::Colours)) return;
    TarvexForm& f = m_window.form();
    const FormControl& colours = f.StrLab[InputLabel::Colours];
    FormControl& front = f.strTxtYS[JobRow::FrontColours];
    FormControl& backOrSpot = f.Label14[ColourLabel::BackOrSpot];
    const bool packaging = colours.caption() == QStringLiteral("色数: 正");
    front.setLeft(rightOf(colours) + (packaging ? 100 : 60));
    backOrSpot.setLeft(rightOf(front) + (packaging ? 60 : 100));
}

void InputLayout::Label14_Change(int /*index*/)
{
    TarvexForm& f = m_window.form();
    f.OptPF.setLeft(rightOf(f.LabX[SizeSign::Times]) + 250);
    f.OptPF.setVisible(true);
}

// Stage 0 makes the boxes editable and clears the materials, 1 and 2 make boxes read-only, 3
// disables the material and binding choices, and 4 enables them again. Other values change
// nothing. Stage 0 does not undo the disabling of stage 3; that takes stage 4.
void InputLayout::SetInputStage(int stage)
{
    TarvexForm& f = m_window.form();
    const QString none = QStringLiteral("无");
    switch (stage) {
    case 0:
        for (FormControl* box : bookFilledBoxes(f))
            box->setReadOnly(false);
        setReadOnly(f.strTxtNx, false);
        for (int i = 0; i < f.StrComCL.size(); ++i)
            f.StrComCL.at(i).setText(none);
        break;
    case 1:
    case 2:
        for (FormControl* box : bookFilledBoxes(f))
            box->setReadOnly(true);
        // Stage 2 locks the same boxes as stage 1 and the whole strTxtNx array besides.
        if (stage == 2) setReadOnly(f.strTxtNx, true);
        break;
    case 3:
        for (int i = 0; i < f.StrComCL.size(); ++i) {
            // The choice is cleared as well as disabled, so enabling it in stage 4 does not bring
            // the earlier material back.
            f.StrComCL.at(i).setText(none);
            f.StrComCL.at(i).setEnabled(false);
        }
        f.StrComBook.setEnabled(false);
        break;
    case 4:
        // Packaging enables all materials at once and leaves the binding choice alone.
        if (!f.BookMode) {
            for (int i = 0; i < f.StrComCL.size(); ++i)
                f.StrComCL.at(i).setEnabled(true);
            break;
        }
        // Stage 3 has set every material to "无", so a book's first stage 4 opens only the two
        // papers. Once a cover paper is chosen, another call with stage 4 opens the rest.
        if (f.StrComCL[Material::Paper].text() == none) {
            f.StrComCL[Material::Paper].setEnabled(true);
            f.StrComCL[Material::Backing].setEnabled(true);
        } else {
            for (int i = 0; i < f.StrComCL.size(); ++i)
                f.StrComCL.at(i).setEnabled(true);
        }
        f.StrComBook.setEnabled(true);
        break;
    default:
        break;
    }
}

// Brings the caption lines back to one empty, hidden line at its resting height. The first line is
// never unloaded; applyImposeResult moves and fills it again after this call.
void InputLayout::ClearPlateParams()
{
    TarvexForm& f = m_window.form();
    f.labPBTitle.unloadAboveFirst();
    FormControl& first = f.labPBTitle.at(0);
    first.setForeColour(formColour::AppWorkspace);
    first.setCaption(QString());
    first.setVisible(false);
    first.setTop(495);
}

// Hides both frames without noting which one was showing; the release works that out from the
// current tab.
void InputLayout::PicBox_MouseDown()
{
    TarvexForm& f = m_window.form();
    f.SSTab1.setVisible(false);
    f.FraTub.setVisible(false);
    f.FraWav.setVisible(false);
    f.PicBoxPBshow.setVisible(true);
}

void InputLayout::PicBox_MouseUp()
{
    TarvexForm& f = m_window.form();
    f.SSTab1.setVisible(true);
    // Shows the frame belonging to the selected tab, since the press hid both.
    m_window.modes().showFrameOfTab();
    f.PicBoxPBshow.setVisible(false);
}

void InputLayout::ImgminPc_MouseDown()
{
    TarvexForm& f = m_window.form();
    // Must be noted before the help frame is hidden below, or the release would find nothing to
    // restore.
    f.ModeHelpShown = f.FraSm.isVisible();
    PicBox_MouseDown();
    f.FraSm.setVisible(false);
}

void InputLayout::ImgminPc_MouseUp()
{
    PicBox_MouseUp();
    TarvexForm& f = m_window.form();
    // The help comes back only if it was visible at the press.
    if (f.ModeHelpShown) f.FraSm.setVisible(true);
}

} // namespace tarvex
