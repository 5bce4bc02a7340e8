#pragma once

#include "context/popup_service.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// What the quotation window's logic asks of others: of the window's widgets (the modal
// windows it opens; pop-up menus are context/popup_service.h's), of the cost panels and of the
// job inputs. The window class gives the real ones; tests give recording ones.
namespace tarvex {

class CorelLinkSettings;
class FormControl;
enum class QuoteTab;

// The user's own acts on a control, which the widgets report: clicks, mouse presses,
// releases and moves, double clicks, and leaving a box.
enum class UserEvent { Click, DblClick, MouseDown, MouseUp, MouseMove, LostFocus };
struct MouseInput {
    bool leftButton = true;
    QPoint at; // twips, in the control
};

// The windows the quotation window opens, and what it does to itself.
class QuotationWindows {
  public:
    virtual ~QuotationWindows() = default;
    // The window shows itself (not modally) while it is still loading.
    virtual void showSelf() = 0;
    // The first-use notice (frmOnlySy2), modal; it may change the pricing mode and the
    // first-use state.
    virtual void showFirstUseNotice() = 0;
    // The pricing-mode explanation (frmModHelp), modal.
    virtual void showModeHelp() = 0;
    // The drawing program's link settings (FrmOpt), modal.
    virtual void showCorelLinkSettings(CorelLinkSettings& settings) = 0;
    // The about box with its title line, modal.
    virtual void showAbout(const QString& titleLine) = 0;
    // Keeps the window above all others, or lets it go back among them.
    virtual void setTopMost(bool topMost) = 0;
    // The window steps aside while another stands in its place; showSelf brings it back.
    virtual void hideSelf() = 0;
    // The book calculation window (frmNxInput): loaded unseen, shown modally until it hides
    // itself (loaded first when it is not), and unloaded. Its results are the book strings of
    // the engine's hand-over, written by its "完 成".
    virtual void loadBookWindow() = 0;
    virtual bool bookWindowLoaded() const = 0;
    virtual void showBookWindow() = 0;
    virtual void unloadBookWindow() = 0;
    // The box of the form that has the keyboard focus, nothing when none has it. A command that
    // takes no focus of its own (a menu's) leaves it there, still being typed into.
    virtual FormControl* focusedBox() = 0;
};

// What the cost panels do for the rest of the window: fill and price the panels from a
// job's item list, total them, show the gross profit, the cancelled items and the
// production summary, and keep the quote records.
class ResultPanels {
  public:
    virtual ~ResultPanels() = default;
    virtual void SortCostItems(const QStringList& items) = 0;
    virtual void SumQuotation() = 0;
    virtual void ShowGrossProfit() = 0;
    virtual void ShowCancelledList() = 0;
    virtual void RebuildQuoteItems() = 0;
    virtual void ShowPlateParams(bool createLines) = 0;
    // No figure of a result on screen: unit price, money summary, gross profit.
    virtual void ClearResult() = 0;
};

// What the job inputs do for the rest of the window: the material lists from the pricing
// database, the sheet-format row and the reference prices behind the cost rows.
class JobInputs {
  public:
    virtual ~JobInputs() = default;
    virtual void LoadKindCombos() = 0;
    virtual void ReloadPaperKinds(bool bookMode) = 0;
    // After the pricing database changed: the paper lists for the product mode, then the
    // film and foil lists.
    virtual void ReloadMaterialKinds(bool bookMode) = 0;
    virtual void LayoutSheetRow(const QString& caption) = 0;
    // A cost row's select button ("<") was pressed: `panel` is the row's result tab,
    // `rowCheck` its check box (the caption is the item), `button` the button and `kind` the
    // material kind of a materials row. Shows the row's price table under the button, or
    // hides the table shown.
    virtual void ShowReferencePrices(QuoteTab panel, const FormControl& rowCheck, const FormControl& button,
                                     const QString& kind) = 0;
};

} // namespace tarvex
