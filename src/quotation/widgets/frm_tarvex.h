#pragma once

#include "quotation/quotation_services.h"

#include <QMainWindow>

#include <functional>
#include <memory>

namespace tarvex {

class BookWindow;
class FormView;
class JobInputPanel;
class ProgramContext;
class QuotationController;

// The quotation window: builds the widgets of its form, binds them both ways, hands every
// event to its logic and opens the windows the logic asks for. Loading it runs the
// window's start-up, which throws OperationError when the pricing database cannot be
// read; closing it ends the program.
class FrmTarvex final : public QMainWindow, public QuotationWindows {
    Q_OBJECT

  public:
    // `popups` shows the pop-up menus; the window shows its own when none is given.
    // `showing` is called once, before the window first shows itself.
    explicit FrmTarvex(ProgramContext& context, PopupService* popups = nullptr, std::function<void()> showing = {},
                       QWidget* parent = nullptr);
    ~FrmTarvex() override;

    QuotationController& logic() { return *m_logic; }
    FormView& view() { return *m_view; }

    void showSelf() override;
    void showFirstUseNotice() override;
    void showModeHelp() override;
    void showCorelLinkSettings(CorelLinkSettings& settings) override;
    void showAbout(const QString& titleLine) override;
    void setTopMost(bool topMost) override;
    void hideSelf() override;
    void loadBookWindow() override;
    bool bookWindowLoaded() const override;
    void showBookWindow() override;
    void unloadBookWindow() override;
    FormControl* focusedBox() override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    // What the design gives some widgets beyond their state: pictures and faces.
    void dressWidgets();

    ProgramContext& m_context;
    std::function<void()> m_showing;
    std::unique_ptr<PopupService> m_ownPopups;
    std::unique_ptr<QuotationController> m_logic;
    std::unique_ptr<JobInputPanel> m_jobInputs;
    FormView* m_view = nullptr;
    // The book window the context's loader made, while it is loaded.
    std::unique_ptr<BookWindow> m_bookWindow;
};

} // namespace tarvex
