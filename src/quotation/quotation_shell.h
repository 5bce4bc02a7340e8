#pragma once

#include <QString>

namespace tarvex {

class QuotationController;

// The quotation window's life cycle and its calculation driver: loading and unloading the
// window, its caption, the state that ties the job inputs to the result tabs, and the Done
// label that checks the job, reads it, builds its item list and hands it to the cost panels.
class QuotationShell {
  public:
    explicit QuotationShell(QuotationController& window) : m_window(window) {}

    // The start-up sequence. Throws OperationError when the pricing database or its rules
    // cannot be read; the window is then not opened.
    void Form_Load();
    // The window closes: the imposition exchange file is emptied and the program ends.
    void Form_Unload();

    // The product title, then the pricing mode and, while the pricing library is unedited,
    // the notice that the program runs for practice.
    void SetFormCaption();
    // A job input changed: the result no longer stands.
    void MarkChanged();
    // The result tabs close; Done is offered exactly when the inputs are complete.
    void InvalidateResult();
    // Paper, paper size, quantity and colours are given (and a binding for a book).
    bool InputsComplete() const;

    // Done pressed: the pricing rules are read again, so that each calculation uses them
    // as the pricing database holds them now.
    void LabInputOK_MouseDown();
    // Done released: the calculation.
    void LabInputOK_MouseUp();

    // The single-product set-up of the toolbar and the input tab.
    void ApplyProductMode(int mode);

    static QString productTitle();

    // The calculation stopped, at Done or at a figure of the panels: nothing of a result stays
    // (no record, total, unit price, gross profit or result tab), before the user is told why.
    void clearStoppedCalculation();

  private:
    // Checks, reads and prices the job; false when the check refused it.
    bool calculate();
    // The calculation ended, whichever way: Done waits for the next change.
    void endCalculation();
    void closeResultTabs();

    QuotationController& m_window;
    // The rules could not be read when Done was pressed: the release calculates nothing.
    bool m_optionsFailed = false;
};

} // namespace tarvex
