// Time from the launcher's enter to the quotation window on screen, on the factory pricing
// database: the window's start-up (the pricing rules read again, the fixed lists, the
// layout of the input tab) and the building, binding and showing of its widgets. The
// pricing library is open and its rules read, as the launcher leaves them; the first-use
// notice is not due. Runs offscreen. Keep it well under 300 ms.

#include "entered_context.h"
#include "quotation/widgets/frm_tarvex.h"
#include "windows_benchmark_main.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace tarvex;

namespace {

void BM_QuotationWindowShown(benchmark::State& state)
{
    MachineServices machine;
    ProgramContext context(machine.services(), InstallSettings::load());
    if (!installed::enterContext(context, state)) return;
    for (auto _ : state) {
        FrmTarvex window(context);
        window.show();
        QApplication::processEvents();
        if (!window.isVisible()) state.SkipWithError("the window was not shown");
    }
}
BENCHMARK(BM_QuotationWindowShown)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return tarvex::installed::runWindowBenchmarks(argc, argv, "9");
}
