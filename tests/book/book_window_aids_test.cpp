/*
 * Drives the book window through its widgets to test the aids around its inputs: the menu of
 * standard sizes, the swap of width and height, the window of supported sizes and the button that
 * feeds test cases. The fixture builds the window with scripted menus and a recording cursor, then
 * drops the prompts shown so far. A pick goes combo, size timer, menu; pick() fires the tick by
 * hand, so no test waits on real time. Results are read back from the labels as series, width and
 * height.
 */
#include "book/widgets/book_form_view.h"
#include "book/widgets/frm_nx_input.h"
#include "book/widgets/size_menu_view.h"
#include "book_fixture.h"
#include "dismissed_popups.h"
#include "support/modal_window.h"
#include "support/window_driver.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <deque>
#include <optional>

namespace tarvex::booktest {
namespace {

// Pop-up menus answered from a queue of item indexes (none: dismissed).
class ScriptedPopups final : public PopupService {
  public:
    // Notes the place and the captions before it looks for an answer, so a dismissed menu can be
    // checked too. An empty queue and a queued nullopt both dismiss.
    FormControl* popUp(const PopupMenu& menu) override
    {
        at = menu.at;
        captions.clear();
        for (FormControl* item : menu.items)
            captions << item->caption();
        if (answers.empty()) return nullptr;
        const std::optional<int> pick = answers.front();
        answers.pop_front();
        return pick ? menu.items.at(std::size_t(*pick)) : nullptr;
    }
    std::deque<std::optional<int>> answers;
    // Empty until a menu is asked for, then the place of the latest one in twips, not pixels.
    std::optional<QPoint> at;
    QStringList captions;
};

using samples::RecordingCursor;

class BookWindowAids : public BookTest {
  protected:
    FrmNxInput& open()
    {
        FrmNxInput& window = driver.openWindow(context, nullptr, &popups, &cursor);
        prompts.clear();
        return window;
    }
    QString caption(const char* name) { return driver.find<QLabel>(name)->text(); }
    QStringList size() { return {caption("LabsD"), caption("LabCpWH_0"), caption("LabCpWH_1")}; }
    QString boxText(const char* name) { return driver.find<QLineEdit>(name)->text(); }
    // A failed ASSERT leaves just this helper, not the calling test. Without an item the menu is
    // dismissed.
    void pick(const QString& kai, std::optional<int> item = std::nullopt)
    {
        auto* combo = driver.find<QComboBox>("ComCpKF");
        const int index = combo->findText(kai);
        ASSERT_GE(index, 0);
        combo->setCurrentIndex(index);
        // setCurrentIndex() does not send activated, which Qt keeps for a user's choice, so the
        // signal is sent by hand.
        emit combo->activated(index);
        ASSERT_TRUE(driver.window->view().sizeMenu().timer().isActive());
        // Queued before the tick, because the menu is asked for and answered inside
        // Timer1_Timer().
        popups.answers.push_back(item);
        driver.window->view().sizeMenu().Timer1_Timer();
    }
    void click(const char* name)
    {
        QWidget* label = driver.find(name);
        QTest::mousePress(label, Qt::LeftButton);
        QTest::mouseRelease(label, Qt::LeftButton);
    }
    QFrame* frame(const char* name) { return driver.find<QFrame>(name); }

    ScriptedPopups popups;
    RecordingCursor cursor;
    // Declared after popups and cursor, so it is destroyed before the objects whose addresses it
    // passed to the window.
    testing::WindowDriver<FrmNxInput> driver;
};

TEST_F(BookWindowAids, APickOffersTheStandardSizes)
{
    open();
    // The pointer's expected place counts from the window's corner: 100 and 50 pixels at 15 twips
    // are the 1500 and 750 used below. The check after it stops the test if the window did not
    // land there.
    driver.window->move(100, 50);
    ASSERT_EQ(driver.window->frameGeometry().topLeft(), QPoint(100, 50));
    // Calculated first, so that the button is disabled and the pick has something to reset.
    click("CmdTest");
    ASSERT_FALSE(driver.enabled("CmdTest"));

    pick("16", 1);
    EXPECT_EQ(popups.captions, QStringList({"正度: 196 * 273", "大度: 222 * 298"}));
    EXPECT_EQ(size(), QStringList({"大度", "222", "298"}));
    // Beside the combo (3600 + 900 twips, top 180); the pointer at
    // ((1500 + 4500 + 130) / 15, (750 + 180 + 500) / 15) = (408.67, 95.33).
    EXPECT_EQ(popups.at, QPoint(4500, 180));
    // Rounded to the nearest pixel, not cut: 408.67 gives 409, 95.33 gives 95.
    EXPECT_EQ(cursor.movedTo, QPoint(409, 95));
    // The pick reset the calculation; the menu's pick itself changes only the size.
    EXPECT_TRUE(driver.enabled("CmdTest"));
    EXPECT_TRUE(caption("LabDataB").isEmpty());

    // Dismissing the menu still leaves the first standard size, so the 大度 chosen before gives way
    // to 正度.
    pick("16");
    EXPECT_EQ(size(), QStringList({"正度", "196", "273"}));
    // A long menu followed by a short one: none of the eight items of 24 may linger among the two
    // of 16.
    pick("24");
    EXPECT_EQ(popups.captions.size(), 8);
    pick("16");
    EXPECT_EQ(popups.captions, QStringList({"正度: 196 * 273", "大度: 222 * 298"}));
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(BookWindowAids, TheSwapResetsTheCalculation)
{
    open();
    click("CmdTest");
    ASSERT_FALSE(driver.enabled("CmdTest"));
    QWidget* swap = driver.find("LeftRighe");
    QTest::mouseMove(swap);
    // The frame changes three times: plain box under the pointer, raised panel while pressed, none
    // after the release.
    EXPECT_EQ(frame("LeftRighe")->frameStyle(), QFrame::Box | QFrame::Plain);
    QTest::mousePress(swap, Qt::LeftButton);
    EXPECT_EQ(frame("LeftRighe")->frameStyle(), QFrame::Panel | QFrame::Raised);
    QTest::mouseRelease(swap, Qt::LeftButton);
    EXPECT_EQ(frame("LeftRighe")->frameStyle(), QFrame::NoFrame);
    EXPECT_EQ(size(), QStringList({"正度", "273", "196"}));
    EXPECT_TRUE(driver.enabled("CmdTest"));
    EXPECT_TRUE(caption("LabDataB").isEmpty());

    // The dismissed menu leaves 393 by 364, so one swap gives 364 by 393 and a second restores it.
    pick("6");
    click("LeftRighe");
    EXPECT_EQ(size(), QStringList({"正度", "364", "393"}));
    click("LeftRighe");
    EXPECT_EQ(size(), QStringList({"正度", "393", "364"}));
    // A swap must not arm the size timer, which belongs to picks in the combo.
    EXPECT_FALSE(driver.window->view().sizeMenu().timer().isActive());
}

TEST_F(BookWindowAids, Image2OpensTheSupportedSizesWindow)
{
    open();
    QString title;
    // Starts true and is joined by "and", so a single enabled box turns it false for good.
    bool boxesOff = true;
    // Set up before the click on Image2, and it closes the window itself through CmdExit. What the
    // checks need is copied out, as they run after the window has closed.
    testing::NextModalWindow sizes([&](QWidget& window) {
        title = window.windowTitle();
        for (int i = 0; i < 6; ++i)
            boxesOff = boxesOff && !window.findChild<QWidget*>("CheOkKF_" + QString::number(i))->isEnabled();
        window.findChild<QPushButton*>("CmdExit")->click();
    });
    click("Image2");
    EXPECT_TRUE(sizes.acted());
    EXPECT_EQ(title, "可支持的印刷开幅");
    EXPECT_TRUE(boxesOff);
    EXPECT_EQ(frame("Image2")->frameStyle(), QFrame::NoFrame);
    EXPECT_EQ(size(), QStringList({"正度", "196", "273"}));
    EXPECT_TRUE(driver.window->isVisible());
}

TEST_F(BookWindowAids, TheTestButtonFeedsTheCases)
{
    open();
    auto* button = driver.find<QPushButton>("Command1");
    auto* mode = driver.find<QLineEdit>("Text1");
    // Beyond the client area and out of the Tab order.
    EXPECT_GE(button->x(), 11040 / 15);
    EXPECT_GE(mode->x(), 11040 / 15);
    EXPECT_EQ(button->text(), "自动测试");
    EXPECT_EQ(mode->text(), "2");
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(mode->focusPolicy(), Qt::NoFocus);

    // What each press leaves in the inputs: inner sheet, pages, product 开, and "+" for "已完成".
    const auto pressOnce = [&] {
        // Cleared at the start of a press, so a message found below belongs to this press.
        prompts.clear();
        button->click();
        QString r = boxText("txtBookInput_1") + ":" + boxText("txtBookInput_0") + "/" +
                    driver.find<QComboBox>("ComCpKF")->currentText();
        if (!prompts.shown().empty()) {
            EXPECT_EQ(prompts.shownTexts(), QStringList{"已完成"});
            EXPECT_TRUE(prompts.last().title.isEmpty());
            EXPECT_EQ(prompts.last().icon, PromptIcon::None);
            r += "+";
        }
        // The sheet was written as typed (the cover's follows it), the product 开 without a pick.
        EXPECT_EQ(boxText("TxtFm_1"), boxText("txtBookInput_1"));
        EXPECT_FALSE(driver.window->view().sizeMenu().timer().isActive());
        return r;
    };
    // The steps share one window, so a step with a null mode goes on where the last one stopped.
    // In mode 2 the eleventh press brings the message and the twelfth moves on to 2:128/16; mode 4
    // instead stays on its last case and repeats the message. An empty mode and mode 3 leave the
    // inputs alone.
    const struct {
        const char* mode; // typed into Text1 first; null keeps it
        int presses;
        QStringList last; // the inputs after the last presses
    } steps[] = {
        {nullptr, 10, {"2:384/32"}},
        {nullptr, 2, {"2:368/32+", "2:128/16"}},
        {"4", 1, {"4:120/16"}},
        {"1", 2, {"1:96/16", "1:112/16"}}, // a change mid-table starts the new mode afresh
        {"4", 16, {"4:368/32", "4:376/32+"}},
        {nullptr, 2, {"4:376/32+", "4:376/32+"}},
        {"", 1, {"4:376/32"}},
        {"3", 1, {"4:376/32"}},
        {"4", 1, {"4:120/16"}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.mode ? s.mode : "(kept)") + " x" + std::to_string(s.presses));
        if (s.mode) {
            // For the empty mode nothing is typed after this, which leaves the box blank.
            mode->clear();
            QTest::keyClicks(mode, s.mode);
        }
        QStringList run;
        for (int i = 0; i < s.presses; ++i)
            run << pressOnce();
        // Compares just the tail of the run: with ten presses and one expected entry, mid(9) is
        // the tenth result.
        EXPECT_EQ(run.mid(run.size() - s.last.size()), s.last);
    }
}

} // namespace
} // namespace tarvex::booktest
