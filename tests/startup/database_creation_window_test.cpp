/*
 * Drives the database creation window with clicks and choices, and compares what it lists with
 * what ends up in the database file. Columns go from the left list, which follows the chosen
 * category and table, to the right list, and the create button makes a table from the right one.
 * The file has to exist before a table can be created in it, so tests either press CmdCreateMdb or
 * install the factory database first. Prompts are answered by the fixture, and an answer other
 * than the default must be set before the click that asks.
 */
#include "pricingdb/create_tables.h"
#include "pricingdb/price_db.h"
#include "startup/widgets/frm_create_tab2.h"
#include "startup_fixture.h"
#include "support/window_driver.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

using namespace tarvex;

namespace {

class CreationWindowTest : public tarvex::testing::StartupFixture, public tarvex::testing::WindowDriver<FrmCreateTab2> {
  protected:
    // Makes only the folder of factoryPath(), not the database, so a test starts without the file
    // unless it installs or creates it.
    CreationWindowTest() { QDir().mkpath(home.file("Vellumkit/AccMdb")); }
    FrmCreateTab2& open() { return openWindow(context); }
    static QStringList items(const QComboBox* combo)
    {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    }
    static QStringList items(const QListWidget* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    QStringList left() const { return items(find<QListWidget>("List1_0")); }
    QStringList right() const { return items(find<QListWidget>("List1_1")); }
    QStringList tables() const { return items(find<QComboBox>("Combo2")); }
    // Sends a real click to the viewport, where the rows are drawn, so the row becomes selected
    // the way a user selects it. The row must exist.
    void clickRow(const QString& list, int row)
    {
        auto* view = find<QListWidget>(list);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->item(row)).center());
    }
    // Serves the category box as well as the table box. Qt emits activated only for a choice made
    // by the user, not for setCurrentIndex, so it is emitted here by hand.
    void chooseTable(const QString& combo, int index)
    {
        auto* box = find<QComboBox>(combo);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    QString factoryPath() const { return home.file("Vellumkit/AccMdb/DOReviZiri.mdb"); }
    // Reads the names through a database object of its own, so the result shows what was stored in
    // the file and not what the window lists.
    QStringList tablesInFile()
    {
        PriceDb db;
        db.open(factoryPath(), context.installation.databasePassword());
        return db.tableNames();
    }
};

TEST_F(CreationWindowTest, WithoutTheFactoryFileTheDatabaseCanBeCreated)
{
    open();
    EXPECT_EQ(window->windowTitle(), "栎价通__创建数据库");
    EXPECT_EQ(items(find<QComboBox>("Combo1")), QStringList{"DOReviZiri"});
    // The text shown is a caption and not an item: the list itself holds only the database name.
    EXPECT_EQ(find<QComboBox>("Combo1")->currentText(), "当前存在数据库");
    EXPECT_TRUE(tables().isEmpty());
    EXPECT_EQ(find<QComboBox>("Combo2")->currentText(), "当前存在数据库表");
    EXPECT_TRUE(enabled("CmdCreateMdb"));
    EXPECT_FALSE(enabled("CmdCreateOk"));
    // The first category and its first table are chosen.
    EXPECT_EQ(find<QComboBox>("ComTabeType")->currentText(), "材料类");
    EXPECT_EQ(find<QComboBox>("ComTabe")->currentText(), "纸张");
    EXPECT_EQ(left(), aCreateTabeCls::FieldName("A_CLseet_QZ"));
    auto* tabs = find<QTabBar>("SSTab1");
    EXPECT_EQ(tabs->count(), 6);
    EXPECT_EQ(tabs->tabText(5), "设置");

    click("CmdCreateMdb");
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, "数据库创建成功!");
    EXPECT_TRUE(QFileInfo::exists(factoryPath()));
    EXPECT_FALSE(enabled("CmdCreateMdb"));
}

TEST_F(CreationWindowTest, WithTheFactoryFileItsTablesAreListedAndTheLibrarysListIsLeftAlone)
{
    installFactoryDatabase();
    // The second name is not one the factory file supplies, so the last check would fail if the
    // window put its own list of tables here.
    context.startup.TableNames = {"A_CLseet_QZ", "only in the library_QZ"};
    open();
    EXPECT_FALSE(enabled("CmdCreateMdb"));
    EXPECT_EQ(tables().size(), 33);
    EXPECT_TRUE(tables().contains("B_iPass_QZ"));
    EXPECT_FALSE(tables().contains("SeetTmpTable"));
    EXPECT_EQ(context.startup.TableNames, (QStringList{"A_CLseet_QZ", "only in the library_QZ"}));
}

TEST_F(CreationWindowTest, EditingTheListOfColumns)
{
    open();
    const QStringList paper = aCreateTabeCls::FieldName("A_CLseet_QZ");
    click("CmdMoveFiled_1"); // nothing selected on the left: nothing happens
    EXPECT_TRUE(right().isEmpty());
    EXPECT_FALSE(enabled("CmdCreateOk"));

    // Adding copies the column and leaves it on the left, and duplicates are accepted: rows 1, 1
    // and 6 give a right list of three entries.
    clickRow("List1_0", 1);
    click("CmdMoveFiled_1");
    click("CmdMoveFiled_1"); // the same column again
    clickRow("List1_0", 6);
    click("CmdMoveFiled_1");
    EXPECT_EQ(right(), (QStringList{paper[1], paper[1], paper[6]}));
    EXPECT_TRUE(enabled("CmdCreateOk"));

    clickRow("List1_1", 2);
    click("CmdMove_1"); // up
    EXPECT_EQ(right(), (QStringList{paper[1], paper[6], paper[1]}));
    // The selection travels with the moved column, so the next press moves the same one again:
    // from row 1 to row 0, where a further press changes nothing.
    EXPECT_EQ(find<QListWidget>("List1_1")->currentRow(), 1);
    click("CmdMove_1");
    click("CmdMove_1"); // already at the top
    EXPECT_EQ(right(), (QStringList{paper[6], paper[1], paper[1]}));
    click("CmdMove_0"); // down
    EXPECT_EQ(right(), (QStringList{paper[1], paper[6], paper[1]}));
    click("CmdMoveFiled_2"); // remove the selected one
    EXPECT_EQ(right(), (QStringList{paper[1], paper[1]}));

    // Another table or category keeps the list; another tab or ">>" replaces it.
    chooseTable("ComTabe", 1);
    EXPECT_EQ(left(), aCreateTabeCls::FieldName("D_CLseet_QZ"));
    chooseTable("ComTabeType", 2);
    EXPECT_EQ(find<QComboBox>("ComTabe")->currentText(), "印刷开机费");
    EXPECT_EQ(right().size(), 2);
    // The whole left list takes the place of the two columns chosen before; it is not added after
    // them.
    click("CmdMoveFiled_0");
    EXPECT_EQ(right(), aCreateTabeCls::FieldName("A_YSkJ_QZ"));
    QTest::mouseClick(find<QTabBar>("SSTab1"), Qt::LeftButton, {}, find<QTabBar>("SSTab1")->tabRect(4).center());
    EXPECT_EQ(find<QComboBox>("ComTabeType")->currentText(), "印前制作");
    EXPECT_TRUE(right().isEmpty());
}

TEST_F(CreationWindowTest, CreatingTablesFromTheRightList)
{
    open();
    click("CmdCreateMdb");
    // The category comes first, because choosing one refills the table box and the index below
    // counts within that new list.
    chooseTable("ComTabeType", 3);
    chooseTable("ComTabe", 1); // 覆膜: per square metre by the factory rules
    EXPECT_EQ(left(), aCreateTabeCls::FieldName("B_GJfM2_QZ"));
    clickRow("List1_0", 2);
    click("CmdMoveFiled_1");
    clickRow("List1_0", 0);
    click("CmdMoveFiled_1");
    prompts.clear();
    click("CmdCreateOk");
    EXPECT_EQ(prompts.last().text, "创建数据表成功");
    EXPECT_EQ(tables(), QStringList{"B_GJfM2_QZ"});
    EXPECT_EQ(tablesInFile(), QStringList{"B_GJfM2_QZ"});
    EXPECT_FALSE(enabled("CmdCreateOk"));

    // Replacing it does not list it twice.
    click("CmdMoveFiled_0");
    // The answer has to be waiting before the click, since the question about the existing table
    // is asked and answered while the click is handled.
    prompts.setNextAnswer(PromptAnswer::Yes);
    click("CmdCreateOk");
    EXPECT_EQ(tables(), QStringList{"B_GJfM2_QZ"});

    // A column chosen twice is refused by the database, with a message.
    chooseTable("ComTabe", 0); // 烫金.压凸: by sheet size
    clickRow("List1_0", 0);
    click("CmdMoveFiled_1");
    click("CmdMoveFiled_1");
    prompts.clear();
    click("CmdCreateOk");
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().icon, PromptIcon::Critical);
    // The failed creation leaves no partial table behind: the file still holds just the earlier
    // one.
    EXPECT_EQ(tablesInFile(), QStringList{"B_GJfM2_QZ"});
}

TEST_F(CreationWindowTest, DeletingATable)
{
    installFactoryDatabase();
    open();
    auto* combo = find<QComboBox>("Combo2");
    // The name is typed into the box instead of picked; deletion goes by this text.
    combo->setEditText("A_CLseet_QZ");
    click("CmdDel"); // answered No
    EXPECT_EQ(prompts.last().text, "确定要删除 ' A_CLseet_QZ ' 数据表吗?    ");
    EXPECT_EQ(prompts.last().defaultAnswer, PromptAnswer::No) << "Enter keeps the table";
    EXPECT_EQ(prompts.last().title, "删除提示");
    EXPECT_TRUE(tablesInFile().contains("A_CLseet_QZ"));

    prompts.setNextAnswer(PromptAnswer::Yes);
    click("CmdDel");
    // Two prompts appear in this click, the question and then the result, so the last one is the
    // result.
    EXPECT_EQ(prompts.last().text, "成功删除");
    EXPECT_FALSE(tablesInFile().contains("A_CLseet_QZ"));
    EXPECT_TRUE(tables().contains("A_CLseet_QZ")); // listed until the window opens again

    // The name still stands in the box although the table has gone from the file, which leads to
    // the message for a missing table.
    prompts.setNextAnswer(PromptAnswer::Yes);
    click("CmdDel");
    EXPECT_EQ(prompts.last().text, "' A_CLseet_QZ ' 表不存在");
    EXPECT_EQ(prompts.last().title, "");
}

} // namespace
