/*
 * Checks how aCreateTabeCls makes a database file and a table inside it, with ScriptedPrompts
 * answering its questions and recording what it shows. The CreateMdb tests work in an empty
 * temporary folder, the CreateTab tests on the price database that PriceDbTest provides. Failure
 * is reported in two ways: making a file sets a flag, making a table throws. The table tests close
 * m_db before the creator gets the path, and open it again where they look at the result. An
 * answer has to be set before the call that asks for it.
 */
#include "price_db_fixture.h"

#include "platform/errors.h"
#include "pricingdb/create_tables.h"
#include "pricingdb/database_file.h"
#include "pricingdb/schema.h"
#include "support/scripted_services.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace tarvex;
using namespace tarvex::dbtest;
using tarvex::testing::ScriptedPrompts;

namespace {

// Both questions are compared whole, so the blanks at the end are part of the expected text.
const QString kReplaceDatabase = QStringLiteral("该数据库已经存在,如替换,将丧失原有所有数据,继续吗?    ");
const QString kReplaceTable = QStringLiteral("该数据表已存在,如果要替换,那么原有数据将全部消失!继续吗?   ");

QByteArray contentOf(const QString& path)
{
    // A file that cannot be opened reads as empty, the same as one with no bytes.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class CreateMdb : public ::testing::Test {
  protected:
    QString path() const { return m_dir.filePath(QStringLiteral("DOReviZiri.mdb")); }
    QTemporaryDir m_dir;
    // Has to stand before m_creator, whose initializer uses it; what the creator shows is read
    // back from here.
    ScriptedPrompts m_prompts;
    aCreateTabeCls m_creator{m_prompts, kFixturePassword};
};

class CreateTab : public PriceDbTest {
  protected:
    ScriptedPrompts m_prompts;
    aCreateTabeCls m_creator{m_prompts, kFixturePassword};
};

} // namespace

TEST_F(CreateMdb, MakesAnEmptyDatabaseWithoutPasswordAndSaysSo)
{
    bool failed = false;
    m_creator.CreateMdb(failed, path());
    EXPECT_FALSE(failed);
    ASSERT_EQ(m_prompts.shown().size(), 1u);
    EXPECT_EQ(m_prompts.last().text, QStringLiteral("数据库创建成功!"));
    EXPECT_EQ(m_prompts.last().icon, PromptIcon::None);
    EXPECT_TRUE(m_prompts.last().title.isEmpty());

    // Made without a password: any password opens it, and it holds no tables yet.
    PriceDb db;
    db.open(path(), QStringLiteral("whatever"));
    EXPECT_TRUE(db.tableNames().isEmpty());
}

TEST_F(CreateMdb, ExistingFileIsKeptOnNoAndReplacedOnYes)
{
    bool failed = false;
    m_creator.CreateMdb(failed, path());
    {
        // A table goes in first, so that the old content can be told from a fresh database: after
        // Yes no table may be left. This creator shows its messages through the same m_prompts,
        // hence the clearing below.
        aCreateTabeCls creator(m_prompts, kFixturePassword);
        QString state;
        creator.CreateTab(QStringLiteral("A_BCfL_QZ"), aCreateTabeCls::FieldName(QStringLiteral("A_BCfL_QZ")), path(),
                          state);
    }
    const QByteArray before = contentOf(path());
    m_prompts.clear();

    m_prompts.setNextAnswer(PromptAnswer::No);
    m_creator.CreateMdb(failed, path());
    EXPECT_FALSE(failed);
    ASSERT_EQ(m_prompts.shown().size(), 1u);
    EXPECT_EQ(m_prompts.last().text, kReplaceDatabase);
    EXPECT_EQ(m_prompts.last().defaultAnswer, PromptAnswer::No) << "Enter keeps the database";
    EXPECT_EQ(m_prompts.last().title, QStringLiteral("提示"));
    EXPECT_EQ(m_prompts.last().icon, PromptIcon::Question);
    EXPECT_EQ(m_prompts.last().buttons, PromptButtons::YesNo);
    // Comparing every byte also catches a rewrite that would leave the tables alone.
    EXPECT_EQ(contentOf(path()), before);

    m_prompts.setNextAnswer(PromptAnswer::Yes);
    m_creator.CreateMdb(failed, path());
    EXPECT_FALSE(failed);
    EXPECT_EQ(m_prompts.last().text, QStringLiteral("数据库创建成功!"));
    PriceDb db;
    db.open(path(), kFixturePassword);
    EXPECT_TRUE(db.tableNames().isEmpty());
}

TEST_F(CreateMdb, FailureIsReportedOnlyThroughTheFlag)
{
    bool failed = false;
    // The parent folder does not exist, so the file cannot be made. There is no exception and no
    // message: a caller that ignores the flag learns nothing.
    m_creator.CreateMdb(failed, m_dir.filePath(QStringLiteral("no such folder/DOReviZiri.mdb")));
    EXPECT_TRUE(failed);
    EXPECT_TRUE(m_prompts.shown().empty());
}

TEST_F(CreateTab, StatesForNewReplacedAndKeptTables)
{
    const QStringList specs = aCreateTabeCls::FieldName(QStringLiteral("A_BCfL_QZ"));
    // Without the table the first call has nothing to replace, so it shows the success message
    // alone and leaves state empty.
    ASSERT_TRUE(m_db.deleteTable(QStringLiteral("A_BCfL_QZ")));
    m_db.close();

    QString state;
    m_creator.CreateTab(QStringLiteral("A_BCfL_QZ"), specs, m_copy.path(), state);
    EXPECT_EQ(state, QString());
    ASSERT_EQ(m_prompts.shown().size(), 1u);
    EXPECT_EQ(m_prompts.last().text, QStringLiteral("创建数据表成功"));
    EXPECT_TRUE(m_prompts.last().title.isEmpty());

    m_db.open(m_copy.path(), kFixturePassword);
    // One row serves as the mark: it must still be there after No and be gone after Yes.
    execSql(QStringLiteral("INSERT INTO \"A_BCfL_QZ\" VALUES ('2024-01-01', NULL, 8, NULL)"));
    m_db.close();

    m_prompts.clear();
    m_prompts.setNextAnswer(PromptAnswer::No);
    m_creator.CreateTab(QStringLiteral("A_BCfL_QZ"), specs, m_copy.path(), state);
    EXPECT_EQ(state, QStringLiteral("2"));
    ASSERT_EQ(m_prompts.shown().size(), 1u) << "no success message when the table is kept";
    EXPECT_EQ(m_prompts.last().text, kReplaceTable);
    EXPECT_EQ(m_prompts.last().defaultAnswer, PromptAnswer::No) << "Enter keeps the table";
    EXPECT_EQ(m_prompts.last().title, QStringLiteral("创建数据表"));
    EXPECT_EQ(m_prompts.last().icon, PromptIcon::Question);
    m_db.open(m_copy.path(), kFixturePassword);
    EXPECT_EQ(rowsOf(QStringLiteral("A_BCfL_QZ")).size(), 1);
    m_db.close();

    state.clear();
    m_prompts.setNextAnswer(PromptAnswer::Yes);
    m_creator.CreateTab(QStringLiteral("A_BCfL_QZ"), specs, m_copy.path(), state);
    EXPECT_EQ(state, QStringLiteral("1"));
    EXPECT_EQ(m_prompts.last().text, QStringLiteral("创建数据表成功"));
    m_db.open(m_copy.path(), kFixturePassword);
    EXPECT_TRUE(rowsOf(QStringLiteral("A_BCfL_QZ")).isEmpty());
    QSqlDatabase db = m_db.database();
    EXPECT_EQ(pricingFile::columnNames(db, QStringLiteral("A_BCfL_QZ")),
              (QStringList{"生效开始日期", "收费规则", "元/P(16开)", "备注"}));
}

TEST_F(CreateTab, ColumnsComeOutInListOrderFromAnySubset)
{
    m_db.close();
    QString state;
    // The text before the first bar becomes the column name. The list runs 备注, 执行日期 and the table
    // has to keep that order.
    m_creator.CreateTab(QStringLiteral("新表_QZ"), {"备注|Memo|3|Null|Null", "执行日期|Text|2|12|Null"}, m_copy.path(),
                        state);
    m_db.open(m_copy.path(), kFixturePassword);
    QSqlDatabase db = m_db.database();
    EXPECT_EQ(pricingFile::columnNames(db, QStringLiteral("新表_QZ")), (QStringList{"备注", "执行日期"}));
    EXPECT_EQ(m_db.tableNames().last(), QStringLiteral("新表_QZ"));
}

TEST_F(CreateTab, ReplacementThatCannotBeMadeKeepsTheOldTableAndItsRows)
{
    execSql(QStringLiteral("INSERT INTO \"A_BCfL_QZ\" VALUES ('2024-01-01', NULL, 8, NULL)"));
    m_db.close();
    const QString spec = QStringLiteral("生效开始日期|Text|2|12|Null");

    // The same column twice (">" clicked twice): the engine refuses the new table.
    QString state;
    m_prompts.setNextAnswer(PromptAnswer::Yes);
    // Yes has already been given when the engine refuses, so the old table must survive a
    // replacement that fails midway. state stays empty, which is also its value for a new table:
    // the exception, not state, tells failure from success.
    EXPECT_THROW(m_creator.CreateTab(QStringLiteral("A_BCfL_QZ"), {spec, spec}, m_copy.path(), state), OperationError);
    EXPECT_EQ(state, QString());

    // An empty list is refused before anything is asked.
    m_prompts.clear();
    EXPECT_THROW(m_creator.CreateTab(QStringLiteral("A_BCfL_QZ"), {}, m_copy.path(), state), OperationError);
    EXPECT_TRUE(m_prompts.shown().empty());

    m_db.open(m_copy.path(), kFixturePassword);
    // rowsOf joins the four cells with bars and writes NULL as nothing, so '2024-01-01', NULL, 8,
    // NULL reads 2024-01-01||8|. Both refused calls have left that row as it was.
    EXPECT_EQ(rowsOf(QStringLiteral("A_BCfL_QZ")), QStringList{QStringLiteral("2024-01-01||8|")});
}

TEST_F(CreateTab, WrongPasswordOrMissingFileFailsBeforeAnyQuestion)
{
    m_db.close();
    aCreateTabeCls wrong(m_prompts, QStringLiteral("not-the-one"));
    QString state;
    EXPECT_THROW(wrong.CreateTab(QStringLiteral("A_BCfL_QZ"), {"x|Text|3|4|Null"}, m_copy.path(), state),
                 WrongPasswordError);
    const QString missing = m_copy.dir() + QStringLiteral("/missing.mdb");
    EXPECT_THROW(m_creator.CreateTab(QStringLiteral("A_BCfL_QZ"), {"x|Text|3|4|Null"}, missing, state), OperationError);
    // The refused call must not leave a new file at the path either.
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_TRUE(m_prompts.shown().empty());
}
