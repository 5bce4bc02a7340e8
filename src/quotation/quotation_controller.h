#pragma once

#include "imposition_run.h"
#include "input_layout.h"
#include "pricing_modes.h"
#include "product_modes.h"
#include "quotation_services.h"
#include "quotation_shell.h"
#include "tarvex_form.h"

#include <QHash>
#include <functional>
#include <memory>
#include <utility>

class QAbstractItemModel;

namespace tarvex {

class CostPanels;
class ProgramContext;
class SqlPriceLookups;

namespace costRows {
struct AmountContext;
}

// The quotation window without its widgets: the form with every control's state, the
// handlers that react to the form's changes and to the user's clicks, and what they call
// on. The window class owns one, shows the form and hands it every event; tests drive it
// directly. Its handlers live in parts by area, each a class of its own.
class QuotationController final : public QuoteFormObserver {
  public:
    QuotationController(ProgramContext& context, QuotationWindows& windows, PopupService& popups);
    ~QuotationController() override;
    QuotationController(const QuotationController&) = delete;
    QuotationController& operator=(const QuotationController&) = delete;

    TarvexForm& form() { return m_form; }
    ProgramContext& context() { return m_context; }
    QuotationWindows& windows() { return m_windows; }
    PopupService& popups() { return m_popups; }

    QuotationShell& shell() { return m_shell; }
    PricingModes& modes() { return m_modes; }
    InputLayout& layout() { return m_layout; }
    ProductModes& products() { return m_products; }
    ImpositionRun& imposition() { return m_imposition; }
    ResultPanels& results() { return *m_results; }
    CostPanels& costPanels() { return *m_costPanels; }
    JobInputs& jobInputs() { return *m_jobInputs; }

    // Other cost panels in place of the window's own (tests record what the shell asks), and
    // the job inputs in place of the ones that do nothing.
    void useResultPanels(ResultPanels& results) { m_results = &results; }
    void useJobInputs(JobInputs& inputs) { m_jobInputs = &inputs; }

    // Widgets that show the form hear of every change before the handlers run.
    void setView(QuoteFormObserver* view) { m_view = view; }

    // The records a grid shows; its widget takes the model when it is built.
    void setGridModel(const FormControl& grid, QAbstractItemModel* model);
    QAbstractItemModel* gridModel(const FormControl& grid) const;

    // Runs `handler` whenever that property of the control changes, or of any element of
    // the array, those loaded later included.
    using ChangeHandler = std::function<void(FormControl&)>;
    void onChange(FormControl& control, ControlProperty property, ChangeHandler handler);
    void onChange(ControlArray& array, ControlProperty property, ChangeHandler handler);

    // The user's own acts on a control, which the widgets report. The widgets listen for the
    // acts that have handlers when they are built, so handlers are given before that.
    using EventHandler = std::function<void(FormControl&, const MouseInput&)>;
    void onEvent(FormControl& control, UserEvent event, EventHandler handler);
    void onEvent(ControlArray& array, UserEvent event, EventHandler handler);
    bool handles(const FormControl& control, UserEvent event) const;
    // Runs the control's handlers for the event inside the handler boundary.
    void raise(FormControl& control, UserEvent event, const MouseInput& input = {});

    // The pricing rules from the pricing database into the program's option array.
    void loadOptions();
    // Opens the pricing database at the library's path unless it is open there already,
    // and makes the price lookups for it.
    void openPriceDb();
    // Drops the price lookups, which hold the connection, before another window may reopen
    // the pricing database; the next openPriceDb makes them again.
    void releasePriceLookups();
    // What the engine's amount procedures work with.
    costRows::AmountContext amountContext();

    // Runs a handler at the boundary the user's actions start from: an error is shown in a
    // message box and ends the handler; true when none was raised. A calculation that stopped
    // on the way (markCalculationStopped) leaves nothing of its result before the message shows.
    bool guarded(const std::function<void()>& handler);
    // The totals stopped (a rule no quotation is priced by, a figure beyond money): the records
    // and the result tabs go with them once the stop reaches the user, from a box as from Done,
    // so that no list is printed whose totals are not its lines'. Unless the figure that stopped
    // them is taken back first (calculationResumed).
    void markCalculationStopped() { m_calculationStopped = true; }
    void calculationResumed() { m_calculationStopped = false; }
    void showError(const QString& text);

    // QuoteFormObserver
    void controlChanged(FormControl& control, ControlProperty property) override;
    void elementLoaded(ControlArray& array, int index) override;
    void elementUnloading(ControlArray& array, int index) override;

  private:
    // The window's own handlers; quotation_handlers.cpp registers every handler of the window.
    void registerHandlers();

    ProgramContext& m_context;
    QuotationWindows& m_windows;
    PopupService& m_popups;
    TarvexForm m_form;
    QuoteFormObserver* m_view = nullptr;
    QHash<std::pair<const void*, int>, std::vector<ChangeHandler>> m_handlers;
    QHash<std::pair<const void*, int>, std::vector<EventHandler>> m_events;
    QHash<const FormControl*, QAbstractItemModel*> m_gridModels;
    std::unique_ptr<SqlPriceLookups> m_lookups;
    std::unique_ptr<CostPanels> m_costPanels;
    std::unique_ptr<JobInputs> m_noJobInputs;
    ResultPanels* m_results = nullptr;
    bool m_calculationStopped = false;
    int m_guardDepth = 0;
    JobInputs* m_jobInputs;
    QuotationShell m_shell;
    PricingModes m_modes;
    InputLayout m_layout;
    ProductModes m_products;
    ImpositionRun m_imposition;
};

} // namespace tarvex
