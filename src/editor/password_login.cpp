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

PasswordLogin::PasswordLogin(ProgramContext& context) : m_context(context) {}

void PasswordLogin::notify()
{
    if (changed) changed();
}

void PasswordLogin::readRecord()
{
    m_record = {};
    try {
        // A missing table (the creation window makes none) counts as a table without a row.
        if (!m_context.priceDb.ReadPassRecord(m_record)) m_record = {};
    } catch (const OperationError&) {
        m_record = {};
    }
    const QString fallback = m_context.installation.defaultEditorPassword().toLower();
    // One check tells both whether the record holds the default and whether it can be read.
    const PasswordDigest::Check againstDefault = m_record.storedPassword.isEmpty()
                                                     ? PasswordDigest::Check::DoesNotMatch
                                                     : PasswordDigest::check(m_record.storedPassword, fallback);
    m_storedDamaged = againstDefault == PasswordDigest::Check::Damaged;
    m_storedIsDefault = !fallback.isEmpty() && againstDefault == PasswordDigest::Check::Matches;
}

QString PasswordLogin::knownStoredText() const
{
    if (m_record.storedPassword.isEmpty()) return {};
    if (!PasswordDigest::isDigest(m_record.storedPassword)) return m_record.storedPassword;
    if (m_storedIsDefault) return m_context.installation.defaultEditorPassword().toLower();
    return {};
}

SecretBox PasswordLogin::filledWithStored() const
{
    // An empty password is an empty box.
    return m_record.storedPassword.isEmpty() ? SecretBox{} : SecretBox::stored();
}

PasswordDigest::Check PasswordLogin::compare(const SecretBox& box)
{
    if (box.holdsStored) {
        // A record that cannot be read lets nobody in, not even through a filled box.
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

bool PasswordLogin::sayIfDamaged(PasswordDigest::Check check)
{
    if (check != PasswordDigest::Check::Damaged) return false;
    m_context.prompts().show({.title = QStringLiteral("提示"), .text = kDamaged, .icon = PromptIcon::Critical});
    return true;
}

void PasswordLogin::Form_Load()
{
    readRecord();
    PasswordControls& c = m_controls;
    c.LabMsg.clear();
    const bool marked = m_record.remember.endsWith(QLatin1Char('?'));
    const QString flag = marked ? m_record.remember.chopped(1) : m_record.remember;
    const bool remember = flag == kYes;
    c.Check1 = remember;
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
    PasswordControls& c = m_controls;
    const bool matches = compare(c.TxtPassWord) == PasswordDigest::Check::Matches;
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
    c.Labmr = matches && !c.TxtPassWord.isEmpty() && m_storedIsDefault ? QStringLiteral("(默认)") : QString();
}

void PasswordLogin::TxtPassWord_Change(const QString& typed)
{
    m_controls.TxtPassWord = {typed, false};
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
    const QString flag = m_controls.Check1 ? kMarkedYes : kMarkedNo;
    const PasswordDigest::Check check = compare(m_controls.TxtPassWord);
    if (check != PasswordDigest::Check::Matches) {
        if (!sayIfDamaged(check)) m_context.prompts().show({.text = QStringLiteral("没有输入密码或密码不对")});
        notify();
        return;
    }
    if (flag != m_record.remember) {
        PassRecord written = m_record;
        written.remember = flag;
        // The login goes ahead whether or not the choice could be kept.
        if (m_context.priceDb.WritePassRecord(written))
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
    if (!m_context.priceDb.WritePassRecord(written)) {
        m_context.prompts().show({.text = QStringLiteral("设置失败")});
        return false;
    }
    m_context.prompts().show({.text = QStringLiteral("密码设置成功")});
    m_record = written;
    m_storedDamaged = false;
    const QString fallback = m_context.installation.defaultEditorPassword().toLower();
    m_storedIsDefault = !fallback.isEmpty() && confirmation == fallback;
    return true;
}

void PasswordLogin::LabXGPess_Click(int index)
{
    PasswordControls& c = m_controls;
    PromptService& prompts = m_context.prompts();
    bool written = false;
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
    } else if (index == 1 && c.LabXGPess[1] == QStringLiteral("使用默认")) {
        const PasswordDigest::Check old = compare(c.Text1[3]);
        if (sayIfDamaged(old)) return notify();
        if (old != PasswordDigest::Check::Matches) {
            prompts.show({.title = QStringLiteral("提示"),
                          .text = QStringLiteral("请输入原来的密码    "),
                          .icon = PromptIcon::Critical});
            return notify();
        }
        const QString fallback = m_context.installation.defaultEditorPassword().toLower();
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
