/*
 * Drives the price table editor through its event handlers and checks what the controls, the grid
 * and the recorded prompts hold afterwards. A test sets library options or startup values first,
 * then calls load(), then moves about with show(), which takes a tab index and a button caption,
 * or with SSTab1_Click(). Options set in the context after load() act on the editor already open.
 * Tabs 0 to 5 hold the table buttons, and tab 6 is the rules page.
 */
#include "editor_fixture.h"

#include <QRegularExpression>

using namespace tarvex;
using namespace tarvex::editortest;

namespace {

QStringList captions(const std::vector<TableButton>& buttons)
{
    QStringList list;
    for (const TableButton& b : buttons)
        list << b.caption;
    return list;
}

} // namespace

TEST_F(EditorTest, LoadBuildsTheButtonsOfEachTabAndOpensTheRulesPage)
{
    PriceTableEditor& e = load();
    const auto& buttons = e.controls().tableButtons;
    // Indexed by tab, so tab 3 must have 8 buttons. Tab 6 has no entry because it is the rules
    // page.
    const int expected[] = {4, 4, 4, 8, 4, 2};
    for (int tab = 0; tab < 6; ++tab)
        EXPECT_EQ(buttons[tab].size(), std::size_t(expected[tab])) << tab;
    // The order matters as well as the texts: other tests address buttons by index, such as
    // tableButtons[2][3] for "开料".
    EXPECT_EQ(captions(buttons[3]),
              QStringList({"烫金.压凸", "覆膜", "模切", "粘盒", "粘礼品袋", "裱背纸", "压纹.浮雕", "上油.磨光"}));
    EXPECT_EQ(captions(buttons[2]), QStringList({"印刷开机费", "平印", "平印(金银及专色)", "开料"}));
    // One row, left to right, without overlaps.
    for (const auto& tab : buttons)
        for (std::size_t i = 1; i < tab.size(); ++i)
            EXPECT_GT(tab[i].left, tab[i - 1].left + tab[i - 1].width);
    EXPECT_EQ(buttons[1][1].width, 660);
    EXPECT_EQ(buttons[2][0].width, 1300);
    EXPECT_EQ(buttons[2][2].width, 2000);

    EXPECT_EQ(e.CurrentTab(), 6);
    EXPECT_EQ(e.CurrentTable(), "A_Opt_QZ");
    EXPECT_FALSE(e.controls().gridVisible);
    EXPECT_FALSE(e.controls().picButtons);
    EXPECT_FALSE(e.controls().FraTitTp);
    EXPECT_TRUE(e.controls().PicGZShowHide) << "EditState 9 shows the rules panel";
    EXPECT_EQ(e.controls().Label9_2, "当前为算价规则页面,如选择其它标签将展开相应的数据表页面");
}

TEST_F(EditorTest, TwinButtonsFollowTheRulesAtTheClick)
{
    setLibraryOption(Opt::LaminationPerArea, "No");
    PriceTableEditor& e = load();
    show(3, "覆膜");
    EXPECT_EQ(e.CurrentTable(), "B_GJfM_QZ");
    // Changed without a second load(), so the next click can reach B_GJfM2_QZ only if the table is
    // chosen at the click, not when the buttons are built.
    context.options.set(Opt::LaminationPerArea, "yes"); // as the rules page would
    show(3, "覆膜");
    EXPECT_EQ(e.CurrentTable(), "B_GJfM2_QZ");
    // Both lamination tables share one button, so the switch leaves the count of 8 alone.
    EXPECT_EQ(e.controls().tableButtons[3].size(), 8u);

    // Neither "yes" nor "No": the foil button names no table and loads nothing.
    context.options.set(Opt::FoilPerArea, "maybe");
    show(3, "烫金.压凸");
    EXPECT_EQ(e.CurrentTable(), "");
    EXPECT_EQ(e.grid().rowCount(), 0);
    EXPECT_FALSE(e.controls().picButtons);
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(EditorTest, OnlyThePaperTableIsShownInIdOrder)
{
    PriceTableEditor& e = load();
    show(0, "纸张");
    EXPECT_EQ(e.CurrentTable(), "A_CLseet_QZ");
    EXPECT_TRUE(e.grid().selectSql().endsWith(" order by id"));
    show(0, "特种纸张");
    EXPECT_FALSE(e.grid().selectSql().contains("order by id"));
    // Positions count from 1: with 20 records the last row is position 20, not 19.
    EXPECT_EQ(e.grid().position(), e.grid().recordCount()) << "a loaded table stands on its last row";
    EXPECT_EQ(e.controls().recordCaption, "Record: " + QString::number(e.grid().recordCount()));
}

TEST_F(EditorTest, EachTabReopensItsLastTable)
{
    PriceTableEditor& e = load();
    show(0, "特种纸张");
    ASSERT_TRUE(e.SSTab1_Click(1));
    EXPECT_EQ(e.CurrentTable(), "A_BCfL_QZ") << "a tab never visited opens its first button";
    ASSERT_TRUE(e.SSTab1_Click(0));
    EXPECT_EQ(e.CurrentTable(), "D_CLseet_QZ");
    EXPECT_TRUE(e.controls().tableButtons[0][3].selected);
    // An entry is the tab index, a question mark and the table name.
    EXPECT_TRUE(e.LastTableOfTab().contains("0?D_CLseet_QZ"));
    // Tab 0 has been opened twice by now, yet it keeps a single entry. The question mark is
    // escaped because it is a quantifier in a regular expression.
    EXPECT_EQ(e.LastTableOfTab().filter(QRegularExpression("^0\\?")).size(), 1);
    EXPECT_EQ(e.SelectLastTableOfTab(5), 0);
}

TEST_F(EditorTest, UnsavedChangesKeepTheTableOnEveryTabAndAtTheTabSwitch)
{
    PriceTableEditor& e = load();
    show(2, "平印");
    // The click alone marks the grid as modified; no cell value is changed in this test.
    e.DataGrid1_Click();
    EXPECT_TRUE(e.GridModified());
    ASSERT_TRUE(e.controls().cmdUpdate.enabled);
    for (const TableButton& b : e.controls().tableButtons[2])
        EXPECT_FALSE(b.enabled) << "the group is locked";

    // Calls the handler directly although the button is disabled, so the refusal has to come from
    // the handler too.
    EXPECT_FALSE(e.tableButtonClick(2, 3));
    EXPECT_EQ(e.CurrentTable(), "B_YSpY_QZ");
    EXPECT_FALSE(e.SSTab1_Click(4));
    EXPECT_EQ(e.CurrentTab(), 2);
    // The editor's own tab and the tab control's index must both stay at 2, or the visible page
    // and the loaded table would disagree.
    EXPECT_EQ(e.controls().tab, 2);
    EXPECT_EQ(e.CurrentTable(), "B_YSpY_QZ");
    e.ComTable_Click("打样费");
    EXPECT_EQ(e.CurrentTable(), "B_YSpY_QZ");
    // One prompt for each refused way out: the table button, the tab switch and the table list.
    ASSERT_EQ(prompts.shown().size(), 3u);
    for (const auto& shown : prompts.shown()) {
        // The trailing spaces are part of the compared text.
        EXPECT_EQ(shown.text, "该表数据已修改，转移表格时请先保存    ");
        EXPECT_EQ(shown.title, "提示");
        EXPECT_EQ(shown.icon, PromptIcon::Exclamation);
    }

    // After undo the table may be left, and a loaded table starts clean.
    e.CmdRevocation_Click();
    EXPECT_FALSE(e.GridModified());
    ASSERT_TRUE(e.SSTab1_Click(4));
    EXPECT_FALSE(e.GridModified());
    EXPECT_FALSE(e.controls().cmdUpdate.enabled);
    EXPECT_FALSE(e.controls().CmdRevocation.enabled);
}

TEST_F(EditorTest, TheRulesPanelFollowsTheEditState)
{
    context.startup.EditState = "1";
    PriceTableEditor& e = load();
    EXPECT_FALSE(e.controls().PicGZShowHide);
    ASSERT_TRUE(e.SSTab1_Click(3));
    EXPECT_TRUE(e.controls().PicGZShowHide);
    EXPECT_EQ(e.controls().Label9_2, "请选择一个类,如'原材料,印刷等,再选择一个表,然后在该表中编辑符合您要求的数据");
    // Activation applies EditState again: the panel that the tab switch had opened is hidden, as
    // it was after load().
    e.Form_Activate();
    EXPECT_FALSE(e.controls().PicGZShowHide);
}

TEST_F(EditorTest, AnEmptyGroupKeepsItsTabDisabled)
{
    // The negative lookahead keeps only names without "_YS": A_BCfL_QZ stays, while A_YSkJ_QZ and
    // B_YSpY_QZ go.
    context.startup.TableNames = context.startup.TableNames.filter(QRegularExpression("^(?!.*_YS)"));
    PriceTableEditor& e = load();
    EXPECT_FALSE(e.controls().tabEnabled[2]);
    EXPECT_EQ(e.controls().tableButtons[2].size(), 1u);
    EXPECT_FALSE(e.controls().tableButtons[2][0].hasTable);
    // Switching all tabs off and on again must not enable the empty group, while tab 3 has to come
    // back.
    e.SetTableTabsEnabled(false);
    e.SetTableTabsEnabled(true);
    EXPECT_FALSE(e.controls().tabEnabled[2]);
    EXPECT_TRUE(e.controls().tabEnabled[3]);
}

TEST_F(EditorTest, AFirstButtonWithoutItsTableLoadsNothing)
{
    context.startup.TableNames.removeAll("A_YSkJ_QZ");
    PriceTableEditor& e = load();
    ASSERT_TRUE(e.SSTab1_Click(2));
    // The button stays in first place without its table, but its caption is "开机费" instead of
    // "印刷开机费".
    EXPECT_EQ(e.controls().tableButtons[2][0].caption, "开机费");
    EXPECT_EQ(e.CurrentTable(), "");
    EXPECT_EQ(e.grid().rowCount(), 0);
    show(2, "平印");
    EXPECT_EQ(e.CurrentTable(), "B_YSpY_QZ");
}

TEST_F(EditorTest, HelpLinesAndGreenMarksFollowTheRules)
{
    setLibraryOption(Opt::FoilIncluded, "yes");
    setLibraryOption(Opt::EmbossingFormeIncluded, "yes");
    setLibraryOption(Opt::CuttingFree, "yes");
    PriceTableEditor& e = load();
    show(1, "烫金.压凸.压纹.浮雕版");
    EXPECT_EQ(e.controls().LabHelp[0],
              "烫金版.压凸版.压纹版.浮雕版;这几种板材根据您的设置规则已经不再计算费用,可以不用编辑");
    EXPECT_EQ(e.controls().LabHelp[1], "当然,在知道行情的情况下也不妨输入,以备不时之需");
    EXPECT_TRUE(e.controls().tableButtons[1][2].green);
    // The green mark and the highlight are separate flags, and the opened button carries both.
    EXPECT_TRUE(e.controls().tableButtons[1][2].highlighted);
    show(2, "开料");
    EXPECT_TRUE(e.controls().tableButtons[2][3].green);
    EXPECT_EQ(e.controls().LabHelp[0], "开料根据您的设置规则已经不再计算费用,可以不用编辑");
    show(0, "覆盖膜");
    EXPECT_TRUE(e.controls().tableButtons[0][1].green);
    EXPECT_TRUE(e.controls().tableButtons[0][2].green);
    EXPECT_FALSE(e.controls().CheAutoOkVisible);

    // One option at "No" is enough to remove the mark, even with the foil and embossing options
    // still at "yes". Opening another table of the tab refreshes it.
    context.options.set(Opt::TextureFormeIncluded, "No");
    show(1, "菲林");
    EXPECT_FALSE(e.controls().tableButtons[1][2].green);
}

TEST_F(EditorTest, ColumnLocksAndButtonsPerTable)
{
    PriceTableEditor& e = load();
    show(2, "开料");
    EXPECT_TRUE(e.grid().isLocked(1));
    EXPECT_TRUE(e.grid().isLocked(2));
    EXPECT_FALSE(e.grid().isLocked(3));
    EXPECT_FALSE(e.controls().cmdAdd.enabled);
    EXPECT_FALSE(e.controls().cmdDelete.enabled);
    show(0, "纸张");
    // The same grid had columns 1 and 2 locked for the previous table, so loading a new one must
    // clear those locks.
    for (int column = 0; column < e.grid().columnCount(); ++column)
        EXPECT_FALSE(e.grid().isLocked(column)) << column;
    EXPECT_TRUE(e.controls().cmdAdd.enabled);
    EXPECT_TRUE(e.controls().picButtons);
    show(1, "钢刀版");
    EXPECT_FALSE(e.controls().picButtons);
    EXPECT_TRUE(e.controls().FraGDTp);
    EXPECT_FALSE(e.controls().gridVisible);
    // The grid is hidden for this table but still holds its records, all with the same value in
    // column 1.
    for (int row = 0; row < e.grid().recordCount(); ++row)
        EXPECT_EQ(e.grid().index(row, 1).data().toString(), "大对开");
}
