/*
 * Connects the form's state to the routines that react to it. Changes of the form arrive through
 * the observer calls and user acts through raise; both look up handlers by the address of the
 * control or its array together with the kind of change or act. User acts run inside guarded,
 * which turns an error into a message box, while change handlers run bare and let an error travel
 * up. The same object holds the pricing database's lookups, made on demand and dropped before the
 * connection is reopened.
 */
#include "quotation_controller.h"

#include "context/program_context.h"
#include "cost_panels.h"
#include "engine/cost_rows.h"
#include "platform/errors.h"
#include "platform/prompt_service.h"
#include "pricingdb/sql_price_lookups.h"

#include <utility>

namespace tarvex {

namespace {

// Until the job inputs are in place, the window goes on without them.
class NoJobInputs final : public JobInputs {
  public:
    // jobInputs() dereferences its pointer unchecked, so these empty bodies give it something to
    // call until useJobInputs supplies another object.
    void LoadKindCombos() override {}
    void ReloadPaperKinds(bool) override {}
    void ReloadMaterialKinds(bool) override {}
    void LayoutSheetRow(const QString&) override {}
    void ShowReferencePrices(QuoteTab, const FormControl&, const FormControl&, const QString&) override {}
};

// The handlers of the control for that kind of change or event, then those of its array. A
// copy: a handler may register others, and only those there were run.
template <class Handler>
std::vector<Handler> handlersOf(const QHash<std::pair<const void*, int>, std::vector<Handler>>& registry,
                                const FormControl& control, int kind)
{
    // A key with no entry yields an empty list, so a control without handlers runs nothing.
    std::vector<Handler> found = registry.value({&control, kind});
    if (control.array() != nullptr) {
        const std::vector<Handler> ofArray = registry.value({control.array(), kind});
        found.insert(found.end(), ofArray.begin(), ofArray.end());
    }
    return found;
}

} // namespace

QuotationController::QuotationController(ProgramContext& context, QuotationWindows& windows, PopupService& popups)
    : m_context(context), m_windows(windows), m_popups(popups), m_noJobInputs(std::make_unique<NoJobInputs>()),
      m_jobInputs(m_noJobInputs.get()), m_shell(*this), m_modes(*this), m_layout(*this), m_products(*this),
      m_imposition(*this)
{
    // The panels are made before the handlers are registered, and the observer is set last, so
    // form changes made during construction reach no handler.
    m_costPanels = std::make_unique<CostPanels>(*this);
    m_results = m_costPanels.get();
    registerHandlers();
    m_form.setObserver(this);
}

QuotationController::~QuotationController()
{
    // The handler tables and parts are destroyed before m_form, which is declared ahead of them;
    // unhooking first keeps a late change from reaching them.
    m_form.setObserver(nullptr);
}

void QuotationController::onChange(FormControl& control, ControlProperty property, ChangeHandler handler)
{
    m_handlers[{&control, int(property)}].push_back(std::move(handler));
}

void QuotationController::onChange(ControlArray& array, ControlProperty property, ChangeHandler handler)
{
    m_handlers[{&array, int(property)}].push_back(std::move(handler));
}

void QuotationController::onEvent(FormControl& control, UserEvent event, EventHandler handler)
{
    m_events[{&control, int(event)}].push_back(std::move(handler));
}

void QuotationController::onEvent(ControlArray& array, UserEvent event, EventHandler handler)
{
    m_events[{&array, int(event)}].push_back(std::move(handler));
}

bool QuotationController::handles(const FormControl& control, UserEvent event) const
{
    return m_events.contains({&control, int(event)}) ||
           (control.array() != nullptr && m_events.contains({control.array(), int(event)}));
}

void QuotationController::raise(FormControl& control, UserEvent event, const MouseInput& input)
{
    guarded([&] {
        // The loop is inside the boundary, so a handler that throws also keeps the later ones from
        // running.
        for (const EventHandler& handler : handlersOf(m_events, control, int(event)))
            handler(control, input);
    });
}

void QuotationController::controlChanged(FormControl& control, ControlProperty property)
{
    // An error from a change handler leaves this function uncaught; only an enclosing guarded call
    // shows it.
    if (m_view != nullptr) m_view->controlChanged(control, property);
    for (const ChangeHandler& handler : handlersOf(m_handlers, control, int(property)))
        handler(control);
}

void QuotationController::elementLoaded(ControlArray& array, int index)
{
    if (m_view != nullptr) m_view->elementLoaded(array, index);
}

void QuotationController::elementUnloading(ControlArray& array, int index)
{
    if (m_view != nullptr) m_view->elementUnloading(array, index);
}

void QuotationController::setGridModel(const FormControl& grid, QAbstractItemModel* model)
{
    m_gridModels.insert(&grid, model);
}

QAbstractItemModel* QuotationController::gridModel(const FormControl& grid) const
{
    return m_gridModels.value(&grid);
}

void QuotationController::loadOptions()
{
    openPriceDb();
    m_context.priceDb.LoadOptions(m_context.options);
}

void QuotationController::openPriceDb()
{
    PriceDb& db = m_context.priceDb;
    const QString& path = m_context.startup.DbPath;
    if (!db.isOpen() || db.path() != path) {
        // The lookups hold the old connection, so they go before the database is opened again.
        m_lookups.reset();
        db.open(path, m_context.installation.databasePassword());
    }
    // Also reached when the database stayed open but releasePriceLookups had dropped the lookups.
    if (!m_lookups)
        m_lookups = std::make_unique<SqlPriceLookups>(db.database(), m_context.prompts(), m_context.options);
}

void QuotationController::releasePriceLookups()
{
    m_lookups.reset();
}

costRows::AmountContext QuotationController::amountContext()
{
    if (!m_lookups) openPriceDb();
    return {m_form, m_context.engine, m_context.options, *m_lookups, m_context.prompts()};
}

bool QuotationController::guarded(const std::function<void()>& handler)
{
    // A mark left by a stop some step took back is no stop of this act.
    if (m_guardDepth == 0) m_calculationStopped = false;
    // Handlers can nest; only the outermost call, at depth 0, resets the stop mark, so an inner
    // one cannot erase a stop still on its way up.
    ++m_guardDepth;
    const bool done = runShowingErrors(
        m_context.prompts(),
        [&] {
            try {
                handler();
            } catch (...) {
                // Reading the mark also clears it, so an enclosing guarded call does not clear the
                // results twice. Rethrowing hands the error on to runShowingErrors for its
                // message.
                if (std::exchange(m_calculationStopped, false)) m_shell.clearStoppedCalculation();
                throw;
            }
        },
        kNoticeTitle);
    --m_guardDepth;
    return done;
}

void QuotationController::showError(const QString& text)
{
    m_context.prompts().show({.title = kNoticeTitle, .text = text, .icon = PromptIcon::Critical});
}

} // namespace tarvex
