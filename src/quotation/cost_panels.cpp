/*
 * Fills the five cost panels from one list of items and keeps the quotation's records in step with
 * them. SortCostItems splits the list per panel, sets up the pricing shared through m_context and
 * m_pricing, and starts a chain in which one fill step calls the next: prepress, finishing,
 * printing, plates, materials. Rows without a price collect in m_missingPrices for one closing
 * message. SetRowStates switches off rows whose cost is included elsewhere; under free pricing it
 * does nothing and the unit prices are zeroed instead. RebuildQuoteItems first drops records of
 * disabled rows, then refreshes the remaining ones from the boxes.
 */
#include "cost_panels.h"

#include "context/program_context.h"
#include "engine/book_pricing.h"
#include "engine/input_checks.h"
#include "engine/product_pricing.h"
#include "platform/errors.h"
#include "platform/numeric.h"
#include "quotation_controller.h"

#include <optional>

namespace tarvex {

namespace {

bool isFilmRow(const QString& caption)
{
    return caption == QStringLiteral("封面菲林") || caption == QStringLiteral("菲林片") ||
           caption == QStringLiteral("内芯菲林");
}

bool isPlateRow(const QString& caption)
{
    // Captions are compared whole, so the two blanks inside "PS  版" matter: the same caption with
    // one blank would not count as a plate row.
    static const QStringList plates{QStringLiteral("封面PS版"),  QStringLiteral("PS  版"),
                                    QStringLiteral("内芯PS版"),  QStringLiteral("CTP版"),
                                    QStringLiteral("封面CTP版"), QStringLiteral("内芯CTP版")};
    return plates.contains(caption);
}

bool isPrintingRow(const QString& caption)
{
    return caption == QStringLiteral("封面印刷") || caption == QStringLiteral("印刷") ||
           caption == QStringLiteral("内芯印刷");
}

// The forme whose price its finishing includes when its option is "yes".
std::optional<Opt> formeIncludedBy(const QString& caption)
{
    // SetRowStates switches these plate-panel rows off when the returned option is yes.
    // FoilIncluded also governs the 电化铝 row of the materials panel, so that one option acts on two
    // panels.
    if (caption == QStringLiteral("烫金版")) return Opt::FoilIncluded;
    if (caption == QStringLiteral("压凸版")) return Opt::EmbossingFormeIncluded;
    if (caption == QStringLiteral("压纹版")) return Opt::TextureFormeIncluded;
    if (caption == QStringLiteral("浮雕版")) return Opt::ReliefFormeIncluded;
    return std::nullopt;
}

// A field of a quote record: 0 category, 1 item, the last the panel row.
struct RecordKey {
    QString category;
    QString item;
    int row = 0;
};

// Fields between the item and the last one are ignored: "印刷@开料@x@3" gives 印刷, 开料 and row 3. A last
// field that is no number gives row 0. Splitting yields at least one field even for an empty
// record, so last() has an element to return.
RecordKey keyOfRecord(const QString& record)
{
    const QStringList fields = record.split(u'@');
    return {fields.value(0), fields.value(1), fields.last().toInt()};
}

} // namespace

CostPanels::CostPanels(QuotationController& window)
    : m_window(window), m_fees(*this), m_totals(*this), m_quoteList(*this)
{
    TarvexForm& f = window.form();
    // The panels are held by pointer, so a reference to one stays valid while the vector grows.
    const auto add = [&](PanelSpec spec, PanelRows rows) {
        m_panels.push_back(std::make_unique<CostPanel>(*this, f, std::move(spec), rows));
    };
    // In the order of CostCategory.
    add({.category = CostCategory::Materials,
         .code = QStringLiteral("CL"),
         .tab = QuoteTab::Materials,
         .quoteCategory = QStringLiteral("原材料"),
         .sumCaption = QStringLiteral("原材料费用合计:"),
         .topBase = 4000,
         .freeRow = true},
        {f.CheCL, &f.txtCLE, f.txtCLA, f.txtCLB, f.txtCLC, f.txtCLD, f.CmdCLSel});
    // quoteCategory is the first field of the panel's quote records and what panelOf looks them up
    // by. It need not agree with the wording of the sum caption, as here.
    add({.category = CostCategory::Plates,
         .code = QStringLiteral("BC"),
         .tab = QuoteTab::Plates,
         .quoteCategory = QStringLiteral("版材"),
         .sumCaption = QStringLiteral("菲林/版材费用合计:"),
         .selectLeft = 9335,
         .switchedOffRows = true},
        {f.CheBC, nullptr, f.txtBCA, f.txtBCB, f.txtBCC, f.txtBCD, f.CmdBCSel});
    // The start-up fee records are filed under 印刷 too; rewriteRecordsFromBoxes compares with that
    // literal, so the two have to change together.
    add({.category = CostCategory::Printing,
         .code = QStringLiteral("YS"),
         .tab = QuoteTab::Printing,
         .quoteCategory = QStringLiteral("印刷"),
         .sumCaption = QStringLiteral("印刷费用合计:"),
         .centreLongLists = true,
         .selectLeft = 9395,
         .productCheckWidth = 1065,
         .bookCheckWidth = 1230,
         .freeRow = true,
         .switchedOffRows = true},
        {f.CheYS, nullptr, f.txtYSA, f.txtYSB, f.txtYSC, f.txtYSD, f.CmdYSSel});
    add({.category = CostCategory::Finishing,
         .code = QStringLiteral("GJ"),
         .tab = QuoteTab::Finishing,
         .quoteCategory = QStringLiteral("后加工"),
         .sumCaption = QStringLiteral("后加工费用合计:"),
         .selectLeft = 9335,
         .checkGap = 15,
         .productCheckWidth = 1065,
         .bookCheckWidth = 1230,
         .freeRow = true},
        {f.CheGJ, nullptr, f.txtGJA, f.txtGJB, f.txtGJC, f.txtGJD, f.CmdGJSel});
    add({.category = CostCategory::Prepress,
         .code = QStringLiteral("YQ"),
         .tab = QuoteTab::Prepress,
         .quoteCategory = QStringLiteral("印前"),
         .sumCaption = QStringLiteral("印前费用合计:"),
         .selectLeft = 9395,
         .boxGap = 15,
         .checkGap = 30,
         .productCheckWidth = 1300,
         .bookCheckWidth = 1300,
         .singleSum = true},
        {f.CheYQ, nullptr, f.txtYQA, f.txtYQB, f.txtYQC, f.txtYQD, f.CmdYQSel});
    // Called last, when all five panels are in m_panels.
    registerHandlers();
}

CostPanels::~CostPanels() = default;

// Takes either key, the two-letter code or the record category; no code equals a category. Returns
// null when neither matches, which callers have to check.
CostPanel* CostPanels::panelOf(const QString& codeOrCategory)
{
    for (const std::unique_ptr<CostPanel>& p : m_panels)
        if (p->spec().code == codeOrCategory || p->spec().quoteCategory == codeOrCategory) return p.get();
    return nullptr;
}

// The enum value is the index into m_panels: Printing is 2 and finds the third panel added.
// Reordering either the enum or the add calls alone would return another panel's sum.
double CostPanels::categorySum(CostCategory category) const
{
    return m_panels.at(static_cast<std::size_t>(category))->sum();
}

bool CostPanels::freePricing() const
{
    return !m_window.context().startup.AutoPriceMode;
}

// The printing sum is left to the start-up fee boxes, and this method returns without calling
// SumQuotation itself. For the other panels the sum is stored before it is shown, because the
// shown text is read back from panel.sum().
void CostPanels::amountsChanged(CostPanel& panel)
{
    if (panel.spec().category == CostCategory::Printing) {
        m_fees.sumFromRows();
        return;
    }
    panel.setSum(panel.amountsTotal());
    panel.showSum(num::plainText(panel.sum()));
    SumQuotation();
}

// Returns true when the figure was not charged, either because the input check stopped it or
// because charging it overflowed, and false once charge has run through.
bool CostPanels::chargeTypedFigure(FormControl& box, QString& lastTaken, const std::function<void()>& charge)
{
    PromptService& prompts = m_window.context().prompts();
    // Kept before the check, which is handed lastTaken to update; after an overflow this copy is
    // what restores it.
    const QString previous = lastTaken;
    if (inputChecks::TakeTypedFigure(box, prompts, lastTaken)) return true;
    try {
        charge();
        return false;
    } catch (const OperationError& error) {
        // During a fill even an overflow goes on to the caller, since no typed figure is there to
        // be refused. Errors of other kinds are passed on in both cases.
        if (m_filling > 0 || error.kind() != OperationError::Kind::Overflow) throw;
    }
    // Beyond money: no stop, the figure is refused as one beyond money is, and the result it
    // cleared shows again from the figure taken before.
    m_window.calculationResumed();
    lastTaken = previous;
    inputChecks::RefuseTypedFigure(box, prompts, previous);
    return true;
}

// --- The fill chain -------------------------------------------------------------------------------

void CostPanels::SortCostItems(const QStringList& items)
{
    // ChainEnd empties these lists as well, but an error thrown before it exists, for instance
    // while the amount context is built, would leave names behind for the next run to add to.
    for (QStringList* names : {&m_itemsCL, &m_itemsBC, &m_itemsYS, &m_itemsGJ, &m_itemsYQ})
        names->clear();
    for (const QString& entry : items) {
        // An entry is the item name and the panel code, so "开料|YS" puts 开料 into m_itemsYS. Order
        // and duplicates are kept; an entry with another code or none is dropped.
        const QString name = entry.section(u'|', 0, 0);
        const QString code = entry.section(u'|', 1, 1);
        if (code == QStringLiteral("CL")) m_itemsCL << name;
        if (code == QStringLiteral("BC")) m_itemsBC << name;
        if (code == QStringLiteral("YS")) m_itemsYS << name;
        if (code == QStringLiteral("GJ")) m_itemsGJ << name;
        if (code == QStringLiteral("YQ")) m_itemsYQ << name;
    }

    const Filling filling(*this);
    // Both objects live on this stack frame and the chain reaches them through m_context and
    // m_pricing. ChainEnd is declared after them and so is destroyed before them, which clears the
    // pointers while their targets still exist.
    costRows::AmountContext context = m_window.amountContext();
    const costRows::PanelPricing pricing =
        m_window.form().BookMode ? bookCost::panelPricing(context) : productCost::panelPricing(context);
    m_context = &context;
    m_pricing = &pricing;
    m_missingPrices.clear();
    // The chain's state goes with it, whichever way it ends.
    struct ChainEnd {
        CostPanels& panels;
        ~ChainEnd()
        {
            panels.m_context = nullptr;
            panels.m_pricing = nullptr;
            for (QStringList* names :
                 {&panels.m_itemsCL, &panels.m_itemsBC, &panels.m_itemsYS, &panels.m_itemsGJ, &panels.m_itemsYQ})
                names->clear();
        }
    } end{*this};
    // Every lookup of the panels in one reading of the tables; the closing message outside it.
    PriceReading reading(context.lookups);
    // Runs the whole chain, as the last statement of a step calls the next one; it returns after
    // the materials panel is done.
    FillPrepressPanel();
    reading.end();
    // Reached only when the chain ends without an error. The list stays filled afterwards and is
    // cleared at the start of the next run.
    costRows::reportMissingPrices(m_window.context().prompts(), m_missingPrices);
}

// Wraps the pricer so that a row without a price is noted under its panel code and name. The row
// still gets the result it returned, so the fill goes on to the next name.
void CostPanels::fillPanel(CostPanel& panel, const QStringList& names, const CostPanel::Pricer& price)
{
    const QString code = panel.spec().code;
    panel.fillRows(names, m_window.form().BookMode, [&](const QString& name) {
        costRows::AmountResult r = price(name);
        if (r.priceMissing) m_missingPrices.push_back({code, name, r, {}});
        return r;
    });
}

// The returned function holds a reference to the amount function inside m_pricing, so it may be
// used during the chain but not stored beyond it.
CostPanel::Pricer CostPanels::rowsPricedBy(const costRows::PanelPricing::Amount& amount)
{
    // A free row is not priced.
    return [&amount](const QString& name) { return name == kFreeRowItem ? costRows::AmountResult() : amount(name); };
}

// Called after the rows were priced, so missing prices are collected under free pricing as well.
void CostPanels::zeroUnitPricesInFreeMode(CostPanel& panel)
{
    if (freePricing()) panel.zeroUnitPrices();
}

void CostPanels::FillPrepressPanel()
{
    CostPanel& p = panel(CostCategory::Prepress);
    fillPanel(p, m_itemsYQ, rowsPricedBy(m_pricing->prepress));
    p.placeHeadings();
    // An empty prepress panel is left alone here; the other four steps zero their prices without
    // this test.
    if (!m_itemsYQ.isEmpty()) zeroUnitPricesInFreeMode(p);
    FillFinishingPanel();
}

void CostPanels::FillFinishingPanel()
{
    CostPanel& p = panel(CostCategory::Finishing);
    fillPanel(p, m_itemsGJ, rowsPricedBy(m_pricing->finishing));
    p.placeHeadings();
    zeroUnitPricesInFreeMode(p);
    SetRowStates(QStringLiteral("GJ"));
    FillPrintingPanel();
}

void CostPanels::FillPrintingPanel()
{
    TarvexForm& f = m_window.form();
    // The start-up fee first: the printing rows under scheme A need the run it includes.
    for (const costRows::PricedRow& fee : m_pricing->startupFees())
        if (fee.result.priceMissing) m_missingPrices.push_back(fee);
    CostPanel& p = panel(CostCategory::Printing);
    fillPanel(p, m_itemsYS, rowsPricedBy(m_pricing->printing));
    // The fee group lines up with the first printing row, so it is placed after fillPanel has set
    // that row's position.
    f.picFmKF.setLeft(850);
    f.picFmKF.setTop(p.rows().Che.at(0).top());
    m_fees.appendFeeRecords();
    SetRowStates(QStringLiteral("YS"));
    p.placeHeadings();
    // The fee boxes are not rows of the panel, so zeroUnitPrices does not reach them and they are
    // set to zero separately.
    if (freePricing()) {
        p.zeroUnitPrices();
        f.TxtYSopen[StartupRow::Fee].setText(QStringLiteral("0"));
        f.TxtYSopenF[StartupRow::Fee].setText(QStringLiteral("0"));
    }
    FillPlatePanel();
}

void CostPanels::FillPlatePanel()
{
    CostPanel& p = panel(CostCategory::Plates);
    fillPanel(p, m_itemsBC, rowsPricedBy(m_pricing->plates));
    p.placeHeadings();
    zeroUnitPricesInFreeMode(p);
    SetRowStates(QStringLiteral("BC"));
    FillMaterialPanel();
}

void CostPanels::FillMaterialPanel()
{
    CostPanel& p = panel(CostCategory::Materials);
    // One pricer serves the whole fill and is asked through next() row after row, so it has to be
    // created outside the lambda and the names have to come in row order.
    costRows::MaterialRowPricer pricer(*m_context, m_pricing->materials);
    fillPanel(p, costRows::chargedMaterialRows(m_window.context().options, m_itemsCL),
              [&pricer](const QString& name) { return pricer.next(name); });
    SetRowStates(QStringLiteral("CL"));
    p.placeHeadings();
    zeroUnitPricesInFreeMode(p);
}

// --- Rows switched by the pricing rules -----------------------------------------------------------

void CostPanels::SetRowStates(const QString& code)
{
    // The fill steps call this before or after zeroing the unit prices; the order makes no
    // difference, because the two act in opposite modes.
    if (freePricing()) return;
    TarvexForm& f = m_window.form();
    const OptionArray& options = m_window.context().options;
    const QString scheme = options[Opt::PrintScheme];

    if (code == QStringLiteral("CL")) {
        CostPanel& p = panel(CostCategory::Materials);
        for (int i = 0; i < p.rowCount(); ++i) {
            const QString caption = p.rows().Che.at(i).caption();
            // The backing paper row needs two conditions: the option set to yes and corrugated
            // paper (瓦楞纸) chosen as the backing. Film and foil depend on their option alone.
            const bool included = (caption == QStringLiteral("背纸") &&
                                   f.StrComCL[Material::Backing].text() == QStringLiteral("瓦楞纸") &&
                                   options.isYes(Opt::CorrugatedIncluded)) ||
                                  (caption == QStringLiteral("覆盖膜") && options.isYes(Opt::FilmIncluded)) ||
                                  (caption == QStringLiteral("电化铝") && options.isYes(Opt::FoilIncluded));
            if (included) p.disableRow(i, false, false);
        }
    } else if (code == QStringLiteral("BC")) {
        CostPanel& p = panel(CostCategory::Plates);
        for (int i = 0; i < p.rowCount(); ++i) {
            const QString caption = p.rows().Che.at(i).caption();
            if (isFilmRow(caption) || isPlateRow(caption)) {
                const bool included =
                    options.isYes(isFilmRow(caption) ? Opt::StartupIncludesFilms : Opt::StartupIncludesPlates);
                bool off = included;
                // Under scheme C the inclusion counts only while the governing fee is ticked. With
                // films included and the fee unticked, off becomes false and the film row is
                // enabled, to be charged by itself. Under other schemes the option alone decides.
                if (scheme == QStringLiteral("C")) {
                    const FormControl* fee = m_fees.governingFeeBox(caption);
                    // Without a governing fee box the row keeps the state it has.
                    if (fee == nullptr) continue;
                    off = included && fee->isTicked();
                }
                if (off)
                    p.disableRow(i, false, true);
                else
                    p.enableRow(i);
            } else if (const std::optional<Opt> forme = formeIncludedBy(caption); forme && options.isYes(*forme)) {
                p.disableRow(i, false, true);
            }
        }
    } else if (code == QStringLiteral("YS")) {
        for (FormControl* c : {&f.CheYSopen, &f.TxtYSopen[StartupRow::SetUps], &f.Label10[StartupGroup::Product],
                               &f.CheYSopenF, &f.TxtYSopenF[StartupRow::SetUps], &f.Label10[StartupGroup::Cover]})
            c->setEnabled(true);
        CostPanel& p = panel(CostCategory::Printing);
        for (int i = 0; i < p.rowCount(); ++i) {
            const QString caption = p.rows().Che.at(i).caption();
            if (caption == QStringLiteral("开料")) {
                // Cutting is switched off for sheets of fixed size (定张) or when the option makes
                // it free.
                if (f.SizeModeText == QStringLiteral("定张") || options.isYes(Opt::CuttingFree))
                    p.disableRow(i, true, true);
            } else if (isPrintingRow(caption) && scheme == QStringLiteral("C")) {
                const FormControl* fee = m_fees.governingFeeBox(caption);
                if (fee == nullptr) continue;
                // Unlike the film and plate rows, no inclusion option is asked here: a ticked fee
                // switches the printing row off, an unticked one switches it on again.
                if (fee->isTicked())
                    p.disableRow(i, true, true);
                else
                    p.enableRow(i);
            } else if (isPrintingRow(caption) && scheme == QStringLiteral("A")) {
                // Under scheme A the fee and its plate sets are part of the printing price.
                for (FormControl* c :
                     {&f.CheYSopen, &f.TxtYSopen[StartupRow::SetUps], &f.Label10[StartupGroup::Product]})
                    c->setEnabled(false);
                // The cover has its own fee group only in a book whose cover is not ganged with
                // the inside (混拼). Otherwise the cover controls stay as enabled above.
                if (f.BookMode && f.BookImpositionText != QStringLiteral("混拼"))
                    for (FormControl* c :
                         {&f.CheYSopenF, &f.TxtYSopenF[StartupRow::SetUps], &f.Label10[StartupGroup::Cover]})
                        c->setEnabled(false);
            }
        }
    }
}

// --- Quote records --------------------------------------------------------------------------------

void CostPanels::UpdateQuoteItem(const QString& record, const QString& mode)
{
    TarvexForm& f = m_window.form();
    // Nothing is added or removed while inputs have changed; modes other than add and remove are
    // ignored as well.
    if (f.InputsChanged) return;
    if (mode != kAddMode && mode != kRemoveMode) return;
    const RecordKey key = keyOfRecord(record);
    // Category, item and row together identify a record; the other fields may differ, so a bare
    // key is enough to remove one. The search runs from the end and stops at the first match,
    // removing at most one.
    for (qsizetype i = f.QuoteItems.size() - 1; i >= 0; --i) {
        const RecordKey held = keyOfRecord(f.QuoteItems[i]);
        if (held.category == key.category && held.item == key.item && held.row == key.row) {
            f.QuoteItems.removeAt(i);
            break;
        }
    }
    // Adding replaces: the earlier record with the same key is gone by now, and the new one goes
    // to the end of the list.
    if (mode == kAddMode) f.QuoteItems.append(record);
}

void CostPanels::RebuildQuoteItems()
{
    // Prepress is left out of the removal passes here; its records are only refreshed by the last
    // step.
    for (CostCategory category : {CostCategory::Materials, CostCategory::Plates}) {
        CostPanel& p = panel(category);
        for (int i = 0; i < p.rowCount(); ++i)
            if (!p.rows().Che.at(i).isEnabled()) UpdateQuoteItem(p.keyOf(i), kRemoveMode);
    }
    RebuildPrintingItems();
    CostPanel& finishing = panel(CostCategory::Finishing);
    for (int i = 0; i < finishing.rowCount(); ++i)
        if (!finishing.rows().Che.at(i).isEnabled()) UpdateQuoteItem(finishing.keyOf(i), kRemoveMode);
    // Comes last so that records of disabled rows are already gone. It writes to the list
    // directly, so it refreshes records even when InputsChanged makes UpdateQuoteItem return at
    // once.
    rewriteRecordsFromBoxes();
}

void CostPanels::RebuildPrintingItems()
{
    TarvexForm& f = m_window.form();
    CostPanel& p = panel(CostCategory::Printing);
    // True for a book whose cover is printed apart from the inside, in which case the cover fee
    // has its own switch.
    const bool coverApart = f.BookMode && f.BookImpositionText != QStringLiteral("混拼");
    for (int i = 0; i < p.rowCount(); ++i) {
        const QString caption = p.rows().Che.at(i).caption();
        // There is no skip after the removal: a printing row switched off by its ticked fee loses
        // its own record, while the fee record is still added below.
        if (!p.rows().Che.at(i).isEnabled()) UpdateQuoteItem(p.keyOf(i), kRemoveMode);
        if (!isPrintingRow(caption)) continue;
        FormControl* feeSwitch = &f.CheYSopen;
        QString feeName = QStringLiteral("印刷开机费");
        if (caption == QStringLiteral("内芯印刷")) {
            // The row says 内芯 but the fee says 内页, so the fee name cannot be formed from the
            // caption.
            feeName = QStringLiteral("内页开机费");
        } else if (caption == QStringLiteral("封面印刷")) {
            feeName = QStringLiteral("封面开机费");
            if (coverApart) feeSwitch = &f.CheYSopenF;
        } else if (coverApart) {
            // A plain 印刷 row has no fee record of its own when the cover is printed apart.
            continue;
        }
        if (feeSwitch->isTicked())
            UpdateQuoteItem(StartupFeeBoxes::feeRecordOf(feeName, m_fees.feeBoxOf(*feeSwitch)), kAddMode);
        else
            UpdateQuoteItem(StartupFeeBoxes::feeKeyOf(feeName), kRemoveMode);
    }
}

void CostPanels::rewriteRecordsFromBoxes()
{
    TarvexForm& f = m_window.form();
    // Records are overwritten in place, so their number and order stay as they are.
    for (QString& record : f.QuoteItems) {
        const RecordKey key = keyOfRecord(record);
        // Fee records carry row 0 like the first printing row, so the item has to be compared with
        // the switch captions to tell them apart.
        if (key.category == QStringLiteral("印刷") && key.row == 0) {
            bool feeRecord = false;
            for (FormControl* feeSwitch : {&f.CheYSopen, &f.CheYSopenF})
                if (recordField(feeSwitch->caption()) == key.item) {
                    feeRecord = true;
                    if (feeSwitch->isTicked()) record = m_fees.feeRecord(*feeSwitch);
                }
            // The record of an unticked fee stays unchanged, and must not fall through to be
            // treated as printing row 0.
            if (feeRecord) continue;
        }
        CostPanel* p = panelOf(key.category);
        // A record may name a category without a panel or a row the panel does not have now; it is
        // kept as it stands.
        if (p == nullptr || key.row < 0 || key.row >= p->rowCount()) continue;
        // The row number alone is not enough: if another item now stands in that row, writing its
        // record here would replace the wrong item.
        if (recordField(p->itemOf(key.row)) == key.item && p->isCharged(key.row)) record = p->recordOf(key.row);
    }
}

// Runs the lost-focus handling of the box that still has the focus and passes on its result. Focus
// elsewhere gives false, and so do the unit and kind boxes, which hold no figure.
bool CostPanels::settleFocusedFigure()
{
    FormControl* box = m_window.windows().focusedBox();
    if (box == nullptr) return false;
    // Arrays are recognised by address, so the panel rows have to refer to the form's own arrays;
    // a copy would never match.
    const ControlArray* array = box->array();
    const int index = box->index();
    for (const std::unique_ptr<CostPanel>& panel : m_panels) {
        const PanelRows& rows = panel->rows();
        if (array == &rows.A) return panel->txtA_LostFocus(index);
        if (array == &rows.C) return panel->txtC_LostFocus(index);
        if (array == &rows.D) return panel->txtD_LostFocus(index);
    }
    TarvexForm& f = m_window.form();
    if (array == &f.TxtYSopen) return m_fees.TxtYSopen_LostFocus(index);
    if (array == &f.TxtYSopenF) return m_fees.TxtYSopenF_LostFocus(index);
    return false;
}

} // namespace tarvex
