// The engine's guard over the price tables, tried through every lookup it wraps: whichever
// lookup answers a price no price can be, in whichever job asks it, the quotation stops there.
#include "engine/book_pricing.h"
#include "engine/product_pricing.h"
#include "fake_price_lookups.h"
#include "sample_book.h"
#include "sample_jobs.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

using namespace tarvex;
using namespace tarvex::testing;

namespace {

const char* const kLookups[] = {"GetFilmPrice",     "GetPlatePrice",    "GetFormePrice",      "GetDieFormePrice",
                                "GetStartupFee",    "GetPrintPrice",    "GetSpotPrintPrice",  "GetCutPriceSheet",
                                "GetCutPricePiece", "GetLaminatePrice", "GetBackingPrice",    "GetVarnishPrice",
                                "GetFoilPrice",     "GetTexturePrice",  "GetDieCutPrice",     "GetGluePrice",
                                "GetBagPrice",      "GetDesignPrice",   "GetProductionPrice", "GetAlbumDesignPrice",
                                "GetProofPrice",    "GetTypesetPrice",  "GetBindingPrice",    "GetCoverFormePrice"};

// The factory's rules, with nothing included in another price, so that a job asks every table
// it can.
OptionArray rulesAskingEveryTable()
{
    OptionArray options = optionsWith();
    for (const auto& [slot, value] : kOptionDefaults)
        options.set(slot, value.toString());
    for (const Opt included :
         {Opt::FilmIncluded, Opt::CorrugatedIncluded, Opt::FoilIncluded, Opt::EmbossingFormeIncluded,
          Opt::TextureFormeIncluded, Opt::ReliefFormeIncluded, Opt::StartupIncludesPlates, Opt::StartupIncludesFilms})
        options.set(included, QStringLiteral("No"));
    return options;
}

// A job as the window holds it when 完 成 is pressed, and the quotation of it.
struct Job {
    const char* name;
    std::function<bool(AmountHarness&)> fill; // false when the job could not be laid out
    bool book;
    const char* finishKind;
};

void packaging(AmountHarness& h, const char* productType)
{
    samples::fillPackagingJob(h.frm);
    h.frm.StrComYStype.setText(QString::fromUtf8(productType));
}

const Job kJobs[] = {
    {"packaging",
     [](AmountHarness& h) {
         packaging(h, "包装(普通)");
         return true;
     },
     false, "上光油"},
    {"gift bag",
     [](AmountHarness& h) {
         packaging(h, "礼品袋");
         return true;
     },
     false, "上光油"},
    {"label",
     [](AmountHarness& h) {
         packaging(h, "标签广告类");
         return true;
     },
     false, "上光油"},
    {"packaging, typeset and textured",
     [](AmountHarness& h) {
         packaging(h, "包装(普通)");
         h.frm.StrComYJ[JobCombo::Prepress].setText(QStringLiteral("文字稿排版"));
         h.frm.strOpt[SurfaceFinish::Varnish].setValue(0);
         h.frm.strOpt[SurfaceFinish::Texture].setValue(1);
         h.frm.StrComGy.setText(QStringLiteral("整版"));
         return true;
     },
     false, "压纹"},
    {"book, cover apart", [](AmountHarness& h) { return samples::fillWorkedBook(h.frm, h.state.bookHandOver, true); },
     true, ""},
    {"book imposed together",
     [](AmountHarness& h) { return samples::fillWorkedBook(h.frm, h.state.bookHandOver, false); }, true, ""},
};

// Prices the job with every lookup answering 10 but `impossible`, which answers -800; the
// lookups asked, in order. Throws what the quotation throws.
std::vector<QString> quote(const Job& job, const QString& impossible, AmountHarness& h)
{
    EXPECT_TRUE(job.fill(h)) << job.name;
    for (const char* lookup : kLookups)
        h.lookups.set(lookup, 10);
    if (!impossible.isEmpty()) h.lookups.set(impossible, -800);
    const QString finish = QString::fromUtf8(job.finishKind);
    const auto rows = job.book ? bookCost::quoteBookJob(h.ctx, finish) : productCost::quoteProductJob(h.ctx, finish);
    EXPECT_TRUE(rows.has_value()) << job.name << ": " << h.prompts.shownTexts().join('\n').toStdString();
    std::vector<QString> asked;
    for (const FakePriceLookups::Call& call : h.lookups.calls())
        asked.push_back(call.lookup);
    return asked;
}

} // namespace

// Every lookup that a single product or a book asks is tried with a price below 0: the quotation
// stops at it, names its table, and asks nothing after it. Between them the jobs ask every
// lookup there is, so no lookup can pass such a price unguarded.
TEST(PriceGuard, EveryLookupOfEveryJobStopsAtAPriceBelowZero)
{
    std::set<QString> tried;
    for (const Job& job : kJobs) {
        SCOPED_TRACE(job.name);
        std::set<QString> asked;
        try {
            AmountHarness h(rulesAskingEveryTable());
            for (const QString& lookup : quote(job, {}, h))
                asked.insert(lookup);
        } catch (const OperationError& e) {
            ADD_FAILURE() << "the job is not priced: " << e.message().toStdString();
            continue;
        }
        for (const QString& lookup : asked) {
            SCOPED_TRACE(lookup.toStdString());
            AmountHarness h(rulesAskingEveryTable());
            try {
                (void)quote(job, lookup, h);
                ADD_FAILURE() << "the quotation went on past a price of -800";
            } catch (const OperationError& e) {
                EXPECT_EQ(e.kind(), OperationError::Kind::Conversion);
                EXPECT_TRUE(e.message().contains(QStringLiteral("是“-800”,不能小于0。计算已停止")))
                    << e.message().toStdString();
            }
            ASSERT_FALSE(h.lookups.calls().empty());
            EXPECT_EQ(h.lookups.calls().back().lookup, lookup) << "nothing is asked after it";
            EXPECT_TRUE(h.prompts.shown().empty()) << h.prompts.shownTexts().join('\n').toStdString();
            tried.insert(lookup);
        }
    }
    QStringList untried;
    for (const char* lookup : kLookups)
        if (!tried.count(QString::fromUtf8(lookup))) untried << lookup;
    EXPECT_TRUE(untried.isEmpty()) << "no job asks " << untried.join(", ").toStdString();
}
