#include "password_login.h"

#include "context/program_context.h"
#include "platform/errors.h"
#include "platform/prompt_service.h"

namespace tarvex {

namespace {

const QString kYes = QStringLiteral("是");
const QString kMarkedYes = QStringLiteral("是?");
const QString kMarkedNo = QStringLiteral("否?");
const QString kDamaged =
    QStringLiteral("定价标准库中的登录密码记录已损坏,无法核对密码。请从备份恢复定价标准库后再试    ");

} // namespace

PasswordLogin::PasswordLogin(ProgramContext& context)
    : m_context(context), m_checks([this](PasswordDigest::Check check) { loginBoxChecked(check); })
{
}

void PasswordLogin::notify()
{
    if (changed) changed();
}

QString PasswordLogin::defaultPassword() const
{
    return m_context.installation.defaultEditorPassword().toLower();
}

bool PasswordLogin::readRecord(PriceDb::LockWait wait)
{
    m_record = {};
    m_storedIsDefault = false;
    m_storedDamaged = false;
    m_readFailed = false;
    m_readFailure.clear();
    try {
        // A table without a row leaves the record empty: no password.
        m_context.priceDb.ReadPassRecord(m_record, wait);
    } catch (const DamagedPassRecordError&) {
        m_readFailure = kDamaged;
    } catch (const OperationError& e) {
        // Most often another program holding the library: its sentence says to try again.
        m_readFailure = e.message();
    }
    if (!m_readFailure.isEmpty()) {
        m_record = {};
        m_readFailed = true;
        return false;
    }
    // At a keystroke the check of what is typed tells a damaged digest, and the default
    // matters only once the typed text matches.
    if (wait == PriceDb::LockWait::None) return true;
    const QString fallback = defaultPassword();
    // One check tells both whether the record holds the default and whether it can be read.
    const PasswordDigest::Check againstDefault = m_record.storedPassword.isEmpty()
                                                     ? PasswordDigest::Check::DoesNotMatch
                                                     : PasswordDigest::check(m_record.storedPassword, fallback);
    m_storedDamaged = againstDefault == PasswordDigest::Check::Damaged;
    m_storedIsDefault = !fallback.isEmpty() && againstDefault == PasswordDigest::Check::Matches;
    return true;
}

void PasswordLogin::readAgainIfFailed(PriceDb::LockWait wait)
{
    if (m_readFailed && readRecord(wait)) takeRememberFlag();
}

void PasswordLogin::takeRememberFlag()
{
    const bool marked = m_record.remember.endsWith(QLatin1Char('?'));
    m_controls.Check1 = (marked ? m_record.remember.chopped(1) : m_record.remember) == kYes;
}

void PasswordLogin::tellUnreadable()
{
    m_context.prompts().show(
        {.title = kNoticeTitle, .text = m_readFailed ? m_readFailure : kDamaged, .icon = PromptIcon::Critical});
}

QString PasswordLogin::knownStoredText() const
{
    if (m_record.storedPassword.isEmpty()) return {};
    if (!PasswordDigest::isDigest(m_record.storedPassword)) return m_record.storedPassword;
    if (m_storedIsDefault) return defaultPassword();
    return {};
}

SecretBox PasswordLogin::filledWithStored() const
{
    // An empty password is an empty box.
    return m_record.storedPassword.isEmpty() ? SecretBox{} : SecretBox::stored();
}

PasswordDigest::Check PasswordLogin::compare(const SecretBox& box)
{
    // A record that cannot be read lets nobody in, not even through a filled or empty box.
    if (m_readFailed) return PasswordDigest::Check::Damaged;
    if (box.holdsStored) {
        if (m_storedDamaged) return PasswordDigest::Check::Damaged;
        // Counts as correct as it stands; a record of an older kind whose text is known
        // is handed over so that it is renewed like a typed one.
        const QString known = knownStoredText();
        if (!known.isEmpty() && PasswordDigest::needsRehash(m_record.storedPassword))
            m_context.priceDb.checkLogin(m_record, known);
        return PasswordDigest::Check::Matches;
    }
    return m_context.priceDb.checkLogin(m_record, box.typed.toLower());
}

PasswordDigest::Check PasswordLogin::checkForLogin()
{
    const SecretBox& box = m_controls.TxtPassWord;
    // A record of an older kind is renewed at the login, which compare does.
    if (!m_readFailed && m_answered && !box.holdsStored && m_answered->typed == box.typed &&
        !PasswordDigest::needsRehash(m_record.storedPassword))
        return m_answered->check;
    return compare(box);
}

bool PasswordLogin::sayIfDamaged(PasswordDigest::Check check)
{
    if (check != PasswordDigest::Check::Damaged) return false;
    tellUnreadable();
    return true;
}

void PasswordLogin::Form_Load()
{
    readRecord(PriceDb::LockWait::Usual);
    PasswordControls& c = m_controls;
    c.LabMsg.clear();
    const bool marked = m_record.remember.endsWith(QLatin1Char('?'));
    takeRememberFlag();
    const bool remember = c.Check1;
    c.CmdChangPessVisible = true;
    c.CmdOkVisible = true;
    c.Check1Visible = true;
    m_login = m_context.startup.PassContext != QLatin1String("Opt");
    if (m_login) {
        c.TxtPassWord = remember || !marked ? filledWithStored() : SecretBox{};
        c.FraTp = false;
        c.CmdChangPessEnabled = true;
        c.CmdExitEnabled = true;
        checkLoginBox();
    } else {
        if (!marked) {
            c.Text1[3] = filledWithStored();
            c.Text1[1] = c.Text1[2] = {};
            c.LabMsg = QStringLiteral("密码非必须,但为了数据不被他人看到,请设置自己的密码");
            c.LabXGPess[1] = QStringLiteral("使用默认");
        } else {
            c.Text1[1] = c.Text1[2] = c.Text1[3] = {};
            c.LabXGPess[1] = QStringLiteral("关 闭");
            c.LabMsg = QStringLiteral("已设置密码,要修改请输入");
        }
        c.CmdChangPessVisible = false;
        c.CmdOkVisible = false;
        c.Check1Visible = false;
        c.FraTp = true;
    }
    notify();
}

void PasswordLogin::Form_Activate()
{
    // Said once the window is up; 登 陆 stays closed, so the user would not learn it otherwise.
    if (!m_shown && (m_readFailed || m_storedDamaged)) tellUnreadable();
    m_shown = true;
    if (m_login) {
        if (m_controls.CmdOkEnabled) m_controls.focus = PasswordControls::Focus::CmdOk;
    } else {
        m_controls.focus = PasswordControls::Focus::OldPassword;
    }
    notify();
}

void PasswordLogin::checkLoginBox()
{
    m_checks.cancel();
    m_answered.reset();
    const SecretBox& box = m_controls.TxtPassWord;
    if (m_readFailed || (box.holdsStored && m_storedDamaged)) return showLoginCheck(PasswordDigest::Check::Damaged);
    if (box.holdsStored) return showLoginCheck(PasswordDigest::Check::Matches);
    m_checkedText = box.typed;
    // Only a digest takes long to check; no password or a record of plain text is compared now.
    if (!PasswordDigest::isDigest(m_record.storedPassword)) {
        const PasswordDigest::Check check = PasswordDigest::check(m_record.storedPassword, box.typed.toLower());
        m_answered = Answer{box.typed, check};
        return showLoginCheck(check);
    }
    // Closed until the answer for this text says otherwise.
    showLoginCheck(PasswordDigest::Check::DoesNotMatch);
    m_checks.ask(m_record.storedPassword, box.typed.toLower());
}

void PasswordLogin::loginBoxChecked(PasswordDigest::Check check)
{
    m_answered = Answer{m_checkedText, check};
    showLoginCheck(check);
    notify();
}

void PasswordLogin::showLoginCheck(PasswordDigest::Check check)
{
    PasswordControls& c = m_controls;
    const bool matches = check == PasswordDigest::Check::Matches;
    if (!matches) {
        c.imgLock = {false, true, true};
        c.CmdOkEnabled = false;
        c.Check1Enabled = false;
    } else {
        c.CmdOkEnabled = true;
        c.imgLock = {true, false, false};
        c.Check1Enabled = true;
        if (c.CmdOkVisible && m_shown) c.focus = PasswordControls::Focus::CmdOk;
    }
    // A typed text that matches is the default exactly when it reads as the default.
    const QString fallback = defaultPassword();
    const bool isDefault = c.TxtPassWord.holdsStored ? m_storedIsDefault
                                                     : !fallback.isEmpty() && c.TxtPassWord.typed.toLower() == fallback;
    c.Labmr = matches && !c.TxtPassWord.isEmpty() && isDefault ? QStringLiteral("(默认)") : QString();
}

void PasswordLogin::TxtPassWord_Change(const QString& typed)
{
    m_controls.TxtPassWord = {typed, false};
    // A library another program held may be free by now; this read does not wait for it.
    readAgainIfFailed(PriceDb::LockWait::None);
    checkLoginBox();
    notify();
}

void PasswordLogin::Text1_Change(int index, const QString& typed)
{
    if (index < 1 || index > 3) return;
    m_controls.Text1[index] = {typed, false};
}

void PasswordLogin::Check1_Click(bool ticked)
{
    m_controls.Check1 = ticked;
}

void PasswordLogin::CmdOk_Click()
{
    StartupState& state = m_context.startup;
    state.PassAccepted = false;
    readAgainIfFailed(PriceDb::LockWait::Usual);
    const QString flag = m_controls.Check1 ? kMarkedYes : kMarkedNo;
    const PasswordDigest::Check check = checkForLogin();
    if (check != PasswordDigest::Check::Matches) {
        if (!sayIfDamaged(check)) m_context.prompts().show({.text = QStringLiteral("没有输入密码或密码不对")});
        notify();
        return;
    }
    if (flag != m_record.remember) {
        PassRecord written = m_record;
        written.remember = flag;
        // The login goes ahead whether or not the choice could be kept.
        if (m_context.priceDb.WritePassRecord(written, PriceDb::PassFields::Stored))
            m_record = written;
        else
            m_controls.Check1 = false;
        m_record.remember = flag;
    }
    state.PassAccepted = true;
    m_controls.closeRequested = true;
    notify();
}

void PasswordLogin::CmdChangPess_Click()
{
    // An answer still to come must not enable 登 陆 behind the panel.
    m_checks.cancel();
    PasswordControls& c = m_controls;
    c.FraTp = true;
    c.CmdChangPessEnabled = false;
    c.CmdOkEnabled = false;
    c.LabXGPess[1] = QStringLiteral("关闭");
    c.Check1Enabled = false;
    c.focus = PasswordControls::Focus::OldPassword;
    notify();
}

bool PasswordLogin::write(const QString& newPassword, const QString& confirmation, const QString& flag)
{
    PassRecord written = m_record;
    written.newPassword = newPassword;
    written.storedPassword = confirmation;
    written.remember = flag;
    if (!m_context.priceDb.WritePassRecord(written, PriceDb::PassFields::Typed)) {
        m_context.prompts().show({.text = QStringLiteral("设置失败")});
        return false;
    }
    m_context.prompts().show({.text = QStringLiteral("密码设置成功")});
    m_record = written;
    m_storedDamaged = false;
    const QString fallback = defaultPassword();
    m_storedIsDefault = !fallback.isEmpty() && confirmation == fallback;
    return true;
}

void PasswordLogin::LabXGPess_Click(int index)
{
    PasswordControls& c = m_controls;
    PromptService& prompts = m_context.prompts();
    bool written = false;
    const bool reset = index == 1 && c.LabXGPess[1] == QStringLiteral("使用默认");
    if (index == 0 || reset) readAgainIfFailed(PriceDb::LockWait::Usual);
    if (index == 0) {
        const QString newPassword = c.Text1[1].typed.toLower();
        const QString confirmation = c.Text1[2].typed.toLower();
        const PasswordDigest::Check old = compare(c.Text1[3]);
        const auto refuse = [&](const QString& text) {
            prompts.show({.text = text});
            notify();
        };
        if (sayIfDamaged(old)) return notify();
        if (old != PasswordDigest::Check::Matches) return refuse(QStringLiteral("原密码输入错误"));
        if (newPassword.isEmpty()) return refuse(QStringLiteral("请输入新密码"));
        if (confirmation.isEmpty()) return refuse(QStringLiteral("请在确认密码中再输入一次新密码,以便确认"));
        if (newPassword != confirmation) return refuse(QStringLiteral("新密码和确认密码输入不一致,请重新输入    "));
        if (!write(newPassword, confirmation, c.Check1 ? kMarkedYes : kMarkedNo)) return notify();
        written = true;
    } else if (reset) {
        const PasswordDigest::Check old = compare(c.Text1[3]);
        if (sayIfDamaged(old)) return notify();
        if (old != PasswordDigest::Check::Matches) {
            prompts.show(
                {.title = kNoticeTitle, .text = QStringLiteral("请输入原来的密码    "), .icon = PromptIcon::Critical});
            return notify();
        }
        const QString fallback = defaultPassword();
        if (fallback.isEmpty()) {
            // Without the installation's default there is nothing to go back to.
            prompts.show({.text = QStringLiteral("设置失败")});
            return notify();
        }
        if (!write(fallback, fallback, kYes)) return notify();
        written = true;
    }
    if (!m_login) {
        c.closeRequested = true;
        return notify();
    }
    c.TxtPassWord = written ? filledWithStored() : SecretBox{};
    c.Text1[1] = c.Text1[2] = c.Text1[3] = {};
    c.CmdChangPessEnabled = true;
    c.CmdExitEnabled = true;
    c.FraTp = false;
    checkLoginBox();
    notify();
}

void PasswordLogin::CmdExit_Click()
{
    m_controls.closeRequested = true;
    notify();
}

} // namespace tarvex
