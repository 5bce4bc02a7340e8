#include "book/book_size_menu.h"
#include "engine/book_geometry.h"
#include "support/error_kind.h"

#include <gtest/gtest.h>

using namespace tarvex;
using tarvex::testing::errorKindOf;

namespace {

// The part of a window the size menu works on.
struct SizeForm : ControlForm {
    FormControl combo{*this, ControlKind::ComboBox, "ComKF"};
    ControlArray sizes{*this, ControlKind::Label, "LabWH", 2};
    FormControl series{*this, ControlKind::Label, "LabsD"};
    StandardSizeMenu menu{*this, combo, sizes, series};

    SizeForm()
    {
        bookGeometry::FillKaiCombo(combo);
        combo.setLeft(1200);
        combo.setTop(300);
        combo.setWidth(900);
        sizes.at(0).setCaption("393");
        sizes.at(1).setCaption("364");
        series.setCaption("大度");
    }
    QStringList shown() const { return {series.caption(), sizes.at(0).caption(), sizes.at(1).caption()}; }
    QStringList items() const
    {
        QStringList r;
        for (int i = 0; i < menu.menuKF.size(); ++i)
            r << menu.menuKF.at(i).caption();
        return r;
    }
};

} // namespace

TEST(StandardSizeMenu, TheTickOffersTheCountsSizesWithTheFirstApplied)
{
    SizeForm f;
    f.combo.setText("16");
    f.menu.startTimer();
    const StandardSizeMenu::Popup popup = f.menu.Timer1_Timer(QPoint(1500, 3000));
    EXPECT_FALSE(f.menu.timerOn());
    EXPECT_EQ(f.items(), QStringList({"正度: 196 * 273", "大度: 222 * 298"}));
    EXPECT_EQ(f.shown(), QStringList({"正度", "196", "273"}));
    // (1500 + 1200 + 900 + 130) / 15 = 248.67 and (3000 + 300 + 500) / 15 = 253.33.
    EXPECT_EQ(popup.pointerPixel, QPoint(249, 253));
    EXPECT_EQ(popup.menuAt, QPoint(2100, 300));

    f.menu.menuKF_Click(1);
    EXPECT_EQ(f.shown(), QStringList({"大度", "222", "298"}));

    // 24 has eight sizes; 16 afterwards leaves exactly its two.
    f.combo.setText("24");
    f.menu.Timer1_Timer({});
    EXPECT_EQ(f.items().size(), 8);
    EXPECT_EQ(f.items().last(), "大度: 187 * 222");
    for (int i = 1; i < 8; ++i)
        EXPECT_TRUE(f.menu.menuKF.at(i).isVisible()) << i;
    f.combo.setText("16");
    f.menu.Timer1_Timer({});
    EXPECT_EQ(f.items(), QStringList({"正度: 196 * 273", "大度: 222 * 298"}));

    // A count without sizes keeps item 0's caption as the only item.
    f.menu.RebuildSizeMenu(26);
    EXPECT_EQ(f.items(), QStringList({"正度: 196 * 273"}));

    // A combo text that is no whole number is refused before anything changes.
    f.combo.setText("abc");
    EXPECT_EQ(errorKindOf([&] { f.menu.Timer1_Timer({}); }), OperationError::Kind::Conversion);
    EXPECT_EQ(f.items(), QStringList({"正度: 196 * 273"}));
}

TEST(StandardSizeMenu, PointerPixelsAreRoundedNotCut)
{
    SizeForm f; // combo top 300, width 900: x = window + left + 1030, y = window + 800
    const struct {
        QPoint window;
        int comboLeft;
        QPoint pixel;
    } cases[] = {
        {{0, 0}, 0, {69, 53}},        // 68.67 up, 53.33 down
        {{0, 7}, 20, {70, 54}},       // 70 exactly, 53.8 up
        {{-1500, 0}, 1577, {74, 53}}, // a window left of the screen: 1107 / 15 = 73.8
    };
    for (const auto& c : cases) {
        f.combo.setLeft(c.comboLeft);
        EXPECT_EQ(StandardSizeMenu::pointerPixel(c.window, f.combo), c.pixel) << c.comboLeft;
    }
}

TEST(StandardSizeMenu, PickAndSwapCopyOnlyTheSize)
{
    SizeForm f;
    f.menu.swapSizes();
    EXPECT_EQ(f.shown(), QStringList({"大度", "364", "393"}));
    f.menu.swapSizes();
    EXPECT_EQ(f.shown(), QStringList({"大度", "393", "364"}));

    f.sizes.at(0).setCaption("196.0");
    f.menu.swapSizes();
    EXPECT_EQ(f.shown(), QStringList({"大度", "364", "196"}));

    // A caption without a size is refused with the labels untouched.
    f.menu.menuKF.at(0).setCaption("正度: 196");
    EXPECT_EQ(errorKindOf([&] { f.menu.menuKF_Click(0); }), OperationError::Kind::Conversion);
    EXPECT_EQ(f.shown(), QStringList({"大度", "364", "196"}));
}
