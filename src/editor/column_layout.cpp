#include "column_layout.h"

#include <algorithm>
#include <utility>

namespace tarvex::columnLayout {

namespace {

struct TableColumns {
    const char* table;
    std::vector<std::pair<const char*, const char*>> columns;
};

// Field name and layout of every column the grid shows, table by table.
const std::vector<TableColumns>& columnSpecs()
{
    static const std::vector<TableColumns> specs = {
        {"A_CLseet_QZ",
         {{"报价日期", "10*"},
          {"品 种", "7*"},
          {"类 别", "7"},
          {"品牌/产地", "10"},
          {"规 格", "10*"},
          {"等级", "5"},
          {"克数", "6*"},
          {"元/吨", "$8*"},
          {"元/张", "$8"},
          {"元/平米", "$8"},
          {"加工损耗比%", "12*"},
          {"备 注", "14"},
          {"ID", "4"}}},
        {"B_CLytM_QZ",
         {{"报价日期", "12*"},
          {"种类", "8*"},
          {"产地", "12"},
          {"厚度(丝)", "9*"},
          {"元/公斤", "$8*"},
          {"公斤/平米", "10*"},
          {"筒规格", "14"},
          {"加工损耗比%", "12*"},
          {"备注", "14"},
          {"ID", "4"}}},
        {"C_CLdhL_QZ",
         {{"报价日期", "12*"},
          {"颜色", "6*"},
          {"种类", "10"},
          {"产地", "10"},
          {"卷规格", "18"},
          {"元/平米", "$12*"},
          {"加工损耗比%", "12*"},
          {"备注", "20"},
          {"ID", "4"}}},
        {"D_CLseet_QZ",
         {{"报价日期", "12*"},
          {"品 种", "9*"},
          {"类 别", "8"},
          {"品牌/产地", "10"},
          {"规 格", "9"},
          {"等级", "5"},
          {"克数", "6"},
          {"元/吨", "$8"},
          {"元/张", "$8"},
          {"元/平米", "$8"},
          {"加工损耗比%", "12*"},
          {"备 注", "14"},
          {"ID", "4"}}},
        {"A_BCfL_QZ", {{"生效开始日期", "20*"}, {"收费规则", "15"}, {"元/P(16开)", "$12*"}, {"备注", "50"}}},
        {"B_BCpS_QZ",
         {{"生效开始日期", "14*"},
          {"收费规则", "10"},
          {"版材及晒图", "16*"},
          {"元/全开(块)", "$12*"},
          {"元/对开(块)", "$12*"},
          {"元/四开(块)", "$12*"},
          {"元/八开(块)", "$12*"},
          {"备注", "15"}}},
        {"C_BCABC_QZ",
         {{"执行日期", "14*"},
          {"项目", "10"},
          {"板材类", "10"},
          {"收费单位", "10"},
          {"收费规则", "10"},
          {"收费(元)", "$10*"},
          {"最低收费(元)", "$14*"},
          {"备注", "25"}}},
        {"G_BCGd_QZ",
         {{"执行日期", "10*"},
          {"印刷开幅", "10*"},
          {"P起点(元)", "$9*"},
          {"P递增(元)", "$9*"},
          {"P难度", "6*"},
          {"J起点(元)", "$9*"},
          {"J递增(元)", "$9*"},
          {"J难度", "6*"},
          {"G起点(元)", "$9*"},
          {"G递增(元)", "$9*"},
          {"G难度", "6*"},
          {"手工版按激光版的%算", "$19*"},
          {"备注", "10"}}},
        {"A_YSkJ_QZ",
         {{"执行日期", "10*"},
          {"印机开幅", "10*"},
          {"单色机(元/块)", "$14*"},
          {"双色机(元/套)", "$14*"},
          {"四色机(元/套)", "$14*"},
          {"五色机(元/套)", "$14*"},
          {"六色机(元/套)", "$14*"},
          {"起印点单位", "12"},
          {"起印点", "8*"}}},
        {"B_YSpY_QZ",
         {{"执行日期", "10*"},
          {"项目", "20*"},
          {"八开机(元/千印)", "$16*"},
          {"四开机(元/千印)", "$16*"},
          {"对开机(元/千印)", "$16*"},
          {"全开机(元/千印)", "$16*"},
          {"备注", "20"}}},
        {"C_YStY_QZ",
         {{"执行日期", "12*"},
          {"占用幅面", "14"},
          {"收费规则", "12"},
          {"八开(元/千印)", "$16*"},
          {"四开(元/千印)", "$16*"},
          {"对开(元/千印)", "$16*"},
          {"全开(元/千印)", "$16*"},
          {"备注", "20"}}},
        {"D_YSkL_QZ",
         {{"执行日期", "12*"},
          {"克重范围", "16"},
          {"收费单位", "12"},
          {"毛料(元/开)", "$12*"},
          {"成品料(元/拼)", "$14*"},
          {"最低收费(元)", "$13*"},
          {"备注", "20"}}},
        {"A_GJtJ2_QZ",
         {{"执行日期", "12*"},
          {"加工项目", "12*"},
          {"收费单位", "12*"},
          {"加工费(元)", "$10*"},
          {"最低收费(元)", "$12*"},
          {"备注", "28"}}},
        {"A_GJtJ3_QZ",
         {{"执行日期", "12*"},
          {"印张开幅", "12*"},
          {"收费单位", "12"},
          {"烫金(元)", "$9*"},
          {"压凸(元)", "$9*"},
          {"浮雕(元)", "$9*"},
          {"最低收费(元)", "$12*"},
          {"备注", "28"}}},
        {"B_GJfM_QZ",
         {{"执行日期", "10*"},
          {"规格", "8*"},
          {"光膜(元)", "$9*"},
          {"亚膜(元)", "$9*"},
          {"镭射膜(元)", "$10*"},
          {"超过15-18丝厚度加价%", "20*"},
          {"备注", "12"}}},
        {"B_GJfM2_QZ",
         {{"执行日期", "10*"},
          {"单位", "8*"},
          {"光膜(元)", "$9*"},
          {"亚膜(元)", "$9*"},
          {"镭射膜(元)", "$10*"},
          {"超过15-18丝厚度加价%", "20*"},
          {"备注", "12"}}},
        {"C_GJmQ2_QZ",
         {{"执行日期", "10*"},
          {"印张开幅", "10*"},
          {"收费单位", "10*"},
          {"纸克数<=120克(元)", "$18*"},
          {"纸克数121-350克(元)", "$20*"},
          {"纸克数>350克(元)", "$17*"},
          {"不干胶纸(元)", "$12*"},
          {"最低收费(元)", "$12*"},
          {"备注", "20"}}},
        {"D_GJnH_QZ",
         {{"执行日期", "10*"},
          {"规格", "8*"},
          {"手粘(元/万个)", "$14*"},
          {"机粘(元/万个)", "$14*"},
          {"单撕(元/万个)", "$14*"},
          {"备注", "40"}}},
        {"E_GJlP_QZ",
         {{"执行日期", "10*"},
          {"开幅", "8*"},
          {"制版费(元)", "$10*"},
          {"粘袋_穿绳(元/个)", "$18*"},
          {"最低收费(元)", "$18*"},
          {"备注", "30"}}},
        {"F_GJbB_QZ",
         {{"执行日期", "10*"}, {"背纸类", "8*"}, {"平米(元)", "$9*"}, {"包材料则平米(元)", "$17*"}, {"备注", "30"}}},
        {"G_GJyW_QZ",
         {{"执行日期", "10*"},
          {"印张开幅", "9*"},
          {"收费单位", "9*"},
          {"压纹(元)", "$11*"},
          {"浮雕(元)", "$11*"},
          {"备注", "16"}}},
        {"G_GJyW2_QZ",
         {{"执行日期", "10*"},
          {"项目", "10*"},
          {"面积状态", "10*"},
          {"收费单位", "10"},
          {"收费(元)", "$9*"},
          {"最低收费(元)", "$14*"},
          {"备注", "30"}}},
        {"H_GJsY_QZ",
         {{"执行日期", "10*"},
          {"项目", "20*"},
          {"收费单位", "10"},
          {"收费(元)", "$9*"},
          {"最低收费(元)", "$12*"},
          {"备注", "25"}}},
        {"H_GJsY2_QZ",
         {{"执行日期", "10*"},
          {"开幅", "8*"},
          {"光油(元)", "$9*"},
          {"吸塑油(元)", "$11*"},
          {"UV油(元)", "$9*"},
          {"局部UV油(元)", "$13*"},
          {"局部UV面积大于幅面15%加%", "25*"},
          {"磨光(元)", "$9*"},
          {"最低收费(元)", "$12*"},
          {"备注", "15"}}},
        {"A_SbzD_QZ",
         {{"执行日期", "10*"},
          {"单位", "6*"},
          {"骑马订(元)", "$11*"},
          {"胶订(元)", "$9*"},
          {"平订(元)", "$9*"},
          {"锁线(元)", "$9*"},
          {"最低收费(元)", "$12*"},
          {"备注", "20"}}},
        {"B_SbFm_QZ",
         {{"执行日期", "10*"},
          {"裱糊(元/cm2)", "$12*"},
          {"贴纱布(元/个)", "$13*"},
          {"贴脊头布(元/个)", "$15*"},
          {"贴丝带(元/个)", "$13*"},
          {"封面起脊(元/个)", "$15*"},
          {"上护封(元/个)", "$13*"},
          {"有勒口按贴价乘以", "17*"},
          {"无勒口按贴价乘以", "17*"},
          {"模切版费(元/块)", "$16*"},
          {"最低收费(元)", "$12*"},
          {"备注", "10*"}}},
        {"A_YQsj_QZ",
         {{"执行日期", "10*"},
          {"项目", "8*"},
          {"收费规则", "10"},
          {"单位", "6*"},
          {"平面广告商标类(元)", "$18*"},
          {"包装类(元)", "$10*"},
          {"书版类(元/P)", "$12*"},
          {"备注", "16"}}},
        {"B_YQtxt_QZ",
         {{"执行日期", "10*"},
          {"纯中文(元/P)", "$12*"},
          {"表格(元/P)", "$10*"},
          {"科技类(元/P)", "$12*"},
          {"外文类(元/P)", "$12*"},
          {"备注", "40"}}},
        {"C_YQpic_QZ",
         {{"执行日期", "10*"},
          {"项目", "8*"},
          {"喷墨(元/P)", "$12*"},
          {"数码(元/P)", "$12*"},
          {"印刷(元/P)", "$12*"},
          {"专色(元/色)", "$12*"},
          {"出片(元/P)", "$12*"},
          {"如单色按原价的%比收", "20*"}}},
        {"D_YQSJpic_QZ",
         {{"执行日期", "10*"},
          {"难度", "14*"},
          {"收费单位", "12*"},
          {"收费规则", "10"},
          {"收费(元)", "$12*"},
          {"备注", "35"}}},
        {"A_Opt_QZ", {{"生效日期", "10*"},   {"覆膜材料", "10*"},   {"瓦楞材料", "10*"},  {"烫金材料", "10*"},
                      {"压凸材料", "10*"},   {"压纹材料", "10*"},   {"浮雕材料", "10*"},  {"覆膜单位", "10*"},
                      {"压纹单位", "10*"},   {"上磨光单位", "12*"}, {"开机含PSB", "10*"}, {"开机含菲林", "10*"},
                      {"粘盒默认", "10*"},   {"黄色", "8*"},        {"税提规则", "10*"},  {"印刷类", "10*"},
                      {"开机含印刷", "10*"}, {"纸张管理费", "10*"}, {"税率", "8*"},       {"橙色", "8*"},
                      {"绿色", "8*"},        {"默认机型", "10*"},   {"备用1", "8*"},      {"备用2", "8*"},
                      {"备用3", "8*"}}},
    };
    return specs;
}

// Half-way values go to the even neighbour.
int halfToEven(int twice)
{
    const int half = twice / 2;
    if (twice % 2 == 0) return half;
    return half % 2 == 0 ? half : half + 1;
}

} // namespace

QString ColumnSpec(const QString& table, const QString& caption)
{
    for (const TableColumns& entry : columnSpecs()) {
        if (table != QLatin1String(entry.table)) continue;
        for (const auto& [name, spec] : entry.columns)
            if (caption == QString::fromUtf8(name)) return QString::fromLatin1(spec);
        return {};
    }
    return {};
}

std::vector<ColumnLayout> LayoutGridColumns(const QString& table, const QStringList& fields)
{
    std::vector<ColumnLayout> layout;
    for (const QString& field : fields) {
        ColumnLayout column;
        column.field = field;
        QString spec = ColumnSpec(table, field);
        const int characters = static_cast<int>(field.size());
        int width = 0;
        int extra = 0;
        if (spec.isEmpty()) {
            // A column the table did not have when it was designed.
            width = std::max(8, 2 * characters);
        } else {
            if (spec.startsWith(QLatin1Char('$'))) {
                column.money = true;
                spec = spec.mid(1);
            }
            if (spec.endsWith(QLatin1Char('*'))) {
                column.required = true;
                spec.chop(1);
                extra = 2;
            }
            width = spec.toInt() + extra;
        }
        const int units = 2 * characters + extra;
        column.widthTwips = kTwipsPerUnit * width;
        const QString marked = column.required ? QStringLiteral("* ") + field : field;
        column.caption = width > units ? QString(halfToEven(width - units), QLatin1Char(' ')) + marked : marked;
        if (column.money) {
            column.alignment = Qt::AlignRight;
            column.format = column.caption == QStringLiteral("* 裱糊(元/cm2)") ? kFineMoneyFormat : kMoneyFormat;
        }
        layout.push_back(column);
    }
    return layout;
}

QString formatCell(const QVariant& value, const QString& format)
{
    if (format.isEmpty() || value.isNull()) return value.toString();
    bool ok = false;
    const double number = value.toString().trimmed().toDouble(&ok);
    if (!ok) return value.toString();
    const qsizetype point = format.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : static_cast<int>(format.size() - point - 1);
    QString text = QString::number(number, 'f', decimals);
    if (text.startsWith(QLatin1Char('-')) && text.mid(1).toDouble() == 0.0) text = text.mid(1);
    return text;
}

QString requiredName(const QString& caption)
{
    qsizetype start = 0;
    while (start < caption.size() && caption.at(start) == QLatin1Char(' '))
        ++start;
    if (start >= caption.size() || caption.at(start) != QLatin1Char('*')) return {};
    return caption.mid(start + 1);
}

} // namespace tarvex::columnLayout
