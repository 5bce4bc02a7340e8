#include "cost_panels_fixture.h"

#include <QSqlDatabase>
#include <QSqlQuery>

using namespace tarvex;
using tarvex::testing::CostPanelsFixture;

// Done reads the pricing library in one read, from the first lookup to the last, and leaves it
// free for another program's write whichever way the calculation ends, before any message that
// closes it waits for the user.
namespace {

class DoneReadingTest : public CostPanelsFixture {
  protected:
    void SetUp() override
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kOther);
        db.setDatabaseName(library);
        // Another program that does not wait for the library.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        ASSERT_TRUE(db.open());
        prompts.onShow = [this](const PromptRequest&) { libraryWhenShown << (canWrite() ? "free" : "held"); };
    }
    void TearDown() override { QSqlDatabase::removeDatabase(kOther); }

    bool canWrite()
    {
        QSqlQuery query(QSqlDatabase::database(kOther));
        if (!query.exec(QStringLiteral("BEGIN EXCLUSIVE"))) return false;
        query.exec(QStringLiteral("ROLLBACK"));
        return true;
    }
    void changeLibrary(const QString& sql)
    {
        QSqlQuery query(QSqlDatabase::database(kOther));
        ASSERT_TRUE(query.exec(sql)) << sql.toStdString();
    }

    static inline const QString kOther = QStringLiteral("other-program");
    // For each message shown, whether another program could write the library meanwhile.
    QStringList libraryWhenShown;
};

TEST_F(DoneReadingTest, APricedJobHoldsTheLibraryBetweenItsLookupsAndFreesItAtTheEnd)
{
    open();
    fillFullPackagingJob();
    // A paper without its price is told halfway, among the materials, after most lookups; a
    // printing price the library lacks is told at the end.
    samples::setRow(f().strTxtSeet, {"", "", "", "350", "3", "", "0", "0"});
    changeLibrary(QStringLiteral("UPDATE [B_YSpY_QZ] SET [项目] = '~' || [项目]"));
    calculate();
    ASSERT_EQ(prompts.shown().size(), 2u) << prompts.shownTexts().join('\n').toStdString();
    EXPECT_TRUE(prompts.shown()[0].text.startsWith("数据库缺乏必要参数"));
    EXPECT_TRUE(prompts.shown()[1].text.contains("印刷:印刷")) << prompts.shown()[1].text.toStdString();
    EXPECT_EQ(libraryWhenShown, (QStringList{"held", "free"}));
    EXPECT_TRUE(canWrite());
}

TEST_F(DoneReadingTest, ARefusedCheckAndAnErrorLeaveTheLibraryFree)
{
    open();
    fillFullPackagingJob();
    f().strTxtYS[JobRow::Quantity].setText(QStringLiteral("0"));
    calculate();
    ASSERT_EQ(libraryWhenShown.size(), 1);
    EXPECT_EQ(libraryWhenShown.last(), "free");
    EXPECT_TRUE(canWrite());

    // A price table gone from the library ends the calculation halfway with a message.
    f().strTxtYS[JobRow::Quantity].setText(samples::kPackagingQuantity);
    quotation->releasePriceLookups();
    changeLibrary(QStringLiteral("ALTER TABLE [B_YSpY_QZ] RENAME TO [B_YSpY_QZ_gone]"));
    calculate();
    ASSERT_EQ(libraryWhenShown.size(), 2);
    EXPECT_EQ(libraryWhenShown.last(), "free");
    EXPECT_EQ(prompts.last().icon, PromptIcon::Critical);
    EXPECT_TRUE(canWrite());
}

} // namespace
