/*
 * Turns the pages and colours of a row into plates, impressions and films, after checking that the
 * pages fill whole forms. labSok_Click leads to finishCover or to computeInnerRow, which checks
 * the row, picks a rule from the rows after it and calls ComputeRowPlates; the boxes are written
 * once that gives a value. A calculated row is recorded as allocated and its button disabled,
 * which labColorOk_Click takes as the sign that it is done.
 */
#include "book_colour_panel.h"

#include "book_colour_shared.h"
#include "engine/book_geometry.h"
#include "platform/errors.h"

#include <algorithm>

// The plates, colour impressions and films of an inner row and of the cover, and the "测算" of
// an inner row, which shows them.
namespace tarvex {

using namespace colourPanel;

// Returns no value for a row without pages or colours, or with a refused remainder; impressions
// and films then stay as the caller set them. With a ProductKai of 16 and a sheetKai of 4 a form
// holds 4 pages, so 16 pages in 4 colours give 16 / 4 * 4 = 16 plates.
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
        // Two forms are the two sides of one sheet, so such a row has no remainder and comes to 2
        // plates per colour and 1 sheet.
        if (extraPerForm != 0 && pages == 2 * extraPerForm) {
            pagesPerForm = extraPerForm;
            extra = true;
        }
    }
    const qint16 remainder = pages % pagesPerForm;
    if (!extra && remainder != 0) {
        // Under rule A more rows follow, so this one must fill whole forms. At 4 pages to a form,
        // 10 pages leave 2: the notice offers 2 more or 2 fewer, or just 2 fewer when adding would
        // pass InnerPageTotal.
        if (rule == QLatin1String("A")) {
            const qint16 toAdd = pagesPerForm - remainder;
            critical(m_prompts, kNoticeTitle,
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
            critical(m_prompts, kNoticeTitle, QStringLiteral("页码分配错误,请重新分配    "));
            return std::nullopt;
        }
        m_prompts.show({.title = kNoticeTitle,
                        .text = QStringLiteral("这%1个页码不能构成%2开整个印面,但按您前面的选择仍按整个印面计算    ")
                                    .arg(pages)
                                    .arg(sheetKai),
                        .icon = PromptIcon::Exclamation});
        // The last form is counted whole: 10 pages at 4 to a form become 12. pages is a copy, so
        // the caller still records the 10 entered, and enteredPages keeps them for the films.
        pages = num::toInt16(double(pages) + pagesPerForm - remainder);
        forced = true;
    }
    // Tested after the pages, so a bad page split is told even for a row without colours. The
    // caller divides by colours and relies on this exit.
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

// Counts the films of a part-filled row from the pages as entered. At 4 pages to a form, 6 pages
// give the films of 1 sheet plus those of 2 pages; 3 pages make beyond -1 and are counted by page
// alone.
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

// The cast needs the inner buttons and InnerColourRow to share their values; Cover has no inner
// row and is taken out first.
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
        critical(m_prompts, kNoticeTitle, QStringLiteral("第二行页码不能为0,改变无效    "));
        return;
    }
    if (r == InnerColourRow::B && whole(m_form.TxtSA[ColourRowBox::Pages]) == 0) {
        critical(m_prompts, kNoticeTitle, QStringLiteral("第一行页码不能为0,改变无效    "));
        return;
    }
    // The rule tells whether the next row has pages: A or B when it has, C when this row is the
    // last in use.
    QString rule = QStringLiteral("C");
    if (r == InnerColourRow::A && pagesB != 0) rule = QStringLiteral("A");
    if (r == InnerColourRow::B && whole(m_form.TxtSC[ColourRowBox::Pages]) != 0) rule = QStringLiteral("B");

    const int index = static_cast<int>(r);
    const RowVerdict verdict =
        CheckColourRow(partOf(r), row[ColourRowBox::Pages].text(), row[ColourRowBox::Colours].text(),
                       row[ColourRowBox::SpotColours].text(), index, rule);
    if (verdict == RowVerdict::Refused) return;
    // A blank row B or C ends without RecordRowAllocation, so its pages stay in the remaining
    // count that ApplyBlankPages tests.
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
    // No box has been written yet and the button stays as it was, so an unfinished row still holds
    // up labColorOk_Click.
    if (!plates) return;

    row[ColourRowBox::Plates].setText(num::plainText(*plates));
    row[ColourRowBox::ColourImpressions].setText(num::plainText(impressions));
    row[ColourRowBox::Films].setText(num::plainText(films));
    // Spot colours take the same impressions per colour: 16 impressions in 4 colours with 1 spot
    // give 4.
    const float spotImpressions = spots != 0 ? impressions / colours * spots : 0.0f;
    if (spots != 0) row[ColourRowBox::SpotImpressions].setText(num::plainText(spotImpressions));

    // labColorOk_Click takes these figures off the inner totals, so they must match what the row's
    // boxes now show.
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

} // namespace tarvex
