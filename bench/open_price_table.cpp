// The editor's grid on a long price table: from the click on the table's button to the
// first screen of rows painted, and one page of scrolling, for the special-paper table
// grown to 10,000 rows against the same table as the factory ships it (25 rows) in the
// same run. The first screen should stay within 100 ms: its time grows with the rows read,
// never with the rows painted, since the grid gives every row one fixed height and paints
// only those it shows; a page of scrolling should cost about what the short table's first
// screen does. Build Release to measure. Runs offscreen.

#include "editor/widgets/frm_acc_edit.h"
#include "entered_context.h"
#include "windows_benchmark_main.h"

#include <QApplication>
#include <QRadioButton>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <benchmark/benchmark.h>

using namespace tarvex;

namespace {

const QString kTable = QStringLiteral("D_CLseet_QZ");

// Copies the table's rows into itself until it holds at least `rows`.
bool growTable(ProgramContext& context, int rows)
{
    QSqlDatabase db = context.priceDb.database();
    const auto count = [&] {
        QSqlQuery query(db);
        query.exec(QStringLiteral("SELECT count(*) FROM [D_CLseet_QZ]"));
        return query.next() ? query.value(0).toInt() : 0;
    };
    const QString copy = QStringLiteral(
        "INSERT INTO [D_CLseet_QZ] ([报价日期], [品 种], [类 别], [品牌/产地], [规 格], [等级], [克数], [元/吨], "
        "[元/张], [元/平米], [加工损耗比%], [备 注]) SELECT [报价日期], [品 种], [类 别], [品牌/产地], [规 格], "
        "[等级], "
        "[克数], [元/吨], [元/张], [元/平米], [加工损耗比%], [备 注] FROM [D_CLseet_QZ] LIMIT ?");
    while (count() < rows) {
        QSqlQuery query(db);
        query.prepare(copy);
        query.addBindValue(rows - count());
        if (!query.exec()) return false;
    }
    return true;
}

void BM_FirstScreenOfPriceTable(benchmark::State& state)
{
    MachineServices machine;
    ProgramContext context(machine.services(), InstallSettings::load());
    if (!installed::enterContext(context, state)) return;
    if (state.range(0) > 0 && !growTable(context, static_cast<int>(state.range(0)))) {
        state.SkipWithError("the table could not be grown");
        return;
    }
    FrmAccEdit window(context);
    window.show();
    window.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(0);
    QApplication::processEvents();
    auto* paper = window.findChild<QRadioButton*>(QStringLiteral("OptCL_0"));
    auto* special = window.findChild<QRadioButton*>(QStringLiteral("OptCL_3"));
    auto* grid = window.findChild<QTableView*>(QStringLiteral("DataGrid1"));
    for (auto _ : state) {
        state.PauseTiming();
        paper->click();
        QApplication::processEvents();
        state.ResumeTiming();

        special->click();
        grid->viewport()->repaint();
    }
    if (window.logic().CurrentTable() != kTable) state.SkipWithError("the special-paper table was not shown");
    state.counters["rows"] = grid->model()->rowCount();
}
BENCHMARK(BM_FirstScreenOfPriceTable)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ScrollPriceTable(benchmark::State& state)
{
    MachineServices machine;
    ProgramContext context(machine.services(), InstallSettings::load());
    if (!installed::enterContext(context, state) || !growTable(context, 10000)) return;
    FrmAccEdit window(context);
    window.show();
    window.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(0);
    window.findChild<QRadioButton*>(QStringLiteral("OptCL_3"))->click();
    QApplication::processEvents();
    auto* grid = window.findChild<QTableView*>(QStringLiteral("DataGrid1"));
    QScrollBar* bar = grid->verticalScrollBar();
    int value = 0;
    for (auto _ : state) {
        value = value + bar->pageStep() > bar->maximum() ? 0 : value + bar->pageStep();
        bar->setValue(value);
        grid->viewport()->repaint();
    }
}
BENCHMARK(BM_ScrollPriceTable)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return tarvex::installed::runWindowBenchmarks(argc, argv, "9");
}
