/*
 * Builds a window from one text label and a help menu, and runs the first-use notice once after
 * the first showing. The label is filled from the shared startup state during construction and
 * again when the notice closes, because the notice's options can change the pricing mode.
 */
#include "stand_in_main_window.h"

#include "about_window.h"
#include "first_use_notice_window.h"
#include "mode_help_window.h"
#include "platform/prompt_service.h"
#include "program_context.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>

namespace tarvex {

StandInMainWindow::StandInMainWindow(ProgramContext& context, QWidget* parent) : QMainWindow(parent), m_context(context)
{
    setObjectName(QStringLiteral("frmTarvex"));
    setWindowTitle(programTitle());
    resize(800, 560);

    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("LabStandIn"));
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    // Writes into m_text, so the label must exist by now.
    showState();
    setCentralWidget(m_text);

    QMenu* help = menuBar()->addMenu(QStringLiteral("帮助"));
    QAction* modes = help->addAction(QStringLiteral("模式说明"));
    modes->setObjectName(QStringLiteral("menuModHelp"));
    connect(modes, &QAction::triggered, this, [this] {
        // The dialog can live on the stack because exec returns only after it has closed.
        ModeHelpWindow window(m_context.prompts(), this);
        window.exec();
    });
    QAction* about = help->addAction(QStringLiteral("关于"));
    about->setObjectName(QStringLiteral("menuAbout"));
    connect(about, &QAction::triggered, this, [this] {
        AboutWindow window(m_context.services, m_context.installation.homePageAddress(),
                           QStringLiteral("栎价通 (Tarvex) 版本 %1").arg(QCoreApplication::applicationVersion()), this);
        window.exec();
    });
}

void StandInMainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Show events also come when the window is shown again after being hidden; the flag keeps the
    // notice to the first one.
    if (m_shown) return;
    m_shown = true;
    // Over the window once it is up, as the quotation window shows it while it starts.
    QMetaObject::invokeMethod(this, &StandInMainWindow::showFirstUseNotice, Qt::QueuedConnection);
}

void StandInMainWindow::showFirstUseNotice()
{
    const StartupState& s = m_context.startup;
    // "9" comes from the notice's ticked box or from LoadConfig once 21 tables have been edited.
    if (!s.AutoPriceMode || s.EditState == QStringLiteral("9")) return;
    FirstUseNoticeWindow notice(m_context, this);
    notice.exec();
    // The notice may have switched to free pricing for this run.
    showState();
}

void StandInMainWindow::showState()
{
    const StartupState& s = m_context.startup;
    // The label renders this as HTML, so company and path are escaped to keep a "<" or "&"
    // literal. Passing all three values in one arg call also keeps a "%2" inside the company name
    // from being replaced.
    m_text->setText(QStringLiteral("<p><b>%1</b></p><p>定价标准库:%2</p><p>计价模式:%3</p>"
                                   "<p>报价主窗口尚在制作中,本版本只能查看计价模式说明和关于。</p>")
                        .arg(s.CompanyName.toHtmlEscaped(), s.DbPath.toHtmlEscaped(),
                             s.AutoPriceMode ? QStringLiteral("自动计价") : QStringLiteral("随机定价")));
}

} // namespace tarvex
