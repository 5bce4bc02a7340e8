#include "book_colour_panel.h"

#include "book_colour_totals.h"
#include "engine/book_geometry.h"
#include "platform/errors.h"
#include "platform/list_routines.h"
#include "platform/numeric.h"
#include "platform/prompt_service.h"

#include <algorithm>
#include <cmath>

namespace tarvex {

namespace {

const QString kTip = QStringLiteral("提示");
const QString kError = QStringLiteral("错误");
const QString kDefine = QStringLiteral("定义颜色");
const QString kClose = QStringLiteral("关闭颜色设置");
const QString kRemaining = QStringLiteral("还剩余未设置的页码数:");
constexpr quint32 kBlue = 0xFF0000;         // blue-green-red: a part whose colours are confirmed
constexpr quint32 kComputedText = 0x0000C0; // dark red of the computed boxes

constexpr std::array<InnerColourRow, 3> kRows{InnerColourRow::A, InnerColourRow::B, InnerColourRow::C};

QString letterOf(InnerColourRow row)
{
    return QString(QChar(u'A' + static_cast<int>(row)));
}

ColourPart partOf(InnerColourRow row)
{
    return static_cast<ColourPart>(static_cast<int>(row) + 1);
}

RowButton buttonOf(InnerColourRow row)
{
    return static_cast<RowButton>(static_cast<int>(row));
}

// A box's value: the number at the start of its text, rounded half to even.
qint16 wholeOf(const QString& text)
{
    return num::toInt16(num::leadingNumber(text));
}

QString numberText(qint32 n)
{
    return QString::number(n);
}

void critical(PromptService& prompts, const QString& title, const QString& text)
{
    prompts.show({.title = title, .text = text, .icon = PromptIcon::Critical});
}

bool askYesNo(PromptService& prompts, const QString& text)
{
    return prompts.askYesNo({.title = kTip, .text = text});
}

} // namespace

QString partLetter(ColourPart part)
{
    return part == ColourPart::Cover ? QStringLiteral("Fm") : QString(QChar(u'A' + static_cast<int>(part) - 1));
}

QPoint spotMenuPlace(QPoint boxPlace, int boxWidth)
{
    return {boxPlace.x() + boxWidth, boxPlace.y()};
}

QPoint spotMenuPointer(QPoint at, QPoint windowTopLeft, double twipsPerPixelX, double twipsPerPixelY)
{
    return {static_cast<int>(num::roundHalfEven((at.x() + windowTopLeft.x() + 130) / twipsPerPixelX)),
            static_cast<int>(num::roundHalfEven((at.y() + windowTopLeft.y() + 500) / twipsPerPixelY))};
}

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

// --- Layout ----------------------------------------------------------------------------------

void ColourPanelModel::design()
{
    // Rows are 375 twips apart inside FraColorTp; the cover row sits in fraFmTp on the first.
    constexpr int kRowTop = 60;
    constexpr int kRowStep = 375;
    constexpr int kBoxHeight = 285;
    setBounds(FraColorTp, 60, 180, 10680, 1710);
    // The cover row stands beside the heading "封面:", over the inner panel's heading line.
    setBounds(fraFmTp, 720, 0, 9960, 495);
    fraFmTp.setVisible(false);
    m_form.place(FraColorTp, &m_form.FraSTp);
    m_form.place(fraFmTp, &FraColorTp);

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
    for (int i = 0; i < TxtFmS.size(); ++i)
        TxtFmS.at(i).setText(i < 2 ? QStringLiteral("4") : QStringLiteral("0"));
    for (auto b : {CoverColourBox::Plates, CoverColourBox::ColourImpressions, CoverColourBox::Films})
        computed(TxtFmS[b]);

    // The heading and rows A to C.
    setBounds(Label6, 120, kRowTop + 30, 1080, 255);
    Label6.setAutoSize(true);
    Label6.setCaption(QStringLiteral("其中:"));
    m_form.place(Label6, &FraColorTp);
    LabSyMsg.setAutoSize(true);
    LabSyMsg.setCaption(kRemaining);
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
        box(row[ColourRowBox::SpotImpressions], x, top, 0, &FraColorTp);
        row[ColourRowBox::SpotImpressions].setVisible(false);
        for (auto b : {ColourRowBox::Colours, ColourRowBox::SpotColours}) {
            row[b].setBackColour(0xC0FFFF);
            row[b].setMaxLength(1);
        }
        for (auto b : {ColourRowBox::Plates, ColourRowBox::ColourImpressions, ColourRowBox::Films})
            computed(row[b]);
        FormControl& button = labSok[buttonOf(r)];
        setBounds(button, x + 120, top, 600, kBoxHeight);
        button.setCaption(QStringLiteral("测算"));
        button.setEnabled(false);
        m_form.place(button, &FraColorTp);
        FormControl& blankMark = LabtFH2[r];
        blankMark.setCaption(QStringLiteral("*"));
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
    mColorMJ.setVisible(false);
    const char* areas[] = {"1/4面积以下", "2/4面积以下", "3/4面积以下", "3/4面积以上"};
    for (int i = 0; i < menuZsMJ.size(); ++i)
        menuZsMJ.at(i).setCaption(QString::fromUtf8(areas[i]));
}

void ColourPanelModel::Label6_Change()
{
    LabSyMsg.setLeft(Label6.left() + Label6.width() + 2300);
    TxtTemp.setLeft(LabSyMsg.left() + LabSyMsg.width() + 10);
}

// --- Change handling ---------------------------------------------------------------------------

NamedControls<ColourRowBox>& ColourPanelModel::innerRow(InnerColourRow row)
{
    switch (row) {
    case InnerColourRow::A:
        return m_form.TxtSA;
    case InnerColourRow::B:
        return m_form.TxtSB;
    case InnerColourRow::C:
        break;
    }
    return m_form.TxtSC;
}

bool ColourPanelModel::controlChanged(FormControl& control, ControlProperty property)
{
    if (&control == &Label6) {
        if (property == ControlProperty::Caption || property == ControlProperty::Width) Label6_Change();
        return true;
    }
    if (&control == &m_form.Check2 && property == ControlProperty::Value) {
        Check2_Click();
        return false;
    }
    if (property != ControlProperty::Text) return false;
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
    return wholeOf(box.text());
}

void ColourPanelModel::TxtFmS_Change(CoverColourBox index)
{
    if (index > CoverColourBox::SpotColours) return;
    FormControl& box = TxtFmS[index];
    // A text that is no number reads as 0; the write runs this handler again with it.
    if (!num::isNumeric(box.text())) {
        box.setText(QStringLiteral("0"));
        return;
    }
    if (index == CoverColourBox::SpotColours) {
        if (whole(box) == 0) {
            m_state.SpotAreas[SpotAreaPart::Cover].clear();
        } else {
            m_spotMenuTarget = QStringLiteral("F");
            menuZsMJ_Click(SpotAreaItem::Quarter);
            if (openSpotMenu) openSpotMenu(box);
        }
    }
    labSok[RowButton::Cover].setEnabled(whole(TxtFmS[CoverColourBox::Front]) != 0);
    for (auto b : {CoverColourBox::Plates, CoverColourBox::ColourImpressions, CoverColourBox::Films})
        TxtFmS[b].setText(QStringLiteral("0"));
}

void ColourPanelModel::innerRow_Change(InnerColourRow r, ColourRowBox index)
{
    NamedControls<ColourRowBox>& row = innerRow(r);
    if (index >= ColourRowBox::Plates) return;
    if (!num::isNumeric(row[index].text())) {
        row[index].setText(QStringLiteral("0"));
        return;
    }
    auto zeroOutputs = [&row] {
        for (auto b : {ColourRowBox::Plates, ColourRowBox::ColourImpressions, ColourRowBox::Films,
                       ColourRowBox::SpotImpressions})
            row[b].setText(QStringLiteral("0"));
    };
    if (r == InnerColourRow::A) {
        // The inner pages have one spot-colour area, chosen at row A.
        if (index == ColourRowBox::SpotColours) {
            if (whole(row[index]) == 0) {
                m_state.SpotAreas[SpotAreaPart::Inner].clear();
            } else {
                m_spotMenuTarget = QStringLiteral("N");
                menuZsMJ_Click(SpotAreaItem::Quarter);
                if (openSpotMenu) openSpotMenu(row[index]);
            }
        }
        labSok[RowButton::A].setEnabled(true);
        LabtFH2[r].setCaption(QStringLiteral("*"));
        if (index == ColourRowBox::Pages) BalanceRowPages(r);
        zeroOutputs();
        if (whole(row[ColourRowBox::Pages]) == 0) {
            row[ColourRowBox::Colours].setText(QStringLiteral("0"));
            row[ColourRowBox::SpotColours].setText(QStringLiteral("0"));
        }
    } else {
        zeroOutputs();
        LabtFH2[r].setCaption(QStringLiteral("*"));
        labSok[buttonOf(r)].setEnabled(true);
        if (index == ColourRowBox::Pages) {
            BalanceRowPages(r);
            if (whole(row[ColourRowBox::Pages]) > 0) row[ColourRowBox::Colours].setText(QStringLiteral("4"));
        }
        if (whole(row[ColourRowBox::Pages]) == 0) {
            row[ColourRowBox::Colours].setText(QStringLiteral("0"));
            row[ColourRowBox::SpotColours].setText(QStringLiteral("0"));
        }
    }
    if (whole(row[ColourRowBox::Pages]) == 0 && whole(row[ColourRowBox::Colours]) == 0)
        labSok[buttonOf(r)].setEnabled(false);
    ForgetRowAllocation(r);
    m_state.InnerColoursDefined = false;
}

void ColourPanelModel::menuZsMJ_Click(SpotAreaItem item)
{
    const QString area = menuZsMJ[item].caption();
    if (!m_state.MixedImposition && m_spotMenuTarget == QLatin1String("F"))
        m_state.SpotAreas[SpotAreaPart::Cover] = area;
    else
        m_state.SpotAreas[SpotAreaPart::Inner] = area;
}

// --- Balancing and the pages still to set ------------------------------------------------------

void ColourPanelModel::BalanceRowPages(InnerColourRow row)
{
    if (m_state.LeftoverCode == QLatin1String("B1") || m_state.LeftoverCode == QLatin1String("C3")) {
        BalanceRowPagesFixedC(row);
        return;
    }
    FormControl& pagesA = m_form.TxtSA[ColourRowBox::Pages];
    FormControl& pagesB = m_form.TxtSB[ColourRowBox::Pages];
    FormControl& pagesC = m_form.TxtSC[ColourRowBox::Pages];
    const qint32 a = whole(pagesA);
    const qint32 b = whole(pagesB);
    const qint32 c = whole(pagesC);
    const qint32 t = m_state.InnerPageTotal;
    switch (row) {
    case InnerColourRow::A:
        if (a > t) {
            const float blank = m_form.Check1.isTicked() ? 0.0f : m_handOver.BookBlankFigures[BlankFigure::Pages];
            pagesA.setText(numberText(
                num::toInt32(num::shownDecimal(m_handOver.BookInnerFigures[InnerFigure::PagesPlaced] + blank))));
            pagesB.setText(QStringLiteral("0"));
            pagesC.setText(QStringLiteral("0"));
        } else if (a == t) {
            pagesB.setText(QStringLiteral("0"));
            pagesC.setText(QStringLiteral("0"));
        } else {
            pagesB.setText(numberText(t - a));
        }
        break;
    case InnerColourRow::B: {
        const qint32 r = t - a;
        if (b >= r) {
            pagesB.setText(numberText(r));
            pagesC.setText(QStringLiteral("0"));
        } else {
            pagesC.setText(numberText(r - b));
        }
        break;
    }
    case InnerColourRow::C: {
        const qint32 r = t - a - b;
        pagesB.setText(numberText(c <= r ? t - a - c : c - r));
        break;
    }
    }
}

void ColourPanelModel::BalanceRowPagesFixedC(InnerColourRow row)
{
    FormControl& pagesA = m_form.TxtSA[ColourRowBox::Pages];
    FormControl& pagesB = m_form.TxtSB[ColourRowBox::Pages];
    const qint32 a = whole(pagesA);
    const qint32 b = whole(pagesB);
    const qint32 c = whole(m_form.TxtSC[ColourRowBox::Pages]);
    const qint32 t = m_state.InnerPageTotal;
    if (row == InnerColourRow::A) {
        if (a > t - c) {
            pagesA.setText(
                numberText(num::toInt32(num::shownDecimal(m_handOver.BookInnerFigures[InnerFigure::PagesPlaced]) +
                                        num::shownDecimal(m_handOver.BookBlankFigures[BlankFigure::Pages]))));
            pagesB.setText(QStringLiteral("0"));
        } else if (a == t) {
            pagesB.setText(QStringLiteral("0"));
        } else {
            pagesB.setText(numberText(t - a - c));
        }
    } else if (row == InnerColourRow::B) {
        if (b >= t - a - c) pagesB.setText(numberText(t - a - c));
    }
}

void ColourPanelModel::showRemaining(qint32 remaining)
{
    TxtTemp.setText(numberText(remaining));
    LabSyMsg.setCaption(kRemaining);
}

namespace {

QString keyOf(const QString& entry)
{
    return entry.section(QLatin1Char(':'), 0, 0);
}

qint32 countOf(const QString& entry)
{
    return num::toInt32(num::leadingNumber(entry.section(QLatin1Char(':'), 1)));
}

} // namespace

void ColourPanelModel::ForgetRowAllocation(InnerColourRow row)
{
    if (m_allocatedRows.isEmpty()) return;
    const QString letter = letterOf(row);
    for (qsizetype i = m_allocatedRows.size() - 1; i >= 0; --i)
        if (keyOf(m_allocatedRows[i]) == letter) m_allocatedRows.removeAt(i);
    qint32 set = 0;
    for (qsizetype i = 1; i < m_allocatedRows.size(); ++i)
        set += countOf(m_allocatedRows[i]);
    showRemaining(m_state.InnerPageTotal - set);
}

void ColourPanelModel::RecordRowAllocation(InnerColourRow row, qint16 pages)
{
    const QString letter = letterOf(row);
    qint32 total = 0;
    for (qsizetype i = m_allocatedRows.size() - 1; i >= 0; --i) {
        const QString key = keyOf(m_allocatedRows[i]);
        if (key == QLatin1String("Z"))
            total = countOf(m_allocatedRows[i]);
        else if (key == letter)
            m_allocatedRows.removeAt(i);
    }
    m_allocatedRows << letter + QLatin1Char(':') + numberText(pages);
    qint32 set = 0;
    for (qsizetype i = 1; i < m_allocatedRows.size(); ++i)
        set += countOf(m_allocatedRows[i]);
    showRemaining(total - set);
}

void ColourPanelModel::startOver()
{
    m_allocatedRows.clear();
    m_spotMenuTarget.clear();
}

// --- The panels open and close -----------------------------------------------------------------

bool ColourPanelModel::isBlue(const FormControl& label) const
{
    return label.foreColour() == kBlue;
}

void ColourPanelModel::closeCoverPanel()
{
    FraColorTp.setVisible(true);
    if (!m_state.CoverColoursDefined && !askYesNo(m_prompts, QStringLiteral("封面色彩定义未完成,放弃色彩定义吗?    ")))
        return;
    if (setBookInputsEnabled) setBookInputsEnabled(true);
    m_form.FraSTp.setVisible(false);
    m_form.LabColorA.setCaption(kDefine);
}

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
    m_state.SpotAreas[SpotAreaPart::Cover] = QStringLiteral("2/4面积以下");
    if (!isBlue(m_form.LabColorA)) {
        m_handOver.BookCoverPlateFigures[PlateFigure::Films] = 0.0f;
        if (m_form.LabColorB.caption() == kClose) {
            closeInnerPanel();
            m_form.LabColorB.setCaption(kDefine);
        }
    }
    m_form.FraSTp.setTop(3705);
    m_form.FraSTp.setHeight(1000);
    FraColorTp.setHeight(495);
    fraFmTp.setVisible(true);
    Label6.setCaption(QStringLiteral("封面:"));
    for (FormControl* innerOnly : {&LabSyMsg, &TxtTemp, &labColorOk})
        innerOnly->setVisible(false);
    m_form.FraSTp.setVisible(true);
    m_form.LabColorA.setCaption(kClose);
    if (setBookInputsEnabled) setBookInputsEnabled(false);
}

void ColourPanelModel::LabColorB_Click()
{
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
        if (m_form.Check1.isTicked()) m_state.LeftoverPages = 0;
        const qint32 total = m_state.LeftoverPages +
                             num::toInt32(num::shownDecimal(m_handOver.BookInnerFigures[InnerFigure::PagesPlaced]));
        LabSyMsg.setCaption(QStringLiteral("需要设置的页码数:"));
        TxtTemp.setText(numberText(total));
        m_allocatedRows << QStringLiteral("Z:") + numberText(total);
        m_state.InnerPageTotal = num::toInt16(total);

        FormControl& pagesA = m_form.TxtSA[ColourRowBox::Pages];
        pagesA.setText(num::plainText(m_handOver.BookInnerFigures[InnerFigure::PagesPlaced]));
        m_form.TxtSA[ColourRowBox::Colours].setText(QStringLiteral("4"));
        innerRow_Change(InnerColourRow::A, ColourRowBox::Pages);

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
        Label6.setCaption(m_state.MixedImposition ? QStringLiteral("其中:") : QStringLiteral("内页 其中:"));
    }
    if (setBookInputsEnabled) setBookInputsEnabled(false);
    FraColorTp.setHeight(1710);
    m_form.PicOptFN.setHeight(1065);
    m_form.FraSTp.setHeight(1950);
    m_form.FraSTp.setTop(m_form.PicOptFN.top() + m_form.PicOptFN.height() - 160);
    fraFmTp.setVisible(false);
    for (FormControl* innerOnly : {&LabSyMsg, &TxtTemp, &labColorOk})
        innerOnly->setVisible(true);
    m_form.FraSTp.setVisible(true);
    m_form.LabColorB.setCaption(kClose);
}

// --- Checks ------------------------------------------------------------------------------------

qint16 ColourPanelModel::innerSheetPages() const
{
    return num::toInt16(num::divide(2.0 * m_state.ProductKai, m_state.InnerSheetKai));
}

RowVerdict ColourPanelModel::CheckColourRow(ColourPart part, const QString& first, const QString& second,
                                            const QString& spot, int rowIndex, const QString& rule)
{
    const qint16 q1 = wholeOf(first);
    const qint16 q2 = wholeOf(second);
    const qint16 spots = wholeOf(spot);
    // The cover's spot colours may be on either side.
    const qint32 bound = part == ColourPart::Cover ? q1 + q2 : q2;
    if (bound < spots) {
        m_prompts.show({.title = kTip,
                        .text = QStringLiteral("其中专色数不能大于总色数,输入无效,请重新输入    "),
                        .icon = PromptIcon::Critical});
        return RowVerdict::Refused;
    }
    if (part == ColourPart::Cover) {
        if (q1 == 0) {
            critical(m_prompts, kError, QStringLiteral("正面色数不能为0,请重新输入!    "));
            return RowVerdict::Refused;
        }
        if (q1 < q2 && !askYesNo(m_prompts, QStringLiteral("您确定封面的反面色数大于正面色数吗?    ")))
            return RowVerdict::Refused;
        return RowVerdict::Accepted;
    }
    if (part == ColourPart::A) {
        if (q1 != 0 && q2 != 0) return RowVerdict::Accepted;
        critical(m_prompts, kError, QStringLiteral("A类主页码或色数不能为0,请重新输入!    "));
        return RowVerdict::Refused;
    }

    const auto row = static_cast<InnerColourRow>(rowIndex);
    LabtFH2[row].setCaption(QStringLiteral("*"));
    if (q1 == 0) return q2 == 0 ? RowVerdict::Blank : RowVerdict::Accepted;
    if (q2 != 0) return RowVerdict::Accepted;

    // Pages without colours: blank pages, if the row may hold them.
    const QString letter = partLetter(part);
    if (rule != QLatin1String("C")) {
        critical(m_prompts, kTip,
                 QStringLiteral("请输入") + letter + QStringLiteral("行的色数,如有空白页请在最后一行设置    "));
        return RowVerdict::Refused;
    }
    if (m_form.LabtFH[row].isVisible()) {
        if (m_state.LeftoverCode == QLatin1String("B1")) {
            critical(m_prompts, kTip, QStringLiteral("这是附加版,必须输入印刷色数    "));
            return RowVerdict::Refused;
        }
        if (m_state.LeftoverCode == QLatin1String("C3")) {
            critical(m_prompts, kTip, QStringLiteral("这是既定的非完整版,必须输入印刷色数    "));
            return RowVerdict::Refused;
        }
    }
    const auto above = static_cast<InnerColourRow>(rowIndex - 1);
    if (whole(innerRow(above)[ColourRowBox::Colours]) == 0) {
        critical(m_prompts, kTip, QStringLiteral("不能同时设置二行空白页,请先输入上一行的色数    "));
        return RowVerdict::Refused;
    }
    const qint16 perSheet = innerSheetPages();
    if (perSheet == 0) throw OperationError::divisionByZero();
    if (q1 % perSheet != 0) {
        critical(m_prompts, kTip,
                 QStringLiteral("页码数没有凑齐一个整版,分配错误(纵使设置为空白页,也必须是一个整版印面)    "));
        return RowVerdict::Refused;
    }
    if (!m_form.Check1.isTicked()) {
        if (!askYesNo(m_prompts, QStringLiteral("没有输入色数,是要把这%1个页码作为%2个整版设置为空白页吗?    ")
                                     .arg(q1)
                                     .arg(q1 / perSheet)))
            return RowVerdict::Refused;
        LabtFH2[row].setCaption(QStringLiteral("页"));
        return RowVerdict::Blank;
    }
    if (!askYesNo(m_prompts, QStringLiteral("%1 类的 %2 个页码设置为空白面吗?    ").arg(letter).arg(q1)))
        return RowVerdict::Refused;
    LabtFH2[row].setCaption(QStringLiteral("面"));
    return RowVerdict::Blank;
}

bool ColourPanelModel::CheckPageSum()
{
    qint32 total = wholeOf(m_form.txtBookInput[InnerInput::Pages].text());
    if (m_state.MixedImposition) total += wholeOf(m_form.TxtFm[CoverInput::Pages].text());
    const bool remainderApart = m_form.Check1.isTicked();
    if (remainderApart) total -= m_state.LeftoverPages;
    qint32 sum = 0;
    for (InnerColourRow r : kRows)
        sum += whole(innerRow(r)[ColourRowBox::Pages]);
    if (sum <= total) return false;
    if (remainderApart)
        m_prompts.show(
            {.text = QStringLiteral("由于您设置了剩余页码自己处理,所以这里的页码之和不能超过 ") + numberText(total)});
    else
        critical(m_prompts, kError, QStringLiteral("您输入的页码之和已经超过总页码,输入无效    "));
    labColorOk.setEnabled(false);
    return true;
}

bool ColourPanelModel::CheckColoursDefined(int mode)
{
    QString message;
    if (m_state.MixedImposition) {
        if (!m_state.InnerColoursDefined) message = QStringLiteral("色彩没有定义!    ");
    } else if (!m_state.CoverColoursDefined && !m_state.InnerColoursDefined) {
        message = QStringLiteral("封面和内芯色彩都没有定义!    ");
    } else if (!m_state.CoverColoursDefined) {
        message = QStringLiteral("封面色彩没有定义!    ");
    } else if (!m_state.InnerColoursDefined) {
        message = QStringLiteral("内页色彩没有定义!    ");
    }
    if (message.isEmpty()) return false;
    if (mode == 1) critical(m_prompts, kTip, message);
    return true;
}

// --- Plates, impressions and films ----------------------------------------------------------

std::optional<double> ColourPanelModel::ComputeRowPlates(qint16 pages, qint16 colours, qint16 sheetKai,
                                                         const QString& rule, int rowIndex, float& impressions,
                                                         float& films)
{
    if (pages == 0) return std::nullopt;
    qint16 pagesPerForm = num::toInt16(num::divide(m_state.ProductKai, sheetKai));
    if (pagesPerForm == 0) throw OperationError::divisionByZero();
    const QString series = m_form.LabsD.caption();
    const qint16 enteredPages = pages;
    bool forced = false;
    bool extra = false;

    // The row that carries the leftover pages on the extra plate, when they fill both sides
    // of its sheet, is printed there; any other pages follow the remainder rules.
    if (m_form.LabtFH[static_cast<InnerColourRow>(rowIndex)].isVisible() &&
        m_state.LeftoverCode == QLatin1String("B1") && m_state.ExtraSheetKai != 0) {
        const qint16 extraPerForm = num::toInt16(num::divide(m_state.ProductKai, m_state.ExtraSheetKai));
        if (extraPerForm != 0 && pages == 2 * extraPerForm) {
            pagesPerForm = extraPerForm;
            extra = true;
        }
    }
    const qint16 remainder = pages % pagesPerForm;
    if (!extra && remainder != 0) {
        if (rule == QLatin1String("A")) {
            const qint16 toAdd = pagesPerForm - remainder;
            critical(m_prompts, kTip,
                     pages + toAdd > m_state.InnerPageTotal
                         ? QStringLiteral("A:项请减去 %1 个页码.否则不能组成一个完整版面,零星页码可在最后一行处理    ")
                               .arg(remainder)
                         : QStringLiteral("A:项请加上 %1 个页码.或减去 %2 个页码,否则不能组成一个完整版面,"
                                          "有零星页码可在最后一行处理    ")
                               .arg(toAdd)
                               .arg(remainder));
            return std::nullopt;
        }
        if (m_state.LeftoverCode != QLatin1String("C3")) {
            critical(m_prompts, kTip, QStringLiteral("页码分配错误,请重新分配    "));
            return std::nullopt;
        }
        m_prompts.show({.title = kTip,
                        .text = QStringLiteral("这%1个页码不能构成%2开整个印面,但按您前面的选择仍按整个印面计算    ")
                                    .arg(pages)
                                    .arg(sheetKai),
                        .icon = PromptIcon::Exclamation});
        pages = num::toInt16(double(pages) + pagesPerForm - remainder);
        forced = true;
    }
    if (colours == 0) return std::nullopt;

    const double plates = double(pages) / pagesPerForm * colours;
    impressions = static_cast<float>(plates);
    const auto sheets = static_cast<float>(double(pages) / (2.0 * pagesPerForm));
    if (forced)
        films = ForcedFormFilms(enteredPages, pagesPerForm, sheetKai, colours);
    else
        films = bookGeometry::SheetsPerCopy(series, extra ? m_state.ExtraSheetKai : sheetKai, sheets, colours, false);
    return plates;
}

static float ForcedFilmsOfPart(const BookWindowForm& form, qint16 pages, qint16 colours)
{
    const QString size =
        form.LabCpWH[ProductSize::Width].caption() + QLatin1Char('*') + form.LabCpWH[ProductSize::Height].caption();
    return bookGeometry::SheetsPerCopy(size, 0, pages, colours, true);
}

float ColourPanelModel::ForcedFormFilms(qint16 pages, qint16 pagesPerForm, qint16 sheetKai, qint16 colours)
{
    if (m_state.LeftoverCode != QLatin1String("C3")) return 0.0f;
    const qint16 beyond = pages - pagesPerForm;
    if (beyond > 0)
        return bookGeometry::SheetsPerCopy(m_form.LabsD.caption(), sheetKai, 1, colours, true) +
               ForcedFilmsOfPart(m_form, beyond, colours);
    return ForcedFilmsOfPart(m_form, pages, colours);
}

float ColourPanelModel::ComputeCoverPlates(const QString& series, qint16& front, qint16& back, float& impressions,
                                           float& films)
{
    const auto up = num::toInt16(num::shownDecimal(m_handOver.BookCoverFigures[CoverFigure::UpCount]));
    const double sheets = num::shownDecimal(m_handOver.BookCoverFigures[CoverFigure::PrintingSheets]);
    front = whole(TxtFmS[CoverColourBox::Front]);
    back = whole(TxtFmS[CoverColourBox::Back]);
    qint16 count = 0;
    if (m_form.Check2.isTicked()) {
        count = std::max(front, back);
        impressions = static_cast<float>((back > 0 ? 2 : 1) * count * sheets);
    } else {
        count = static_cast<qint16>(front + back);
        impressions = static_cast<float>(count * sheets);
    }
    films = static_cast<float>(num::roundHalfEven(
        bookGeometry::SheetsPerCopy(series, m_state.CoverSheetKai, static_cast<float>(up * sheets), count, true)));
    return static_cast<float>(up * sheets * count);
}

// --- Row "测算", cover "完成", inner "完成" -------------------------------------------------------

void ColourPanelModel::labSok_Click(RowButton button)
{
    if (button == RowButton::Cover)
        finishCover();
    else
        computeInnerRow(static_cast<InnerColourRow>(button));
}

void ColourPanelModel::computeInnerRow(InnerColourRow r)
{
    if (CheckPageSum()) return;
    auto& row = innerRow(r);
    const qint16 pagesB = whole(m_form.TxtSB[ColourRowBox::Pages]);
    if (r == InnerColourRow::C && pagesB == 0 && !m_form.LabtFH[InnerColourRow::C].isVisible()) {
        critical(m_prompts, kTip, QStringLiteral("第二行页码不能为0,改变无效    "));
        return;
    }
    if (r == InnerColourRow::B && whole(m_form.TxtSA[ColourRowBox::Pages]) == 0) {
        critical(m_prompts, kTip, QStringLiteral("第一行页码不能为0,改变无效    "));
        return;
    }
    QString rule = QStringLiteral("C");
    if (r == InnerColourRow::A && pagesB != 0) rule = QStringLiteral("A");
    if (r == InnerColourRow::B && whole(m_form.TxtSC[ColourRowBox::Pages]) != 0) rule = QStringLiteral("B");

    const int index = static_cast<int>(r);
    const RowVerdict verdict =
        CheckColourRow(partOf(r), row[ColourRowBox::Pages].text(), row[ColourRowBox::Colours].text(),
                       row[ColourRowBox::SpotColours].text(), index, rule);
    if (verdict == RowVerdict::Refused) return;
    if (verdict == RowVerdict::Blank && r != InnerColourRow::A) {
        row[ColourRowBox::Plates].setText(QStringLiteral("0"));
        row[ColourRowBox::ColourImpressions].setText(QStringLiteral("0"));
        labSok[buttonOf(r)].setEnabled(false);
        labColorOk.setEnabled(true);
        return;
    }
    const qint16 pages = whole(row[ColourRowBox::Pages]);
    const qint16 colours = whole(row[ColourRowBox::Colours]);
    const qint16 spots = whole(row[ColourRowBox::SpotColours]);
    float impressions = 0.0f;
    float films = 0.0f;
    const std::optional<double> plates =
        ComputeRowPlates(pages, colours, m_state.InnerSheetKai, rule, index, impressions, films);
    if (!plates) return;

    row[ColourRowBox::Plates].setText(num::plainText(*plates));
    row[ColourRowBox::ColourImpressions].setText(num::plainText(impressions));
    row[ColourRowBox::Films].setText(num::plainText(films));
    const float spotImpressions = spots != 0 ? impressions / colours * spots : 0.0f;
    if (spots != 0) row[ColourRowBox::SpotImpressions].setText(num::plainText(spotImpressions));

    if (m_form.LabtFH[r].isVisible() && m_state.LeftoverCode == QLatin1String("B1")) {
        auto& e = m_handOver.BookExtraPlateFigures;
        e[ExtraPlateFigure::Division] = m_state.ExtraSheetKai;
        e[ExtraPlateFigure::FirstColourFigure] = pages;
        e[ExtraPlateFigure::Colours] = colours;
        e[ExtraPlateFigure::SpotImpressions] = spotImpressions;
        e[ExtraPlateFigure::Plates] = static_cast<float>(*plates);
        e[ExtraPlateFigure::ColourImpressions] = impressions;
        e[ExtraPlateFigure::Films] = films;
    }
    RecordRowAllocation(r, pages);
    labColorOk.setEnabled(true);
    labSok[buttonOf(r)].setEnabled(false);
    m_state.InnerColoursDefined = false;
    labSok[buttonOf(r)].setUnderline(false);
}

void ColourPanelModel::finishCover()
{
    if (CheckColourRow(ColourPart::Cover, TxtFmS[CoverColourBox::Front].text(), TxtFmS[CoverColourBox::Back].text(),
                       TxtFmS[CoverColourBox::SpotColours].text(), 0, QString()) == RowVerdict::Refused)
        return;
    qint16 front = whole(TxtFmS[CoverColourBox::Front]);
    qint16 back = whole(TxtFmS[CoverColourBox::Back]);
    const qint16 spots = whole(TxtFmS[CoverColourBox::SpotColours]);
    if (m_state.CoverPages > 4 &&
        !askYesNo(m_prompts, QStringLiteral("由于你增加了封面页码,但色彩设置只能按一个标准封面色彩来定义,"
                                            "而不管增加的封面页码是多少颜色,继续吗?    ")))
        return;
    if (m_form.Check2.isTicked()) {
        if (back == 0)
            m_form.Check2.setValue(0);
        else if (back != front &&
                 !askYesNo(m_prompts,
                           QStringLiteral("当正面和反面色数不同而选择'自翻'版时,程序会根据色数最多的一面乘2来"
                                          "计算色印量.继续吗?    ")))
            return;
    }
    auto& p = m_handOver.BookCoverPlateFigures;
    p.clear();
    m_form.labEndData[EndLine::Cover].setCaption(m_state.RowResultTexts[ResultLine::Cover]);
    const qint16 coverPages = wholeOf(m_form.TxtFm[CoverInput::Pages].text());
    const qint32 sides = front + back;

    float impressions = 0.0f;
    float films = 0.0f;
    const float plates = ComputeCoverPlates(m_form.LabsD.caption(), front, back, impressions, films);
    TxtFmS[CoverColourBox::Plates].setText(num::plainText(plates));
    TxtFmS[CoverColourBox::ColourImpressions].setText(num::plainText(impressions));
    // The films show beside the other two, as the row promises.
    TxtFmS[CoverColourBox::Films].setText(num::plainText(films));
    p[PlateFigure::Plates] = plates;
    p[PlateFigure::ColourImpressions] = impressions;
    if (spots != 0)
        p[PlateFigure::SpotImpressions] =
            num::roundSingle(num::divide(num::shownDecimal(impressions), sides) * spots, 3);
    p[PlateFigure::Films] = films;

    m_form.FraSTp.setVisible(false);
    m_form.LabColorA.setCaption(kDefine);
    m_form.CmdAnnel.setEnabled(true);
    m_form.CmdNoOk.setEnabled(true);
    bookColourTotals::ShowPlateTotals(m_state.PrintRun, BookPart::Cover, false, 0, QString(), m_form, m_state,
                                      m_handOver, m_prompts);
    if (setBookInputsEnabled) setBookInputsEnabled(true);
    m_state.CoverColourSpec = QStringLiteral("%1:%2:%3:%4").arg(coverPages).arg(front).arg(back).arg(spots);
    m_state.CoverSpotCount = spots;
    // Opening the panel proposed an area; a cover without spot colours has none.
    if (spots == 0) m_state.SpotAreas[SpotAreaPart::Cover].clear();
    m_state.CoverColoursDefined = true;
    if (m_state.InnerColoursDefined) {
        m_state.TotalsOutOfDate = false;
        m_form.Label9.setVisible(true);
    }
    m_form.LabColorA.setForeColour(kBlue);
    labSok[RowButton::Cover].setUnderline(false);
}

void ColourPanelModel::labColorOk_Click()
{
    for (InnerColourRow r : kRows)
        if (labSok[buttonOf(r)].isEnabled()) {
            critical(m_prompts, kTip, QStringLiteral("您没有完成所有测算,不能继续    "));
            return;
        }
    qint16 blankPages = 0;
    bool hasBlank = false;
    QString blankKind;
    ApplyBlankPages(blankPages, hasBlank, blankKind);

    auto& p = m_handOver.BookInnerPlateFigures;
    p.clear();
    m_form.labEndData[EndLine::Inner].setCaption(m_state.RowResultTexts[ResultLine::Inner]);
    m_form.labEndData[EndLine::Extra].setCaption(m_state.RowResultTexts[ResultLine::Extra]);
    qint32 plates = 0;
    double impressions = 0;
    double films = 0;
    double spotImpressions = 0;
    for (InnerColourRow r : kRows) {
        const auto& row = innerRow(r);
        plates += whole(row[ColourRowBox::Plates]);
        impressions += num::leadingNumber(row[ColourRowBox::ColourImpressions].text());
        films += num::leadingNumber(row[ColourRowBox::Films].text());
        spotImpressions += num::leadingNumber(row[ColourRowBox::SpotImpressions].text());
    }
    p[PlateFigure::Plates] = static_cast<float>(plates);
    p[PlateFigure::ColourImpressions] = static_cast<float>(impressions);
    p[PlateFigure::Films] = static_cast<float>(films);
    p[PlateFigure::SpotImpressions] = static_cast<float>(spotImpressions);
    const auto& e = m_handOver.BookExtraPlateFigures;
    if (e[ExtraPlateFigure::Plates] != 0 && e[ExtraPlateFigure::ColourImpressions] != 0 &&
        e[ExtraPlateFigure::Films] != 0) {
        // The extra plate is printed apart and priced as such.
        p[PlateFigure::Plates] -= e[ExtraPlateFigure::Plates];
        p[PlateFigure::ColourImpressions] -= e[ExtraPlateFigure::ColourImpressions];
        p[PlateFigure::Films] -= e[ExtraPlateFigure::Films];
        p[PlateFigure::SpotImpressions] -= e[ExtraPlateFigure::SpotImpressions];
    }
    if (p[PlateFigure::SpotImpressions] == 0) m_state.SpotAreas[SpotAreaPart::Inner].clear();
    BuildColourSpecs();

    m_form.FraSTp.setVisible(false);
    m_form.LabColorB.setCaption(kDefine);
    m_form.LabColorB.setForeColour(kBlue);
    m_form.CmdNoOk.setEnabled(true);
    m_form.CmdAnnel.setEnabled(true);
    if (setBookInputsEnabled) setBookInputsEnabled(true);
    m_state.InnerCheckText = numberText(blankPages) + QLatin1Char('@') + blankKind;
    bookColourTotals::ShowPlateTotals(m_state.PrintRun, BookPart::Inner, hasBlank, blankPages, blankKind, m_form,
                                      m_state, m_handOver, m_prompts);
    labColorOk.setUnderline(false);
    m_form.LabColorA.setEnabled(true);
    if (m_state.CoverColoursDefined) m_form.LabColorA.setForeColour(kBlue);
    m_state.InnerColoursDefined = true;
    if (m_state.MixedImposition || m_state.CoverColoursDefined) {
        m_state.TotalsOutOfDate = false;
        m_form.Label9.setVisible(true);
    }
}

void ColourPanelModel::ApplyBlankPages(qint16& blankPages, bool& hasBlank, QString& blankKind)
{
    blankPages = 0;
    hasBlank = false;
    blankKind.clear();
    if (whole(TxtTemp) != 0) {
        for (InnerColourRow r : {InnerColourRow::B, InnerColourRow::C}) {
            const auto& row = innerRow(r);
            if (whole(row[ColourRowBox::Pages]) != 0 && whole(row[ColourRowBox::Colours]) == 0) {
                if (blankKind.isEmpty()) blankKind = LabtFH2[r].caption();
                hasBlank = true;
                blankPages = static_cast<qint16>(blankPages + whole(row[ColourRowBox::Pages]));
            }
        }
    }
    auto& inner = m_handOver.BookInnerFigures;
    auto& blank = m_handOver.BookBlankFigures;
    auto restoreSnapshot = [&] {
        inner[InnerFigure::PagesPlaced] = m_state.InnerFiguresSnapshot[SnapshotFigure::PagesPlaced];
        inner[InnerFigure::PrintingSheets] = m_state.InnerFiguresSnapshot[SnapshotFigure::PrintingSheets];
        inner[InnerFigure::FullSheets] = m_state.InnerFiguresSnapshot[SnapshotFigure::FullSheets];
    };
    auto clearBlank = [&] {
        blank.clear();
        m_handOver.BookBlankResult.clear();
    };
    if (hasBlank && blankKind == QStringLiteral("面")) {
        restoreSnapshot();
        clearBlank();
    } else if (hasBlank) {
        const qint32 printed = m_state.InnerPageTotal - blankPages;
        const double pagesPerSheet = num::roundHalfEven(num::divide(m_state.ProductKai, m_state.InnerSheetKai) * 2);
        const auto sheets = static_cast<float>(num::divide(printed, pagesPerSheet));
        inner[InnerFigure::PagesPlaced] = static_cast<float>(printed);
        inner[InnerFigure::PrintingSheets] = sheets;
        inner[InnerFigure::FullSheets] =
            num::roundSingle(num::divide(num::shownDecimal(sheets), m_state.InnerSheetKai), 3);
        blank[BlankFigure::Pages] = blankPages;
        blank[BlankFigure::FullSheets] = num::roundSingle(num::divide(blankPages, 2.0 * m_state.ProductKai), 3);
        m_handOver.BookBlankResult = m_handOver.BlankQtyText(m_state.PrintRun);
    } else {
        if (inner[InnerFigure::PagesPlaced] != m_state.InnerFiguresSnapshot[SnapshotFigure::PagesPlaced])
            restoreSnapshot();
        if (!m_form.Check1.isTicked()) clearBlank();
    }
    if (showInnerPaperTotals) showInnerPaperTotals();
}

void ColourPanelModel::BuildColourSpecs()
{
    m_state.ColourSpecA.clear();
    m_state.ColourSpecB.clear();
    QStringList entries;
    for (InnerColourRow r : kRows) {
        const auto& row = innerRow(r);
        if (whole(row[ColourRowBox::Colours]) != 0 && whole(row[ColourRowBox::Pages]) != 0)
            entries << row[ColourRowBox::Pages].text() + QLatin1Char(':') + row[ColourRowBox::Colours].text() +
                           QLatin1Char(':') + row[ColourRowBox::SpotColours].text();
    }
    listRoutines::SortKeyedCollection(entries, 1, listRoutines::SortOrder::Descending, QStringLiteral(":"));
    bool sameColours = true;
    for (const QString& entry : entries)
        if (entry.section(QLatin1Char(':'), 1, 1) != entries.value(0).section(QLatin1Char(':'), 1, 1))
            sameColours = false;
    if (sameColours) {
        qint32 pages = 0;
        qint32 spots = 0;
        for (InnerColourRow r : kRows) {
            pages += whole(innerRow(r)[ColourRowBox::Pages]);
            spots += whole(innerRow(r)[ColourRowBox::SpotColours]);
        }
        m_state.ColourSpecA =
            QStringLiteral("%1:%2:%3").arg(pages).arg(whole(m_form.TxtSA[ColourRowBox::Colours])).arg(spots);
    } else {
        m_state.ColourSpecA = entries.join(QLatin1Char('/'));
    }

    QStringList spotTexts;
    for (InnerColourRow r : kRows)
        if (whole(innerRow(r)[ColourRowBox::SpotColours]) != 0)
            spotTexts << innerRow(r)[ColourRowBox::SpotColours].text();
    if (spotTexts.isEmpty())
        m_state.ColourSpecB = QStringLiteral("0");
    else if (spotTexts.count(spotTexts.first()) == spotTexts.size())
        m_state.ColourSpecB = spotTexts.first();
    else
        m_state.ColourSpecB = spotTexts.join(QLatin1Char('/'));
}

// --- Hand-over ------------------------------------------------------------------------------

BookSummaryFields ColourPanelModel::summaryFields() const
{
    const bool mixed = m_state.MixedImposition;
    BookSummaryFields s;
    s.Mode = m_form.Option1[Imposition::Mixed].value() == 1 ? QStringLiteral("混拼") : QStringLiteral("单拼");
    s.PrintRun = m_form.TxtYsSL.text();
    s.ProductKai = m_form.ComCpKF.text();
    s.Series = m_form.LabsD.caption();
    s.InnerPages = m_form.txtBookInput[InnerInput::Pages].text();
    s.InnerSheetKai = m_form.txtBookInput[InnerInput::SheetKai].text();
    s.CoverPages = m_form.TxtFm[CoverInput::Pages].text();
    s.CoverSheetKai = m_form.TxtFm[CoverInput::SheetKai].text();
    s.ColourA = mixed ? m_state.ColourSpecA : m_state.CoverColourSpec + QLatin1Char('?') + m_state.ColourSpecA;
    s.ColourB =
        mixed ? m_state.ColourSpecB : numberText(m_state.CoverSpotCount) + QLatin1Char('?') + m_state.ColourSpecB;
    s.SpotAreas = m_state.SpotAreas[SpotAreaPart::Cover] + QLatin1Char('?') + m_state.SpotAreas[SpotAreaPart::Inner];
    s.WorkAndTurn = m_form.Check2.isTicked();
    return s;
}

bool ColourPanelModel::CmdNoOk_Click()
{
    if (CheckColoursDefined(1)) return false;
    const QString bookSize =
        m_form.LabCpWH[ProductSize::Width].caption() + QLatin1Char('*') + m_form.LabCpWH[ProductSize::Height].caption();
    BookHandOver::Completion completion = BookHandOver::Completion::HandedOver;
    try {
        completion = m_handOver.complete(m_state.PrintRun, !m_state.MixedImposition, m_state.TotalsOutOfDate,
                                         summaryFields(), bookSize);
    } catch (const OperationError&) {
        // Nothing was handed over: the description stays empty.
        critical(m_prompts, kTip, QStringLiteral("请检查,有些项目可能未计算完,请重新计算后再继续!    "));
        return false;
    }
    switch (completion) {
    case BookHandOver::Completion::PrintRunChanged:
        m_prompts.show({.title = kTip,
                        .text = QStringLiteral("您已修改了印刷数量,请先点击[更新]按钮    "),
                        .icon = PromptIcon::Exclamation});
        m_form.CmdUpd.setEnabled(true);
        return false;
    case BookHandOver::Completion::ExtraPlateWithoutPrinting:
        m_prompts.show({.title = kTip, .text = kExtraPlateWithoutPrintingText, .icon = PromptIcon::Exclamation});
        return false;
    case BookHandOver::Completion::HandedOver:
        break;
    }
    m_state.CalculationUnderWay = false;
    m_form.CmdExit.setEnabled(true);
    m_form.CmdNoOk.setEnabled(false);
    m_form.CmdUpd.setEnabled(false);
    return true;
}

void ColourPanelModel::CmdUpd_Click()
{
    if (CheckColoursDefined(1)) return;
    try {
        m_handOver.updateResults(m_state.PrintRun, !m_state.MixedImposition);
    } catch (const OperationError&) {
        critical(m_prompts, kTip, QStringLiteral("请检查,有些项目可能未计算完或计算错误,您需要重新测算!    "));
        return;
    }
    BookHandOver::Results results;
    results.cover = m_handOver.BookCoverResult;
    results.inner = m_handOver.BookInnerResult;
    results.extraPlate = m_handOver.BookExtraPlateResult;
    results.blank = m_handOver.BookBlankResult;
    const auto lines = bookColourTotals::updatedLines(results, m_state.MixedImposition, m_state.InnerCheckText);
    for (int i = 0; i < 3; ++i)
        if (lines.text[std::size_t(i)]) m_form.labEndData.at(i).setCaption(*lines.text[std::size_t(i)]);
    m_state.TotalsOutOfDate = false;
    m_form.CmdUpd.setEnabled(false);
    m_form.CmdNoOk.setEnabled(true);
}

} // namespace tarvex
