#include "cost_rows.h"

#include "materials_amounts.h"

#include <cmath>

namespace tarvex::costRows {

namespace {

using num::Money;

const QString kOther = QStringLiteral("其它");
const QString kFee = QStringLiteral("管理费");

// A unit price as the panel's box shows it, with two decimals.
double shownUnitPrice(Money unitPrice)
{
    // Below 10^15 units the double of a price shows its four decimals exactly, so the cents
    // are rounded in integers, as roundHalfEven would round that decimal.
    const qint64 units = unitPrice.units();
    if (units <= -1'000'000'000'000'000 || units >= 1'000'000'000'000'000)
        return num::roundHalfEven(unitPrice.toDouble(), 2);
    const qint64 magnitude = units < 0 ? -units : units;
    qint64 cents = magnitude / 100;
    const qint64 rest = magnitude % 100;
    if (rest > 50 || (rest == 50 && cents % 2 == 1)) ++cents;
    if (cents == 0) return std::copysign(0.0, unitPrice.toDouble());
    const double shown = double(cents) / 100.0;
    return units < 0 ? -shown : shown;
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
        // The second field of "name|CODE|...", read in place: a quotation looks through the
        // list once per category.
        const qsizetype first = entry.indexOf(QLatin1Char('|'));
        if (first < 0) continue;
        const qsizetype second = entry.indexOf(QLatin1Char('|'), first + 1);
        const QStringView field = QStringView(entry).mid(first + 1, second < 0 ? -1 : second - first - 1);
        if (field == code) names.append(entry.left(first));
    }
    return names;
}

void priceRowsOf(std::vector<PricedRow>& rows, const QString& code, const QStringList& names,
                 const PanelPricing::Amount& amount)
{
    for (const QString& name : names)
        rows.push_back(pricedRow(code, name, name == kOther ? AmountResult() : amount(name)));
}

// The paper rows after the first that the management fee counts.
bool isFurtherPaper(const QString& name)
{
    return name == QStringLiteral("背纸") || name == QStringLiteral("内芯纸张") || name == QStringLiteral("封面纸张");
}

void priceMaterials(std::vector<PricedRow>& rows, AmountContext& ctx, const QStringList& names,
                    const PanelPricing::Amount& amount)
{
    MaterialRowPricer pricer(ctx, amount);
    for (const QString& name : chargedMaterialRows(ctx.options, names))
        rows.push_back(pricedRow(QStringLiteral("CL"), name, pricer.next(name)));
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

} // namespace

bool isOneOf(const QString& item, std::initializer_list<const char16_t*> names)
{
    for (const char16_t* name : names)
        if (item == QStringView(name)) return true;
    return false;
}

bool isVarnishItem(const QString& item)
{
    return isOneOf(item, {u"上光油", u"上吸塑油", u"磨光", u"上UV油", u"局部UV", u"光油磨光"});
}

void applyMinimumCharge(AmountResult& r, float minimum, const QString& minimumUnit)
{
    const float charged = num::toSingle(r.unitPrice.toDouble() * double(r.quantity));
    if (charged < minimum) {
        r.quantity = 1.0f;
        r.unit = minimumUnit;
        r.unitPrice = Money::fromSingle(minimum);
    }
}

Money priceOrMissing(AmountResult& r, const std::optional<Money>& found)
{
    if (found) return *found;
    r.priceMissing = true;
    return {};
}

void chargeWithMinimum(AmountResult& r, const std::optional<FoundPrice>& found, const QString& minimumUnit)
{
    r.unitPrice = priceOrMissing(r, found);
    if (found) applyMinimumCharge(r, found->minimum, minimumUnit);
}

PricedRow startupFeeRow(const FormControl& feeSwitch, const FormControl& feeBox, AmountResult result)
{
    PricedRow row{QStringLiteral("YS"), feeSwitch.caption(), std::move(result), Money()};
    // The fee as its box reads it, as the box charged it while it was typed.
    if (feeSwitch.isTicked()) row.amount = Money::fromDouble(num::writtenFigure(feeBox.text()).value_or(0.0));
    return row;
}

MaterialRowPricer::MaterialRowPricer(AmountContext& ctx, PanelPricing::Amount amount)
    : m_ctx(ctx), m_amount(std::move(amount)),
      // The management fee is a share of the paper: the first row, and the further paper rows
      // unless it is corrugated board that the mounting price already includes.
      m_corrugatedIncluded(ctx.frm.StrComCL[Material::Backing].text() == QStringLiteral("瓦楞纸") &&
                           !ctx.options.isNo(Opt::CorrugatedIncluded))
{
}

AmountResult MaterialRowPricer::next(const QString& name)
{
    AmountResult r;
    if (m_first) {
        m_first = false;
        r = m_amount(name);
        m_paperTotal = num::toSingle(shownUnitPrice(r.unitPrice) * double(r.quantity));
    } else if (name == kFee) {
        r = productCost::PaperFeeRow(m_ctx, m_paperTotal);
        r.note = kFee;
    } else if (name == kOther) {
        r.note = kOther;
    } else {
        r = m_amount(name);
        if (isFurtherPaper(name) && !m_corrugatedIncluded)
            m_paperTotal = num::toSingle(m_paperTotal + r.unitPrice.toDouble() * double(r.quantity));
    }
    return r;
}

QStringList chargedMaterialRows(const OptionArray& options, QStringList names)
{
    // An erased fee reads as 0, as the quotation reads it, and takes no row either.
    const QString fee = options[Opt::PaperFeePercent];
    if (fee == QStringLiteral("0") || fee.trimmed().isEmpty()) names.removeAll(kFee);
    return names;
}

void reportMissingPrices(PromptService& prompts, const std::vector<PricedRow>& rows)
{
    QStringList lines;
    for (const PricedRow& row : rows)
        if (row.result.priceMissing) lines << panelName(row.category) + QLatin1Char(':') + row.item;
    if (lines.isEmpty()) return;
    prompts.show({.title = kNoticeTitle,
                  .text = QStringLiteral("定价标准库中没有下列项目的单价,它们已按 0 计算,这份报价并不完整:\n\n") +
                          lines.join(QLatin1Char('\n')) +
                          QStringLiteral("\n\n请在定价标准库中补上这些价格后重新计算。"),
                  .icon = PromptIcon::Exclamation});
}

std::vector<PricedRow> priceRows(AmountContext& ctx, const QStringList& items, const PanelPricing& panels)
{
    std::vector<PricedRow> rows;
    rows.reserve(static_cast<std::size_t>(items.size()) + 2);

    // Every lookup of the list in one reading of the tables; the closing message outside it.
    PriceReading reading(ctx.lookups);
    priceRowsOf(rows, QStringLiteral("YQ"), itemsOf(items, QStringLiteral("YQ")), panels.prepress);
    priceRowsOf(rows, QStringLiteral("GJ"), itemsOf(items, QStringLiteral("GJ")), panels.finishing);
    // The printing rows under scheme A need the threshold that the start-up fees bring.
    for (PricedRow& fee : panels.startupFees())
        rows.push_back(std::move(fee));
    priceRowsOf(rows, QStringLiteral("YS"), itemsOf(items, QStringLiteral("YS")), panels.printing);
    priceRowsOf(rows, QStringLiteral("BC"), itemsOf(items, QStringLiteral("BC")), panels.plates);
    priceMaterials(rows, ctx, itemsOf(items, QStringLiteral("CL")), panels.materials);
    reading.end();
    reportMissingPrices(ctx.prompts, rows);
    return rows;
}

} // namespace tarvex::costRows
