// Time from the release of Done to the five cost panels filled and the totals shown, for the
// engine benchmark's packaging job on the factory database: the input check, the job record,
// the item list, every row priced, shown and recorded, the sums, totals and gross profit, and
// the widgets of the rows made and updated and the window painted, offscreen. Before each
// release, untimed, the quantity changes between 10000 and 12000, so that every row shows new
// figures, and Done is pressed (which reads the pricing rules again).
//
// Its reference is the least plain Qt does to show the same priced rows: a window of the same
// size with a tab widget whose five cost pages hold one check box, the boxes and the button of
// each row, where every row gets its texts, is shown, and the window is painted. The two take
// turns round by round, and the figure is the median of the per-round ratios (ratio_report.h):
// Done costs at most 2.5 × the bare rows.
//
//   done_release [benchmark options]

#include "dismissed_popups.h"
#include "entered_context.h"
#include "platform/twips.h"
#include "quotation/cost_panels.h"
#include "quotation/quotation_controller.h"
#include "quotation/widgets/frm_tarvex.h"
#include "ratio_report.h"
#include "sample_jobs.h"
#include "windows_benchmark_main.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

using namespace tarvex;

namespace {

// The priced rows of a calculation, by cost tab, as their records hold them.
struct PricedRow {
    QString item, quantity, unit, unitPrice, amount;
};

std::vector<std::vector<PricedRow>> pricedRows(const QStringList& records, const QStringList& categories)
{
    std::vector<std::vector<PricedRow>> tabs(size_t(categories.size()));
    for (const QString& record : records) {
        const QStringList f = record.split(u'@');
        const qsizetype tab = categories.indexOf(f.value(0));
        if (tab >= 0) tabs[size_t(tab)].push_back({f.value(1), f.value(2), f.value(3), f.value(4), f.value(5)});
    }
    return tabs;
}

// The reference: the same rows in plain widgets, shown with the figures of one quantity and of
// the other in turn.
class BareCostRows {
  public:
    BareCostRows(std::vector<std::vector<PricedRow>> tabs, std::vector<std::vector<PricedRow>> otherTabs)
        : m_tabs(std::move(tabs)), m_otherTabs(std::move(otherTabs))
    {
        m_window.resize(twipsToPixels(TarvexForm::kClientWidth), twipsToPixels(TarvexForm::kClientHeight));
        auto* tabWidget = new QTabWidget(&m_window);
        tabWidget->setGeometry(m_window.rect());
        tabWidget->addTab(new QWidget, QStringLiteral("用户输入"));
        m_tabWidget = tabWidget;
        for (const auto& rows : m_tabs) {
            auto* page = new QWidget;
            tabWidget->addTab(page, QStringLiteral("费用"));
            std::vector<Row> made;
            for (size_t i = 0; i < rows.size(); ++i) {
                const int top = 40 + int(i) * 21;
                Row row{new QCheckBox(page), {}, new QPushButton(QStringLiteral("<"), page)};
                row.check->setGeometry(20, top, 170, 20);
                for (int k = 0; k < 4; ++k) {
                    row.boxes[size_t(k)] = new QLineEdit(page);
                    row.boxes[size_t(k)]->setGeometry(200 + k * 100, top, 95, 20);
                }
                row.button->setGeometry(600, top, 20, 20);
                made.push_back(row);
            }
            m_sums.push_back(new QLabel(page));
            m_sums.back()->setGeometry(400, 20 + 21 * int(rows.size()) + 40, 200, 20);
            m_rows.push_back(made);
        }
        // The quotation window keeps the focus, so that neither side paints a blinking cursor.
        m_window.setAttribute(Qt::WA_ShowWithoutActivating);
        m_window.show();
        QApplication::processEvents();
    }

    // Every tab filled in the order Done fills them, prepress first, then the first cost tab shown.
    void show()
    {
        std::swap(m_tabs, m_otherTabs);
        for (size_t tab = m_tabs.size(); tab-- > 0;) {
            m_tabWidget->setCurrentIndex(int(tab) + 1);
            for (size_t i = 0; i < std::min(m_tabs[tab].size(), m_rows[tab].size()); ++i) {
                const PricedRow& priced = m_tabs[tab][i];
                Row& row = m_rows[tab][i];
                row.check->setText(priced.item);
                row.check->setChecked(true);
                row.check->show();
                const QString* texts[] = {&priced.quantity, &priced.unit, &priced.unitPrice, &priced.amount};
                for (size_t k = 0; k < 4; ++k) {
                    row.boxes[k]->setText(*texts[k]);
                    row.boxes[k]->setCursorPosition(0);
                    row.boxes[k]->show();
                }
                row.button->show();
            }
            m_sums[tab]->setText(QStringLiteral("合计: %1元").arg(m_tabs[tab].size()));
        }
        m_tabWidget->setCurrentIndex(1);
        QApplication::processEvents();
    }

  private:
    struct Row {
        QCheckBox* check;
        std::array<QLineEdit*, 4> boxes;
        QPushButton* button;
    };
    std::vector<std::vector<PricedRow>> m_tabs;
    std::vector<std::vector<PricedRow>> m_otherTabs;
    QWidget m_window;
    QTabWidget* m_tabWidget = nullptr;
    std::vector<std::vector<Row>> m_rows;
    std::vector<QLabel*> m_sums;
};

void BM_DoneReleaseAgainstBareRows(benchmark::State& state)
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
    bool other = false;
    const auto press = [&] {
        f.strTxtYS[JobRow::Quantity].setText((other = !other) ? QStringLiteral("12000") : QStringLiteral("10000"));
        logic.raise(f.LabInputOK, UserEvent::MouseDown);
        QApplication::processEvents();
    };
    const auto release = [&] {
        logic.raise(f.LabInputOK, UserEvent::MouseUp);
        QApplication::processEvents();
    };
    const QStringList categories = {"原材料", "版材", "印刷", "后加工", "印前"};
    press();
    release();
    const auto atOneQuantity = pricedRows(f.QuoteItems, categories);
    press();
    release();
    if (f.QuoteItems.isEmpty()) return state.SkipWithError("the job was not priced");
    BareCostRows bare(atOneQuantity, pricedRows(f.QuoteItems, categories));

    const ratios::RoundTimes t = ratios::interleave(state, {
                                                               {.name = "done", .work = release, .prepare = press},
                                                               {.name = "bare_rows", .work = [&] { bare.show(); }},
                                                           });
    int rows = 0;
    for (CostCategory category : {CostCategory::Materials, CostCategory::Plates, CostCategory::Printing,
                                  CostCategory::Finishing, CostCategory::Prepress})
        rows += logic.costPanels().panel(category).rowCount();
    state.counters["rows"] = rows;
    state.counters["done_ms"] = t.medianMilliseconds("done");
    state.counters["bare_rows_ms"] = t.medianMilliseconds("bare_rows");
    state.counters["ratio"] = t.medianRatio("done", "bare_rows");
    if (f.QuoteItems.isEmpty()) state.SkipWithError("the job was not priced");
}
BENCHMARK(BM_DoneReleaseAgainstBareRows)->Iterations(41)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return installed::runWindowBenchmarks(argc, argv, "9",
                                          {ratios::Ceiling{"release of Done / the same rows in bare widgets",
                                                           "BM_DoneReleaseAgainstBareRows", "ratio", 2.5}});
}
