/*
 * Runs PriceGridModel on tables supplied by FactoryCopy and compares what the model shows with
 * what the database holds, which factory.column and factory.count read separately. A test loads a
 * table, edits the cursor's row with setCellText or a given row with setData, and then submits,
 * refreshes or deletes. Edits wait in the model until submitAll, while deletions are written at
 * once. Cursor positions count from 1 but model rows and column lists count from 0, so position 2
 * is row 1 of an index and at(1) of a list.
 */
#include "editor/price_grid_model.h"
#include "factory_copy.h"
#include "platform/errors.h"
#include "pricingdb/database_file.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tarvex;
using editortest::FactoryCopy;

namespace {

class PriceGridModelTest : public ::testing::Test {
  protected:
    void load(const QString& table, const std::optional<PriceGridModel::Filter>& filter = std::nullopt)
    {
        model.load(factory.db(), table, filter);
    }

    // The model reads through this copy's database, so the copy is declared first: members are
    // destroyed in reverse order, and the model goes before the database does.
    FactoryCopy factory;
    PriceGridModel model;
    // Built last because it takes the model's address. Fatal mode aborts the test program at the
    // first broken model rule instead of only logging it.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

} // namespace

TEST_F(PriceGridModelTest, OnlyThePaperTableIsReadInIdOrder)
{
    load("A_CLseet_QZ");
    EXPECT_TRUE(model.selectSql().endsWith(" order by id"));
    EXPECT_EQ(model.recordCount(), factory.count("A_CLseet_QZ"));
    EXPECT_EQ(model.position(), 1);
    EXPECT_EQ(model.fields().value(12), "ID");
    for (const char* table : {"D_CLseet_QZ", "B_GJfM_QZ", "A_Opt_QZ"}) {
        load(table);
        EXPECT_FALSE(model.selectSql().contains("order by id", Qt::CaseInsensitive)) << table;
        EXPECT_EQ(model.recordCount(), factory.count(table)) << table;
    }
    // Rows come in stored order.
    load("B_GJfM_QZ");
    const QStringList sizes = factory.column("B_GJfM_QZ", "规格");
    for (int row = 0; row < model.recordCount(); row += 40)
        EXPECT_EQ(model.index(row, 1).data(Qt::EditRole).toString(), sizes.at(row));
}

TEST_F(PriceGridModelTest, TablesOutsideTheCatalogueAndUnknownFilterColumnsAreRefused)
{
    // The name has to match as a whole: the fourth entry begins with a table that loads in other
    // tests, yet the text after it makes it an unknown name. The one row still counted in A_Opt_QZ
    // at the end shows that the appended statement was not run.
    for (const char* table : {"SeetTmpTable", "B_iPass_QZ", "B_RepTable_QZ", "A_CLseet_QZ; DROP TABLE A_Opt_QZ", ""})
        EXPECT_THROW(load(table), OperationError) << table;
    // Set between brackets, this column name would close them early and read as [印刷开幅] = 1 OR
    // [印刷开幅], a condition of its own. A column name cannot be bound like a value, so an unknown
    // one has to be refused.
    EXPECT_THROW(load("G_BCGd_QZ", PriceGridModel::Filter{"印刷开幅] = 1 OR [印刷开幅", "x"}), OperationError);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.table(), "");
    EXPECT_EQ(factory.count("A_Opt_QZ"), 1);
}

TEST_F(PriceGridModelTest, TheFilterValueIsBound)
{
    load("G_BCGd_QZ", PriceGridModel::Filter{"印刷开幅", "正对开"});
    ASSERT_GT(model.recordCount(), 0);
    EXPECT_LT(model.recordCount(), factory.count("G_BCGd_QZ"));
    for (int row = 0; row < model.recordCount(); ++row)
        EXPECT_EQ(model.index(row, 1).data().toString(), "正对开");
    EXPECT_TRUE(model.selectSql().contains("= ?"));
    // Pasted into the statement, this text would give = 'x' OR '1'='1' and return every row. As a
    // bound value it is one odd string that no row holds, hence the count of 0.
    load("G_BCGd_QZ", PriceGridModel::Filter{"印刷开幅", "x' OR '1'='1"});
    EXPECT_EQ(model.recordCount(), 0);
    // A refresh keeps the filter.
    load("G_BCGd_QZ", PriceGridModel::Filter{"印刷开幅", "正对开"});
    const int shown = model.recordCount();
    model.refresh();
    EXPECT_EQ(model.recordCount(), shown);
}

TEST_F(PriceGridModelTest, EditsStayPendingUntilTheBatchUpdate)
{
    load("B_YSpY_QZ");
    const QStringList before = factory.column("B_YSpY_QZ", "八开机(元/千印)");
    ASSERT_GE(before.size(), 3);
    // setCellText writes to the row under the cursor, here at(1) of the column lists, while the
    // setData call names row 2, the third row. Two rows are thus waiting when the batch is sent.
    model.setPosition(2);
    EXPECT_TRUE(model.setCellText(2, "123.5"));
    EXPECT_TRUE(model.setData(model.index(2, 6), "备注'); DROP TABLE A_Opt_QZ; --"));
    EXPECT_FALSE(model.setCellText(2, "十二")) << "a word in a money column";
    EXPECT_TRUE(model.hasPendingChanges());
    EXPECT_EQ(model.cellText(2), "123.5");
    EXPECT_EQ(factory.column("B_YSpY_QZ", "八开机(元/千印)"), before);

    ASSERT_TRUE(model.submitAll().ok());
    EXPECT_FALSE(model.hasPendingChanges());
    EXPECT_EQ(factory.column("B_YSpY_QZ", "八开机(元/千印)").at(1), "123.5");
    EXPECT_EQ(factory.column("B_YSpY_QZ", "备注").at(2), "备注'); DROP TABLE A_Opt_QZ; --");
    EXPECT_EQ(factory.count("A_Opt_QZ"), 1);
    EXPECT_EQ(model.position(), 2);

    // A refresh drops what was not written.
    model.setCellText(2, "9");
    model.refresh();
    EXPECT_FALSE(model.hasPendingChanges());
    EXPECT_EQ(model.position(), 1);
    EXPECT_EQ(model.index(1, 2).data(Qt::EditRole).toString(), "123.5");
}

TEST_F(PriceGridModelTest, ARefusedBatchWritesNothingAndKeepsEveryEdit)
{
    load("D_YSkL_QZ");
    const QStringList dates = factory.column("D_YSkL_QZ", "执行日期");
    const QStringList prices = factory.column("D_YSkL_QZ", "毛料(元/开)");
    // The sound edit goes into the first row and the faulty one into the second, so a batch that
    // stopped at the fault without undoing its work would leave 7.5 in the table.
    model.setPosition(1);
    ASSERT_TRUE(model.setCellText(3, "7.5"));
    model.setPosition(2);
    ASSERT_TRUE(model.setCellText(0, "")); // a required column emptied

    const auto result = model.submitAll();
    EXPECT_EQ(result.status, PriceGridModel::CommitResult::Status::RequiredMissing);
    EXPECT_FALSE(result.error.isEmpty());
    // Told in our words; the engine's are for the log.
    EXPECT_FALSE(result.error.contains(QLatin1String("constraint"))) << result.error.toStdString();
    EXPECT_EQ(factory.column("D_YSkL_QZ", "毛料(元/开)"), prices);
    EXPECT_EQ(factory.column("D_YSkL_QZ", "执行日期"), dates);
    EXPECT_TRUE(model.hasPendingChanges());
    EXPECT_EQ(model.index(0, 3).data(Qt::EditRole).toString(), "7.5");
    EXPECT_EQ(model.index(1, 0).data(Qt::EditRole).toString(), "");

    // Mended, the same edits go through.
    model.setCellText(0, "2026-12-17");
    // The cursor has stayed on position 2 through the refusal, so the date just typed mended the
    // second row, and the 7.5 of the first goes out without being typed again.
    ASSERT_TRUE(model.submitAll().ok());
    EXPECT_EQ(factory.column("D_YSkL_QZ", "毛料(元/开)").at(0), "7.5");
    EXPECT_EQ(factory.column("D_YSkL_QZ", "执行日期").at(1), "2026-12-17");
}

TEST_F(PriceGridModelTest, AWriteChangesOnlyTheRowsItReadAsItReadThemOrNothing)
{
    // What another program may have left in a row, one value of each kind the engine stores:
    // a date as text, the largest whole number, money held as a whole number and as a fraction
    // no binary number holds exactly, a rate, nothing, an empty text and bytes.
    factory.exec("UPDATE [A_CLseet_QZ] SET [报价日期] = '2024-03-01', [克数] = 2147483647, [元/吨] = 6500, "
                 "[元/张] = 0.1 + 0.2, [元/平米] = NULL, [加工损耗比%] = 1.1, [备 注] = X'00FF' WHERE ID = 2");
    factory.exec("UPDATE [A_CLseet_QZ] SET [备 注] = '' WHERE ID = 3");
    load("A_CLseet_QZ");
    // The steps below use a position and an ID as the same number, which holds only if row 3,
    // position 4, carries ID 4.
    ASSERT_EQ(model.index(3, 12).data().toString(), "4");
    const QString replaced = pricingFile::librarySentence(FailureReason::Moved, factory.path());
    const auto origins = [&] { return factory.column("A_CLseet_QZ", "品牌/产地"); };

    // Read back and bound again, every value finds its row.
    for (const int row : {2, 3}) {
        model.setPosition(row);
        ASSERT_TRUE(model.setCellText(3, "别处"));
    }
    ASSERT_TRUE(model.submitAll().ok());
    // In SQL, = NULL is never true, so a plain comparison with the values read would miss row 2,
    // whose 元/平米 is NULL. mid(1, 2) takes positions 2 and 3.
    EXPECT_EQ(origins().mid(1, 2), QStringList({"别处", "别处"}));

    // Another program changes row 4 under the grid: the whole batch is refused, row 2's
    // update with it, and both edits wait.
    const QStringList stored = factory.column("A_CLseet_QZ", "元/吨");
    // Row 2 is unchanged in the database and its update would succeed alone; it is here to show
    // that it is undone when row 4 fails.
    for (const int row : {2, 4}) {
        model.setPosition(row);
        ASSERT_TRUE(model.setCellText(7, "4800"));
    }
    // The other program touches 元/张 while the grid's edit is in 元/吨. The refusal therefore depends
    // on the row being as it was read, not just on the edited cell.
    factory.exec("UPDATE [A_CLseet_QZ] SET [元/张] = 0.5 WHERE ID = 4");
    PriceGridModel::CommitResult result = model.submitAll();
    EXPECT_EQ(result.status, PriceGridModel::CommitResult::Status::Failed);
    EXPECT_TRUE(result.error.endsWith("无法保存数据表“A_CLseet_QZ”的更改:" + replaced)) << result.error.toStdString();
    EXPECT_EQ(factory.column("A_CLseet_QZ", "元/吨"), stored);
    EXPECT_TRUE(model.hasPendingChanges());
    EXPECT_EQ(model.index(1, 7).data(Qt::EditRole).toString(), "4800");
    EXPECT_EQ(model.index(3, 7).data(Qt::EditRole).toString(), "4800");

    // Neither that row nor, in a clearing, the rows before it are deleted.
    const int rows = factory.count("A_CLseet_QZ");
    model.setPosition(4);
    result = model.deleteCurrentRow();
    EXPECT_TRUE(result.error.endsWith("无法删除数据表“A_CLseet_QZ”中的这条数据:" + replaced))
        << result.error.toStdString();
    // Clearing would keep row 1 and delete the rest. Row 4 still differs from what the grid read,
    // so the count must not drop even by rows 2 and 3.
    result = model.deleteAllButFirst();
    EXPECT_TRUE(result.error.endsWith("无法清空数据表“A_CLseet_QZ”:" + replaced)) << result.error.toStdString();
    EXPECT_EQ(factory.count("A_CLseet_QZ"), rows);
    EXPECT_EQ(model.recordCount(), rows);

    // Read again, the grid writes what it now shows; a row removed meanwhile is no row to delete.
    model.refresh();
    factory.exec("DELETE FROM [A_CLseet_QZ] WHERE ID = 5");
    model.setPosition(5);
    result = model.deleteCurrentRow();
    EXPECT_TRUE(result.error.endsWith("无法删除数据表“A_CLseet_QZ”中的这条数据:" + replaced))
        << result.error.toStdString();
    // The refused deletion leaves the grid's row in place, one more than the table now holds,
    // until the next refresh.
    EXPECT_EQ(model.recordCount(), rows);
    model.refresh();
    ASSERT_TRUE(model.deleteAllButFirst().ok());
    EXPECT_EQ(factory.count("A_CLseet_QZ"), 1);
}

TEST_F(PriceGridModelTest, TheOfferedRowPastTheLastBecomesANewRow)
{
    load("C_CLdhL_QZ");
    const int rows = model.recordCount();
    model.moveLast();
    model.moveNext();
    EXPECT_TRUE(model.pastLast());
    EXPECT_EQ(model.position(), rows + 1);
    EXPECT_FALSE(model.setCellText(0, "2026-12-17")) << "no new row while adding is not allowed";

    model.setAllowAdding(true);
    // recordCount leaves out the offered row and rowCount includes it. With 10 records they give
    // 10 and 11 here, then 11 and 12 once the first cell is written, because a fresh offered row
    // follows the new record.
    EXPECT_EQ(model.rowCount(), rows + 1);
    EXPECT_EQ(model.headerData(rows, Qt::Vertical).toString(), "*");
    ASSERT_TRUE(model.setCellText(0, "2026-12-17"));
    EXPECT_EQ(model.recordCount(), rows + 1);
    EXPECT_EQ(model.rowCount(), rows + 2);
    EXPECT_FALSE(model.pastLast());
    for (const auto& [column, text] : std::vector<std::pair<int, QString>>{{1, "金"}, {5, "1.2"}, {6, "3"}})
        ASSERT_TRUE(model.setCellText(column, text));
    ASSERT_TRUE(model.submitAll().ok());
    EXPECT_EQ(factory.count("C_CLdhL_QZ"), rows + 1);
    EXPECT_EQ(factory.column("C_CLdhL_QZ", "颜色").last(), "金");
    EXPECT_NE(factory.column("C_CLdhL_QZ", "ID").last(), "<null>");
    EXPECT_EQ(model.index(rows, 8).data().toString(), factory.column("C_CLdhL_QZ", "ID").last());

    model.setAllowAdding(false);
    EXPECT_EQ(model.rowCount(), rows + 1);
}

TEST_F(PriceGridModelTest, ADeletionIsWrittenAtOnceAndTheCursorKeepsItsNumber)
{
    load("B_CLytM_QZ");
    QStringList kinds = factory.column("B_CLytM_QZ", "种类");
    ASSERT_GE(kinds.size(), 4);
    QSignalSpy moves(&model, &PriceGridModel::positionChanged);
    model.setPosition(2);
    ASSERT_TRUE(model.deleteCurrentRow().ok());
    // With the second row gone the third moves up under the same number: position 2 now shows the
    // old kinds.at(2). The list is shortened only after that comparison, as at(2) refers to the
    // old order.
    EXPECT_EQ(model.position(), 2);
    EXPECT_EQ(model.cellText(1), kinds.at(2));
    kinds.removeAt(1);
    EXPECT_EQ(factory.column("B_CLytM_QZ", "种类"), kinds);
    EXPECT_FALSE(model.hasPendingChanges());
    EXPECT_FALSE(moves.isEmpty());

    model.moveLast();
    ASSERT_TRUE(model.deleteCurrentRow().ok());
    // The number is kept here too: after deleting row n of n, position n lies one past the n - 1
    // rows left. Deleting there succeeds and removes nothing.
    EXPECT_TRUE(model.pastLast());
    kinds.removeLast();
    model.moveNext();
    EXPECT_TRUE(model.deleteCurrentRow().ok());
    EXPECT_EQ(factory.column("B_CLytM_QZ", "种类"), kinds) << "nothing to delete past the last row";
    EXPECT_EQ(model.recordCount(), kinds.size());
}

TEST_F(PriceGridModelTest, LayoutLocksAndFormatsShowInTheModel)
{
    load("A_CLseet_QZ");
    model.setColumnLayout(columnLayout::LayoutGridColumns("A_CLseet_QZ", model.fields()));
    model.setLockedColumns({1, 2});
    EXPECT_EQ(model.headerData(7, Qt::Horizontal).toString(), " * 元/吨");
    EXPECT_FALSE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model.flags(model.index(0, 3)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.setData(model.index(0, 1), "x"));
    model.setPosition(1);
    ASSERT_TRUE(model.setCellText(7, "4800"));
    EXPECT_EQ(model.index(0, 7).data().toString(), "4800.00");
    EXPECT_EQ(model.index(0, 7).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight, Qt::AlignRight);
}

TEST_F(PriceGridModelTest, ACellRefusesWhatItsColumnCannotHoldAndWhatItTakesIsSaved)
{
    load("A_CLseet_QZ");
    QSignalSpy refusals(&model, &PriceGridModel::cellRefused);
    // One character outside the basic plane: 14 characters to the table, 15 UTF-16 units.
    const QString kind = QString::fromUtf8("铜版纸").repeated(4) + QString::fromUtf8("铜𠀀");
    // One attempt: the column, the text typed and whether the cell should take it. The attempts
    // share row 0, so the last text taken in a column is the value submitted at the end.
    struct Typed {
        int column;
        QString text;
        bool taken;
    };
    // Commas count only as thousands separators, with groups of exactly three digits after a first
    // group that has no leading zero: 12,345.5 is taken, while 12,5 and 1,000,0 and 0,350 are not.
    // Full-width digits and commas are read like plain ones. Amounts also have an upper end,
    // between the last two full-width entries.
    const std::vector<Typed> typed = {
        {1, kind + QString::fromUtf8("纸"), false},
        {1, kind, true},
        {6, "2147483648", false},
        {6, "2147483647", true},
        {7, "-5", false},
        {7, "inf", false},
        {7, "1e308", false},
        {7, "1e3", false},
        {7, "1,000", true},
        {7, "12,345.5", true},
        {7, "１，０００", true},
        {7, "12,5", false},
        {7, "0,35", false},
        {7, "1,00", false},
        {7, "2,29", false},
        {7, "1,0,0,0", false},
        {7, "1,000,0", false},
        {7, "0,350", false},
        {7, "0,035", false},
        {7, "00,001", false},
        {7, "01,000", false},
        {7, "0.350", true},
        {7, "123,456", true},
        {7, "９２２３３７２０３６８５４７８", false},
        {7, "９２２，３３７，２０３，６８５，４７７", true},
        {10, "3.4e38", false},
        {10, "100000", true},
        {12, "99", false}, // the engine's own numbering
    };
    for (const Typed& t : typed) {
        SCOPED_TRACE(t.text.toStdString());
        const QModelIndex cell = model.index(0, t.column);
        const QString before = cell.data(Qt::EditRole).toString();
        refusals.clear();
        EXPECT_EQ(model.setData(cell, t.text), t.taken);
        if (t.taken) {
            EXPECT_TRUE(refusals.isEmpty());
            continue;
        }
        EXPECT_EQ(cell.data(Qt::EditRole).toString(), before);
        ASSERT_EQ(refusals.size(), 1);
        EXPECT_TRUE(refusals.at(0).at(0).toString().startsWith("[" + model.fields().at(t.column) + "] "));
    }
    EXPECT_FALSE(model.flags(model.index(0, 12)) & Qt::ItemIsEditable);

    // The table's own checks take every value the grid took.
    ASSERT_TRUE(model.submitAll().ok());
    EXPECT_EQ(model.index(0, 1).data(Qt::EditRole).toString(), kind);
    EXPECT_EQ(model.index(0, 6).data(Qt::EditRole).toLongLong(), 2147483647);
    EXPECT_EQ(model.index(0, 7).data(Qt::EditRole).toDouble(), 922337203685477.0);
    // Offered for editing as a cell takes it, so that Enter on it changes nothing.
    EXPECT_EQ(model.index(0, 10).data(Qt::EditRole).toString(), "100000");
    refusals.clear();
    for (int column : {7, 10}) {
        const QModelIndex cell = model.index(0, column);
        // Writing back the offered text must be accepted and must not count as a change. An amount
        // this large offered in exponent form would be refused, as 1e3 was above.
        EXPECT_TRUE(model.setData(cell, cell.data(Qt::EditRole))) << column;
    }
    EXPECT_TRUE(refusals.isEmpty());
    EXPECT_FALSE(model.hasPendingChanges());
}
