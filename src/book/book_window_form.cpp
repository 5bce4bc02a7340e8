/*
 * Builds the controls of the book window with their starting texts, positions and shown states,
 * and records which control stands in which container. The constructor creates the controls and
 * then runs four design routines, one for each area of the window; these set bounds and texts and
 * call place to enter the controls in m_placements. Positions are relative to the container, so a
 * control's left and top alone do not say where it stands on the window. containerOf finds the
 * container in m_placements, and windowPlace adds up the chain of containers.
 */
#include "book_window_form.h"

namespace tarvex {

void setBounds(FormControl& control, int left, int top, int width, int height)
{
    control.setLeft(left);
    control.setTop(top);
    control.setWidth(width);
    control.setHeight(height);
}

// The numbers given to the arrays are their element counts and have to match the enums that index
// them, for example 8 for InputCaption and 7 for ColourRowBox. m_placements is declared after the
// controls in the class and is therefore constructed after them, so place may be called from the
// constructor's body but not while a control is being constructed.
BookWindowForm::BookWindowForm()
    : frmNxInput(*this, ControlKind::Label, QStringLiteral("frmNxInput")),
      labInput(*this, ControlKind::Label, QStringLiteral("labInput"), 8),
      TxtYsSL(*this, ControlKind::TextBox, QStringLiteral("TxtYsSL")),
      ComCpKF(*this, ControlKind::ComboBox, QStringLiteral("ComCpKF")),
      FraSizeTp(*this, ControlKind::Frame, QStringLiteral("FraSizeTp")),
      LabCpWH(*this, ControlKind::Label, QStringLiteral("LabCpWH"), 2),
      LabsD(*this, ControlKind::Label, QStringLiteral("LabsD")),
      txtBookInput(*this, ControlKind::TextBox, QStringLiteral("txtBookInput"), 2),
      TxtFm(*this, ControlKind::TextBox, QStringLiteral("TxtFm"), 2),
      Option1(*this, ControlKind::OptionButton, QStringLiteral("Option1"), 2),
      Frame6(*this, ControlKind::Frame, QStringLiteral("Frame6")),
      CmdTest(*this, ControlKind::Label, QStringLiteral("CmdTest")),
      Frame7(*this, ControlKind::Frame, QStringLiteral("Frame7")),
      CmdAnnel(*this, ControlKind::Label, QStringLiteral("CmdAnnel")),
      Image1(*this, ControlKind::Image, QStringLiteral("Image1")),
      Image2(*this, ControlKind::Image, QStringLiteral("Image2")),
      LeftRighe(*this, ControlKind::Image, QStringLiteral("LeftRighe")),
      Frame5(*this, ControlKind::Frame, QStringLiteral("Frame5")),
      labFmShow(*this, ControlKind::Label, QStringLiteral("labFmShow")),
      Check2(*this, ControlKind::CheckBox, QStringLiteral("Check2")),
      PicOptFN(*this, ControlKind::PictureBox, QStringLiteral("PicOptFN")),
      LabDataB(*this, ControlKind::Label, QStringLiteral("LabDataB")),
      LabDataC(*this, ControlKind::Label, QStringLiteral("LabDataC")),
      OptSel(*this, ControlKind::OptionButton, QStringLiteral("OptSel"), 4),
      Check1(*this, ControlKind::CheckBox, QStringLiteral("Check1")),
      LabColorA(*this, ControlKind::Label, QStringLiteral("LabColorA")),
      LabColorB(*this, ControlKind::Label, QStringLiteral("LabColorB")),
      FraSTp(*this, ControlKind::Frame, QStringLiteral("FraSTp")),
      TxtSA(*this, ControlKind::TextBox, QStringLiteral("TxtSA"), 7),
      TxtSB(*this, ControlKind::TextBox, QStringLiteral("TxtSB"), 7),
      TxtSC(*this, ControlKind::TextBox, QStringLiteral("TxtSC"), 7),
      LabtFH(*this, ControlKind::Label, QStringLiteral("LabtFH"), 3),
      labEndData(*this, ControlKind::Label, QStringLiteral("labEndData"), 3),
      Label9(*this, ControlKind::Label, QStringLiteral("Label9")),
      CmdNoOk(*this, ControlKind::CommandButton, QStringLiteral("CmdNoOk")),
      CmdUpd(*this, ControlKind::CommandButton, QStringLiteral("CmdUpd")),
      CmdExit(*this, ControlKind::CommandButton, QStringLiteral("CmdExit"))
{
    // The design-time state; no observer is attached yet, so nothing is told.
    frmNxInput.setCaption(QStringLiteral("画册材料速算"));
    // place appends, so the order of these four calls is also the order of the areas in
    // m_placements.
    designInputs();
    designImposition();
    designColours();
    designTotals();
}

void BookWindowForm::designInputs()
{
    struct Caption {
        InputCaption element;
        const char* text;
        int left;
        int top;
    };
    // SizeWidth and SizeHeight are measured from FraSizeTp, the other six from the window. With
    // the frame at 4680, 90 the width caption at 120, 135 comes out at 4800, 225, level with the
    // print run's caption.
    static const Caption captions[] = {
        {InputCaption::PrintRun, "印刷数量(本)", 240, 225}, {InputCaption::ProductKai, "画册开幅", 2700, 225},
        {InputCaption::SizeWidth, "尺寸mm: 横", 120, 135},  {InputCaption::SizeHeight, "竖", 1860, 135},
        {InputCaption::InnerPages, "内芯页码", 240, 705},   {InputCaption::InnerSheetKai, "印张开幅", 2040, 705},
        {InputCaption::CoverPages, "封面页码", 240, 1185},  {InputCaption::CoverSheetKai, "印张开幅", 2040, 1185},
    };
    for (const Caption& c : captions) {
        FormControl& label = labInput[c.element];
        // The caption has to be set before the bounds, because the label's width is measured from
        // it, with 60 twips added.
        label.setCaption(QString::fromUtf8(c.text));
        setBounds(label, c.left, c.top, FormControl::textWidth(label.caption()) + 60, 255);
    }

    setBounds(TxtYsSL, 1440, 180, 1080, 315);
    TxtYsSL.setText(QStringLiteral("10000"));
    setBounds(ComCpKF, 3600, 180, 900, 315);

    setBounds(FraSizeTp, 4680, 90, 4560, 495);
    FraSizeTp.setVisible(false);
    setBounds(LabCpWH[ProductSize::Width], 1200, 120, 600, 270);
    setBounds(LabCpWH[ProductSize::Height], 2160, 120, 600, 270);
    for (const ProductSize side : {ProductSize::Width, ProductSize::Height}) {
        LabCpWH[side].setCaption(QStringLiteral("295"));
        LabCpWH[side].setBorder(true);
    }
    setBounds(LabsD, 2880, 135, 600, 255);
    LabsD.setCaption(QStringLiteral("正度"));
    setBounds(LeftRighe, 3600, 105, 330, 300);
    LeftRighe.setToolTip(QStringLiteral("横竖尺寸对换"));
    setBounds(Image2, 4020, 105, 330, 300);
    setBounds(Image1, 10320, 120, 480, 420);

    setBounds(txtBookInput[InnerInput::Pages], 1080, 660, 780, 315);
    txtBookInput[InnerInput::Pages].setText(QStringLiteral("12"));
    setBounds(txtBookInput[InnerInput::SheetKai], 2880, 660, 600, 315);
    txtBookInput[InnerInput::SheetKai].setText(QStringLiteral("2"));
    setBounds(TxtFm[CoverInput::Pages], 1080, 1140, 780, 315);
    TxtFm[CoverInput::Pages].setText(QStringLiteral("4"));
    setBounds(TxtFm[CoverInput::SheetKai], 2880, 1140, 600, 315);
    TxtFm[CoverInput::SheetKai].setText(QStringLiteral("2"));

    setBounds(Option1[Imposition::Mixed], 3840, 690, 2040, 270);
    Option1[Imposition::Mixed].setCaption(QStringLiteral("封面内页混合拼"));
    setBounds(Option1[Imposition::Separate], 3840, 1170, 2040, 270);
    Option1[Imposition::Separate].setCaption(QStringLiteral("封面单独拼"));

    // Label-buttons: the frame's border is the released look.
    setBounds(Frame6, 6240, 630, 1320, 405);
    Frame6.setBorder(true);
    setBounds(CmdTest, 45, 60, 1230, 285);
    CmdTest.setCaption(QStringLiteral("测 算"));
    setBounds(Frame7, 6240, 1110, 1320, 405);
    Frame7.setBorder(true);
    // Measured from the frame, as for CmdTest: the label sits inside Frame7 and the frame's border
    // surrounds it.
    setBounds(CmdAnnel, 45, 60, 1230, 285);
    CmdAnnel.setCaption(QStringLiteral("重 来"));
    CmdAnnel.setEnabled(false);

    place(frmNxInput);
    place(labInput);
    // The whole array went onto the window just above; these two are now moved into the size
    // frame. place changes their existing entries, so the order matters: placing the array
    // afterwards would put them back on the window.
    for (FormControl* c : {&labInput[InputCaption::SizeWidth], &labInput[InputCaption::SizeHeight]})
        place(*c, &FraSizeTp);
    place(TxtYsSL);
    place(ComCpKF);
    // The entry of FraSizeTp comes after those of the two captions it holds, so code that walks
    // m_placements cannot count on meeting a container before its contents.
    place(FraSizeTp);
    place(LabCpWH, &FraSizeTp);
    place(LabsD, &FraSizeTp);
    place(LeftRighe, &FraSizeTp);
    place(Image2, &FraSizeTp);
    place(Image1);
    place(txtBookInput);
    place(TxtFm);
    place(Option1);
    place(Frame6);
    place(CmdTest, &Frame6);
    place(Frame7);
    place(CmdAnnel, &Frame7);
}

void BookWindowForm::designImposition()
{
    setBounds(Frame5, 120, 1620, 9600, 420);
    Frame5.setVisible(false);
    setBounds(labFmShow, 120, 105, 7900, 255);
    setBounds(Check2, 8280, 75, 1080, 285);
    Check2.setCaption(QStringLiteral("自翻"));
    // Starts locked; CoverImposition::workAndTurnEnabled carries whether a cover may use it.
    Check2.setEnabled(false);

    // The height equals the default of InnerImposition::pictureHeight, so the two belong together
    // when one is changed.
    setBounds(PicOptFN, 120, 2100, 9600, 2535);
    setBounds(LabDataB, 120, 60, 9300, 255);
    setBounds(LabDataC, 120, 345, 9300, 255);
    for (int i = 0; i < OptSel.size(); ++i) {
        // The four rows start at 645, 945, 1245 and 1545 inside the picture box. The last one ends
        // at 1815, which leaves room for Check1 at 1875.
        setBounds(OptSel.at(i), 360, 645 + 300 * i, 8400, 270);
        OptSel.at(i).setVisible(false);
    }
    setBounds(Check1, 360, 1875, 8400, 270);
    Check1.setCaption(QStringLiteral("剩余页码:只计算纸张和装订费,其它由我自己另行处理"));
    Check1.setVisible(false);

    place(Frame5);
    place(labFmShow, &Frame5);
    place(Check2, &Frame5);
    place(PicOptFN);
    place(LabDataB, &PicOptFN);
    place(LabDataC, &PicOptFN);
    place(OptSel, &PicOptFN);
    place(Check1, &PicOptFN);
}

void BookWindowForm::designColours()
{
    for (FormControl* label : {&LabColorA, &LabColorB}) {
        label->setCaption(QStringLiteral("定义颜色"));
        label->setVisible(false);
        label->setBorder(true);
    }
    // LabColorA stands to the right of Frame5 and LabColorB to the right of PicOptFN, each beside
    // the part whose colours it opens. Both frames end at 9720, so widening them would run into
    // the labels at 9840.
    setBounds(LabColorA, 9840, 1695, 1080, 285);
    setBounds(LabColorB, 9840, 2160, 1080, 285);

    // Starts 100 twips below PicOptFN, whose bottom is 2100 + 2535 = 4635.
    setBounds(FraSTp, 120, 4735, 10800, 1950);
    FraSTp.setVisible(false);
    // The colour panels lay out their rows; here the boxes only carry their first texts.
    for (NamedControls<ColourRowBox>* row : {&TxtSA, &TxtSB, &TxtSC})
        for (int i = 0; i < row->size(); ++i) {
            row->at(i).setText(QStringLiteral("0"));
            row->at(i).setVisible(false);
        }
    // Has to follow the loop, which would otherwise put this box back to "0".
    TxtSA[ColourRowBox::Colours].setText(QStringLiteral("4"));
    for (int i = 0; i < LabtFH.size(); ++i) {
        LabtFH.at(i).setCaption(QStringLiteral("*"));
        LabtFH.at(i).setVisible(false);
    }

    place(LabColorA);
    place(LabColorB);
    place(FraSTp);
    place(TxtSA, &FraSTp);
    place(TxtSB, &FraSTp);
    place(TxtSC, &FraSTp);
    place(LabtFH, &FraSTp);
}

void BookWindowForm::designTotals()
{
    // The lines start at 6660, 6990 and 7320; the last ends at 7590, just above the buttons at
    // 7680.
    for (int i = 0; i < labEndData.size(); ++i)
        setBounds(labEndData.at(i), 240, 6660 + 330 * i, 10680, 270);
    setBounds(Label9, 240, 6300, 10680, 270);
    Label9.setCaption(QStringLiteral("技巧提示:如封面内芯色彩设置完成,要修改印刷数量,只要点击[更新]即可"));
    Label9.setVisible(false);
    Label9.setForeColour(formColour::DarkRed);

    setBounds(CmdNoOk, 5640, 7680, 1560, 375);
    CmdNoOk.setCaption(QStringLiteral("完 成"));
    // "完 成" and "更  新" start locked, while "退 出" is left as constructed, so a window without a
    // calculation can still be closed.
    CmdNoOk.setEnabled(false);
    setBounds(CmdUpd, 7440, 7680, 1560, 375);
    CmdUpd.setCaption(QStringLiteral("更  新"));
    CmdUpd.setEnabled(false);
    setBounds(CmdExit, 9240, 7680, 1560, 375);
    CmdExit.setCaption(QStringLiteral("退 出"));

    place(labEndData);
    place(Label9);
    place(CmdNoOk);
    place(CmdUpd);
    place(CmdExit);
}

// Gives null both for a control placed directly on the window and for one that was not placed at
// all; the two cases cannot be told apart from the result.
FormControl* BookWindowForm::containerOf(const FormControl& control) const
{
    for (const Placement& p : m_placements)
        if (p.control == &control) return p.container;
    // An array element that has no entry of its own, such as one loaded after the array was
    // placed, is taken to stand where element 0 stands. The test for an index above 0 ends the
    // recursion when element 0 has no entry either.
    if (const ControlArray* array = control.array(); array && control.index() > 0) return containerOf(array->at(0));
    return nullptr;
}

QPoint BookWindowForm::windowPlace(const FormControl& control) const
{
    QPoint at(control.left(), control.top());
    // Each pass adds the offset of the next container outwards. CmdTest at 45, 60 in Frame6 at
    // 6240, 630 gives 6285, 690. The loop ends at the window, so a control must not be placed,
    // directly or through others, inside itself.
    for (const FormControl* c = containerOf(control); c != nullptr; c = containerOf(*c))
        at += QPoint(c->left(), c->top());
    return at;
}

void BookWindowForm::place(FormControl& control, FormControl* container)
{
    // Keeps one entry per control: placing it again only changes its container and leaves its
    // position in the list. The entries hold the controls' addresses and do not own them.
    for (Placement& p : m_placements)
        if (p.control == &control) {
            p.container = container;
            return;
        }
    m_placements.push_back({&control, container});
}

void BookWindowForm::place(ControlArray& array, FormControl* container)
{
    // Covers the elements that exist at the time of the call; ones loaded later rely on the
    // fallback in containerOf.
    for (int i = 0; i < array.size(); ++i)
        place(array.at(i), container);
}

} // namespace tarvex
