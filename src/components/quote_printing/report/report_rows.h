#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// The report lines the main window hands over, the rows of the report table they
// become, and the labels of the printed list.
namespace tarvex::quoteReport {

// The columns of the report table, in table order.
enum Column {
    QuoteDate,       // 报价日期
    ItemName,        // 加工类
    Unit,            // 计价单位
    Quantity,        // 数量
    UnitPrice,       // 单价
    Amount,          // 金额
    Remark,          // 备注
    ProductType,     // 产品种类
    PrintQuantity,   // 印刷数量
    MaterialsTotal,  // 原材料
    ProcessingTotal, // 加工费
    BusinessTax,     // 营业税
    GrandTotal,      // 总金额
    QuotePrice,      // 工价
};
constexpr int kColumnCount = 14;

// The report table's column names in table order; the table is tableNames::B_RepTable_QZ.
const QStringList& reportColumnNames();

// One row of the report table; a column that was not written is null.
using ReportRow = std::array<std::optional<QString>, kColumnCount>;

// Field 0 of the summary line.
inline const QString kSummaryMarker = QStringLiteral("统计");
// 加工类 of the stored summary row, as the list prints it; the reprint looks for it.
inline const QString kSummaryRowMarker = QStringLiteral("空白行");

struct ReportLines {
    std::vector<ReportRow> rows;        // one per line, in line order
    std::optional<QStringList> summary; // the fields of the last summary line
};

// The rows for the lines. A quote record needs fields 0 to 5 ("@"-joined), the
// summary line fields 0 to 7; a shorter line, or a number that does not read, throws
// OperationError and nothing is made.
ReportLines reportRowsOf(const QStringList& lines, const QString& date);

// The header and footer labels of the printed list.
struct ReportLabels {
    QString LabCo;
    QString LabType;
    QString LabSL;
    QString LabCL;
    QString LabGJ;
    QString LabShui;
    QString LabSum;
    QString LabPrice;
};

// Labels from the summary fields and the company; throws when a figure does not read.
ReportLabels labelsOf(const QStringList& summary, const QString& company);

// The summary fields kept in a stored summary row; nothing when the row is not one.
std::optional<QStringList> storedSummary(const ReportRow& row);

// The six columns the detail band shows for a row: item, unit, quantity, unit price
// and amount as "0.00" where they read as numbers, remark.
std::array<QString, 6> detailTexts(const ReportRow& row);

} // namespace tarvex::quoteReport
