/*
 * Judges the colour panel's entries before they are calculated with and tells the user why one is
 * turned down. A row is judged on its own figures first and, if it has pages but no colours, as a
 * blank row against the row above and the sheet size; the page sum and the defined colours are
 * judged across the book. CheckPageSum and CheckColoursDefined return true for a failure, while
 * CheckColourRow answers with a verdict. The row check also leaves in LabtFH2 the kind of blank
 * row the user agreed to.
 */
#include "book_colour_panel.h"

#include "book_colour_shared.h"
#include "platform/errors.h"

// The checks of a row, of the rows' page sum, and of the colours defined before the book is
// handed over.
namespace tarvex {

using namespace colourPanel;

// Both sides of the sheet count: a ProductKai of 16 on an InnerSheetKai of 4 gives 2 * 16 / 4 = 8
// pages. The quotient can round to 0, so callers must rule that out before dividing by it.
qint16 ColourPanelModel::innerSheetPages() const
{
    return num::toInt16(num::divide(2.0 * m_state.ProductKai, m_state.InnerSheetKai));
}

// For the cover, first and second are the front and back colours; for rows A to C they are pages
// and colours. A question answered with no refuses the row just as a failed test does.
RowVerdict ColourPanelModel::CheckColourRow(ColourPart part, const QString& first, const QString& second,
                                            const QString& spot, int rowIndex, const QString& rule)
{
    const qint16 q1 = boxCount(first);
    const qint16 q2 = boxCount(second);
    const qint16 spots = boxCount(spot);
    // The cover's spot colours may be on either side.
    const qint32 bound = part == ColourPart::Cover ? q1 + q2 : q2;
    if (bound < spots) {
        m_prompts.show({.title = kNoticeTitle,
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
    // Row A returns from this block in either case, so the code below runs for B and C, and
    // rowIndex - 1 has a row to point at.
    if (part == ColourPart::A) {
        if (q1 != 0 && q2 != 0) return RowVerdict::Accepted;
        critical(m_prompts, kError, QStringLiteral("A类主页码或色数不能为0,请重新输入!    "));
        return RowVerdict::Refused;
    }

    const auto row = static_cast<InnerColourRow>(rowIndex);
    // Reset before any verdict, so that a blank mark from an earlier check does not outlive a
    // changed row.
    LabtFH2[row].setCaption(QStringLiteral("*"));
    // Neither pages nor colours means an unused row, reported as Blank; colours without pages are
    // accepted.
    if (q1 == 0) return q2 == 0 ? RowVerdict::Blank : RowVerdict::Accepted;
    if (q2 != 0) return RowVerdict::Accepted;

    // Pages without colours: blank pages, if the row may hold them.
    const QString letter = partLetter(part);
    if (rule != QLatin1String("C")) {
        critical(m_prompts, kNoticeTitle,
                 QStringLiteral("请输入") + letter + QStringLiteral("行的色数,如有空白页请在最后一行设置    "));
        return RowVerdict::Refused;
    }
    // LabColorB_Click shows this mark on row C when the leftover code is B1 or C3; the pages of
    // such a row must be printed and cannot be declared blank.
    if (m_form.LabtFH[row].isVisible()) {
        if (m_state.LeftoverCode == QLatin1String("B1")) {
            critical(m_prompts, kNoticeTitle, QStringLiteral("这是附加版,必须输入印刷色数    "));
            return RowVerdict::Refused;
        }
        if (m_state.LeftoverCode == QLatin1String("C3")) {
            critical(m_prompts, kNoticeTitle, QStringLiteral("这是既定的非完整版,必须输入印刷色数    "));
            return RowVerdict::Refused;
        }
    }
    const auto above = static_cast<InnerColourRow>(rowIndex - 1);
    if (whole(innerRow(above)[ColourRowBox::Colours]) == 0) {
        critical(m_prompts, kNoticeTitle, QStringLiteral("不能同时设置二行空白页,请先输入上一行的色数    "));
        return RowVerdict::Refused;
    }
    const qint16 perSheet = innerSheetPages();
    // The remainder taken next would otherwise divide by zero.
    if (perSheet == 0) throw OperationError::divisionByZero();
    // With 8 pages per sheet, 16 blank pages make 2 full forms, while 12 leave 4 over and are
    // refused.
    if (q1 % perSheet != 0) {
        critical(m_prompts, kNoticeTitle,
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

// The limit is an upper bound: with mixed imposition, 96 inner and 4 cover pages allow 100, so
// rows adding up to 100 or less pass and 101 is refused.
bool ColourPanelModel::CheckPageSum()
{
    qint32 total = boxCount(m_form.txtBookInput[InnerInput::Pages].text());
    if (m_state.MixedImposition) total += boxCount(m_form.TxtFm[CoverInput::Pages].text());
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
    // The message doubles as the result: left empty, nothing is missing. With mixed imposition the
    // cover's own flag is not looked at, and the inner definition alone decides.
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
    if (mode == 1) critical(m_prompts, kNoticeTitle, message);
    return true;
}

} // namespace tarvex
