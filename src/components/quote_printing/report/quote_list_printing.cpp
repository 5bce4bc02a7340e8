/*
 * Takes report lines from the caller into the stored table and on to the windows. iStar parses the
 * lines, replaces the table, asks for the customer and shows the report; without lines it hands
 * over to iStar2, which rebuilds the report from the stored rows. Both take customer, product and
 * caption from the shared PrintingState, so iStar2 shows what the last confirmed prompt left
 * there.
 */
#include "quote_list_printing.h"

#include "platform/date_text.h"
#include "platform/errors.h"
#include "platform/prompt_service.h"
#include "report_table.h"

namespace tarvex::quoteReport {

void PrintingState::confirmCustomer(const QString& customer, const QString& product)
{
    customerBox = customer;
    productBox = product;
    // customerBox keeps the empty text; the fallback applies to the report's name, giving the
    // caption "未命名公司产品栎价通清单".
    ReportCustomer = customer.isEmpty() ? QStringLiteral("未命名") : customer;
    ReportProduct = product;
}

QString PrintingState::reportCaption() const
{
    return ReportCustomer + QStringLiteral("公司产品栎价通清单");
}

QuoteListPrinting::QuoteListPrinting(PrintingState& state, PromptService& prompts, ReportWindows& windows,
                                     const QDate& today)
    : m_state(state), m_prompts(prompts), m_windows(windows), m_today(today)
{
}

void QuoteListPrinting::iStar(const QStringList& mPrintColl, const QString& Path, const QString& CoName)
{
    try {
        const QString file = reportDatabaseFile(Path);
        const std::vector<ReportRow> stored = readReportRows(file);
        if (mPrintColl.isEmpty()) {
            if (!stored.empty())
                iStar2(file, CoName);
            else
                m_prompts.show({.title = kNoticeTitle,
                                .text = QStringLiteral("没有任何打印数据,请先计算    "),
                                .icon = PromptIcon::Exclamation});
            return;
        }
        // Every line is made into its row before the table is touched, and the table
        // is replaced in one transaction: a bad line leaves the stored list as it was.
        const ReportLines lines = reportRowsOf(mPrintColl, dateText());
        replaceReportRows(file, lines.rows);
        // From here on the new list stays stored whatever happens.
        if (!lines.summary) throw OperationError(OperationError::Kind::Input, QStringLiteral("报表数据没有统计行。"));
        const ReportLabels labels = labelsOf(*lines.summary, CoName);
        // Cancelling does not stop the report: askCustomer answers nothing, and the report then
        // carries the names confirmed earlier, or empty ones if none were.
        m_windows.askCustomer(m_state);
        m_windows.showReport(reportFor(lines.rows, labels), m_state.reportCaption());
    } catch (const std::exception&) {
        m_prompts.show({.title = kNoticeTitle,
                        .text = QStringLiteral("找不到报表文件,不能打印    "),
                        .icon = PromptIcon::Critical});
    }
}

void QuoteListPrinting::iStar2(const QString& pathName, const QString& CoName)
{
    const std::vector<ReportRow> rows = readReportRows(pathName);
    if (rows.empty()) return;
    // The totals come from the last stored row, so row order matters. If that row yields none,
    // nothing is shown and no error is raised.
    const std::optional<QStringList> summary = storedSummary(rows.back());
    if (!summary) return;
    m_windows.showReport(reportFor(rows, labelsOf(*summary, CoName)), m_state.reportCaption());
}

// Reads the names at the moment of the call, which is why iStar calls it after askCustomer.
Report QuoteListPrinting::reportFor(const std::vector<ReportRow>& rows, const ReportLabels& labels) const
{
    Report report = reportOf(rows, labels, dateText());
    report.customer = m_state.ReportCustomer;
    report.product = m_state.ReportProduct;
    return report;
}

QString QuoteListPrinting::dateText() const
{
    return shortDateText(m_today);
}

} // namespace tarvex::quoteReport
