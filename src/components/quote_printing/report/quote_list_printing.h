#pragma once

#include "report_document.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace tarvex {
class PromptService;
}

namespace tarvex::quoteReport {

// The component's working state: one per loaded component, shared by every object
// of it, so it carries over from one print to the next in a run.
struct PrintingState {
    QString ReportCustomer; // the customer of the last confirmed prompt
    QString ReportProduct;  // the product of the last confirmed prompt, shown beside the customer
    // The prompt's boxes: the prompt is kept while the component is loaded, so it
    // opens with the texts it was left with.
    QString customerBox = QStringLiteral("未命名");
    QString productBox;

    // The prompt's "确  定": an empty customer reads "未命名".
    void confirmCustomer(const QString& customer, const QString& product);
    // The caption of the report window.
    QString reportCaption() const;
};

// The component's two windows as the printing steps use them.
class ReportWindows {
  public:
    virtual ~ReportWindows() = default;
    // The customer prompt, modal, over the state's boxes.
    virtual void askCustomer(PrintingState& state) = 0;
    // The report, modal, under `caption`; returns when the user closes it.
    virtual void showReport(const Report& report, const QString& caption) = 0;
};

// Stores the report lines in the report table and shows the printable list.
class QuoteListPrinting {
  public:
    QuoteListPrinting(PrintingState& state, PromptService& prompts, ReportWindows& windows, const QDate& today);

    // Never throws: every failure is told to the user.
    void iStar(const QStringList& mPrintColl, const QString& Path, const QString& CoName);
    // Shows the stored list again; throws OperationError when the file or the table
    // cannot be read or a stored figure does not read.
    void iStar2(const QString& pathName, const QString& CoName);

  private:
    // The report of `rows` for the customer and product of the last confirmed prompt.
    Report reportFor(const std::vector<ReportRow>& rows, const ReportLabels& labels) const;
    QString dateText() const;

    PrintingState& m_state;
    PromptService& m_prompts;
    ReportWindows& m_windows;
    QDate m_today;
};

} // namespace tarvex::quoteReport
