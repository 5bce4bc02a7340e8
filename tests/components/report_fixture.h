#pragma once

#include "components/quote_printing/report/quote_list_printing.h"
#include "components/quote_printing/report/report_table.h"
#include "support/qt_printers.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace tarvex::testing {

// The report lines of a small packaging job as the main window hands them over:
// three quote records and the summary line.
inline QStringList sampleLines()
{
    return {QStringLiteral("原材料@纸张@1000@张@0.85@850.00@0"),
            QStringLiteral("原材料@管理费@850@提取率@0.15@127.50@2"), QStringLiteral("印刷@平印@4@千印@12.125@48.50@1"),
            QStringLiteral("统计@彩盒@10000@977.5@48.5@61.56@1087.56@0.108756")};
}

// A folder holding a fresh report database.
class ReportFolder {
  public:
    ReportFolder() { quoteReport::createReportDatabase(file()); }

    QString path() const { return m_dir.path(); }
    QString file() const { return quoteReport::reportDatabaseFile(m_dir.path()); }
    std::vector<quoteReport::ReportRow> rows() const { return quoteReport::readReportRows(file()); }
    // The item column of every stored row, in table order.
    QStringList items() const
    {
        QStringList names;
        for (const auto& row : rows())
            names << row[quoteReport::ItemName].value_or(QStringLiteral("<null>"));
        return names;
    }
    // Runs one statement on the file, for fixtures the component cannot make itself.
    void exec(const QString& sql) const
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("report-fixture"));
            db.setDatabaseName(file());
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            ASSERT_TRUE(query.exec(sql)) << sql.toStdString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("report-fixture"));
    }

  private:
    QTemporaryDir m_dir;
};

// The component's windows as a test plays them: the prompt answers as `answerPrompt`
// says (by default it confirms what it shows), the report is recorded.
class RecordingWindows final : public quoteReport::ReportWindows {
  public:
    std::function<void(quoteReport::PrintingState&)> answerPrompt;
    int promptsShown = 0;
    std::vector<std::pair<quoteReport::Report, QString>> reports;

    void askCustomer(quoteReport::PrintingState& state) override
    {
        ++promptsShown;
        if (answerPrompt)
            answerPrompt(state);
        else
            state.confirmCustomer(state.customerBox, state.productBox);
    }
    void showReport(const quoteReport::Report& report, const QString& caption) override
    {
        reports.emplace_back(report, caption);
    }
};

} // namespace tarvex::testing
