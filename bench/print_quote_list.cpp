// Printing a long quotation list to PDF: 200 report lines made into rows and written to the
// report table, the list laid out and every page painted into a finished PDF file.
//
// Its reference is the least plain Qt does to print the same texts: a text document holding
// the detail lines in a table of six columns without borders, in the list's font, laid out for
// the same pages and painted page by page into a PDF. The two take turns round by round, and
// the figure is the median of the per-round ratios (ratio_report.h): the list costs at most 6 ×
// the plain table. Most of the difference is Qt working out and drawing the list's collapsed
// cell borders, which give the printed list its lines and its rows per page.
//
//   print_quote_list [benchmark options]

#include "components/quote_printing/report/report_pdf.h"
#include "components/quote_printing/report/report_table.h"
#include "ratio_report.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <benchmark/benchmark.h>

using namespace tarvex::quoteReport;
using namespace tarvex;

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

// The same texts in a plain table, printed as the list is: its pages, its font, its PDF.
void printPlainTable(const Report& report, const QString& file)
{
    QPdfWriter writer(file);
    writer.setResolution(1200);
    setUpReportPage(writer);
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&writer);
    document.setPageSize(QSizeF(writer.width(), writer.height()));
    document.setDocumentMargin(0);
    QFont font;
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC"),
                      QStringLiteral("WenQuanYi Zen Hei")});
    font.setPointSizeF(10.5);
    document.setDefaultFont(font);
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    QTextTableFormat format;
    format.setBorder(0);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QTextTable* table = cursor.insertTable(int(report.details.size()), 6, format);
    for (int row = 0; row < int(report.details.size()); ++row)
        for (int column = 0; column < 6; ++column)
            table->cellAt(row, column).firstCursorPosition().insertText(report.details[size_t(row)][size_t(column)]);
    cursor.endEditBlock();
    QPainter painter(&writer);
    const QSizeF page = document.pageSize();
    for (int index = 0; index < document.pageCount(); ++index) {
        if (index > 0) writer.newPage();
        painter.save();
        painter.setClipRect(QRectF(QPointF(0, 0), page));
        painter.translate(0, -index * page.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, index * page.height(), page.width(), page.height());
        document.documentLayout()->draw(&painter, context);
        painter.restore();
    }
}

void BM_QuoteListAgainstPlainTable(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString database = reportDatabaseFile(dir.path());
    createReportDatabase(database);
    const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
    const QString plainPdf = dir.filePath(QStringLiteral("plain.pdf"));
    const QStringList lines = reportLines(199); // and the summary line: 200 lines
    const auto reportFor = [](const ReportLines& made) {
        return reportOf(made.rows, labelsOf(*made.summary, QStringLiteral("岚舟印务")), QStringLiteral("2024/3/15"));
    };
    const Report plain = reportFor(reportRowsOf(lines, QStringLiteral("2024/3/15")));
    const ratios::RoundTimes t =
        ratios::interleave(state, {
                                      {"list",
                                       [&] {
                                           const ReportLines made = reportRowsOf(lines, QStringLiteral("2024/3/15"));
                                           replaceReportRows(database, made.rows);
                                           if (!writeReportPdf(reportFor(made), pdf))
                                               state.SkipWithError("the PDF could not be written");
                                       }},
                                      {"plain_table", [&] { printPlainTable(plain, plainPdf); }},
                                  });
    state.counters["list_ms"] = t.medianMilliseconds("list");
    state.counters["plain_table_ms"] = t.medianMilliseconds("plain_table");
    state.counters["ratio"] = t.medianRatio("list", "plain_table");
    state.counters["pdf_KiB"] = double(QFileInfo(pdf).size()) / 1024.0;
}
BENCHMARK(BM_QuoteListAgainstPlainTable)->Iterations(21)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return ratios::runWithLimits(argc, argv,
                                 {ratios::Ceiling{"200-line quotation list to PDF / the same texts in a plain table",
                                                  "BM_QuoteListAgainstPlainTable", "ratio", 6.0}});
}
