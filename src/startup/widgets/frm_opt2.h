#pragma once

#include "platform/widgets/window_keys.h"
#include "startup/basic_settings.h"

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvex {

class ProgramContext;
class PromptService;

// The basic settings window ("基本设置"): shows the controls of its logic object and
// hands it every user action. Opened modally from the launcher. Escape and the close box
// leave it as "退 出" does, asking about unsaved input.
class FrmOpt2 final : public UnloadingDialog {
    Q_OBJECT

  public:
    explicit FrmOpt2(ProgramContext& context, QWidget* parent = nullptr);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool queryClose() override;

  private:
    // Runs one handler inside the window's error boundary, then shows its outcome.
    void act(const std::function<void()>& handler);
    void showControls();

    PromptService& m_prompts;
    BasicSettings m_logic;
    QLineEdit* m_txtCorp = nullptr;
    QLineEdit* m_txtAccMdb = nullptr;
    QPushButton* m_cmdSave2 = nullptr;
    QPushButton* m_cmdImEx = nullptr;
    QPushButton* m_cmdPess = nullptr;
    QLabel* m_labPathCopy = nullptr;
    std::array<QLabel*, 3> m_labShuoming{};
    QLabel* m_label3 = nullptr;
};

} // namespace tarvex
