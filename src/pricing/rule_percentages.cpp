#include "rule_percentages.h"

#include "platform/errors.h"
#include "platform/quoted_text.h"
#include "platform/rule_percent.h"

namespace tarvex::rulePercentages {

QString nameOf(const OptionArray& options, Opt slot)
{
    if (slot == Opt::PaperFeePercent) return QStringLiteral("纸张另外提取 % 的管理费");
    if (options[Opt::TaxRule] == QLatin1String("B")) return QStringLiteral("营销税按销售总价提取,提取比例 %");
    return QStringLiteral("营销税在剔除原材料剩余部分提取,提取比例 %");
}

double percentOf(const OptionArray& options, Opt slot)
{
    const QString text = options[slot];
    const rulePercent::Reading reading = rulePercent::read(text);
    switch (reading.fault) {
    case rulePercent::Fault::None:
        return reading.value;
    case rulePercent::Fault::BeyondRange:
        throw OperationError::overflow();
    case rulePercent::Fault::NotNumber:
    case rulePercent::Fault::BelowZero:
        break;
    }
    const QString why =
        reading.fault == rulePercent::Fault::BelowZero ? QStringLiteral("不能小于0") : QStringLiteral("不是数字");
    throw OperationError(OperationError::Kind::Conversion,
                         QStringLiteral("定价标准库的算价规则“%1”是“%2”,%3。计算已停止,请在定价标准库的“算价规则”"
                                        "页或设置向导中改正这条规则。")
                             .arg(nameOf(options, slot), quotedText(text), why));
}

} // namespace tarvex::rulePercentages
