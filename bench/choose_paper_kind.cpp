// Time from choosing a paper kind in the quotation window to its records painted in the
// grid under the list: the kind's click handling, the records read from the factory
// pricing database and formatted, the grid placed and shown and its cells painted.
// Runs offscreen. Keep it under 16 ms.

#include "entered_context.h"
#include "quotation/widgets/frm_tarvex.h"
#include "windows_benchmark_main.h"

#include <QApplication>
#include <QComboBox>
#include <QTableView>
#include <benchmark/benchmark.h>

using namespace tarvex;

namespace {

void BM_PaperKindToRecordGrid(benchmark::State& state)
{
    MachineServices machine;
    ProgramContext context(machine.services(), InstallSettings::load());
    if (!installed::enterContext(context, state)) return;
    FrmTarvex window(context);
    window.show();
    QApplication::processEvents();
    auto* paper = window.findChild<QComboBox*>(QStringLiteral("StrComCL_0"));
    auto* grid = window.findChild<QTableView*>(QStringLiteral("VewFixGrid"));
    const int kind = paper->findText(QStringLiteral("高光泽"));
    const int none = paper->findText(QStringLiteral("无"));
    if (kind < 0 || none < 0) {
        state.SkipWithError("the factory library offers no 高光泽");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        paper->setCurrentIndex(none);
        emit paper->activated(none);
        QApplication::processEvents();
        state.ResumeTiming();

        paper->setCurrentIndex(kind);
        emit paper->activated(kind);
        grid->viewport()->repaint();
        if (!grid->isVisible() || grid->model()->rowCount() < 2) state.SkipWithError("no records were shown");
    }
}
BENCHMARK(BM_PaperKindToRecordGrid)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return tarvex::installed::runWindowBenchmarks(argc, argv, "9");
}
