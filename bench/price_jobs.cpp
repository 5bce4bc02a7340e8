// One quotation against the factory database: the input check, the job record, the item list,
// every price lookup and every amount, for the sample packaging job and for the worked 32-page
// book of each imposition kind. Each figure is the median of per-round ratios against work of
// the same kind that takes turns with it in the same run (ratio_report.h):
//
// - a quotation costs at most 3 × its own lookups asked in one reading, as it asks them: the
//   rest of it (check, job record, item list and every amount) at most twice its lookups (the
//   packaging job and the book with its cover apart);
// - a book with its cover apart costs at most 1.5 × the packaging job;
// - on a library with 100 × the rows of the factory library, the rows they want entered last,
//   the packaging job's lookups cost at most 1.5 × the same on the factory library, and so does
//   its quotation.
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

// The lookups of one quotation, asked again in one reading as the quotation asks them.
std::function<void()> lookupsInOneReading(Quotation& q)
{
    return [&q, calls = q.lookupsOfOneQuotation()] {
        PriceReading reading(*q.lookups);
        for (const auto& call : calls)
            call();
    };
}

// What pressing Done costs: check, read, list and price, the lookups in one read.
std::function<void()> quotationOf(Quotation& q, benchmark::State& state)
{
    return [&q, &state, ctx = q.context(*q.lookups)]() mutable {
        auto priced = q.job.quote(ctx, q.job.finishKind);
        if (!priced) state.SkipWithError("the input check refused the job");
        benchmark::DoNotOptimize(priced);
    };
}

// No message is expected while pricing; one would mean a missing price row.
void checkQuiet(benchmark::State& state, const std::vector<const Quotation*>& quotations)
{
    for (const Quotation* q : quotations)
        if (q->prompts.shown != 0) state.SkipWithError("a message was shown while pricing");
}

// Each quotation against its own lookups in one reading (what the rest of the quotation, the
// check, the job record, the item list and every amount, adds to them), and the book with its
// cover apart against the packaging job.
void BM_QuotationsAndTheirLookups(benchmark::State& state)
{
    try {
        Quotation packaging(packagingJob(), false);
        Quotation apart(workedBook(true), false);
        Quotation together(workedBook(false), false);
        const ratios::RoundTimes t =
            ratios::interleave(state, {
                                          {"packaging", quotationOf(packaging, state)},
                                          {"packaging_lookups", lookupsInOneReading(packaging)},
                                          {"book_apart", quotationOf(apart, state)},
                                          {"book_apart_lookups", lookupsInOneReading(apart)},
                                          {"book_together", quotationOf(together, state)},
                                      });
        checkQuiet(state, {&packaging, &apart, &together});
        state.counters["packaging_us"] = t.medianMicroseconds("packaging");
        state.counters["lookups_us"] = t.medianMicroseconds("packaging_lookups");
        state.counters["book_apart_us"] = t.medianMicroseconds("book_apart");
        state.counters["book_together_us"] = t.medianMicroseconds("book_together");
        state.counters["packaging_ratio"] = t.medianRatio("packaging", "packaging_lookups");
        state.counters["book_apart_ratio"] = t.medianRatio("book_apart", "book_apart_lookups");
        state.counters["book_to_packaging"] = t.medianRatio("book_apart", "packaging");
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}
BENCHMARK(BM_QuotationsAndTheirLookups)->Iterations(41)->UseManualTime()->Unit(benchmark::kMillisecond);

// The packaging job's lookups and its quotation on a library of 100 × the factory rows, the rows
// they want entered last, against the same on the factory library.
void BM_GrownLibrary(benchmark::State& state)
{
    try {
        Quotation factory(packagingJob(), false);
        Quotation grown(packagingJob(), true);
        const ratios::RoundTimes t = ratios::interleave(state, {
                                                                   {"lookups", lookupsInOneReading(factory)},
                                                                   {"grown_lookups", lookupsInOneReading(grown)},
                                                                   {"quotation", quotationOf(factory, state)},
                                                                   {"grown_quotation", quotationOf(grown, state)},
                                                               });
        checkQuiet(state, {&factory, &grown});
        state.counters["grown_lookups_us"] = t.medianMicroseconds("grown_lookups");
        state.counters["lookups_ratio"] = t.medianRatio("grown_lookups", "lookups");
        state.counters["quotation_ratio"] = t.medianRatio("grown_quotation", "quotation");
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}
BENCHMARK(BM_GrownLibrary)->Iterations(41)->UseManualTime()->Unit(benchmark::kMillisecond);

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
    using ratios::Ceiling;
    return ratios::runWithLimits(
        argc, argv,
        {
            Ceiling{"packaging quotation / its lookups in one reading", "BM_QuotationsAndTheirLookups",
                    "packaging_ratio", 3.0},
            Ceiling{"book, cover apart / its lookups in one reading", "BM_QuotationsAndTheirLookups",
                    "book_apart_ratio", 3.0},
            Ceiling{"book, cover apart / packaging quotation", "BM_QuotationsAndTheirLookups", "book_to_packaging",
                    1.5},
            Ceiling{"lookups, library of 100 x the rows / factory library", "BM_GrownLibrary", "lookups_ratio", 1.5},
            Ceiling{"packaging quotation, 100 x the rows / factory library", "BM_GrownLibrary", "quotation_ratio", 1.5},
        });
}
