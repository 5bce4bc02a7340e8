#pragma once

#include "book/book_calculator.h"
#include "context/popup_service.h"
#include "context/program_context.h"

#include <QDialog>

class QCloseEvent;

namespace tarvex {

class BookFormView;

// The book window "画册材料速算" (frmNxInput): a thin dialog over BookCalculator. It is loaded
// (built, its Form_Load run) when it is made and stays loaded, hidden between showings,
// until the object goes. "退 出" hides it, and so does Escape; the close box unloads it: the
// logic clears BookFormLoaded and the dialog hides, so its owner drops the object once
// showModal returns with the flag cleared. Both ask first when a calculation would be lost.
class FrmNxInput final : public QDialog, public BookWindow {
    Q_OBJECT

  public:
    // Without `popups` and `cursor` the size menu pops up as the window's own and moves the
    // screen's pointer.
    explicit FrmNxInput(ProgramContext& context, QWidget* parent = nullptr, PopupService* popups = nullptr,
                        CursorPort* cursor = nullptr);
    ~FrmNxInput() override;

    BookCalculator& logic() { return m_logic; }
    BookFormView& view() { return *m_view; }

    void showModal() override;
    bool queryUnload() override;

    // Escape is "退 出": the same question, and the window is hidden with what it holds.
    void reject() override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    BookCalculator m_logic;
    BookFormView* m_view;
};

// Gives the context the book window's loader, for the main window's book flow.
void installBookWindow(ProgramContext& context);

} // namespace tarvex
