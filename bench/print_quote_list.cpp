// Time of printing a long quotation list to PDF: 200 report lines made into rows and
// written to the report table, the list laid out and every page painted into a
// finished PDF file. Saving a list should feel immediate: this stays under 200 ms.
//
//   print_quote_list [benchmark options]

#include "components/quote_printing/report/report_pdf.h"
#include "components/quote_printing/report/report_table.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tarvex::quoteReport;

namespace {

QStringList reportLines(int records)
{
    const char* const categories[] = {"原材料", "版材", "印刷", "后加工", "印前"};
    QStringList lines;
    for (int i = 0; i < records; ++i)
        lines << QStringLiteral("%1@工序%2@%3@张@%4@%5@%2")
                     .arg(QString::fromUtf8(categories[i % 5]))
                     .arg(i)
                     .arg(1000 + i)
                     .arg(0.125 + i / 100.0)
                     .arg(QStringLiteral("1,%1.50").arg(100 + i));
    lines << QStringLiteral("统计@彩盒@10000@12345.6@2345.5@881.2@15572.3@1.55723");
    return lines;
}

void PrintQuoteListToPdf(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString database = reportDatabaseFile(dir.path());
    createReportDatabase(database);
    const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
    const QStringList lines = reportLines(199); // and the summary line: 200 lines
    qint64 bytes = 0;
    for (auto _ : state) {
        const ReportLines made = reportRowsOf(lines, QStringLiteral("2024/3/15"));
        replaceReportRows(database, made.rows);
        const Report report =
            reportOf(made.rows, labelsOf(*made.summary, QStringLiteral("岚舟印务")), QStringLiteral("2024/3/15"));
        if (!writeReportPdf(report, pdf)) state.SkipWithError("the PDF could not be written");
        bytes = QFileInfo(pdf).size();
    }
    state.counters["pdf_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(PrintQuoteListToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
