// The launcher's work in the process, offscreen: the start-up load (settings file, pricing
// library and its tables with its password checked, the drawing program's installations,
// first-use state); the launcher on screen, which runs that load but leaves the library for
// later; and the launcher on screen with its library checked and the pricing rules read. The
// program folder is a copy of the one the build lays out, with a pricing library set up as a
// user would have it. The whole start, as a process, is measured by start_to_window.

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
        if (!launcher.logic().checking()) state.SkipWithError("no library waits for its check");
    }
}
BENCHMARK(BM_LauncherShown)->Unit(benchmark::kMillisecond);

void BM_LauncherReady(benchmark::State& state)
{
    MachineServices machine;
    for (auto _ : state) {
        ProgramContext context(machine.services(), InstallSettings::load());
        FrmStart launcher(context);
        launcher.show();
        while (launcher.logic().checking())
            QApplication::processEvents();
        if (!context.options.isLoaded()) state.SkipWithError("the pricing rules were not loaded");
    }
}
BENCHMARK(BM_LauncherReady)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return tarvex::installed::runWindowBenchmarks(argc, argv, "1");
}
