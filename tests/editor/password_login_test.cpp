/*
 * Plays a user at the login window: each case writes the B_iPass_QZ row, builds a PasswordLogin
 * over the shared context, calls its event handlers, then compares the controls, the messages and
 * the row left behind. The outcome of a login travels through context.startup.PassAccepted, which
 * open() resets for each new window. A keystroke starts a check whose answer comes later, so a
 * test that reads the controls after typing first waits until checking() is false. Messages raised
 * while the window opens are moved to toldAtOpening, which leaves lastMessage() to report what the
 * user's own actions caused.
 */
#include "editor/password_login.h"
#include "editor_fixture.h"
#include "pricingdb/database_file.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <functional>

using namespace tarvex;
using namespace tarvex::editortest;

namespace {

// Used for reading columns through field(); the SQL texts below spell the table name out
// themselves, so a new name has to be changed in both places.
const QString kPassTable = QStringLiteral("B_iPass_QZ");
// "abcde" as earlier versions stored it.
const QString kPbkdf2OfAbcde =
    QStringLiteral("pbkdf2-sha256$20000$dGFydmV4LW9sZC1zYWx0IQ==$m9ry6R+BvKlBQX8l4HhE97qx6Xnge//FC+2kWD3Xkyo=");

class PasswordLoginTest : public EditorTest {
  protected:
    // Fields 1 to 3 of the login row.
    void setRecord(const QString& newPassword, const QString& stored, const QString& flag)
    {
        // The UPDATE has no WHERE, so it rewrites whatever rows there are and succeeds without
        // effect on an empty table. A failed ASSERT here leaves this helper but not the test that
        // called it.
        QSqlQuery query(context.priceDb.database());
        ASSERT_TRUE(
            query.prepare(QStringLiteral("UPDATE \"B_iPass_QZ\" SET \"新密码\" = ?, \"密码\" = ?, \"记住密码\" = ?")));
        query.addBindValue(newPassword);
        query.addBindValue(stored);
        query.addBindValue(flag);
        ASSERT_TRUE(query.exec());
    }
    // Callers index this list by position: 0 is 新密码, 1 is 密码 and 2 is 记住密码, the same order as the
    // arguments of setRecord().
    QStringList record() { return {field("新密码"), field("密码"), field("记住密码")}; }
    // With no row, value(0) gives an empty string instead of failing, so a missing row and an
    // empty field look alike here; passTable() tells them apart.
    QString field(const char* name) { return column(kPassTable, QString::fromUtf8(name)).value(0); }

  public:
    // Types into the login box and waits for the answer of its check.
    static void type(PasswordLogin& l, const QString& text)
    {
        l.TxtPassWord_Change(text);
        // A check that does not finish in time is recorded as a failure, but the test goes on with
        // whatever the controls show then.
        EXPECT_TRUE(tarvex::testing::waitUntil([&l] { return !l.checking(); }));
    }
    // Public because the case lambdas call it through a PasswordLoginTest reference, which
    // protected access from the derived test class would not allow. It works on the window held in
    // login, so open() must have run before.
    void changePassword(const QString& old, const QString& typed, const QString& confirmation)
    {
        // In the login context the change-password panel has to be opened first; the settings
        // window, opened with "Opt", goes straight to the boxes. Box 3 takes the old password, 1
        // the new one and 2 its confirmation, and LabXGPess 0 confirms.
        if (login->loginContext()) login->CmdChangPess_Click();
        login->Text1_Change(3, old);
        login->Text1_Change(1, typed);
        login->Text1_Change(2, confirmation);
        login->LabXGPess_Click(0);
    }

  protected:
    // Replaces the window in login, so a reference returned by an earlier call dangles afterwards.
    PasswordLogin& open(const QString& passContext = QStringLiteral("GJ"))
    {
        context.startup.PassContext = passContext;
        // Without this reset, an acceptance left by an earlier window would let the next login
        // pass its test without doing anything.
        context.startup.PassAccepted = false;
        login = std::make_unique<PasswordLogin>(context);
        login->Form_Load();
        login->Form_Activate();
        // The opening messages have to be copied before the prompts are cleared; from here on an
        // empty lastMessage() means that the user's actions raised none.
        toldAtOpening = lastMessage();
        prompts.clear();
        return *login;
    }
    // The library as the factory ships it, in place of whatever a case did to it.
    void freshLibrary()
    {
        // The window goes before the connection it works on, and the connection before its file.
        // The old file must be gone as well, because QFile::copy does not overwrite an existing
        // one.
        login.reset();
        context.priceDb.close();
        ASSERT_TRUE(QFile::remove(library));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TARVEX_FACTORY_DB), library));
        // QFile::copy takes the permissions of its source along, so a factory file that is
        // read-only would otherwise give a library the tests cannot write.
        QFile::setPermissions(library, QFile::ReadOwner | QFile::WriteOwner);
        context.priceDb.open(library, context.installation.databasePassword());
    }
    // Another program holding the library, as a backup or sync tool writing it does.
    std::unique_ptr<SqlConnection> holdLibrary()
    {
        auto other = SqlConnection::openExisting(library);
        QSqlDatabase db = other->database();
        // In a database in WAL mode BEGIN EXCLUSIVE alone still lets other connections read, so
        // the locking mode is set first. The hold lasts as long as the returned connection:
        // resetting the pointer is how a test lets the library go.
        pricingFile::exec(db, QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"), {}, QStringLiteral("lock"));
        pricingFile::exec(db, QStringLiteral("BEGIN EXCLUSIVE"), {}, QStringLiteral("lock"));
        return other;
    }
    // The login table as it stands, or that there is none.
    QString passTable()
    {
        QSqlQuery query(context.priceDb.database());
        // Any query that fails ends here, one on a locked library included, so callers take this
        // snapshot before holdLibrary() or after the holder is gone.
        if (!query.exec(QStringLiteral("SELECT * FROM [B_iPass_QZ] ORDER BY rowid"))) return QStringLiteral("<none>");
        QStringList rows;
        while (query.next()) {
            QStringList cells;
            // The columns are counted from the result, so a rebuilt table with fewer of them can
            // be printed too. NULL gets its own text, which makes a NULL replaced by an empty
            // string show up as a change.
            for (int i = 0; i < query.record().count(); ++i)
                cells << (query.isNull(i) ? QStringLiteral("<null>") : query.value(i).toString());
            rows << cells.join(QLatin1Char('|'));
        }
        return rows.join(QLatin1Char('\n'));
    }
    QString lastMessage() const { return prompts.shown().empty() ? QString() : prompts.last().text; }

    std::unique_ptr<PasswordLogin> login;
    QString toldAtOpening;
};

// The window's states and messages, one row a case: the record it opens on, the context,
// what the user does, then the remember flag stored, the last message and PassAccepted.
TEST_F(PasswordLoginTest, StatesAndMessages)
{
    struct Case {
        const char* name;
        QString startFlag; // over the factory's digest of the default password
        const char* passContext;
        // Receives the fixture for changePassword() and the open window for everything else; the
        // three expectations after it are compared once it returns.
        std::function<void(PasswordLoginTest&, PasswordLogin&)> act;
        QString flag;
        QString message;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"the default logs in untyped", "否", "GJ",
         [](auto&, PasswordLogin& l) {
             // A flag without the question mark fills the box even though it says 否. The login
             // then stores 否?, and a window opened on that flag starts with an empty box, as the
             // next case shows.
             EXPECT_TRUE(l.controls().TxtPassWord.holdsStored);
             EXPECT_TRUE(l.controls().CmdOkEnabled);
             EXPECT_EQ(l.controls().Labmr, "(默认)");
             // The padlock has two states across these tests: true, false, false when the text
             // matches, and false, true, true when it does not.
             EXPECT_EQ(l.controls().imgLock, (std::array<bool, 3>{true, false, false}));
             l.CmdOk_Click();
         },
         "否?", "", true},
        {"capitals are accepted", "否?", "GJ",
         [](auto&, PasswordLogin& l) {
             EXPECT_TRUE(l.controls().TxtPassWord.isEmpty()) << "marked, not remembered";
             EXPECT_FALSE(l.controls().CmdOkEnabled);
             EXPECT_FALSE(l.controls().Check1Enabled);
             // The stored digest is that of "tarvx", so this passes because letter case does not
             // count in a password.
             PasswordLoginTest::type(l, "TARVX");
             EXPECT_EQ(l.controls().Labmr, "(默认)");
             l.CmdOk_Click();
         },
         "否?", "", true},
        {"a wrong password", "否?", "GJ",
         [](auto&, PasswordLogin& l) {
             PasswordLoginTest::type(l, "tarv");
             EXPECT_FALSE(l.controls().CmdOkEnabled);
             EXPECT_EQ(l.controls().imgLock, (std::array<bool, 3>{false, true, true}));
             EXPECT_EQ(l.controls().Labmr, "");
             // The handler is called although its button is disabled, so the refusal and its
             // message must come from the handler itself and not from the state of the button.
             l.CmdOk_Click();
         },
         "否?", "没有输入密码或密码不对", false},
        {"a wrong old password", "否", "GJ",
         [](PasswordLoginTest& t, auto&) { t.changePassword("tarvy", "new", "new"); }, "否", "原密码输入错误", false},
        {"no new password", "否", "GJ", [](PasswordLoginTest& t, auto&) { t.changePassword("tarvx", "", "new"); }, "否",
         "请输入新密码", false},
        {"no confirmation", "否", "GJ", [](PasswordLoginTest& t, auto&) { t.changePassword("tarvx", "new", ""); }, "否",
         "请在确认密码中再输入一次新密码,以便确认", false},
        {"a confirmation that differs", "否", "GJ",
         [](PasswordLoginTest& t, auto&) { t.changePassword("Tarvx", "new", "old"); }, "否",
         "新密码和确认密码输入不一致,请重新输入    ", false},
        {"a new password, then the login", "否", "GJ",
         [](PasswordLoginTest& t, PasswordLogin& l) {
             // The old password and the confirmation both differ in case from what they are
             // compared with, and both are still taken.
             t.changePassword("TARVX", "Secret", "secret");
             EXPECT_FALSE(l.controls().FraTp);
             EXPECT_TRUE(l.controls().TxtPassWord.holdsStored) << "the new password is ready in the box";
             EXPECT_EQ(l.controls().Labmr, "");
             // The login raises no message of its own, so the last one is still that of the
             // password change, while the flag moves from 否 to 否? as in the first case.
             l.CmdOk_Click();
         },
         "否?", "密码设置成功", true},
        {"the default again needs the old password", "否", "Opt",
         [](auto&, PasswordLogin& l) {
             EXPECT_EQ(l.controls().LabXGPess[1], "使用默认");
             EXPECT_TRUE(l.controls().Text1[3].holdsStored);
             // The old-password box opens filled from the record; emptying it takes that proof
             // away, and the default must not be restored on the click alone.
             l.Text1_Change(3, "");
             l.LabXGPess_Click(1);
             EXPECT_FALSE(l.controls().closeRequested);
         },
         "否", "请输入原来的密码    ", false},
        {"the settings of a marked record close without writing", "是?", "Opt",
         [](auto&, PasswordLogin& l) {
             // On a marked record the second label closes the window instead of restoring the
             // default, so the click below leaves the flag at 是?.
             EXPECT_EQ(l.controls().LabXGPess[1], "关 闭");
             EXPECT_EQ(l.controls().LabMsg, "已设置密码,要修改请输入");
             EXPECT_FALSE(l.controls().CmdOkVisible);
             l.LabXGPess_Click(1);
             EXPECT_TRUE(l.controls().closeRequested);
         },
         "是?", "", false},
        {"exit with the right password", "否", "GJ",
         [](auto&, PasswordLogin& l) {
             // The right password is in the box, yet leaving by exit must not count as a login:
             // PassAccepted stays false and the flag keeps its missing mark.
             EXPECT_TRUE(l.controls().CmdOkEnabled);
             l.CmdExit_Click();
             EXPECT_TRUE(l.controls().closeRequested);
         },
         "否", "", false},
    };
    // Read once before the loop, because the case that sets a new password overwrites the field;
    // each round then starts from this same digest.
    const QString factoryDigest = field("密码");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setRecord(factoryDigest, factoryDigest, c.startFlag);
        PasswordLogin& l = open(QString::fromUtf8(c.passContext));
        c.act(*this, l);
        EXPECT_EQ(field("记住密码"), c.flag);
        EXPECT_EQ(lastMessage(), c.message);
        EXPECT_EQ(context.startup.PassAccepted, c.accepted);
    }
}

TEST_F(PasswordLoginTest, ANewPasswordIsStoredOnlyAsADigestAndTheNextLoginTakesIt)
{
    PasswordLogin& l = open();
    changePassword("tarvx", "Zq8wNewPass", "zq8wnewpass");
    ASSERT_EQ(lastMessage(), "密码设置成功");
    const QStringList stored = record();
    EXPECT_TRUE(stored[0].startsWith("$argon2id$")) << stored[0].toStdString();
    EXPECT_EQ(stored[0], stored[1]) << "one password, one digest";
    l.CmdOk_Click();
    // Closed before the files are read as raw bytes, so that the connection has finished its
    // writing. The write-ahead log and the journal are searched too, since a password could remain
    // there without being in the main file.
    context.priceDb.close();
    QByteArray bytes;
    for (const QString& file : {library, library + "-wal", library + "-journal"}) {
        QFile f(file);
        // A side file that does not exist fails to open and adds nothing.
        if (f.open(QIODevice::ReadOnly)) bytes += f.readAll();
    }
    EXPECT_FALSE(bytes.contains("zq8wnewpass"));
    // Lower-casing the bytes also finds the password in the mixed case it was typed in,
    // "Zq8wNewPass".
    EXPECT_FALSE(bytes.toLower().contains("zq8wnewpass"));
    context.priceDb.open(library, context.installation.databasePassword());

    PasswordLogin& next = open();
    EXPECT_TRUE(next.controls().TxtPassWord.isEmpty());
    type(next, "ZQ8WNEWPASS");
    EXPECT_TRUE(next.controls().CmdOkEnabled);
    EXPECT_EQ(next.controls().Labmr, "") << "not the default";
    next.CmdOk_Click();
    EXPECT_TRUE(context.startup.PassAccepted);

    // Back to the default from the settings window: unmarked again, remembered.
    setRecord(stored[0], stored[1], "否");
    // The flag just written has no mark, which fills the old-password box and makes the second
    // label offer the default, so the click works without typing anything.
    PasswordLogin& settings = open("Opt");
    EXPECT_EQ(settings.controls().LabMsg, "密码非必须,但为了数据不被他人看到,请设置自己的密码");
    settings.LabXGPess_Click(1);
    EXPECT_EQ(lastMessage(), "密码设置成功");
    EXPECT_TRUE(settings.controls().closeRequested);
    EXPECT_EQ(field("记住密码"), "是");
    // Asks the digest directly, so the stored value is known to be the default's whatever the
    // window displays.
    EXPECT_EQ(PasswordDigest::check(field("密码"), "tarvx"), PasswordDigest::Check::Matches);
    EXPECT_EQ(open().controls().Labmr, "(默认)");
}

TEST_F(PasswordLoginTest, OlderRecordsLogInWithTheFlagUnchangedAndAreRenewed)
{
    struct Case {
        const char* name;
        QString stored;
        QString flag;
        QString typed; // empty: the box filled for the user
    };
    const Case cases[] = {
        {"a remembered plain record", "abcde", "是?", ""},
        {"a PBKDF2 record typed", kPbkdf2OfAbcde, "否?", "AbCdE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setRecord(c.stored, c.stored, c.flag);
        PasswordLogin& l = open();
        // The box is filled from the record in the remembered case and starts empty in the other,
        // which is what an empty typed text in the table stands for.
        EXPECT_EQ(l.controls().TxtPassWord.holdsStored, c.typed.isEmpty());
        // No wait follows this keystroke: the login is clicked while the check may still be
        // running and has to be accepted all the same.
        if (!c.typed.isEmpty()) l.TxtPassWord_Change(c.typed);
        l.CmdOk_Click();
        EXPECT_TRUE(context.startup.PassAccepted);
        const QStringList renewed = record();
        // A login with an old record rewrites both password fields as Argon2id digests, but a flag
        // that already has its mark is left alone.
        EXPECT_EQ(renewed[2], c.flag);
        EXPECT_TRUE(renewed[0].startsWith("$argon2id$") && renewed[1].startsWith("$argon2id$"))
            << renewed.join(' ').toStdString();

        PasswordLogin& next = open();
        type(next, "abcde");
        EXPECT_TRUE(next.controls().CmdOkEnabled);
        next.CmdOk_Click();
        EXPECT_TRUE(context.startup.PassAccepted);
    }
}

// The one way in without a password: a record that is read and holds none, which a table
// without a row counts as.
TEST_F(PasswordLoginTest, WithoutARowTheEmptyBoxMatches)
{
    exec("DELETE FROM \"B_iPass_QZ\"");
    PasswordLogin& l = open();
    EXPECT_TRUE(l.controls().TxtPassWord.isEmpty());
    EXPECT_TRUE(l.controls().CmdOkEnabled);
    EXPECT_EQ(l.controls().Labmr, "");
    EXPECT_EQ(toldAtOpening, "");
    // Without a row there is nowhere to keep the flag: the login still succeeds and says nothing,
    // and the tick is taken back.
    l.Check1_Click(true);
    l.CmdOk_Click();
    EXPECT_TRUE(context.startup.PassAccepted);
    EXPECT_FALSE(l.controls().Check1) << "the choice could not be kept";
    EXPECT_TRUE(prompts.shown().empty());
}

// A record that cannot be read lets nobody in: not the box as the window fills it, not an
// empty box, not the default typed, not the settings' 使用默认 or 确 认. The user is told why
// when the window opens and at every attempt, and the record stays as it was.
TEST_F(PasswordLoginTest, AnUnreadableRecordLetsNobodyIn)
{
    // Begins as an Argon2id digest does but cannot be read as one, so it must count as damaged and
    // not as a plain password kept by an older record.
    const QString damaged = QStringLiteral("$argon2id$v=19$m=19456,t=2,p=1$broken");
    const QString inUse = QStringLiteral("正被另一个程序使用");
    const QString brokenRecord = QStringLiteral("定价标准库中的登录密码记录已损坏");
    struct Case {
        const char* name;
        std::function<void()> spoil;
        QString told;
        bool held = false;
    };
    // Builds the spoil step for one flag. The inner lambda copies what it needs, since it runs
    // long after this call has returned; the local name hides the fixture's record() in this test.
    const auto record = [this, damaged](const char* flag) {
        return [this, damaged, flag] { setRecord(damaged, damaged, QString::fromUtf8(flag)); };
    };
    const std::vector<Case> cases = {
        {"held by another program", [] {}, inUse, true},
        {"the table dropped", [this] { exec("DROP TABLE [B_iPass_QZ]"); }, brokenRecord},
        {"the table rebuilt with three columns",
         [this] {
             // The rebuilt table lacks 记住密码 and holds empty passwords, so code that overlooked the
             // missing column would find an empty password, which an empty box matches.
             exec("DROP TABLE [B_iPass_QZ]");
             exec("CREATE TABLE [B_iPass_QZ] ([标识] TEXT, [新密码] TEXT, [密码] TEXT)");
             exec("INSERT INTO [B_iPass_QZ] VALUES ('0', '', '')");
         },
         brokenRecord},
        {"no text in the password in force", [this] { exec("UPDATE [B_iPass_QZ] SET [密码] = NULL"); }, brokenRecord},
        {"a digest that cannot be read, marked", record("否?"), brokenRecord},
        {"a digest that cannot be read, remembered", record("是?"), brokenRecord},
        {"a digest that cannot be read, unmarked", record("否"), brokenRecord},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Some cases drop the table, which setRecord() could not bring back, so each round starts
        // from a new copy of the library.
        freshLibrary();
        c.spoil();
        // Taken after the damage but before the hold, because a locked library would read as
        // having no table.
        const QString before = passTable();
        std::unique_ptr<SqlConnection> holder = c.held ? holdLibrary() : nullptr;
        // Clearing the prompts after each look means that every attempt has to raise its own
        // message; an earlier one cannot stand in for it.
        const auto told = [&](const QString& what) {
            EXPECT_TRUE(lastMessage().contains(c.told)) << what.toStdString() << ": " << lastMessage().toStdString();
            prompts.clear();
        };

        PasswordLogin& l = open();
        EXPECT_TRUE(toldAtOpening.contains(c.told)) << toldAtOpening.toStdString();
        EXPECT_FALSE(l.controls().CmdOkEnabled);
        EXPECT_EQ(l.controls().imgLock, (std::array<bool, 3>{false, true, true}));
        l.CmdOk_Click();
        EXPECT_FALSE(context.startup.PassAccepted);
        told("the box as it opened");
        // The empty text would match a record without a password, and "tarvx" is the default;
        // neither may be tried in place of a record that cannot be read.
        for (const char* typed : {"", "tarvx"}) {
            type(l, QString::fromUtf8(typed));
            EXPECT_FALSE(l.controls().CmdOkEnabled) << typed;
            EXPECT_EQ(l.controls().Labmr, "") << typed;
            l.CmdOk_Click();
            EXPECT_FALSE(context.startup.PassAccepted) << typed;
            told(QString::fromUtf8(typed));
        }

        PasswordLogin& settings = open("Opt");
        // The second label offers the default only in some of these cases. Where it has another
        // caption, clicking it would not be an attempt to reset the password, so the step is left
        // out.
        if (settings.controls().LabXGPess[1] == QStringLiteral("使用默认")) {
            settings.LabXGPess_Click(1);
            told("使用默认");
            EXPECT_FALSE(settings.controls().closeRequested);
        }
        changePassword("tarvx", "mine", "mine");
        told("确 认");
        EXPECT_FALSE(settings.controls().closeRequested);

        holder.reset();
        EXPECT_EQ(passTable(), before);
    }
}

// Once the other program lets the library go, the next keystroke reads the record again.
TEST_F(PasswordLoginTest, ALibraryInUseIsReadAgainAtTheNextKeystroke)
{
    setRecord(field("密码"), field("密码"), "是?");
    auto holder = holdLibrary();
    PasswordLogin& l = open();
    EXPECT_TRUE(toldAtOpening.contains("正被另一个程序使用")) << toldAtOpening.toStdString();
    type(l, "tarvx");
    EXPECT_FALSE(l.controls().CmdOkEnabled);

    holder.reset();
    // Still the right password, but a different text from the one typed before, so it stands for a
    // fresh keystroke after the library came free.
    type(l, "tarvX");
    EXPECT_TRUE(l.controls().CmdOkEnabled);
    EXPECT_EQ(l.controls().Labmr, "(默认)");
    EXPECT_TRUE(l.controls().Check1) << "the remember flag read late";
    l.CmdOk_Click();
    EXPECT_TRUE(context.startup.PassAccepted);
    EXPECT_EQ(field("记住密码"), "是?");
}

// A password typed in the form of a digest is digested like any other, through the panel and
// as the installation's default: stored as typed, it would be read as a digest that nothing
// matches, and nobody could log in again.
TEST_F(PasswordLoginTest, APasswordThatLooksLikeADigestStillLogsIn)
{
    const QString lookalike = QStringLiteral("pbkdf2-sha256$20000$abc$def");
    open();
    changePassword("tarvx", lookalike, lookalike);
    ASSERT_EQ(lastMessage(), "密码设置成功");
    // The row must hold a digest of the text and not the text itself, even though the text already
    // has the outline of one.
    EXPECT_NE(field("密码"), lookalike);
    PasswordLogin& next = open();
    type(next, lookalike);
    EXPECT_TRUE(next.controls().CmdOkEnabled);
    next.CmdOk_Click();
    EXPECT_TRUE(context.startup.PassAccepted);

    const QString defaultLookalike = QStringLiteral("$argon2id$v=19$m=19456,t=2,p=1$c2FsdA$aGFzaA");
    QTemporaryDir dir;
    const QString ini = dir.filePath("installation.ini");
    {
        // The inner block ends the life of the file object, which flushes and closes it before
        // loadFrom() reads the settings.
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Installation]\nDefaultEditorPassword=" + defaultLookalike.toUtf8() + "\n");
    }
    context.installation = InstallSettings::loadFrom(ini);
    setRecord(field("密码"), field("密码"), "否");
    PasswordLogin& settings = open("Opt");
    // The password in force is the first lookalike, and it is typed here as the old one that the
    // reset to the default asks for.
    settings.Text1_Change(3, lookalike);
    settings.LabXGPess_Click(1);
    ASSERT_EQ(lastMessage(), "密码设置成功");
    EXPECT_NE(field("密码"), defaultLookalike);
    PasswordLogin& again = open();
    // The label compares with the default of the settings just loaded, so it appears for this text
    // and no longer depends on "tarvx".
    EXPECT_EQ(again.controls().Labmr, "(默认)");
    again.CmdOk_Click();
    EXPECT_TRUE(context.startup.PassAccepted);
}

// The login box is checked while the user types on: the keystroke returns with the padlock
// closed, the answer opens it, and an answer for a text the user has since changed is dropped.
TEST_F(PasswordLoginTest, TheBoxIsCheckedOffTheKeystrokeAndOnlyItsLastTextCounts)
{
    setRecord(field("密码"), field("密码"), "否?");
    PasswordLogin& l = open();
    int openedAt = 0;
    // Counts the notifications that find the button enabled, which catches a padlock that opens
    // for a moment and closes again before the wait below ends.
    l.changed = [&] { openedAt += l.controls().CmdOkEnabled ? 1 : 0; };
    l.TxtPassWord_Change("tarvx");
    EXPECT_FALSE(l.controls().CmdOkEnabled) << "the keystroke waited for the check";
    // Typed before the first answer is in, so that answer now belongs to a text the box no longer
    // holds.
    l.TxtPassWord_Change("tarvxy");
    ASSERT_TRUE(tarvex::testing::waitUntil([&] { return !l.checking(); }));
    EXPECT_EQ(openedAt, 0) << "the answer for \"tarvx\" opened the padlock over \"tarvxy\"";
    EXPECT_FALSE(l.controls().CmdOkEnabled);

    // The same text as the dropped one: its earlier answer was discarded, and it must still be
    // checked and accepted when typed again.
    l.TxtPassWord_Change("tarvx");
    ASSERT_TRUE(tarvex::testing::waitUntil([&] { return !l.checking(); }));
    EXPECT_TRUE(l.controls().CmdOkEnabled);
    EXPECT_EQ(l.controls().imgLock, (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(l.controls().focus, PasswordControls::Focus::CmdOk);

    // Nor does an answer still to come enable 登 陆 behind the change-password panel, whether
    // the right text's check is under way or waits behind another's.
    for (const bool behindAnother : {false, true}) {
        SCOPED_TRACE(behindAnother ? "waiting" : "under way");
        PasswordLogin& panel = open();
        ASSERT_TRUE(tarvex::testing::waitUntil([&panel] { return !panel.checking(); }));
        // The trailing space makes this a wrong password, whose check goes first and keeps the
        // right one waiting behind it.
        if (behindAnother) panel.TxtPassWord_Change("tarvx ");
        panel.TxtPassWord_Change("tarvx");
        panel.CmdChangPess_Click();
        // Opening the panel gives up the pending checks at once, without waiting for them to
        // finish.
        EXPECT_FALSE(panel.checking());
        // The button is read after the checks have run out, so that a late answer has had its
        // chance to enable it.
        ASSERT_TRUE(passwordChecksUnderWayAreOver());
        EXPECT_FALSE(panel.controls().CmdOkEnabled);
    }
}

} // namespace
