#include "cost_panels_fixture.h"
#include "support/error_kind.h"
#include "support/qt_printers.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <functional>
#include <limits>

using namespace tarvex;
using tarvex::testing::CostPanelsFixture;

// The figures of the pricing rules that a quotation is priced by (the paper management fee and
// the business tax rate), and what Done leaves on screen when a calculation stops.
namespace {

const QString kRange = QStringLiteral("数值超出允许的范围,操作已停止。");
const QString kMend = QStringLiteral("计算已停止,请在定价标准库的“算价规则”页或设置向导中改正这条规则。");

QString ruleSentence(const char* rule, const char* text, const char* why)
{
    return QStringLiteral("定价标准库的算价规则“%1”是“%2”,%3。")
               .arg(QString::fromUtf8(rule), QString::fromUtf8(text), QString::fromUtf8(why)) +
           kMend;
}

class RuleFiguresTest : public CostPanelsFixture {
  protected:
    // Every figure of a result the form shows: none once a calculation stopped.
    QStringList resultShown()
    {
        QStringList shown;
        if (f().labLadPrice.isVisible() || !f().labLadPrice.caption().isEmpty())
            shown << "labLadPrice " + f().labLadPrice.caption();
        if (!f().LabDJShow.caption().isEmpty()) shown << "LabDJShow " + f().LabDJShow.caption();
        for (ProfitLabel label : {ProfitLabel::Profit, ProfitLabel::Margin})
            if (!f().LabmLl[label].caption().isEmpty()) shown << "LabmLl " + f().LabmLl[label].caption();
        for (StatusPanel panel : {StatusPanel::First, StatusPanel::Second}) {
            const QString text = f().StatusBar2[panel].caption();
            if (text.contains("合计金额") || text.contains("营业税") || text.contains("单价"))
                shown << "StatusBar2 " + text;
        }
        for (int tab = int(QuoteTab::Materials); tab <= int(QuoteTab::Profit); ++tab)
            if (f().SSTab1Tab.at(tab).isEnabled()) shown << QStringLiteral("result tab %1").arg(tab);
        if (!f().QuoteItems.isEmpty()) shown << "quote records";
        return shown;
    }
    // The job of the fixture priced by the factory rules, as the calculation before the one
    // a test makes stop.
    void quoteSoundly()
    {
        prompts.clear();
        quotePackagingJob();
        ASSERT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
        ASSERT_FALSE(resultShown().isEmpty());
        ASSERT_TRUE(f().labLadPrice.isVisible());
        prompts.clear();
    }
};

TEST_F(RuleFiguresTest, DoneStopsAtARuleNoQuotationCanBePricedByAndNamesIt)
{
    const struct {
        Opt slot;
        const char* text;
        const char* taxRule; // field 14, as stored
        QString message;     // empty: the job is priced
    } cases[] = {
        {Opt::TaxRatePercent, "-90", "A",
         ruleSentence("营销税在剔除原材料剩余部分提取,提取比例 %", "-90", "不能小于0")},
        {Opt::TaxRatePercent, "-200", "B", ruleSentence("营销税按销售总价提取,提取比例 %", "-200", "不能小于0")},
        {Opt::TaxRatePercent, "abc", "A", ruleSentence("营销税在剔除原材料剩余部分提取,提取比例 %", "abc", "不是数字")},
        {Opt::TaxRatePercent, "inf", "A", ruleSentence("营销税在剔除原材料剩余部分提取,提取比例 %", "inf", "不是数字")},
        {Opt::TaxRatePercent, "nan", "A", ruleSentence("营销税在剔除原材料剩余部分提取,提取比例 %", "nan", "不是数字")},
        {Opt::TaxRatePercent, "1e400", "A",
         ruleSentence("营销税在剔除原材料剩余部分提取,提取比例 %", "1e400", "不是数字")},
        // A rate is read as amounts are (no exponent, no sign, commas only between thousands),
        // and a share of its base is at most the whole of it.
        {Opt::TaxRatePercent, "1e30", "A",
         ruleSentence("营销税在剔除原材料剩余部分提取,提取比例 %", "1e30", "不是数字")},
        {Opt::TaxRatePercent, "1e14", "A",
         ruleSentence("营销税在剔除原材料剩余部分提取,提取比例 %", "1e14", "不是数字")},
        {Opt::TaxRatePercent, "1e10", "B", ruleSentence("营销税按销售总价提取,提取比例 %", "1e10", "不是数字")},
        {Opt::TaxRatePercent, "+5", "A", ruleSentence("营销税在剔除原材料剩余部分提取,提取比例 %", "+5", "不是数字")},
        {Opt::TaxRatePercent, "12,5", "A",
         ruleSentence("营销税在剔除原材料剩余部分提取,提取比例 %", "12,5", "不是数字")},
        {Opt::TaxRatePercent, "150", "A",
         ruleSentence("营销税在剔除原材料剩余部分提取,提取比例 %", "150", "不能大于100")},
        {Opt::TaxRatePercent, "100", "A", {}},
        {Opt::TaxRatePercent, "17.5", "B", {}},
        // Blanks read as 0: the library's columns hold no empty rule, but blanks get in.
        {Opt::TaxRatePercent, " ", "A", {}},
        {Opt::TaxRatePercent, "5", "A", {}},
        {Opt::PaperFeePercent, "-50", "A", ruleSentence("纸张另外提取 % 的管理费", "-50", "不能小于0")},
        {Opt::PaperFeePercent, "abc", "A", ruleSentence("纸张另外提取 % 的管理费", "abc", "不是数字")},
        {Opt::PaperFeePercent, "inf", "A", ruleSentence("纸张另外提取 % 的管理费", "inf", "不是数字")},
        {Opt::PaperFeePercent, "1e30", "A", ruleSentence("纸张另外提取 % 的管理费", "1e30", "不是数字")},
        {Opt::PaperFeePercent, "1e10", "A", ruleSentence("纸张另外提取 % 的管理费", "1e10", "不是数字")},
        {Opt::PaperFeePercent, "150", "A", ruleSentence("纸张另外提取 % 的管理费", "150", "不能大于100")},
        {Opt::PaperFeePercent, "100", "A", {}},
        {Opt::PaperFeePercent, " ", "A", {}},
        {Opt::PaperFeePercent, "5", "A", {}},
    };
    open();
    fillPackagingJob();
    const QString factoryTax = context.options[Opt::TaxRatePercent];
    const QString factoryFee = context.options[Opt::PaperFeePercent];
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 \"%2\"").arg(int(c.slot)).arg(c.text).toStdString());
        setLibraryOption(Opt::TaxRatePercent, factoryTax);
        setLibraryOption(Opt::PaperFeePercent, factoryFee);
        prompts.clear();
        calculate();
        ASSERT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
        ASSERT_TRUE(f().labLadPrice.isVisible());
        prompts.clear();

        setLibraryOption(Opt::TaxRule, c.taxRule);
        setLibraryOption(c.slot, c.text);
        calculate();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
            const QString status = f().StatusBar2[StatusPanel::First].caption();
            EXPECT_TRUE(status.contains("合计金额(元):")) << status.toStdString();
            if (c.slot == Opt::TaxRatePercent && QString(c.text).trimmed().isEmpty()) {
                EXPECT_TRUE(status.contains("营业税(元):0.    ")) << status.toStdString();
            }
            if (c.slot == Opt::PaperFeePercent) {
                // An erased fee is no fee, as "0" is: no row of its own.
                const int fee = rowOf(CostCategory::Materials, "管理费");
                EXPECT_EQ(fee >= 0, !QString(c.text).trimmed().isEmpty());
                if (fee >= 0) {
                    EXPECT_TRUE(row(CostCategory::Materials, fee).startsWith("管理费|")) << fee;
                    EXPECT_EQ(f().txtCLC.at(fee).text(), QString(c.text) == "5" ? "0.05" : "1.00");
                }
            }
            continue;
        }
        ASSERT_EQ(prompts.shown().size(), 1u) << prompts.shownTexts().join('\n').toStdString();
        EXPECT_EQ(prompts.last().text, c.message);
        EXPECT_EQ(prompts.last().title, "提示");
        EXPECT_EQ(prompts.last().icon, PromptIcon::Critical);
        // Nothing priced from the rule stays: no total, tax or unit price, no record to print.
        EXPECT_EQ(resultShown(), QStringList());
        EXPECT_EQ(panels().totals().QuoteTotals(), quoteTotals::Totals{});
        EXPECT_EQ(f().SSTab1.value(), int(QuoteTab::Input));
    }
}

TEST_F(RuleFiguresTest, AFigureARowBoxWouldRefuseStopsTheFillWithoutAWordAboutTyping)
{
    open();
    const struct {
        const char* what;
        float quantity;
        num::Money unitPrice;
    } cases[] = {
        {"a quantity below 0", -1.0f, num::Money::fromDouble(2)},
        {"a quantity beyond money", 1e16f, num::Money::fromDouble(2)},
        {"a unit price below 0", 1000.0f, num::Money::fromDouble(-0.5)},
        {"a unit price beyond what a box takes", 1.0f, num::Money::fromUnits(std::numeric_limits<qint64>::max())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.clear();
        f().QuoteItems.clear();
        f().InputsChanged = true;
        const auto kind = tarvex::testing::errorKindOf([&] {
            panel(CostCategory::Materials).fillRows({"纸张", "管理费"}, false, [&](const QString& name) {
                costRows::AmountResult r;
                r.quantity = name == "纸张" ? 500.0f : c.quantity;
                r.unit = "全张";
                r.unitPrice = name == "纸张" ? num::Money::fromDouble(2) : c.unitPrice;
                return r;
            });
        });
        EXPECT_EQ(kind, OperationError::Kind::Overflow);
        EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
        // Nor is a record of the row kept, to be printed from what its boxes held before.
        EXPECT_TRUE(f().QuoteItems.filter("@管理费@").isEmpty()) << f().QuoteItems.join('\n').toStdString();
    }
}

// A fee or a tax within its rule (100 at most) that still takes the quotation's total beyond what
// money holds stops it naming the rule, with the range error's kind, so that a typed figure
// that leads there is refused as one beyond money is. A total beyond money without them stops
// with the range sentence.
TEST_F(RuleFiguresTest, AFeeOrTaxThatTakesTheTotalBeyondMoneyNamesItsRule)
{
    open();
    const auto stopOf =
        [](const std::function<void()>& call) -> std::optional<std::pair<OperationError::Kind, QString>> {
        try {
            call();
        } catch (const OperationError& e) {
            return std::pair(e.kind(), e.message());
        }
        return std::nullopt;
    };
    const QString taxBeyond =
        ruleSentence("营销税在剔除原材料剩余部分提取,提取比例 %", "100", "按它提取的营业税使合计金额超出允许的范围");
    const struct {
        double materials;
        double printing;
        const char* taxRate;
        QString message; // empty: priced
    } cases[] = {
        // A total and a tax each within money, their sum beyond it.
        {0, 6e14, "100", taxBeyond}, {1e14, 5e14, "100", taxBeyond},
        {0, 4e14, "100", {}},        {8e14, 5e13, "100", {}}, // the materials carry no tax
        {5e14, 5e14, "0", kRange},   {0, 9.3e14, "0", kRange},
    };
    context.options.set(Opt::TaxRule, "A");
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 + %2 at %3").arg(c.materials).arg(c.printing).arg(c.taxRate).toStdString());
        panel(CostCategory::Materials).setSum(c.materials);
        panel(CostCategory::Printing).setSum(c.printing);
        context.options.set(Opt::TaxRatePercent, c.taxRate);
        const auto stop = stopOf([&] { panels().SumQuotation(); });
        if (c.message.isEmpty()) {
            EXPECT_EQ(stop, std::nullopt);
            continue;
        }
        ASSERT_TRUE(stop.has_value());
        EXPECT_EQ(stop->first, OperationError::Kind::Overflow);
        EXPECT_EQ(stop->second, c.message);
        EXPECT_EQ(panels().totals().QuoteTotals(), quoteTotals::Totals{});
    }
    panel(CostCategory::Printing).setSum(0);

    // The paper management fee of a paper total within money that the fee takes beyond it.
    context.options.set(Opt::TaxRatePercent, "0");
    context.options.set(Opt::PaperFeePercent, "100");
    f().InputsChanged = true;
    const auto stop = stopOf([&] {
        panel(CostCategory::Materials).fillRows({"纸张", "管理费"}, false, [](const QString& name) {
            costRows::AmountResult r;
            r.quantity = name == "纸张" ? 1.0f : 6e14f;
            r.unit = name == "纸张" ? "全张" : "提取率";
            r.unitPrice = num::Money::fromDouble(name == "纸张" ? 6e14 : 1.0);
            return r;
        });
    });
    ASSERT_TRUE(stop.has_value());
    EXPECT_EQ(stop->first, OperationError::Kind::Overflow);
    EXPECT_EQ(stop->second, ruleSentence("纸张另外提取 % 的管理费", "100", "按它提取的管理费使合计金额超出允许的范围"));
}

// A calculation that stops after a priced one: at the moment its message shows, no figure of the
// result before it (nor of the rows priced before the stop) is on the form.
TEST_F(RuleFiguresTest, AStopClearsTheLastResultBeforeItsMessageShows)
{
    const QString tool = QStringLiteral("other-program");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), tool);
        db.setDatabaseName(library);
        ASSERT_TRUE(db.open());
    }
    QSqlQuery query(QSqlDatabase::database(tool));
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT [元/P(16开)] FROM [A_BCfL_QZ]")) && query.next());
    const QVariant filmPrice = query.value(0);
    query.finish();
    const struct {
        const char* what;
        std::function<void()> fault;
        const char* messageStart;
    } cases[] = {
        {"a price cell no price can be",
         [&] { ASSERT_TRUE(query.exec(QStringLiteral("UPDATE [A_BCfL_QZ] SET [元/P(16开)] = -3"))); },
         "定价标准库“菲林”表"},
        {"a rule", [&] { setLibraryOption(Opt::TaxRatePercent, "-90"); }, "定价标准库的算价规则"},
        {"a rule above 100", [&] { setLibraryOption(Opt::TaxRatePercent, "150"); }, "定价标准库的算价规则"},
        {"a total beyond money",
         [&] { ASSERT_TRUE(query.exec(QStringLiteral("UPDATE [A_BCfL_QZ] SET [元/P(16开)] = 900000000000000"))); },
         "数值超出允许的范围"},
    };
    open();
    const QString taxRate = context.options[Opt::TaxRatePercent];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        quoteSoundly();
        QStringList shownAtMessage;
        prompts.onShow = [&](const PromptRequest&) { shownAtMessage = resultShown(); };
        c.fault();
        calculate();
        prompts.onShow = nullptr;
        ASSERT_EQ(prompts.shown().size(), 1u) << prompts.shownTexts().join('\n').toStdString();
        EXPECT_TRUE(prompts.last().text.startsWith(QString::fromUtf8(c.messageStart)))
            << prompts.last().text.toStdString();
        EXPECT_EQ(shownAtMessage, QStringList());
        EXPECT_EQ(resultShown(), QStringList());

        // Mended, for the next case.
        ASSERT_TRUE(query.prepare(QStringLiteral("UPDATE [A_BCfL_QZ] SET [元/P(16开)] = ?")));
        query.addBindValue(filmPrice);
        ASSERT_TRUE(query.exec());
        setLibraryOption(Opt::TaxRatePercent, taxRate);
        quotation.reset();
    }
    QSqlDatabase::removeDatabase(tool);
}

} // namespace
