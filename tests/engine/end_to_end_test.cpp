#include "engine/product_pricing.h"
#include "engine_fixtures.h"
#include "factory_database.h"
#include "fake_price_lookups.h"
#include "sample_jobs.h"
#include "support/price_printers.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

using namespace tarvex;
using namespace tarvex::testing;
using costRows::PricedRow;

// The sample packaging job quoted from input to rows against the factory database the build lays
// out, with its own pricing rules: every row the job needs finds its price.
namespace {

struct FactoryDatabaseJob : ::testing::Test, FactoryDatabase {
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(open());
        form = std::make_unique<LoadedForm>(options);
        samples::fillPackagingJob(form->form);
    }

    std::optional<std::vector<PricedRow>> quote()
    {
        costRows::AmountContext ctx{form->form, state, options, *lookups, prompts};
        return productCost::quoteProductJob(ctx, QStringLiteral("上光油"));
    }

    std::unique_ptr<LoadedForm> form;
    EngineState state;
};

// Every row of the quote has its quantity, unit, unit price and amount, and nothing was missing.
void expectEveryRowPriced(const std::optional<std::vector<PricedRow>>& rows, const ScriptedPrompts& prompts,
                          const OptionArray& options)
{
    ASSERT_TRUE(rows.has_value()) << prompts.shownTexts().join('\n').toStdString();
    EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    for (const PricedRow& row : *rows) {
        const std::string name = (row.category + ":" + row.item).toStdString();
        if (row.item == "其它") continue;
        if (row.item == costRows::kStartupFeeItem) {
            EXPECT_GT(row.amount, num::Money()) << "the fee of a job within the threshold";
            continue;
        }
        EXPECT_GT(row.result.quantity, 0.0f) << name;
        EXPECT_FALSE(row.result.unit.isEmpty()) << name;
        // The factory rules include the laminating film in the lamination price.
        if (row.item == "覆盖膜" && options[Opt::FilmIncluded] == "yes") {
            EXPECT_TRUE(row.result.unitPrice.isZero()) << name;
            continue;
        }
        EXPECT_GT(row.result.unitPrice, num::Money()) << name;
        EXPECT_GT(row.amount, num::Money()) << name;
    }
}

} // namespace

TEST_F(FactoryDatabaseJob, EveryRowOfAPackagingJobIsPriced)
{
    const auto rows = quote();
    expectEveryRowPriced(rows, prompts, options);
    ASSERT_TRUE(rows.has_value());
    QStringList items;
    for (const PricedRow& row : *rows)
        items << row.category + ":" + row.item;
    EXPECT_EQ(items, QStringList({"YQ:设计费", "YQ:制作费", "YQ:打样费", "GJ:裱背纸", "GJ:覆膜",   "GJ:烫金",
                                  "GJ:压凸",   "GJ:上光油", "GJ:模切",   "GJ:粘盒",   "GJ:其它",   "YS:印刷开机费",
                                  "YS:开料",   "YS:印刷",   "YS:专色印", "YS:其它",   "BC:菲林片", "BC:PS  版",
                                  "BC:烫金版", "BC:压凸版", "BC:钢刀版", "CL:纸张",   "CL:背纸",   "CL:覆盖膜",
                                  "CL:电化铝", "CL:管理费", "CL:其它"}));
}

// Coated paper and coated board, the stock of most boxes and brochures, are in the factory
// price list at grammages on either side of the 200 g the printing price changes at.
TEST_F(FactoryDatabaseJob, ACoatedPaperJobIsPricedFromTheFactoryRecords)
{
    const struct {
        const char* kind;
        int grammage;
        double printingPrice; // a thousand impressions on the 对开机
    } cases[] = {{"铜版纸", 157, 40}, {"铜版纸", 250, 55}, {"铜版卡", 300, 55}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.grammage));
        QSqlQuery record(db.database());
        ASSERT_TRUE(record.prepare(QStringLiteral("SELECT \"元/吨\", \"加工损耗比%\" FROM A_CLseet_QZ "
                                                  "WHERE \"品 种\" = ? AND \"克数\" = ? AND \"规 格\" = ?")));
        record.addBindValue(QString::fromUtf8(c.kind));
        record.addBindValue(c.grammage);
        record.addBindValue(QString::fromUtf8(samples::kFullSheet));
        ASSERT_TRUE(record.exec() && record.next()) << "no factory record";
        const double perTonne = record.value(0).toDouble();
        EXPECT_GE(perTonne, 6000);
        EXPECT_LE(perTonne, 9000);

        form = std::make_unique<LoadedForm>(options);
        samples::fillPackagingJob(form->form);
        QuoteForm& f = form->form;
        f.StrComCL[Material::Paper].setText(QString::fromUtf8(c.kind));
        f.strTxtSeet[PaperRow::Weight].setText(QString::number(c.grammage));
        f.strTxtSeet[PaperRow::PerTonne].setText(record.value(0).toString());
        f.strTxtSeet[PaperRow::Spoilage].setText(record.value(1).toString());
        prompts.clear();
        const auto rows = quote();
        expectEveryRowPriced(rows, prompts, options);
        ASSERT_TRUE(rows.has_value());
        for (const PricedRow& row : *rows) {
            if (row.item == "纸张") {
                EXPECT_EQ(row.result.note, QString::fromUtf8(c.kind));
                EXPECT_GT(row.result.unitPrice, num::Money());
            }
            if (row.item == "印刷") {
                EXPECT_EQ(row.result.unitPrice, num::Money::fromDouble(c.printingPrice));
            }
        }
    }
}

TEST_F(FactoryDatabaseJob, EveryRowHasItsUnitAndAmountFromTheFactoryPrices)
{
    // Each figure follows from one cell of the factory price list, so a column read in the
    // place of another changes a row here.
    const struct {
        const char* row;
        float quantity;
        const char* unit;
        double unitPrice;
        double amount;
    } expected[] = {
        {"YQ:设计费", 1, "个", 800, 800},          // 设计, 包装类
        {"YQ:制作费", 4, "P", 150, 600},           // 制作, 包装类; 4 x 4 colours / 4开
        {"YQ:打样费", 1, "P(4色+出片)", 495, 495}, // 4 colours x 120 + 1 page of film at 15
        {"GJ:裱背纸", 554, "平米", 0.4, 221.6},    // 版纸类 per m2
        {"GJ:覆膜", 554, "平米", 0.4, 221.6},      // 光膜 per m2, film included
        {"GJ:烫金", 2.576f, "千印张", 80, 206.08}, // by sheet size, 4-7开
        {"GJ:压凸", 2.576f, "千印张", 70, 180.32}, // by sheet size, 4-7开
        {"GJ:上光油", 552, "平米", 0.25, 138},     // 光油 per m2, above its minimum of 80
        {"GJ:模切", 2.576f, "千印张", 85, 218.96}, // 4-7开, 121-350 g
        {"GJ:粘盒", 1, "万个", 300, 300},          // 机粘, 16开以下
        {"GJ:其它", 0, "", 0, 0},
        {"YS:印刷开机费", 0, "", 0, 600},          // 四色机 on the 对开机
        {"YS:开料", 1, "按最低", 30, 30},          // 2.58 reams x 4 cuts x 1.2 stays below 30
        {"YS:印刷", 7.72f, "千色印", 55, 424.6},   // over 200 g on the 对开机
        {"YS:专色印", 2.58f, "千色印", 70, 180.6}, // 1/4面积以下 on a 对开 press
        {"YS:其它", 0, "", 0, 0},
        {"BC:菲林片", 4, "P", 8, 32},
        {"BC:PS  版", 4, "块", 35, 140},           // 对开 PS plate
        {"BC:烫金版", 1, "按最低", 50, 50},        // 80 cm2 x 0.2 below the minimum
        {"BC:压凸版", 1, "按最低", 60, 60},        // 40 cm2 x 0.25 below the minimum
        {"BC:钢刀版", 1, "块", 165.8, 165.8},      // 正4开: 149 + 3 further ups x 5.6
        {"CL:纸张", 644, "全张", 2.2861, 1474.76}, // 0.3008 kg a sheet at 7600 a tonne
        {"CL:背纸", 644, "全张", 1.2374, 798.56},  // 0.2578 kg a sheet at 4800 a tonne
        {"CL:覆盖膜", 7.96f, "公斤", 0, 0},        // the film is in the lamination price
        {"CL:电化铝", 22, "平方米", 1.8, 39.6},
        {"CL:管理费", 2271.646f, "提取率", 0.15, 340.75}, // 15 % of the paper
        {"CL:其它", 0, "", 0, 0},
    };
    const auto rows = quote();
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), std::size(expected));
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const PricedRow& row = (*rows)[i];
        const auto& e = expected[i];
        SCOPED_TRACE(e.row);
        EXPECT_EQ(row.category + ":" + row.item, QString::fromUtf8(e.row));
        EXPECT_FLOAT_EQ(row.result.quantity, e.quantity);
        EXPECT_EQ(row.result.unit, QString::fromUtf8(e.unit));
        EXPECT_EQ(row.result.unitPrice, num::Money::fromDouble(e.unitPrice));
        EXPECT_EQ(row.amount, num::Money::fromDouble(e.amount));
    }
}

TEST_F(FactoryDatabaseJob, AFilmTheLaminationTableHasNoColumnForIsListedAfterTheQuote)
{
    form->form.StrComCL[Material::Film].setText("其它膜");
    const auto rows = quote();
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, "定价标准库中没有下列项目的单价,它们已按 0 计算,这份报价并不完整:\n\n"
                                   "后加工:覆膜\n\n请在定价标准库中补上这些价格后重新计算。");
    EXPECT_EQ(prompts.last().title, "提示");
    EXPECT_EQ(prompts.last().icon, PromptIcon::Exclamation);
    const auto lamination =
        std::find_if(rows->begin(), rows->end(), [](const PricedRow& row) { return row.item == "覆膜"; });
    ASSERT_NE(lamination, rows->end());
    EXPECT_TRUE(lamination->amount.isZero());
}

TEST_F(FactoryDatabaseJob, FiguresFollowTheFactoryPrices)
{
    const auto rows = quote();
    ASSERT_TRUE(rows.has_value());
    auto find = [&](const QString& item) -> const PricedRow& {
        for (const PricedRow& r : *rows)
            if (r.item == item) return r;
        throw std::runtime_error("no row " + item.toStdString());
    };
    // 10000 / 4 up / 4开 = 625 sheets, 644 with 3 % spoilage; 2.576 thousand printing sheets.
    EXPECT_FLOAT_EQ(find("纸张").result.quantity, 644);
    // Scheme C, threshold 3 of the 对开 press: the four-colour fee of 600 stands.
    EXPECT_EQ(find(costRows::kStartupFeeItem).amount, num::Money::fromDouble(600));
    EXPECT_EQ(form->form.TxtYSopen[StartupRow::SetUps].text(), "1");
    // Printing over 200 g on a 对开 press, 55 per thousand: of 10.3 thousand impressions
    // 2.575 are the spot colour's, 7.72 and 2.58 with ties to even.
    EXPECT_FLOAT_EQ(find("印刷").result.quantity, 7.72f);
    EXPECT_EQ(find("印刷").result.unitPrice, num::Money::fromDouble(55));
    EXPECT_FLOAT_EQ(find("专色印").result.quantity, 2.58f);
    EXPECT_EQ(find("专色印").result.unitPrice, num::Money::fromDouble(70));
    // Box gluing by machine, 16 pieces per full sheet: 300 per ten thousand.
    EXPECT_FLOAT_EQ(find("粘盒").result.quantity, 1.0f);
    EXPECT_EQ(find("粘盒").amount, num::Money::fromDouble(300));
}

// A price no price can be, written into the library by another program, stops the quotation
// where it is read: no row is priced from it, and the sentence says which cell to mend.
TEST_F(FactoryDatabaseJob, ADesignFeeBelowZeroInTheLibraryStopsTheQuotation)
{
    QSqlQuery query(db.database());
    ASSERT_TRUE(query.exec(QStringLiteral("UPDATE [A_YQsj_QZ] SET [包装类(元)] = -800")));
    try {
        (void)quote();
        ADD_FAILURE() << "a design fee of -800 was priced";
    } catch (const OperationError& e) {
        EXPECT_EQ(e.kind(), OperationError::Kind::Conversion);
        EXPECT_EQ(e.message(), "定价标准库“设计制作”表(A_YQsj_QZ)中“设计、默认执行”一行的“包装类(元)”是“-800”,"
                               "不能小于0。计算已停止,请在定价标准库中改正这个价格。");
    }
    EXPECT_TRUE(prompts.shown().empty());
}

// Whatever lookups the engine is given, it takes no price no price can be: a fake answering
// such a figure stops the quotation where the engine reads it, naming the table and what was
// asked of it.
TEST(ImpossiblePrices, AnyLookupAnsweringOneStopsTheQuotationThere)
{
    const char* lookups[] = {"GetFilmPrice",     "GetPlatePrice",    "GetFormePrice",      "GetDieFormePrice",
                             "GetStartupFee",    "GetPrintPrice",    "GetSpotPrintPrice",  "GetCutPriceSheet",
                             "GetCutPricePiece", "GetLaminatePrice", "GetBackingPrice",    "GetVarnishPrice",
                             "GetFoilPrice",     "GetTexturePrice",  "GetDieCutPrice",     "GetGluePrice",
                             "GetBagPrice",      "GetDesignPrice",   "GetProductionPrice", "GetAlbumDesignPrice",
                             "GetProofPrice",    "GetTypesetPrice",  "GetBindingPrice",    "GetCoverFormePrice"};
    constexpr float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* lookup;
        double price;
        float second; // the minimum charge, the included impressions, the proof's film price
        const char* message;
    } cases[] = {
        {"GetDesignPrice", -800, 0, "定价标准库“设计制作”表中“设计、包装(普通)”的价格是“-800”,不能小于0。"},
        {"GetVarnishPrice", 10, inf, "定价标准库“上油.磨光”表中“上光油”的最低收费是“inf”,不是数字。"},
        {"GetVarnishPrice", 10, -inf, "定价标准库“上油.磨光”表中“上光油”的最低收费是“-inf”,不是数字。"},
        {"GetStartupFee", 10, std::numeric_limits<float>::quiet_NaN(),
         "定价标准库“印刷开机费”表中“对开机、四色机”的起印点是“nan”,不是数字。"},
        {"GetProofPrice", 10, -800, "定价标准库“打样费”表中“包装类、印刷打样”的出片价格是“-800”,不能小于0。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        AmountHarness h;
        samples::fillPackagingJob(h.frm);
        for (const char* lookup : lookups)
            h.lookups.set(lookup, 10);
        h.lookups.set(c.lookup, c.price, c.second);
        try {
            (void)productCost::quoteProductJob(h.ctx, QStringLiteral("上光油"));
            ADD_FAILURE() << "the quotation went on";
        } catch (const OperationError& e) {
            EXPECT_EQ(e.kind(), OperationError::Kind::Conversion);
            EXPECT_EQ(e.message().toStdString(), std::string(c.message) + "计算已停止,请在定价标准库中改正这个价格。");
        }
        EXPECT_EQ(h.lookups.calls().back().lookup, c.lookup) << "nothing is asked after it";
        EXPECT_TRUE(h.prompts.shown().empty()) << "no list of missing prices for a quotation that stopped";
    }

    // -0 is 0.
    AmountHarness h;
    h.lookups.set("GetCutPriceSheet", 10, -0.0f);
    const auto cut = h.ctx.lookups.GetCutPriceSheet(250, 4);
    ASSERT_TRUE(cut.has_value());
    EXPECT_FALSE(std::signbit(cut->minimum));
}
