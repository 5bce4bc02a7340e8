/*
 * Lays a report out as a rich-text document and paints it page by page. reportOf gathers the
 * texts; reportDocument writes header, details and totals with one cursor in that order, then
 * moves the totals to a new page if they would be split. paintReport cuts the finished layout into
 * bands one page high and draws a page footer below each. The device's page setup has to be in
 * place first, because the layout is made for the size read from the device.
 */
#include "report_document.h"

#include "report_numbers.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace tarvex::quoteReport {

namespace {

// Lengths are given in points. The painter draws in the device's own units; the
// document's borders, paddings and margins are taken at 96 dots per inch and the
// text layout scales them to the device itself.
class Metrics {
  public:
    explicit Metrics(const QPaintDevice& device) : m_dpi(device.logicalDpiY()) {}
    // Six points become 50 units on a 600 dpi device and 8 on a 96 dpi one.
    qreal pt(qreal points) const { return points * m_dpi / 72.0; }

  private:
    qreal m_dpi;
};

// For lengths stored in the document, where 6 points become 8. A length from Metrics::pt must not
// be used there, as the layout would scale it a second time.
constexpr qreal layoutPt(qreal points)
{
    return points * 96.0 / 72.0;
}

constexpr qreal kBodyPoints = 10.5;
// Room kept free under the text. The page footer takes a gap of 6 points, an offset of 3 and a
// text box of 16, so 25 of the 28; a taller footer needs a larger value here.
constexpr qreal kFooterRoomPoints = 28;

QFont reportFont(qreal points, bool bold = false)
{
    QFont font;
    // The list is set in 宋体 where it is installed, else in the CJK font that is.
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC"),
                      QStringLiteral("WenQuanYi Zen Hei")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QTextCharFormat textFormat(qreal points, bool bold = false)
{
    QTextCharFormat format;
    format.setFont(reportFont(points, bold));
    return format;
}

QTextTableFormat tableFormat(qreal borderPoints, const QList<int>& percentWidths)
{
    QTextTableFormat format;
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setBorder(layoutPt(borderPoints));
    format.setBorderStyle(borderPoints > 0 ? QTextFrameFormat::BorderStyle_Solid : QTextFrameFormat::BorderStyle_None);
    format.setBorderBrush(Qt::black);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(layoutPt(2.5));
    format.setMargin(0);
    format.setBottomMargin(layoutPt(4));
    // One entry per column, as percentages of the table's width. The lists passed in this code
    // each add up to 100, such as 22+14+14+14+16+20.
    QList<QTextLength> widths;
    for (int percent : percentWidths)
        widths << QTextLength(QTextLength::PercentageLength, percent);
    format.setColumnWidthConstraints(widths);
    return format;
}

void fillCell(QTextTable* table, int row, int column, const QString& text, Qt::Alignment alignment,
              const QTextCharFormat& format)
{
    // A new cell already holds one empty block, so its format is set in place; inserting a block
    // would add a second line to the cell.
    QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
    QTextBlockFormat block;
    block.setAlignment(alignment);
    cursor.setBlockFormat(block);
    cursor.insertText(text, format);
}

// Title, print date and unit, then the frame with the company, the customer and product name
// when the prompt gave them, the product type and the quantity.
void addReportHeader(QTextCursor& cursor, const Report& report)
{
    QTextBlockFormat title;
    title.setAlignment(Qt::AlignHCenter);
    title.setBottomMargin(layoutPt(8));
    cursor.setBlockFormat(title);
    cursor.insertText(report.title, textFormat(18, true));

    const QTextCharFormat body = textFormat(kBodyPoints);
    QTextTable* dateLine = cursor.insertTable(1, 2, tableFormat(0, {60, 40}));
    fillCell(dateLine, 0, 0, QStringLiteral("报表打印日期:") + report.printDate, Qt::AlignLeft, body);
    fillCell(dateLine, 0, 1, QStringLiteral("单位:元"), Qt::AlignRight, body);
    // insertTable leaves the cursor in the new table's first cell. Without this move the next
    // table would be nested inside that cell.
    cursor.movePosition(QTextCursor::End);

    // Either name is enough for the extra row. Without it the product type moves up from row 2 to
    // row 1, which is why the row is counted instead of fixed.
    const bool customerLine = !report.customer.isEmpty() || !report.product.isEmpty();
    QTextTable* frame = cursor.insertTable(customerLine ? 3 : 2, 4, tableFormat(1, {16, 34, 16, 34}));
    frame->mergeCells(0, 0, 1, 4);
    fillCell(frame, 0, 0, report.labels.LabCo, Qt::AlignHCenter, textFormat(12, true));
    int row = 1;
    if (customerLine) {
        fillCell(frame, row, 0, QStringLiteral("客户:"), Qt::AlignLeft, body);
        fillCell(frame, row, 1, report.customer, Qt::AlignLeft, body);
        if (!report.product.isEmpty()) {
            fillCell(frame, row, 2, QStringLiteral("产品名称:"), Qt::AlignLeft, body);
            fillCell(frame, row, 3, report.product, Qt::AlignLeft, body);
        } else {
            // With no product, the customer's name gets the three remaining columns.
            frame->mergeCells(row, 1, 1, 3);
        }
        ++row;
    }
    fillCell(frame, row, 0, QStringLiteral("产品种类:"), Qt::AlignLeft, body);
    fillCell(frame, row, 1, report.labels.LabType, Qt::AlignLeft, body);
    fillCell(frame, row, 2, QStringLiteral("印刷数量:"), Qt::AlignLeft, body);
    fillCell(frame, row, 3, report.labels.LabSL, Qt::AlignLeft, body);
    cursor.movePosition(QTextCursor::End);
}

// The detail band: the caption row, repeated at the top of every page, then one row per table row.
void addDetails(QTextCursor& cursor, const Report& report)
{
    QTextTableFormat format = tableFormat(0.75, {22, 14, 14, 14, 16, 20});
    format.setHeaderRowCount(1);
    // A report without details still gets its caption row: rows is 1 and the filling loop does not
    // run.
    const int rows = static_cast<int>(report.details.size()) + 1;
    QTextTable* table = cursor.insertTable(rows, 6, format);

    const QTextCharFormat caption = textFormat(kBodyPoints, true);
    for (int column = 0; column < 6; ++column) {
        QTextTableCellFormat shade;
        shade.setBackground(QColor(235, 235, 235));
        table->cellAt(0, column).setFormat(shade);
        fillCell(table, 0, column, detailCaptions()[column], Qt::AlignLeft, caption);
    }
    // The unit price and the amount line up on the right, the rest is centred.
    static constexpr Qt::Alignment kAlignments[6] = {Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignHCenter,
                                                     Qt::AlignRight,   Qt::AlignRight,   Qt::AlignHCenter};
    const QTextCharFormat body = textFormat(kBodyPoints);
    for (int row = 1; row < rows; ++row) {
        // Table row 0 holds the captions, so table row 1 shows details[0].
        const auto& texts = report.details[static_cast<size_t>(row - 1)];
        for (int column = 0; column < 6; ++column)
            fillCell(table, row, column, texts[static_cast<size_t>(column)], kAlignments[column], body);
    }
    cursor.movePosition(QTextCursor::End);
}

// Returns the table so that keepOnOnePage can measure it once the layout has run.
QTextTable* addReportFooter(QTextCursor& cursor, const Report& report)
{
    const ReportLabels& l = report.labels;
    const QTextCharFormat body = textFormat(kBodyPoints);
    const QTextCharFormat bold = textFormat(kBodyPoints, true);
    QTextTable* totals = cursor.insertTable(2, 6, tableFormat(1, {12, 21, 12, 21, 12, 22}));
    const std::pair<const char*, const QString*> cells[] = {{"原材料:", &l.LabCL},
                                                            {"加工费:", &l.LabGJ},
                                                            {"营业税:", &l.LabShui},
                                                            {"合计:", &l.LabSum},
                                                            {"工价:", &l.LabPrice}};
    int index = 0;
    for (const auto& [caption, value] : cells) {
        // Three caption and value pairs fit in a row. Index 4, "工价:", goes to row 1, columns 2 and
        // 3, and the last two cells of that row stay empty.
        const int row = index / 3;
        const int column = (index % 3) * 2;
        fillCell(totals, row, column, QString::fromUtf8(caption), Qt::AlignLeft, bold);
        fillCell(totals, row, column + 1, *value, Qt::AlignLeft, body);
        ++index;
    }
    cursor.movePosition(QTextCursor::End);
    return totals;
}

// The totals are read together: where the last row leaves too little room for them,
// they start the next page rather than leave the grand total alone on a page of its own.
void keepOnOnePage(QTextDocument& document, QTextTable* table)
{
    const qreal pageHeight = document.pageSize().height();
    const QRectF box = document.documentLayout()->frameBoundingRect(table);
    // A table as tall as a page would be split wherever it started, so it is left in place. A page
    // height of zero or less cannot be divided by.
    if (pageHeight <= 0 || box.height() >= pageHeight) return;
    // Compares the pages of the table's top and bottom. With pages 1000 high, a box from 950 to
    // 1050 gives 0 and 1 and is moved. One from 900 to 1000 ends exactly at the page edge; the
    // minus 1 makes that 999, still page 0, and it stays.
    if (int(box.top() / pageHeight) == int((box.bottom() - 1) / pageHeight)) return;
    QTextTableFormat format = table->format();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    table->setFormat(format);
}

void paintPageFooter(QPainter& painter, const Metrics& m, const QSizeF& page, int number, int count)
{
    painter.save();
    // The page size passed in excludes the footer's room, so this starts 6 points below the text
    // area.
    const qreal top = page.height() + m.pt(6);
    painter.setPen(QPen(Qt::black, m.pt(0.75)));
    painter.drawLine(QPointF(0, top), QPointF(page.width(), top));
    painter.setFont(reportFont(9));
    painter.drawText(QRectF(0, top + m.pt(3), page.width(), m.pt(16)), Qt::AlignHCenter | Qt::AlignTop,
                     QStringLiteral("第 %1 页 共 %2 页").arg(number).arg(count));
    painter.restore();
}

} // namespace

// Leaves customer and product empty; the caller fills them in.
Report reportOf(const std::vector<ReportRow>& rows, const ReportLabels& labels, const QString& printDate)
{
    Report report;
    report.printDate = printDate;
    report.labels = labels;
    report.details.reserve(rows.size());
    for (const ReportRow& row : rows)
        report.details.push_back(detailTexts(row));
    return report;
}

const std::array<QString, 6>& detailCaptions()
{
    // The position is the column number, the same index that picks the width, the alignment and
    // the detail text.
    static const std::array<QString, 6> captions = {QStringLiteral("  加工类:"),  QStringLiteral("  计价单位:"),
                                                    QStringLiteral("  数  量"),   QStringLiteral(" 单 价"),
                                                    QStringLiteral("   金   额"), QStringLiteral("      备   注")};
    return captions;
}

std::unique_ptr<QTextDocument> reportDocument(const Report& report, QPaintDevice* device, const QSizeF& pageSize)
{
    auto document = std::make_unique<QTextDocument>();
    // Set before any text goes in, so that fonts are measured at the device's resolution and the
    // page breaks match what is painted. The layout keeps this pointer, so the device must live as
    // long as the document is laid out or drawn.
    document->documentLayout()->setPaintDevice(device);
    document->setPageSize(pageSize);
    // The default document margin would come on top of the 15 mm that setUpReportPage gives the
    // device.
    document->setDocumentMargin(0);
    document->setDefaultFont(reportFont(kBodyPoints));
    // One edit block: the layout runs once at the end, not after every cell.
    QTextCursor cursor(document.get());
    cursor.beginEditBlock();
    addReportHeader(cursor, report);
    addDetails(cursor, report);
    QTextTable* totals = addReportFooter(cursor, report);
    cursor.endEditBlock();
    // Has to follow endEditBlock, since the table's position is known only after the layout.
    keepOnOnePage(*document, totals);
    return document;
}

int paintReport(const Report& report, QPagedPaintDevice& device)
{
    const Metrics m(device);
    // At 72 dpi a device 1000 units high leaves 972 for text, and the page footer is drawn in the
    // other 28.
    const QSizeF page(device.width(), device.height() - m.pt(kFooterRoomPoints));
    const auto document = reportDocument(report, &device, page);
    // Counted after reportDocument is done, because moving the totals can add a page.
    const int pages = document->pageCount();

    QPainter painter;
    if (!painter.begin(&device)) return 0;
    for (int index = 0; index < pages; ++index) {
        // The device starts on its first page, so a new one is asked for from the second on. A
        // refusal answers 0 even though earlier pages were painted.
        if (index > 0 && !device.newPage()) return 0;
        // The band of the document this page shows. With pages 972 high, index 2 covers 1944 to
        // 2916, and the shift by -1944 brings it to the top of the paper.
        const QRectF area(0, index * page.height(), page.width(), page.height());
        painter.save();
        // Set before the shift, so the clip is in page coordinates. It keeps content of the next
        // band out of the footer's room.
        painter.setClipRect(QRectF(QPointF(0, 0), page));
        painter.translate(0, -area.top());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = area;
        document->documentLayout()->draw(&painter, context);
        // Undoes both clip and shift; the page footer lies outside the clip and would not show
        // otherwise.
        painter.restore();
        paintPageFooter(painter, m, page, index + 1, pages);
    }
    return painter.end() ? pages : 0;
}

// Call before paintReport, which reads the device's width and height at its start.
void setUpReportPage(QPagedPaintDevice& device)
{
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageOrientation(QPageLayout::Portrait);
    device.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

} // namespace tarvex::quoteReport
