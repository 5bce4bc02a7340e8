// Time of one quotation against the factory database: the input check, the job record, the
// item list, every price lookup and every amount, for a typical packaging job and for a
// 32-page book of each imposition kind with its cover and an extra plate. Recalculation feels
// instant while these stay well under a millisecond; a book should cost no more than half as
// much again as the packaging job.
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
#include "pricingdb/sql_price_lookups.h"
#include "sample_book.h"
#include "sample_jobs.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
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

using samples::setRow;

void fillPackagingJob(QuoteForm& f, EngineState&)
{
    samples::fillPackagingJob(f);
}

// A book of 3000 copies, 16开 on 正度 sheets, 32 pages in all, as the book window hands it
// over and the main window holds it, on the sample book's papers: inner pages on one 对开 sheet
// in four colours and 8 more on an extra 4开 plate; designed, made and proofed, laminated, die-cut
// and perfect bound.
void fillBook(QuoteForm& f, BookHandOver& h, bool coverApart)
{
    h.BookInnerFigures[InnerFigure::PagesPlaced] = 16;
    h.BookInnerFigures[InnerFigure::PrintingSheets] = 1;
    h.BookInnerFigures[InnerFigure::FullSheets] = 0.5f;
    h.BookInnerPlateFigures[PlateFigure::Plates] = 8;
    h.BookInnerPlateFigures[PlateFigure::ColourImpressions] = 8;
    h.BookInnerPlateFigures[PlateFigure::Films] = 32;
    auto& e = h.BookExtraPlateFigures;
    e[ExtraPlateFigure::PagesPlaced] = 8;
    e[ExtraPlateFigure::PrintingSheets] = 1;
    e[ExtraPlateFigure::FullSheets] = 0.25f;
    e[ExtraPlateFigure::Division] = 4;
    e[ExtraPlateFigure::Colours] = 4;
    e[ExtraPlateFigure::Plates] = 8;
    e[ExtraPlateFigure::ColourImpressions] = 8;
    e[ExtraPlateFigure::Films] = 16;
    h.BookBlankFigures[BlankFigure::Pages] = 4;
    h.BookBlankFigures[BlankFigure::FullSheets] = 0.0625f;
    BookSummaryFields summary{"混拼", "3000", "16", "正度", "28", "2", "4", "2", "32:4:0", "0", "?", false};
    if (coverApart) {
        h.BookCoverFigures[CoverFigure::UpCount] = 4;
        h.BookCoverFigures[CoverFigure::PrintingSheets] = 0.25f;
        h.BookCoverFigures[CoverFigure::FullSheets] = 0.0625f;
        h.BookCoverPlateFigures[PlateFigure::Plates] = 4;
        h.BookCoverPlateFigures[PlateFigure::ColourImpressions] = 1;
        h.BookCoverPlateFigures[PlateFigure::Films] = 4;
        summary.Mode = QStringLiteral("单拼");
        summary.CoverSheetKai = QStringLiteral("4");
        summary.ColourA = QStringLiteral("4:4:0:0?28:4:0");
        summary.ColourB = QStringLiteral("0?0");
    }
    if (h.complete(3000, coverApart, false, summary, QString::fromUtf8(samples::kBookSize)) !=
        BookHandOver::Completion::HandedOver)
        throw std::runtime_error("the book was not handed over");

    f.StrComYStype.setText(QStringLiteral("书版"));
    f.BookImpositionText = summary.Mode;
    f.strTxtYSpS[SheetRow::Division].setText(QStringLiteral("16"));
    f.labSelKF.setCaption(QStringLiteral("正度"));
    setRow(f.StrSeetGG, {samples::kFullSheet, samples::kFullSheet});
    setRow(f.strTxtSeet, samples::kCoverBoardRow);
    setRow(f.strTxtBK, samples::kInnerPaperRow);
    if (coverApart) {
        setRow(f.strTxtYS, {"3000", "4/0", "0", "0"});
        setRow(f.strTxtFNx, {"4", "4"});
        setRow(f.strTxtNx, {"28", "2", "4"});
        setRow(f.StrComYJ, {"对开机", "四色机", "设计制作", "数码打样", "四开机", "四色机"});
        setRow(f.StrComCL, {"白卡纸", "胶版纸", "光膜", "无"});
    } else {
        setRow(f.strTxtYS, {"3000", "4", "0", "0"});
        setRow(f.strTxtFNx, {"32", "2"});
        setRow(f.StrComYJ, {"对开机", "四色机", "设计制作", "数码打样", "对开机", "四色机"});
        setRow(f.StrComCL, {"胶版纸", "无", "光膜", "无"});
        setRow(f.strTxtSeet, samples::kInnerPaperRow);
    }
    setRow(f.strTxtFM, samples::kFilmRow);
    f.strChe[FinishSwitch::DieCutting].setValue(1);
    f.StrComBook.setText(QStringLiteral("简装"));
    f.OptPJZ[BindingMethod::PerfectBound].setValue(1);
    f.BindingMethodText = QStringLiteral("胶订");
    f.BookProofText = QStringLiteral("全部打样");
}

// The factory database copied aside, opened, its pricing rules loaded, and a job filled in a
// form as the window would hold it.
struct Quotation {
    explicit Quotation(const std::function<void(QuoteForm&, EngineState&)>& fill)
    {
        if (!QFileInfo::exists(g_databasePath)) throw std::runtime_error("no pricing database; build factory_database");
        const QString copy = folder.filePath(QStringLiteral("DOReviZiri.mdb"));
        if (!QFile::copy(g_databasePath, copy)) throw std::runtime_error("cannot copy the pricing database");
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        db.open(copy, InstallSettings::loadFrom(kInstallation).databasePassword());
        db.LoadOptions(options);
        lookups = std::make_unique<SqlPriceLookups>(db.database(), prompts, options);
        jobLists::InitCombos(form, options);
        fill(form, state);
    }

    costRows::AmountContext context() { return {form, state, options, *lookups, prompts}; }

    QTemporaryDir folder;
    PriceDb db;
    OptionArray options;
    CountingPrompts prompts;
    std::unique_ptr<SqlPriceLookups> lookups;
    QuoteForm form;
    EngineState state;
};

using Quote = std::optional<std::vector<costRows::PricedRow>> (*)(costRows::AmountContext&, const QString&);

// What pressing Done costs: check, read, list and price.
void quoteJob(benchmark::State& state, const std::function<void(QuoteForm&, EngineState&)>& fill, Quote quote,
              const QString& finishKind)
{
    try {
        Quotation q(fill);
        auto ctx = q.context();
        std::size_t rows = 0;
        for (auto _ : state) {
            auto priced = quote(ctx, finishKind);
            if (!priced) {
                state.SkipWithError("the input check refused the job");
                break;
            }
            rows = priced->size();
            benchmark::DoNotOptimize(priced);
        }
        state.counters["rows"] = double(rows);
        state.counters["quotations/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
        if (q.prompts.shown != 0) state.SkipWithError("a message was shown while pricing");
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

void BM_QuotePackagingJob(benchmark::State& state)
{
    quoteJob(state, fillPackagingJob, productCost::quoteProductJob, QStringLiteral("上光油"));
}
BENCHMARK(BM_QuotePackagingJob)->Unit(benchmark::kMicrosecond);

void BM_QuoteBookTogether(benchmark::State& state)
{
    quoteJob(
        state, [](QuoteForm& f, EngineState& s) { fillBook(f, s.bookHandOver, false); }, bookCost::quoteBookJob,
        QString());
}
BENCHMARK(BM_QuoteBookTogether)->Unit(benchmark::kMicrosecond);

void BM_QuoteBookCoverApart(benchmark::State& state)
{
    quoteJob(
        state, [](QuoteForm& f, EngineState& s) { fillBook(f, s.bookHandOver, true); }, bookCost::quoteBookJob,
        QString());
}
BENCHMARK(BM_QuoteBookCoverApart)->Unit(benchmark::kMicrosecond);

// The rows alone, for a packaging job already read: the lookups and the amounts.
void BM_PriceItemList(benchmark::State& state)
{
    try {
        Quotation q(fillPackagingJob);
        auto ctx = q.context();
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
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
