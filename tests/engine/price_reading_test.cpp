#include "engine/book_pricing.h"
#include "engine/product_pricing.h"
#include "engine_fixtures.h"
#include "factory_database.h"
#include "pricingdb/database_file.h"
#include "recorded_lookups.h"
#include "sample_book.h"
#include "sample_jobs.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <memory>

using namespace tarvex;
using namespace tarvex::testing;

// What a quotation asks of the price tables, and how it reads them: a counted number of lookups,
// all in one read of the library that ends whichever way the quotation does.
namespace {

// A second connection to the library, as another program would hold it, that does not wait.
class OtherProgram {
  public:
    explicit OtherProgram(const QString& path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        EXPECT_TRUE(db.open());
    }
    ~OtherProgram() { QSqlDatabase::removeDatabase(kName); }

    // Whether it could write now: a write needs every reader gone from the file.
    bool canWrite()
    {
        QSqlDatabase db = QSqlDatabase::database(kName);
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("BEGIN EXCLUSIVE"))) return false;
        query.exec(QStringLiteral("ROLLBACK"));
        return true;
    }

  private:
    static inline const QString kName = QStringLiteral("other-program");
};

struct QuotationReading : ::testing::Test, FactoryDatabase {
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(open());
        form = std::make_unique<LoadedForm>(options);
        recorded = std::make_unique<samples::RecordedLookups>(*lookups);
        other = std::make_unique<OtherProgram>(db.path());
    }

    std::optional<std::vector<costRows::PricedRow>> quotePackaging()
    {
        samples::fillPackagingJob(form->form);
        costRows::AmountContext ctx{form->form, state, options, *recorded, prompts};
        return productCost::quoteProductJob(ctx, QStringLiteral("上光油"));
    }
    std::optional<std::vector<costRows::PricedRow>> quoteBook()
    {
        EXPECT_TRUE(samples::fillWorkedBook(form->form, state.bookHandOver, true));
        costRows::AmountContext ctx{form->form, state, options, *recorded, prompts};
        return bookCost::quoteBookJob(ctx, QString());
    }

    std::unique_ptr<LoadedForm> form;
    EngineState state;
    std::unique_ptr<samples::RecordedLookups> recorded;
    std::unique_ptr<OtherProgram> other;
};

} // namespace

// A lookup more per quotation is a cost of every Done: a change that adds one says so here.
TEST_F(QuotationReading, TheSampleJobsTakeTheirCountedLookups)
{
    ASSERT_TRUE(quotePackaging().has_value());
    EXPECT_EQ(recorded->count(), 19) << "the sample packaging job";
    EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();

    recorded->clear();
    form = std::make_unique<LoadedForm>(options);
    ASSERT_TRUE(quoteBook().has_value());
    EXPECT_EQ(recorded->count(), 20) << "the worked book, its cover apart";
    EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();

    // The plain sample book, without design, proofs or finishing.
    recorded->clear();
    form = std::make_unique<LoadedForm>(options);
    EngineState plain;
    samples::fillApartBook(form->form, plain.bookHandOver);
    costRows::AmountContext ctx{form->form, plain, options, *recorded, prompts};
    ASSERT_TRUE(bookCost::quoteBookJob(ctx, QString()).has_value());
    EXPECT_EQ(recorded->count(), 11) << "the sample book";
}

TEST_F(QuotationReading, EveryLookupOfAQuotationReadsInOneReadingThatEndsWithIt)
{
    for (const bool book : {false, true}) {
        SCOPED_TRACE(book ? "book" : "packaging");
        recorded->clear();
        form = std::make_unique<LoadedForm>(options);
        int heldAfter = 0;
        recorded->afterLookup = [&](int) { heldAfter += other->canWrite() ? 0 : 1; };
        ASSERT_TRUE(book ? quoteBook().has_value() : quotePackaging().has_value());
        EXPECT_EQ(heldAfter, recorded->count()) << "another program's write waits from the first lookup on";
        EXPECT_TRUE(other->canWrite()) << "and no longer once the quotation is priced";
    }
}

TEST_F(QuotationReading, TheReadingEndsOnEveryWayOut)
{
    // The check refuses the job: nothing was read.
    samples::fillPackagingJob(form->form);
    form->form.strTxtYS[JobRow::Quantity].setText(QString());
    costRows::AmountContext ctx{form->form, state, options, *recorded, prompts};
    EXPECT_FALSE(productCost::quoteProductJob(ctx, QStringLiteral("上光油")).has_value());
    EXPECT_EQ(recorded->count(), 0);
    EXPECT_TRUE(other->canWrite());

    // A table that cannot be read ends the calculation with an error halfway through.
    {
        QSqlQuery query(db.database());
        ASSERT_TRUE(query.exec(QStringLiteral("ALTER TABLE [B_YSpY_QZ] RENAME TO [B_YSpY_QZ_old]")));
    }
    prompts.clear();
    form = std::make_unique<LoadedForm>(options);
    EXPECT_THROW(quotePackaging(), OperationError);
    EXPECT_GT(recorded->count(), 0);
    EXPECT_TRUE(other->canWrite());

    // A missing price is told after the reading, so the message holds nothing while it waits.
    {
        QSqlQuery query(db.database());
        ASSERT_TRUE(query.exec(QStringLiteral("ALTER TABLE [B_YSpY_QZ_old] RENAME TO [B_YSpY_QZ]")));
        ASSERT_TRUE(query.exec(QStringLiteral("UPDATE [B_YSpY_QZ] SET [项目] = '~' || [项目]")));
    }
    struct WritableWhenShown final : PromptService {
        OtherProgram& other;
        bool writable = false;
        int shown = 0;
        explicit WritableWhenShown(OtherProgram& o) : other(o) {}
        PromptAnswer show(const PromptRequest&) override
        {
            ++shown;
            writable = other.canWrite();
            return PromptAnswer::Ok;
        }
        std::optional<QString> askText(const TextRequest&) override { return std::nullopt; }
    } watching(*other);
    form = std::make_unique<LoadedForm>(options);
    samples::fillPackagingJob(form->form);
    costRows::AmountContext watched{form->form, state, options, *recorded, watching};
    ASSERT_TRUE(productCost::quoteProductJob(watched, QStringLiteral("上光油")).has_value());
    EXPECT_EQ(watching.shown, 1);
    EXPECT_TRUE(watching.writable);
}

// A library the program may not write (a read-only share, another user's file) still quotes,
// and gives the same prices.
TEST_F(QuotationReading, ALibraryOpenedReadOnlyStillQuotes)
{
    const auto writable = quotePackaging();
    ASSERT_TRUE(writable.has_value());

    const QString name = QStringLiteral("read-only-library");
    {
        QSqlDatabase readOnly = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        readOnly.setDatabaseName(db.path());
        readOnly.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        ASSERT_TRUE(readOnly.open());
        SqlPriceLookups readOnlyLookups(readOnly, prompts, options);
        form = std::make_unique<LoadedForm>(options);
        samples::fillPackagingJob(form->form);
        EngineState readState;
        costRows::AmountContext ctx{form->form, readState, options, readOnlyLookups, prompts};
        const auto rows = productCost::quoteProductJob(ctx, QStringLiteral("上光油"));
        ASSERT_TRUE(rows.has_value());
        ASSERT_EQ(rows->size(), writable->size());
        for (std::size_t i = 0; i < rows->size(); ++i) {
            EXPECT_EQ((*rows)[i].item, (*writable)[i].item);
            EXPECT_EQ((*rows)[i].amount, (*writable)[i].amount) << (*rows)[i].item.toStdString();
        }
        EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    }
    QSqlDatabase::removeDatabase(name);
}
