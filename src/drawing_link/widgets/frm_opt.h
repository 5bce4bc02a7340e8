#pragma once

#include <QDialog>
#include <functional>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tarvex {

class CorelLinkSettings;

// The link settings window ("CorelDRAW 链接设置"): shows the controls of its logic
// object and hands it every user action. Opened modally from the quotation window.
class FrmOpt final : public QDialog {
    Q_OBJECT

  public:
    explicit FrmOpt(CorelLinkSettings& logic, QWidget* parent = nullptr);

  private:
    // Runs one handler of the logic inside the window's error boundary, then shows its outcome.
    void act(const std::function<void()>& handler);
    void showControls();
    void showVersionButtons();

    CorelLinkSettings& m_logic;
    QLabel* m_label3 = nullptr;
    QLabel* m_label2 = nullptr;
    QGroupBox* m_frame1 = nullptr;
    QWidget* m_picture1 = nullptr;
    QButtonGroup* m_versionGroup = nullptr;
    std::vector<QRadioButton*> m_optVer;
    QLineEdit* m_txtPath = nullptr;
    QPushButton* m_cmdFind = nullptr;
    QPushButton* m_cmdTest = nullptr;
    QPushButton* m_cmdSaveExit = nullptr;
    QPushButton* m_cmdExit = nullptr;
    QPushButton* m_cmdHelp = nullptr;
};

} // namespace tarvex
