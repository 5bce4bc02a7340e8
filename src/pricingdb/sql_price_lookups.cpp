#include "sql_price_lookups.h"

#include "platform/errors.h"
#include "pricing/paper_sheets.h"

#include <QSqlError>
#include <QStringList>
#include <QVariant>

namespace tarvex {

using num::Money;

namespace {

const QString kDefaultRule = QStringLiteral("默认执行");

// Brackets, not double quotes: SQLite takes a double-quoted name that no column has for
// a text, so a table of another layout would price silently instead of being refused.
QString quoted(const QString& name)
{
    return QLatin1Char('[') + name + QLatin1Char(']');
}

// Keys match as a whole text, ignoring letter case (the price tables were keyed through
// case-blind matching), never as a pattern: "局部UV面积大于15%" must not find "...150%".
QString selectFirst(const QString& table, const QStringList& columns, const QStringList& keys = {})
{
    QStringList cols;
    for (const QString& c : columns)
        cols << quoted(c);
    QString sql =
        QStringLiteral("SELECT ") + cols.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + quoted(table);
    QStringList conditions;
    for (const QString& k : keys)
        conditions << quoted(k) + QStringLiteral(" = ? COLLATE NOCASE");
    if (!conditions.isEmpty()) sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    // The row entered first wins where several match.
    return sql + QStringLiteral(" ORDER BY rowid LIMIT 1");
}

QString sqlOf(SqlPriceLookups::Kind kind)
{
    using K = SqlPriceLookups::Kind;
    const QStringList plateColumns{QStringLiteral("元/全开(块)"), QStringLiteral("元/对开(块)"),
                                   QStringLiteral("元/四开(块)"), QStringLiteral("元/八开(块)")};
    const QStringList laminateColumns{QStringLiteral("光膜(元)"), QStringLiteral("亚膜(元)"),
                                      QStringLiteral("镭射膜(元)"), QStringLiteral("超过15-18丝厚度加价%")};
    switch (kind) {
    case K::Film:
        return selectFirst(QStringLiteral("A_BCfL_QZ"), {QStringLiteral("元/P(16开)")});
    case K::PlateFirst:
        return selectFirst(QStringLiteral("B_BCpS_QZ"), plateColumns);
    case K::PlateByKind:
        return selectFirst(QStringLiteral("B_BCpS_QZ"), plateColumns, {QStringLiteral("版材及晒图")});
    case K::Forme:
        return selectFirst(QStringLiteral("C_BCABC_QZ"), {QStringLiteral("收费(元)"), QStringLiteral("最低收费(元)")},
                           {QStringLiteral("项目"), QStringLiteral("收费规则")});
    case K::DieForme:
        return selectFirst(QStringLiteral("G_BCGd_QZ"),
                           {QStringLiteral("P起点(元)"), QStringLiteral("P递增(元)"), QStringLiteral("P难度"),
                            QStringLiteral("J起点(元)"), QStringLiteral("J递增(元)"), QStringLiteral("J难度"),
                            QStringLiteral("G起点(元)"), QStringLiteral("G递增(元)"), QStringLiteral("G难度"),
                            QStringLiteral("手工版按激光版的%算")},
                           {QStringLiteral("印刷开幅")});
    case K::Startup:
        return selectFirst(QStringLiteral("A_YSkJ_QZ"),
                           {QStringLiteral("单色机(元/块)"), QStringLiteral("双色机(元/套)"),
                            QStringLiteral("四色机(元/套)"), QStringLiteral("五色机(元/套)"),
                            QStringLiteral("六色机(元/套)"), QStringLiteral("起印点")},
                           {QStringLiteral("印机开幅")});
    case K::Print:
        return selectFirst(QStringLiteral("B_YSpY_QZ"),
                           {QStringLiteral("八开机(元/千印)"), QStringLiteral("四开机(元/千印)"),
                            QStringLiteral("对开机(元/千印)"), QStringLiteral("全开机(元/千印)")},
                           {QStringLiteral("项目")});
    case K::SpotPrint:
        return selectFirst(QStringLiteral("C_YStY_QZ"),
                           {QStringLiteral("八开(元/千印)"), QStringLiteral("四开(元/千印)"),
                            QStringLiteral("对开(元/千印)"), QStringLiteral("全开(元/千印)")},
                           {QStringLiteral("占用幅面")});
    case K::Cut:
        return selectFirst(
            QStringLiteral("D_YSkL_QZ"),
            {QStringLiteral("毛料(元/开)"), QStringLiteral("成品料(元/拼)"), QStringLiteral("最低收费(元)")},
            {QStringLiteral("克重范围")});
    case K::LaminatePerUnit:
        return selectFirst(QStringLiteral("B_GJfM2_QZ"), laminateColumns);
    case K::LaminateBySize:
        return selectFirst(QStringLiteral("B_GJfM_QZ"), laminateColumns, {QStringLiteral("规格")});
    case K::Backing:
        return selectFirst(QStringLiteral("F_GJbB_QZ"),
                           {QStringLiteral("平米(元)"), QStringLiteral("包材料则平米(元)")},
                           {QStringLiteral("背纸类")});
    case K::VarnishPerItem:
        return selectFirst(QStringLiteral("H_GJsY_QZ"), {QStringLiteral("收费(元)"), QStringLiteral("最低收费(元)")},
                           {QStringLiteral("项目")});
    case K::VarnishBySize:
        return selectFirst(QStringLiteral("H_GJsY2_QZ"),
                           {QStringLiteral("光油(元)"), QStringLiteral("吸塑油(元)"), QStringLiteral("UV油(元)"),
                            QStringLiteral("局部UV油(元)"), QStringLiteral("局部UV面积大于幅面15%加%"),
                            QStringLiteral("磨光(元)"), QStringLiteral("最低收费(元)")},
                           {QStringLiteral("开幅")});
    case K::FoilPerItem:
        return selectFirst(QStringLiteral("A_GJtJ2_QZ"), {QStringLiteral("加工费(元)"), QStringLiteral("最低收费(元)")},
                           {QStringLiteral("加工项目")});
    case K::FoilBySize:
        return selectFirst(QStringLiteral("A_GJtJ3_QZ"),
                           {QStringLiteral("烫金(元)"), QStringLiteral("压凸(元)"), QStringLiteral("最低收费(元)")},
                           {QStringLiteral("印张开幅")});
    case K::TexturePerItem:
        return selectFirst(QStringLiteral("G_GJyW2_QZ"), {QStringLiteral("收费(元)"), QStringLiteral("最低收费(元)")},
                           {QStringLiteral("项目"), QStringLiteral("面积状态")});
    case K::TextureBySize:
        return selectFirst(QStringLiteral("G_GJyW_QZ"), {QStringLiteral("压纹(元)"), QStringLiteral("浮雕(元)")},
                           {QStringLiteral("印张开幅")});
    case K::DieCut:
        return selectFirst(QStringLiteral("C_GJmQ2_QZ"),
                           {QStringLiteral("纸克数<=120克(元)"), QStringLiteral("纸克数121-350克(元)"),
                            QStringLiteral("纸克数>350克(元)"), QStringLiteral("不干胶纸(元)")},
                           {QStringLiteral("印张开幅")});
    case K::Glue:
        return selectFirst(
            QStringLiteral("D_GJnH_QZ"),
            {QStringLiteral("手粘(元/万个)"), QStringLiteral("机粘(元/万个)"), QStringLiteral("单撕(元/万个)")},
            {QStringLiteral("规格")});
    case K::Bag:
        return selectFirst(
            QStringLiteral("E_GJlP_QZ"),
            {QStringLiteral("制版费(元)"), QStringLiteral("粘袋_穿绳(元/个)"), QStringLiteral("最低收费(元)")},
            {QStringLiteral("开幅")});
    case K::DesignProduction:
        return selectFirst(
            QStringLiteral("A_YQsj_QZ"),
            {QStringLiteral("平面广告商标类(元)"), QStringLiteral("包装类(元)"), QStringLiteral("书版类(元/P)")},
            {QStringLiteral("项目"), QStringLiteral("收费规则")});
    case K::AlbumDesign:
        return selectFirst(QStringLiteral("D_YQSJpic_QZ"), {QStringLiteral("收费(元)")}, {QStringLiteral("收费规则")});
    case K::Proof:
        return selectFirst(QStringLiteral("C_YQpic_QZ"),
                           {QStringLiteral("喷墨(元/P)"), QStringLiteral("数码(元/P)"), QStringLiteral("印刷(元/P)"),
                            QStringLiteral("专色(元/色)"), QStringLiteral("出片(元/P)"),
                            QStringLiteral("如单色按原价的%比收")},
                           {QStringLiteral("项目")});
    case K::Typeset:
        return selectFirst(QStringLiteral("B_YQtxt_QZ"),
                           {QStringLiteral("纯中文(元/P)"), QStringLiteral("表格(元/P)"),
                            QStringLiteral("科技类(元/P)"), QStringLiteral("外文类(元/P)")});
    case K::Binding:
        return selectFirst(QStringLiteral("A_SbzD_QZ"), {QStringLiteral("骑马订(元)"), QStringLiteral("胶订(元)"),
                                                         QStringLiteral("平订(元)"), QStringLiteral("锁线(元)")});
    case K::CoverForme:
        return selectFirst(QStringLiteral("B_SbFm_QZ"), {QStringLiteral("模切版费(元/块)")});
    case K::Count:
        break;
    }
    return {};
}

// Cells. An empty cell counts as 0 (the callers go on with a number); a text that is
// not a number ends the calculation with a conversion error.
double numberCell(const QSqlRecord& row, const QString& column)
{
    const QVariant v = row.value(column);
    if (v.isNull()) return 0.0;
    if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray) {
        const QString text = v.toString();
        if (text.trimmed().isEmpty()) return 0.0;
        return num::strictNumber(text);
    }
    return v.toDouble();
}

Money moneyCell(const QSqlRecord& row, const QString& column)
{
    return Money::fromDouble(numberCell(row, column));
}

float singleCell(const QSqlRecord& row, const QString& column)
{
    return num::toSingle(numberCell(row, column));
}

// Size-class rows of the finishing tables by division number (开); empty where the
// table has no row for it (0 and below).
QString foilTextureClass(qint16 division)
{
    if (division < 1) return {};
    if (division == 1) return QStringLiteral("全开");
    if (division <= 3) return QStringLiteral("2-3开");
    if (division <= 7) return QStringLiteral("4-7开");
    return QStringLiteral("8开以上");
}

QString dieCutClass(qint16 division)
{
    if (division < 1) return {};
    if (division == 1) return QStringLiteral("全开");
    if (division <= 3) return QStringLiteral("2-3开");
    if (division <= 7) return QStringLiteral("4-7开");
    return QStringLiteral("8开及以上");
}

QString bagClass(qint16 division)
{
    if (division < 1) return {};
    if (division == 1) return QStringLiteral("全开");
    if (division <= 3) return QStringLiteral("2-3开");
    if (division == 4) return QStringLiteral("4开");
    if (division <= 6) return QStringLiteral("5-6开");
    return QStringLiteral("<=6开");
}

QString glueClass(double division)
{
    QString row;
    if (division <= 16) row = QStringLiteral("16开以下");
    if (division > 16 && division < 33) row = QStringLiteral("17-32开");
    if (division > 32 && division <= 64) row = QStringLiteral("33-64开");
    if (division > 64) row = QStringLiteral("大于64开");
    return row;
}

QString cutBand(qint16 grammage)
{
    if (grammage < 120) return QStringLiteral("小于120克");
    if (grammage <= 200) return QStringLiteral("120-200克");
    return QStringLiteral("大于200克");
}

} // namespace

SqlPriceLookups::SqlPriceLookups(QSqlDatabase db, PromptService& prompts, const OptionArray& options)
    : m_db(std::move(db)), m_prompts(prompts), m_options(options)
{
}

std::optional<QSqlRecord> SqlPriceLookups::firstRow(Kind kind, const QVariantList& keys)
{
    auto& slot = m_queries[static_cast<size_t>(kind)];
    if (!slot) {
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        if (!query.prepare(sqlOf(kind))) throw OperationError::database(query.lastError().text());
        slot = std::move(query);
    }
    QSqlQuery& query = *slot;
    for (int i = 0; i < keys.size(); ++i)
        query.bindValue(i, keys[i]);
    if (!query.exec()) {
        const QString detail = query.lastError().text();
        query.finish();
        throw OperationError::database(detail);
    }
    std::optional<QSqlRecord> row;
    if (query.next()) row = query.record();
    // Release the statement at once: the next lookup (or a schema change by the
    // editor) must not find it still reading.
    query.finish();
    return row;
}

std::optional<QString> SqlPriceLookups::pressClassColumn(qint16 division, const QString& pattern,
                                                         const QString& missingTail)
{
    // The price column of the press class that a sheet of this division needs; the
    // pattern's %1 takes the class word (全开, 对开, 四开, 八开).
    const qint16 pressClass = paperSheets::PressClassOf(division);
    switch (pressClass) {
    case 1:
        return pattern.arg(QStringLiteral("全开"));
    case 2:
        return pattern.arg(QStringLiteral("对开"));
    case 4:
        return pattern.arg(QStringLiteral("四开"));
    case 8:
        return pattern.arg(QStringLiteral("八开"));
    default:
        break;
    }
    m_prompts.show({.title = QStringLiteral("提示"),
                    .text = QStringLiteral("找不到") + QString::number(pressClass) + missingTail,
                    .icon = PromptIcon::Critical});
    return std::nullopt;
}

// Films, plates and formes.

Money SqlPriceLookups::GetFilmPrice()
{
    const auto row = firstRow(Kind::Film);
    return row ? moneyCell(*row, QStringLiteral("元/P(16开)")) : Money();
}

Money SqlPriceLookups::GetPlatePrice(qint16 division, bool ctp)
{
    const auto column = pressClassColumn(division, QStringLiteral("元/%1(块)"), QStringLiteral("开的PS版记录    "));
    if (!column) return {};
    // A PS plate is priced from the first row, whatever plate kind it names.
    const auto row = ctp ? firstRow(Kind::PlateByKind, {QStringLiteral("CTP版")}) : firstRow(Kind::PlateFirst);
    return row ? moneyCell(*row, *column) : Money();
}

float SqlPriceLookups::GetFormePrice(const QString& item, float& minimum)
{
    const auto row = firstRow(Kind::Forme, {item, kDefaultRule});
    if (!row) {
        minimum = 0;
        return 0;
    }
    const float price = singleCell(*row, QStringLiteral("收费(元)"));
    minimum = singleCell(*row, QStringLiteral("最低收费(元)"));
    return price;
}

float SqlPriceLookups::GetDieFormePrice(const QString& sheetSize, const QString& productType, qint16 ups)
{
    const auto row = firstRow(Kind::DieForme, {sheetSize});
    if (!row) return 0;

    QString triple;
    if (productType == QStringLiteral("包装(普通)") || productType == QStringLiteral("包装(复杂)"))
        triple = QStringLiteral("P");
    else if (productType == QStringLiteral("包装(酒盒)") || productType == QStringLiteral("礼品袋"))
        triple = QStringLiteral("J");
    else if (productType == QStringLiteral("不干胶"))
        triple = QStringLiteral("G");

    float start = 0;
    float increment = 0;
    float difficulty = 0;
    if (!triple.isEmpty()) {
        start = singleCell(*row, triple + QStringLiteral("起点(元)"));
        increment = singleCell(*row, triple + QStringLiteral("递增(元)"));
        difficulty = singleCell(*row, triple + QStringLiteral("难度"));
    }
    const float handMadePercent = singleCell(*row, QStringLiteral("手工版按激光版的%算"));

    float price = start + increment * (static_cast<float>(ups) - 1.0f);
    // Gift bags read the J triple but carry no difficulty factor.
    if (productType == QStringLiteral("包装(复杂)") || productType == QStringLiteral("包装(酒盒)") ||
        productType == QStringLiteral("不干胶"))
        price = price * difficulty;
    if (m_options.isNo(Opt::MachineGluing)) price = handMadePercent / 100.0f * price;
    return price;
}

// Printing and cutting.

Money SqlPriceLookups::GetStartupFee(const QString& pressColours, const QString& pressSize, float& includedImpressions)
{
    QString column;
    if (pressColours == QStringLiteral("单色机"))
        column = QStringLiteral("单色机(元/块)");
    else if (pressColours == QStringLiteral("双色机"))
        column = QStringLiteral("双色机(元/套)");
    else if (pressColours == QStringLiteral("四色机"))
        column = QStringLiteral("四色机(元/套)");
    else if (pressColours == QStringLiteral("五色机"))
        column = QStringLiteral("五色机(元/套)");
    else if (pressColours == QStringLiteral("六色机"))
        column = QStringLiteral("六色机(元/套)");

    const auto row = firstRow(Kind::Startup, {pressSize});
    if (!row) {
        includedImpressions = 0;
        return {};
    }
    const Money fee = column.isEmpty() ? Money() : moneyCell(*row, column);
    includedImpressions = singleCell(*row, QStringLiteral("起印点"));
    return fee;
}

Money SqlPriceLookups::GetPrintPrice(const QString& paperKind, qint16 grammage, qint16& colours, qint16 division)
{
    if (colours == 0) colours = 2;
    const auto column =
        pressClassColumn(division, QStringLiteral("%1机(元/千印)"), QStringLiteral("开的印刷费记录    "));
    if (!column) return {};
    const QString rowName = PrintRowName(paperKind, grammage, colours);
    if (rowName.isEmpty()) return {};
    const auto row = firstRow(Kind::Print, {rowName});
    return row ? moneyCell(*row, *column) : Money();
}

Money SqlPriceLookups::GetSpotPrintPrice(qint16 division, const QString& coveredArea)
{
    const auto column =
        pressClassColumn(division, QStringLiteral("%1(元/千印)"), QStringLiteral("开的专色印刷费记录    "));
    if (!column) return {};
    const auto row = firstRow(Kind::SpotPrint, {coveredArea});
    return row ? moneyCell(*row, *column) : Money();
}

float SqlPriceLookups::GetCutPriceSheet(qint16 grammage, qint16 count, float& minimum)
{
    const auto row = firstRow(Kind::Cut, {cutBand(grammage)});
    if (!row) {
        minimum = 0;
        return 0;
    }
    const float price = singleCell(*row, QStringLiteral("毛料(元/开)")) * static_cast<float>(count);
    minimum = singleCell(*row, QStringLiteral("最低收费(元)"));
    return price;
}

float SqlPriceLookups::GetCutPricePiece(qint16 grammage, qint16 count, float& minimum)
{
    const auto row = firstRow(Kind::Cut, {cutBand(grammage)});
    if (!row) {
        minimum = 0;
        return 0;
    }
    const float price = singleCell(*row, QStringLiteral("成品料(元/拼)")) * static_cast<float>(count);
    minimum = singleCell(*row, QStringLiteral("最低收费(元)"));
    return price;
}

// Finishing.

float SqlPriceLookups::GetLaminatePrice(const QString& filmKind, const QString& size, float thickness,
                                        const QString& unit)
{
    QString column;
    if (filmKind == QStringLiteral("光膜"))
        column = QStringLiteral("光膜(元)");
    else if (filmKind == QStringLiteral("亚膜"))
        column = QStringLiteral("亚膜(元)");
    else if (filmKind == QStringLiteral("镭射膜"))
        column = QStringLiteral("镭射膜(元)");

    const auto row =
        unit == QStringLiteral("平米") ? firstRow(Kind::LaminatePerUnit) : firstRow(Kind::LaminateBySize, {size});
    if (!row || column.isEmpty()) return 0;
    float price = singleCell(*row, column);
    // Film of exactly 1.8 is still standard thickness.
    if (thickness > 1.8f) price = price * (1.0f + singleCell(*row, QStringLiteral("超过15-18丝厚度加价%")) / 100.0f);
    return price;
}

float SqlPriceLookups::GetBackingPrice(const QString& backingKind)
{
    const bool corrugated = backingKind == QStringLiteral("瓦楞纸");
    const auto row = firstRow(Kind::Backing, {corrugated ? QStringLiteral("瓦楞类") : QStringLiteral("版纸类")});
    if (!row) return 0;
    const bool withMaterial = corrugated && m_options.isYes(Opt::CorrugatedIncluded);
    return singleCell(*row, withMaterial ? QStringLiteral("包材料则平米(元)") : QStringLiteral("平米(元)"));
}

std::optional<Money> SqlPriceLookups::GetVarnishPrice(const QString& finish, const QString& spotArea, float& minimum,
                                                      const QString& size)
{
    const bool aboveFifteen = spotArea == QStringLiteral("大于15");

    if (m_options.isYes(Opt::VarnishPerArea)) {
        QString item;
        if (finish == QStringLiteral("光油磨光"))
            item = QStringLiteral("光油+磨光");
        else if (finish == QStringLiteral("上光油"))
            item = QStringLiteral("光油");
        else if (finish == QStringLiteral("上吸塑油"))
            item = QStringLiteral("吸塑油");
        else if (finish == QStringLiteral("上UV油"))
            item = QStringLiteral("UV油");
        else if (finish == QStringLiteral("磨光"))
            item = QStringLiteral("磨光");
        else if (finish == QStringLiteral("局部UV"))
            item = QStringLiteral("局部UV油");
        if (aboveFifteen) item = QStringLiteral("局部UV面积大于15%");
        if (item.isEmpty()) return std::nullopt;

        const auto row = firstRow(Kind::VarnishPerItem, {item});
        if (!row) return std::nullopt;
        try {
            const Money price = moneyCell(*row, QStringLiteral("收费(元)"));
            const float rowMinimum = singleCell(*row, QStringLiteral("最低收费(元)"));
            minimum = rowMinimum;
            return price;
        } catch (const OperationError&) {
            return std::nullopt;
        }
    }

    // By sheet size: any failure (no column for the finish, no row, an unreadable cell)
    // is reported and gives no price, and the minimum keeps its value.
    const auto missing = [&]() -> std::optional<Money> {
        m_prompts.show({.title = QStringLiteral("提示"),
                        .text = QStringLiteral("没有 ") + size + QStringLiteral(" 开的 ") + finish +
                                QStringLiteral(" 记录,如必要,请在数据库中添加后再继续    "),
                        .icon = PromptIcon::Critical});
        return std::nullopt;
    };

    QString column;
    if (finish == QStringLiteral("上光油") || finish == QStringLiteral("光油磨光"))
        column = QStringLiteral("光油(元)");
    else if (finish == QStringLiteral("上吸塑油"))
        column = QStringLiteral("吸塑油(元)");
    else if (finish == QStringLiteral("上UV油"))
        column = QStringLiteral("UV油(元)");
    else if (finish == QStringLiteral("局部UV"))
        column = QStringLiteral("局部UV油(元)");
    else if (finish == QStringLiteral("磨光"))
        column = QStringLiteral("磨光(元)");
    if (column.isEmpty()) return missing();

    const auto row = firstRow(Kind::VarnishBySize, {size});
    if (!row) return missing();
    try {
        const float price = singleCell(*row, column);
        double result = price;
        if (finish == QStringLiteral("局部UV")) {
            if (aboveFifteen)
                result = price * (1.0f + singleCell(*row, QStringLiteral("局部UV面积大于幅面15%加%")) / 100.0f);
        } else if (finish == QStringLiteral("光油磨光")) {
            // Varnish and polish in one pass are charged as both.
            result = static_cast<double>(price) + moneyCell(*row, QStringLiteral("磨光(元)")).toDouble();
        }
        const Money money = Money::fromDouble(result);
        minimum = singleCell(*row, QStringLiteral("最低收费(元)"));
        return money;
    } catch (const OperationError&) {
        return missing();
    }
}

Money SqlPriceLookups::GetFoilPrice(const QString& item, float& minimum, const QString& mode, qint16 division)
{
    if (mode == QStringLiteral("mJ")) {
        const auto row = firstRow(Kind::FoilPerItem, {item});
        if (!row) {
            minimum = 0;
            return {};
        }
        const Money price = moneyCell(*row, QStringLiteral("加工费(元)"));
        minimum = singleCell(*row, QStringLiteral("最低收费(元)"));
        return price;
    }

    const QString sizeClass = foilTextureClass(division);
    const auto row = sizeClass.isEmpty() ? std::nullopt : firstRow(Kind::FoilBySize, {sizeClass});
    if (!row) {
        minimum = 0;
        return {};
    }
    Money price;
    if (item == QStringLiteral("烫金"))
        price = moneyCell(*row, QStringLiteral("烫金(元)"));
    else if (item == QStringLiteral("压凸"))
        price = moneyCell(*row, QStringLiteral("压凸(元)"));
    minimum = singleCell(*row, QStringLiteral("最低收费(元)"));
    return price;
}

Money SqlPriceLookups::GetTexturePrice(const QString& item, bool wholeSheet, float& minimum, qint16 division)
{
    if (m_options.isYes(Opt::TexturePerArea)) {
        const auto row =
            firstRow(Kind::TexturePerItem, {item, wholeSheet ? QStringLiteral("整版") : QStringLiteral("局部")});
        if (!row) {
            minimum = 0;
            return {};
        }
        const Money price = moneyCell(*row, QStringLiteral("收费(元)"));
        minimum = singleCell(*row, QStringLiteral("最低收费(元)"));
        return price;
    }

    QString column;
    if (item == QStringLiteral("压纹"))
        column = QStringLiteral("压纹(元)");
    else if (item == QStringLiteral("浮雕"))
        column = QStringLiteral("浮雕(元)");
    minimum = 0;
    if (column.isEmpty()) return {};

    // The by-size table keeps its minimum charges in a row of their own.
    const QString sizeClass = foilTextureClass(division);
    const auto row = sizeClass.isEmpty() ? std::nullopt : firstRow(Kind::TextureBySize, {sizeClass});
    const Money price = row ? moneyCell(*row, column) : Money();
    const auto minimumRow = firstRow(Kind::TextureBySize, {QStringLiteral("最低收费")});
    if (minimumRow) minimum = singleCell(*minimumRow, column);
    return price;
}

Money SqlPriceLookups::GetDieCutPrice(const QString& paperKind, qint16 division, qint16 grammage)
{
    QString column;
    if (paperKind == QStringLiteral("不干胶纸"))
        column = QStringLiteral("不干胶纸(元)");
    else if (grammage <= 120)
        column = QStringLiteral("纸克数<=120克(元)");
    else if (grammage <= 350)
        column = QStringLiteral("纸克数121-350克(元)");
    else
        column = QStringLiteral("纸克数>350克(元)");

    const QString sizeClass = dieCutClass(division);
    if (sizeClass.isEmpty()) return {};
    const auto row = firstRow(Kind::DieCut, {sizeClass});
    return row ? moneyCell(*row, column) : Money();
}

Money SqlPriceLookups::GetGluePrice(double division, const QString& method)
{
    QString column;
    if (method == QStringLiteral("手粘"))
        column = QStringLiteral("手粘(元/万个)");
    else if (method == QStringLiteral("机粘"))
        column = QStringLiteral("机粘(元/万个)");
    else if (method == QStringLiteral("单撕"))
        column = QStringLiteral("单撕(元/万个)");

    const auto row = firstRow(Kind::Glue, {glueClass(division)});
    return row && !column.isEmpty() ? moneyCell(*row, column) : Money();
}

Money SqlPriceLookups::GetBagPrice(qint16 division, float& minimum, const QString& item)
{
    const QString sizeClass = bagClass(division);
    const auto row = sizeClass.isEmpty() ? std::nullopt : firstRow(Kind::Bag, {sizeClass});
    if (!row) {
        minimum = 0;
        return {};
    }
    const Money price = moneyCell(*row, item == QStringLiteral("钢刀版") ? QStringLiteral("制版费(元)")
                                                                         : QStringLiteral("粘袋_穿绳(元/个)"));
    minimum = singleCell(*row, QStringLiteral("最低收费(元)"));
    return price;
}

// Prepress and binding.

Money SqlPriceLookups::designOrProduction(const QString& project, const QString& productType)
{
    const QString prefix = productType.left(2);
    QString column = QStringLiteral("平面广告商标类(元)");
    if (prefix == QStringLiteral("包装"))
        column = QStringLiteral("包装类(元)");
    else if (prefix == QStringLiteral("书版"))
        column = QStringLiteral("书版类(元/P)");

    const auto row = firstRow(Kind::DesignProduction, {project, kDefaultRule});
    return row ? moneyCell(*row, column) : Money();
}

Money SqlPriceLookups::GetDesignPrice(const QString& productType)
{
    return designOrProduction(QStringLiteral("设计"), productType);
}

Money SqlPriceLookups::GetProductionPrice(const QString& productType)
{
    return designOrProduction(QStringLiteral("制作"), productType);
}

Money SqlPriceLookups::GetAlbumDesignPrice()
{
    const auto row = firstRow(Kind::AlbumDesign, {kDefaultRule});
    return row ? moneyCell(*row, QStringLiteral("收费(元)")) : Money();
}

std::optional<Money> SqlPriceLookups::GetProofPrice(const QString& proofItem, const QString& proofType,
                                                    float& filmOutput, bool singleColour)
{
    const QString key = proofItem == QStringLiteral("图文单色") ? QStringLiteral("图文类") : proofItem;
    const auto row = firstRow(Kind::Proof, {key});
    if (!row) {
        m_prompts.show({.text = QStringLiteral("数据库中没有") + key + QStringLiteral("的记录,请检查您的数据库设置")});
        return std::nullopt;
    }

    QString column;
    if (proofType == QStringLiteral("喷墨打样"))
        column = QStringLiteral("喷墨(元/P)");
    else if (proofType == QStringLiteral("数码打样"))
        column = QStringLiteral("数码(元/P)");
    else if (proofType == QStringLiteral("印刷打样"))
        column = QStringLiteral("印刷(元/P)");
    else if (proofType == QStringLiteral("印刷打样(专色)"))
        column = QStringLiteral("专色(元/色)");
    Money price = column.isEmpty() ? Money() : moneyCell(*row, column);
    filmOutput = singleCell(*row, QStringLiteral("出片(元/P)"));

    if (singleColour) {
        // The share is written as "60%"; without the sign the full price applies.
        const QString share = row->value(QStringLiteral("如单色按原价的%比收")).toString();
        if (!share.isEmpty() && share.endsWith(QLatin1Char('%'))) {
            const double fraction = num::leadingNumber(share.left(share.indexOf(QLatin1Char('%')))) / 100.0;
            price = Money::fromDouble(num::roundHalfEven(price.toDouble() * fraction, 2));
        }
    }
    return price;
}

Money SqlPriceLookups::GetTypesetPrice(const QString& textClass)
{
    QString column;
    if (textClass == QStringLiteral("纯中文"))
        column = QStringLiteral("纯中文(元/P)");
    else if (textClass == QStringLiteral("表格"))
        column = QStringLiteral("表格(元/P)");
    else if (textClass == QStringLiteral("科技类"))
        column = QStringLiteral("科技类(元/P)");
    else if (textClass == QStringLiteral("外文类"))
        column = QStringLiteral("外文类(元/P)");
    if (column.isEmpty()) return {};
    const auto row = firstRow(Kind::Typeset);
    return row ? moneyCell(*row, column) : Money();
}

Money SqlPriceLookups::GetBindingPrice(const QString& binding)
{
    QString column;
    if (binding == QStringLiteral("骑马装"))
        column = QStringLiteral("骑马订(元)");
    else if (binding == QStringLiteral("胶订"))
        column = QStringLiteral("胶订(元)");
    else if (binding == QStringLiteral("平订"))
        column = QStringLiteral("平订(元)");
    else if (binding == QStringLiteral("锁线"))
        column = QStringLiteral("锁线(元)");
    if (column.isEmpty()) return {};
    const auto row = firstRow(Kind::Binding);
    return row ? moneyCell(*row, column) : Money();
}

Money SqlPriceLookups::GetCoverFormePrice()
{
    const auto row = firstRow(Kind::CoverForme);
    return row ? moneyCell(*row, QStringLiteral("模切版费(元/块)")) : Money();
}

} // namespace tarvex
