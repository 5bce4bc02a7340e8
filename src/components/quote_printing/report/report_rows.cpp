#include "report_rows.h"

#include "platform/errors.h"
#include "platform/numeric.h"
#include "pricingdb/schema.h"
#include "report_numbers.h"

namespace tarvex::quoteReport {

namespace {

const QString kManagementFee = QStringLiteral("管理费");
// The start-up fees: a single product's, and a book's for its inner pages and its cover.
const QStringList kStartupFees{QStringLiteral("印刷开机费"), QStringLiteral("内页开机费"),
                               QStringLiteral("封面开机费")};
constexpr int kRecordFields = 6;  // category, item, quantity, unit, unit price, amount (the row index is not used)
constexpr int kSummaryFields = 8; // marker, product type, print quantity, four totals, unit price

OperationError shortLine(const QString& line)
{
    return OperationError(OperationError::Kind::Input, QStringLiteral("报表行“%1”缺少字段。").arg(line));
}

// The management fee's unit price is the fee as a fraction of the paper: 0.15 is 15%.
QString managementFeeRemark(const QString& unitPrice)
{
    const QString percent = num::plainText(readLineNumber(unitPrice) * 100.0);
    return QStringLiteral("按纸张的") + percent + QStringLiteral("%提取");
}

ReportRow quoteRecordRow(const QStringList& p, const QString& date)
{
    ReportRow row;
    row[QuoteDate] = date;
    row[ItemName] = p[1];
    row[Unit] = p[3];
    row[Quantity] = FormatPlainNumber(readLineSingle(p[2]));
    row[UnitPrice] = twoDecimalsTrimmed(readLineSingle(p[4]));
    row[Amount] = p[5];
    if (p[1] == kManagementFee) row[Remark] = managementFeeRemark(p[4]);
    // These rows show only the item, the amount and the fee's remark.
    if (p[1] == kManagementFee || kStartupFees.contains(p[1])) {
        row[Unit] = QString();
        row[Quantity] = QString();
        row[UnitPrice] = QString();
    }
    return row;
}

ReportRow summaryRow(const QStringList& s, const QString& date)
{
    ReportRow row;
    row[QuoteDate] = date;
    row[ItemName] = kSummaryRowMarker;
    row[ProductType] = s[1];
    row[PrintQuantity] = s[2];
    row[MaterialsTotal] = s[3];
    row[ProcessingTotal] = s[4];
    row[BusinessTax] = s[5];
    row[GrandTotal] = s[6];
    row[QuotePrice] = twoDecimalsTrimmed(readLineSingle(s[7]));
    return row;
}

QString quantityLabel(const QString& field, qint16 digits)
{
    return FormatQuantity(readLineSingle(field), digits);
}

} // namespace

const QStringList& reportColumnNames()
{
    // The pricing schema describes the same table; one list of names serves both files.
    static const QStringList names = findTableSpec(tableNames::B_RepTable_QZ)->fieldNames();
    return names;
}

ReportLines reportRowsOf(const QStringList& lines, const QString& date)
{
    ReportLines result;
    result.rows.reserve(lines.size());
    for (const QString& line : lines) {
        const QStringList fields = line.split(u'@');
        if (fields[0] == kSummaryMarker) {
            if (fields.size() < kSummaryFields) throw shortLine(line);
            result.rows.push_back(summaryRow(fields, date));
            result.summary = fields;
        } else {
            if (fields.size() < kRecordFields) throw shortLine(line);
            result.rows.push_back(quoteRecordRow(fields, date));
        }
    }
    return result;
}

ReportLabels labelsOf(const QStringList& summary, const QString& company)
{
    if (summary.size() < kSummaryFields) throw shortLine(summary.join(u'@'));
    return {.LabCo = company,
            .LabType = summary[1],
            .LabSL = quantityLabel(summary[2], 2),
            .LabCL = quantityLabel(summary[3], 2),
            .LabGJ = quantityLabel(summary[4], 2),
            .LabShui = quantityLabel(summary[5], 2),
            .LabSum = quantityLabel(summary[6], 2),
            .LabPrice = quantityLabel(summary[7], 0)};
}

std::optional<QStringList> storedSummary(const ReportRow& row)
{
    if (row[ItemName].value_or(QString()) != kSummaryRowMarker) return std::nullopt;
    QStringList fields{kSummaryMarker};
    for (int column = ProductType; column <= QuotePrice; ++column)
        fields << row[column].value_or(QString());
    return fields;
}

std::array<QString, 6> detailTexts(const ReportRow& row)
{
    const auto text = [&row](Column column) { return row[column].value_or(QString()); };
    return {
        text(ItemName), text(Unit), text(Quantity), fixedTwoDecimals(text(UnitPrice)), fixedTwoDecimals(text(Amount)),
        text(Remark)};
}

} // namespace tarvex::quoteReport
