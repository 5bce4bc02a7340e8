/*
 * Closes the cover and inner calculations and passes the finished book on. finishCover and
 * labColorOk_Click fill the plate figures in m_handOver, build the colour texts in m_state and
 * mark their part as defined; the totals count as current once both parts are defined, or the
 * inner part alone for mixed imposition. CmdNoOk_Click gathers the summary and hands over. When
 * the print run has changed it enables CmdUpd instead, whose handler refreshes the result lines
 * and enables the hand-over again.
 */
#include "book_colour_panel.h"

#include "book_colour_shared.h"
#include "book_colour_totals.h"
#include "platform/errors.h"
#include "platform/list_routines.h"

// What the "完成" of the cover and of the inner panel leave: the figures to hand over, the blank
// pages, the colour specifications and the result lines; then "完 成", which hands the book
// over, and "更  新", which brings the results up to a changed print run.
namespace tarvex {

using namespace colourPanel;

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
    // One set of plates for both sides needs a back, so without one the tick is removed before
    // ComputeCoverPlates reads it. With 4 and 1 colours the larger count, 4, would serve both
    // sides, hence the question.
    if (m_form.Check2.isTicked()) {
        if (back == 0)
            m_form.Check2.setValue(0);
        else if (back != front &&
                 !askYesNo(m_prompts,
                           QStringLiteral("当正面和反面色数不同而选择'自翻'版时,程序会根据色数最多的一面乘2来"
                                          "计算色印量.继续吗?    ")))
            return;
    }
    // Cleared after the last question, so a cancelled cover keeps its former figures. Clearing
    // also removes old spot impressions, which are not written below when spots is 0.
    auto& p = m_handOver.BookCoverPlateFigures;
    p.clear();
    m_form.labEndData[EndLine::Cover].setCaption(m_state.RowResultTexts[ResultLine::Cover]);
    const qint16 coverPages = boxCount(m_form.TxtFm[CoverInput::Pages].text());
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
    // The average per colour times the spots: 2.5 impressions over 4 + 1 colours with 1 spot give
    // 0.5. The divisor is the sum of both sides even when Check2 is ticked.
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
    // Pages, front, back and spots: a cover of 4 pages in 4 and 1 colours without spots gives
    // 4:4:1:0.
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
    // An enabled button is a row changed since its last calculation; innerRow_Change has set its
    // results to 0, which would make the totals too small.
    for (InnerColourRow r : kRows)
        if (labSok[buttonOf(r)].isEnabled()) {
            critical(m_prompts, kNoticeTitle, QStringLiteral("您没有完成所有测算,不能继续    "));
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
        plates += wholeOf(row[ColourRowBox::Plates].text());
        impressions += num::leadingNumber(row[ColourRowBox::ColourImpressions].text());
        films += num::leadingNumber(row[ColourRowBox::Films].text());
        spotImpressions += num::leadingNumber(row[ColourRowBox::SpotImpressions].text());
    }
    p[PlateFigure::Plates] = static_cast<float>(plates);
    p[PlateFigure::ColourImpressions] = static_cast<float>(impressions);
    p[PlateFigure::Films] = static_cast<float>(films);
    p[PlateFigure::SpotImpressions] = static_cast<float>(spotImpressions);
    // The sums above include the row on the extra plate: of 20 plates with 4 on the extra plate,
    // 16 remain. A zero among its plates, impressions or films skips the whole deduction.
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
    // Count and kind of the blank pages in one text, such as 8@面, or 0@ when there are none.
    // CmdUpd_Click passes it on when the result lines are rebuilt for a changed print run.
    m_state.InnerCheckText = numberText(blankPages) + QLatin1Char('@') + blankKind;
    bookColourTotals::ShowPlateTotals(m_state.PrintRun, BookPart::Inner, hasBlank, blankPages, blankKind, m_form,
                                      m_state, m_handOver, m_prompts);
    labColorOk.setUnderline(false);
    m_form.LabColorA.setEnabled(true);
    if (m_state.CoverColoursDefined) m_form.LabColorA.setForeColour(kBlue);
    m_state.InnerColoursDefined = true;
    // Mixed imposition has no separate cover to wait for.
    if (m_state.MixedImposition || m_state.CoverColoursDefined) {
        m_state.TotalsOutOfDate = false;
        m_form.Label9.setVisible(true);
    }
}

// Treats rows B and C with pages but no colours as blank and adjusts the paper figures to suit. B
// is looked at before C, so with two blank rows the kind comes from B while the pages of both are
// added.
void ColourPanelModel::ApplyBlankPages(qint16& blankPages, bool& hasBlank, QString& blankKind)
{
    blankPages = 0;
    hasBlank = false;
    blankKind.clear();
    // Pages still remaining are the sign that a row was left out of the allocation; at 0 no row is
    // searched.
    if (wholeOf(TxtTemp.text()) != 0) {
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
    // The deduction below overwrites these three figures; the snapshot brings them back when the
    // blank pages are withdrawn or change to the other kind.
    auto restoreSnapshot = [&] {
        inner[InnerFigure::PagesPlaced] = m_state.InnerFiguresSnapshot[SnapshotFigure::PagesPlaced];
        inner[InnerFigure::PrintingSheets] = m_state.InnerFiguresSnapshot[SnapshotFigure::PrintingSheets];
        inner[InnerFigure::FullSheets] = m_state.InnerFiguresSnapshot[SnapshotFigure::FullSheets];
    };
    auto clearBlank = [&] {
        blank.clear();
        m_handOver.BookBlankResult.clear();
    };
    // This kind takes nothing off the inner figures, yet hasBlank and blankPages stay set, so the
    // caller still shows and stores them.
    if (hasBlank && blankKind == QStringLiteral("面")) {
        restoreSnapshot();
        clearBlank();
    } else if (hasBlank) {
        // With 200 pages, 8 of them blank, a ProductKai of 16 and an InnerSheetKai of 4, the 192
        // printed pages at 8 to a sheet make 24 sheets, or 24 / 4 = 6 full sheets.
        const qint32 printed = m_state.InnerPageTotal - blankPages;
        const double pagesPerSheet = num::roundHalfEven(num::divide(m_state.ProductKai, m_state.InnerSheetKai) * 2);
        const auto sheets = static_cast<float>(num::divide(printed, pagesPerSheet));
        inner[InnerFigure::PagesPlaced] = static_cast<float>(printed);
        inner[InnerFigure::PrintingSheets] = sheets;
        inner[InnerFigure::FullSheets] =
            num::roundSingle(num::divide(num::shownDecimal(sheets), m_state.InnerSheetKai), 3);
        // The same 8 blank pages come to 8 / (2 * 16) = 0.25 of a full sheet. The text is asked
        // for after both figures are stored.
        blank[BlankFigure::Pages] = blankPages;
        blank[BlankFigure::FullSheets] = num::roundSingle(num::divide(blankPages, 2.0 * m_state.ProductKai), 3);
        m_handOver.BookBlankResult = m_handOver.BlankQtyText(m_state.PrintRun);
    } else {
        // A difference means that an earlier run deducted blank pages which are gone now. The
        // blank figures themselves are kept while Check1 is ticked.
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
    // The counts the rows were worked out with, never the texts as typed ("１６", "016"): the cost
    // procedures read these figures.
    QStringList entries;
    for (InnerColourRow r : kRows) {
        const auto& row = innerRow(r);
        if (whole(row[ColourRowBox::Colours]) != 0 && whole(row[ColourRowBox::Pages]) != 0)
            entries << QStringLiteral("%1:%2:%3")
                           .arg(whole(row[ColourRowBox::Pages]))
                           .arg(whole(row[ColourRowBox::Colours]))
                           .arg(whole(row[ColourRowBox::SpotColours]));
    }
    listRoutines::SortKeyedCollection(entries, 1, listRoutines::SortOrder::Descending, QStringLiteral(":"));
    // Stays true for an empty list and for a single entry, so those take the summed form as well.
    bool sameColours = true;
    for (const QString& entry : entries)
        if (entry.section(QLatin1Char(':'), 1, 1) != entries.value(0).section(QLatin1Char(':'), 1, 1))
            sameColours = false;
    if (sameColours) {
        // Pages and spots are summed and the colours come from row A: 64 pages in 4 colours with 1
        // spot and 32 pages in 4 colours give 96:4:1. With 1 colour in the second row the entries
        // stay apart, as 64:4:1/32:1:0.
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

    // Rows without spots are skipped, so counts of 1, 0 and 1 give 1, while 1 and 2 give 1/2.
    QStringList spotTexts;
    for (InnerColourRow r : kRows)
        if (const qint16 spots = whole(innerRow(r)[ColourRowBox::SpotColours]); spots != 0)
            spotTexts << numberText(spots);
    if (spotTexts.isEmpty())
        m_state.ColourSpecB = QStringLiteral("0");
    else if (spotTexts.count(spotTexts.first()) == spotTexts.size())
        m_state.ColourSpecB = spotTexts.first();
    else
        m_state.ColourSpecB = spotTexts.join(QLatin1Char('/'));
}

// --- Hand-over ------------------------------------------------------------------------------

namespace {

// A count of the book as it is handed over: the whole figure the box holds ("１２" and "12"
// alike are 12), never its text. A box that holds none stops the hand-over.
QString countText(const QString& text)
{
    const std::optional<qint16> count = typedCount(text);
    if (!count || *count <= 0) throw OperationError::conversion(text);
    return numberText(*count);
}

} // namespace

// Reads the boxes as well as the state and throws on a count that is empty, 0 or unreadable, so it
// has to be called where OperationError is caught.
BookSummaryFields ColourPanelModel::summaryFields() const
{
    const bool mixed = m_state.MixedImposition;
    BookSummaryFields s;
    s.Mode = m_form.Option1[Imposition::Mixed].value() == 1 ? QStringLiteral("混拼") : QStringLiteral("单拼");
    // The copies the results were made for, which the unit price divides by.
    if (m_state.PrintRun <= 0) throw OperationError::conversion(m_form.TxtYsSL.text());
    s.PrintRun = numberText(m_state.PrintRun);
    s.ProductKai = countText(m_form.ComCpKF.text());
    s.Series = m_form.LabsD.caption();
    s.InnerPages = countText(m_form.txtBookInput[InnerInput::Pages].text());
    s.InnerSheetKai = countText(m_form.txtBookInput[InnerInput::SheetKai].text());
    s.CoverPages = countText(m_form.TxtFm[CoverInput::Pages].text());
    s.CoverSheetKai = countText(m_form.TxtFm[CoverInput::SheetKai].text());
    // A question mark parts cover from inner, as in 4:4:1:0?96:4:1; mixed imposition keeps the
    // inner text alone. SpotAreas below has the mark in both cases.
    s.ColourA = mixed ? m_state.ColourSpecA : m_state.CoverColourSpec + QLatin1Char('?') + m_state.ColourSpecA;
    s.ColourB =
        mixed ? m_state.ColourSpecB : numberText(m_state.CoverSpotCount) + QLatin1Char('?') + m_state.ColourSpecB;
    s.SpotAreas = m_state.SpotAreas[SpotAreaPart::Cover] + QLatin1Char('?') + m_state.SpotAreas[SpotAreaPart::Inner];
    s.WorkAndTurn = m_form.Check2.isTicked();
    return s;
}

// Returns true once the book is handed over. On a refusal the buttons keep their state here,
// except that a changed print run enables CmdUpd.
bool ColourPanelModel::CmdNoOk_Click()
{
    if (CheckColoursDefined(1)) return false;
    if (inputsRefused && inputsRefused()) return false;
    const QString bookSize =
        m_form.LabCpWH[ProductSize::Width].caption() + QLatin1Char('*') + m_form.LabCpWH[ProductSize::Height].caption();
    BookHandOver::Completion completion = BookHandOver::Completion::HandedOver;
    try {
        // summaryFields runs as an argument inside the try, so a bad count in a box and a failure
        // in complete end in the same notice.
        completion = m_handOver.complete(m_state.PrintRun, !m_state.MixedImposition, m_state.TotalsOutOfDate,
                                         summaryFields(), bookSize);
    } catch (const OperationError&) {
        // Nothing was handed over: the description stays empty.
        critical(m_prompts, kNoticeTitle, QStringLiteral("请检查,有些项目可能未计算完,请重新计算后再继续!    "));
        return false;
    }
    switch (completion) {
    // CmdUpd_Click is the way out of this state: it refreshes the results and clears
    // TotalsOutOfDate, which is passed to complete above.
    case BookHandOver::Completion::PrintRunChanged:
        m_prompts.show({.title = kNoticeTitle,
                        .text = QStringLiteral("您已修改了印刷数量,请先点击[更新]按钮    "),
                        .icon = PromptIcon::Exclamation});
        m_form.CmdUpd.setEnabled(true);
        return false;
    case BookHandOver::Completion::ExtraPlateWithoutPrinting:
        m_prompts.show(
            {.title = kNoticeTitle, .text = kExtraPlateWithoutPrintingText, .icon = PromptIcon::Exclamation});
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
    if (inputsRefused && inputsRefused()) return;
    try {
        m_handOver.updateResults(m_state.PrintRun, !m_state.MixedImposition);
    } catch (const OperationError&) {
        critical(m_prompts, kNoticeTitle, QStringLiteral("请检查,有些项目可能未计算完或计算错误,您需要重新测算!    "));
        return;
    }
    // Read after updateResults has run; before that the texts belong to the earlier print run.
    BookHandOver::Results results;
    results.cover = m_handOver.BookCoverResult;
    results.inner = m_handOver.BookInnerResult;
    results.extraPlate = m_handOver.BookExtraPlateResult;
    results.blank = m_handOver.BookBlankResult;
    const auto lines = bookColourTotals::updatedLines(results, m_state.MixedImposition, m_state.InnerCheckText);
    // An entry without a value leaves its caption as it stands.
    for (int i = 0; i < 3; ++i)
        if (lines.text[std::size_t(i)]) m_form.labEndData.at(i).setCaption(*lines.text[std::size_t(i)]);
    // Reached on success alone: after a failure the totals keep their mark and CmdNoOk is not
    // enabled here.
    m_state.TotalsOutOfDate = false;
    m_form.CmdUpd.setEnabled(false);
    m_form.CmdNoOk.setEnabled(true);
}

} // namespace tarvex
