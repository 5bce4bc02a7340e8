// Every handler of the quotation window, registered in one place: which change of the form
// or which act of the user runs which routine. The routines themselves live with their area
// (shell, pricing modes, input layout, job inputs, cost panels).

#include "cost_panels.h"
#include "job_input_panel.h"
#include "quotation_controller.h"

#include <initializer_list>

namespace tarvex {

namespace {

// A handler that needs neither the control nor the mouse.
template <class Method> QuotationController::EventHandler call(Method method)
{
    // The callable is copied into the handler, so a temporary lambda may be passed. What it
    // captured by reference or pointer must still outlive the registration.
    return [method](FormControl&, const MouseInput&) { method(); };
}

} // namespace

// The window's own: the done label, the menus, the tabs, the pictures and the captions that
// lay out the inputs, the product modes and the imposition.
void QuotationController::registerHandlers()
{
    // Runs once, from the constructor, when the parts it binds to already exist. Handlers of one
    // control and kind are appended, so they run in the order registered here.
    TarvexForm& f = m_form;
    using enum UserEvent;
    // Registered on the whole array, so one handler serves every label and c.index() tells the
    // routine which caption changed.
    onChange(f.StrLab, ControlProperty::Caption, [this](FormControl& c) { m_layout.StrLab_Change(c.index()); });
    onChange(f.Label14, ControlProperty::Caption, [this](FormControl& c) { m_layout.Label14_Change(c.index()); });
    // These two follow the Value property, not a click, so the routine also runs when code
    // switches the tab or the tick.
    onChange(f.SSTab1, ControlProperty::Value, [this](FormControl&) { m_modes.SSTab1_Click(); });
    onChange(f.Check1, ControlProperty::Value, [this](FormControl&) { m_modes.Check1_Click(); });

    // Press and release are separate acts with a routine each; neither registration waits for the
    // other.
    onEvent(f.LabInputOK, MouseDown, call([this] { m_shell.LabInputOK_MouseDown(); }));
    onEvent(f.LabInputOK, MouseUp, call([this] { m_shell.LabInputOK_MouseUp(); }));
    onEvent(f.modAuto, Click, call([this] { m_modes.modAuto_Click(); }));
    onEvent(f.modNoAuto, Click, call([this] { m_modes.modNoAuto_Click(); }));
    onEvent(f.modHelp, Click, call([this] { m_modes.modHelp_Click(); }));
    onEvent(f.menudbEdit, Click, call([this] { m_modes.menudbEdit_Click(); }));
    onEvent(f.menuCDOpt, Click, call([this] { m_modes.menuCDOpt_Click(); }));
    onEvent(f.menuReg, Click, call([this] { m_modes.menuReg_Click(); }));
    onEvent(f.menuHelp, Click, call([this] { m_modes.menuHelp_Click(); }));
    // Only the Clickable picture of the pair gets handlers; no act on the other picture is
    // registered here. The same holds for the ImgBox, ImgBook and ImgPB pairs below.
    FormControl& acc = f.ImgAcc[ImagePair::Clickable];
    onEvent(acc, MouseDown, call([this] { m_modes.ImgAcc_MouseDown(); }));
    onEvent(acc, MouseUp, call([this] { m_modes.ImgAcc_MouseUp(); }));
    onEvent(f.SSTab1, MouseMove, call([this] { m_modes.SSTab1_MouseMove(); }));
    onEvent(f.PicBox, MouseDown, call([this] { m_layout.PicBox_MouseDown(); }));
    onEvent(f.PicBox, MouseUp, call([this] { m_layout.PicBox_MouseUp(); }));
    onEvent(f.ImgminPc, MouseDown, call([this] { m_layout.ImgminPc_MouseDown(); }));
    onEvent(f.ImgminPc, MouseUp, call([this] { m_layout.ImgminPc_MouseUp(); }));

    // Product modes: the product type, the toolbar's two products, the book's binding.
    ProductModes& products = m_products;
    // Clearing the selection is a change too, with listIndex() at -1, and must not count as a
    // choice. Picking the first entry gives 0 and passes.
    onChange(f.StrComYStype, ControlProperty::ListIndex, [&products](FormControl& list) {
        if (list.listIndex() >= 0) products.StrComYStype_Click();
    });
    // A Click runs the routine without any change of ListIndex, which covers choosing the entry
    // that is already selected.
    onEvent(f.StrComYStype, Click, call([&products] { products.StrComYStype_Click(); }));
    FormControl& box = f.ImgBox[ImagePair::Clickable];
    onEvent(box, MouseDown, call([&products] { products.ImgBox_MouseDown(); }));
    onEvent(box, MouseUp, call([&products] { products.ImgBox_MouseUp(); }));
    FormControl& book = f.ImgBook[ImagePair::Clickable];
    onEvent(book, MouseDown, call([&products] { products.ImgBook_MouseDown(); }));
    onEvent(book, MouseUp, call([&products] { products.ImgBook_MouseUp(); }));
    // The binding list follows the same pattern as the product type: a negative index is dropped,
    // and Click covers a choice that changes nothing.
    onChange(f.StrComBook, ControlProperty::ListIndex, [&products](FormControl& list) {
        if (list.listIndex() >= 0) products.StrComBook_Click();
    });
    onEvent(f.StrComBook, Click, call([&products] { products.StrComBook_Click(); }));
    // No test of the value here or in the four lines below, so the routines run on ticking and on
    // clearing alike and have to read the state themselves.
    onChange(f.CheBookJJZ, ControlProperty::Value, [&products](FormControl&) { products.CheBookJJZ_Click(); });
    onChange(f.CheFM, ControlProperty::Value, [&products](FormControl& c) { products.CheFM_Click(c.index()); });
    onChange(f.CheFMlk, ControlProperty::Value, [&products](FormControl&) { products.CheFMlk_Click(); });
    onChange(f.OptJJZ, ControlProperty::Value, [&products](FormControl& c) { products.OptJJZ_Click(c.index()); });
    onChange(f.OptPJZ, ControlProperty::Value, [&products](FormControl& c) { products.OptPJZ_Click(c.index()); });

    // The imposition by the drawing program, and the program itself.
    ImpositionRun& imposition = m_imposition;
    onEvent(f.menuQovn, Click, call([&imposition] { imposition.menuQovn_Click(); }));
    FormControl& impose = f.ImgPB[ImagePair::Clickable];
    onEvent(impose, MouseDown, call([&imposition] { imposition.ImgPB_MouseDown(); }));
    // Written out instead of using call, because this routine needs the mouse input that call
    // throws away.
    onEvent(impose, MouseUp, [&imposition](FormControl&, const MouseInput& input) { imposition.ImgPB_MouseUp(input); });
    // A picture is clicked where the button comes up.
    onEvent(f.ImgCD, MouseUp, call([&imposition] { imposition.ImgCD_Click(); }));
    onEvent(f.ImgCD, MouseMove, call([&imposition] { imposition.ImgCD_MouseMove(); }));
}

// The job inputs: sheet format, materials and their records, quantity, press, finishing and
// proofing, and the reference-price grid.
void JobInputPanel::registerHandlers(QuotationController& window)
{
    // The handlers below keep references to this panel's parts and to the window, so the panel
    // must exist for as long as the form can change or events can arrive.
    TarvexForm& f = window.form();
    using enum UserEvent;
    using enum ControlProperty;

    // Sheet format.
    SheetFormat& sheet = m_sheet;
    window.onEvent(f.labSelKF, MouseDown,
                   [&sheet](FormControl&, const MouseInput& input) { sheet.labSelKF_MouseDown(input); });
    window.onEvent(f.labSelKF, MouseMove, call([&sheet] { sheet.labSelKF_MouseMove(); }));
    window.onEvent(f.labBookKF, MouseDown, call([&sheet] { sheet.labBookKF_MouseDown(); }));
    window.onEvent(f.labBookKF, MouseUp, call([&sheet] { sheet.labBookKF_MouseUp(); }));
    // The table is local and gone once registration ends. Its item references point at the form's
    // own controls, which remain.
    const struct {
        FormControl& item;
        const char* caption;
    } families[] = {{f.menuMaxSeet, "大度"},
                    {f.menuMinSeet, "正度"},
                    {f.menuCust, "自定"},
                    {f.menuOtherseet, "其它"},
                    {f.menuAllSeet, "全部"}};
    // The caption is converted and copied into each handler, since family itself does not outlive
    // the loop. Capturing family by reference would leave the handler with a dangling one.
    for (const auto& family : families)
        window.onEvent(family.item, Click,
                       [&f, caption = QString::fromUtf8(family.caption)](FormControl&, const MouseInput&) {
                           // Choosing a family does no more than set this caption; no Caption
                           // handler for labSelKF is registered among these.
                           f.labSelKF.setCaption(caption);
                       });
    // Two indexes meet here: listIndex() is the entry chosen in the list, index() is the list's
    // place in its array. Choosing entry 2 in the list at index 1 passes the test on 2 and calls
    // StrSeetGG_Click(1).
    window.onChange(f.StrSeetGG, ListIndex, [&sheet](FormControl& list) {
        if (list.listIndex() >= 0) sheet.StrSeetGG_Click(list.index());
    });
    window.onEvent(f.StrSeetGG, Click,
                   [&sheet](FormControl& list, const MouseInput&) { sheet.StrSeetGG_Click(list.index()); });
    // Text handlers run at every change of the text, by code as well as by typing, so the routine
    // can see a half-typed number.
    window.onChange(f.strTxtYSpS, Text, [&sheet](FormControl& box) { sheet.strTxtYSpS_Change(box.index()); });

    // Materials and their records.
    MaterialRows& rows = m_rows;
    // As with the sheet lists, a cleared selection is dropped and the routine gets the list's
    // index, not the entry's.
    window.onChange(f.StrComCL, ListIndex, [&rows](FormControl& list) {
        if (list.listIndex() >= 0) rows.StrComCL_Click(list.index());
    });
    window.onEvent(f.StrComCL, Click,
                   [&rows](FormControl& list, const MouseInput&) { rows.StrComCL_Click(list.index()); });
    // The grid's value is read when the click arrives, so the routine gets the current one, not
    // the one at registration.
    window.onEvent(f.VewFixGrid, Click,
                   [&rows](FormControl& grid, const MouseInput&) { rows.VewFixGrid_Click(grid.value()); });
    window.onEvent(f.VewFixGrid, DblClick, call([&rows] { rows.VewFixGrid_DblClick(); }));
    window.onEvent(f.FraImport, MouseMove, call([&rows] { rows.FraImport_MouseMove(); }));
    // A frame is clicked where the button comes up.
    window.onEvent(f.FraImport, MouseUp, call([&rows] { rows.FraImport_Click(); }));
    // Three arrays share one routine, which gets the box itself: index 0 exists per array, so an
    // index alone could not tell the arrays apart.
    for (ControlArray* boxes : std::initializer_list<ControlArray*>{&f.strTxtSeet, &f.strTxtBK, &f.strTxtFM})
        window.onChange(*boxes, Text, [&rows](FormControl& box) { rows.detailBox_Change(box); });
    // Leaving a box matters only for strTxtSeet and strTxtBK; strTxtFM has the change handler
    // above but none for losing focus.
    for (ControlArray* boxes : std::initializer_list<ControlArray*>{&f.strTxtSeet, &f.strTxtBK})
        window.onEvent(*boxes, LostFocus,
                       [&rows](FormControl& box, const MouseInput&) { rows.paperBox_LostFocus(box); });
    // This tick has no routine of its own: either way it goes, the shell is told that something
    // changed.
    window.onChange(f.CheTwoFlim, Value, [&window](FormControl&) { window.shell().MarkChanged(); });
    window.onChange(f.strTxtTJ, Text, [&rows](FormControl& box) { rows.strTxtTJ_Change(box.index()); });

    // Quantity, colours, press, finishing and proofing.
    JobOptions& options = m_options;
    window.onChange(f.strTxtYS, Text, [&options](FormControl& box) { options.strTxtYS_Change(box.index()); });
    // A list emptied or reset to no selection gives -1 and leaves the press routine alone.
    window.onChange(f.StrComYJ, ListIndex, [&options](FormControl& list) {
        if (list.listIndex() >= 0) options.StrComYJ_Click(list.index());
    });
    window.onEvent(f.StrComYJ, Click,
                   [&options](FormControl& list, const MouseInput&) { options.StrComYJ_Click(list.index()); });
    // The menu items form an array, and the index of the item clicked is the routine's only clue
    // to which was chosen. The menu below works the same way.
    window.onEvent(f.menuDYSb, Click,
                   [&options](FormControl& item, const MouseInput&) { options.menuDYSb_Click(item.index()); });
    window.onEvent(f.menuMj, Click,
                   [&options](FormControl& item, const MouseInput&) { options.menuMj_Click(item.index()); });
    window.onChange(f.CheCTP, Value, [&options](FormControl&) { options.CheCTP_Click(); });
    // Runs for both states of a tick box, unlike the option buttons below, which react only to
    // being switched on.
    window.onChange(f.strChe, Value, [&options](FormControl& box) { options.strChe_Click(box.index()); });
    window.onChange(f.strOpt, Value, [&options](FormControl& option) {
        // Moving the choice from option 0 to option 1 changes two values, 1 to 0 and 0 to 1. Only
        // the option that ends at 1 passes, so strOpt_Click(1) runs and the one going off is
        // ignored.
        if (option.value() == 1) options.strOpt_Click(option.index());
    });
    // This is a single list, not an array, so the routine takes no index and the handler only
    // filters out an empty selection.
    window.onChange(f.StrComGy, ListIndex, [&options](FormControl& list) {
        if (list.listIndex() >= 0) options.StrComGy_Click();
    });
    window.onEvent(f.StrComGy, Click, call([&options] { options.StrComGy_Click(); }));
    // The kinds' box also takes a partial area typed into it.
    window.onChange(f.StrComGy, Text, [&options](FormControl&) { options.StrComGy_Change(); });
    // The tick and the text each have a routine, so changing one does not by itself run the
    // other's.
    window.onChange(f.strCheYT, Value, [&options](FormControl&) { options.strCheYT_Click(); });
    window.onChange(f.strTxtYT, Text, [&options](FormControl&) { options.strTxtYT_Change(); });

    // The reference prices of a cost row.
    window.onEvent(f.GridAll, DblClick, call([this] { m_references.GridAll_DblClick(); }));
}

// The cost panels: every row's tick, quantity, unit price, amount and select button, the
// start-up fees and the quotation list.
void CostPanels::registerHandlers()
{
    QuotationController& w = m_window;
    TarvexForm& f = w.form();
    using enum ControlProperty;
    // Each handler keeps the raw pointer p, not the loop's reference to the owning unique_ptr. The
    // panel stays at its address even if the vector moves its elements, but it must not be
    // destroyed while handlers can run.
    for (const std::unique_ptr<CostPanel>& owned : m_panels) {
        CostPanel* p = owned.get();
        const PanelRows& rows = p->rows();
        // The handlers sit on the arrays, so a row loaded later is covered without registering
        // again. The index of the changed control is the row number within panel p.
        w.onChange(rows.Che, Value, [p](FormControl& c) { p->Che_Click(c.index()); });
        w.onChange(rows.A, Text, [p](FormControl& c) { p->txtA_Change(c.index()); });
        w.onChange(rows.C, Text, [p](FormControl& c) { p->txtC_Change(c.index()); });
        w.onChange(rows.D, Text, [p](FormControl& c) { p->txtD_Change(c.index()); });
        // The Text handlers above run at every change, while these run once the user leaves the
        // box, when the entry is complete.
        w.onEvent(rows.A, UserEvent::LostFocus,
                  [p](FormControl& c, const MouseInput&) { p->txtA_LostFocus(c.index()); });
        w.onEvent(rows.C, UserEvent::LostFocus,
                  [p](FormControl& c, const MouseInput&) { p->txtC_LostFocus(c.index()); });
        // Every panel reacts to a changed D, but only one whose spec has freeRow also gets a
        // routine for leaving that box.
        if (p->spec().freeRow)
            w.onEvent(rows.D, UserEvent::LostFocus,
                      [p](FormControl& c, const MouseInput&) { p->txtD_LostFocus(c.index()); });
        // The reference prices of the table the row is priced from, under the row's button.
        w.onEvent(rows.Sel, UserEvent::Click, [this, p](FormControl& button, const MouseInput&) {
            // The rows are fetched again from p at the click, so the handler need not hold on to
            // the local reference above.
            const PanelRows& r = p->rows();
            const int i = button.index();
            // jobInputs() is asked at the click, not at registration, so inputs set afterwards
            // through useJobInputs are the ones called. A panel without an E array passes an empty
            // text in place of the row's.
            m_window.jobInputs().ShowReferencePrices(p->spec().tab, r.Che.at(i), button,
                                                     r.E != nullptr ? r.E->at(i).text() : QString());
        });
    }
    // The start-up fees belong to no panel, so they are registered once, outside the loop. The two
    // sets, with and without the final F, have separate routines for tick, text and leaving the
    // box, so neither set runs the other's handler directly.
    w.onChange(f.CheYSopen, Value, [this](FormControl&) { m_fees.CheYSopen_Click(); });
    w.onChange(f.CheYSopenF, Value, [this](FormControl&) { m_fees.CheYSopenF_Click(); });
    w.onChange(f.TxtYSopen, Text, [this](FormControl& c) { m_fees.TxtYSopen_Change(c.index()); });
    w.onChange(f.TxtYSopenF, Text, [this](FormControl& c) { m_fees.TxtYSopenF_Change(c.index()); });
    w.onEvent(f.TxtYSopen, UserEvent::LostFocus,
              [this](FormControl& c, const MouseInput&) { m_fees.TxtYSopen_LostFocus(c.index()); });
    w.onEvent(f.TxtYSopenF, UserEvent::LostFocus,
              [this](FormControl& c, const MouseInput&) { m_fees.TxtYSopenF_LostFocus(c.index()); });
    w.onEvent(f.modFrint, UserEvent::Click, call([this] { m_quoteList.modFrint_Click(); }));
}

} // namespace tarvex
