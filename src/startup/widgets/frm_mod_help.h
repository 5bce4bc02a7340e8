#pragma once

#include <QDialog>
#include <QString>

#include <optional>

namespace tarvex {

class PromptService;

// The pricing-mode help topic, Vellumkit/pHelp/iPrMode.RTF, as HTML. Nothing, after the
// missing-file message, when it cannot be read.
std::optional<QString> modeHelpHtml(PromptService& prompts);

// The pricing-mode explanation ("栎价通（计价模式说明）"): the help topic in a
// read-only rich-text view. Opened modally by the main window and the first-use notice.
class FrmModHelp final : public QDialog {
    Q_OBJECT

  public:
    explicit FrmModHelp(PromptService& prompts, QWidget* parent = nullptr);
};

} // namespace tarvex
