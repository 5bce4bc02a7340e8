/*
 * Reads a percentage rule as a number and builds the errors that stop a calculation over it. Both
 * errors pass through ruleSentence, which joins the label from nameOf with the slot's quoted text,
 * so they describe a rule alike.
 */
#include "rule_percentages.h"

#include "platform/quoted_text.h"
#include "platform/rule_percent.h"

namespace tarvex::rulePercentages {

namespace {

// The rule named with its text and what is wrong with it, and where to change it.
QString ruleSentence(const OptionArray& options, Opt slot, const QString& why)
{
    return QStringLiteral("定价标准库的算价规则“%1”是“%2”,%3。计算已停止,请在定价标准库的“算价规则”"
                          "页或设置向导中改正这条规则。")
        .arg(nameOf(options, slot), quotedText(options[slot]), why);
}

} // namespace

// Any slot but PaperFeePercent is named as the tax rate, so pass only the two percentage slots.
// Tax rule "B" selects the wording for tax on the total; other values share the last one.
QString nameOf(const OptionArray& options, Opt slot)
{
    if (slot == Opt::PaperFeePercent) return QStringLiteral("纸张另外提取 % 的管理费");
    if (options[Opt::TaxRule] == QLatin1String("B")) return QStringLiteral("营销税按销售总价提取,提取比例 %");
    return QStringLiteral("营销税在剔除原材料剩余部分提取,提取比例 %");
}

double percentOf(const OptionArray& options, Opt slot)
{
    const rulePercent::Reading reading = rulePercent::read(options[slot]);
    QString why;
    switch (reading.fault) {
    case rulePercent::Fault::None:
        return reading.value;
    case rulePercent::Fault::NotNumber:
        why = QStringLiteral("不是数字");
        break;
    case rulePercent::Fault::BelowZero:
        why = QStringLiteral("不能小于0");
        break;
    case rulePercent::Fault::AboveHundred:
        why = QStringLiteral("不能大于100");
        break;
    }
    // Reached only with a fault, since None has returned; a new fault needs its own case, or the
    // sentence lacks its reason.
    throw OperationError(OperationError::Kind::Conversion, ruleSentence(options, slot, why));
}

OperationError beyondMoney(const OptionArray& options, Opt slot)
{
    const QString what = slot == Opt::PaperFeePercent ? QStringLiteral("管理费") : QStringLiteral("营业税");
    return OperationError(
        OperationError::Kind::Overflow,
        ruleSentence(options, slot, QStringLiteral("按它提取的%1使合计金额超出允许的范围").arg(what)));
}

} // namespace tarvex::rulePercentages
