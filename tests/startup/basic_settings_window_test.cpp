/*
 * Drives the basic settings window by typing into its boxes and clicking its buttons, then checks
 * the prompts, the settings file, the start-up state in memory and the library files on disk. The
 * fixture stands in for the dialogs: answers, folders and file names are queued before the click
 * that needs them, and a question without a queued answer counts as No. A save goes through the
 * drive and folder checks, records the company, copies the factory database and records the
 * library, and several tests stop it at one of these points to see what has already been written.
 * Tests that need an existing library prepare it before opening the window.
 */
#include "platform/profile_file.h"
#include "platform/program_folder.h"
#include "pricingdb/price_db.h"
#include "startup/widgets/frm_opt2.h"
#include "startup_fixture.h"
#include "support/window_driver.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

using namespace tarvex;

namespace {

// The %1 takes the drive part of what was typed. The texts are compared whole, so the trailing
// spaces and the mix of full and half width punctuation matter.
const QString kDriveMessage = QStringLiteral("盘符输入非法,或当前系统中找不到 %1 盘，请注意盘符的大小写    ");
const QString kSaveFailed = QStringLiteral("输入有错,不能保存,请检查后继续.    ");

class SettingsWindowTest : public tarvex::testing::StartupFixture, public tarvex::testing::WindowDriver<FrmOpt2> {
  protected:
    // A save copies the factory database, so it has to be in place first. The "/" drive lets
    // folders below a root path pass the drive check; TheDriveCheck replaces it with lettered
    // drives.
    SettingsWindowTest()
    {
        installFactoryDatabase();
        fileSystem.addDrive("/");
    }
    FrmOpt2& open() { return openWindow(context); }
    // Looks for an edit box first and falls back to a label, so tests can read either by name. The
    // window must be open.
    QString text(const QString& name) const
    {
        if (auto* box = window->findChild<QLineEdit*>(name)) return box->text();
        return find<QLabel>(name)->text();
    }
    void type(const QString& box, const QString& value) { typeInto(find<QLineEdit>(box), value); }
    // Types a folder and saves.
    void saveInto(const QString& folder)
    {
        type("txtAccMdb", folder);
        click("CmdSave2");
    }
    // The tables of the pricing database in that folder below the program folder.
    QStringList tablesOf(const QString& relative)
    {
        // Opens the file on disk through its own PriceDb, so the answer does not depend on what
        // the program's database object holds.
        PriceDb db;
        db.open(home.file(relative + "/DOReviZiri.mdb"), context.installation.databasePassword());
        return db.tableNames();
    }
    // The library opened from the settings file, as the start-up load leaves it.
    void startWithLibrary(const QString& relative, const QString& backup = QString())
    {
        // Must run before open(), since the window takes its texts and button states from these
        // fields as it opens.
        const QString library = makeLibrary(relative);
        context.startup.DbFolder = library;
        context.startup.DbPath = joinPath(library, "DOReviZiri.mdb");
        context.startup.CompanyName = "某某印刷厂";
        // Despite its name, this field holds the full path of the backup file, with DOReviZiri.mdb
        // at its end.
        context.startup.BackupFolder = backup;
    }
};

TEST_F(SettingsWindowTest, OpeningWithoutALibraryOffersTheDefaultFolder)
{
    open();
    EXPECT_EQ(window->windowTitle(), "基本设置");
    EXPECT_EQ(text("txtCorp"), "印刷厂报价部"); // the installation's default company name
    EXPECT_EQ(text("txtAccMdb"), joinPath(home.path(), "定价标准库"));
    EXPECT_TRUE(enabled("CmdSave2"));
    EXPECT_FALSE(enabled("CmdPess"));
    EXPECT_EQ(text("LabPathCopy"), "没有备份");
    EXPECT_FALSE(enabled("CmdImEx"));
    // The opening text is the first help text without its last character, whereas hovering over an
    // item shows the text whole.
    EXPECT_EQ(text("Label3_1"), BasicSettings::kHelpTexts[0].chopped(1));
}

TEST_F(SettingsWindowTest, OpeningWithALibraryAndABackup)
{
    // Nothing is created at this path: a recorded backup is enough to enable the import button,
    // whether or not the file is there.
    startWithLibrary("lib", "/somewhere/DOReviZiri.mdb");
    open();
    EXPECT_EQ(text("txtCorp"), "某某印刷厂");
    EXPECT_EQ(text("txtAccMdb"), context.startup.DbFolder);
    // Nothing differs from the stored settings yet; a change in either box is what makes saving
    // possible.
    EXPECT_FALSE(enabled("CmdSave2"));
    EXPECT_TRUE(enabled("CmdPess"));
    EXPECT_EQ(text("LabPathCopy"), "备份位置:/somewhere/DOReviZiri.mdb");
    EXPECT_TRUE(enabled("CmdImEx"));
    type("txtCorp", "新名");
    EXPECT_TRUE(enabled("CmdSave2"));
}

TEST_F(SettingsWindowTest, SavingCopiesTheFactoryDatabaseAndRecordsTheLibrary)
{
    open();
    // An emptied company box is saved as the default name, not as an empty one.
    type("txtCorp", "");
    const QString folder = home.file("新库");
    prompts.setNextAnswer(PromptAnswer::Yes); // create the folder
    saveInto(folder);
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, "目标文件目录不存在,要自动建立该文件目录吗?    ");
    EXPECT_EQ(prompts.last().title, "提示");
    EXPECT_EQ(prompts.last().icon, PromptIcon::Question);

    // Compared byte for byte, so the new library must be an exact copy of the factory file.
    EXPECT_EQ(home.readFile("新库/DOReviZiri.mdb"), home.readFile("Vellumkit/AccMdb/DOReviZiri.mdb"));
    EXPECT_EQ(setting("Opt", "Corp"), "印刷厂报价部");
    EXPECT_EQ(setting("Opt", "Imdb"), folder);
    // The settings file and the running program must agree: the library is usable at once, without
    // a restart.
    EXPECT_EQ(context.startup.DbFolder, folder);
    EXPECT_EQ(context.startup.DbPath, joinPath(folder, "DOReviZiri.mdb"));
    EXPECT_EQ(context.startup.CompanyName, "印刷厂报价部");
    EXPECT_FALSE(enabled("CmdSave2"));
    EXPECT_TRUE(enabled("CmdPess"));
}

TEST_F(SettingsWindowTest, TheDriveCheck)
{
    // Drops the "/" drive of the fixture, so that C: and D: are the only ones known on whatever
    // system the test runs.
    fileSystem = {};
    fileSystem.addDrive("C:");
    fileSystem.addDrive("D:");
    struct Case {
        QString folder;
        QString message; // empty: the drive check passes
    };
    // The refused cases quote the first two characters typed, which gives "c:", "\\" and 定价. Case
    // counts: "c:" is refused although "C:" exists.
    const std::vector<Case> cases = {
        {"c:\\定价", kDriveMessage.arg("c:")},
        {"\\\\server\\share\\定价", kDriveMessage.arg("\\\\")},
        {"定价", kDriveMessage.arg("定价")},
        {"C:\\定价", ""},
        {"D:\\bak\\定价", ""},
    };
    open();
    for (const Case& c : cases) {
        // Cleared for each folder, so last() cannot return the message of the case before.
        prompts.clear();
        saveInto(c.folder);
        ASSERT_FALSE(prompts.shown().empty()) << c.folder.toStdString();
        if (c.message.isEmpty()) {
            // Past the drive check the folder is missing, and the user declines to create it.
            EXPECT_EQ(prompts.last().text, "目标文件目录不存在,要自动建立该文件目录吗?    ") << c.folder.toStdString();
        } else {
            EXPECT_EQ(prompts.last().text, c.message) << c.folder.toStdString();
            EXPECT_EQ(prompts.last().icon, PromptIcon::Critical);
            EXPECT_EQ(prompts.last().title, "提示");
        }
    }
    // Holds for all the cases together: neither a refused drive nor a declined folder may leave a
    // path in the settings.
    EXPECT_TRUE(setting("Opt", "Imdb").isEmpty());
}

TEST_F(SettingsWindowTest, TheProgramsOwnDatabaseFolderIsRefused)
{
    open();
    const QString own = ProgramFolder::vellumkit("AccMdb");
    saveInto(own);
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, "程序目录,不能保存,请寻找另一位置    ");
    EXPECT_EQ(prompts.last().title, "错误");
    EXPECT_EQ(prompts.last().icon, PromptIcon::Critical);

    // With a trailing separator the folder passes that test; the factory file there is the
    // one it would overwrite, and the user keeps it.
    prompts.clear();
    saveInto(own + QDir::separator());
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(prompts.last().text.startsWith("目标位置已存在一个同名文件"));
    // Keeping the file ends the save as finished, so the button goes off even though no library
    // path was recorded.
    EXPECT_FALSE(enabled("CmdSave2"));
    EXPECT_TRUE(setting("Opt", "Imdb").isEmpty());
}

TEST_F(SettingsWindowTest, KeepingAnExistingLibraryFileChangesOnlyTheCompany)
{
    const QString folder = QDir::toNativeSeparators(home.file("old"));
    // Plain text is enough here, because the test compares bytes and never opens this file as a
    // database.
    home.writeFile("old/DOReviZiri.mdb", "the shop's own prices");
    open();
    type("txtCorp", "新公司");
    saveInto(folder); // the overwrite question is answered No
    EXPECT_EQ(prompts.last().text,
              "目标位置已存在一个同名文件(注意:如目标中的文件比现在的文件要新,那么覆盖后新数据将全部丢失),"
              "确认要覆盖吗?    ");
    EXPECT_EQ(prompts.last().defaultAnswer, PromptAnswer::No) << "Enter keeps the library";
    EXPECT_EQ(home.readFile("old/DOReviZiri.mdb"), "the shop's own prices");
    EXPECT_FALSE(enabled("CmdSave2"));
    // The company is saved independently of the library: refusing the overwrite still records the
    // new name, while the path stays unset in both the file and the program.
    EXPECT_EQ(setting("Opt", "Corp"), "新公司");
    EXPECT_TRUE(setting("Opt", "Imdb").isEmpty());
    EXPECT_TRUE(context.startup.DbFolder.isEmpty());
}

TEST_F(SettingsWindowTest, AnEmptyFolderBoxSavesIntoTheProgramFolder)
{
    open();
    prompts.setNextAnswer(PromptAnswer::Yes);
    saveInto("");
    EXPECT_EQ(prompts.shown().front().text,
              "您没有输入定价标准库保存路径,如不输入则程序将自动为您建立这个路径,继续吗?    ");
    // The same folder that the window offers when it opens without a library.
    const QString folder = joinPath(home.path(), "定价标准库");
    EXPECT_TRUE(QFileInfo::exists(joinPath(folder, "DOReviZiri.mdb")));
    EXPECT_EQ(context.startup.DbFolder, folder);
    EXPECT_EQ(text("txtAccMdb"), ""); // the box keeps what it held
}

TEST_F(SettingsWindowTest, NothingIsRecordedWhenTheCopyFails)
{
    // With the source gone and the target folder made beforehand, the copy itself is the step that
    // fails.
    QFile::remove(home.file("Vellumkit/AccMdb/DOReviZiri.mdb"));
    QDir().mkpath(home.file("lib"));
    open();
    saveInto(home.file("lib"));
    ASSERT_FALSE(prompts.shown().empty()); // the file operation says what went wrong
    EXPECT_EQ(prompts.last().icon, PromptIcon::Critical);
    // The path is recorded after a successful copy. The other order would leave the settings
    // pointing at a folder without a library.
    EXPECT_TRUE(setting("Opt", "Imdb").isEmpty());
    EXPECT_TRUE(context.startup.DbFolder.isEmpty());
    // Saving stays possible, so the user can try again without changing a box.
    EXPECT_TRUE(enabled("CmdSave2"));
    EXPECT_FALSE(QFileInfo::exists(home.file("lib/DOReviZiri.mdb")));
}

TEST_F(SettingsWindowTest, AFolderThatCannotBeMadeEndsTheSaveWithItsMessage)
{
    open();
    type("txtCorp", "先写的公司名");
    prompts.setNextAnswer(PromptAnswer::Yes);
    // Two parent folders are missing as well. Saving makes one missing folder, as with 新库 above,
    // but not a whole chain.
    saveInto(home.file("missing/parent/lib"));
    EXPECT_EQ(prompts.last().text, kSaveFailed);
    EXPECT_EQ(prompts.last().icon, PromptIcon::None);
    // The company was written before the folder was tried, so it stays recorded although the save
    // failed.
    EXPECT_EQ(setting("Opt", "Corp"), "先写的公司名");
    EXPECT_TRUE(setting("Opt", "Imdb").isEmpty());
}

TEST_F(SettingsWindowTest, ASettingsFileThatRefusesTheWriteSaysWhyAndNothingIsCopied)
{
    open();
    // A directory with the name of the settings file makes every write to it fail. It is made
    // after open(), so the window still opens normally.
    QDir().mkpath(home.file("CONFIG.ini"));
    QDir().mkpath(home.file("lib"));
    saveInto(home.file("lib"));
    ASSERT_EQ(prompts.shown().size(), 1u);
    // The message must name the file that refused the write instead of giving the general one for
    // bad input.
    EXPECT_NE(prompts.last().text, kSaveFailed);
    EXPECT_TRUE(prompts.last().text.contains("CONFIG.ini")) << prompts.last().text.toStdString();
    // The settings are written before the copy, so a failed write ends the save with no file in
    // the new folder.
    EXPECT_FALSE(QFileInfo::exists(home.file("lib/DOReviZiri.mdb")));
    EXPECT_TRUE(context.startup.DbFolder.isEmpty());
}

TEST_F(SettingsWindowTest, BackingUpTheLibrary)
{
    startWithLibrary("lib");
    const QString bak = QDir::toNativeSeparators(home.file("bak"));
    QDir().mkpath(bak);
    open();

    click("CmdCopyMdb"); // the folder choice is cancelled
    EXPECT_TRUE(prompts.shown().empty());

    dialogs.setNextFolder(bak);
    click("CmdCopyMdb");
    const QString backup = joinPath(bak, "DOReviZiri.mdb");
    EXPECT_EQ(dialogs.requests().back().title, "请选择一个目录.");
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, "已成功备份到: " + backup);
    EXPECT_EQ(prompts.last().icon, PromptIcon::Exclamation);
    EXPECT_EQ(setting("Opt", "Copy"), backup);
    // The program keeps the path of the backup file itself, the same value that goes into the
    // settings.
    EXPECT_EQ(context.startup.BackupFolder, backup);
    EXPECT_EQ(text("LabPathCopy"), "备份位置:" + backup);
    // The import button waits for the next opening.
    EXPECT_FALSE(enabled("CmdImEx"));

    // Backing up again, the user refuses to replace the earlier backup: nothing more is said.
    prompts.clear();
    dialogs.setNextFolder(bak);
    click("CmdCopyMdb");
    ASSERT_EQ(prompts.shown().size(), 1u);
    // The one prompt is the question about replacing the file. It gets no queued answer and so
    // counts as No, and no message of success may follow it.
    EXPECT_EQ(prompts.last().buttons, PromptButtons::YesNo);
}

TEST_F(SettingsWindowTest, NoBackupWithoutALibraryFileInTheFolderBox)
{
    startWithLibrary("lib");
    QDir().mkpath(home.file("empty"));
    open();
    // The backup is taken from the folder in the box, not from the library in use. That library
    // has its file, yet the empty folder typed here is refused.
    type("txtAccMdb", home.file("empty"));
    dialogs.setNextFolder(home.file("bak"));
    click("CmdCopyMdb");
    EXPECT_EQ(prompts.last().text, "没有数据可备份,请先设置并保存后再备份    ");
    EXPECT_EQ(prompts.last().icon, PromptIcon::Critical);
}

TEST_F(SettingsWindowTest, ImportingAsksForTheRecordedBackupThenOffersTheFileDialog)
{
    makeLibrary("bak");
    makeLibrary("elsewhere");
    // Told apart from the library in place by one table less.
    {
        PriceDb chosen;
        chosen.open(home.file("elsewhere/DOReviZiri.mdb"), context.installation.databasePassword());
        // The missing table is the mark that tells the two libraries apart once the file has been
        // copied and renamed.
        ASSERT_TRUE(chosen.deleteTable("A_CLseet_QZ"));
    }
    // Renamed after the block above has ended and its PriceDb is gone, since some systems do not
    // rename a file that is still open.
    ASSERT_TRUE(QFile::rename(home.file("elsewhere/DOReviZiri.mdb"), home.file("elsewhere/old-prices.mdb")));
    startWithLibrary("lib", QDir::toNativeSeparators(home.file("bak/DOReviZiri.mdb")));
    open();
    // Answers are used in the order they are queued: this No leads on to the file dialog, and the
    // Yes then settles the overwrite question.
    prompts.setNextAnswer(PromptAnswer::No);  // not the recorded backup
    prompts.setNextAnswer(PromptAnswer::Yes); // overwrite the library
    dialogs.setNextFileName(home.file("elsewhere/old-prices.mdb"));
    click("CmdImEx");
    EXPECT_EQ(prompts.shown().front().text,
              "在 " + context.startup.BackupFolder + " 中有一个备份文件,是否直接把这个备份文件导入?    ");
    EXPECT_EQ(prompts.shown().front().defaultAnswer, PromptAnswer::No) << "Enter imports nothing";
    EXPECT_EQ(dialogs.requests().back().filter, "工价数据库文件 (DOReviZiri.mdb)");
    // The dialog starts at the recorded backup even though the user has just declined it.
    EXPECT_EQ(dialogs.requests().back().initial, context.startup.BackupFolder);
    // The chosen file becomes the library file, whatever it was called.
    EXPECT_FALSE(tablesOf("lib").contains("A_CLseet_QZ"));

    // The next save copies the factory database again, not the import.
    prompts.clear();
    prompts.setNextAnswer(PromptAnswer::Yes);
    // Any change will do: it enables the save button, which is off while the boxes match the
    // stored settings.
    type("txtCorp", "x");
    click("CmdSave2");
    EXPECT_EQ(home.readFile("lib/DOReviZiri.mdb"), home.readFile("Vellumkit/AccMdb/DOReviZiri.mdb"));
}

TEST_F(SettingsWindowTest, AnImportThatIsNoPricingLibraryLeavesTheLibraryInPlace)
{
    // It has the expected file name, so the import has to judge the content and not the name.
    home.writeFile("usb/DOReviZiri.mdb", QByteArray(4096, '\0')); // a copy that never finished
    // The recorded backup does not exist, so the question about it is skipped and the file dialog
    // comes at once.
    startWithLibrary("lib", QDir::toNativeSeparators(home.file("gone/DOReviZiri.mdb")));
    const QByteArray library = home.readFile("lib/DOReviZiri.mdb");
    open();
    dialogs.setNextFileName(home.file("usb/DOReviZiri.mdb"));
    prompts.setNextAnswer(PromptAnswer::Yes); // would overwrite the library
    click("CmdImEx");
    // A single prompt means that the file is checked before the overwrite question. The Yes queued
    // for that question must not reach the library.
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(prompts.last().text.startsWith("所选文件不是可用的定价标准库,不能导入:"))
        << prompts.last().text.toStdString();
    EXPECT_EQ(prompts.last().icon, PromptIcon::Critical);
    EXPECT_EQ(home.readFile("lib/DOReviZiri.mdb"), library);

    // The next save copies the factory database again, not the refused import.
    prompts.clear();
    prompts.setNextAnswer(PromptAnswer::Yes);
    type("txtCorp", "x");
    click("CmdSave2");
    EXPECT_EQ(home.readFile("lib/DOReviZiri.mdb"), home.readFile("Vellumkit/AccMdb/DOReviZiri.mdb"));
}

TEST_F(SettingsWindowTest, ClosingWithUnsavedInput)
{
    open();
    // No answer is queued, so the question counts as refused and the window stays open.
    click("CmdExit"); // no library yet: the user stays
    EXPECT_EQ(prompts.last().text, "您的定价标准库没有被建立和保存,如退出,印刷计价将不可用,确定要退出吗？    ");
    EXPECT_TRUE(window->isVisible());
    prompts.setNextAnswer(PromptAnswer::Yes);
    click("CmdExit");
    EXPECT_FALSE(window->isVisible());

    // With a library, a changed folder may be saved on the way out.
    startWithLibrary("lib");
    const QString other = QDir::toNativeSeparators(home.file("other"));
    // The folder is made beforehand and holds no library file, so saving on the way out raises no
    // further question and one Yes is enough.
    QDir().mkpath(other);
    open();
    type("txtAccMdb", other);
    prompts.clear();
    prompts.setNextAnswer(PromptAnswer::Yes);
    click("CmdExit");
    EXPECT_EQ(prompts.shown().front().text, "定价标准库路径已被修改,需要保存吗？    ");
    EXPECT_EQ(context.startup.DbFolder, other);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(SettingsWindowTest, ThePasswordButton)
{
    startWithLibrary("lib");
    int shown = 0;
    // Stands in for the password window. The checks sit inside it because the database must be
    // open and the context set at the moment it is shown, not just afterwards.
    context.showPasswordWindow = [&](ProgramContext& c) {
        ++shown;
        EXPECT_TRUE(c.priceDb.isOpen());
        EXPECT_EQ(c.startup.PassContext, "Opt");
    };
    open();
    click("CmdPess");
    EXPECT_EQ(shown, 1);

    type("txtAccMdb", "");
    click("CmdPess");
    // The count stays at 1: with the folder box empty, the button brings a message in place of the
    // window.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(prompts.last().text, "请先确认定价标准库保存路径");
    EXPECT_EQ(prompts.last().title, "");
}

TEST_F(SettingsWindowTest, HoveringAHelpItemShowsItsText)
{
    open();
    QLabel* item = find<QLabel>("labShuoming_2");
    // Built by hand with no button held, so the label sees a plain hover. The real pointer and its
    // position play no part.
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), item->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, so the event may live on the stack
    // and the text can be read on the next line.
    QApplication::sendEvent(item, &move);
    EXPECT_EQ(text("Label3_1"), BasicSettings::kHelpTexts[2]);
    // Qt applies a widget's style when it polishes it, which may wait until it is shown; this
    // forces it so that the palette read next is up to date.
    item->ensurePolished();
    EXPECT_EQ(item->palette().color(QPalette::WindowText), QColor(192, 0, 0));
}

} // namespace
