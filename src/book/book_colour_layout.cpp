/*
 * Builds the colour panels once, from the constructor, and gives their boxes and captions the
 * first values. Each row is laid out from left to right with a running x: the helpers place one
 * caption or box and return its right edge, where the next one starts, so a changed text or width
 * shifts everything after it. The heading line is different, as its label changes its text at run
 * time; Label6_Change moves the two controls to its right. LabColorA_Click and LabColorB_Click
 * later resize the same frames, so their heights depend on the row positions chosen here.
 */
#include "book_colour_panel.h"

#include "book_colour_shared.h"

// Where the colour panels' rows, boxes and captions stand, in twips of the design.
namespace tarvex {

using namespace colourPanel;

namespace {

// The low byte is red and the high byte blue, the reverse of the usual RGB notation.
constexpr quint32 kComputedText = 0x0000C0; // dark red of the computed boxes

} // namespace

// Needs all controls of the panel and m_form to exist. The frames are nested, fraFmTp in
// FraColorTp and that in FraSTp, so the cover row can be seen only while both outer frames are
// visible.
void ColourPanelModel::design()
{
    // Rows are 375 twips apart inside FraColorTp; the cover row sits in fraFmTp on the first.
    constexpr int kRowTop = 60;
    // Rows with index 0, 1 and 2 start at 510, 885 and 1260; the last box ends at 1260 + 285 =
    // 1545, inside the frame's 1710.
    constexpr int kRowStep = 375;
    constexpr int kBoxHeight = 285;
    setBounds(FraColorTp, 60, 180, 10680, 1710);
    // The cover row stands beside the heading "封面:", over the inner panel's heading line.
    setBounds(fraFmTp, 720, 0, 9960, 495);
    fraFmTp.setVisible(false);
    m_form.place(FraColorTp, &m_form.FraSTp);
    m_form.place(fraFmTp, &FraColorTp);

    // The number of captions made so far gives each label its own name. The labels are held by
    // pointer, so they keep their address when the vector grows. The text stands 30 twips below
    // the top of the boxes beside it.
    auto caption = [&](const QString& text, int left, int top, FormControl* container) {
        auto label = std::make_unique<FormControl>(m_form, ControlKind::Label,
                                                   QStringLiteral("labColourText%1").arg(captions.size()));
        label->setCaption(text);
        setBounds(*label, left, top + 30, FormControl::textWidth(text), 255);
        m_form.place(*label, container);
        captions.push_back(std::move(label));
        return left + FormControl::textWidth(text);
    };
    auto box = [&](FormControl& b, int left, int top, int width, FormControl* container) {
        setBounds(b, left, top, width, kBoxHeight);
        b.setVisible(true);
        m_form.place(b, container);
        return left + width;
    };
    // For boxes the calculation fills: the user can read them but not type in them.
    auto computed = [&](FormControl& b) {
        b.setReadOnly(true);
        b.setForeColour(kComputedText);
        b.setBackColour(formColour::ButtonFace);
    };

    // The cover row.
    int x = 0;
    const int cy = 60;
    x = caption(QStringLiteral("正面"), x, cy, &fraFmTp);
    x = box(TxtFmS[CoverColourBox::Front], x, cy, 360, &fraFmTp);
    x = caption(QStringLiteral("色 反面"), x, cy, &fraFmTp);
    x = box(TxtFmS[CoverColourBox::Back], x, cy, 360, &fraFmTp);
    x = caption(QStringLiteral("色 其中含"), x, cy, &fraFmTp);
    x = box(TxtFmS[CoverColourBox::SpotColours], x, cy, 360, &fraFmTp);
    x = caption(QStringLiteral("个专色   所需："), x, cy, &fraFmTp);
    x = box(TxtFmS[CoverColourBox::Plates], x, cy, 540, &fraFmTp);
    x = caption(QStringLiteral("块PS版;    "), x, cy, &fraFmTp);
    x = box(TxtFmS[CoverColourBox::ColourImpressions], x, cy, 540, &fraFmTp);
    x = caption(QStringLiteral("个色印;"), x, cy, &fraFmTp);
    x = box(TxtFmS[CoverColourBox::Films], x, cy, 540, &fraFmTp);
    x = caption(QStringLiteral("P 菲林片"), x, cy, &fraFmTp);
    setBounds(labSok[RowButton::Cover], x + 120, cy, 600, kBoxHeight);
    m_form.place(labSok[RowButton::Cover], &fraFmTp);
    // Relies on Front and Back being the first two enumerators: a new cover starts with 4 colours
    // on each side, and the other boxes at 0.
    for (int i = 0; i < TxtFmS.size(); ++i)
        TxtFmS.at(i).setText(i < 2 ? QStringLiteral("4") : QStringLiteral("0"));
    for (auto b : {CoverColourBox::Plates, CoverColourBox::ColourImpressions, CoverColourBox::Films})
        computed(TxtFmS[b]);

    // The heading and rows A to C.
    setBounds(Label6, 120, kRowTop + 30, 1080, 255);
    Label6.setAutoSize(true);
    Label6.setCaption(QStringLiteral("其中:"));
    m_form.place(Label6, &FraColorTp);
    // Auto-size and caption come before the bounds, because setBounds is given the width that the
    // caption produced.
    LabSyMsg.setAutoSize(true);
    LabSyMsg.setCaption(kRemaining);
    // The left edge of 0, here and for TxtTemp, is provisional; Label6_Change sets both further
    // down.
    setBounds(LabSyMsg, 0, kRowTop + 30, LabSyMsg.width(), 255);
    m_form.place(LabSyMsg, &FraColorTp);
    setBounds(TxtTemp, 0, kRowTop, 600, kBoxHeight);
    TxtTemp.setText(QStringLiteral("0"));
    TxtTemp.setReadOnly(true);
    TxtTemp.setBackColour(formColour::ButtonFace);
    m_form.place(TxtTemp, &FraColorTp);
    setBounds(labColorOk, 9720, kRowTop, 720, kBoxHeight);
    labColorOk.setCaption(QStringLiteral("完成"));
    labColorOk.setBorder(true);
    m_form.place(labColorOk, &FraColorTp);
    // Called once the heading, its neighbour and their widths are in place, since both positions
    // are derived from them.
    Label6_Change();

    for (InnerColourRow r : kRows) {
        // Below the 495 twips the cover panel shows, so no row peeks out under the cover row.
        const int top = 510 + kRowStep * static_cast<int>(r);
        NamedControls<ColourRowBox>& row = innerRow(r);
        FormControl& mark = m_form.LabtFH[r];
        setBounds(mark, 0, top + 30, 120, 255);
        int x = caption(letterOf(r) + QStringLiteral("："), 120, top, &FraColorTp);
        x = box(row[ColourRowBox::Pages], x, top, 600, &FraColorTp);
        x = caption(QStringLiteral("个页码为"), x, top, &FraColorTp);
        x = box(row[ColourRowBox::Colours], x, top, 360, &FraColorTp);
        x = caption(QStringLiteral("色 其中含"), x, top, &FraColorTp);
        x = box(row[ColourRowBox::SpotColours], x, top, 360, &FraColorTp);
        x = caption(QStringLiteral("个专色   所需："), x, top, &FraColorTp);
        x = box(row[ColourRowBox::Plates], x, top, 540, &FraColorTp);
        x = caption(QStringLiteral("块PS版;"), x, top, &FraColorTp);
        x = box(row[ColourRowBox::ColourImpressions], x, top, 540, &FraColorTp);
        x = caption(QStringLiteral("个色印;"), x, top, &FraColorTp);
        x = box(row[ColourRowBox::Films], x, top, 540, &FraColorTp);
        x = caption(QStringLiteral("P 菲林片"), x, top, &FraColorTp);
        // Holds a figure of the row without showing it. The helper makes every box visible, so
        // hiding it has to come afterwards.
        box(row[ColourRowBox::SpotImpressions], x, top, 0, &FraColorTp);
        row[ColourRowBox::SpotImpressions].setVisible(false);
        for (auto b : {ColourRowBox::Colours, ColourRowBox::SpotColours}) {
            // In the same byte order as the dark red above, this is a light yellow; it sets the
            // boxes to type in apart from the computed ones.
            row[b].setBackColour(0xC0FFFF);
            // One character limits a colour count to 9.
            row[b].setMaxLength(1);
        }
        for (auto b : {ColourRowBox::Plates, ColourRowBox::ColourImpressions, ColourRowBox::Films})
            computed(row[b]);
        FormControl& button = labSok[buttonOf(r)];
        setBounds(button, x + 120, top, 600, kBoxHeight);
        button.setCaption(QStringLiteral("测算"));
        // Stays disabled until the row has both pages and colours; LabColorB_Click enables it when
        // it fills the rows.
        button.setEnabled(false);
        m_form.place(button, &FraColorTp);
        FormControl& blankMark = LabtFH2[r];
        blankMark.setCaption(QStringLiteral("*"));
        // The button covers x + 120 to x + 720, so the mark follows it with a gap of 60 twips.
        setBounds(blankMark, x + 780, top + 30, 240, 255);
        m_form.place(blankMark, &FraColorTp);
        m_form.place(mark, &FraColorTp);
    }
    labSok[RowButton::Cover].setCaption(QStringLiteral("完成"));
    for (int i = 0; i < labSok.size(); ++i)
        labSok.at(i).setBorder(true);

    // The open panel's caption "关闭颜色设置" is wider than "定义颜色".
    for (FormControl* label : {&m_form.LabColorA, &m_form.LabColorB})
        label->setWidth(FormControl::textWidth(kClose) + 120);

    mColorMJ.setCaption(QStringLiteral("专色面积"));
    // Hidden as a menu of its own; it appears as a pop-up beside a spot box, through openSpotMenu.
    mColorMJ.setVisible(false);
    // These texts are data as well as captions: menuZsMJ_Click stores the chosen caption as the
    // spot area, and the panels write the second one as their default. A changed wording must be
    // changed there too.
    const char* areas[] = {"1/4面积以下", "2/4面积以下", "3/4面积以下", "3/4面积以上"};
    for (int i = 0; i < menuZsMJ.size(); ++i)
        menuZsMJ.at(i).setCaption(QString::fromUtf8(areas[i]));
}

// With Label6 at 120 and 600 wide, LabSyMsg goes to 120 + 600 + 2300 = 3020; if that is 1600 wide,
// TxtTemp goes to 4630. LabSyMsg has to move first, as TxtTemp is placed from its new left edge.
void ColourPanelModel::Label6_Change()
{
    LabSyMsg.setLeft(Label6.left() + Label6.width() + 2300);
    TxtTemp.setLeft(LabSyMsg.left() + LabSyMsg.width() + 10);
}

} // namespace tarvex
