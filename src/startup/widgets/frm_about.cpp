#include "frm_about.h"

#include "context/program_context.h"
#include "context/widgets/drawn_pictures.h"
#include "platform/prompt_service.h"
#include "platform/quoted_text.h"
#include "platform/widgets/widget_building.h"
#include "platform/widgets/window_keys.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace tarvex {

void openHomePage(ProgramServices& services, const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const bool web = url.isValid() && !url.host().isEmpty() &&
                     (url.scheme() == QStringLiteral("http") || url.scheme() == QStringLiteral("https"));
    if (web && services.openUrl && services.openUrl(url)) return;
    services.prompts.show(
        {.title = kNoticeTitle,
         .text = web ? QStringLiteral("无法打开主页 %1,请检查是否设置了默认浏览器    ").arg(quotedText(address))
                     : QStringLiteral("安装设置中的主页地址“%1”不是有效的网址    ").arg(quotedText(address)),
         .icon = PromptIcon::Exclamation});
}

FrmAbout::FrmAbout(ProgramServices& services, const QString& homePageAddress, const QString& titleLine, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("关于"));
    setFixedSize(680, 300);

    QLabel* banner = makeLabel(this, "Picture1", QString(), QRect(0, 0, 680, 80));
    banner->setPixmap(pictures::aboutBanner(banner->size()));

    QLabel* title = makeLabel(this, "Label1", titleLine, QRect(30, 96, 620, 28));
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    title->setFont(bold);

    makeLabel(this, "Label2", QStringLiteral("制作:栎价通开发组"), QRect(30, 134, 620, 22));
    makeLabel(this, "Label3", QStringLiteral("为印刷企业按自己的定价标准库快速、准确地报价"), QRect(30, 160, 620, 22));
    QLabel* home = makeLabel(this, "Label4", QStringLiteral("主页:") + homePageAddress, QRect(30, 186, 620, 22));
    home->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setGeometry(20, 222, 640, 4);

    QPushButton* visit = makeButton(this, "Command3", QStringLiteral("访问主页"), QRect(440, 246, 100, 32));
    QPushButton* exit = makeButton(this, "Command2", QStringLiteral("退  出"), QRect(556, 246, 100, 32));
    connect(visit, &QPushButton::clicked, this, [&services, homePageAddress] {
        runShowingErrors(services.prompts, [&] { openHomePage(services, homePageAddress); });
    });
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    // Enter closes the box, as a message's OK does; the home page opens only when asked for.
    setDefaultButton(*this, exit);
    setReadingTabOrder(*this);
}

} // namespace tarvex
