#include "frm_mod_help.h"

#include "platform/program_folder.h"
#include "platform/prompt_service.h"
#include "platform/rtf_reader.h"
#include "platform/widgets/widget_building.h"
#include "platform/widgets/window_keys.h"

#include <QFile>
#include <QPushButton>
#include <QTextBrowser>

namespace tarvex {

std::optional<QString> modeHelpHtml(PromptService& prompts)
{
    QFile file(joinPath(ProgramFolder::vellumkit(QStringLiteral("pHelp")), QStringLiteral("iPrMode.RTF")));
    if (!file.open(QIODevice::ReadOnly)) {
        prompts.show({.title = QStringLiteral("岚舟提示"),
                      .text = QStringLiteral("找不到帮助文件!    "),
                      .icon = PromptIcon::Critical});
        return std::nullopt;
    }
    return rtf::parse(file.readAll()).toHtml();
}

FrmModHelp::FrmModHelp(PromptService& prompts, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmModHelp"));
    setWindowTitle(QStringLiteral("栎价通（计价模式说明）"));
    setFixedSize(600, 460);

    auto* text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("RichTextBox1"));
    text->setGeometry(10, 10, 580, 394);
    text->setOpenLinks(false);
    QPushButton* close = makeButton(this, "Command1", QStringLiteral("关 闭"), QRect(490, 416, 100, 32));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    if (const auto html = modeHelpHtml(prompts)) text->setHtml(*html);
    // A page to read: Enter closes it, as a message's OK does.
    setDefaultButton(*this, close);
    setReadingTabOrder(*this);
}

} // namespace tarvex
