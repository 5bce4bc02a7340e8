#pragma once

#include "book_window_form.h"
#include "book_window_state.h"
#include "engine/book_hand_over.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The colour panels of the book window (cover row, inner rows A to C in FraSTp) and the
// calculation behind them: the page balancing between the rows, the pages still to be set,
// the checks of a row and of the page sum, the plates, colour impressions and films of a row
// and of the cover, the blank rows and the colour specifications handed over. Widget-free:
// the panel's controls live on the window's form, and every change of a row box runs its
// handler at once through `controlChanged`, so a chain of balancing writes runs as the user
// would see it. Its member functions live in one file per job: book_colour_panel.cpp (the
// controls, their changes, the panels opening and closing), book_colour_layout.cpp,
// book_colour_rows.cpp (the rows and their balancing), book_colour_checks.cpp,
// book_colour_plates.cpp (plates, impressions and films) and book_colour_results.cpp (what the
// panels leave, and the hand-over).
namespace tarvex {

class PromptService;

enum class CoverColourBox { Front, Back, SpotColours, Plates, ColourImpressions, Films };
// The label-buttons "测算" of rows A to C and "完成" of the cover row.
enum class RowButton { A, B, C, Cover };
enum class SpotAreaItem { Quarter, Half, ThreeQuarters, AboveThreeQuarters };
// The parts a colour row describes.
enum class ColourPart { Cover, A, B, C };

// What a row's check decided.
enum class RowVerdict { Accepted, Refused, Blank };

// The text of a part as the messages name it: "Fm", "A", "B", "C".
QString partLetter(ColourPart part);

// Where the spot-area menu opens for a spot box placed at `boxPlace` (twips of the window's
// client area) with width `boxWidth`: right of the box, at its top.
QPoint spotMenuPlace(QPoint boxPlace, int boxWidth);
// The screen pixel the pointer goes to for a menu at `at`, the window's top left being
// `windowTopLeft` (twips of the screen): rounded to whole pixels.
QPoint spotMenuPointer(QPoint at, QPoint windowTopLeft, double twipsPerPixelX, double twipsPerPixelY);

class ColourPanelModel {
  public:
    ColourPanelModel(BookWindowForm& form, BookWindowState& state, BookHandOver& handOver, PromptService& prompts);
    ColourPanelModel(const ColourPanelModel&) = delete;
    ColourPanelModel& operator=(const ColourPanelModel&) = delete;

    // --- The panel's own controls, on the window's form -----------------------------------
    FormControl FraColorTp; // holds the rows
    FormControl fraFmTp;    // the cover row
    NamedControls<CoverColourBox> TxtFmS;
    NamedControls<RowButton> labSok;
    NamedControls<InnerColourRow> LabtFH2; // "*", "页" (blank pages) or "面" (blank sides)
    FormControl Label6;                    // heading of the inner rows
    FormControl LabSyMsg;                  // what the page box beside it counts
    FormControl TxtTemp;                   // pages still to be set
    FormControl labColorOk;                // "完成" of the inner panel
    FormControl mColorMJ;                  // the spot-area menu "专色面积"
    NamedControls<SpotAreaItem> menuZsMJ;
    // The fixed captions of the rows, in the order they stand.
    std::vector<std::unique_ptr<FormControl>> captions;

    // --- What the window gives ----------------------------------------------------------------
    // Shows the spot-area menu beside `spotBox`; the window moves the pointer there and runs
    // menuZsMJ_Click for the item chosen. Dismissed, nothing happens.
    std::function<void(FormControl& spotBox)> openSpotMenu;
    // Locks (false) or releases the book inputs while a panel is open.
    std::function<void(bool enabled)> setBookInputsEnabled;
    // The paper step of the inner pages, which the blank rows change.
    std::function<void()> showInnerPaperTotals;
    // The book's inputs checked as "测 算" checks them, before "完 成" or "更  新" makes anything
    // of them: told and true when refused. The print run is then the box's.
    std::function<bool()> inputsRefused;

    // Runs the panel's handler of a change; false when the control is none of the panel's.
    bool controlChanged(FormControl& control, ControlProperty property);

    // --- The label-buttons and menus ----------------------------------------------------------
    void LabColorA_Click();
    void LabColorB_Click();
    void menuZsMJ_Click(SpotAreaItem item);
    // Row "测算" (A to C) and the cover's "完成".
    void labSok_Click(RowButton button);
    // "完成" of the inner panel.
    void labColorOk_Click();

    // --- The rows ---------------------------------------------------------------------------
    NamedControls<ColourRowBox>& innerRow(InnerColourRow row);
    void BalanceRowPages(InnerColourRow row);
    void BalanceRowPagesFixedC(InnerColourRow row);
    // The pages set so far: "Z:" and the pages to set first, then one entry per computed row.
    const QStringList& allocatedRows() const { return m_allocatedRows; }
    void ForgetRowAllocation(InnerColourRow row);
    void RecordRowAllocation(InnerColourRow row, qint16 pages);
    const QString& spotMenuTarget() const { return m_spotMenuTarget; }

    // --- Checks -----------------------------------------------------------------------------
    // A row ("Fm" for the cover with front, back and spot colours) with the remainder rule of
    // its caller ("C" when it may hold blank pages as the last row in use).
    RowVerdict CheckColourRow(ColourPart part, const QString& first, const QString& second, const QString& spot,
                              int rowIndex, const QString& rule);
    // The rows' pages exceed the pages to distribute: told, and the inner "完成" disabled.
    bool CheckPageSum();
    // Colours still undefined; told only in mode 1.
    bool CheckColoursDefined(int mode);

    // --- Plates, impressions, films -------------------------------------------------------
    // The PS plates of a row; nothing when the row cannot be computed (told, unless the
    // pages or colours are 0).
    std::optional<double> ComputeRowPlates(qint16 pages, qint16 colours, qint16 sheetKai, const QString& rule,
                                           int rowIndex, float& impressions, float& films);
    // Films of a row counted as whole forms (leftover code "C3"): one full side of the sheet
    // and the pages beyond it on the trimmed size.
    float ForcedFormFilms(qint16 pages, qint16 pagesPerForm, qint16 sheetKai, qint16 colours);
    // The cover's plates from its boxes and imposition.
    float ComputeCoverPlates(const QString& series, qint16& front, qint16& back, float& impressions, float& films);
    // Blank rows: their pages and kind, and the inner and blank figures they change.
    void ApplyBlankPages(qint16& blankPages, bool& hasBlank, QString& blankKind);
    void BuildColourSpecs();

    // --- Hand-over ------------------------------------------------------------------------
    // "完 成": the four results for the print run and, when the colours are complete and the
    // print run unchanged since they were, the book's size and description. True when the
    // book was handed over and the window hides itself.
    bool CmdNoOk_Click();
    // "更  新": the four results and the result lines for a changed print run.
    void CmdUpd_Click();
    // The book's description as the inputs and the colour definition give it, its counts whole
    // figures. A count that is none throws OperationError.
    BookSummaryFields summaryFields() const;

    // Empties the allocation list and the spot-menu target for a new calculation.
    void startOver();

  private:
    void design();
    void TxtFmS_Change(CoverColourBox index);
    void innerRow_Change(InnerColourRow row, ColourRowBox index);
    void Label6_Change();
    void Check2_Click();
    // A typed box that holds no whole count is put back to 0 (told unless it was emptied);
    // `what` names it in the message. True when it was.
    bool refusedCount(FormControl& box, const QString& what);
    void computeInnerRow(InnerColourRow row);
    void finishCover();
    void closeCoverPanel();
    bool closeInnerPanel();
    void showRemaining(qint32 remaining);
    bool isBlue(const FormControl& label) const;
    qint16 whole(const FormControl& box) const;
    qint16 innerSheetPages() const;

    BookWindowForm& m_form;
    BookWindowState& m_state;
    BookHandOver& m_handOver;
    PromptService& m_prompts;
    QStringList m_allocatedRows;
    QString m_spotMenuTarget;
};

} // namespace tarvex
