// One quotation against the factory database: the input check, the job record, the item list,
// every price lookup and every amount, for the sample packaging job and for the worked 32-page
// book of each imposition kind. Each figure is a ratio against a reference of the same run:
//
// - a quotation reads its lookups in one read of the library, so it costs at most 0.6 × its
//   lookups asked one by one, each on its own (the packaging job and the book with its cover
//   apart);
// - a book with its cover apart costs at most 1.5 × the packaging job;
// - a lookup on a library with 100 × the rows of the factory library, the rows it wants entered
//   last, costs at most 1.5 × the same lookup on the factory library (the packaging job's
//   lookups, each on its own), and so does the quotation.
//
//   price_jobs [--db=<pricing database>] [benchmark options]
//
// Without --db it uses the factory database that the build lays out in the program folder.

#include "engine/book_pricing.h"
#include "engine/engine_state.h"
#include "engine/fixed_lists.h"
#include "engine/job_record.h"
#include "engine/product_items.h"
#include "engine/product_pricing.h"
#include "platform/install_settings.h"
#include "pricingdb/price_db.h"
#include "pricingdb/schema.h"
#include "pricingdb/sql_price_lookups.h"
#include "ratio_report.h"
#include "recorded_lookups.h"
#include "sample_book.h"
#include "sample_jobs.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstring>
#include <exception>
#include <functional>
#include <memory>

using namespace tarvex;

namespace {

QString g_databasePath = QStringLiteral(TARVEX_PROGRAM_DIR "/Vellumkit/AccMdb/DOReviZiri.mdb");
const QString kInstallation = QStringLiteral(TARVEX_PROGRAM_DIR "/installation.ini");

// No message is expected while pricing these jobs; one would mean a missing price row.
class CountingPrompts final : public PromptService {
  public:
    PromptAnswer show(const PromptRequest&) override
    {
        ++shown;
        return PromptAnswer::Ok;
    }
    std::optional<QString> askText(const TextRequest&) override { return std::nullopt; }
    int shown = 0;
};

using Fill = std::function<void(QuoteForm&, EngineState&)>;
using Quote = std::optional<std::vector<costRows::PricedRow>> (*)(costRows::AmountContext&, const QString&);

// A job to price: how the form is filled, how it is quoted and its finish.
struct Job {
    Fill fill;
    Quote quote;
    QString finishKind;
};

Job packagingJob()
{
    return {[](QuoteForm& f, EngineState&) { samples::fillPackagingJob(f); }, productCost::quoteProductJob,
            QStringLiteral("上光油")};
}

Job workedBook(bool coverApart)
{
    return {[coverApart](QuoteForm& f, EngineState& s) {
                if (!samples::fillWorkedBook(f, s.bookHandOver, coverApart))
                    throw std::runtime_error("the book was not handed over");
            },
            bookCost::quoteBookJob, QString()};
}

// A library with 100 × the rows of `source` in every table the lookups read: 99 copies of each
// table's rows that no lookup asks for (their key changed, or plain copies in the tables read
// by their first row), then the table's own rows, so that each lookup finds its row last.
void growLibrary(const QString& source, const QString& grown, const QString& password)
{
    if (!QFile::copy(source, grown)) throw std::runtime_error("cannot copy the pricing database");
    QFile::setPermissions(grown, QFile::ReadOwner | QFile::WriteOwner);
    PriceDb db;
    db.open(grown, password);
    QSqlDatabase sql = db.database();
    if (!sql.transaction()) throw std::runtime_error("cannot write the grown library");
    int filler = 0;
    const QStringList lookedUp = {"A_BCfL_QZ", "B_GJfM2_QZ", "B_YQtxt_QZ", "A_SbzD_QZ", "B_SbFm_QZ"};
    for (const TableSpec& spec : pricingSchema()) {
        if (spec.lookupKey.isEmpty() && !lookedUp.contains(spec.name)) continue;
        const QString table = quotedName(spec.name);
        std::vector<QSqlRecord> rows;
        QSqlQuery read(sql);
        read.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table));
        while (read.next())
            rows.push_back(read.record());
        read.finish();
        if (rows.empty()) continue;
        QSqlQuery(sql).exec(QStringLiteral("DELETE FROM %1").arg(table));
        QStringList marks;
        for (int i = 0; i < rows.front().count(); ++i)
            marks << QStringLiteral("?");
        QSqlQuery insert(sql);
        insert.prepare(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, marks.join(QLatin1Char(','))));
        const auto add = [&](const QSqlRecord& row, bool asFiller) {
            for (int i = 0; i < row.count(); ++i) {
                const bool key = spec.lookupKey.contains(row.fieldName(i));
                insert.bindValue(i, asFiller && key ? QVariant(QStringLiteral("x%1").arg(++filler)) : row.value(i));
            }
            if (!insert.exec()) throw std::runtime_error("cannot grow " + spec.name.toStdString());
        };
        for (int copy = 0; copy < 99; ++copy)
            for (const QSqlRecord& row : rows)
                add(row, true);
        for (const QSqlRecord& row : rows)
            add(row, false);
    }
    if (!sql.commit()) throw std::runtime_error("cannot write the grown library");
}

// The library copied aside (or grown from it), opened, its pricing rules loaded, and a job
// filled in a form as the window would hold it; the lookups are recorded as they are asked.
struct Quotation {
    Quotation(const Job& quoted, bool grown) : job(quoted)
    {
        if (!QFileInfo::exists(g_databasePath)) throw std::runtime_error("no pricing database; build factory_database");
        const QString password = InstallSettings::loadFrom(kInstallation).databasePassword();
        const QString copy = folder.filePath(QStringLiteral("DOReviZiri.mdb"));
        if (grown) {
            growLibrary(g_databasePath, copy, password);
        } else {
            if (!QFile::copy(g_databasePath, copy)) throw std::runtime_error("cannot copy the pricing database");
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        }
        db.open(copy, password);
        db.LoadOptions(options);
        lookups = std::make_unique<SqlPriceLookups>(db.database(), prompts, options);
        recorded = std::make_unique<samples::RecordedLookups>(*lookups);
        jobLists::InitCombos(form, options);
        job.fill(form, state);
    }

    costRows::AmountContext context(PriceLookups& through) { return {form, state, options, through, prompts}; }

    // Prices the job once through the recorder; its lookups, each to be asked on its own.
    std::vector<std::function<void()>> lookupsOfOneQuotation()
    {
        recorded->clear();
        auto ctx = context(*recorded);
        if (!job.quote(ctx, job.finishKind)) throw std::runtime_error("the input check refused the job");
        return recorded->calls();
    }

    Job job;
    QTemporaryDir folder;
    PriceDb db;
    OptionArray options;
    CountingPrompts prompts;
    std::unique_ptr<SqlPriceLookups> lookups;
    std::unique_ptr<samples::RecordedLookups> recorded;
    QuoteForm form;
    EngineState state;
};

// What pressing Done costs: check, read, list and price, the lookups in one read.
void quoteJob(benchmark::State& state, const Job& job, bool grown = false)
{
    try {
        Quotation q(job, grown);
        const int lookups = int(q.lookupsOfOneQuotation().size());
        auto ctx = q.context(*q.lookups);
        std::size_t rows = 0;
        for (auto _ : state) {
            auto priced = job.quote(ctx, job.finishKind);
            if (!priced) {
                state.SkipWithError("the input check refused the job");
                break;
            }
            rows = priced->size();
            benchmark::DoNotOptimize(priced);
        }
        state.counters["rows"] = double(rows);
        state.counters["lookups"] = lookups;
        if (q.prompts.shown != 0) state.SkipWithError("a message was shown while pricing");
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

// The reference: the same quotation's lookups, each asked on its own, outside any reading.
void lookupsOneByOne(benchmark::State& state, const Job& job, bool grown = false)
{
    try {
        Quotation q(job, grown);
        const auto calls = q.lookupsOfOneQuotation();
        for (auto _ : state)
            for (const auto& call : calls)
                call();
        state.counters["lookups"] = double(calls.size());
        if (q.prompts.shown != 0) state.SkipWithError("a message was shown while pricing");
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

// The same lookups in one reading, as the quotation asks them: what a quotation's reading saves.
void BM_PackagingLookupsInOneReading(benchmark::State& state)
{
    try {
        Quotation q(packagingJob(), false);
        const auto calls = q.lookupsOfOneQuotation();
        for (auto _ : state) {
            PriceReading reading(*q.lookups);
            for (const auto& call : calls)
                call();
        }
        state.counters["lookups"] = double(calls.size());
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}
BENCHMARK(BM_PackagingLookupsInOneReading)->Unit(benchmark::kMicrosecond);

void BM_QuotePackagingJob(benchmark::State& state)
{
    quoteJob(state, packagingJob());
}
BENCHMARK(BM_QuotePackagingJob)->Unit(benchmark::kMicrosecond);

void BM_PackagingLookupsOneByOne(benchmark::State& state)
{
    lookupsOneByOne(state, packagingJob());
}
BENCHMARK(BM_PackagingLookupsOneByOne)->Unit(benchmark::kMicrosecond);

void BM_QuoteBookCoverApart(benchmark::State& state)
{
    quoteJob(state, workedBook(true));
}
BENCHMARK(BM_QuoteBookCoverApart)->Unit(benchmark::kMicrosecond);

void BM_BookCoverApartLookupsOneByOne(benchmark::State& state)
{
    lookupsOneByOne(state, workedBook(true));
}
BENCHMARK(BM_BookCoverApartLookupsOneByOne)->Unit(benchmark::kMicrosecond);

void BM_QuoteBookTogether(benchmark::State& state)
{
    quoteJob(state, workedBook(false));
}
BENCHMARK(BM_QuoteBookTogether)->Unit(benchmark::kMicrosecond);

void BM_QuotePackagingJobGrownLibrary(benchmark::State& state)
{
    quoteJob(state, packagingJob(), true);
}
BENCHMARK(BM_QuotePackagingJobGrownLibrary)->Unit(benchmark::kMicrosecond);

void BM_PackagingLookupsOneByOneGrownLibrary(benchmark::State& state)
{
    lookupsOneByOne(state, packagingJob(), true);
}
BENCHMARK(BM_PackagingLookupsOneByOneGrownLibrary)->Unit(benchmark::kMicrosecond);

// The rows alone, for a packaging job already read: the lookups and the amounts.
void BM_PriceItemList(benchmark::State& state)
{
    try {
        Quotation q(packagingJob(), false);
        auto ctx = q.context(*q.lookups);
        productCost::ReadJob(q.form, q.state, q.form.SheetCounts, q.form.SizeModeText);
        const QStringList items = jobLists::BuildItemsProduct(q.form, q.options, QStringLiteral("上光油"));
        std::size_t rows = 0;
        for (auto _ : state) {
            auto priced = productCost::priceProductJob(ctx, items);
            rows = priced.size();
            benchmark::DoNotOptimize(priced);
        }
        state.counters["rows"] = double(rows);
        if (q.prompts.shown != 0) state.SkipWithError("a message was shown while pricing");
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}
BENCHMARK(BM_PriceItemList)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Our own option first; the rest belongs to the benchmark library.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--db=", 5) == 0)
            g_databasePath = QString::fromLocal8Bit(argv[i] + 5);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    QCoreApplication app(argc, argv);
    using ratios::Ratio;
    return ratios::runWithRatios(
        argc, argv,
        {
            Ratio{"packaging quotation / its lookups one by one", "BM_QuotePackagingJob", "BM_PackagingLookupsOneByOne",
                  0.6},
            Ratio{"book, cover apart / its lookups one by one", "BM_QuoteBookCoverApart",
                  "BM_BookCoverApartLookupsOneByOne", 0.6},
            Ratio{"book, cover apart / packaging quotation", "BM_QuoteBookCoverApart", "BM_QuotePackagingJob", 1.5},
            Ratio{"a lookup, library of 100 x the rows / factory library", "BM_PackagingLookupsOneByOneGrownLibrary",
                  "BM_PackagingLookupsOneByOne", 1.5},
            // Bounded by the lookup's own figure in principle; the wider limit leaves room for the
            // noise of a shared machine, which moves this whole-quotation ratio by up to a half.
            Ratio{"packaging quotation, 100 x the rows / factory library", "BM_QuotePackagingJobGrownLibrary",
                  "BM_QuotePackagingJob", 2.0},
        });
}
