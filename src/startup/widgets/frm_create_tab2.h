#pragma once

#include "startup/database_creation.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QListWidget;
class QPushButton;
class QTabBar;

namespace tarvex {

class ProgramContext;
class PromptService;

// The database creation window ("栎价通__创建数据库"): shows the controls of its logic
// object and hands it every user action. Opened modally from the launcher.
class FrmCreateTab2 final : public QDialog {
    Q_OBJECT

  public:
    explicit FrmCreateTab2(ProgramContext& context, QWidget* parent = nullptr);

  private:
    // Runs one handler inside the window's error boundary, then shows its outcome.
    void act(const std::function<void()>& handler);
    void showControls();

    PromptService& m_prompts;
    DatabaseCreation m_logic;
    QComboBox* m_combo1 = nullptr;
    QComboBox* m_combo2 = nullptr;
    QPushButton* m_cmdCreateMdb = nullptr;
    QTabBar* m_ssTab1 = nullptr;
    QComboBox* m_comTabeType = nullptr;
    QComboBox* m_comTabe = nullptr;
    QListWidget* m_left = nullptr;
    QListWidget* m_right = nullptr;
    QPushButton* m_cmdCreateOk = nullptr;
};

} // namespace tarvex
