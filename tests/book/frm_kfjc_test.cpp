/*
 * Tests the window that tells which press sheets suit a page size, from its defaults to the boxes
 * it enables. A pick in the combo arms a timer, whose tick applies the first standard size and
 * offers the choices in a menu. Releasing LabKFoK checks the size shown, enables the boxes of the
 * fitting sheets and disables the label. A pick or a swap clears that result and enables the label
 * again, so a test that checks twice needs one of them in between.
 */
#include "book/widgets/frm_kfjc.h"
#include "dismissed_popups.h"
#include "support/scripted_services.h"
#include "support/window_driver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <optional>

using namespace tarvex;
using namespace tarvex::testing;

namespace {

// Pop-up menus answered from a queue of item indexes (none: dismissed), each request kept.
class ScriptedPopups final : public PopupService {
  public:
    // The request is kept whether or not an answer is queued, so dismissed menus count in requests
    // as well. The captions start afresh with each call.
    FormControl* popUp(const PopupMenu& menu) override
    {
        requests.push_back(menu);
        captions.clear();
        for (FormControl* item : menu.items)
            captions << item->caption();
        if (answers.empty()) return nullptr;
        const std::optional<int> pick = answers.front();
        answers.pop_front();
        return pick ? menu.items.at(std::size_t(*pick)) : nullptr;
    }
    std::deque<std::optional<int>> answers;
    // The copies hold pointers to the form's items, not the items, so read them while that window
    // still exists.
    std::vector<PopupMenu> requests;
    QStringList captions; // of the last menu
};

using samples::RecordingCursor;

// Index i is the caption of box CheOkKF_i. Lists of enabled sheets come out in this order, so
// expected lists must follow it.
const QString kSheets[] = {"全开", "对开", "三开", "四开", "六开", "八开"};

class SupportedSizesWindow : public ::testing::Test {
  protected:
    void SetUp() override { driver.openWindow(prompts, nullptr, &popups, &cursor); }

    QString caption(const QString& name) const { return driver.find<QLabel>(name)->text(); }
    QStringList size() const { return {caption("LabsD"), caption("LabWH_0"), caption("LabWH_1")}; }
    // The boxes enabled, by caption; every box is checked to be unticked on the way.
    QStringList enabledSheets() const
    {
        QStringList on;
        for (int i = 0; i < 6; ++i) {
            auto* box = driver.find<QCheckBox>("CheOkKF_" + QString::number(i));
            EXPECT_EQ(box->text(), kSheets[i]);
            EXPECT_FALSE(box->isChecked());
            // A fitting sheet shows as an enabled box; ticking it is left to the user, hence the
            // check above.
            if (box->isEnabled()) on << box->text();
        }
        return on;
    }
    // Picks N in the combo and lets the size timer tick, the menu answered with `pick`.
    void pickKai(const QString& kai, std::optional<int> pick = std::nullopt)
    {
        auto* combo = driver.find<QComboBox>("ComKF");
        const int index = combo->findText(kai);
        ASSERT_GE(index, 0);
        combo->setCurrentIndex(index);
        // Sent by hand, because changing the index from code does not count as a user's choice in
        // Qt.
        emit combo->activated(index);
        EXPECT_TRUE(driver.window->sizeTimer().isActive());
        // The tick below takes this answer at once, so none is left over for the next pick.
        popups.answers.push_back(pick);
        driver.window->Timer1_Timer();
        // The tick was called directly and not by the timer, so a stopped timer shows that
        // Timer1_Timer() stops it itself.
        EXPECT_FALSE(driver.window->sizeTimer().isActive());
    }
    void press(const QString& name) { QTest::mousePress(driver.find(name), Qt::LeftButton); }
    void release(const QString& name) { QTest::mouseRelease(driver.find(name), Qt::LeftButton); }
    void swap()
    {
        press("LeftRighe");
        release("LeftRighe");
    }
    // Puts in sizes the menu need not offer, such as 200 by 200 for 20. It goes past the handling
    // of picks and swaps, so call it after pickKai(), which would overwrite it.
    void setSize(const QString& width, const QString& height)
    {
        driver.window->logic().form().LabWH[PieceSide::Width].setCaption(width);
        driver.window->logic().form().LabWH[PieceSide::Height].setCaption(height);
    }
    QFrame::Shape frameShape(const QString& name) const { return driver.find<QFrame>(name)->frameShape(); }
    QFrame::Shadow frameShadow(const QString& name) const { return driver.find<QFrame>(name)->frameShadow(); }

    ScriptedPrompts prompts;
    ScriptedPopups popups;
    RecordingCursor cursor;
    // Comes after the scripted services, so it is destroyed first and they outlast the window that
    // uses them.
    WindowDriver<FrmKFjC> driver;
};

} // namespace

TEST_F(SupportedSizesWindow, OpensAtItsDefaults)
{
    EXPECT_EQ(driver.window->windowTitle(), "可支持的印刷开幅");
    EXPECT_TRUE(driver.window->isModal());
    auto* combo = driver.find<QComboBox>("ComKF");
    EXPECT_EQ(combo->currentText(), "16");
    EXPECT_EQ(combo->count(), 27);
    EXPECT_FALSE(combo->isEditable());
    EXPECT_EQ(size(), QStringList({"正度", "196", "273"}));
    EXPECT_EQ(enabledSheets(), QStringList());
    EXPECT_TRUE(driver.enabled("LabKFoK"));
    EXPECT_EQ(caption("LabKFoK"), "可支持的印张开幅");
    EXPECT_EQ(caption("Label5"), "注意:显示的开幅尺寸为毛料,而非画册成品尺寸");
    EXPECT_EQ(driver.find<QPushButton>("CmdExit")->text(), "退 出");
    EXPECT_EQ(driver.find("LeftRighe")->toolTip(), "横竖尺寸对换");
    EXPECT_FALSE(driver.window->sizeTimer().isActive());

    // Checking, swapping and picking leave nothing behind for the next opening.
    pickKai("24");
    release("LabKFoK");
    driver.click("CmdExit");
    EXPECT_FALSE(driver.window->isVisible());
    driver.openWindow(prompts, nullptr, &popups, &cursor);
    EXPECT_EQ(driver.find<QComboBox>("ComKF")->currentText(), "16");
    EXPECT_EQ(size(), QStringList({"正度", "196", "273"}));
    EXPECT_EQ(enabledSheets(), QStringList());
    EXPECT_TRUE(driver.enabled("LabKFoK"));
}

TEST_F(SupportedSizesWindow, APickOffersTheStandardSizes)
{
    // At 15 twips to the pixel this corner is the 4500 and 3000 in the sum below.
    driver.window->move(300, 200);
    ASSERT_EQ(driver.window->frameGeometry().topLeft(), QPoint(300, 200));
    // A release without a press is enough to run the check. It fills the boxes here, so that the
    // pick can be seen to clear them.
    release("LabKFoK");
    ASSERT_FALSE(enabledSheets().isEmpty());

    pickKai("16", 1);
    EXPECT_EQ(popups.captions, QStringList({"正度: 196 * 273", "大度: 222 * 298"}));
    EXPECT_EQ(size(), QStringList({"大度", "222", "298"}));
    // The menu at the combo's right edge (1200 + 900 twips), its top; the pointer at
    // ((4500 + 2100 + 130) / 15, (3000 + 240 + 500) / 15) = (448.67, 249.33).
    EXPECT_EQ(popups.requests.back().at, QPoint(2100, 240));
    // Rounded to the nearest pixel: 448.67 gives 449 and 249.33 gives 249.
    EXPECT_EQ(cursor.movedTo, QPoint(449, 249));
    // The pick cleared the results and made the check available again.
    EXPECT_EQ(enabledSheets(), QStringList());
    EXPECT_TRUE(driver.enabled("LabKFoK"));

    // Dismissing keeps the first size, applied before the menu showed.
    pickKai("16");
    EXPECT_EQ(size(), QStringList({"正度", "196", "273"}));

    // Eight sizes for 24, then exactly the two of 16 again.
    pickKai("24");
    EXPECT_EQ(popups.captions.size(), 8);
    pickKai("16");
    EXPECT_EQ(popups.captions, QStringList({"正度: 196 * 273", "大度: 222 * 298"}));
    // Counts the visible actions of the real menu, since the scripted one sees just the request.
    // Items left from the eight of 24 must be hidden.
    int shown = 0;
    for (QAction* action : driver.find<QMenu>("BookKF")->actions())
        shown += action->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, 2);
}

TEST_F(SupportedSizesWindow, TheSwapExchangesWidthAndHeight)
{
    release("LabKFoK");
    ASSERT_FALSE(driver.enabled("LabKFoK"));
    // The pick has to enable the label that the first check disabled, or the release below would
    // do nothing.
    pickKai("6");
    ASSERT_EQ(size(), QStringList({"正度", "393", "364"}));
    release("LabKFoK");
    EXPECT_EQ(enabledSheets(), QStringList({"全开", "三开"}));

    press("LeftRighe");
    // Looked at between press and release: the press alone already makes the check available
    // again.
    EXPECT_TRUE(driver.enabled("LabKFoK"));
    EXPECT_EQ(frameShape("LeftRighe"), QFrame::Panel);
    EXPECT_EQ(frameShadow("LeftRighe"), QFrame::Raised);
    release("LeftRighe");
    EXPECT_EQ(size(), QStringList({"正度", "364", "393"}));
    // Here the release goes back to the plain box, while the swap in the book window ends with no
    // frame.
    EXPECT_EQ(frameShape("LeftRighe"), QFrame::Box);
    EXPECT_EQ(frameShadow("LeftRighe"), QFrame::Plain);
    // The sheets found for 393 by 364 must not stay enabled for the turned size.
    EXPECT_EQ(enabledSheets(), QStringList());
    swap();
    EXPECT_EQ(size(), QStringList({"正度", "393", "364"}));
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(SupportedSizesWindow, TheLabelButtonChecksTheSize)
{
    const PromptAnswer Y = PromptAnswer::Yes;
    const PromptAnswer N = PromptAnswer::No;
    // Each case is a size and the answers to its questions. Direction matters: 16 loses 八开 once
    // 196 by 273 is swapped, and 6 loses both its sheets and brings up the hint instead. The last
    // case answers No to the long-edge question, which drops 对开 but keeps 全开.
    const struct {
        const char* kai;
        bool swapped;                    // after the menu's first size
        std::optional<QStringList> size; // set in its place
        std::initializer_list<PromptAnswer> answers;
        QStringList enabled;
        QStringList shown;
    } cases[] = {
        {"16", false, {}, {}, {"全开", "对开", "四开", "八开"}, {}},
        {"16", true, {}, {}, {"全开", "对开", "四开"}, {}},
        {"6", false, {}, {}, {"全开", "三开"}, {}},
        {"6", true, {}, {}, {}, {"该画册规格可能有方向,请把横竖尺寸互换一下试试    "}},
        {"10",
         false,
         QStringList{"196", "273"},
         {Y},
         {"全开"},
         {"同样是 10开,建议选择另一种规格,这种规格是异型开幅,继续吗?    "}},
        {"20", false, QStringList{"200", "200"}, {Y}, {}, {"该尺寸不符合 20 开标准特征,可能是异型开幅,继续吗?    "}},
        {"20", false, QStringList{"109", "393"}, {N}, {"全开"}, {"只能长方向对开,可用吗?   "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kai) + (c.swapped ? " swapped" : "") +
                     (c.size ? " " + c.size->join('x').toStdString() : ""));
        // The order counts: pickKai() sets the first standard size, swap() turns that one, and
        // setSize() replaces whatever is there.
        pickKai(c.kai);
        if (c.swapped) swap();
        if (c.size) setSize(c.size->at(0), c.size->at(1));
        for (PromptAnswer a : c.answers)
            prompts.setNextAnswer(a);
        // Empties the messages shown so far; the answers queued just above must survive it for the
        // cases that ask.
        prompts.clear();
        ASSERT_TRUE(driver.enabled("LabKFoK"));
        press("LabKFoK");
        // The pressed look appears on PicKFTp, not on the label that takes the press.
        EXPECT_EQ(frameShape("PicKFTp"), QFrame::Panel);
        release("LabKFoK");
        EXPECT_EQ(frameShape("PicKFTp"), QFrame::NoFrame);
        EXPECT_EQ(enabledSheets(), c.enabled);
        // Compares the whole list, so an extra question fails as well as a missing one.
        EXPECT_EQ(prompts.shownTexts(), c.shown);
        // Disabled until the next pick or swap: a second release changes nothing.
        EXPECT_FALSE(driver.enabled("LabKFoK"));
        prompts.clear();
        release("LabKFoK");
        EXPECT_TRUE(prompts.shown().empty());
        EXPECT_EQ(enabledSheets(), c.enabled);
    }
}
