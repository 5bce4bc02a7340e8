/*
 * Prepares the quotation window and runs its calculation. Form_Load fills the inputs with the
 * result tabs closed. From then on MarkChanged sets InputsChanged, closes the tabs again and
 * offers Done once InputsComplete agrees. Pressing Done reads the pricing rules and remembers a
 * failure in m_optionsFailed; releasing it calculates only when InputsChanged is set and the rules
 * were read. The release opens the result tabs only after the job passed its checks and was priced
 * without an exception, and it ends through endCalculation whether the job was priced, refused or
 * stopped.
 */
#include "quotation_shell.h"

#include "context/program_context.h"
#include "engine/book_items.h"
#include "engine/book_job_record.h"
#include "engine/fixed_lists.h"
#include "engine/form_reading.h"
#include "engine/input_checks.h"
#include "engine/job_record.h"
#include "engine/product_items.h"
#include "imposition_exchange.h"
#include "platform/program_folder.h"
#include "quotation_controller.h"

#include <QFileInfo>

namespace tarvex {

namespace {

// The bare varnish choice. Before the item list is built, calculate replaces it with 上 followed by
// the text of StrComGy, so the items name the particular varnish.
const QString kVarnish = QStringLiteral("上油");

// Switches the run of tabs from Materials to Profit by number, so the result tabs must stay
// consecutive in QuoteTab with these two at the ends.
void enableResultTabs(TarvexForm& f, bool enabled)
{
    for (int tab = int(QuoteTab::Materials); tab <= int(QuoteTab::Profit); ++tab)
        f.SSTab1Tab.at(tab).setEnabled(enabled);
}

} // namespace

QString QuotationShell::productTitle()
{
    return QStringLiteral("栎价通 (Tarvex)");
}

void QuotationShell::Form_Load()
{
    TarvexForm& f = m_window.form();
    ProgramContext& context = m_window.context();

    // The single product's press group is the inner pages' frame without its caption and
    // border; a book with its own cover shows both frames.
    f.FraFmYJ[PressFrame::Cover].setVisible(false);
    f.FraFmYJ[PressFrame::Product].setCaption(QString());
    f.FraFmYJ[PressFrame::Product].setBorder(false);
    f.menuQovn.setEnabled(false);

    f.FormLoading = true;
    // The options come first because InitCombos fills the lists from them.
    m_window.loadOptions();
    jobLists::InitCombos(f, context.options);
    jobLists::InitVarnish(f, 10);
    // Choosing the first product type lays the tab out for packaging; its handler ignores
    // the choice while loading, so the layout is applied here.
    m_window.layout().SetInputPanelMode();
    m_window.jobInputs().LoadKindCombos();
    m_window.openPriceDb();
    closeResultTabs();
    f.SSTab1.setValue(int(QuoteTab::Input));
    f.LabInputOK.setEnabled(false);
    // Cleared once the lists are filled, so a release of Done calculates nothing until MarkChanged
    // sets it.
    f.InputsChanged = false;
    f.VewFixGrid.setHeight(2000);
    const FormControl& division = f.strTxtYSpS[SheetRow::Division];
    // The label starts 260 to the right of the box's right edge: a box at 1000 that is 400 wide
    // puts it at 1660.
    f.StrLab[InputLabel::Ups].setLeft(division.left() + division.width() + 260);
    m_window.jobInputs().LayoutSheetRow(QStringLiteral("正度"));
    f.FormLoading = false;

    f.PicBookTp.setLeft(2215);
    f.PicBookTp.setTop(1380);
    f.PicBookTp.setWidth(4560);
    f.PicBookTp.setVisible(false);
    for (Material m : {Material::Backing, Material::Film, Material::Foil})
        f.StrComCL[m].setEnabled(false);
    f.LabZs[Coverage::Product].setCaption(QString());
    f.LabZs[Coverage::InnerPages].setCaption(QString());
    ApplyProductMode(0);

    m_window.modes().showCorelLink();
    const QString preview = ProgramFolder::vellumkit(QStringLiteral("Corelpic/box.jpg"));
    f.ImgminPc.setPicture(QFileInfo::exists(preview) ? preview : QString());
    f.ImgminPc.setVisible(true);
    f.PicMsgTp.setVisible(false);

    // The window shows itself first because the notice is modal and would otherwise stand over
    // nothing. The notice may change the pricing mode, so the caption and the two mode buttons are
    // set only after it.
    if (context.startup.EditState != QStringLiteral("9") && context.startup.AutoPriceMode) {
        m_window.windows().showSelf();
        m_window.windows().showFirstUseNotice();
    }
    SetFormCaption();

    f.FraSm.setLeft(495);
    f.FraSm.setTop(2115);
    f.FraSm.setBorder(false);
    f.FraSm.setVisible(false);
    f.PicMsgTp.setTop(f.SSTab1.top());
    // Lines up the right edges: with the tab at 100 and 9000 wide, a picture 2000 wide goes to
    // 7100.
    f.PicMsgTp.setLeft(f.SSTab1.left() + f.SSTab1.width() - f.PicMsgTp.width());
    f.modAuto.setValue(context.startup.AutoPriceMode ? 1 : 0);
    f.modNoAuto.setValue(context.startup.AutoPriceMode ? 0 : 1);
    f.LastResultTab = 0;
}

void QuotationShell::Form_Unload()
{
    ClearImposeData();
    m_window.context().endProgram();
}

// Random pricing has its own caption whatever the edit state. In automatic mode, state "9" gives
// the plain caption and other states give the practice notice. That notice is the caption ending
// in '*', so the last test keeps it from being written again.
void QuotationShell::SetFormCaption()
{
    FormControl& caption = m_window.form().frmTarvex;
    const StartupState& s = m_window.context().startup;
    if (!s.AutoPriceMode) {
        caption.setCaption(productTitle() + QStringLiteral("--随机算价模式"));
    } else if (s.EditState == QStringLiteral("9")) {
        caption.setCaption(productTitle() + QStringLiteral("--自动算价模式"));
    } else if (!caption.caption().endsWith(u'*')) {
        caption.setCaption(productTitle() + QStringLiteral("---您尚未对定价标准据库进行编辑,目前仅限练习.试用*"));
    }
}

// InputsChanged is what lets the release of Done calculate; InvalidateResult alone closes the tabs
// without setting it.
void QuotationShell::MarkChanged()
{
    m_window.form().InputsChanged = true;
    InvalidateResult();
}

void QuotationShell::InvalidateResult()
{
    TarvexForm& f = m_window.form();
    closeResultTabs();
    f.LabInputOK.setEnabled(InputsComplete());
}

// Looks only at whether something is chosen or typed, not at whether the figures make sense; the
// input checks in calculate judge that. The size placeholder is compared with its leading space,
// so the text must match the list entry exactly.
bool QuotationShell::InputsComplete() const
{
    const TarvexForm& f = m_window.form();
    const QString paper = f.StrComCL[Material::Paper].text();
    const QString size = f.StrSeetGG[SheetSize::Paper].text();
    if (formText::isNone(paper)) return false;
    if (size.isEmpty() || size == QStringLiteral(" 请选择")) return false;
    if (f.strTxtYS[JobRow::Quantity].text().isEmpty()) return false;
    if (f.strTxtYS[JobRow::FrontColours].text().isEmpty()) return false;
    return !(f.BookMode && f.StrComBook.text() == QStringLiteral("无"));
}

void QuotationShell::LabInputOK_MouseDown()
{
    TarvexForm& f = m_window.form();
    // guarded returns false when the read failed. The result is kept in a member because the
    // release is a separate event and must know of it.
    m_optionsFailed = !m_window.guarded([this] { m_window.loadOptions(); });
    f.FraOk.setBorder(false);
    f.LabInputOK.setBorder(true);
}

// Without a changed input this only undoes the pressed look and leaves the shown result alone.
// Otherwise it prices the job and opens the tabs.
void QuotationShell::LabInputOK_MouseUp()
{
    TarvexForm& f = m_window.form();
    if (!f.InputsChanged) {
        f.LabInputOK.setBorder(false);
        f.FraOk.setBorder(true);
        return;
    }
    // Hidden while the panels are filled, so no half-priced row is seen; endCalculation shows it
    // again.
    f.SSTab1.setVisible(false);
    if (m_optionsFailed) {
        // The rules could not be read (the reason is shown): nothing is priced by stale ones.
        f.QuoteItems.clear();
        closeResultTabs();
    } else {
        bool checked = false;
        // Two outcomes are kept apart: done is false when an exception stopped the calculation,
        // checked is false when a check refused the job. Results open only when both are true. The
        // inner catch cleans up and rethrows, so guarded still receives the exception.
        const bool done = m_window.guarded([&] {
            try {
                checked = calculate();
            } catch (...) {
                // The message of the stop shows once this is done: by then no figure of the last
                // result or of the rows priced before the stop is on screen.
                clearStoppedCalculation();
                throw;
            }
        });
        if (done && checked) {
            enableResultTabs(f, true);
            f.InputsChanged = false;
            f.SSTab1.setValue(int(QuoteTab::Materials));
            ResultPanels& results = m_window.results();
            results.ShowGrossProfit();
            // Emptied before ShowCancelledList, which draws its lines from this list; a new
            // calculation starts with no cancelled item.
            f.CancelledItems.clear();
            results.ShowCancelledList();
            results.RebuildQuoteItems();
            f.Label5.setVisible(false);
        }
    }
    endCalculation();
}

// The check functions return true when they refuse the job. The first check runs before QuoteItems
// is cleared, so a job refused there leaves the records untouched.
bool QuotationShell::calculate()
{
    TarvexForm& f = m_window.form();
    ProgramContext& context = m_window.context();
    if (f.LabZs[Coverage::Product].caption().isEmpty())
        f.LabZs[Coverage::Product].setCaption(QStringLiteral("3/4面积以下"));

    QStringList items;
    if (f.BookMode) {
        if (inputChecks::CheckBookInput(f, context.options, context.prompts(), f.SurfaceFinishText,
                                        f.BookImpositionText))
            return false;
        f.QuoteItems.clear();
        const bool mixed = f.BookImpositionText == QStringLiteral("混拼");
        if (f.SurfaceFinishText == kVarnish) f.SurfaceFinishText = u'上' + f.StrComGy.text();
        items = jobLists::BuildItemsBook(f, context.options, context.engine.bookHandOver, f.SurfaceFinishText, mixed,
                                         f.BookProofText);
        bookCost::ReadBookJob(f, context.engine, f.BookImpositionText, f.BindingMethodText, f.BookProofText);
        // PricedCopies becomes the divisor of the unit price in SumQuotation, so it is taken from
        // the job just read, before the items go to the panels. A book uses its print run, a
        // single product its print quantity.
        f.PricedCopies = context.engine.bookJob.PrintRun;
    } else {
        if (inputChecks::CheckProductInput(f, context.options, context.prompts(), f.SurfaceFinishText)) return false;
        f.QuoteItems.clear();
        if (f.SurfaceFinishText == kVarnish) f.SurfaceFinishText = u'上' + f.StrComGy.text();
        productCost::ReadJob(f, context.engine, f.SheetCounts, f.SizeModeText);
        // A second check, on the job as ReadJob understood it; it can only run once the boxes have
        // been read.
        if (inputChecks::CheckProductJob(f, context.engine.productJob, context.prompts())) return false;
        f.PricedCopies = context.engine.productJob.PrintQuantity;
        items = jobLists::BuildItemsProduct(f, context.options, f.SurfaceFinishText);
    }
    m_window.results().SortCostItems(items);
    return true;
}

void QuotationShell::clearStoppedCalculation()
{
    // An engine or database error, a rule or a figure beyond money: no record of a half-priced
    // job stays behind, nor a total, tax, unit price or gross profit, of this calculation or the
    // last, nor a half-filled panel; the job's input and its sheets show again.
    TarvexForm& f = m_window.form();
    f.QuoteItems.clear();
    closeResultTabs();
    m_window.results().ClearResult();
    // The result tabs have just been disabled, so the input tab is chosen to keep the user from
    // being left on one of them.
    f.SSTab1.setValue(int(QuoteTab::Input));
}

// Leaves InputsChanged as it is: false after a priced job, still true after a refused or stopped
// one. Done itself comes back through InvalidateResult.
void QuotationShell::endCalculation()
{
    TarvexForm& f = m_window.form();
    f.LabInputOK.setEnabled(false);
    f.LabInputOK.setBorder(false);
    f.FraOk.setBorder(true);
    f.SSTab1.setVisible(true);
}

void QuotationShell::closeResultTabs()
{
    enableResultTabs(m_window.form(), false);
}

void QuotationShell::ApplyProductMode(int /*mode*/)
{
    TarvexForm& f = m_window.form();
    f.ImgBox[ImagePair::Clickable].setVisible(false);
    f.ImgPB[ImagePair::Clickable].setVisible(false);
    f.StrComYStype.setEnabled(true);
    f.ImgBook[ImagePair::Clickable].setVisible(true);
    f.ImgPB[ImagePair::Clickable].setVisible(true);
    f.SSTab1Tab[QuoteTab::Input].setCaption(QStringLiteral("包装基本参数"));
    // The box takes four characters in the 定张 size mode and one otherwise. The limit follows
    // SizeModeText as it stands at the call.
    f.strTxtYSpS[SheetRow::Division].setMaxLength(f.SizeModeText == QStringLiteral("定张") ? 4 : 1);
}

} // namespace tarvex
