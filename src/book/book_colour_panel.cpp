/*
 * Routes changes of the panel's controls to their handlers and switches the shared frame FraSTp
 * between the cover row and the inner rows. The captions of LabColorA and LabColorB hold the open
 * state: kDefine means closed, and a click on any other caption closes the panel. Opening resizes
 * the frames, shows the controls that belong to the panel and locks the book inputs; closing
 * releases them, after a question if the colours are not yet defined. A label that is not blue
 * makes the opening start afresh, which for the inner pages means refilling rows A to C.
 */
#include "book_colour_panel.h"

#include "book_colour_shared.h"

// The colour panels' own controls, what a change of them runs, the spot-area menu's place and
// choice, and the two panels opening and closing.
namespace tarvex {

using namespace colourPanel;

// Cover is enumerator 0, so the letters start one later: B is 2, and 'A' + 2 - 1 gives 'B'.
QString partLetter(ColourPart part)
{
    return part == ColourPart::Cover ? QStringLiteral("Fm") : QString(QChar(u'A' + static_cast<int>(part) - 1));
}

QPoint spotMenuPlace(QPoint boxPlace, int boxWidth)
{
    return {boxPlace.x() + boxWidth, boxPlace.y()};
}

// With 15 twips per pixel, a menu at (1000, 500) and a window at (2000, 1000), x is 3130 / 15 =
// 208.67, giving 209, and y is 2000 / 15 = 133.33, giving 133. An exact half goes to the even
// pixel.
QPoint spotMenuPointer(QPoint at, QPoint windowTopLeft, double twipsPerPixelX, double twipsPerPixelY)
{
    return {static_cast<int>(num::roundHalfEven((at.x() + windowTopLeft.x() + 130) / twipsPerPixelX)),
            static_cast<int>(num::roundHalfEven((at.y() + windowTopLeft.y() + 500) / twipsPerPixelY))};
}

// The controls are declared before m_form and so are built before it; their initialisers must use
// the parameter form, not the member. The array sizes have to match the number of enumerators that
// index them.
ColourPanelModel::ColourPanelModel(BookWindowForm& form, BookWindowState& state, BookHandOver& handOver,
                                   PromptService& prompts)
    : FraColorTp(form, ControlKind::Frame, QStringLiteral("FraColorTp")),
      fraFmTp(form, ControlKind::Frame, QStringLiteral("fraFmTp")),
      TxtFmS(form, ControlKind::TextBox, QStringLiteral("TxtFmS"), 6),
      labSok(form, ControlKind::Label, QStringLiteral("labSok"), 4),
      LabtFH2(form, ControlKind::Label, QStringLiteral("LabtFH2"), 3),
      Label6(form, ControlKind::Label, QStringLiteral("Label6")),
      LabSyMsg(form, ControlKind::Label, QStringLiteral("LabSyMsg")),
      TxtTemp(form, ControlKind::TextBox, QStringLiteral("TxtTemp")),
      labColorOk(form, ControlKind::Label, QStringLiteral("labColorOk")),
      mColorMJ(form, ControlKind::MenuItem, QStringLiteral("mColorMJ")),
      menuZsMJ(form, ControlKind::MenuItem, QStringLiteral("menuZsMJ"), 4), m_form(form), m_state(state),
      m_handOver(handOver), m_prompts(prompts)
{
    design();
}

// --- Change handling ---------------------------------------------------------------------------

bool ColourPanelModel::controlChanged(FormControl& control, ControlProperty property)
{
    // Width counts as well as caption, because the label sizes itself and its neighbours are
    // placed from its right edge.
    if (&control == &Label6) {
        if (property == ControlProperty::Caption || property == ControlProperty::Width) Label6_Change();
        return true;
    }
    if (&control == &m_form.Check2 && property == ControlProperty::Value) {
        Check2_Click();
        // Check2 belongs to the window, not to the panel, so the change is reported as not taken
        // even though it had an effect here.
        return false;
    }
    if (property != ControlProperty::Text) return false;
    // The owning array tells which group a box belongs to, and its index is the enumerator of the
    // box.
    if (control.array() == &TxtFmS) {
        TxtFmS_Change(static_cast<CoverColourBox>(control.index()));
        return true;
    }
    for (InnerColourRow r : kRows)
        if (control.array() == &innerRow(r)) {
            innerRow_Change(r, static_cast<ColourRowBox>(control.index()));
            return true;
        }
    return false;
}

void ColourPanelModel::Check2_Click()
{
    // 自翻 changes the cover's impressions: the book is to be calculated again.
    m_form.CmdTest.setEnabled(true);
    m_form.CmdAnnel.setEnabled(false);
}

qint16 ColourPanelModel::whole(const FormControl& box) const
{
    return boxCount(box.text());
}

// The cover has its own spot area only when it is imposed apart and the menu was opened for target
// "F"; otherwise the choice goes to the inner pages.
void ColourPanelModel::menuZsMJ_Click(SpotAreaItem item)
{
    const QString area = menuZsMJ[item].caption();
    if (!m_state.MixedImposition && m_spotMenuTarget == QLatin1String("F"))
        m_state.SpotAreas[SpotAreaPart::Cover] = area;
    else
        m_state.SpotAreas[SpotAreaPart::Inner] = area;
}

// --- The panels open and close -----------------------------------------------------------------

bool ColourPanelModel::isBlue(const FormControl& label) const
{
    // The text colour serves as a flag: with a blue label, the two click handlers open the panel
    // without resetting what it holds.
    return label.foreColour() == kBlue;
}

// If the user does not want to give up an unfinished definition, the panel stays open, with its
// caption unchanged and the book inputs still locked.
void ColourPanelModel::closeCoverPanel()
{
    FraColorTp.setVisible(true);
    if (!m_state.CoverColoursDefined && !askYesNo(m_prompts, QStringLiteral("封面色彩定义未完成,放弃色彩定义吗?    ")))
        return;
    // The window sets this callback after construction, and calling an empty std::function would
    // throw.
    if (setBookInputsEnabled) setBookInputsEnabled(true);
    m_form.FraSTp.setVisible(false);
    m_form.LabColorA.setCaption(kDefine);
}

// False means the user chose to keep defining; nothing has changed then, and LabColorA stays
// disabled. On success this undoes the lock on LabColorA that LabColorB_Click sets.
bool ColourPanelModel::closeInnerPanel()
{
    if (!m_state.InnerColoursDefined && !askYesNo(m_prompts, QStringLiteral("色彩定义未完成,放弃色彩定义吗?    ")))
        return false;
    if (setBookInputsEnabled) setBookInputsEnabled(true);
    labColorOk.setEnabled(true);
    m_form.FraSTp.setVisible(false);
    m_form.LabColorB.setCaption(kDefine);
    m_form.LabColorA.setEnabled(true);
    return true;
}

void ColourPanelModel::LabColorA_Click()
{
    if (m_form.LabColorA.caption() != kDefine) {
        closeCoverPanel();
        return;
    }
    FraColorTp.setVisible(true);
    // Every opening puts the cover's spot area back to this default, also when the label is blue.
    m_state.SpotAreas[SpotAreaPart::Cover] = QStringLiteral("2/4面积以下");
    if (!isBlue(m_form.LabColorA)) {
        m_handOver.BookCoverPlateFigures[PlateFigure::Films] = 0.0f;
        // Both panels use FraSTp, so an open inner panel has to be closed before the cover row
        // takes its place.
        if (m_form.LabColorB.caption() == kClose) {
            closeInnerPanel();
            m_form.LabColorB.setCaption(kDefine);
        }
    }
    m_form.FraSTp.setTop(3705);
    m_form.FraSTp.setHeight(1000);
    // Cuts the frame off above the first inner row, which starts at 510, so the cover row stands
    // alone.
    FraColorTp.setHeight(495);
    fraFmTp.setVisible(true);
    Label6.setCaption(QStringLiteral("封面:"));
    // These three stand on the heading line, which the cover row now covers.
    for (FormControl* innerOnly : {&LabSyMsg, &TxtTemp, &labColorOk})
        innerOnly->setVisible(false);
    m_form.FraSTp.setVisible(true);
    m_form.LabColorA.setCaption(kClose);
    // Comes last because closing the inner panel above releases the inputs again.
    if (setBookInputsEnabled) setBookInputsEnabled(false);
}

void ColourPanelModel::LabColorB_Click()
{
    // The cover's button is blocked while the inner panel is open; closeInnerPanel enables it
    // again.
    m_form.LabColorA.setEnabled(false);
    if (m_form.LabColorB.caption() != kDefine) {
        closeInnerPanel();
        return;
    }
    labColorOk.setEnabled(false);
    m_state.SpotAreas[SpotAreaPart::Inner] = QStringLiteral("2/4面积以下");
    if (!isBlue(m_form.LabColorB)) {
        m_allocatedRows.clear();
        if (m_form.LabColorA.caption() == kClose) {
            closeCoverPanel();
            m_form.LabColorA.setCaption(kDefine);
        }
        // With Check1 ticked the user deals with the leftover pages himself, so none of them are
        // counted for the rows.
        if (m_form.Check1.isTicked()) m_state.LeftoverPages = 0;
        // With 96 pages placed and 4 left over, 100 pages are to be set and the list starts with
        // "Z:100".
        const qint32 total = m_state.LeftoverPages +
                             num::toInt32(num::shownDecimal(m_handOver.BookInnerFigures[InnerFigure::PagesPlaced]));
        LabSyMsg.setCaption(QStringLiteral("需要设置的页码数:"));
        TxtTemp.setText(numberText(total));
        m_allocatedRows << QStringLiteral("Z:") + numberText(total);
        m_state.InnerPageTotal = num::toInt16(total);

        FormControl& pagesA = m_form.TxtSA[ColourRowBox::Pages];
        pagesA.setText(num::plainText(m_handOver.BookInnerFigures[InnerFigure::PagesPlaced]));
        m_form.TxtSA[ColourRowBox::Colours].setText(QStringLiteral("4"));
        // Writing the page text has already run this handler, but before the colours were set to
        // 4; this run works with both.
        innerRow_Change(InnerColourRow::A, ColourRowBox::Pages);

        // The leftover pages get row C to themselves: its page box is locked, and the visible mark
        // makes CheckColourRow refuse the row without colours.
        if (m_state.LeftoverCode == QLatin1String("B1") || m_state.LeftoverCode == QLatin1String("C3")) {
            m_form.TxtSB[ColourRowBox::Pages].setText(QStringLiteral("0"));
            m_form.TxtSC[ColourRowBox::Pages].setText(numberText(m_state.LeftoverPages));
            m_form.TxtSC[ColourRowBox::Pages].setEnabled(false);
            m_form.TxtSC[ColourRowBox::Colours].setText(QStringLiteral("4"));
            m_form.LabtFH[InnerColourRow::C].setCaption(QStringLiteral("*"));
            m_form.LabtFH[InnerColourRow::C].setVisible(true);
        } else {
            m_form.TxtSC[ColourRowBox::Pages].setEnabled(true);
            m_form.LabtFH[InnerColourRow::C].setVisible(false);
        }
        for (InnerColourRow r : kRows) {
            const auto& row = innerRow(r);
            if (whole(row[ColourRowBox::Pages]) != 0 && whole(row[ColourRowBox::Colours]) != 0)
                labSok[buttonOf(r)].setEnabled(true);
        }
        // Set after the caption of LabSyMsg, so that Label6_Change places TxtTemp by the new width
        // of that label.
        Label6.setCaption(m_state.MixedImposition ? QStringLiteral("其中:") : QStringLiteral("内页 其中:"));
    }
    if (setBookInputsEnabled) setBookInputsEnabled(false);
    // Restores the height the cover panel cut to 495. The frame starts at 180 inside FraSTp, so it
    // ends at 1890, within the 1950 set below.
    FraColorTp.setHeight(1710);
    m_form.PicOptFN.setHeight(1065);
    m_form.FraSTp.setHeight(1950);
    // Uses the height of PicOptFN set just above: the frame starts 1065 - 160 = 905 twips below
    // the top of PicOptFN.
    m_form.FraSTp.setTop(m_form.PicOptFN.top() + m_form.PicOptFN.height() - 160);
    fraFmTp.setVisible(false);
    for (FormControl* innerOnly : {&LabSyMsg, &TxtTemp, &labColorOk})
        innerOnly->setVisible(true);
    m_form.FraSTp.setVisible(true);
    m_form.LabColorB.setCaption(kClose);
}

} // namespace tarvex
