/*
 * Turns the "@"-separated result strings of the paper and plate steps into the texts of the book
 * window's three end lines. ShowPlateTotals works on the live window: it takes the paper string
 * from the window state, has the hand-over object work out the plate string and appends the plate
 * text to the caption already shown, so the paper step must have run first. updatedLines touches
 * no control; it composes the three lines afresh from finished results and hands them back. Both
 * rely on the position of each field, and the extra plate's string has an order of its own.
 */
#include "book_colour_totals.h"

#include "engine/book_geometry.h"
#include "platform/numeric.h"
#include "platform/prompt_service.h"

namespace tarvex::bookColourTotals {

namespace {

// Empty fields keep their places, so positions stay fixed. An empty string gives one empty field,
// and value() yields an empty text for a field past the end, so a short string leaves a gap in the
// sentence instead of failing.
QStringList fieldsOf(const QString& result)
{
    return result.split(QLatin1Char('@'));
}

// A field of "0" counts as no spot colour, the same as an empty one.
bool hasSpot(const QString& field)
{
    return !field.isEmpty() && num::leadingNumber(field) != 0;
}

// The plate part of a cover (line 0) or inner (line 1) result line.
QString partPlateText(const QStringList& p, EndLine line)
{
    // Plates stand in field 3, colour impressions in 4, films in 5 and the spot colour share in 6.
    // With 4, 16, 8 and 0 there, the text names 4 plates, 16 impressions and 8 films and has no
    // bracket.
    if (!hasSpot(p.value(6)))
        return QStringLiteral("   ") + p.value(3) + QStringLiteral(" 块PS版  ") + p.value(4) +
               QStringLiteral(" 个千色印  ") + p.value(5) + QStringLiteral("P 菲林片");
    return QStringLiteral("   ") + p.value(3) + QStringLiteral(" 块PS版  ") + p.value(4) +
           QStringLiteral(" 个千色印(含专色 ") + p.value(6) +
           (line == EndLine::Cover ? QStringLiteral(" 千色印)  ") : QStringLiteral(" 千色印)   ")) + p.value(5) +
           QStringLiteral("P 菲林片");
}

// The plate part of the extra plate's line: its fields stand in their own order.
QString extraPlateText(const QStringList& e)
{
    // Here plates are field 4, colour impressions 3, the spot share 5 and films 6; reading this
    // string with partPlateText would exchange the figures.
    if (!hasSpot(e.value(5)))
        return QStringLiteral("   ") + e.value(4) + QStringLiteral(" 块PS版  ") + e.value(3) +
               QStringLiteral(" 个千色印  ") + e.value(6) + QStringLiteral("P 菲林片");
    return QStringLiteral("   ") + e.value(4) + QStringLiteral(" 块PS版  ") + e.value(3) +
           QStringLiteral(" 个千色印(含专色 ") + e.value(5) + QStringLiteral(" 千色印)  ") + e.value(6) +
           QStringLiteral("P 菲林片");
}

void showLine(FormControl& line, const QString& caption)
{
    line.setCaption(caption);
    line.setVisible(true);
}

// The caption is emptied too, because ShowPlateTotals appends to whatever text a line holds.
void hideLine(FormControl& line)
{
    line.setVisible(false);
    line.setCaption(QString());
}

} // namespace

// The plate text goes behind the present caption, so each line must hold just its paper text when
// this is called.
void ShowPlateTotals(qint32 printRun, BookPart part, bool hasBlank, qint16 blankPages, const QString& blankKind,
                     BookWindowForm& form, BookWindowState& state, BookHandOver& handOver, PromptService& prompts)
{
    if (part == BookPart::Cover) {
        const QString paper = state.PaperResultTexts[ResultLine::Cover];
        // Stored before the test for empty, so that a missing paper step also clears the cover
        // result of an earlier run.
        handOver.BookCoverResult = paper;
        if (paper.isEmpty()) {
            prompts.show({.text = QStringLiteral("先计算封面纸张")});
            return;
        }
        // PlateQtyText takes an extra plate string and a printing flag for both parts; the cover
        // has no use for them.
        QString unused;
        bool unusedFlag = false;
        handOver.BookCoverResult = handOver.PlateQtyText(printRun, BookPart::Cover, paper, unused, unusedFlag);
        FormControl& line = form.labEndData[EndLine::Cover];
        if (handOver.BookCoverResult.isEmpty())
            hideLine(line);
        else
            showLine(line, line.caption() + partPlateText(fieldsOf(handOver.BookCoverResult), EndLine::Cover));
        return;
    }

    const QString paper = state.PaperResultTexts[ResultLine::Inner];
    // A local copy goes to PlateQtyText, and what it holds after that call decides the third line
    // below.
    QString extra = state.PaperResultTexts[ResultLine::Extra];
    handOver.BookInnerResult = paper;
    if (paper.isEmpty()) {
        prompts.show({.text = QStringLiteral("没有统计纸张")});
        return;
    }
    bool extraHasPrinting = false;
    handOver.BookInnerResult = handOver.PlateQtyText(printRun, BookPart::Inner, paper, extra, extraHasPrinting);
    FormControl& innerLine = form.labEndData[EndLine::Inner];
    if (handOver.BookInnerResult.isEmpty()) {
        hideLine(innerLine);
    } else {
        QString text = innerLine.caption() + partPlateText(fieldsOf(handOver.BookInnerResult), EndLine::Inner);
        // The note on blank pages needs both the flag and a count other than 0, so a set flag with
        // 0 pages adds nothing.
        if (hasBlank && blankPages != 0)
            text += QStringLiteral("   ") + QString::number(blankPages) + QStringLiteral("个空白") + blankKind;
        showLine(innerLine, text);
    }

    FormControl& extraLine = form.labEndData[EndLine::Extra];
    // An extra plate without printing still has its string stored and its line shown, but the
    // caption keeps the paper text alone.
    if (!extra.isEmpty()) {
        handOver.BookExtraPlateResult = extra;
        if (extraHasPrinting) extraLine.setCaption(extraLine.caption() + extraPlateText(fieldsOf(extra)));
        extraLine.setVisible(true);
    } else if (form.Check1.isTicked() || !handOver.BookBlankResult.isEmpty()) {
        // Without an extra plate the line may still carry a text on blank pages, so it stays
        // visible with its caption unchanged.
        extraLine.setVisible(true);
    } else {
        hideLine(extraLine);
    }
}

// An unset entry means "leave the line alone", while an empty text means "clear it"; the caller
// has to keep the two apart.
UpdatedLines updatedLines(const BookHandOver::Results& results, bool mixedImposition, const QString& innerCheckText)
{
    UpdatedLines lines;
    if (!mixedImposition) {
        const QStringList c = fieldsOf(results.cover);
        QString text;
        if (!results.cover.isEmpty()) {
            text = QStringLiteral("封面: ") + c.value(2) + QStringLiteral("拼;  ") + c.value(1) +
                   QStringLiteral("个 千印张;  ") + c.value(0) + QStringLiteral(" 张纸(全张);  ") + c.value(3) +
                   QStringLiteral("块 PS版;  ") + c.value(4);
            text += hasSpot(c.value(6))
                        ? QStringLiteral("个 千色印(含专色 ") + c.value(6) + QStringLiteral(" 千色印); ")
                        : QStringLiteral("个 千色印; ");
            text += c.value(5) + QStringLiteral("P 菲林片");
        }
        // An empty cover result still sets the entry, which clears the line.
        lines.text[0] = text;
    }

    QString inner;
    if (!results.inner.isEmpty()) {
        const QStringList i = fieldsOf(results.inner);
        inner = (mixedImposition ? QString() : QStringLiteral("内页: ")) + i.value(1) + QStringLiteral("个 千印张;  ") +
                i.value(0) + QStringLiteral(" 张纸(全张);  ") + i.value(3) + QStringLiteral("块 PS版;  ") + i.value(4);
        if (hasSpot(i.value(6)))
            inner += QStringLiteral("个 千色印(含专色:") + i.value(6) +
                     (mixedImposition ? QStringLiteral("个 千色印;  ") : QStringLiteral("个千色印;  "));
        else
            inner += QStringLiteral("个 千色印;  ");
        inner += i.value(5) + QStringLiteral("P 菲林片");
    }
    // The number before the first "@" is the count of blanks and all that follows it is their
    // kind: "4@X" adds "4个空白X". A count of 0 adds nothing, and the note appears even when the
    // inner result is empty.
    const QString blankCount = innerCheckText.section(QLatin1Char('@'), 0, 0);
    if (!innerCheckText.isEmpty() && num::leadingNumber(blankCount) != 0)
        inner +=
            QStringLiteral("  ") + blankCount + QStringLiteral("个空白") + innerCheckText.section(QLatin1Char('@'), 1);
    lines.text[1] = inner;

    const QStringList e = fieldsOf(results.extraPlate);
    if (!results.extraPlate.isEmpty() && e.size() >= 8) {
        QString text = QStringLiteral("附加:") + bookGeometry::PressSizeChar(num::toInt16(num::leadingNumber(e[0]))) +
                       (mixedImposition ? QStringLiteral("开版:  ") : QStringLiteral("开版: ")) + e[2] +
                       (mixedImposition ? QStringLiteral(" 个千印张;  ") : QStringLiteral("个 千印张;  ")) + e[1] +
                       QStringLiteral(" 张纸(全张);  ") + e[4] + QStringLiteral("块 PS版;  ") + e[3];
        if (hasSpot(e[5]))
            text += QStringLiteral("个 千色印(含专色 ") + e[5] +
                    (mixedImposition ? QStringLiteral("个千色印);  ") : QStringLiteral("千色印)  "));
        else
            text += QStringLiteral("个 千色印;  ");
        lines.text[2] = text + e[6] + QStringLiteral("P 菲林片");
    } else if (results.extraPlate.isEmpty()) {
        const QStringList b = fieldsOf(results.blank);
        lines.text[2] = results.blank.isEmpty()
                            ? QString()
                            : QStringLiteral("剩余:") + b.value(0) + QStringLiteral("个空白页 所需 ") + b.value(1) +
                                  QStringLiteral(" 张纸(全张)");
    }
    return lines;
}

} // namespace tarvex::bookColourTotals
