#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace tarvex {
class PromptService;
}

namespace tarvex::quoteReport {
struct PrintingState;
}

namespace tarvex::quotePrinting {

// The customer prompt "请输入客户信息". It opens with the texts it was left with;
// only "确  定" takes them as the report's customer and product.
class FrmKhInfo : public QDialog {
    Q_OBJECT

  public:
    // `prompts` says what ended the OK button's handler, should anything.
    FrmKhInfo(quoteReport::PrintingState& state, PromptService& prompts, QWidget* parent = nullptr);

    void done(int result) override;

  private:
    void CmdOK_Click();

    quoteReport::PrintingState& m_state;
    PromptService& m_prompts;
    QLineEdit* TxtKhName = nullptr;
    QLineEdit* txtCpName = nullptr;
    QPushButton* CmdOK = nullptr;
};

} // namespace tarvex::quotePrinting
