// Time of one single-product quotation against the factory database: the input check, the
// job record, the item list, every price lookup and every amount of a typical packaging
// job. Recalculation feels instant while this stays well under a millisecond.
//
//   price_packaging_job [--db=<pricing database>] [benchmark options]
//
// Without --db it uses the factory database that the build lays out in the program folder.

#include "engine/engine_state.h"
#include "engine/fixed_lists.h"
#include "engine/job_record.h"
#include "engine/product_items.h"
#include "engine/product_pricing.h"
#include "platform/install_settings.h"
#include "pricingdb/price_db.h"
#include "pricingdb/sql_price_lookups.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

using namespace tarvex;

namespace {

QString g_databasePath = QStringLiteral(TARVEX_PROGRAM_DIR "/Vellumkit/AccMdb/DOReviZiri.mdb");
const QString kInstallation = QStringLiteral(TARVEX_PROGRAM_DIR "/installation.ini");

// No message is expected while pricing this job; one would mean a missing price row.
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

void setRow(ControlArray& row, std::initializer_list<const char*> texts)
{
    int i = 0;
    for (const char* t : texts)
        row.at(i++).setText(QString::fromUtf8(t));
}

// 10000 boxes of 350 g 白卡纸 mounted on 白板纸, 4 + 0 colours with one spot colour, 4 up on a
// 4开 sheet, laminated, gold foil, embossed, varnished, die-cut and glued; designed, made
// and press-proofed: 27 rows in the five panels.
void fillPackagingJob(QuoteForm& f)
{
    f.StrComYStype.setText(QStringLiteral("包装(普通)"));
    setRow(f.strTxtYS, {"10000", "4", "0", "1"});
    f.LabZs[Coverage::Product].setCaption(QStringLiteral("1/4面积以下"));
    setRow(f.strTxtYSpS, {"4", "0", "4"});
    setRow(f.StrComYJ, {"对开机", "四色机", "设计制作", "印刷打样"});
    f.labSelKF.setCaption(QStringLiteral("正度"));
    f.SizeModeText = QStringLiteral("标准");
    f.StrComCL[Material::Paper].setText(QStringLiteral("白卡纸"));
    f.StrSeetGG[SheetSize::Paper].setText(QStringLiteral("1092*787"));
    setRow(f.strTxtSeet, {"", "", "", "350", "3", "", "7600", "0"});
    f.StrComCL[Material::Backing].setText(QStringLiteral("白板纸"));
    f.StrSeetGG[SheetSize::Backing].setText(QStringLiteral("自定"));
    setRow(f.strTxtBK, {"", "", "", "300", "3", "", "4800", "0"});
    f.StrComCL[Material::Film].setText(QStringLiteral("光膜"));
    setRow(f.strTxtFM, {"1.5", "5", "16", "0.0137"});
    f.StrComCL[Material::Foil].setText(QStringLiteral("金色"));
    setRow(f.strTxtTJ, {"20", "10", "1.8"});
    f.strCheYT.setValue(1);
    f.strTxtYT.setText(QStringLiteral("10"));
    f.strChe[FinishSwitch::DieCutting].setValue(1);
    f.strChe[FinishSwitch::SurfaceFinishing].setValue(1);
    f.strOpt[SurfaceFinish::Varnish].setValue(1);
    f.StrComGy.setText(QStringLiteral("光油"));
}

// The factory database copied aside, opened, its pricing rules loaded, and the job filled in
// a form as the window would hold it.
struct Quotation {
    Quotation()
    {
        if (!QFileInfo::exists(g_databasePath)) throw std::runtime_error("no pricing database; build factory_database");
        const QString copy = folder.filePath(QStringLiteral("DOReviZiri.mdb"));
        if (!QFile::copy(g_databasePath, copy)) throw std::runtime_error("cannot copy the pricing database");
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        db.open(copy, InstallSettings::loadFrom(kInstallation).databasePassword());
        db.LoadOptions(options);
        lookups = std::make_unique<SqlPriceLookups>(db.database(), prompts, options);
        jobLists::InitCombos(form, options);
        fillPackagingJob(form);
    }

    productCost::AmountContext context() { return {form, state, options, *lookups, prompts}; }

    QTemporaryDir folder;
    PriceDb db;
    OptionArray options;
    CountingPrompts prompts;
    std::unique_ptr<SqlPriceLookups> lookups;
    QuoteForm form;
    EngineState state;
};

void reportRows(benchmark::State& state, std::size_t rows, const Quotation& q)
{
    state.counters["rows"] = double(rows);
    state.counters["quotations/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    if (q.prompts.shown != 0) state.SkipWithError("a message was shown while pricing");
}

// What pressing Done costs: check, read, list and price.
void BM_QuotePackagingJob(benchmark::State& state)
{
    try {
        Quotation q;
        auto ctx = q.context();
        std::size_t rows = 0;
        for (auto _ : state) {
            auto priced = productCost::quoteProductJob(ctx, QStringLiteral("上光油"));
            if (!priced) {
                state.SkipWithError("the input check refused the job");
                break;
            }
            rows = priced->size();
            benchmark::DoNotOptimize(priced);
        }
        reportRows(state, rows, q);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}
BENCHMARK(BM_QuotePackagingJob)->Unit(benchmark::kMicrosecond);

// The rows alone, for a job already read: the lookups and the amounts.
void BM_PriceItemList(benchmark::State& state)
{
    try {
        Quotation q;
        auto ctx = q.context();
        productCost::ReadJob(q.form, q.state, q.form.SheetCounts, q.form.SizeModeText);
        const QStringList items = jobLists::BuildItemsProduct(q.form, q.options, QStringLiteral("上光油"));
        std::size_t rows = 0;
        for (auto _ : state) {
            auto priced = productCost::priceProductJob(ctx, items);
            rows = priced.size();
            benchmark::DoNotOptimize(priced);
        }
        reportRows(state, rows, q);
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
