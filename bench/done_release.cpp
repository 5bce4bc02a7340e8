// Time from the release of Done to the five cost panels filled and the totals shown, for the
// engine benchmark's packaging job on the factory database: the input check, the job record,
// the item list, every row priced, shown and recorded, the sums, totals and gross profit, and
// the widgets of the rows made and updated, offscreen. The pressing of Done (which reads the
// pricing rules again) is not timed. Keep it under 16 ms.

#include "dismissed_popups.h"
#include "entered_context.h"
#include "quotation/cost_panels.h"
#include "quotation/quotation_controller.h"
#include "quotation/widgets/frm_tarvex.h"
#include "sample_jobs.h"
#include "windows_benchmark_main.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace tarvex;

namespace {

void BM_DoneReleaseFillsThePanels(benchmark::State& state)
{
    MachineServices machine;
    ProgramContext context(machine.services(), InstallSettings::load());
    if (!installed::enterContext(context, state)) return;
    samples::DismissedPopups popups;
    FrmTarvex window(context, &popups);
    window.show();
    QuotationController& logic = window.logic();
    TarvexForm& f = logic.form();
    samples::fillPackagingJob(f);
    for (auto _ : state) {
        state.PauseTiming();
        logic.shell().MarkChanged();
        logic.raise(f.LabInputOK, UserEvent::MouseDown);
        QApplication::processEvents();
        state.ResumeTiming();
        logic.raise(f.LabInputOK, UserEvent::MouseUp);
        QApplication::processEvents();
    }
    int rows = 0;
    for (CostCategory category : {CostCategory::Materials, CostCategory::Plates, CostCategory::Printing,
                                  CostCategory::Finishing, CostCategory::Prepress})
        rows += logic.costPanels().panel(category).rowCount();
    state.counters["rows"] = rows;
    if (f.QuoteItems.isEmpty()) state.SkipWithError("the job was not priced");
}
BENCHMARK(BM_DoneReleaseFillsThePanels)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return tarvex::installed::runWindowBenchmarks(argc, argv, "9");
}
