#pragma once

#include "components/quote_printing/report/report_document.h"

#include <QPrintPreviewDialog>

namespace tarvex {
class DialogService;
class PromptService;
} // namespace tarvex

namespace tarvex::quotePrinting {

// The printable list: the print preview with its print button, and "保存PDF" that
// writes the same pages to a PDF file the user names.
class ReportPreview : public QPrintPreviewDialog {
    Q_OBJECT

  public:
    ReportPreview(quoteReport::Report report, const QString& caption, DialogService& dialogs, PromptService& prompts,
                  QWidget* parent = nullptr);

  private:
    void savePdf();

    quoteReport::Report m_report;
    DialogService& m_dialogs;
    PromptService& m_prompts;
};

} // namespace tarvex::quotePrinting
