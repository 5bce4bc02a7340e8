/*
 * Shows a finished report in Qt's print preview and saves the same report as a PDF. The window
 * holds the report itself, and both the preview's paint requests and the save draw from it, so the
 * pages agree. The page is set up on the preview's printer before any pages are requested. A save
 * first settles the file name, then any question about replacing a file, and only then writes.
 */
#include "report_preview.h"

#include "components/quote_printing/report/report_pdf.h"
#include "platform/prompt_service.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QStandardPaths>
#include <QToolBar>

namespace tarvex::quotePrinting {

// The report is taken by value and moved in, but the two services are kept as references and must
// outlive the window.
ReportPreview::ReportPreview(quoteReport::Report report, const QString& caption, DialogService& dialogs,
                             PromptService& prompts, QWidget* parent)
    : QPrintPreviewDialog(parent), m_report(std::move(report)), m_dialogs(dialogs), m_prompts(prompts)
{
    setObjectName(QStringLiteral("DataReport1"));
    setWindowTitle(caption);
    resize(900, 760);
    quoteReport::setUpReportPage(*printer());
    connect(this, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* target) { quoteReport::paintReport(m_report, *target); });

    auto* save = new QAction(QStringLiteral("保存PDF"), this);
    save->setObjectName(QStringLiteral("SavePdf"));
    // An exception must not escape from a slot into Qt's event loop, so the save runs inside
    // runShowingErrors.
    connect(save, &QAction::triggered, this, [this] { runShowingErrors(m_prompts, [this] { savePdf(); }); });
    // Qt builds the preview's toolbar itself and offers no accessor for it, so it is searched for
    // among the children. If none is found, the action exists but is not shown.
    if (auto* toolbar = findChild<QToolBar*>()) {
        toolbar->addSeparator();
        toolbar->addAction(save);
    }
}

namespace {

// Where a saved list goes first: the user's documents folder, else the home folder, never the
// program's working folder.
QString documentsFolder()
{
    // Qt may return an empty path or a folder that does not exist, so both are tested.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

} // namespace

void ReportPreview::savePdf()
{
    // A slash in the title would read as a folder separator: "A/B" is suggested as "A_B.pdf". The
    // title is copied first because replace changes its string in place.
    const std::optional<QString> chosen = m_dialogs.chooseSaveFile(
        QStringLiteral("保存PDF"), QStringLiteral("PDF 文件 (*.pdf)"),
        QDir(documentsFolder()).filePath(QString(windowTitle()).replace(u'/', u'_') + QStringLiteral(".pdf")));
    if (!chosen) return;
    QString file = *chosen;
    // Only a name without any suffix is extended: "list" becomes "list.pdf", while "list.v2" is
    // kept as typed.
    if (QFileInfo(file).suffix().isEmpty()) {
        file += QStringLiteral(".pdf");
        // The dialog asked about the name without its extension: a list saved before
        // under the full name is replaced only when the user says so.
        if (QFileInfo::exists(file) &&
            !m_prompts.askYesNo({.title = kNoticeTitle,
                                 .text = QStringLiteral("PDF文件“%1”已经存在,要替换吗?    ").arg(file),
                                 .defaultAnswer = PromptAnswer::No}))
            return;
    }
    QString reason;
    if (!quoteReport::writeReportPdf(m_report, file, &reason))
        m_prompts.show({.title = kNoticeTitle,
                        .text = QStringLiteral("无法保存PDF文件“%1”    ").arg(file) + u'\n' + reason,
                        .icon = PromptIcon::Critical});
}

} // namespace tarvex::quotePrinting
