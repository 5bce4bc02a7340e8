#pragma once

#include "book_window_form.h"
#include "book_window_state.h"
#include "engine/book_hand_over.h"
#include "platform/prompt_service.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <optional>
#include <vector>

// The book window's calculation without widgets: the checks of its inputs, the reset of a
// calculation, the imposition of cover and inner pages, the leftover pages and their
// solutions, and the paper totals. The routines write the figures into the hand-over and the
// window state and give back what the window shows (captions, rows, messages) as data; the
// window's logic puts it on the form and shows the messages.
namespace tarvex::bookWindow {

// --- Inputs -----------------------------------------------------------------------------------

// The boxes the full check reads, in its order.
enum class InputBox { InnerPages, InnerSheetKai, CoverPages, CoverSheetKai, PrintRun };

struct InputTexts {
    QString productKai;
    QString innerPages;
    QString innerSheetKai;
    QString coverPages;
    QString coverSheetKai;
    QString printRun;
};
InputTexts inputTextsOf(const BookWindowForm& form);
FormControl& boxOf(BookWindowForm& form, InputBox box);

// A refused input: the message and, unless the product 开 was missing, the box that gets the
// focus and the text "0".
struct InputRefusal {
    std::optional<InputBox> box;
    PromptRequest prompt;
};

// The boxes are counts as a clerk writes them (num::writtenCount: "10,000" is 10000), within
// their field; a fraction, a sign or a word is no count, and none is rounded into one.

// The full check before "测 算", "更  新" and "完 成": a product 开, then each box a count of at
// least 1.
std::optional<InputRefusal> ValidateBookInputs(const InputTexts& texts);
// The check of one changed box as it is typed: a count within its field (0 passes), or a figure
// on its way to one ("", "10,").
std::optional<InputRefusal> ValidateBookInputs(InputBox box, const QString& text);

// The count of a box the checks have let through; anything else reads as 0.
qint16 shortValue(const QString& text);
qint32 longValue(const QString& text);

// The cover's own checks on a change of TxtFm: too many pages, pages not in fours, a product
// 开 that the cover sheet cannot carry. The refusal names the box and the text it gets.
struct CoverRefusal {
    CoverInput box;
    QString text;
    PromptRequest prompt;
};
std::optional<CoverRefusal> CheckCoverInput(CoverInput changed, const QString& coverPages, const QString& productKai,
                                            const QString& coverSheetKai);

// --- The window's state ------------------------------------------------------------------------

// Clears the calculation: the solution rows, the colour labels, the result lines and the
// figures the window wrote (the imposed page count stays), and the colour state.
void ResetBookCalculation(BookWindowForm& form, BookWindowState& state, BookHandOver& handOver);
// Locks (false) or releases (true) the inputs while colours are defined. "退 出" is only
// locked here: "完 成" releases it.
void SetBookInputsEnabled(BookWindowForm& form, bool enabled);
// Shows or hides the four solution rows and Check1 together.
void ShowLeftoverOptions(BookWindowForm& form, bool show);

// --- Imposition ---------------------------------------------------------------------------------

// Pages of the book on one printing sheet of `sheetKai`, both sides: 2 × product 开 / sheet 开,
// halves to even. A pair that gives 0 (or a sheet 开 of 0) gives 0.
qint16 pagesPerSheet(qint16 productKai, qint16 sheetKai);
// A figure as the window shows it: its shortest text, a leading "0" below 1.
QString figureText(float value);
// A figure rounded to 3 places, ties on the decimal it shows, held as a single.
float round3(float value);

// Product 开 12 or 20 on a 全开 cover sheet, 24 or 64 on 全开 or 对开, 48 up to 四开: such
// covers are not turned on the sheet.
bool CoverWorkAndTurnExcluded(qint16 productKai, qint16 coverSheetKai);

struct CoverImposition {
    std::optional<PromptRequest> refusal;
    QString caption; // labFmShow
    bool workAndTurnEnabled = false;
    bool workAndTurnTicked = false;
};
// Separate imposition: fills BookCoverFigures and gives labFmShow's caption and "自翻".
CoverImposition ImposeCover(qint16 coverPages, qint16 coverSheetKai, qint16 productKai, BookHandOver& handOver);

// The leftover pages of the inner sheet, and how a smaller sheet takes them.
struct SmallerSheet {
    qint16 rest = 0;
    qint16 kai = 0; // 0: none fits
};
SmallerSheet FindSmallerSheet(qint16 leftover, qint16 productKai);

struct LeftoverClass {
    QString code; // "ok", "NoOk", "NoOky" or "No"
    qint16 smallerKai = 0;
    qint16 notFitting = 0;
    qint16 fitting = 0;
};
LeftoverClass ClassifyLeftover(qint32 pages, qint16 innerSheetPages, qint16 productKai);

struct LeftoverSheet {
    qint16 sheets = 0;
    float full = 0.0f;
};
// `pages` on sheets of `sheetKai`: whole printing sheets (at least 1) and full paper sheets.
// A pair that puts no page on a sheet throws DivisionByZero.
LeftoverSheet LeftoverSheetFigures(qint16 productKai, qint16 pages, qint16 sheetKai);

struct InnerImposition {
    std::optional<PromptRequest> refusal;
    qint32 imposedPages = 0; // the page count, with the cover's in mixed imposition
    QString dataB;           // LabDataB
    QString dataC;           // LabDataC
    // Settled: the paper totals and the colour labels follow. Otherwise rows are offered.
    bool settled = false;
    bool exactFit = false;       // "完 成" is enabled at once
    std::array<QString, 3> rows; // captions of solution rows 0 to 2; empty: not offered
    QString suggestion;          // row 3; empty: none
    int pictureHeight = 2535;
    bool check1Shown = false;
};
// Imposes `innerPages` inner pages (plus the cover's in mixed imposition) on the inner sheet: fills
// BookInnerFigures and, for the paper-only solution, BookBlankFigures; sets the leftover
// fields of `state`. `paperOnly` is Check1 ticked.
InnerImposition ImposeInnerPages(qint16 innerPages, bool paperOnly, BookWindowState& state, BookHandOver& handOver);

struct AppliedSolution {
    std::optional<qint32> innerPages; // the inner page box's new value; "测 算" runs again
    QString dataC;                    // B1 and C3: LabDataC
    int pictureHeight = 0;
};
// Applies solution row `choice` (1 to 3) to the inner page count `innerPages` that the box
// holds; B1 and C3 write their figures.
AppliedSolution ApplyLeftoverSolution(int choice, qint32 innerPages, BookWindowState& state, BookHandOver& handOver);

// --- Totals ------------------------------------------------------------------------------------

struct LineUpdate {
    EndLine line;
    QString caption;
    bool visible = true;
    bool keepVisibility = false; // the line's shown state stays as it is
};
// The paper step of one part: the part's result strings and the result lines that change.
std::vector<LineUpdate> ShowPaperTotals(qint32 printRun, BookPart part, BookWindowState& state, BookHandOver& handOver);

} // namespace tarvex::bookWindow
