/*
 * Works out how a book's cover and inner pages fall on printing sheets and words the results for
 * the book window. Once the input texts pass validation, ImposeCover and ImposeInnerPages store
 * figures in the hand-over; pages that fill no whole sheet are described in the window state, from
 * which ApplyLeftoverSolution carries out the chosen remedy. ShowPaperTotals then turns the stored
 * figures into result lines. The order matters, because the later steps read what the earlier ones
 * left in BookWindowState and BookHandOver.
 */
#include "book_window.h"

#include "engine/book_geometry.h"
#include "platform/errors.h"
#include "platform/numeric.h"
#include "platform/prompt_service.h"

#include <algorithm>

namespace tarvex::bookWindow {

namespace {

const QString kIllegal = QStringLiteral("输入不能为空、为0，或字符输入非法,请重新输入    ");

QString n(qint32 value)
{
    return QString::number(value);
}

struct BoxName {
    InputBox box;
    const char* name;
};
// The order decides which box is reported when several are wrong, because the full check stops at
// its first refusal.
constexpr BoxName kFullCheckOrder[] = {
    {InputBox::InnerPages, "内芯：页码"}, {InputBox::InnerSheetKai, "内芯：印张开幅"},
    {InputBox::CoverPages, "封面：页码"}, {InputBox::CoverSheetKai, "封面：印张开幅"},
    {InputBox::PrintRun, "印刷数量"},
};

// Answers a reference into `texts`, so it is valid only as long as that object. The print run is
// returned after the switch, which gives every path a result.
const QString& textOf(const InputTexts& texts, InputBox box)
{
    switch (box) {
    case InputBox::InnerPages:
        return texts.innerPages;
    case InputBox::InnerSheetKai:
        return texts.innerSheetKai;
    case InputBox::CoverPages:
        return texts.coverPages;
    case InputBox::CoverSheetKai:
        return texts.coverSheetKai;
    case InputBox::PrintRun:
        break;
    }
    return texts.printRun;
}

// The box's count as the clerk writes it ("10,000" is 10000), within its field: the print run
// is a Long, the rest Integers. Nothing when the text is no whole figure ("10000.5", "-5", "1a")
// or beyond the field: a count is never rounded into one.
std::optional<qint32> fieldValue(InputBox box, const QString& text)
{
    const std::optional<qint32> count = num::writtenCount(text);
    // 32767 is the top of a qint16, which is what lets shortValue narrow the count without loss.
    if (!count || (box != InputBox::PrintRun && *count > 32767)) return std::nullopt;
    return count;
}

InputRefusal refusal(InputBox box, const QString& text)
{
    return {box, {.title = QStringLiteral("输入错误"), .text = text, .icon = PromptIcon::Critical}};
}

QString sheetsDivide(qint16 productKai, qint16 sheetKai)
{
    return QStringLiteral("%1 开产品在 %2 开印张上排不下一个页码,请另选一种印张开幅    ").arg(productKai).arg(sheetKai);
}

} // namespace

// The texts fill InputTexts by position. They are all strings, so two swapped lines would still
// compile and put a figure in the wrong field.
InputTexts inputTextsOf(const BookWindowForm& form)
{
    return {form.ComCpKF.text(),
            form.txtBookInput[InnerInput::Pages].text(),
            form.txtBookInput[InnerInput::SheetKai].text(),
            form.TxtFm[CoverInput::Pages].text(),
            form.TxtFm[CoverInput::SheetKai].text(),
            form.TxtYsSL.text()};
}

FormControl& boxOf(BookWindowForm& form, InputBox box)
{
    switch (box) {
    case InputBox::InnerPages:
        return form.txtBookInput[InnerInput::Pages];
    case InputBox::InnerSheetKai:
        return form.txtBookInput[InnerInput::SheetKai];
    case InputBox::CoverPages:
        return form.TxtFm[CoverInput::Pages];
    case InputBox::CoverSheetKai:
        return form.TxtFm[CoverInput::SheetKai];
    case InputBox::PrintRun:
        break;
    }
    return form.TxtYsSL;
}

// The full check before a calculation. The product is tested first and its refusal names no box;
// the other five follow in the order of kFullCheckOrder. Zero is refused here too, which the check
// of a single box does not test for.
std::optional<InputRefusal> ValidateBookInputs(const InputTexts& texts)
{
    if (texts.productKai.isEmpty() || texts.productKai == QStringLiteral("无"))
        return InputRefusal{
            std::nullopt,
            {.title = kNoticeTitle, .text = QStringLiteral("没有输入产品开幅!    "), .icon = PromptIcon::Critical}};
    for (const BoxName& b : kFullCheckOrder) {
        const std::optional<qint32> value = fieldValue(b.box, textOf(texts, b.box));
        if (!value || *value <= 0) return refusal(b.box, QString::fromUtf8(b.name) + kIllegal);
    }
    return std::nullopt;
}

std::optional<InputRefusal> ValidateBookInputs(InputBox box, const QString& text)
{
    // A figure on its way ("", "10,") counts as 0 until its next key, as in the cost boxes; the
    // full check refuses it if it is left so.
    if (fieldValue(box, text) || num::isFigureBegun(text)) return std::nullopt;
    return refusal(box, kIllegal);
}

// InnerPages is passed only to select the 32767 limit; the text may come from another box. Text
// that is no count within that limit gives 0, so "40000" becomes 0 and does not wrap to a negative
// number.
qint16 shortValue(const QString& text)
{
    return static_cast<qint16>(fieldValue(InputBox::InnerPages, text).value_or(0));
}

qint32 longValue(const QString& text)
{
    return fieldValue(InputBox::PrintRun, text).value_or(0);
}

// Besides the message, a refusal carries the box to correct and the text to put in it. Cover pages
// are tested whichever box changed, the sheet against the product only when the sheet box did.
std::optional<CoverRefusal> CheckCoverInput(CoverInput changed, const QString& coverPages, const QString& productKai,
                                            const QString& coverSheetKai)
{
    const qint16 pages = shortValue(coverPages);
    auto refused = [](CoverInput box, const char* text, const QString& message, const QString& title) {
        return CoverRefusal{
            box, QString::fromUtf8(text), {.title = title, .text = message, .icon = PromptIcon::Critical}};
    };
    // Tested before the division by 4, so 12 pages are refused as too many and replaced by 8.
    // Together the two tests let 0, 4 and 8 pass; an unreadable text counts as 0 and passes as
    // well.
    if (pages > 8)
        return refused(CoverInput::Pages, "8", QStringLiteral("抱歉!不支持封面超过8个页码!    "), kNoticeTitle);
    if (pages % 4 != 0)
        return refused(CoverInput::Pages, "4", QStringLiteral("封面页码必须能被4整除,否则无效    "), kNoticeTitle);
    if (changed == CoverInput::SheetKai) {
        const qint16 kai = shortValue(productKai);
        const qint16 sheet = shortValue(coverSheetKai);
        // By pagesPerSheet, product 12 gets 3 or 6 pages on sheets 8 and 4, product 20 gets 5 or
        // 10, and product 24 gets 6 on sheet 8, none a multiple of 4. The replacement sheets, 2
        // for the first two products and 4 for the third, give 12, 20 and 12 pages.
        const bool twelveOrTwenty = (kai == 12 || kai == 20) && (sheet == 8 || sheet == 4);
        if (twelveOrTwenty || (kai == 24 && sheet == 8))
            return refused(CoverInput::SheetKai, twelveOrTwenty ? "2" : "4",
                           n(kai) + QStringLiteral(" 开产品不能用 ") + n(sheet) + QStringLiteral(" 开纸张印刷.    "),
                           QStringLiteral("错误"));
    }
    return std::nullopt;
}

// Takes the window back to the state before a calculation while leaving the typed inputs alone.
// The solution case, the pages to add or remove and ExtraPressChosen are not touched, so a choice
// kept by ApplyLeftoverSolution outlives a reset.
void ResetBookCalculation(BookWindowForm& form, BookWindowState& state, BookHandOver& handOver)
{
    for (int i = 0; i < form.OptSel.size(); ++i) {
        form.OptSel.at(i).setValue(0);
        form.OptSel.at(i).setVisible(false);
    }
    form.Check1.setVisible(false);
    form.LabColorA.setVisible(false);
    form.LabColorB.setVisible(false);
    form.LabDataB.setCaption(QString());
    form.LabDataC.setCaption(QString());

    form.PicOptFN.setHeight(2535);
    // Placed from the picture's height, so that height has to be set first.
    form.FraSTp.setTop(form.PicOptFN.top() + form.PicOptFN.height() + 100);
    form.FraSTp.setVisible(false);
    form.labFmShow.setCaption(QString());
    form.Check2.setValue(0);
    form.Check2.setEnabled(false);

    for (const ColourRowBox box :
         {ColourRowBox::Colours, ColourRowBox::SpotColours, ColourRowBox::Plates, ColourRowBox::ColourImpressions})
        for (NamedControls<ColourRowBox>* row : {&form.TxtSA, &form.TxtSB, &form.TxtSC})
            (*row)[box].setText(QStringLiteral("0"));
    // The plate, cover, inner, extra-plate and blank figures; the imposed page count stays.
    handOver.startOver();
    for (int i = 0; i < form.labEndData.size(); ++i)
        form.labEndData.at(i).setCaption(QString());
    state.RowResultTexts.clear();

    state.CoverColoursDefined = false;
    state.InnerColoursDefined = false;
    state.LeftoverCode.clear();
    state.InnerCheckText.clear();
    state.InnerPageTotal = 0;
    form.Label9.setVisible(false);
}

void SetBookInputsEnabled(BookWindowForm& form, bool enabled)
{
    for (FormControl* c : {&form.txtBookInput[InnerInput::Pages], &form.txtBookInput[InnerInput::SheetKai],
                           &form.TxtFm[CoverInput::Pages], &form.TxtFm[CoverInput::SheetKai], &form.CmdNoOk,
                           &form.Option1[Imposition::Mixed], &form.Option1[Imposition::Separate], &form.ComCpKF,
                           &form.TxtYsSL, &form.CmdAnnel, &form.LeftRighe, &form.Image2})
        c->setEnabled(enabled);
    // CmdExit is only ever switched off here; a call with true leaves it as it is.
    if (!enabled) form.CmdExit.setEnabled(false);
}

void ShowLeftoverOptions(BookWindowForm& form, bool show)
{
    for (int i = 0; i < form.OptSel.size(); ++i)
        form.OptSel.at(i).setVisible(show);
    form.Check1.setVisible(show);
}

// Pages on both sides of one printing sheet: product 16 on sheet 2 gives 2 * 16 / 2 = 16. Halves
// round to even, so 25 on 4 gives 12.5 and then 12. The answer 0 stands for a sheet that is not
// positive, a result that rounds to nothing (product 1 on sheet 8) or one beyond a qint16; callers
// must test for it before they divide.
qint16 pagesPerSheet(qint16 productKai, qint16 sheetKai)
{
    if (sheetKai <= 0) return 0;
    const double pages = num::roundHalfEven(2.0 * productKai / sheetKai);
    return pages > 0 && pages <= 32767 ? static_cast<qint16>(pages) : qint16{0};
}

QString figureText(float value)
{
    return num::plainText(value);
}

// Rounds the decimal that shownDecimal gives for the value and not the float itself, so figures
// and captions agree to three places.
float round3(float value)
{
    return num::roundSingle(num::shownDecimal(value), 3);
}

// Decides only the first tick. ImposeCover still enables the option for these pairs when the up
// count is even, so the user can tick it.
bool CoverWorkAndTurnExcluded(qint16 productKai, qint16 coverSheetKai)
{
    switch (productKai) {
    case 12:
    case 20:
        return coverSheetKai == 1;
    case 24:
    case 64:
        return coverSheetKai == 1 || coverSheetKai == 2;
    case 48:
        return coverSheetKai == 1 || coverSheetKai == 2 || coverSheetKai == 4;
    default:
        return false;
    }
}

CoverImposition ImposeCover(qint16 coverPages, qint16 coverSheetKai, qint16 productKai, BookHandOver& handOver)
{
    CoverImposition result;
    const qint16 perSheet = pagesPerSheet(productKai, coverSheetKai);
    auto refuse = [&result](const QString& text) {
        result.refusal = PromptRequest{.title = kNoticeTitle, .text = text, .icon = PromptIcon::Critical};
        return result;
    };
    // Also guards the arithmetic below, where both perSheet and coverPages serve as divisors.
    if (perSheet == 0 || coverPages <= 0) return refuse(sheetsDivide(productKai, coverSheetKai));

    const QString tail = QStringLiteral(" 开版面,请另选一种封面开幅试试    ");
    qint16 upCount = 1;
    bool fewerPagesThanSheet = false;
    if (coverPages >= perSheet) {
        // Pages beyond one sheet must divide a sheet evenly. With 6 pages on a sheet an 8-page
        // cover leaves 2 and passes; with 5 it leaves 3 and is refused. Testing for 0 first keeps
        // the remainder from dividing by zero. The up count stays 1 in this branch.
        const qint16 rest = coverPages - perSheet;
        if (rest != 0 && perSheet % rest != 0)
            return refuse(QStringLiteral("剩余 ") + n(rest) + QStringLiteral(" 个封面页码不足组成一个 ") +
                          n(coverSheetKai) + tail);
    } else {
        if (perSheet % coverPages != 0)
            return refuse(n(coverPages) + QStringLiteral(" 个封面页码不足组成一个 ") + n(coverSheetKai) + tail);
        upCount = perSheet / coverPages;
        fewerPagesThanSheet = true;
    }

    const float sheets = static_cast<float>(coverPages) / static_cast<float>(perSheet);
    const float full = sheets / static_cast<float>(coverSheetKai);
    // Stored unrounded; the rounding to three places below is for the caption only.
    handOver.BookCoverFigures[CoverFigure::UpCount] = upCount;
    handOver.BookCoverFigures[CoverFigure::PrintingSheets] = sheets;
    handOver.BookCoverFigures[CoverFigure::FullSheets] = full;

    const QString s1 = figureText(round3(sheets));
    const QString s2 = figureText(round3(full));
    const QString head = QStringLiteral("封面(每本) ") + n(coverPages) + QStringLiteral(" 个页码,  ") + s1 +
                         QStringLiteral(" 个印张(双面),  ");
    if (coverPages != 8)
        result.caption =
            head + QStringLiteral("可 ") + n(upCount) + QStringLiteral(" 拼,  ") + s2 + QStringLiteral(" 张纸(全张)");
    else
        result.caption = head + QStringLiteral("每个印张(各) ") + n(upCount) + QStringLiteral(" 拼,  ") + s2 +
                         (fewerPagesThanSheet ? QStringLiteral("  纸张(全张)") : QStringLiteral(" 张纸(全张)"));

    // An odd up count, such as 1, rules the option out. Product 24 on sheet 2 with 4 pages is 6
    // up, so it is enabled, yet left unticked because the pair is excluded.
    result.workAndTurnEnabled = upCount % 2 == 0;
    result.workAndTurnTicked = result.workAndTurnEnabled && !CoverWorkAndTurnExcluded(productKai, coverSheetKai);
    return result;
}

// Tries the sheets from the largest down and takes the first that the leftover fills and whose
// page count is a multiple of 4. For product 16 and 12 leftover pages, 32 and 16 are too many and
// sheet 4 takes 8, leaving a rest of 4. A `kai` of 0 means that none fits.
SmallerSheet FindSmallerSheet(qint16 leftover, qint16 productKai)
{
    for (const qint16 kai : {1, 2, 4, 8}) {
        const qint16 pages = pagesPerSheet(productKai, kai);
        if (pages > 0 && pages % 4 == 0 && pages <= leftover) return {static_cast<qint16>(leftover - pages), kai};
    }
    return {leftover, 0};
}

// Sorts the leftover into four codes. With product 16 on 32-page sheets, 128 pages give "ok"; 130
// leave 2, too few for any smaller sheet, so "No"; 136 leave 8, which fill sheet 4, so "NoOk"; 140
// leave 12, of which 8 fit sheet 4 and 4 do not, so "NoOky".
LeftoverClass ClassifyLeftover(qint32 pages, qint16 innerSheetPages, qint16 productKai)
{
    if (innerSheetPages <= 0) throw OperationError::divisionByZero();
    const auto leftover = static_cast<qint16>(pages % innerSheetPages);
    if (leftover == 0) return {QStringLiteral("ok")};
    const SmallerSheet smaller = FindSmallerSheet(leftover, productKai);
    if (smaller.kai == 0) return {QStringLiteral("No")};
    if (smaller.rest > 0)
        return {QStringLiteral("NoOky"), smaller.kai, smaller.rest, static_cast<qint16>(leftover - smaller.rest)};
    return {QStringLiteral("NoOk"), smaller.kai, 0, leftover};
}

// Sheets are counted whole and at least 1, while the paper is the real share. For product 16, 12
// pages on a 32-page full sheet count as 1 sheet but 0.375 of the paper.
LeftoverSheet LeftoverSheetFigures(qint16 productKai, qint16 pages, qint16 sheetKai)
{
    const qint16 perSheet = pagesPerSheet(productKai, sheetKai);
    if (perSheet == 0) throw OperationError::divisionByZero();
    const auto sheets = static_cast<qint16>(std::max(1, pages / perSheet));
    return {sheets, static_cast<float>(pages) / static_cast<float>(perSheet) / static_cast<float>(sheetKai)};
}

// Splits the pages into whole sheets and a leftover, then either settles the matter or words up to
// three remedies. It reads the product, the inner sheet, the cover pages, the imposition and
// ExtraPressChosen from the state, so these must be set before the call. A refusal returns before
// state or hand-over change.
InnerImposition ImposeInnerPages(qint16 innerPages, bool paperOnly, BookWindowState& state, BookHandOver& handOver)
{
    InnerImposition result;
    const qint16 perSheet = pagesPerSheet(state.ProductKai, state.InnerSheetKai);
    if (perSheet == 0) {
        result.refusal = PromptRequest{.title = kNoticeTitle,
                                       .text = sheetsDivide(state.ProductKai, state.InnerSheetKai),
                                       .icon = PromptIcon::Critical};
        return result;
    }
    const bool mixed = state.MixedImposition;
    const qint16 innerBox = innerPages;
    // With the cover's pages the count may pass the inner box's field.
    qint32 pages = innerPages;

    // Judged on the inner pages alone, before the cover is added. With 32-page sheets, 124
    // separate pages bring the advice to mix, as 128 fill 4 sheets. It reaches the result only
    // when a leftover still has to be solved, since the settled cases return earlier.
    QString hint;
    if (mixed && pages % perSheet == 0)
        hint = QStringLiteral("建议封面单独拼,这样正好");
    else if (!mixed && (pages + 4) % perSheet == 0)
        hint = QStringLiteral("建议封面和内芯混合拼,这样正好.(如纸张相同)");

    if (mixed) pages += state.CoverPages;
    result.imposedPages = pages;
    auto& inner = handOver.BookInnerFigures;
    inner[InnerFigure::ImposedPages] = pages;
    const qint32 sheets = pages / perSheet;
    // 140 pages on 32-page sheets make 4 sheets and leave 12.
    const auto leftover = static_cast<qint16>(pages - perSheet * sheets);
    state.LeftoverPages = leftover;
    const LeftoverClass leftoverClass = ClassifyLeftover(pages, perSheet, state.ProductKai);

    // These figures cover the whole sheets only. The leftover joins them, or goes to the
    // extra-plate figures, when ApplyLeftoverSolution settles it.
    inner[InnerFigure::PagesPlaced] = static_cast<float>(perSheet * sheets);
    inner[InnerFigure::PrintingSheets] = sheets;
    inner[InnerFigure::FullSheets] = round3(static_cast<float>(sheets) / static_cast<float>(state.InnerSheetKai));

    const QString figures = figureText(inner[InnerFigure::PagesPlaced]) + QStringLiteral(" 个页码,可拼 ") +
                            figureText(inner[InnerFigure::PrintingSheets]) +
                            QStringLiteral(" 个印张(双面)   纸张(全张):") + figureText(inner[InnerFigure::FullSheets]);
    if (leftover == 0) {
        result.dataB = (mixed ? QStringLiteral("包括封面(每本) ") : QStringLiteral("内页(每本) ")) + figures;
        result.dataC = QStringLiteral("剩余 0  个页码");
        result.pictureHeight = 945;
        result.settled = true;
        result.exactFit = true;
        return result;
    }

    result.dataB = (mixed ? QStringLiteral("包括封面其中(每本) ") : QStringLiteral("内页其中(每本) ")) + figures;
    result.dataC = QStringLiteral("剩余 ") + n(leftover) + QStringLiteral("  个页码,解决办法:");
    result.check1Shown = true;

    // The leftover is booked as blank pages and no remedy is offered. A full sheet holds 2 *
    // ProductKai pages, so 12 pages of product 16 take 0.375 sheets. LeftoverPages goes to 0
    // because those pages are now accounted for as blanks.
    if (paperOnly) {
        result.dataC += QStringLiteral("---只计算纸张和装订费,其它不管");
        handOver.BookBlankFigures[BlankFigure::Pages] = leftover;
        handOver.BookBlankFigures[BlankFigure::FullSheets] =
            round3(static_cast<float>(leftover) / static_cast<float>(2 * state.ProductKai));
        state.LeftoverCode = QStringLiteral("A0");
        state.LeftoverPages = 0;
        result.settled = true;
        return result;
    }

    const QString more = QStringLiteral("增加 ") + n(perSheet - leftover) + QStringLiteral(" 个页码");
    const QString asItIs = QStringLiteral("剩余页码纸张按实算,其它材料和印工仍按 ") +
                           bookGeometry::PressSizeChar(state.InnerSheetKai) + QStringLiteral(" 开版计算");
    const QString smallerPress = QStringLiteral("剩余页码用 ") + bookGeometry::PressSizeChar(leftoverClass.smallerKai) +
                                 QStringLiteral(" 开机印刷 ");
    std::array<QString, 3>& rows = result.rows;
    if (leftoverClass.code == QStringLiteral("No")) {
        // Case A: no smaller sheet takes the leftover. For 130 pages on 32-page sheets the rows
        // offer 30 more, 2 fewer, or running the 2 on the inner sheet size, which is why
        // ExtraSheetKai is the inner sheet here.
        state.SolutionCase = QStringLiteral("A");
        rows = {more, QStringLiteral("减少 ") + n(leftover) + QStringLiteral(" 个页码"), asItIs};
        state.PagesToAdd = static_cast<qint16>(perSheet - leftover);
        state.PagesToRemove = leftover;
        state.ExtraSheetKai = state.InnerSheetKai;
    } else if (leftoverClass.code == QStringLiteral("NoOk")) {
        state.SolutionCase = QStringLiteral("B");
        state.ExtraSheetKai = leftoverClass.smallerKai;
        // Set when an earlier pass ended in case C and its second remedy was chosen. For product
        // 16, 140 pages less 4 come back as 136, whose 8 leftover pages were already meant for
        // sheet 4, so that press is the only row and nothing is to be added or removed.
        if (state.ExtraPressChosen) {
            rows = {smallerPress, QString(), QString()};
            state.PagesToAdd = 0;
            state.PagesToRemove = 0;
            result.pictureHeight = 945;
        } else {
            rows = {more, QStringLiteral("减少 ") + n(leftover) + QStringLiteral(" 个页码"), smallerPress};
            state.PagesToAdd = static_cast<qint16>(perSheet - leftover);
            state.PagesToRemove = leftover;
        }
    } else {
        state.SolutionCase = QStringLiteral("C");
        rows = {more,
                QStringLiteral("减少 ") + n(leftoverClass.notFitting) + QStringLiteral(" 个页码,其它 ") +
                    n(leftoverClass.fitting) + QStringLiteral(" 个页码用 ") +
                    bookGeometry::PressSizeChar(leftoverClass.smallerKai) + QStringLiteral(" 开机印刷"),
                asItIs};
        // Case C: only part of the leftover fits a smaller sheet. Of 12 pages 8 fit and 4 do not,
        // so removing means taking off 4, not 12.
        state.PagesToAdd = static_cast<qint16>(perSheet - leftover);
        state.PagesToRemove = leftoverClass.notFitting;
        state.ExtraSheetKai = leftoverClass.smallerKai;
        // Set before the user has chosen; ApplyLeftoverSolution clears it again unless the second
        // remedy is taken.
        state.ExtraPressChosen = true;
    }
    // Removing pages is no solution when it would leave no inner pages at all (in mixed
    // imposition the cover's pages count in the leftover but come off the inner box).
    if (state.PagesToRemove > 0 && innerBox - state.PagesToRemove <= 0) rows[1].clear();

    if (!hint.isEmpty()) {
        result.suggestion = hint;
        result.pictureHeight = 2535;
    }
    return result;
}

// Carries out the remedy the user picked; `choice` counts from 1, while the rows count from 0.
// Adding or removing pages only answers a new inner page count and books no figures, so the pages
// have to be imposed again with it. The other remedies book the leftover at once through `settle`.
AppliedSolution ApplyLeftoverSolution(int choice, qint32 innerPages, BookWindowState& state, BookHandOver& handOver)
{
    AppliedSolution result;
    const QString& kase = state.SolutionCase;
    const bool caseA = kase == QStringLiteral("A");
    const bool caseC = kase == QStringLiteral("C");
    const bool caseB = kase == QStringLiteral("B");
    // Case B with the press already chosen shows a single row, so there choice 1 means the smaller
    // press and not adding pages.
    const bool fullRows = caseA || caseC || (caseB && !state.ExtraPressChosen);
    const qint16 leftover = state.LeftoverPages;

    auto settle = [&](const QString& code, qint16 sheetKai) {
        const LeftoverSheet figures = LeftoverSheetFigures(state.ProductKai, leftover, sheetKai);
        const float t = round3(figures.full);
        result.pictureHeight = 950;
        state.LeftoverCode = code;
        // "C3" runs the leftover on the inner sheet size, so it is added to the inner figures: 140
        // pages go from 4 sheets to 5 and, on full sheets, from 4 to 4.375 of paper. Because it
        // adds, settling the same leftover twice would count it twice. The other code uses a
        // different sheet size and fills the extra-plate figures: 8 pages of product 16 on sheet 4
        // are 1 sheet and 0.25 of paper.
        if (code == QStringLiteral("C3")) {
            result.dataC = QStringLiteral("剩余 ") + n(leftover) + QStringLiteral(" 个页码 用 ") + n(figures.sheets) +
                           (caseA ? QStringLiteral("个印张 纸张(全张):") : QStringLiteral(" 个印张 纸张(全张):")) +
                           figureText(t);
            auto& inner = handOver.BookInnerFigures;
            inner[InnerFigure::PrintingSheets] = round3(inner[InnerFigure::PrintingSheets] + figures.sheets);
            inner[InnerFigure::FullSheets] = round3(inner[InnerFigure::FullSheets] + t);
        } else {
            result.dataC = QStringLiteral("剩余 ") + n(leftover) + QStringLiteral(" 个页码 用 ") + n(figures.sheets) +
                           QStringLiteral("个 ") + bookGeometry::PressSizeChar(sheetKai) +
                           QStringLiteral("开印张  纸张(全张):") + figureText(t);
            auto& extra = handOver.BookExtraPlateFigures;
            extra[ExtraPlateFigure::PagesPlaced] = leftover;
            extra[ExtraPlateFigure::PrintingSheets] = figures.sheets;
            extra[ExtraPlateFigure::FullSheets] = t;
        }
    };

    bool keepExtraPress = false;
    if (fullRows && choice == 1) {
        // `innerPages` excludes the cover even in mixed imposition. With 136 inner and 4 cover
        // pages 12 are left over; adding 20 gives 156, and with the cover 160, exactly 5 sheets of
        // 32.
        result.innerPages = innerPages + state.PagesToAdd;
    } else if (fullRows && choice == 2) {
        result.innerPages = innerPages - state.PagesToRemove;
        keepExtraPress = caseC;
    } else if ((caseA || caseC) && choice == 3) {
        settle(QStringLiteral("C3"), state.InnerSheetKai);
    } else if (caseB && ((!state.ExtraPressChosen && choice == 3) || (state.ExtraPressChosen && choice == 1))) {
        settle(QStringLiteral("B1"), state.ExtraSheetKai);
    }
    // Every other outcome drops the flag, also a choice that matches no row; if it stayed set, a
    // later case B would offer only the smaller press.
    if (!keepExtraPress) state.ExtraPressChosen = false;
    return result;
}

// Words the paper needed for the whole run, one part of the book a call, and answers the lines to
// change. The hand-over returns its quantities as one text split by "@", and the position of a
// field differs between cover, inner and extra plate. A missing field reads as empty text.
std::vector<LineUpdate> ShowPaperTotals(qint32 printRun, BookPart part, BookWindowState& state, BookHandOver& handOver)
{
    std::vector<LineUpdate> lines;
    const QString pre = state.MixedImposition ? QString() : QStringLiteral("内页: ");
    if (part == BookPart::Cover) {
        QString unused;
        const QString cover = handOver.PaperQtyText(printRun, BookPart::Cover, unused);
        handOver.BookCoverResult = cover;
        state.PaperResultTexts[ResultLine::Cover] = cover;
        if (cover.isEmpty()) {
            lines.push_back({EndLine::Cover, QString(), true, true});
            return lines;
        }
        const QStringList c = cover.split(QLatin1Char('@'));
        // In the cover's text, field 0 is the full sheets, 1 the thousand impressions and 2 the up
        // count.
        const QString text = QStringLiteral("封面: ") + c.value(2) + QStringLiteral(" 拼, ") + c.value(1) +
                             QStringLiteral(" 个千印张, ") + c.value(0) + QStringLiteral(" 张纸(全张)");
        state.RowResultTexts[ResultLine::Cover] = text;
        lines.push_back({EndLine::Cover, text, true});
        return lines;
    }

    auto& extraFigures = handOver.BookExtraPlateFigures;
    // A division already set is kept; only 0 is replaced by the extra sheet, and this is done
    // before PaperQtyText is called.
    if (extraFigures[ExtraPlateFigure::Division] == 0.0f)
        extraFigures[ExtraPlateFigure::Division] = state.ExtraSheetKai;
    QString extra;
    const QString inner = handOver.PaperQtyText(printRun, BookPart::Inner, extra);
    handOver.BookInnerResult = inner;
    state.PaperResultTexts[ResultLine::Inner] = inner;
    // With an empty text no update is sent for the inner line, yet the extra or blank line below
    // is still worked out.
    if (!inner.isEmpty()) {
        const QStringList i = inner.split(QLatin1Char('@'));
        const QString text =
            pre + i.value(1) + QStringLiteral(" 个千印张, ") + i.value(0) + QStringLiteral(" 张纸(全张)");
        state.RowResultTexts[ResultLine::Inner] = text;
        lines.push_back({EndLine::Inner, text, true, true});
    }
    if (!extra.isEmpty()) {
        handOver.BookExtraPlateResult = extra;
        state.PaperResultTexts[ResultLine::Extra] = extra;
        const QStringList e = extra.split(QLatin1Char('@'));
        // The fields sit one place later than in the inner text: the paper is field 1, the
        // thousand impressions field 2.
        const QString text = QStringLiteral("附加") + bookGeometry::PressSizeChar(state.ExtraSheetKai) +
                             QStringLiteral("开版") + pre + e.value(2) + QStringLiteral(" 个千印张, ") + e.value(1) +
                             QStringLiteral(" 张纸(全张)");
        state.RowResultTexts[ResultLine::Extra] = text;
        lines.push_back({EndLine::Extra, text, true});
        return lines;
    }
    // Blank pages share the window line and the row text of the extra plate, so they are asked for
    // only when there is no extra plate. When both are empty the line is emptied.
    const QString blank = handOver.BlankQtyText(printRun);
    handOver.BookBlankResult = blank;
    if (blank.isEmpty()) {
        lines.push_back({EndLine::Extra, QString(), false});
        return lines;
    }
    const QStringList b = blank.split(QLatin1Char('@'));
    const QString text = QStringLiteral("剩余:") + b.value(0) + QStringLiteral("个空白页 所需") + b.value(1) +
                         QStringLiteral(" 张纸(全张)");
    state.RowResultTexts[ResultLine::Extra] = text;
    lines.push_back({EndLine::Extra, text, true});
    return lines;
}

} // namespace tarvex::bookWindow
