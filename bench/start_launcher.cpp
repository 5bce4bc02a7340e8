// Time from a configured installation to the launcher on screen, without the process
// start: the start-up load (settings file, pricing library and its tables, the drawing
// program's installations, first-use state) and the launcher's construction, which runs
// that load and reads the pricing rules. The program folder is a copy of the one the
// build lays out, with a pricing library set up as a user would have it. Runs offscreen.
// Keep it well under 300 ms.

#include "context/program_context.h"
#include "context/widgets/machine_services.h"
#include "platform/install_settings.h"
#include "startup/startup_config.h"
#include "startup/widgets/frm_start.h"
#include "windows_benchmark_main.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace tarvex;

namespace {

void BM_StartupLoad(benchmark::State& state)
{
    MachineServices machine;
    ProgramContext context(machine.services(), InstallSettings::load());
    for (auto _ : state) {
        LoadConfig(context);
        if (context.startup.DbPath.isEmpty()) state.SkipWithError("the pricing library was not found");
    }
}
BENCHMARK(BM_StartupLoad)->Unit(benchmark::kMillisecond);

void BM_LauncherShown(benchmark::State& state)
{
    MachineServices machine;
    for (auto _ : state) {
        ProgramContext context(machine.services(), InstallSettings::load());
        FrmStart launcher(context);
        launcher.show();
        QApplication::processEvents();
        if (!context.options.isLoaded()) state.SkipWithError("the pricing rules were not loaded");
    }
}
BENCHMARK(BM_LauncherShown)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return tarvex::installed::runWindowBenchmarks(argc, argv, "1");
}
