/*
 * Builds the error for a table figure that cannot be a price, and picks a paper's printing-price
 * row by testing its kind first, then grammage, then colours.
 */
#include "price_lookups.h"

namespace tarvex {

OperationError impossiblePrice(const QString& where, const QString& shown, bool belowZero)
{
    return {OperationError::Kind::Conversion,
            QStringLiteral("定价标准库%1是“%2”,%3。计算已停止,请在定价标准库中改正这个价格。")
                .arg(where, shown, belowZero ? QStringLiteral("不能小于0") : QStringLiteral("不是数字"))};
}

QString PrintRowName(const QString& paperKind, qint16 grammage, qint16 colours)
{
    if (paperKind == QStringLiteral("金银卡") || paperKind == QStringLiteral("玻璃卡"))
        return QStringLiteral("金银卡,玻璃卡");
    if (paperKind == QStringLiteral("PVC胶片")) return QStringLiteral("PVC胶片");
    if (paperKind == QStringLiteral("不干胶")) return QStringLiteral("不干胶");
    if (paperKind == QStringLiteral("实地印刷")) return QStringLiteral("实地印刷");
    // Reached only by kinds without their own row. Both limits count as ordinary paper: 200 g in 4
    // colours gives "普通彩色".
    if (grammage < 40 || grammage > 200) return QStringLiteral("纸200g以上,40g以下");
    if (colours == 1) return QStringLiteral("普通单色");
    if (colours > 1) return QStringLiteral("普通彩色");
    return {};
}

} // namespace tarvex
