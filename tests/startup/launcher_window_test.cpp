/*
 * Drives the launcher window from its first appearance through its library check, its labels and
 * images, and its hand-over to the main window. Tests prepare the settings file, library and
 * prompt answers before the window opens, then compare the window, its logic, the program context
 * and the recorded prompts. The library check runs after the window is on screen, so open() waits
 * for it, while tests of the moment before use openWindow directly. Handlers for modal windows
 * must be in place before the click that opens them, because that click returns only when the
 * modal window has closed.
 */
#include "platform/errors.h"
#include "pricingdb/database_file.h"
#include "startup/widgets/frm_start.h"
#include "startup_fixture.h"
#include "support/keyboard_driver.h"
#include "support/modal_window.h"
#include "support/waits.h"
#include "support/window_driver.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

using namespace tarvex;
using tarvex::testing::NextModalWindow;

namespace {

class LauncherTest : public tarvex::testing::StartupFixture, public tarvex::testing::WindowDriver<FrmStart> {
  protected:
    // The launcher as the user finds it: on screen, and the library it found opened.
    FrmStart& open()
    {
        openWindow(context);
        // Without this wait the expectations on the options, the price database and the enter
        // button would see the state from before the check.
        EXPECT_TRUE(tarvex::testing::waitUntil([this] { return !window->logic().checking(); }));
        return *window;
    }
    QLabel* label(const QString& name) const { return find<QLabel>(name); }
    QString corp() const { return label("LabCorp")->text(); }
    bool enterShown() const { return visible("ImgPriceOk"); }
    // Hands the move straight to the widget, at its point (3, 3) and with no button down. The real
    // pointer stays where it is, and the event has been handled when this returns.
    static void moveOver(QWidget* widget)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), widget->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    // Red and underlined, or dark blue without underline.
    static bool highlighted(QLabel* label)
    {
        // Applies any outstanding style first, so that the colour and font read below are the ones
        // the label is drawn with.
        label->ensurePolished();
        const QColor colour = label->palette().color(QPalette::WindowText);
        // A third colour, or an underline that does not match the colour, fails the calling test
        // even when it only wants the return value.
        EXPECT_TRUE(colour == QColor(255, 0, 0) || colour == QColor(0, 0, 192)) << colour.name().toStdString();
        EXPECT_EQ(label->font().underline(), colour == QColor(255, 0, 0));
        return colour == QColor(255, 0, 0);
    }
    static bool bordered(QLabel* image) { return image->frameShape() == QFrame::Box; }
};

TEST_F(LauncherTest, FirstStartShowsTheHintHidesEnterAndLoadsNoRules)
{
    open();
    EXPECT_EQ(corp(), "第一次使用必需进行一些设置,请点击 [设置] 文字按钮");
    EXPECT_FALSE(enterShown());
    EXPECT_TRUE(window->logic().firstUse());
    // Without a configured library neither the rules nor the price database may be opened, and
    // this is no error, so no prompt appears either.
    EXPECT_FALSE(context.options.isLoaded());
    EXPECT_FALSE(context.priceDb.isOpen());
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(label("ImgPriceOk")->toolTip(), "进入");
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
}

TEST_F(LauncherTest, AConfiguredLibraryShowsTheCompanyAndEnterAndLoadsTheRules)
{
    configure(makeLibrary("lib"));
    open();
    EXPECT_EQ(corp(), ""); // no company name set
    EXPECT_TRUE(enterShown());
    EXPECT_FALSE(window->logic().firstUse());
    EXPECT_TRUE(context.options.isLoaded());
    EXPECT_EQ(context.options[Opt::DefaultPress], "对开机-四色机");
}

// The password check of the library is the slowest step of the start: the window shows first,
// with the company and an enter button that waits, and the check follows once it is on screen.
TEST_F(LauncherTest, TheWindowShowsBeforeTheLibraryIsCheckedAndEnterWaitsForTheCheck)
{
    configure(makeLibrary("lib"), "某某印刷厂");
    // Not open(), which waits for the check to end and would miss the state this test is about.
    openWindow(context);
    EXPECT_EQ(corp(), "某某印刷厂");
    EXPECT_TRUE(enterShown());
    EXPECT_FALSE(enabled("ImgPriceOk"));
    EXPECT_FALSE(context.priceDb.isOpen());
    EXPECT_TRUE(window->logic().checking());

    ASSERT_TRUE(tarvex::testing::waitUntil([this] { return !window->logic().checking(); }));
    EXPECT_TRUE(enabled("ImgPriceOk"));
    EXPECT_TRUE(context.priceDb.isOpen());
    EXPECT_TRUE(context.options.isLoaded());
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(LauncherTest, ALibraryFolderWithoutItsDatabaseIsStillFirstUse)
{
    // The folder exists but is empty. Unlike a damaged database, a missing one counts as first use
    // without any message.
    QDir().mkpath(home.file("lib"));
    configure(home.file("lib"), "某某印刷厂");
    open();
    EXPECT_FALSE(enterShown());
    EXPECT_TRUE(window->logic().firstUse());
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(LauncherTest, ADamagedLibraryIsFirstUseWithAMessage)
{
    home.writeFile("lib/DOReviZiri.mdb", "damaged");
    configure(home.file("lib"), "某某印刷厂");
    // Told once the window is on screen, the enter button taken away then.
    openWindow(context);
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_FALSE(enabled("ImgPriceOk"));
    ASSERT_TRUE(tarvex::testing::waitUntil([this] { return !window->logic().checking(); }));
    EXPECT_FALSE(enterShown());
    EXPECT_TRUE(window->logic().firstUse());
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(prompts.last().text.startsWith("定价标准库不能打开:"));
    EXPECT_EQ(prompts.last().icon, PromptIcon::Critical);
}

// A backup is advised only for a file that is damaged: one another program holds is waited for.
TEST_F(LauncherTest, ALibraryThatCannotBeOpenedIsToldWithTheAdviceItsReasonNeeds)
{
    const QString library = makeLibrary("lib");
    const QString file = library + QStringLiteral("/DOReviZiri.mdb");
    configure(library, "某某印刷厂");
    {
        auto holder = SqlConnection::openExisting(file);
        QSqlDatabase db = holder->database();
        // The transaction keeps the file locked for this connection during the whole of open(), so
        // the launcher's check meets a sound file that is in use. The rollback releases it before
        // the file is changed below.
        pricingFile::exec(db, QStringLiteral("BEGIN EXCLUSIVE"), {}, QStringLiteral("hold"));
        open();
        pricingFile::exec(db, QStringLiteral("ROLLBACK"), {}, QStringLiteral("let go"));
    }
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(prompts.last().text.contains("正被另一个程序使用")) << prompts.last().text.toStdString();
    EXPECT_FALSE(prompts.last().text.contains("备份")) << prompts.last().text.toStdString();
    // Destroys the first launcher before its library file is overwritten and a second launcher is
    // opened on it.
    window.reset();

    {
        // The page that lists the tables overwritten.
        QFile damaged(file);
        // Opened for reading and writing, the file is not cut short: 16 bytes from offset 100
        // change and the rest, with the length, stays. The end of the block closes the file, so
        // the bytes are written before the launcher opens it.
        ASSERT_TRUE(damaged.open(QIODevice::ReadWrite) && damaged.seek(100));
        damaged.write(QByteArray(16, '\xA7'));
    }
    prompts.clear();
    open();
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(prompts.last().text.contains("导入备份")) << prompts.last().text.toStdString();
}

TEST_F(LauncherTest, AnUnreadableSettingsFileIsReportedAndLeftAlone)
{
    QDir().mkpath(home.file("CONFIG.ini")); // a folder where the file should be: it cannot be read
    open();
    EXPECT_FALSE(enterShown());
    EXPECT_EQ(corp(), "设置文件不能读取,请按提示处理后再启动程序");
    // Settings that cannot be read must not pass for settings that do not exist yet, or the user
    // would be sent to set up the program anew.
    EXPECT_FALSE(window->logic().firstUse());
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(prompts.last().text.startsWith("无法读取设置文件")) << prompts.last().text.toStdString();
    EXPECT_TRUE(QFileInfo(home.file("CONFIG.ini")).isDir());
}

TEST_F(LauncherTest, ADamagedSettingsFileIsNoFirstStartAndIsNeverWritten)
{
    // Ten megabytes of random bytes where the settings file should be, and a settings file
    // naming a sound library with a NUL byte in it.
    QByteArray random(10 * 1024 * 1024, Qt::Uninitialized);
    // The fixed seed gives the same bytes in every run, so a failure can be repeated.
    QRandomGenerator generator(7);
    // The range is counted in 32-bit words, not bytes: 10485760 bytes make 2621440 words.
    generator.fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);
    const QString library = makeLibrary("lib");
    // The NUL is appended as an array of its own, because a string literal converted to a byte
    // array ends at its first NUL. All the text before it is a complete configuration, so only
    // that byte can be the cause of the refusal.
    const QByteArray withNul =
        "[Opt]\nCorp=某某印刷厂\nImdb=" + library.toUtf8() + "\nmdbEdit=1\n" + QByteArray(1, '\0');
    for (const QByteArray& content : {random, withNul}) {
        writeConfig(content);
        prompts.clear();
        open();
        EXPECT_FALSE(enterShown());
        EXPECT_NE(corp(), "第一次使用必需进行一些设置,请点击 [设置] 文字按钮");
        EXPECT_FALSE(window->logic().firstUse());
        EXPECT_FALSE(context.priceDb.isOpen());
        ASSERT_EQ(prompts.shown().size(), 1u);
        EXPECT_EQ(prompts.last().icon, PromptIcon::Critical);
        EXPECT_TRUE(prompts.last().text.contains(home.file("CONFIG.ini"))) << prompts.last().text.toStdString();
        EXPECT_TRUE(prompts.last().text.contains("移到别处")) << prompts.last().text.toStdString();
        // Compared byte for byte: opening the launcher must not repair, shorten or replace the
        // file.
        EXPECT_EQ(home.readFile("CONFIG.ini"), content);
    }
}

TEST_F(LauncherTest, SavingALibraryInTheSettingsWindowMovesToConfigured)
{
    installFactoryDatabase();
    fileSystem.addDrive("/");
    open();
    const QString library = home.file("mylib");
    prompts.setNextAnswer(PromptAnswer::Yes); // create the folder
    // Runs inside the click on LabOrder_1 below, while the settings window is open. It fills in
    // company and library, saves, and then closes the window; without the last click the test
    // would not get past that line.
    NextModalWindow settings([&](QWidget& dialog) {
        EXPECT_EQ(dialog.objectName(), "FrmOpt2");
        typeInto(dialog.findChild<QLineEdit*>("txtCorp"), "东方彩印");
        typeInto(dialog.findChild<QLineEdit*>("txtAccMdb"), library);
        QTest::mouseClick(dialog.findChild<QPushButton*>("CmdSave2"), Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QPushButton*>("CmdExit"), Qt::LeftButton);
    });
    QTest::mouseClick(label("LabOrder_1"), Qt::LeftButton);
    // Shows that the handler ran at all; if no window had opened, the expectations inside it would
    // have been skipped unnoticed.
    EXPECT_TRUE(settings.acted());
    // The launcher takes over the saved values at once, without being opened again.
    EXPECT_EQ(corp(), "东方彩印");
    EXPECT_TRUE(enterShown());
    EXPECT_EQ(context.startup.DbFolder, library);
    // The first-use flag keeps its value once set.
    EXPECT_TRUE(window->logic().firstUse());
}

TEST_F(LauncherTest, CreateDatabaseOpensTheCreationWindow)
{
    open();
    // The handler has to close the window it checks, since the click below waits for that.
    NextModalWindow creation([](QWidget& dialog) {
        EXPECT_EQ(dialog.objectName(), "FrmCreateTab2");
        QTest::mouseClick(dialog.findChild<QPushButton*>("CmdExit"), Qt::LeftButton);
    });
    QTest::mouseClick(label("LabOrder_0"), Qt::LeftButton);
    EXPECT_TRUE(creation.acted());
}

TEST_F(LauncherTest, HoverLooksOfTheMenuLabelsAndImageButtons)
{
    configure(makeLibrary("lib"));
    open();
    QLabel* create = label("LabOrder_0");
    QLabel* settings = label("LabOrder_1");
    EXPECT_FALSE(highlighted(create));

    moveOver(create);
    EXPECT_TRUE(highlighted(create));
    EXPECT_FALSE(highlighted(settings));
    moveOver(settings);
    EXPECT_FALSE(highlighted(create));
    EXPECT_TRUE(highlighted(settings));
    // The background leaves the labels as they are.
    moveOver(window.get());
    EXPECT_TRUE(highlighted(settings));
    // A press turns every label back to dark blue.
    QTest::mousePress(settings, Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_FALSE(highlighted(settings));

    // Unlike the labels, an image keeps its border when the pointer goes on to the other image;
    // only the move over the background clears both.
    moveOver(label("ImgPriceOk"));
    moveOver(label("ImgExit"));
    EXPECT_TRUE(bordered(label("ImgPriceOk")));
    EXPECT_TRUE(bordered(label("ImgExit")));
    moveOver(window.get());
    EXPECT_FALSE(bordered(label("ImgPriceOk")));
    EXPECT_FALSE(bordered(label("ImgExit")));
}

// The enter picture opens the main window and closes the launcher, clicked or, once Tab has
// reached it, pressed with Enter or Space.
TEST_F(LauncherTest, EnterOpensTheMainWindowAndClosesTheLauncher)
{
    configure(makeLibrary("lib"));
    enum class Way { Mouse, Enter, Space };
    for (const Way way : {Way::Mouse, Way::Enter, Way::Space}) {
        SCOPED_TRACE(int(way));
        // Becomes null when the widget is deleted, which is how the end of the loop can tell that
        // closing the window destroyed it.
        QPointer<QWidget> made;
        // Takes the place of the real main window: the launcher only gets a plain widget, not yet
        // shown, and has to show it itself.
        context.createMainWindow = [&](ProgramContext&, const std::function<void()>&) -> QWidget* {
            made = new QWidget;
            made->setObjectName("frmTarvex");
            return made;
        };
        open();
        if (way == Way::Mouse) {
            QTest::mouseClick(label("ImgPriceOk"), Qt::LeftButton);
        } else {
            // Key presses go by keyboard focus, so the launcher must be the active window first.
            tarvex::testing::activate(*window);
            // Stops as soon as the enter picture has the focus. The limit of five Tabs keeps the
            // test from looping forever if it is never reached, and the check below then fails.
            for (int i = 0; i < 5 && tarvex::testing::focusName() != "ImgPriceOk"; ++i)
                tarvex::testing::press(*window, Qt::Key_Tab);
            ASSERT_EQ(tarvex::testing::focusName(), "ImgPriceOk");
            tarvex::testing::press(*window, way == Way::Enter ? Qt::Key_Return : Qt::Key_Space);
        }
        ASSERT_TRUE(made);
        EXPECT_TRUE(made->isVisible());
        EXPECT_TRUE(made->testAttribute(Qt::WA_DeleteOnClose));
        EXPECT_FALSE(window->isVisible());
        made->close();
        // A window with WA_DeleteOnClose is deleted by a posted event, not within close(), so that
        // event is delivered here before the pointer is checked.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(made);
    }
}

// The main window shows itself and its first-use notice while it is being made: the
// launcher is gone by then.
TEST_F(LauncherTest, TheLauncherLeavesBeforeTheMainWindowShowsItselfAndItsNotice)
{
    configure(makeLibrary("lib"));
    QPointer<QWidget> made;
    // Starts as true so that the test also fails when the notice never appears and nothing sets
    // it.
    bool launcherShownUnderNotice = true;
    context.createMainWindow = [&](ProgramContext&, const std::function<void()>& showing) -> QWidget* {
        made = new QWidget;
        EXPECT_TRUE(window->isVisible()) << "the launcher stays until the window is made";
        // Tells the launcher that the main window is about to show. Before this call the launcher
        // is still visible, and from here on it must be hidden.
        showing();
        made->show();
        NextModalWindow notice([&](QWidget& dialog) {
            launcherShownUnderNotice = window->isVisible();
            dialog.close();
        });
        QDialog dialog(made);
        // Blocks until the handler above closes the dialog, so visibility is sampled while the
        // factory function is still running.
        dialog.exec();
        EXPECT_TRUE(notice.acted());
        return made;
    };
    open();
    QTest::mouseClick(label("ImgPriceOk"), Qt::LeftButton);
    ASSERT_TRUE(made);
    EXPECT_FALSE(launcherShownUnderNotice);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(made->isVisible());
    // This test never closes the window, so it deletes it itself.
    delete made;
}

TEST_F(LauncherTest, AMainWindowThatFailsToOpenIsReportedAndTheLauncherStays)
{
    configure(makeLibrary("lib"));
    // Failing before it shows itself, and failing after it was about to.
    for (bool afterShowing : {false, true}) {
        SCOPED_TRACE(afterShowing);
        context.createMainWindow = [afterShowing](ProgramContext&, const std::function<void()>& showing) -> QWidget* {
            if (afterShowing) showing();
            throw OperationError::database(QStringLiteral("定价标准库被占用"));
        };
        open();
        // Drops whatever opening produced, so that the count of one below covers the failure
        // alone.
        prompts.clear();
        QTest::mouseClick(label("ImgPriceOk"), Qt::LeftButton);
        EXPECT_TRUE(window->isVisible());
        ASSERT_EQ(prompts.shown().size(), 1u);
        EXPECT_TRUE(prompts.last().text.contains("定价标准库被占用"));
        // Neither the error nor the launcher's brief absence may end the program.
        EXPECT_EQ(quits, 0);
    }
}

TEST_F(LauncherTest, TheExitImageEndsTheProgram)
{
    open();
    QTest::mouseClick(label("ImgExit"), Qt::LeftButton);
    EXPECT_TRUE(context.endRequested());
    EXPECT_EQ(quits, 1);
}

TEST_F(LauncherTest, TheDrawingProgramsFirstRunMessageEndsTheProgramBeforeTheLauncherShows)
{
    setCorelRunning();
    // Built directly instead of through open(), because the message comes and the end is requested
    // within the constructor, before anything is shown.
    window = std::make_unique<FrmStart>(context);
    EXPECT_TRUE(context.endRequested());
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(prompts.last().text.startsWith("第一次运行,程序需要初始化"));
    EXPECT_FALSE(context.priceDb.isOpen());
}

} // namespace
