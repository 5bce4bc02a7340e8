/*
 * Drives the die-cut panel's logic without a window: the tests hand texts and picks to its
 * handlers, then read back its controls, the recorded prompts and the table in the library. Typing
 * changes the boxes and the fee, while a store writes three boxes to the columns of the chosen
 * class in the row of the chosen size. The panel has to be open before rows() is used, since the
 * field names come from the table the grid shows.
 */
#include "editor_fixture.h"

using namespace tarvex;
using namespace tarvex::editortest;

namespace {

const QString kTable = QStringLiteral("G_BCGd_QZ");

class DieCutPanelTest : public EditorTest {
  protected:
    // The plates tab with the die-cut button chosen, as the user opens the panel.
    DieCutPanel& openPanel()
    {
        // load() has to come first, since show() works on the editor it makes. A failed assertion
        // inside show() leaves just show(), and the test goes on.
        load();
        show(1, "钢刀版");
        return editor->dieCut();
    }
    const DieCutControls& shown() { return editor->dieCut().controls(); }
    // Every stored cell of the table, row by row.
    std::vector<QStringList> rows()
    {
        // Turns columns into rows: column() reads in rowid order, so index i is the same row for
        // each field. Within a row the values follow the order of the fields, which puts the size
        // at index 1.
        std::vector<QStringList> all;
        const QStringList fields = editor->grid().fields();
        for (const QString& field : fields) {
            const QStringList values = column(kTable, field);
            all.resize(values.size());
            for (qsizetype i = 0; i < values.size(); ++i)
                all[i] << values[i];
        }
        return all;
    }
};

} // namespace

TEST_F(DieCutPanelTest, OpensOnTheFirstRowOfTheShownSize)
{
    openPanel();
    EXPECT_TRUE(editor->controls().FraGDTp);
    EXPECT_FALSE(editor->controls().gridVisible);
    EXPECT_EQ(shown().ComGD, (std::array<QString, 2>{"普通包装", "大对开"}));
    EXPECT_EQ(shown().ComGDItems[1].size(), 10);
    EXPECT_EQ(shown().TxtGd[0], "250");
    EXPECT_EQ(shown().TxtGd[1], "9.4");
    EXPECT_EQ(shown().TxtGd[2], "1.2");
    // 250 * 1.2 = 300, with nothing added for further ups.
    EXPECT_EQ(shown().LabGd5, "300元");
    EXPECT_EQ(editor->grid().position(), 1);
    EXPECT_EQ(editor->grid().cellText(1), "大对开");
    EXPECT_TRUE(shown().CmdGDSaveEnabled);
}

TEST_F(DieCutPanelTest, WorksTheFeeOutForTheUps)
{
    struct Case {
        std::array<const char*, 4> boxes;
        const char* fee;
    };
    // The fee is base * factor + increment * (ups - 1): 300 * 1.2 + 50 * 3 = 510. Ups of 0 or a
    // text give 0元. A base that is no plain figure counts as 0: an empty one at 3 ups leaves 50 *
    // 2 = 100, and 1e3 at 2 ups leaves 50. Ups need not be whole, as 2.5 gives 50 * 1.5 = 75.
    const Case cases[] = {
        {{"300", "50", "1.2", "4"}, "510元"},  {{"300", "50", "1.2", "1"}, "360元"},
        {{"300", "50", "1.2", "0"}, "0元"},    {{"300", "50", "1.2", "拼"}, "0元"},
        {{"", "50", "1.2", "3"}, "100元"},     {{"300元", "50", "1.2", "2.5"}, "75元"},
        {{"1,000", "50", "1", "1"}, "1000元"}, {{"1e3", "50", "1.2", "2"}, "50元"},
        {{"0,350", "50", "1", "2"}, "50元"},
    };
    DieCutPanel& panel = openPanel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fee);
        for (int i = 0; i < 4; ++i)
            panel.TxtGd_Change(i, QString::fromUtf8(c.boxes[i]));
        EXPECT_EQ(shown().LabGd5, QString::fromUtf8(c.fee));
    }
}

TEST_F(DieCutPanelTest, StoresTheClassColumnsOfTheShownRowOnly)
{
    DieCutPanel& panel = openPanel();
    // Changing the class refills the boxes from that class's columns of the same row.
    panel.ComGD_Click(0, "酒盒类");
    EXPECT_EQ(shown().TxtGd[0], "325");
    EXPECT_EQ(shown().TxtGd[1], "12.2");
    EXPECT_EQ(shown().TxtGd[2], "1.5");

    // Taken before the store and patched by hand in one row. Comparing the whole table afterwards
    // catches a write to another row or to another class: indexes 5 to 7 belong to 酒盒类, 2 to 4 to
    // 普通包装.
    std::vector<QStringList> expected = rows();
    const auto row =
        std::find_if(expected.begin(), expected.end(), [](const QStringList& r) { return r[1] == "大对开"; });
    ASSERT_NE(row, expected.end());
    (*row)[5] = "330";
    (*row)[6] = "12.5";
    (*row)[7] = "1.6";
    panel.TxtGd_Change(0, "330");
    panel.TxtGd_Change(1, "12.5");
    panel.TxtGd_Change(2, "1.6");
    panel.CmdGDSave_Click();
    EXPECT_EQ(rows(), expected);
    EXPECT_FALSE(shown().CmdGDSaveEnabled);
    EXPECT_EQ(editor->grid().position(), 1);
    EXPECT_FALSE(editor->GridModified());
}

TEST_F(DieCutPanelTest, PlaceholdersAndUnknownSizesStoreNothing)
{
    DieCutPanel& panel = openPanel();
    const std::vector<QStringList> before = rows();

    // Set directly, not through ComGD_Click, so that the store itself meets the placeholder;
    // picking it has a prompt of its own.
    panel.controls().ComGD[1] = "印刷开幅";
    panel.CmdGDSave_Click();
    EXPECT_EQ(prompts.last().text, "请选择开幅");
    panel.ComGD_Click(1);
    EXPECT_EQ(prompts.last().text, "请选择一个印刷开幅");
    // With the size back in place, the class is the one placeholder left for the store to refuse.
    panel.controls().ComGD[1] = "大对开";
    panel.ComGD_Click(0, "包装类");
    EXPECT_EQ(prompts.last().text, "请选择一个包装类");
    panel.CmdGDSave_Click();
    EXPECT_EQ(prompts.last().text, "请选择包装类");

    // A class of no column: the boxes keep what they show and the store writes nothing.
    panel.TxtGd_Change(0, "999");
    panel.ComGD_Click(0, "礼盒");
    EXPECT_EQ(shown().TxtGd[0], "999");
    panel.CmdGDSave_Click();
    EXPECT_EQ(rows(), before);

    // A size the table does not price: nothing shown, nothing to store.
    panel.ComGD_Click(0, "普通包装");
    panel.ComGD_Click(1, "正2开");
    EXPECT_EQ(shown().TxtGd[0], "0");
    EXPECT_EQ(shown().LabGd5, "0元");
    EXPECT_FALSE(shown().CmdGDSaveEnabled);
    // Typing does not enable the store while no row stands behind the boxes.
    panel.TxtGd_Change(0, "100");
    EXPECT_FALSE(shown().CmdGDSaveEnabled);
    EXPECT_EQ(rows(), before);
}

TEST_F(DieCutPanelTest, ASizeIsMatchedAsTheTextItIs)
{
    // The copy gets the highest rowid, which is how the next statement finds it. The doubled quote
    // there is SQL for a single one, so the stored size is 大'对开.
    exec("INSERT INTO [G_BCGd_QZ] SELECT * FROM [G_BCGd_QZ] WHERE [印刷开幅] = '大对开'");
    exec("UPDATE [G_BCGd_QZ] SET [印刷开幅] = '大''对开', [P起点(元)] = 111 WHERE rowid = (SELECT max(rowid) FROM "
         "[G_BCGd_QZ])");
    DieCutPanel& panel = openPanel();
    panel.ComGD_Click(1, "大'对开");
    EXPECT_EQ(shown().TxtGd[0], "111");
    EXPECT_EQ(editor->grid().recordCount(), 1);

    // Compared as text, this matches no row; read as part of the condition, its OR would hold for
    // any row.
    panel.ComGD_Click(1, "x' OR '1'='1");
    EXPECT_EQ(editor->grid().recordCount(), 0);
    EXPECT_FALSE(shown().CmdGDSaveEnabled);

    // A size typed after the pick is the one stored to.
    panel.ComGD_Click(1, "大对开");
    // Assigned without a pick, so the last size picked is still 大对开 when the store begins. The 120
    // must reach the typed size, and the 250 of the picked one must remain.
    panel.controls().ComGD[1] = "大'对开";
    panel.TxtGd_Change(0, "120");
    panel.CmdGDSave_Click();
    EXPECT_TRUE(column(kTable, "P起点(元)").contains("120"));
    EXPECT_TRUE(column(kTable, "P起点(元)").contains("250")) << "大对开 untouched";
}

TEST_F(DieCutPanelTest, AValueItsColumnCannotHoldStoresNothing)
{
    // The boxes reach the cells as typed; the refused box comes after boxes the cells take,
    // which must not be left written. The refusal names the box by its label: the grid and its
    // column captions are hidden behind the panel.
    struct Case {
        std::array<const char*, 3> boxes;
        const char* label;
    };
    const Case cases[] = {
        {{"300", "-5", "1.2"}, "每拼递增"},
        {{"abc", "50", "1.2"}, "收费基数"},
        {{"300", "0x10", "1.2"}, "每拼递增"},
        {{"300元", "50", "1.2"}, "收费基数"},
        {{"300", "50", "1e3"}, "难度系数"},
        // A comma typed for the point: no thousands are grouped after a first group of 0.
        {{"0,350", "50", "1.2"}, "收费基数"},
        {{"300", "0,035", "1.2"}, "每拼递增"},
        {{"300", "50", "00,001"}, "难度系数"},
        {{"01,000", "50", "1.2"}, "收费基数"},
    };
    DieCutPanel& panel = openPanel();
    // The first boxes of 300 differ from the stored 250, so one written before a later box is
    // refused would show in rows().
    const std::vector<QStringList> before = rows();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.boxes[0]) + " " + c.boxes[1] + " " + c.boxes[2]);
        for (int i = 0; i < 3; ++i)
            panel.TxtGd_Change(i, QString::fromUtf8(c.boxes[i]));
        // Cleared for each case, so the count below covers this store alone.
        prompts.clear();
        panel.CmdGDSave_Click();
        ASSERT_EQ(prompts.shown().size(), 1u);
        EXPECT_EQ(prompts.last().title, "提示");
        EXPECT_EQ(prompts.last().text, QStringLiteral("[%1] 只能输入 0 到 922337203685477 之间的数字,请重新输入    ")
                                           .arg(QString::fromUtf8(c.label)));
        EXPECT_EQ(rows(), before);
        EXPECT_FALSE(editor->grid().hasPendingChanges());
        EXPECT_FALSE(editor->GridModified());
        // The store stays enabled and the boxes keep the refused text, so it can be corrected and
        // stored without a new pick.
        EXPECT_TRUE(shown().CmdGDSaveEnabled);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(shown().TxtGd[i], QString::fromUtf8(c.boxes[i]));
    }

    // Corrected, the same row stores; grouped thousands are a figure the cell takes.
    panel.TxtGd_Change(0, "1,000");
    panel.TxtGd_Change(1, "5");
    panel.TxtGd_Change(2, "1.2");
    panel.CmdGDSave_Click();
    const std::vector<QStringList> after = rows();
    const auto row = std::find_if(after.begin(), after.end(), [](const QStringList& r) { return r[1] == "大对开"; });
    ASSERT_NE(row, after.end());
    EXPECT_EQ((*row)[2], "1000");
    EXPECT_EQ((*row)[3], "5");
    EXPECT_EQ((*row)[4], "1.2");
    EXPECT_FALSE(shown().CmdGDSaveEnabled);
}

TEST_F(DieCutPanelTest, AFigureAsAClerkWritesItIsStored)
{
    // Grouped thousands and a point after a 0 are figures the cells take.
    struct Case {
        std::array<const char*, 3> boxes;
        std::array<const char*, 3> stored;
    };
    // The second case starts from what the first one stored and differs from it in each box, so a
    // store that did nothing would fail. The trailing 0 of 0.350 is gone when the cell is read
    // back.
    const Case cases[] = {
        {{"123,456", "0.350", "1"}, {"123456", "0.35", "1"}},
        {{"300", "1,000", "0.350"}, {"300", "1000", "0.35"}},
    };
    DieCutPanel& panel = openPanel();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.boxes[0]) + " " + c.boxes[1] + " " + c.boxes[2]);
        for (int i = 0; i < 3; ++i)
            panel.TxtGd_Change(i, QString::fromUtf8(c.boxes[i]));
        prompts.clear();
        panel.CmdGDSave_Click();
        EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
        const std::vector<QStringList> after = rows();
        const auto row =
            std::find_if(after.begin(), after.end(), [](const QStringList& r) { return r[1] == "大对开"; });
        ASSERT_NE(row, after.end());
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ((*row)[2 + i], c.stored[i]);
        EXPECT_FALSE(shown().CmdGDSaveEnabled);
    }
}
