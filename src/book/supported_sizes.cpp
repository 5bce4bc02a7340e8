/*
 * Lays out the window that shows which printing sheets can carry a book size, and handles its
 * events. SupportedSizesForm holds the controls and their containers, while SupportedSizes holds
 * the handlers that work on that form. Choosing a 开 starts the menu's timer, whose tick pops up
 * the sizes; clicking LabKFoK then checks the size on display. The answer appears as enabled boxes
 * in CheOkKF, and a change of 开 or a swap of the sides clears it. The enabled state of LabKFoK
 * tells whether a check is still to be made for the current size.
 */
#include "supported_sizes.h"

#include "book/book_size_checks.h"
#include "engine/book_geometry.h"
#include "platform/numeric.h"
#include "size_popup.h"

namespace tarvex {

namespace {

void placeAt(FormControl& control, int left, int top, int width, int height)
{
    control.setLeft(left);
    control.setTop(top);
    control.setWidth(width);
    control.setHeight(height);
}

} // namespace

SupportedSizesForm::SupportedSizesForm()
    : frmKFjC(*this, ControlKind::Frame, QStringLiteral("frmKFjC")),
      Label1(*this, ControlKind::Label, QStringLiteral("Label1")),
      ComKF(*this, ControlKind::ComboBox, QStringLiteral("ComKF")),
      Label2(*this, ControlKind::Label, QStringLiteral("Label2")),
      LabWH(*this, ControlKind::Label, QStringLiteral("LabWH"), 2),
      Label3(*this, ControlKind::Label, QStringLiteral("Label3")),
      Label4(*this, ControlKind::Label, QStringLiteral("Label4")),
      LabsD(*this, ControlKind::Label, QStringLiteral("LabsD")),
      LeftRighe(*this, ControlKind::Image, QStringLiteral("LeftRighe")),
      FraKFokTp(*this, ControlKind::Frame, QStringLiteral("FraKFokTp")),
      PicKFTp(*this, ControlKind::PictureBox, QStringLiteral("PicKFTp")),
      LabKFoK(*this, ControlKind::Label, QStringLiteral("LabKFoK")),
      Frame1(*this, ControlKind::Frame, QStringLiteral("Frame1")),
      CheOkKF(*this, ControlKind::CheckBox, QStringLiteral("CheOkKF"), 1),
      Label5(*this, ControlKind::Label, QStringLiteral("Label5")),
      CmdExit(*this, ControlKind::CommandButton, QStringLiteral("CmdExit")), sizeMenu(*this, ComKF, LabWH, LabsD)
{
    frmKFjC.setCaption(QStringLiteral("可支持的印刷开幅"));
    placeAt(frmKFjC, 0, 0, kClientWidth, kClientHeight);

    Label1.setCaption(QStringLiteral("画册开幅:"));
    placeAt(Label1, 240, 300, 900, 255);
    placeAt(ComKF, 1200, 240, 900, 315);

    Label2.setCaption(QStringLiteral("尺寸 横:"));
    placeAt(Label2, 240, 780, 810, 255);
    placeAt(LabWH[PieceSide::Width], 1080, 750, 540, 285);
    placeAt(LabWH[PieceSide::Height], 1860, 750, 540, 285);
    for (PieceSide side : {PieceSide::Width, PieceSide::Height})
        LabWH[side].setBorder(true);
    Label3.setCaption(QStringLiteral("*"));
    placeAt(Label3, 1680, 780, 150, 255);
    Label4.setCaption(QStringLiteral("mm"));
    placeAt(Label4, 2460, 780, 420, 255);
    placeAt(LabsD, 2940, 780, 540, 255);
    placeAt(LeftRighe, 3600, 735, 330, 300);
    LeftRighe.setToolTip(QStringLiteral("横竖尺寸对换"));

    placeAt(FraKFokTp, 240, 1260, 2760, 480);
    // LabKFoK lies in PicKFTp, which lies in FraKFokTp. The label takes the clicks and the picture
    // box around it shows the pressed border.
    placeAt(PicKFTp, 60, 60, 2640, 360);
    LabKFoK.setCaption(QStringLiteral("可支持的印张开幅"));
    placeAt(LabKFoK, 60, 52, 2520, 255);
    CmdExit.setCaption(QStringLiteral("退 出"));
    placeAt(CmdExit, 4200, 1305, 960, 390);

    placeAt(Frame1, 240, 1860, 4920, 900);
    static const char16_t* const kSheetCaptions[] = {u"全开", u"对开", u"三开", u"四开", u"六开", u"八开"};
    for (int i = 0; i < 6; ++i) {
        // The array is constructed with element 0 only, so the other five are loaded here. That
        // has to happen before the array is placed in Frame1, since place goes through the
        // elements that exist by then.
        FormControl& box = i == 0 ? CheOkKF.at(0) : CheOkKF.load(i);
        box.setCaption(QString::fromUtf16(kSheetCaptions[i]));
        // Three boxes to a row: box 4 is in column 1 of row 1, at 240 + 1560 = 1800 and 210 + 360
        // = 570.
        placeAt(box, 240 + (i % 3) * 1560, 210 + (i / 3) * 360, 1200, 285);
        box.setVisible(true);
    }

    Label5.setCaption(QStringLiteral("注意:显示的开幅尺寸为毛料,而非画册成品尺寸"));
    placeAt(Label5, 240, 2940, 4920, 255);

    place(Label1);
    place(ComKF);
    place(Label2);
    place(LabWH);
    place(Label3);
    place(Label4);
    place(LabsD);
    place(LeftRighe);
    place(FraKFokTp);
    place(PicKFTp, &FraKFokTp);
    place(LabKFoK, &PicKFTp);
    place(CmdExit);
    place(Frame1);
    place(CheOkKF, &Frame1);
    place(Label5);
}

void SupportedSizesForm::place(FormControl& control, FormControl* container)
{
    // Appends without looking for an earlier entry, unlike BookWindowForm::place, so each control
    // should be placed once.
    m_placements.push_back({&control, container});
}

void SupportedSizesForm::place(ControlArray& array, FormControl* container)
{
    for (int i = 0; i < array.size(); ++i)
        place(array.at(i), container);
}

SupportedSizes::SupportedSizes(PromptService& prompts, PopupService& popups, CursorPort& cursor)
    : m_prompts(prompts), m_popups(popups), m_cursor(cursor)
{
}

void SupportedSizes::Form_Load()
{
    // While this is set ComKF_Click returns at once, so filling the combo cannot start the size
    // menu.
    m_formLoading = true;
    bookGeometry::FillKaiCombo(m_form.ComKF);
    m_form.LabWH[PieceSide::Width].setCaption(QStringLiteral("196"));
    m_form.LabWH[PieceSide::Height].setCaption(QStringLiteral("273"));
    m_form.LabsD.setCaption(QStringLiteral("正度"));
    clearResults();
    m_form.LabKFoK.setEnabled(true);
    m_formLoading = false;
}

void SupportedSizes::clearResults()
{
    for (int i = 0; i < m_form.CheOkKF.size(); ++i) {
        // The tick is reset too, although CheckSupportedSizes reports through the enabled state
        // alone.
        m_form.CheOkKF.at(i).setValue(0);
        m_form.CheOkKF.at(i).setEnabled(false);
    }
}

void SupportedSizes::ComKF_Click()
{
    if (m_formLoading || m_form.ComKF.text() == QStringLiteral("无")) return;
    // Only the timer is started here; the menu comes up in Timer1_Timer. The results are cleared
    // and the check released at once, as the old answer belongs to the previous 开.
    m_form.sizeMenu.startTimer();
    clearResults();
    m_form.LabKFoK.setEnabled(true);
}

void SupportedSizes::Timer1_Timer(QPoint windowTwips)
{
    runShowingErrors(m_prompts, [&] { popUpSizeMenu(m_form.sizeMenu, windowTwips, m_popups, m_cursor); });
}

// A size picked in the pop-up does not pass through here: popUpSizeMenu calls the menu's own
// handler.
void SupportedSizes::menuKF_Click(int index)
{
    runShowingErrors(m_prompts, [&] { m_form.sizeMenu.menuKF_Click(index); });
}

void SupportedSizes::LeftRighe_MouseDown()
{
    m_form.LeftRighe.setBorder(true);
    m_form.LeftRighe.setValue(1);
    // Swapped sides need a new check, so the label is released again; the old results go when the
    // mouse button is let up.
    m_form.LabKFoK.setEnabled(true);
}

void SupportedSizes::LeftRighe_MouseUp()
{
    m_form.LeftRighe.setValue(0);
    runShowingErrors(m_prompts, [&] { m_form.sizeMenu.swapSizes(); });
    clearResults();
}

void SupportedSizes::LabKFoK_MouseDown()
{
    if (!m_form.LabKFoK.isEnabled()) return;
    m_form.PicKFTp.setBorder(true);
}

void SupportedSizes::LabKFoK_MouseUp()
{
    // Also ignores the release of a press that LabKFoK_MouseDown turned away.
    if (!m_form.LabKFoK.isEnabled()) return;
    m_form.PicKFTp.setBorder(false);
    runShowingErrors(m_prompts, [&] { CheckSupportedSizes(); });
    // One check per size: the label stays locked until a new 开, a swap or a reload of the form
    // releases it.
    m_form.LabKFoK.setEnabled(false);
}

void SupportedSizes::CheckSupportedSizes()
{
    // Clearing first means that a check which ends early leaves no boxes enabled from the size
    // before.
    clearResults();
    const qint16 kai = num::strictInt16(m_form.ComKF.text());
    // The size is read from the captions on display, so the check follows the orientation the user
    // sees.
    const double width = num::strictNumber(m_form.LabWH[PieceSide::Width].caption());
    const double height = num::strictNumber(m_form.LabWH[PieceSide::Height].caption());
    const bookGeometry::PressSheetFlags fits =
        bookGeometry::CheckSupportedSizes(m_prompts, kai, m_form.LabsD.caption(), width, height);
    // Box i stands for kOfferedSheets[i], so that list has to keep the order of the captions set
    // in the constructor: box 2, "三开", shows the flag of kOfferedSheets[2].
    for (int i = 0; i < m_form.CheOkKF.size(); ++i)
        m_form.CheOkKF.at(i).setEnabled(fits[bookGeometry::kOfferedSheets[i]]);
}

} // namespace tarvex
