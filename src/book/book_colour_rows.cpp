/*
 * Keeps the colour rows consistent while their boxes change. A new count passes refusedCount, then
 * the row's old results go to 0, the pages are balanced between the rows, the button is enabled
 * for a new calculation and the row leaves the allocated list. Writing a box can run a handler
 * again, so the handlers return at once for result boxes. m_allocatedRows holds a total followed
 * by letter:pages entries, from which the remaining pages are worked out.
 */
#include "book_colour_panel.h"

#include "book_colour_shared.h"

// The rows: what a change of a row's boxes runs, the pages balanced between rows A to C, and
// the pages still to be set.
namespace tarvex {

using namespace colourPanel;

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

// Returns true when the entry was replaced by 0. The handler run by that write does the work for
// the new count, so the caller must return at once.
bool ColourPanelModel::refusedCount(FormControl& box, const QString& what)
{
    const QString text = box.text();
    if (typedCount(text)) return false;
    // An emptied box is 0. Anything else that is no whole count, a fraction or a figure below 0
    // among them, is told: the plates and the hand-over are worked out from the count alone.
    if (!text.isEmpty())
        critical(m_prompts, kInputError, what + QStringLiteral("必须是不小于0的整数,输入无效,请重新输入    "));
    box.setFocus();
    // The write runs the box's handler again, with 0.
    box.setText(QStringLiteral("0"));
    return true;
}

void ColourPanelModel::TxtFmS_Change(CoverColourBox index)
{
    // finishCover writes the boxes beyond this one; without the exit its results would be set back
    // to 0 as they arrive.
    if (index > CoverColourBox::SpotColours) return;
    FormControl& box = TxtFmS[index];
    static const char* const kNames[] = {"封面的正面色数", "封面的反面色数", "封面的专色数"};
    if (refusedCount(box, QString::fromUtf8(kNames[static_cast<int>(index)]))) return;
    if (index == CoverColourBox::SpotColours) {
        if (whole(box) == 0) {
            m_state.SpotAreas[SpotAreaPart::Cover].clear();
        } else {
            // The target has to be set before menuZsMJ_Click, which is passed the area alone.
            // Quarter is chosen first, and the menu then opens for another choice.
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
    static const char* const kNames[] = {"行的页码数", "行的色数", "行的专色数"};
    if (refusedCount(row[index], letterOf(r) + QString::fromUtf8(kNames[static_cast<int>(index)]))) return;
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
        // ApplyBlankPages reads this caption as the kind of blank pages, so a former kind must not
        // outlive the change.
        LabtFH2[r].setCaption(QStringLiteral("*"));
        if (index == ColourRowBox::Pages) BalanceRowPages(r);
        zeroOutputs();
        // Read again from the box, since balancing may have rewritten this row's own pages.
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
            // A change of pages in row B or C sets 4 colours, replacing an earlier count.
            if (whole(row[ColourRowBox::Pages]) > 0) row[ColourRowBox::Colours].setText(QStringLiteral("4"));
        }
        if (whole(row[ColourRowBox::Pages]) == 0) {
            row[ColourRowBox::Colours].setText(QStringLiteral("0"));
            row[ColourRowBox::SpotColours].setText(QStringLiteral("0"));
        }
    }
    // A row with neither pages nor colours has nothing to calculate, and an enabled button would
    // make labColorOk_Click refuse.
    if (whole(row[ColourRowBox::Pages]) == 0 && whole(row[ColourRowBox::Colours]) == 0)
        labSok[buttonOf(r)].setEnabled(false);
    ForgetRowAllocation(r);
    m_state.InnerColoursDefined = false;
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
        // Too many pages in A put it back to the pages placed plus the blank ones, which count as
        // 0 while Check1 is ticked.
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
        // With 96 pages in all and 64 in A, 32 are left: 40 typed in B is cut to 32 and C gets 0,
        // while 16 in B sends 16 to C.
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

// Row C is read but not written, so B takes up the difference. With 98 pages in all, 2 in C and 64
// in A, B gets 98 - 64 - 2 = 32.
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
        // B is capped at what A and C leave; a smaller count stays as typed and the shortage is
        // not moved to C.
        if (b >= t - a - c) pagesB.setText(numberText(t - a - c));
    }
}

void ColourPanelModel::showRemaining(qint32 remaining)
{
    // ApplyBlankPages later reads this box to see whether pages remain unallocated.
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
    // Runs backwards because removeAt shifts the entries behind the removed one.
    for (qsizetype i = m_allocatedRows.size() - 1; i >= 0; --i)
        if (keyOf(m_allocatedRows[i]) == letter) m_allocatedRows.removeAt(i);
    // Entry 0 is the total and stays out of the sum. With 96 pages and A:64 and B:32 listed,
    // forgetting B leaves 64 set and 32 remaining.
    qint32 set = 0;
    for (qsizetype i = 1; i < m_allocatedRows.size(); ++i)
        set += countOf(m_allocatedRows[i]);
    showRemaining(m_state.InnerPageTotal - set);
}

// The old entry goes before the new one is added, so a row calculated twice counts once. The sum
// starts at entry 1, so the Z entry with the total has to come first.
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

// With the list empty, ForgetRowAllocation leaves the remaining count as shown until entries are
// added again.
void ColourPanelModel::startOver()
{
    m_allocatedRows.clear();
    m_spotMenuTarget.clear();
}

} // namespace tarvex
