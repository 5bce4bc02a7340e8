/*
 * Plays the user at the price table editor by calling its click and close handlers and then
 * comparing the database, the button states and the prompts. show(tab, caption) chooses a table,
 * DataGrid1_Click starts editing, the grid takes the cell texts, and cmdUpdate_Click checks and
 * saves the rows. prompts records the messages and hands out the answer set beforehand with
 * setNextAnswer; a question without one counts as No. Saved tables gather in
 * context.startup.EditedTables, which Form_QueryUnload writes to the settings when the window
 * closes.
 */
#include "editor_fixture.h"

#include "pricingdb/schema.h"

#include <QFileInfo>

using namespace tarvex;
using namespace tarvex::editortest;

class RecordEditing : public EditorTest {
  protected:
    // Leaves the given number of rows, those with the lowest rowid, and deletes the rest; a table
    // that is already smaller stays as it is. The first arg call fills both %1 places, the second
    // %2.
    void keep(const QString& table, int rows)
    {
        exec(QStringLiteral("DELETE FROM [%1] WHERE rowid NOT IN (SELECT rowid FROM [%1] ORDER BY rowid LIMIT %2)")
                 .arg(table)
                 .arg(rows));
    }
    // A new row of the paper table with the given cells, the others empty.
    void addRow(const std::vector<std::pair<int, QString>>& cells)
    {
        // Adding only moves the cursor to the offered row past the last; the row comes into being
        // with the first cell written. A failed ASSERT in here ends only this helper, so the
        // calling test still goes on.
        editor->cmdAdd_Click();
        ASSERT_TRUE(editor->grid().pastLast());
        editor->DataGrid1_Click();
        for (const auto& [column, text] : cells)
            ASSERT_TRUE(editor->grid().setCellText(column, text)) << column;
    }
};

TEST_F(RecordEditing, DeletingAsksUnlessOnlyTheDefaultRowsAreLeft)
{
    keep("C_CLdhL_QZ", 2);
    PriceTableEditor& e = load();
    show(0, "电化铝");
    e.cmdDelete_Click();
    EXPECT_EQ(prompts.last().text, "最后一条数据是系统默认数据，只能修改,不能删除!    ");
    EXPECT_EQ(prompts.last().icon, PromptIcon::Exclamation);
    EXPECT_FALSE(e.controls().cmdDelete.enabled);
    EXPECT_EQ(count("C_CLdhL_QZ"), 2);

    exec("INSERT INTO [C_CLdhL_QZ] ([报价日期], [颜色], [元/平米], [加工损耗比%]) VALUES ('2026-01-01', '红', 1, 1)");
    // The third row was added behind the grid's back, so the table is chosen again to read it.
    // With three rows the deletion is offered, with a question first.
    show(0, "电化铝");
    prompts.clear();
    e.cmdDelete_Click(); // answered No
    EXPECT_EQ(prompts.last().text, "确定要删除该条数据?   ");
    EXPECT_EQ(prompts.last().title, "确认删除");
    EXPECT_EQ(count("C_CLdhL_QZ"), 3);
}

TEST_F(RecordEditing, TheCursorFollowsADeletion)
{
    PriceTableEditor& e = load();
    show(0, "覆盖膜");
    const QStringList kinds = column("B_CLytM_QZ", "种类");
    ASSERT_GE(kinds.size(), 5);
    e.grid().setPosition(2);
    e.DataGrid1_SelChange();
    EXPECT_TRUE(e.controls().cmdDelete.enabled);
    prompts.setNextAnswer(PromptAnswer::Yes);
    e.cmdDelete_Click();
    EXPECT_EQ(count("B_CLytM_QZ"), kinds.size() - 1);
    EXPECT_EQ(e.grid().position(), 2);
    EXPECT_EQ(e.grid().cellText(1), kinds.at(2)) << "the row that followed";
    EXPECT_FALSE(e.controls().cmdDelete.enabled);

    e.grid().moveLast();
    prompts.setNextAnswer(PromptAnswer::Yes);
    e.cmdDelete_Click();
    // With five rows, the first deletion removes at(1) and the second at(4), which leaves at(0),
    // at(2) and at(3). The cursor then stands on at(3), the old size minus 2. Unlike the bare
    // model, the editor does not leave the cursor past the end.
    EXPECT_EQ(e.grid().position(), e.grid().recordCount()) << "the new last row";
    EXPECT_EQ(e.grid().cellText(1), kinds.at(kinds.size() - 2));
}

TEST_F(RecordEditing, ClearingKeepsTheFirstRow)
{
    PriceTableEditor& e = load();
    show(0, "特种纸张");
    const QString first = column("D_CLseet_QZ", "品 种").first();
    prompts.setNextAnswer(PromptAnswer::Yes);
    e.CmdNollSeet_Click();
    EXPECT_EQ(prompts.last().text, "删除后不能恢复！确定要删除所有记录?   ");
    EXPECT_EQ(prompts.last().icon, PromptIcon::Question);
    EXPECT_EQ(column("D_CLseet_QZ", "品 种"), QStringList{first});
    EXPECT_EQ(e.grid().recordCount(), 1);

    prompts.clear();
    e.CmdNollSeet_Click();
    EXPECT_EQ(prompts.last().text, "系统默认数据,不能删除! 但可以修改   ");
    EXPECT_EQ(count("D_CLseet_QZ"), 1);
}

TEST_F(RecordEditing, AClearingRefusedPartWayDeletesNoRow)
{
    PriceTableEditor& e = load();
    show(0, "特种纸张");
    const QStringList ids = column("D_CLseet_QZ", "rowid");
    ASSERT_GE(ids.size(), 5);
    // The table refuses to lose its third row, after the rows below it would have gone.
    exec(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON [D_CLseet_QZ] WHEN old.rowid = %1 "
                        "BEGIN SELECT RAISE(ABORT, 'kept'); END")
             .arg(ids.at(2)));
    prompts.setNextAnswer(PromptAnswer::Yes);
    e.CmdNollSeet_Click();
    // ABORT undoes only the statement that fails. Rows removed by earlier statements come back
    // only if the clearing is rolled back as a whole, so the rowids are compared and not just
    // their count.
    EXPECT_EQ(column("D_CLseet_QZ", "rowid"), ids);
    EXPECT_EQ(e.grid().recordCount(), ids.size());
    ASSERT_EQ(prompts.shown().size(), 2u);
    EXPECT_TRUE(prompts.last().text.contains(QStringLiteral("无法清空数据表"))) << prompts.last().text.toStdString();
}

TEST_F(RecordEditing, PaperRowsAreCheckedAndTheWastageDefaultsOnYes)
{
    PriceTableEditor& e = load();
    show(0, "纸张");
    const int rows = count("A_CLseet_QZ");
    // The steps build up one row: each adds its cells to those before and then tries to save. The
    // order of the messages is thus the order of the checks: size, weight, tonne price. A null
    // message stands for one whose wording is not fixed here beyond the column name.
    struct Step {
        std::vector<std::pair<int, QString>> cells;
        const char* message;
    };
    addRow({{0, "2026-12-17"}, {1, "铜版纸"}});
    const Step steps[] = {
        {{}, "请输入纸张规格,如无法确定规格,只能按特种纸张处理，请在'特种纸张'表中输入    "},
        {{{4, "889*1194"}}, "请输入纸张克数,如无法确定克数,只能按特种纸张处理，请在'特种纸张'表中输入    "},
        {{{6, "40000"}}, nullptr}, // beyond 16 bits: names the gram weight
        {{{6, "157"}}, "您至少必须输入吨价,否则无效,请撤销输入    "},
    };
    for (const Step& step : steps) {
        for (const auto& [column, text] : step.cells)
            ASSERT_TRUE(e.grid().setCellText(column, text));
        prompts.clear();
        EXPECT_FALSE(e.cmdUpdate_Click());
        ASSERT_EQ(prompts.shown().size(), 1u);
        if (step.message)
            EXPECT_EQ(prompts.last().text, step.message);
        else
            EXPECT_TRUE(prompts.last().text.contains("克数")) << prompts.last().text.toStdString();
        EXPECT_EQ(prompts.last().icon, PromptIcon::Critical);
        EXPECT_EQ(count("A_CLseet_QZ"), rows);
    }
    ASSERT_TRUE(e.grid().setCellText(7, "6200"));
    prompts.clear();
    EXPECT_FALSE(e.cmdUpdate_Click()) << "No keeps the row unsaved";
    EXPECT_EQ(prompts.last().text, "您没有输入纸张使用损耗率,程序将自动将损耗率设置为 1.1% 继续吗?    ");
    EXPECT_EQ(count("A_CLseet_QZ"), rows);

    prompts.setNextAnswer(PromptAnswer::Yes);
    EXPECT_TRUE(e.cmdUpdate_Click());
    EXPECT_EQ(count("A_CLseet_QZ"), rows + 1);
    EXPECT_EQ(column("A_CLseet_QZ", "加工损耗比%").last().toDouble(), 1.1);
    EXPECT_FALSE(e.GridModified());
    EXPECT_FALSE(e.controls().cmdUpdate.enabled);
    EXPECT_TRUE(context.startup.EditedTables.contains("A_CLseet_QZ"));
}

TEST_F(RecordEditing, SpecialPaperNeedsAPrice)
{
    PriceTableEditor& e = load();
    show(0, "特种纸张");
    const int rows = count("D_CLseet_QZ");
    addRow({{0, "2026-12-17"}, {1, "珠光纸"}, {6, "157"}, {10, "5"}});
    EXPECT_FALSE(e.cmdUpdate_Click());
    EXPECT_EQ(prompts.last().text, "您至少必须输入吨价或者平米价,否则不能保存    ");
    // With column 6 holding 157 either price would do; once it is empty the tonne price is no
    // longer offered and only the price per square metre will serve.
    ASSERT_TRUE(e.grid().setCellText(6, ""));
    EXPECT_FALSE(e.cmdUpdate_Click());
    EXPECT_EQ(prompts.last().text, "您至少必须输入平米价,否则不能保存    ");
    EXPECT_EQ(count("D_CLseet_QZ"), rows);
    // Both name columns empty: the first required column is named.
    ASSERT_TRUE(e.grid().setCellText(1, ""));
    // The price is still missing too, so this message shows that the required names are checked
    // before the prices.
    EXPECT_FALSE(e.cmdUpdate_Click());
    EXPECT_EQ(prompts.last().text, "注意:前面带*号的 [ 品 种] 项目不能为空    ");
}

TEST_F(RecordEditing, RequiredColumnsOfOtherTablesAreNamed)
{
    PriceTableEditor& e = load();
    show(2, "平印");
    e.DataGrid1_Click();
    ASSERT_TRUE(e.grid().setCellText(2, ""));
    EXPECT_FALSE(e.cmdUpdate_Click());
    EXPECT_EQ(prompts.last().text, "注意:前面带*号的 [ 八开机(元/千印)] 项目不能为空    ");
    EXPECT_TRUE(e.GridModified());
}

TEST_F(RecordEditing, ARefusedSaveLeavesTheRowsAndKeepsTheEdits)
{
    PriceTableEditor& e = load();
    show(2, "平印");
    const QStringList before = column("B_YSpY_QZ", "执行日期");
    e.DataGrid1_Click();
    e.grid().setPosition(1);
    ASSERT_TRUE(e.grid().setCellText(0, "")); // refused by the table
    e.grid().moveLast();
    // Two rows now wait, a refused one at the top and a sound one at the bottom. The column read
    // back afterwards must equal before, or the sound date has slipped in alone.
    ASSERT_TRUE(e.grid().setCellText(0, "2026-12-17"));
    EXPECT_FALSE(e.cmdUpdate_Click());
    EXPECT_EQ(prompts.last().text, "错误!请检查字段前面带有 * 号的项目是否都已经输入.   ");
    EXPECT_EQ(prompts.last().title, "错误提示");
    EXPECT_EQ(column("B_YSpY_QZ", "执行日期"), before);
    EXPECT_TRUE(e.GridModified());
    EXPECT_TRUE(e.grid().hasPendingChanges());
    // A table counts as edited only after a save that went through.
    EXPECT_FALSE(context.startup.EditedTables.contains("B_YSpY_QZ"));

    // The close box asks, the save is refused again, the window stays open.
    prompts.clear();
    // The one prepared answer goes to the question whether to save; the failed save then adds the
    // second prompt, and the false result keeps the window open.
    prompts.setNextAnswer(PromptAnswer::Yes);
    EXPECT_FALSE(e.Form_QueryUnload());
    ASSERT_EQ(prompts.shown().size(), 2u);
    EXPECT_EQ(prompts.shown()[0].text, "您已修改记录,需要保存吗？");
    EXPECT_EQ(prompts.shown()[1].text, "错误!请检查字段前面带有 * 号的项目是否都已经输入.   ");
    EXPECT_EQ(column("B_YSpY_QZ", "执行日期"), before);
    EXPECT_TRUE(e.grid().hasPendingChanges());
}

TEST_F(RecordEditing, YesOnAnUnfinishedNewRowKeepsTheWindowOpen)
{
    PriceTableEditor& e = load();
    show(0, "电化铝");
    e.cmdAdd_Click();
    e.DataGrid1_Click();
    prompts.setNextAnswer(PromptAnswer::Yes);
    EXPECT_FALSE(e.Form_QueryUnload());
    EXPECT_TRUE(e.GridModified());
    // No drops the changes and closes.
    prompts.setNextAnswer(PromptAnswer::No);
    EXPECT_TRUE(e.Form_QueryUnload());
}

TEST_F(RecordEditing, SavedTablesAreWrittenOnceWhenTheWindowCloses)
{
    context.startup.EditedTables = QStringList{"A_CLseet_QZ", "A_BCfL_QZ"};
    PriceTableEditor& e = load();
    for (int i = 0; i < 2; ++i) {
        show(2, "开料");
        e.DataGrid1_Click();
        // The two rounds write 0.5 and 1.5, so the second save also has a change to store. The
        // table must still be listed just once, behind the two names put there before.
        e.grid().setCellText(3, QString::number(0.5 + i));
        ASSERT_TRUE(e.cmdUpdate_Click());
    }
    EXPECT_EQ(context.startup.EditedTables, QStringList({"A_CLseet_QZ", "A_BCfL_QZ", "D_YSkL_QZ"}));
    EXPECT_TRUE(e.Form_QueryUnload());
    EXPECT_EQ(setting("Opt", "mdbTable"), "1,5,12");
    EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    // The paper list of the main window is rebuilt from both paper tables.
    EXPECT_EQ(count("SeetTmpTable"), count("A_CLseet_QZ") + count("D_CLseet_QZ"));
}

TEST_F(RecordEditing, UndoDropsTheEditsAndUnlocksTheGroup)
{
    PriceTableEditor& e = load();
    show(0, "覆盖膜");
    const QStringList before = column("B_CLytM_QZ", "产地");
    e.DataGrid1_Click();
    // While a row is being edited the other tables of the group are locked; undo has to free them
    // again along with the Add button.
    EXPECT_FALSE(e.controls().tableButtons[0][0].enabled);
    e.grid().setCellText(2, "别处");
    e.CmdRevocation_Click();
    EXPECT_FALSE(e.grid().hasPendingChanges());
    EXPECT_EQ(column("B_CLytM_QZ", "产地"), before);
    EXPECT_TRUE(e.controls().tableButtons[0][1].enabled);
    EXPECT_TRUE(e.controls().cmdAdd.enabled);
    EXPECT_FALSE(e.controls().cmdUpdate.enabled);
}

TEST_F(RecordEditing, TheNeverEditedListFollowsTheRules)
{
    setLibraryOption(Opt::FoilPerArea, "No");
    PriceTableEditor& e = load();
    EXPECT_TRUE(e.controls().ComTable.contains("烫金.压凸"));
    EXPECT_EQ(e.controls().ComTable.count("烫金.压凸"), 1);
    // Marking the table that the present rule does not use must not take the entry off the list:
    // for that, the one in force has to be edited.
    context.startup.EditedTables << "A_GJtJ2_QZ"; // the twin not in force
    e.Form_Activate();
    EXPECT_TRUE(e.controls().ComTable.contains("烫金.压凸"));
    const int listed = e.uneditedCount();
    e.Form_Activate();
    EXPECT_EQ(e.uneditedCount(), listed) << "filled anew, never appended";

    for (Opt slot :
         {Opt::FoilIncluded, Opt::EmbossingFormeIncluded, Opt::TextureFormeIncluded, Opt::ReliefFormeIncluded})
        context.options.set(slot, "yes");
    e.Form_Activate();
    EXPECT_FALSE(e.controls().ComTable.contains("烫金.压凸.压纹.浮雕版"));
    // The combined entry is left out while all four rules say yes; one No is enough to bring it
    // back.
    context.options.set(Opt::TextureFormeIncluded, "No");
    e.Form_Activate();
    EXPECT_TRUE(e.controls().ComTable.contains("烫金.压凸.压纹.浮雕版"));

    e.ComTable_Click("打样费");
    EXPECT_EQ(e.CurrentTab(), 4);
    EXPECT_EQ(e.CurrentTable(), "C_YQpic_QZ");
    EXPECT_TRUE(e.controls().tableButtons[4][2].selected);
}

TEST_F(RecordEditing, WhenEverythingIsEditedTheListSaysSo)
{
    PriceTableEditor& e = load();
    for (int index = 1; index <= 30; ++index)
        context.startup.EditedTables << TableNameByIndex(static_cast<qint16>(index));
    e.Form_Activate();
    EXPECT_EQ(e.controls().ComTable, QStringList{"所有数据均编辑完毕"});
    EXPECT_EQ(e.controls().ComTableIndex, 0);
    // The list then holds one line, a notice and not a table, so the count is 0 although the list
    // is not empty, and a click on it changes no table.
    EXPECT_EQ(e.uneditedCount(), 0);
    const QString before = e.CurrentTable();
    e.ComTable_Click("所有数据均编辑完毕");
    EXPECT_EQ(e.CurrentTable(), before);
}

TEST_F(RecordEditing, AnUnwritableSettingsFileIsToldAndTheWindowStillCloses)
{
    context.startup.EditedTables = QStringList{"A_CLseet_QZ"};
    // A folder where the settings file belongs: nothing can be written there.
    ASSERT_TRUE(QDir().mkpath(home.file("CONFIG.ini")));
    PriceTableEditor& e = load();
    // Failing to note the edited tables costs one message and nothing more: the close goes on to
    // rebuild the paper list and returns true.
    EXPECT_TRUE(e.Form_QueryUnload());
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().icon, PromptIcon::Critical);
    EXPECT_FALSE(prompts.last().text.isEmpty());
    EXPECT_EQ(count("SeetTmpTable"), count("A_CLseet_QZ") + count("D_CLseet_QZ")) << "the paper list is rebuilt";
}
