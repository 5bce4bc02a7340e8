// Time of the release of "测 算" in the book window, offscreen: the input checks, the size
// check, the imposition of a cover apart and of inner pages that leave pages over, the
// solution rows offered and every caption reaching its widget. The book is 16开 on 对开 with
// 40 inner pages; between presses an input change resets the calculation, untimed. The figure is
// the median CPU time of a release over the rounds (ratio_report.h), at most 5 ms: well within a
// frame of the screen, on any machine that runs the program.

#include "book/widgets/frm_nx_input.h"
#include "entered_context.h"
#include "windows_benchmark_main.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace tarvex;

namespace {

void BM_BookTestRelease(benchmark::State& state)
{
    MachineServices machine;
    ProgramContext context(machine.services(), InstallSettings::load());
    if (!installed::enterContext(context, state)) return;
    FrmNxInput window(context);
    window.show();
    BookCalculator& logic = window.logic();
    BookWindowForm& f = logic.form();
    f.Option1[Imposition::Separate].setValue(1);
    f.txtBookInput[InnerInput::Pages].setText(QStringLiteral("40"));
    bool even = false;
    const auto press = [&] {
        // Another print run resets the calculation and enables "测 算" again.
        f.TxtYsSL.setText((even = !even) ? QStringLiteral("10000") : QStringLiteral("12000"));
        logic.raise(f.CmdTest, BookCalculator::UserEvent::MouseDown);
        QApplication::processEvents();
    };
    const auto release = [&] {
        logic.raise(f.CmdTest, BookCalculator::UserEvent::MouseUp);
        QApplication::processEvents();
    };
    const ratios::RoundTimes t =
        ratios::interleave(state, {{.name = "test_release", .work = release, .prepare = press}});
    state.counters["cpu_ms"] = t.medianMilliseconds("test_release");
    if (!f.OptSel[SolutionRow::First].isVisible()) state.SkipWithError("the leftover rows were not offered");
    logic.state().CalculationUnderWay = false;
}
BENCHMARK(BM_BookTestRelease)->Iterations(41)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return tarvex::installed::runWindowBenchmarks(
        argc, argv, "9",
        {tarvex::ratios::Ceiling{"book window, release of its test button: CPU time", "BM_BookTestRelease", "cpu_ms",
                                 5.0, "ms"}});
}
