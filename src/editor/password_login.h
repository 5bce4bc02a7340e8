#pragma once

#include "editor/password_check_queue.h"
#include "pricingdb/price_db.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace tarvex {

class ProgramContext;

// A masked box of the login window. It holds what the user typed or, where the window
// filled it with the password in force, a mark that counts as that password until the
// user edits the box; the password itself (or its digest) never reaches a box.
struct SecretBox {
    QString typed;
    bool holdsStored = false;

    bool isEmpty() const { return !holdsStored && typed.isEmpty(); }
    static SecretBox stored() { return {QString(), true}; }
};

// The controls of FrmPassWord that the logic sets and the window shows.
struct PasswordControls {
    enum class Focus { None, CmdOk, OldPassword };

    SecretBox TxtPassWord;
    std::array<SecretBox, 4> Text1; // 1 new, 2 confirmation, 3 old password; 0 unused
    QString Labmr = QStringLiteral("*");
    std::array<bool, 3> imgLock{false, true, true}; // open padlock, closed padlock, keys
    bool Check1 = false;
    bool Check1Enabled = true;
    bool Check1Visible = true;
    bool CmdOkEnabled = false;
    bool CmdOkVisible = true;
    bool CmdChangPessEnabled = true;
    bool CmdChangPessVisible = true;
    bool CmdExitEnabled = true;
    QString LabMsg;
    bool FraTp = false;
    std::array<QString, 2> LabXGPess{QStringLiteral("确 认"), QStringLiteral("关 闭")};
    Focus focus = Focus::None;
    bool closeRequested = false;
};

// The editor's login and password settings without widgets. It reads the login record of
// the open pricing database, checks what the user types against it and writes a changed
// password or remember flag back; its only answer is StartupState::PassAccepted. The
// context "Opt" (StartupState::PassContext) opens it on the change-password panel alone.
//
// The login box is checked off the window's thread as the user types: the padlock stays
// closed until the answer for the text as it stands comes back through the event loop.
// A record that cannot be read lets nobody in; one that another program holds is read
// again at the next keystroke or click.
class PasswordLogin {
  public:
    explicit PasswordLogin(ProgramContext& context);

    PasswordControls& controls() { return m_controls; }
    bool loginContext() const { return m_login; }
    const PassRecord& record() const { return m_record; }
    // The login box's text waits for the answer of its check.
    bool checking() const { return m_checks.pending(); }

    // Called after every handler, for the window to redraw.
    std::function<void()> changed;

    void Form_Load();
    void Form_Activate();
    // The user's edit of a box: the text as it now stands.
    void TxtPassWord_Change(const QString& typed);
    void Text1_Change(int index, const QString& typed);
    void Check1_Click(bool ticked);
    void CmdOk_Click();
    void CmdChangPess_Click();
    void LabXGPess_Click(int index);
    void CmdExit_Click();

  private:
    struct Answer {
        QString typed;
        PasswordDigest::Check check;
    };

    // Matches when the box holds the password in force, at once and on this thread; the
    // record is renewed as PriceDb::checkLogin does after a match with an older kind of record.
    PasswordDigest::Check compare(const SecretBox& box);
    // The login box against the password in force, for 登 陆: the answer already given for
    // the text as it stands when there is one.
    PasswordDigest::Check checkForLogin();
    // The text a box filled with the password in force stands for, when it is known: a
    // record kept as plain text, or the default password.
    QString knownStoredText() const;
    QString defaultPassword() const;
    SecretBox filledWithStored() const;
    // Starts the check of the login box as it stands; the padlock shows its answer.
    void checkLoginBox();
    void loginBoxChecked(PasswordDigest::Check check);
    void showLoginCheck(PasswordDigest::Check check);
    bool write(const QString& newPassword, const QString& confirmation, const QString& flag);
    // False, with m_readFailure saying why, when the record cannot be read. A read at a
    // keystroke neither waits for another program nor checks the record against the default.
    bool readRecord(PriceDb::LockWait wait);
    void readAgainIfFailed(PriceDb::LockWait wait);
    void takeRememberFlag();
    void tellUnreadable();
    bool sayIfDamaged(PasswordDigest::Check check);
    void notify();

    ProgramContext& m_context;
    PasswordControls m_controls;
    PassRecord m_record;
    bool m_login = true;
    bool m_storedIsDefault = false;
    bool m_storedDamaged = false;
    bool m_readFailed = false;
    QString m_readFailure;
    bool m_shown = false;
    QString m_checkedText;
    std::optional<Answer> m_answered;
    // Last, so that it goes first: no answer reaches a login half taken down.
    PasswordCheckQueue m_checks;
};

} // namespace tarvex
