#pragma once

#include "context/program_context.h"
#include "editor/password_login.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvex {

// The editor's password window ("密码验证"): the login before the editor opens, or the
// change-password panel alone when the basic settings window opens it.
class FrmPassWord final : public QDialog {
    Q_OBJECT

  public:
    explicit FrmPassWord(ProgramContext& context, QWidget* parent = nullptr);

    PasswordLogin& logic() { return m_logic; }
    // What a box filled with the password in force shows, masked like typed text.
    static QString storedMark();

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Runs one handler inside the window's error boundary, then shows its outcome.
    void act(const std::function<void()>& handler);
    void showControls();
    void showBox(QLineEdit* edit, const SecretBox& box);
    void setLinkHover(int index, bool hover);

    PromptService& m_prompts;
    PasswordLogin m_logic;
    bool m_showing = false;
    QLabel* m_label1 = nullptr;
    QLineEdit* m_txtPassWord = nullptr;
    std::array<QLineEdit*, 4> m_text1{};
    QLabel* m_labmr = nullptr;
    std::array<QLabel*, 3> m_imgLock{};
    QCheckBox* m_check1 = nullptr;
    QPushButton* m_cmdOk = nullptr;
    QPushButton* m_cmdChangPess = nullptr;
    QPushButton* m_cmdExit = nullptr;
    QLabel* m_labMsg = nullptr;
    QFrame* m_fraTp = nullptr;
    std::array<QLabel*, 2> m_labXGPess{};
};

// Gives the context the editor's windows: its password window and the editor itself.
void installEditorWindows(ProgramContext& context);

} // namespace tarvex
