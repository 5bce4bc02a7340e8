#pragma once

#include "book/book_colour_panel.h"
#include "book/book_size_menu.h"
#include "book/book_test_feeder.h"
#include "book/book_window.h"
#include "book/book_window_form.h"
#include "book/book_window_state.h"

#include <functional>

namespace tarvex {

class ProgramContext;

// The book window's logic without widgets ("画册材料速算"): its loading and leaving, the
// reactions to its inputs, the label-buttons and "测 算" with the leftover solutions. It
// observes the form, runs the change handlers on every write and passes each change on to
// the view. Tests drive it directly; FrmNxInput shows it.
class BookCalculator final : public FormObserver {
  public:
    // MouseUpElsewhere: the button was released away from the control that took the press.
    enum class UserEvent { MouseDown, MouseMove, MouseUp, MouseUpElsewhere, Click };

    explicit BookCalculator(ProgramContext& context);
    ~BookCalculator() override;
    BookCalculator(const BookCalculator&) = delete;
    BookCalculator& operator=(const BookCalculator&) = delete;

    BookWindowForm& form() { return m_form; }
    BookWindowState& state() { return m_state; }
    ProgramContext& context() { return m_context; }
    // The view that shows the form; told of every change after the handlers' own state is in.
    void setView(FormObserver* view) { m_view = view; }
    // What hides the window ("退 出"); the dialog sets it.
    std::function<void()> hideWindow;
    // What shows the window of supported press-sheet sizes, modally; the dialog sets it.
    std::function<void()> showSupportedSizes;

    // The standard-size pop-up of the product 开 and the hidden test aid.
    StandardSizeMenu& sizeMenu() { return m_sizeMenu; }
    BookTestFeeder& testFeeder() { return m_testFeeder; }
    // The colour panels in FraSTp, with "完 成" and "更  新".
    ColourPanelModel& colours() { return m_colours; }

    // Loading and unloading: BookFormLoaded follows them.
    void Form_Load();
    void Form_Unload();
    // The close box and the main window's unload ask here: true keeps the window.
    bool Form_QueryUnload();

    // A user's act on a control that is not a change of its value: a label-button pressed
    // or released over it, an image or button clicked, a product 开 picked.
    void raise(FormControl& control, UserEvent event);
    // The labels and pictures that act when pressed and released over them, as buttons do.
    bool actsAsButton(const FormControl& control) const;
    // Runs a handler; an OperationError that ends it is shown, and nothing else happens.
    void guarded(const std::function<void()>& handler);

    // "测 算".
    void PageNoYes();
    // The colours of the calculation are incomplete (asked silently).
    bool coloursMissing() const;

    void controlChanged(FormControl& control, ControlProperty property) override;
    void elementLoaded(ControlArray& array, int index) override;
    void elementUnloading(ControlArray& array, int index) override;

  private:
    void TxtYsSL_Change();
    void txtBookInput_Change(InnerInput index);
    void TxtFm_Change(CoverInput index);
    void Option1_Click(Imposition index);
    void ComCpKF_Click();
    void OptSel_Click(SolutionRow row);
    void Check1_Click();
    void CmdTest_MouseDown();
    void CmdTest_MouseUp();
    void CmdAnnel_MouseDown();
    void CmdAnnel_MouseUp();
    void Image1_Click();
    void CmdExit_Click();
    // The label-buttons of the colour panels, "完 成" and "更  新".
    void colourPanelClick(FormControl& control);
    void LeftRighe_MouseDown();
    void LeftRighe_MouseMove();
    void LeftRighe_MouseUp();
    void Image2_MouseDown();
    void Image2_MouseUp();

    // Shows a refused box's message and puts the box back as the check says.
    bool refusedBox(bookWindow::InputBox box, const QString& text);
    // The full check of the inputs, as "测 算" runs it: told and the box reset when refused;
    // otherwise the print run is the box's.
    bool inputsRefused();
    void resetCalculation();
    void pressedLook(FormControl& label, FormControl& frame, bool pressed);
    bool imposeInnerPages(qint16 pages);
    void settleImposition();
    void showPaperTotals(BookPart part);
    bool confirmLeaving();

    ProgramContext& m_context;
    BookWindowForm m_form;
    BookWindowState m_state;
    StandardSizeMenu m_sizeMenu{m_form, m_form.ComCpKF, m_form.LabCpWH, m_form.LabsD};
    BookTestFeeder m_testFeeder{m_form};
    ColourPanelModel m_colours;
    FormObserver* m_view = nullptr;
    // The control that took the last press, until its release.
    const FormControl* m_pressed = nullptr;
    bool m_loaded = false;
};

} // namespace tarvex
