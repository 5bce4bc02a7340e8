/*
 * Drives the book window. User acts arrive through `raise` and changed control contents through
 * `controlChanged`; both lead to handlers that write the form, the calculation state and the
 * hand-over record in the engine. Editing the page or sheet boxes resets the calculation, and
 * CmdTest then runs `PageNoYes`, which checks the inputs, imposes a separate cover and then the
 * inner pages. If pages are left over, rows are offered, and choosing one either settles the
 * result or runs `PageNoYes` again. The colour part shares the form and the state and works on the
 * settled result.
 */
#include "book_calculator.h"

#include "book/book_size_checks.h"
#include "components/contracts/help_viewer.h"
#include "context/program_context.h"
#include "engine/book_geometry.h"
#include "platform/component_loader.h"
#include "platform/numeric.h"
#include "platform/program_folder.h"
#include "platform/prompt_service.h"

namespace tarvex {

using namespace bookWindow;

namespace {

} // namespace

BookCalculator::BookCalculator(ProgramContext& context)
    : m_context(context), m_colours(m_form, m_state, context.engine.bookHandOver, context.prompts())
{
    // From here on, texts and values that this class sets itself also come back through
    // `controlChanged`, so handlers can run nested inside one another.
    m_form.setObserver(this);
    m_colours.setBookInputsEnabled = [this](bool enabled) { SetBookInputsEnabled(m_form, enabled); };
    m_colours.showInnerPaperTotals = [this] { showPaperTotals(BookPart::Inner); };
    m_colours.inputsRefused = [this] { return inputsRefused(); };
}

BookCalculator::~BookCalculator()
{
    // The observer goes first, so that nothing the form does while it is torn down calls into a
    // half-destroyed object. `Form_Unload` then runs only if a load has not been undone yet.
    m_form.setObserver(nullptr);
    if (m_loaded) Form_Unload();
}

void BookCalculator::Form_Load()
{
    // This holds off `ComCpKF_Click` only; the other change handlers can still run during the
    // load.
    m_state.FormLoading = true;
    bookGeometry::FillKaiCombo(m_form.ComCpKF);
    // The defaults apply on every load, so that the imposition mode always matches Option1.
    m_form.ComCpKF.setText(QStringLiteral("16"));
    m_form.LabsD.setCaption(QStringLiteral("正度"));
    m_form.LabCpWH[ProductSize::Width].setCaption(QStringLiteral("196"));
    m_form.LabCpWH[ProductSize::Height].setCaption(QStringLiteral("273"));
    m_form.FraSizeTp.setVisible(true);
    m_form.Option1[Imposition::Mixed].setValue(1);
    // Set directly as well, so that the mode does not depend on the button above reporting a
    // change.
    m_state.MixedImposition = true;
    m_form.TxtFm[CoverInput::SheetKai].setEnabled(false);
    // The count "重 来" goes back to, until the user types another.
    m_state.InnerPagesEntered = shortValue(m_form.txtBookInput[InnerInput::Pages].text());
    resetCalculation();
    m_state.FormLoading = false;
    m_state.TotalsOutOfDate = true;
    m_form.Label9.setVisible(false);
    m_context.startup.BookFormLoaded = true;
    m_loaded = true;
}

void BookCalculator::Form_Unload()
{
    m_context.startup.BookFormLoaded = false;
    m_loaded = false;
}

bool BookCalculator::Form_QueryUnload()
{
    // True keeps the window open, so the answer of `confirmLeaving` is reversed.
    return !confirmLeaving();
}

bool BookCalculator::confirmLeaving()
{
    // Asks only when a calculation has run through and its colours are still missing. True means
    // the window may go.
    if (!m_state.CalculationUnderWay || !coloursMissing()) return true;
    return m_context.prompts().askYesNo(
        {.title = kNoticeTitle, .text = QStringLiteral("计算未完成,确定放弃吗?    "), .icon = PromptIcon::Question});
}

bool BookCalculator::coloursMissing() const
{
    // Mixed, the cover is printed with the inner pages and has no colours of its own to wait for.
    // Separate, one missing half is enough: inner defined but cover not gives !(false && true), so
    // colours are missing.
    if (m_state.MixedImposition) return !m_state.InnerColoursDefined;
    return !(m_state.CoverColoursDefined && m_state.InnerColoursDefined);
}

void BookCalculator::guarded(const std::function<void()>& handler)
{
    runShowingErrors(m_context.prompts(), handler);
}

void BookCalculator::raise(FormControl& control, UserEvent event)
{
    // A disabled control takes no acts, as a disabled widget gets none; but a label-button
    // that its own press disabled ("重 来" switching the mode back) still completes the release.
    const bool release = event == UserEvent::MouseUp || event == UserEvent::MouseUpElsewhere;
    const bool pressedHere = release && m_pressed == &control;
    // The comparison above has to come first, or the press would be forgotten before it is used. A
    // release elsewhere clears it too, so one press completes at most one release.
    if (release) m_pressed = nullptr;
    if (!control.isEnabled() && !pressedHere) return;
    // Reached only by enabled controls: a press on a disabled one is not remembered and gives its
    // release no right to pass the check above.
    if (event == UserEvent::MouseDown) m_pressed = &control;
    guarded([&] {
        if (&control == &m_form.CmdTest) {
            if (event == UserEvent::MouseDown) CmdTest_MouseDown();
            if (event == UserEvent::MouseUp) CmdTest_MouseUp();
            // Released outside the label: the look is restored, but nothing is calculated.
            if (event == UserEvent::MouseUpElsewhere) pressedLook(m_form.CmdTest, m_form.Frame6, false);
        } else if (&control == &m_form.CmdAnnel) {
            if (event == UserEvent::MouseDown) CmdAnnel_MouseDown();
            if (event == UserEvent::MouseUp) CmdAnnel_MouseUp();
            if (event == UserEvent::MouseUpElsewhere) pressedLook(m_form.CmdAnnel, m_form.Frame7, false);
        } else if (&control == &m_form.LeftRighe) {
            if (event == UserEvent::MouseDown) LeftRighe_MouseDown();
            if (event == UserEvent::MouseMove) LeftRighe_MouseMove();
            if (event == UserEvent::MouseUp) LeftRighe_MouseUp();
        } else if (&control == &m_form.Image2) {
            if (event == UserEvent::MouseDown) Image2_MouseDown();
            if (event == UserEvent::MouseUp) Image2_MouseUp();
        } else if (event == UserEvent::Click) {
            // The four controls tested above act on press and release and never get here, so a
            // Click raised for one of them does nothing.
            if (&control == &m_form.ComCpKF) ComCpKF_Click();
            if (&control == &m_form.Image1) Image1_Click();
            if (&control == &m_form.CmdExit) CmdExit_Click();
            if (&control == &m_testFeeder.Command1) m_testFeeder.Command1_Click(m_context.prompts());
            colourPanelClick(control);
        }
    });
}

bool BookCalculator::actsAsButton(const FormControl& control) const
{
    for (const FormControl* button : {&m_form.CmdTest, &m_form.CmdAnnel, &m_form.LeftRighe, &m_form.Image1,
                                      &m_form.Image2, &m_form.LabColorA, &m_form.LabColorB, &m_colours.labColorOk})
        if (&control == button) return true;
    // Matched by array, so that every row button counts without being listed.
    return control.array() == &m_colours.labSok;
}

void BookCalculator::colourPanelClick(FormControl& control)
{
    if (&control == &m_form.LabColorA) m_colours.LabColorA_Click();
    if (&control == &m_form.LabColorB) m_colours.LabColorB_Click();
    if (control.array() == &m_colours.labSok) m_colours.labSok_Click(static_cast<RowButton>(control.index()));
    if (&control == &m_colours.labColorOk) m_colours.labColorOk_Click();
    if (&control == &m_form.CmdUpd) m_colours.CmdUpd_Click();
    // The window stays loaded, so its inputs are there for the next book.
    if (&control == &m_form.CmdNoOk && m_colours.CmdNoOk_Click() && hideWindow) hideWindow();
}

void BookCalculator::controlChanged(FormControl& control, ControlProperty property)
{
    // The view hears of a change before a handler sets further controls, so it receives nested
    // changes after the one that caused them.
    if (m_view != nullptr) m_view->controlChanged(control, property);
    // A change that the colour part claims stops here.
    if (m_colours.controlChanged(control, property)) return;
    const ControlArray* array = control.array();
    if (property == ControlProperty::Text) {
        if (&control == &m_form.TxtYsSL)
            TxtYsSL_Change();
        else if (array == &m_form.txtBookInput)
            txtBookInput_Change(static_cast<InnerInput>(control.index()));
        else if (array == &m_form.TxtFm)
            TxtFm_Change(static_cast<CoverInput>(control.index()));
        else if (&control == &m_testFeeder.Text1)
            m_testFeeder.Text1_Change();
    } else if (property == ControlProperty::Value) {
        // Only the button being turned on acts; the other one's change to 0 would otherwise run
        // the handler with the wrong index. Check1 acts both ways, on ticking and on unticking.
        if (array == &m_form.Option1 && control.value() == 1)
            Option1_Click(static_cast<Imposition>(control.index()));
        else if (array == &m_form.OptSel && control.value() == 1)
            OptSel_Click(static_cast<SolutionRow>(control.index()));
        else if (&control == &m_form.Check1)
            Check1_Click();
    }
}

void BookCalculator::elementLoaded(ControlArray& array, int index)
{
    if (m_view != nullptr) m_view->elementLoaded(array, index);
}

void BookCalculator::elementUnloading(ControlArray& array, int index)
{
    if (m_view != nullptr) m_view->elementUnloading(array, index);
}

// --- Inputs -------------------------------------------------------------------------------------

bool BookCalculator::refusedBox(InputBox box, const QString& text)
{
    const std::optional<InputRefusal> refusal = ValidateBookInputs(box, text);
    if (!refusal) return false;
    m_context.prompts().show(refusal->prompt);
    FormControl& control = boxOf(m_form, box);
    control.setFocus();
    // Writing "0" runs the change again, which then passes.
    control.setText(QStringLiteral("0"));
    // True tells the calling change handler to stop, since the nested change for "0" has already
    // gone through it.
    return true;
}

void BookCalculator::resetCalculation()
{
    ResetBookCalculation(m_form, m_state, m_context.engine.bookHandOver);
}

void BookCalculator::TxtYsSL_Change()
{
    if (refusedBox(InputBox::PrintRun, m_form.TxtYsSL.text())) return;
    m_state.PrintRun = longValue(m_form.TxtYsSL.text());
    m_form.CmdTest.setEnabled(true);
    m_state.TotalsOutOfDate = true;
    // A finished colour definition stays: the totals only need "更  新".
    const bool coloursDone = m_state.MixedImposition ? m_state.InnerColoursDefined
                                                     : m_state.CoverColoursDefined && m_state.InnerColoursDefined;
    if (coloursDone)
        m_form.CmdUpd.setEnabled(true);
    else
        resetCalculation();
}

void BookCalculator::txtBookInput_Change(InnerInput index)
{
    if (refusedBox(index == InnerInput::Pages ? InputBox::InnerPages : InputBox::InnerSheetKai,
                   m_form.txtBookInput[index].text()))
        return;
    // Off while `OptSel_Click` writes a solution's page count. If a row turns a typed 98 into 96,
    // the remembered count stays 98 and "重 来" can restore it.
    if (!m_state.KeepEnteredPages)
        m_state.InnerPagesEntered = shortValue(m_form.txtBookInput[InnerInput::Pages].text());
    // The cover sheet follows the inner sheet.
    if (index == InnerInput::SheetKai)
        m_form.TxtFm[CoverInput::SheetKai].setText(m_form.txtBookInput[InnerInput::SheetKai].text());
    resetCalculation();
    m_form.CmdTest.setEnabled(true);
    m_form.CmdAnnel.setEnabled(false);
}

void BookCalculator::TxtFm_Change(CoverInput index)
{
    if (refusedBox(index == CoverInput::Pages ? InputBox::CoverPages : InputBox::CoverSheetKai,
                   m_form.TxtFm[index].text()))
        return;
    if (const std::optional<CoverRefusal> refusal =
            CheckCoverInput(index, m_form.TxtFm[CoverInput::Pages].text(), m_form.ComCpKF.text(),
                            m_form.TxtFm[CoverInput::SheetKai].text())) {
        // The refusal itself names the box to rewrite, so `index` is not used here. Writing the
        // text runs this handler again for that box, and that nested run does the reset.
        m_context.prompts().show(refusal->prompt);
        m_form.TxtFm[refusal->box].setText(refusal->text);
        return;
    }
    resetCalculation();
    m_form.CmdTest.setEnabled(true);
    m_form.CmdAnnel.setEnabled(false);
}

void BookCalculator::Option1_Click(Imposition index)
{
    resetCalculation();
    // The other button is cleared only after this handler: the clicked one says the mode.
    m_state.MixedImposition = index == Imposition::Mixed;
    // Mixed, the cover has no sheet of its own to choose, so the box is locked.
    m_form.TxtFm[CoverInput::SheetKai].setEnabled(index == Imposition::Separate);
    m_form.CmdAnnel.setEnabled(false);
    m_form.CmdTest.setEnabled(true);
}

void BookCalculator::ComCpKF_Click()
{
    if (m_state.FormLoading) return;
    if (m_form.ComCpKF.text() == QStringLiteral("无")) {
        m_form.FraSizeTp.setVisible(false);
        return;
    }
    resetCalculation();
    m_sizeMenu.startTimer();
    m_form.CmdTest.setEnabled(true);
    m_form.FraSizeTp.setVisible(true);
}

// --- Standard sizes and the sizes window ----------------------------------------------------------

void BookCalculator::LeftRighe_MouseDown()
{
    m_form.LeftRighe.setBorder(true);
    m_form.LeftRighe.setValue(1);
}

void BookCalculator::LeftRighe_MouseMove()
{
    m_form.LeftRighe.setValue(0);
    m_form.LeftRighe.setBorder(true);
}

void BookCalculator::LeftRighe_MouseUp()
{
    m_form.LeftRighe.setValue(0);
    m_form.LeftRighe.setBorder(false);
    m_sizeMenu.swapSizes();
    // `PageNoYes` checks the book by its width and height, so results made before the swap no
    // longer hold.
    resetCalculation();
    m_form.CmdTest.setEnabled(true);
}

void BookCalculator::Image2_MouseDown()
{
    m_form.Image2.setBorder(true);
}

void BookCalculator::Image2_MouseUp()
{
    m_form.Image2.setBorder(false);
    if (showSupportedSizes) showSupportedSizes();
}

// --- Label-buttons, help, leaving ---------------------------------------------------------------

void BookCalculator::pressedLook(FormControl& label, FormControl& frame, bool pressed)
{
    // Label and frame carry opposite borders: pressed, the label has one and the frame loses its
    // own.
    label.setBorder(pressed);
    frame.setBorder(!pressed);
}

void BookCalculator::CmdTest_MouseDown()
{
    pressedLook(m_form.CmdTest, m_form.Frame6, true);
}

void BookCalculator::CmdTest_MouseUp()
{
    // Restored before calculating, because `PageNoYes` may stop at a prompt and the label would
    // look pressed behind it.
    pressedLook(m_form.CmdTest, m_form.Frame6, false);
    PageNoYes();
}

void BookCalculator::CmdAnnel_MouseDown()
{
    // The suggestion row switched the mode: "重 来" switches it back first.
    if (m_state.ModeSwitchedBySolution) {
        // Done on the press, so that the release already calculates in the earlier mode. If the
        // suggestion went from mixed to separate, MixedImposition is now false and Mixed is ticked
        // again. The change runs `Option1_Click`, which disables CmdAnnel between its press and
        // its release.
        m_form.Option1[m_state.MixedImposition ? Imposition::Separate : Imposition::Mixed].setValue(1);
        m_state.ModeSwitchedBySolution = false;
    }
    pressedLook(m_form.CmdAnnel, m_form.Frame7, true);
}

void BookCalculator::CmdAnnel_MouseUp()
{
    // If it was ticked, this runs `Check1_Click` and with it `PageNoYes` on the count still in the
    // box. The call below then calculates again with the restored count, and its result is the one
    // that stays.
    m_form.Check1.setValue(0);
    m_form.Check1.setVisible(false);
    pressedLook(m_form.CmdAnnel, m_form.Frame7, false);
    // Has to precede `PageNoYes`, which reads the pages from the box and not from the state.
    m_form.txtBookInput[InnerInput::Pages].setText(QString::number(m_state.InnerPagesEntered));
    PageNoYes();
    // `PageNoYes` disables it only when it gets through; this also covers a run that was refused.
    m_form.CmdAnnel.setEnabled(false);
}

void BookCalculator::Image1_Click()
{
    auto help = m_context.services.components.create<HelpViewer>(QStringLiteral("Hodrin.HelpCls"), m_context.prompts());
    if (!help) {
        // The window stays usable; only the help is missing.
        m_context.prompts().show({.title = kNoticeTitle,
                                  .text = QStringLiteral("帮助不能打开:") + help.error(),
                                  .icon = PromptIcon::Exclamation});
        return;
    }
    help->Star(ProgramFolder::vellumkit(QStringLiteral("pHelp")), QString(), QStringLiteral("Book"));
}

void BookCalculator::CmdExit_Click()
{
    if (confirmLeaving() && hideWindow) hideWindow();
}

// --- "测 算" and the leftover pages ---------------------------------------------------------------

bool BookCalculator::inputsRefused()
{
    // Checks the boxes together, where `refusedBox` sees one of them as it changes. The colour
    // part calls this too, through the callback set in the constructor.
    const std::optional<InputRefusal> refusal = ValidateBookInputs(inputTextsOf(m_form));
    if (!refusal) {
        // The copies the results are made for are the copies the box shows.
        m_state.PrintRun = longValue(m_form.TxtYsSL.text());
        return false;
    }
    m_context.prompts().show(refusal->prompt);
    // A refusal that belongs to no single box is only shown. Otherwise writing "0" runs that box's
    // change handler.
    if (refusal->box) {
        FormControl& box = boxOf(m_form, *refusal->box);
        box.setFocus();
        box.setText(QStringLiteral("0"));
    }
    return true;
}

// Calculates the book from what the form shows. Every check that fails returns early, so CmdTest
// is disabled and the calculation marked as under way only when the inner pages, and a separate
// cover before them, have been imposed.
void BookCalculator::PageNoYes()
{
    BookHandOver& handOver = m_context.engine.bookHandOver;
    if (inputsRefused()) return;

    // Taken over before the checks, because the size check, the cover and the inner pages all work
    // from these.
    m_state.ProductKai = shortValue(m_form.ComCpKF.text());
    m_state.InnerSheetKai = shortValue(m_form.txtBookInput[InnerInput::SheetKai].text());
    m_state.CoverSheetKai = shortValue(m_form.TxtFm[CoverInput::SheetKai].text());
    m_state.CoverPages = shortValue(m_form.TxtFm[CoverInput::Pages].text());
    const qint16 pages = shortValue(m_form.txtBookInput[InnerInput::Pages].text());
    const auto width = static_cast<float>(num::leadingNumber(m_form.LabCpWH[ProductSize::Width].caption()));
    const auto height = static_cast<float>(num::leadingNumber(m_form.LabCpWH[ProductSize::Height].caption()));

    // True means stop, here and in the cover press check below.
    if (bookGeometry::CheckBookSize(handOver.FeasibleSizes, m_context.prompts(), m_state.ProductKai,
                                    m_form.LabsD.caption(), width, height, m_state.InnerSheetKai))
        return;
    // A leaf has two pages: 96 goes on, while 97 leaves 1 and stops before the previous results
    // are reset.
    if (pages % 2 != 0) {
        m_context.prompts().show({.title = kNoticeTitle,
                                  .text = QStringLiteral("内芯页码数必须能被2整除,否则无效.    "),
                                  .icon = PromptIcon::Critical});
        return;
    }
    // Only now, so that a stop above leaves confirmed colours shown as confirmed.
    for (FormControl* label : {&m_form.LabColorA, &m_form.LabColorB}) {
        label->setEnabled(true);
        label->setForeColour(formColour::DarkRed);
    }

    for (int i = 0; i < m_form.LabtFH.size(); ++i)
        m_form.LabtFH.at(i).setVisible(false);
    // Comes before both impositions, because it works on the same hand-over record that they are
    // given; run after them, it would act on the new results.
    resetCalculation();
    m_form.Frame5.setVisible(false);

    if (!m_state.MixedImposition) {
        // The size check above was made with the inner sheet, so a cover on the same sheet needs
        // no second check. Only a differing one does, such as a 4开 cover with 2开 inner pages.
        if (m_form.TxtFm[CoverInput::SheetKai].text() != m_form.txtBookInput[InnerInput::SheetKai].text() &&
            bookGeometry::CheckCoverPress(handOver.FeasibleSizes, m_context.prompts(), m_state.CoverSheetKai,
                                          m_state.ProductKai))
            return;
        const CoverImposition cover =
            ImposeCover(m_state.CoverPages, m_state.CoverSheetKai, m_state.ProductKai, handOver);
        if (cover.refusal) {
            m_context.prompts().show(*cover.refusal);
            return;
        }
        m_form.labFmShow.setCaption(cover.caption);
        m_form.labFmShow.setVisible(true);
        m_form.Check2.setEnabled(cover.workAndTurnEnabled);
        m_form.Check2.setValue(cover.workAndTurnTicked ? 1 : 0);
        // Hidden above, so it comes back only for a separate cover that was accepted.
        m_form.Frame5.setVisible(true);
    }

    if (!imposeInnerPages(pages)) return;

    // Stays off until an input changes; the change handlers switch it on again.
    m_form.CmdTest.setEnabled(false);
    m_state.CalculationUnderWay = true;
    const auto& inner = handOver.BookInnerFigures;
    // A copy of this run's figures in the state, apart from the hand-over record, which
    // `ApplyLeftoverSolution` is given later together with the state.
    m_state.InnerFiguresSnapshot[SnapshotFigure::PagesPlaced] = inner[InnerFigure::PagesPlaced];
    m_state.InnerFiguresSnapshot[SnapshotFigure::PrintingSheets] = inner[InnerFigure::PrintingSheets];
    m_state.InnerFiguresSnapshot[SnapshotFigure::FullSheets] = inner[InnerFigure::FullSheets];
    // A plain run has nothing to go back to. `OptSel_Click` enables it again once a leftover row
    // has been applied.
    m_form.CmdAnnel.setEnabled(false);
}

bool BookCalculator::imposeInnerPages(qint16 pages)
{
    // Locked first, so that neither a refusal nor an open choice of leftover pages leaves it
    // enabled from an earlier run.
    m_form.CmdNoOk.setEnabled(false);
    ShowLeftoverOptions(m_form, false);
    const InnerImposition inner =
        ImposeInnerPages(pages, m_form.Check1.isTicked(), m_state, m_context.engine.bookHandOver);
    if (inner.refusal) {
        m_context.prompts().show(*inner.refusal);
        return false;
    }
    m_form.LabDataB.setCaption(inner.dataB);
    m_form.LabDataC.setCaption(inner.dataC);
    m_form.PicOptFN.setHeight(inner.pictureHeight);
    m_form.Check1.setVisible(inner.check1Shown);
    // Settled means nothing is left to choose, so totals and colour labels can appear at once.
    // Otherwise the rows filled below wait for `OptSel_Click`, which settles the result later.
    if (inner.settled) {
        settleImposition();
        if (inner.exactFit) m_form.CmdNoOk.setEnabled(true);
        return true;
    }
    for (int i = 0; i < static_cast<int>(inner.rows.size()); ++i) {
        FormControl& row = m_form.OptSel.at(i);
        row.setCaption(inner.rows.at(static_cast<std::size_t>(i)));
        // A solution that does not apply comes with an empty text and hides its row. The others
        // keep their places, because `OptSel_Click` derives the solution's number from the row.
        row.setVisible(!row.caption().isEmpty());
    }
    if (!inner.suggestion.isEmpty()) {
        // This row offers the other imposition mode and is handled apart from the numbered
        // solutions.
        m_form.OptSel[SolutionRow::Suggestion].setCaption(inner.suggestion);
        m_form.OptSel[SolutionRow::Suggestion].setVisible(true);
    }
    // Also true while the choice is open, so that `PageNoYes` still takes its snapshot and marks
    // the calculation as under way.
    return true;
}

void BookCalculator::settleImposition()
{
    m_form.LabColorB.setVisible(true);
    m_form.LabColorA.setVisible(true);
    showPaperTotals(BookPart::Inner);
    // Mixed, the inner totals stand alone, as no cover was imposed separately.
    if (!m_state.MixedImposition) showPaperTotals(BookPart::Cover);
}

void BookCalculator::showPaperTotals(BookPart part)
{
    for (const LineUpdate& update : ShowPaperTotals(m_state.PrintRun, part, m_state, m_context.engine.bookHandOver)) {
        FormControl& line = m_form.labEndData[update.line];
        line.setCaption(update.caption);
        // With `keepVisibility` only the text changes, and a hidden line stays hidden.
        if (!update.keepVisibility) line.setVisible(update.visible);
    }
}

void BookCalculator::OptSel_Click(SolutionRow row)
{
    if (row == SolutionRow::Suggestion) {
        // Ticking the other button runs `Option1_Click`, so the mode in the state has already
        // changed when `PageNoYes` reads it.
        m_form.Option1[m_state.MixedImposition ? Imposition::Separate : Imposition::Mixed].setValue(1);
        m_state.ExtraPressChosen = false;
        PageNoYes();
        // Tells `CmdAnnel_MouseDown` that the mode was not the user's own choice and has to be
        // switched back.
        m_state.ModeSwitchedBySolution = true;
        return;
    }
    m_state.KeepEnteredPages = true;
    // Rows count from 0 and solutions from 1, so the row with index 0 asks for solution 1.
    const AppliedSolution applied =
        ApplyLeftoverSolution(static_cast<int>(row) + 1, longValue(m_form.txtBookInput[InnerInput::Pages].text()),
                              m_state, m_context.engine.bookHandOver);
    // A solution that changes the page count needs a full new calculation: writing the box resets
    // the old one and `PageNoYes` imposes the new count. A solution that keeps the count has its
    // figures already and only needs to be shown and settled.
    if (applied.innerPages) {
        m_form.txtBookInput[InnerInput::Pages].setText(QString::number(*applied.innerPages));
        ShowLeftoverOptions(m_form, false);
        PageNoYes();
    } else {
        ShowLeftoverOptions(m_form, false);
        m_form.LabDataC.setCaption(applied.dataC);
        m_form.PicOptFN.setHeight(applied.pictureHeight);
        settleImposition();
    }
    // Cleared only after the nested change has run, so that what the user types next is remembered
    // again.
    m_state.KeepEnteredPages = false;
    // Has to follow `PageNoYes`, which disables it when it gets through.
    m_form.CmdAnnel.setEnabled(true);
}

void BookCalculator::Check1_Click()
{
    if (m_form.Check1.isTicked()) m_state.LeftoverCode = QStringLiteral("A0");
    // Runs for ticking and unticking alike, because `imposeInnerPages` reads the box afresh and
    // the leftover pages come out differently.
    PageNoYes();
    m_form.Label9.setVisible(false);
}

} // namespace tarvex
