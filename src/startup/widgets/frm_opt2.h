#pragma once

#include "startup/basic_settings.h"

#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvex {

class ProgramContext;

// The basic settings window ("基本设置"): shows the controls of its logic object and
// hands it every user action. Opened modally from the launcher.
class FrmOpt2 final : public QDialog {
    Q_OBJECT

  public:
    explicit FrmOpt2(ProgramContext& context, QWidget* parent = nullptr);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void act(const std::function<void()>& handler);
    void showControls();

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
