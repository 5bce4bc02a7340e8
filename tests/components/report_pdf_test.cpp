/*
 * Checks the PDF of a report from both ends: the files on disk, read back through pdftotext, and
 * the QTextDocument laid out before printing. The reports come from reportFor, which sends lines
 * through the real printing steps, so the texts seen here have passed through the database. The
 * later tests turn to failed writes, where the old file has to survive, a reason has to come back
 * and nothing may be left beside it.
 */
#include "components/quote_printing/report/report_pdf.h"
#include "platform/failure_reasons.h"
#include "platform/prompt_service.h"
#include "report_fixture.h"
#include "support/child_process.h"
#include "support/scripted_services.h"
#include "support/waits.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

using namespace tarvex;
using namespace tarvex::quoteReport;
using tarvex::testing::RecordingWindows;
using tarvex::testing::ReportFolder;
using tarvex::testing::sampleLines;

namespace {

// The text of a PDF's pages as poppler's pdftotext reads it; `page` 0 means every page.
QString pdfText(const QString& file, int page = 0)
{
    // Keeps the text in its place on the page, so a table row comes out as one line. The start-up
    // fee test relies on this when it splits lines into words.
    QStringList arguments{QStringLiteral("-layout")};
    // First and last page are set to the same number to read one page alone.
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    arguments << file << QStringLiteral("-");
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    // A hang and an error exit both count as a failure. The empty text returned then makes the
    // caller's searches for text fail as well.
    if (!process.waitForFinished(tarvex::testing::kHangMs) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext (poppler-utils) failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QByteArray contentOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// "第 n 页 共 m 页" as pdftotext gives it back, with or without the blanks.
QRegularExpression pageFooter(int page, int pages)
{
    return QRegularExpression(QStringLiteral("第 ?%1 ?页 ?共 ?%2 ?页").arg(page).arg(pages));
}

// The report the component shows for `lines`, as the printing steps build it.
Report reportFor(const QStringList& lines)
{
    // The folder and its database are deleted on return; the report is a copy of what the recorder
    // received and does not need them.
    ReportFolder folder;
    PrintingState state;
    tarvex::testing::ScriptedPrompts prompts;
    RecordingWindows windows;
    // No answer is set for the prompt, so RecordingWindows confirms the names it finds.
    QuoteListPrinting(state, prompts, windows, QDate(2024, 3, 15))
        .iStar(lines, folder.path(), QStringLiteral("岚舟印务"));
    EXPECT_TRUE(prompts.shown().empty());
    // Without a report an empty one is returned, so a failed print shows up as failed expectations
    // and not as a read past the end.
    return windows.reports.empty() ? Report() : windows.reports.front().first;
}

QStringList longList(int records)
{
    QStringList lines;
    // arg replaces both %1 places with the same number, in the item name and in the last field.
    // The record number thus makes each row recognisable in the PDF.
    for (int i = 1; i <= records; ++i)
        lines << QStringLiteral("后加工@工序%1@1000@张@0.05@50.00@%1").arg(i);
    // The closing summary line supplies the totals and adds a row of its own, so 60 records make
    // 61 detail rows.
    lines << sampleLines().last();
    return lines;
}

} // namespace

TEST(ReportPdf, ASampleListSavedAsPdfHoldsEveryTextOfTheList)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("清单.pdf"));
    ASSERT_TRUE(writeReportPdf(reportFor(sampleLines()), file));

    const QString text = pdfText(file);
    for (const char* expected : {"印刷产品工价清单报表",
                                 "报表打印日期:",
                                 "单位:元",
                                 "岚舟印务",
                                 "产品种类:",
                                 "彩盒",
                                 "印刷数量:",
                                 "10000",
                                 "加工类:",
                                 "计价单位:",
                                 "纸张",
                                 "管理费",
                                 "平印",
                                 "空白行",
                                 "按纸张的15%提取",
                                 "850.00",
                                 "12.12",
                                 "0.85",
                                 "127.50",
                                 "原材料:",
                                 "977.5",
                                 "加工费:",
                                 "48.5",
                                 "营业税:",
                                 "61.56",
                                 "合计:",
                                 "1087.56",
                                 "工价:",
                                 "0.11"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    // Four detail rows fit on one page, so the footer has to count a single one.
    EXPECT_TRUE(text.contains(pageFooter(1, 1))) << text.toStdString();
}

TEST(ReportPdf, EveryStartUpFeeRowShowsItsAmountAlone)
{
    // A book imposed apart as the quotation window hands it over: a fee for each part.
    const QStringList lines{QStringLiteral("原材料@胶版纸@6180@全张@0.45@2,781.00@0"),
                            QStringLiteral("印刷@内芯开料@1@按最低@20.00@20.00@0"),
                            QStringLiteral("印刷@内页开机费@0@0@0@600@0"),
                            QStringLiteral("印刷@封面开机费@0@0@0@400@0"),
                            QStringLiteral("印刷@内芯印刷@49.44@千色印@40.00@1,977.60@2"),
                            QStringLiteral("统计@书版@2000@2781@1997.6@238.93@5017.53@2.508765")};
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("书版.pdf"));
    ASSERT_TRUE(writeReportPdf(reportFor(lines), file));

    const QStringList pdfLines = pdfText(file).split(u'\n');
    // Returns the words of the first line that holds the item. Empty cells leave no word behind,
    // so a fee row with no unit, quantity or price comes down to its item and amount.
    const auto wordsOf = [&pdfLines](const QString& item) {
        for (const QString& line : pdfLines)
            if (line.contains(item)) return line.split(u' ', Qt::SkipEmptyParts);
        return QStringList();
    };
    // The line gives 600 and the table keeps it that way; the two decimals are added when the
    // report is shown.
    EXPECT_EQ(wordsOf(QStringLiteral("内页开机费")),
              QStringList({QStringLiteral("内页开机费"), QStringLiteral("600.00")}));
    EXPECT_EQ(wordsOf(QStringLiteral("封面开机费")),
              QStringList({QStringLiteral("封面开机费"), QStringLiteral("400.00")}));
    // The rows around them keep their unit, quantity and unit price.
    EXPECT_EQ(wordsOf(QStringLiteral("内芯印刷")),
              QStringList({QStringLiteral("内芯印刷"), QStringLiteral("千色印"), QStringLiteral("49.44"),
                           QStringLiteral("40.00"), QStringLiteral("1977.60")}));
}

TEST(ReportPdf, ALongListRepeatsTheCaptionsOnEveryPageAndEndsWithTheTotals)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("long.pdf"));
    // Sixty records are enough to run onto a second page and, as the footer check at the end
    // shows, not onto a third.
    ASSERT_TRUE(writeReportPdf(reportFor(longList(60)), file));

    const QString first = pdfText(file, 1);
    const QString second = pdfText(file, 2);
    EXPECT_TRUE(first.contains(QStringLiteral("印刷产品工价清单报表")));
    EXPECT_FALSE(first.contains(QStringLiteral("合计:"))) << "the totals follow the last row";
    // The column captions are repeated on the second page, while the title belongs to the first
    // page alone.
    EXPECT_TRUE(second.contains(QStringLiteral("加工类:"))) << second.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral("计价单位:")));
    EXPECT_FALSE(second.contains(QStringLiteral("印刷产品工价清单报表"))) << "the report header is on page 1 only";
    EXPECT_TRUE(second.contains(QStringLiteral("工序60")));
    EXPECT_TRUE(second.contains(QStringLiteral("合计:")));
    EXPECT_TRUE(second.contains(pageFooter(2, 2))) << second.toStdString();
}

TEST(ReportPdf, TheTotalsAreNeverSplitByAPageBreak)
{
    // Lists over two page breaks: wherever the last row ends, the report footer's two
    // rows of totals lie on one page.
    const QSizeF page(800, 1100);
    // The image stands in as the paint device the layout is measured for, so no printer or PDF
    // file is needed for the 80 layouts.
    QImage device(page.toSize(), QImage::Format_RGB32);
    Report report = reportFor(sampleLines());
    const auto row = report.details.front();
    // Adding one row at a time moves the totals down the page step by step, so at some counts they
    // would fall across a page edge if nothing kept them together.
    for (int rows = 1; rows <= 80; ++rows) {
        report.details.assign(static_cast<size_t>(rows), row);
        const auto document = reportDocument(report, &device, page);
        const QList<QTextFrame*> frames = document->rootFrame()->childFrames();
        // The totals are expected as the last frame of the document. The check of the first cell
        // stops the test if another table takes that place, since the measurement would then prove
        // nothing.
        auto* totals = qobject_cast<QTextTable*>(frames.back());
        ASSERT_TRUE(totals && totals->cellAt(0, 0).firstCursorPosition().block().text() == QStringLiteral("原材料:"));
        // The rectangle is in document coordinates, which run on from page to page, so dividing by
        // the page height gives the page index.
        const QRectF box = document->documentLayout()->frameBoundingRect(totals);
        // The 1 is taken off because a table ending exactly at 1100 still lies on page 0: 1099 /
        // 1100 gives 0. With its top at 1090 and its bottom at 1130 the indexes would be 0 and 1,
        // and the check would fail.
        EXPECT_EQ(int(box.top() / page.height()), int((box.bottom() - 1) / page.height())) << rows << " rows";
    }
}

TEST(ReportPdf, CaptionsKeepTheirLeadingBlanks)
{
    QImage page(800, 1100, QImage::Format_RGB32);
    const auto document = reportDocument(reportFor(sampleLines()), &page, QSizeF(800, 1100));
    const QString text = document->toPlainText();
    // Each cell is a paragraph of its own in the plain text, so with a line break on both sides
    // the caption has to match in full, leading blanks included.
    for (const QString& caption : detailCaptions())
        EXPECT_TRUE(text.contains(u'\n' + caption + u'\n')) << caption.toStdString();
    // Fixes one caption literally. The loop alone would also pass if the blanks were missing from
    // detailCaptions itself.
    EXPECT_EQ(detailCaptions()[5], QStringLiteral("      备   注"));
}

TEST(ReportPdf, APdfThatCannotBeWrittenLeavesTheOldFileAndSaysWhy)
{
    QTemporaryDir dir;
    QString reason;
    EXPECT_FALSE(writeReportPdf(reportFor(sampleLines()), dir.filePath(QStringLiteral("missing/清单.pdf")), &reason));
    // The missing folder must not be created just to make the write succeed.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));
    EXPECT_EQ(reason, failure::fileSentence(FailureReason::Missing));

    // A folder in the way of the new file: the write fails and the folder stays.
    const QString blocked = dir.filePath(QStringLiteral("blocked.pdf"));
    // The entry inside keeps the folder from being empty, so it cannot simply be replaced by a
    // file of the same name.
    ASSERT_TRUE(QDir().mkpath(blocked + QStringLiteral("/inside")));
    // Cleared so that the check below sees the reason of the second write and not the one left
    // from the first.
    reason.clear();
    EXPECT_FALSE(writeReportPdf(reportFor(sampleLines()), blocked, &reason));
    EXPECT_TRUE(QFileInfo(blocked + QStringLiteral("/inside")).isDir());
    EXPECT_FALSE(reason.isEmpty());
    // Hidden entries are listed too, so a temporary file left behind by the failed write would
    // show up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("blocked.pdf")});
}

TEST(ReportPdf, AFullDiskLeavesTheOldPdfByteForByteAndNothingBesideIt)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("清单.pdf"));
    // The text only has to be recognisable afterwards; it is not read as a PDF.
    const QByteArray old = "%PDF-1.4 last week's list";
    // A file of the user's under a name a staging copy could have taken.
    const QString usersOwn = file + QStringLiteral(".partial");
    const QByteArray mine = "kept by the user";
    for (const auto& [path, bytes] : {std::pair{file, old}, std::pair{usersOwn, mine}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Built before the limit applies, because reportFor writes a database file that would come
    // under the same limit.
    const Report report = reportFor(longList(60));
    // The list needs more than 8 KiB: the disk fills up halfway through it.
    const int code = tarvex::testing::runWithFileSizeLimit(8192, [&] {
        // The code tells the outcomes apart: 1 means the write went through despite the limit, 2
        // that it failed for another reason, and 0 that it failed as a full disk should.
        QString reason;
        if (writeReportPdf(report, file, &reason)) return 1;
        return reason == failure::fileSentence(FailureReason::DiskFull) ? 0 : 2;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(contentOf(file), old);
    EXPECT_EQ(contentOf(usersOwn), mine);
    // Exactly the two files from before, so whatever the failed write had begun is gone again.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{QStringLiteral("清单.pdf"), QStringLiteral("清单.pdf.partial")}));

    // With room on the disk the list replaces the old file, and the user's file stays.
    ASSERT_TRUE(writeReportPdf(report, file));
    EXPECT_TRUE(contentOf(file).startsWith("%PDF"));
    // The last record being present shows that the file is complete and was not cut off after its
    // header.
    EXPECT_TRUE(pdfText(file).contains(QStringLiteral("工序60")));
    EXPECT_EQ(contentOf(usersOwn), mine);
}
