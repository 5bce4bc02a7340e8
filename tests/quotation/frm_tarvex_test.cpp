/*
 * Opens the real quotation window on the fixture's context and checks that its widgets, the form
 * behind them and the program's settings follow one another. A test acts on one side, through a
 * widget, a menu action or the form, and reads the other. Widgets are found by object name, so
 * element 0 of the form's strTxtYS is the line edit strTxtYS_0. The helpers need an open window,
 * while settings that decide how it opens go into the context first.
 */
#include "quotation/widgets/form_view.h"
#include "quotation/widgets/frm_tarvex.h"
#include "quotation_fixture.h"
#include "support/modal_window.h"
#include "support/window_driver.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

using namespace tarvex;
using tarvex::testing::NextModalWindow;

namespace {

class WindowTest : public tarvex::testing::QuotationFixture, public tarvex::testing::WindowDriver<FrmTarvex> {
  protected:
    FrmTarvex& open() { return openWindow(context, &popups); }
    TarvexForm& f() { return window->logic().form(); }
    QAction* action(const QString& name) const { return window->findChild<QAction*>(name); }
    QTabBar* tabs() const { return find<TabControlWidget>("SSTab1")->tabBar(); }
    // Sends the text as the content of one key event, so 3000 arrives in one piece and not as four
    // keystrokes. The box puts it at the cursor or over the selection, which the caller has to set
    // first.
    static void type(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(box, &key);
    }
};

TEST_F(WindowTest, OpensWithItsControlsNamedAndShowingTheForm)
{
    open();
    EXPECT_EQ(window->objectName(), "frmTarvex");
    EXPECT_TRUE(window->windowTitle().endsWith("--自动算价模式"));
    EXPECT_EQ(find<QLineEdit>("strTxtYS_0")->text(), "10000");
    EXPECT_EQ(find<QLineEdit>("strTxtYSpS_0")->text(), "2");
    EXPECT_EQ(find<QLineEdit>("strTxtYSpS_2")->text(), "16");
    EXPECT_EQ(find<QComboBox>("StrComYJ_0")->currentText(), "对开机");
    EXPECT_EQ(find<QComboBox>("StrComYJ_1")->currentText(), "四色机");
    EXPECT_EQ(find<QLabel>("labSelKF")->text(), "正度");
    EXPECT_EQ(find<QLabel>("LabInputOK")->text(), "完  成");
    EXPECT_FALSE(enabled("LabInputOK"));
    EXPECT_TRUE(tabs()->isTabEnabled(0));
    // Tabs 1 to 6 start locked and are unlocked through the form's SSTab1Tab, as the tests below
    // do.
    for (int tab = 1; tab <= 6; ++tab)
        EXPECT_FALSE(tabs()->isTabEnabled(tab)) << tab;
    EXPECT_EQ(tabs()->tabText(0), "包装基本参数");
    EXPECT_FALSE(visible("ImgCD"));
    EXPECT_FALSE(action("menuQovn")->isEnabled());
    EXPECT_TRUE(action("modAuto")->isChecked());
    EXPECT_FALSE(action("modNoAuto")->isChecked());
    EXPECT_FALSE(action("menuTA")->isEnabled());
    // The pop-up menus are not in the menu bar.
    for (QAction* item : window->menuBar()->actions())
        EXPECT_NE(item->text(), "开幅");
    // Places are the design's twips, fifteen to a pixel, counted from the tab control.
    EXPECT_EQ(find("StrLab_16")->geometry().topLeft(), QPoint(5085 / 15, 1185 / 15));
}

TEST_F(WindowTest, WidgetsAndFormFollowEachOther)
{
    open();
    QLineEdit* quantity = find<QLineEdit>("strTxtYS_0");
    // Selected text is replaced by what is typed; without this, 3000 would be inserted into the
    // 10000 already there.
    quantity->selectAll();
    type(quantity, "3000");
    EXPECT_EQ(f().strTxtYS[JobRow::Quantity].text(), "3000");
    f().strTxtYS[JobRow::Quantity].setText("5000");
    EXPECT_EQ(quantity->text(), "5000");
    f().strTxtYS[JobRow::Quantity].setReadOnly(true);
    EXPECT_TRUE(quantity->isReadOnly());

    // A box that takes one typed character keeps a longer text the program writes.
    QLineEdit* colours = find<QLineEdit>("strTxtYS_1");
    f().strTxtYS[JobRow::FrontColours].setText("4/1");
    EXPECT_EQ(colours->text(), "4/1");
    // With the cursor at the end, an accepted 2 would turn 4/1 into 4/12.
    colours->setCursorPosition(3);
    ASSERT_NE(colours->validator(), nullptr);
    type(colours, "2");
    EXPECT_EQ(f().strTxtYS[JobRow::FrontColours].text(), "4/1");

    QComboBox* press = find<QComboBox>("StrComYJ_0");
    press->setCurrentIndex(press->findText("四开机"));
    // Qt sends activated for a user's choice and not for setCurrentIndex, so the test sends it
    // itself.
    emit press->activated(press->currentIndex());
    EXPECT_EQ(f().StrComYJ[JobCombo::PressSize].text(), "四开机");

    f().LabZs[Coverage::Product].setCaption("2/4面积以下");
    EXPECT_EQ(find<QLabel>("LabZs_0")->text(), "2/4面积以下");
    f().SSTab1Tab[QuoteTab::Materials].setEnabled(true);
    EXPECT_TRUE(tabs()->isTabEnabled(1));

    // Lines loaded at run time get widgets of their own, and lose them when unloaded.
    f().labPBTitle.load(1).setCaption("实际拼版尺寸 500*300 mm");
    QLabel* line = window->findChild<QLabel*>("labPBTitle_1");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), "实际拼版尺寸 500*300 mm");
    window->logic().layout().ClearPlateParams();
    // A widget given to deleteLater can still be found until its deferred delete is handled. No
    // event loop runs here, so the test delivers those events before it looks.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->findChild<QLabel*>("labPBTitle_1"), nullptr);
}

TEST_F(WindowTest, MenusTabsAndDoneReachTheirHandlers)
{
    open();
    action("modNoAuto")->trigger();
    EXPECT_FALSE(context.startup.AutoPriceMode);
    EXPECT_TRUE(action("modNoAuto")->isChecked());
    EXPECT_FALSE(action("modAuto")->isChecked());
    EXPECT_TRUE(window->windowTitle().endsWith("--随机算价模式"));

    f().SSTab1Tab[QuoteTab::Printing].setEnabled(true);
    tabs()->setCurrentIndex(3);
    EXPECT_EQ(f().SSTab1.value(), 3);
    EXPECT_TRUE(visible("FraWav"));
    EXPECT_FALSE(visible("FraTub"));
    // The mode could be switched while the first tab was in front; with the Printing tab in front
    // the switch is locked.
    EXPECT_FALSE(action("modAuto")->isEnabled());
    EXPECT_EQ(find<QLabel>("LabSm_0")->text(),
              "    当前为‘随机计价模式’所有单价，数量都可任意调整，甚至取消某个项目的计算");
    tabs()->setCurrentIndex(0);

    // Done pressed and released with nothing changed: only the pressed look comes and goes.
    f().InputsChanged = false;
    // Done starts disabled, and Qt gives a disabled widget no mouse presses, so it is enabled
    // through the form first.
    f().LabInputOK.setEnabled(true);
    QLabel* done = find<QLabel>("LabInputOK");
    QTest::mousePress(done, Qt::LeftButton);
    EXPECT_EQ(done->frameShape(), QFrame::Box);
    QTest::mouseRelease(done, Qt::LeftButton);
    EXPECT_EQ(done->frameShape(), QFrame::NoFrame);
    EXPECT_TRUE(done->isEnabled());

    // F1 and the help menu open the operating guide through the desktop.
    tarvex::testing::RecordingUrlOpener urls;
    // Set after the window has opened, so the help handlers must look the opener up when they are
    // used and not keep an earlier copy.
    context.services.openUrl = urls.opener();
    home.writeFile(QStringLiteral("Vellumkit/pHelp/栎价通操作指南.html"), "<html></html>");
    const QUrl guide = QUrl::fromLocalFile(home.file(QStringLiteral("Vellumkit/pHelp/栎价通操作指南.html")));
    prompts.clear();
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), Qt::Key_F1);
    action("menuHelp")->trigger();
    EXPECT_EQ(urls.opened(), (std::vector<QUrl>{guide, guide}));
    EXPECT_TRUE(prompts.shown().empty());
    // Without a desktop to open it, the user is told.
    context.services.openUrl = nullptr;
    QTest::keyClick(window.get(), Qt::Key_F1);
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().title, "提示");
    EXPECT_TRUE(prompts.last().text.startsWith("无法打开操作指南"));
}

TEST_F(WindowTest, TheFirstUseNoticeComesOverTheShownWindow)
{
    // This state brings the notice and the practice title, so it has to be set before the window
    // opens.
    context.startup.EditState = QStringLiteral("1");
    // Searches the application's top-level windows by name, because this runs while openWindow is
    // still at work and the window member may not be set yet.
    const auto mainVisible = [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "frmTarvex") return top->isVisible();
        return false;
    };
    bool mainShown = false;
    // Set up before the window opens: the notice is modal and holds openWindow until it is closed,
    // so the answer has to be waiting for it.
    NextModalWindow notice([&](QWidget& dialog) {
        EXPECT_EQ(dialog.objectName(), "frmOnlySy2");
        mainShown = mainVisible();
        QTest::mouseClick(dialog.findChild<QPushButton*>("CmdOk_0"), Qt::LeftButton);
    });
    // The window says it is about to show, once, while still hidden and before the notice:
    // the launcher leaves then.
    int showings = 0;
    openWindow(context, &popups, [&] {
        ++showings;
        EXPECT_FALSE(mainVisible());
        EXPECT_FALSE(notice.acted());
    });
    EXPECT_EQ(showings, 1);
    EXPECT_TRUE(notice.acted());
    EXPECT_TRUE(mainShown);
    EXPECT_TRUE(window->windowTitle().endsWith("---您尚未对定价标准据库进行编辑,目前仅限练习.试用*"));
}

TEST_F(WindowTest, TheAboutBoxComesWithTheTopMostPlacementCleared)
{
    open();
    // Changing the flags of a shown widget hides it in Qt, so the window has to be shown again;
    // the visibility check below covers that.
    window->setTopMost(true);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window->isVisible());
    NextModalWindow about([](QWidget& dialog) { dialog.close(); });
    action("menuReg")->trigger();
    EXPECT_TRUE(about.acted());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(WindowTest, ClosingEmptiesTheImpositionFileAndEndsTheProgram)
{
    int quits = 0;
    // Counts the calls, so that a close which ends the program twice would show.
    context.quit = [&] { ++quits; };
    open();
    window->close();
    // A lone line break is the file's emptied state, which holds no result to apply.
    EXPECT_EQ(home.readFile(QStringLiteral("Vellumkit/Seet/iData")), "\n");
    EXPECT_EQ(quits, 1);
}

} // namespace
