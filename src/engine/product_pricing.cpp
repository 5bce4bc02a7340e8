#include "product_pricing.h"

#include "input_checks.h"
#include "job_record.h"
#include "materials_amounts.h"
#include "plate_amounts.h"
#include "prepress_amounts.h"
#include "print_finish_amounts.h"
#include "product_items.h"

namespace tarvex::productCost {

namespace {

using num::Money;

const QString kOther = QStringLiteral("其它");
const QString kFee = QStringLiteral("管理费");

// A unit price as the panel's box shows it, with two decimals.
double shownUnitPrice(Money unitPrice)
{
    return num::roundHalfEven(unitPrice.toDouble(), 2);
}

Money amountOf(const AmountResult& r)
{
    return Money::fromDouble(num::roundHalfEven(num::shownDecimal(r.quantity) * shownUnitPrice(r.unitPrice), 2));
}

PricedRow pricedRow(const QString& category, const QString& item, AmountResult result)
{
    PricedRow row{category, item, std::move(result), Money()};
    row.amount = amountOf(row.result);
    return row;
}

// The names of one category, in list order.
QStringList itemsOf(const QStringList& items, const QString& code)
{
    QStringList names;
    for (const QString& entry : items) {
        const QStringList fields = entry.split(QLatin1Char('|'));
        if (fields.size() >= 2 && fields[1] == code) names.append(fields[0]);
    }
    return names;
}

void priceRows(std::vector<PricedRow>& rows, const QString& code, const QStringList& names,
               AmountResult (*amount)(AmountContext&, const QString&), AmountContext& ctx)
{
    for (const QString& name : names)
        rows.push_back(pricedRow(code, name, name == kOther ? AmountResult() : amount(ctx, name)));
}

PricedRow startupFeeRow(AmountContext& ctx)
{
    PricedRow row{QStringLiteral("YS"), kStartupFeeItem, PrintAndFinishAmount(ctx, kStartupFeeItem), Money()};
    if (ctx.frm.CheYSopen.isTicked())
        row.amount = Money::fromDouble(num::leadingNumber(ctx.frm.TxtYSopen[StartupRow::Fee].text()));
    return row;
}

void priceMaterials(std::vector<PricedRow>& rows, AmountContext& ctx, QStringList names)
{
    const QString code = QStringLiteral("CL");
    if (ctx.options[Opt::PaperFeePercent] == QStringLiteral("0")) names.removeAll(kFee);

    // The management fee is a share of the paper: the first row, and the backing paper
    // unless the mounting price already includes the board.
    const bool corrugatedIncluded = ctx.frm.StrComCL[Material::Backing].text() == QStringLiteral("瓦楞纸") &&
                                    !ctx.options.isNo(Opt::CorrugatedIncluded);
    float paperTotal = 0.0f;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString& name = names[i];
        AmountResult r;
        if (i == 0) {
            r = PaperAmount(ctx, name);
            paperTotal = num::toSingle(shownUnitPrice(r.unitPrice) * double(r.quantity));
        } else if (name == kFee) {
            r = PaperFeeRow(ctx, paperTotal);
            r.note = kFee;
        } else if (name == kOther) {
            r.note = kOther;
        } else {
            r = PaperAmount(ctx, name);
            if ((name == QStringLiteral("背纸") || name == QStringLiteral("内芯纸张")) && !corrugatedIncluded)
                paperTotal = num::toSingle(paperTotal + r.unitPrice.toDouble() * double(r.quantity));
        }
        rows.push_back(pricedRow(code, name, std::move(r)));
    }
}

// The tab of the cost panel a category's rows stand on.
QString panelName(const QString& category)
{
    if (category == QStringLiteral("YQ")) return QStringLiteral("印前制作费");
    if (category == QStringLiteral("GJ")) return QStringLiteral("后加工");
    if (category == QStringLiteral("YS")) return QStringLiteral("印刷");
    if (category == QStringLiteral("BC")) return QStringLiteral("菲林/板材");
    return QStringLiteral("原材料");
}

// One message for every row the price tables had no price for, so that a quotation with
// rows at 0 is never taken for a complete one.
void reportMissingPrices(PromptService& prompts, const std::vector<PricedRow>& rows)
{
    QStringList lines;
    for (const PricedRow& row : rows)
        if (row.result.priceMissing) lines << panelName(row.category) + QLatin1Char(':') + row.item;
    if (lines.isEmpty()) return;
    prompts.show({.title = QStringLiteral("提示"),
                  .text = QStringLiteral("定价标准库中没有下列项目的单价,它们已按 0 计算,这份报价并不完整:\n\n") +
                          lines.join(QLatin1Char('\n')) +
                          QStringLiteral("\n\n请在定价标准库中补上这些价格后重新计算。"),
                  .icon = PromptIcon::Exclamation});
}

} // namespace

std::vector<PricedRow> priceProductJob(AmountContext& ctx, const QStringList& items)
{
    std::vector<PricedRow> rows;
    rows.reserve(static_cast<std::size_t>(items.size()) + 1);

    priceRows(rows, QStringLiteral("YQ"), itemsOf(items, QStringLiteral("YQ")), PrepressAmount, ctx);
    priceRows(rows, QStringLiteral("GJ"), itemsOf(items, QStringLiteral("GJ")), PrintAndFinishAmount, ctx);
    // The printing row under scheme A needs the threshold that the start-up fee brings.
    rows.push_back(startupFeeRow(ctx));
    priceRows(rows, QStringLiteral("YS"), itemsOf(items, QStringLiteral("YS")), PrintAndFinishAmount, ctx);
    priceRows(rows, QStringLiteral("BC"), itemsOf(items, QStringLiteral("BC")), PlateAmount, ctx);
    priceMaterials(rows, ctx, itemsOf(items, QStringLiteral("CL")));
    reportMissingPrices(ctx.prompts, rows);
    return rows;
}

std::optional<std::vector<PricedRow>> quoteProductJob(AmountContext& ctx, const QString& finishKind)
{
    if (inputChecks::CheckProductInput(ctx.frm, ctx.options, ctx.prompts, finishKind)) return std::nullopt;
    ReadJob(ctx.frm, ctx.state, ctx.frm.SheetCounts, ctx.frm.SizeModeText);
    const QStringList items = jobLists::BuildItemsProduct(ctx.frm, ctx.options, finishKind);
    return priceProductJob(ctx, items);
}

} // namespace tarvex::productCost
