#include "schema.h"

#include "database_file.h"
#include "platform/errors.h"
#include "platform/numeric.h"

#include <QSqlError>
#include <QSqlQuery>

namespace tarvex {

namespace {

FieldSpec T(const char* name, int size, int flag)
{
    return FieldSpec{QString::fromUtf8(name), FieldType::Text, flag, size};
}

FieldSpec F(const char* name, FieldType type, int flag)
{
    return FieldSpec{QString::fromUtf8(name), type, flag, 0};
}

TableSpec table(int number, const char* name, const char* displayName, int category, std::vector<FieldSpec> fields)
{
    TableSpec spec;
    spec.name = QString::fromUtf8(name);
    spec.displayName = QString::fromUtf8(displayName);
    spec.categoryIndex = category;
    spec.category = tableCategories().at(category);
    spec.number = number;
    spec.fields = std::move(fields);
    return spec;
}

struct TypeName {
    FieldType type;
    const char* name;
};

// In the order the column maker compares them.
constexpr TypeName kTypeNames[] = {
    {FieldType::Long, "Long"},     {FieldType::Integer, "Integer"},   {FieldType::Single, "Single"},
    {FieldType::Double, "Double"}, {FieldType::Currency, "Currency"}, {FieldType::Text, "Text"},
    {FieldType::Date, "Date"},     {FieldType::Boolean, "Boolean"},   {FieldType::Memo, "Memo"},
};

// Jet refuses text fields longer than this.
constexpr int kMaxTextSize = 255;

// The columns the price lookups match a row on, by table. The tables not named here are read
// by their first row, or browsed whole.
struct LookupKey {
    const char* table;
    std::initializer_list<const char*> columns;
};
const LookupKey kLookupKeys[] = {
    {"B_BCpS_QZ", {"版材及晒图"}},
    {"C_BCABC_QZ", {"项目", "收费规则"}},
    {"G_BCGd_QZ", {"印刷开幅"}},
    {"A_YSkJ_QZ", {"印机开幅"}},
    {"B_YSpY_QZ", {"项目"}},
    {"C_YStY_QZ", {"占用幅面"}},
    {"D_YSkL_QZ", {"克重范围"}},
    {"A_GJtJ2_QZ", {"加工项目"}},
    {"A_GJtJ3_QZ", {"印张开幅"}},
    {"B_GJfM_QZ", {"规格"}},
    {"C_GJmQ2_QZ", {"印张开幅"}},
    {"D_GJnH_QZ", {"规格"}},
    {"E_GJlP_QZ", {"开幅"}},
    {"F_GJbB_QZ", {"背纸类"}},
    {"G_GJyW_QZ", {"印张开幅"}},
    {"G_GJyW2_QZ", {"项目", "面积状态"}},
    {"H_GJsY_QZ", {"项目"}},
    {"H_GJsY2_QZ", {"开幅"}},
    {"A_YQsj_QZ", {"项目", "收费规则"}},
    {"C_YQpic_QZ", {"项目"}},
    {"D_YQSJpic_QZ", {"收费规则"}},
};

std::vector<TableSpec> withLookupKeys(std::vector<TableSpec> tables)
{
    for (const LookupKey& key : kLookupKeys)
        for (TableSpec& spec : tables)
            if (spec.name == QLatin1String(key.table))
                for (const char* column : key.columns)
                    spec.lookupKey << QString::fromUtf8(column);
    return tables;
}

OperationError badSpec(const QString& text, const QString& why)
{
    return {OperationError::Kind::Input, QStringLiteral("字段说明“%1”无效:%2").arg(text, why)};
}

} // namespace

QStringList tableCategories()
{
    return {QStringLiteral("材料类"), QStringLiteral("板材类"),   QStringLiteral("印刷类"),
            QStringLiteral("后加工"), QStringLiteral("印前制作"), QStringLiteral("设置")};
}

QString FieldSpec::typeName() const
{
    for (const auto& t : kTypeNames) {
        if (t.type == type) return QString::fromLatin1(t.name);
    }
    return {};
}

QString FieldSpec::specText() const
{
    const QString sizeText = type == FieldType::Text ? QString::number(size) : QStringLiteral("Null");
    return QStringList{name, typeName(), QString::number(flag), sizeText, QStringLiteral("Null")}.join(
        QLatin1Char('|'));
}

FieldSpec FieldSpec::parse(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('|'));
    if (parts.size() < 5) throw badSpec(text, QStringLiteral("应有名称、类型、标志、长度和默认值五项"));
    FieldSpec spec;
    spec.name = parts.at(0);
    if (spec.name.isEmpty()) throw badSpec(text, QStringLiteral("字段名为空"));
    bool known = false;
    for (const auto& t : kTypeNames) {
        if (parts.at(1) == QLatin1String(t.name)) {
            spec.type = t.type;
            known = true;
            break;
        }
    }
    if (!known) throw badSpec(text, QStringLiteral("不认识的类型“%1”").arg(parts.at(1)));
    try {
        spec.flag = num::strictInt16(parts.at(2));
    } catch (const OperationError&) {
        throw badSpec(text, QStringLiteral("标志“%1”不是整数").arg(parts.at(2)));
    }
    // The size only matters for text; the default is read and never applied.
    if (spec.type == FieldType::Text) {
        bool ok = false;
        spec.size = parts.at(3).trimmed().toInt(&ok);
        if (!ok || spec.size < 1 || spec.size > kMaxTextSize)
            throw badSpec(text, QStringLiteral("文本长度“%1”应为 1 到 255").arg(parts.at(3)));
    }
    return spec;
}

QStringList TableSpec::fieldNames() const
{
    QStringList names;
    for (const auto& f : fields)
        names << f.name;
    return names;
}

QStringList TableSpec::specTexts() const
{
    QStringList texts;
    for (const auto& f : fields)
        texts << f.specText();
    return texts;
}

const std::vector<TableSpec>& pricingSchema()
{
    static const std::vector<TableSpec> schema = withLookupKeys({
        table(1, "A_CLseet_QZ", "纸张", 0,
              {T("报价日期", 12, 2), T("品 种", 14, 2), T("类 别", 14, 0), T("品牌/产地", 14, 0), T("规 格", 14, 2),
               T("等级", 6, 0), F("克数", FieldType::Long, 2), F("元/吨", FieldType::Currency, 2),
               F("元/张", FieldType::Currency, 0), F("元/平米", FieldType::Currency, 0),
               F("加工损耗比%", FieldType::Single, 2), F("备 注", FieldType::Memo, 3), F("ID", FieldType::Long, 1)}),
        table(2, "B_CLytM_QZ", "覆盖膜", 0,
              {T("报价日期", 12, 2), T("种类", 14, 2), T("产地", 14, 0), F("厚度(丝)", FieldType::Double, 2),
               T("筒规格", 14, 3), F("公斤/平米", FieldType::Currency, 2), F("元/公斤", FieldType::Currency, 2),
               F("加工损耗比%", FieldType::Single, 2), F("备注", FieldType::Memo, 3), F("ID", FieldType::Long, 1)}),
        table(3, "C_CLdhL_QZ", "电化铝", 0,
              {T("报价日期", 12, 2), T("颜色", 14, 2), T("种类", 6, 3), T("产地", 10, 3), T("卷规格", 14, 3),
               F("元/平米", FieldType::Currency, 2), F("加工损耗比%", FieldType::Single, 2),
               F("备注", FieldType::Memo, 3), F("ID", FieldType::Long, 1)}),
        table(4, "D_CLseet_QZ", "特种纸张", 0,
              {T("报价日期", 12, 2), T("品 种", 14, 2), T("类 别", 14, 0), T("品牌/产地", 14, 0), T("规 格", 14, 0),
               T("等级", 6, 0), F("克数", FieldType::Long, 0), F("元/吨", FieldType::Currency, 0),
               F("元/张", FieldType::Currency, 0), F("元/平米", FieldType::Currency, 0),
               F("加工损耗比%", FieldType::Single, 2), F("备 注", FieldType::Memo, 3), F("ID", FieldType::Long, 1)}),
        table(5, "A_BCfL_QZ", "菲林", 1,
              {T("生效开始日期", 12, 2), T("收费规则", 12, 3), F("元/P(16开)", FieldType::Currency, 2),
               F("备注", FieldType::Memo, 3)}),
        table(6, "B_BCpS_QZ", "PS版", 1,
              {T("生效开始日期", 12, 2), T("收费规则", 12, 3), T("版材及晒图", 16, 2),
               F("元/全开(块)", FieldType::Currency, 2), F("元/对开(块)", FieldType::Currency, 2),
               F("元/四开(块)", FieldType::Currency, 2), F("元/八开(块)", FieldType::Currency, 2),
               F("备注", FieldType::Memo, 3)}),
        table(7, "C_BCABC_QZ", "烫金.压凸.压纹.浮雕版", 1,
              {T("执行日期", 12, 2), T("项目", 12, 3), T("板材类", 12, 3), T("收费单位", 12, 3), T("收费规则", 12, 3),
               F("收费(元)", FieldType::Currency, 2), F("最低收费(元)", FieldType::Currency, 2),
               F("备注", FieldType::Memo, 3)}),
        table(8, "G_BCGd_QZ", "钢刀版", 1,
              {T("执行日期", 12, 2), T("印刷开幅", 10, 2), F("P起点(元)", FieldType::Currency, 2),
               F("P递增(元)", FieldType::Currency, 2), F("P难度", FieldType::Single, 2),
               F("J起点(元)", FieldType::Currency, 2), F("J递增(元)", FieldType::Currency, 2),
               F("J难度", FieldType::Single, 2), F("G起点(元)", FieldType::Currency, 2),
               F("G递增(元)", FieldType::Currency, 2), F("G难度", FieldType::Single, 2),
               F("手工版按激光版的%算", FieldType::Single, 2), F("备注", FieldType::Memo, 3)}),
        table(9, "A_YSkJ_QZ", "印刷开机费", 2,
              {T("执行日期", 12, 2), T("印机开幅", 8, 2), F("单色机(元/块)", FieldType::Currency, 2),
               F("双色机(元/套)", FieldType::Currency, 2), F("四色机(元/套)", FieldType::Currency, 2),
               F("五色机(元/套)", FieldType::Currency, 2), F("六色机(元/套)", FieldType::Currency, 2),
               T("起印点单位", 8, 3), F("起印点", FieldType::Single, 2)}),
        table(10, "B_YSpY_QZ", "平印", 2,
              {T("执行日期", 12, 2), T("项目", 14, 2), F("八开机(元/千印)", FieldType::Currency, 2),
               F("四开机(元/千印)", FieldType::Currency, 2), F("对开机(元/千印)", FieldType::Currency, 2),
               F("全开机(元/千印)", FieldType::Currency, 2), F("备注", FieldType::Memo, 3)}),
        table(11, "C_YStY_QZ", "平印(金银及专色)", 2,
              {T("执行日期", 12, 2), T("占用幅面", 8, 2), T("收费规则", 8, 3),
               F("八开(元/千印)", FieldType::Currency, 2), F("四开(元/千印)", FieldType::Currency, 2),
               F("对开(元/千印)", FieldType::Currency, 2), F("全开(元/千印)", FieldType::Currency, 2),
               F("备注", FieldType::Memo, 3)}),
        table(12, "D_YSkL_QZ", "开料", 2,
              {T("执行日期", 12, 2), T("克重范围", 16, 2), T("收费单位", 8, 3),
               F("毛料(元/开)", FieldType::Currency, 2), F("成品料(元/拼)", FieldType::Currency, 2),
               F("最低收费(元)", FieldType::Currency, 2), F("备注", FieldType::Memo, 3)}),
        table(13, "A_GJtJ2_QZ", "烫金.压凸", 3,
              {T("执行日期", 12, 2), T("加工项目", 10, 2), T("收费单位", 8, 3), F("加工费(元)", FieldType::Currency, 2),
               F("最低收费(元)", FieldType::Currency, 2), F("备注", FieldType::Memo, 3)}),
        table(14, "A_GJtJ3_QZ", "烫金.压凸", 3,
              {T("执行日期", 12, 2), T("印张开幅", 10, 2), T("收费单位", 8, 3), F("烫金(元)", FieldType::Currency, 2),
               F("压凸(元)", FieldType::Currency, 2), F("最低收费(元)", FieldType::Currency, 2),
               F("备注", FieldType::Memo, 3)}),
        table(15, "B_GJfM_QZ", "覆膜", 3,
              {T("执行日期", 12, 2), T("规格", 14, 2), F("光膜(元)", FieldType::Currency, 2),
               F("亚膜(元)", FieldType::Currency, 2), F("镭射膜(元)", FieldType::Currency, 2),
               F("超过15-18丝厚度加价%", FieldType::Single, 2), F("备注", FieldType::Memo, 3)}),
        table(16, "B_GJfM2_QZ", "覆膜", 3,
              {T("执行日期", 12, 2), T("单位", 14, 2), F("光膜(元)", FieldType::Currency, 2),
               F("亚膜(元)", FieldType::Currency, 2), F("镭射膜(元)", FieldType::Currency, 2),
               F("超过15-18丝厚度加价%", FieldType::Single, 2), F("备注", FieldType::Memo, 3)}),
        table(17, "C_GJmQ2_QZ", "模切", 3,
              {T("执行日期", 12, 2), T("印张开幅", 14, 2), T("收费单位", 14, 2),
               F("纸克数<=120克(元)", FieldType::Currency, 2), F("纸克数121-350克(元)", FieldType::Currency, 2),
               F("纸克数>350克(元)", FieldType::Currency, 2), F("不干胶纸(元)", FieldType::Currency, 2),
               F("最低收费(元)", FieldType::Currency, 2), F("备注", FieldType::Memo, 3)}),
        table(18, "D_GJnH_QZ", "粘盒", 3,
              {T("执行日期", 12, 2), T("规格", 14, 2), F("手粘(元/万个)", FieldType::Currency, 2),
               F("机粘(元/万个)", FieldType::Currency, 2), F("单撕(元/万个)", FieldType::Currency, 2),
               F("备注", FieldType::Memo, 3)}),
        table(19, "E_GJlP_QZ", "粘礼品袋", 3,
              {T("执行日期", 12, 2), T("开幅", 14, 2), F("制版费(元)", FieldType::Currency, 2),
               F("粘袋_穿绳(元/个)", FieldType::Currency, 2), F("最低收费(元)", FieldType::Currency, 2),
               F("备注", FieldType::Memo, 3)}),
        table(20, "F_GJbB_QZ", "裱背纸", 3,
              {T("执行日期", 12, 2), T("背纸类", 16, 2), F("平米(元)", FieldType::Currency, 2),
               F("包材料则平米(元)", FieldType::Currency, 2), F("备注", FieldType::Memo, 3)}),
        table(21, "G_GJyW_QZ", "压纹.浮雕", 3,
              {T("执行日期", 12, 2), T("印张开幅", 10, 2), T("收费单位", 8, 3), F("压纹(元)", FieldType::Currency, 2),
               F("浮雕(元)", FieldType::Currency, 2), F("备注", FieldType::Memo, 3)}),
        table(22, "G_GJyW2_QZ", "压纹.浮雕", 3,
              {T("执行日期", 12, 2), T("项目", 14, 2), T("面积状态", 14, 2), T("收费单位", 8, 3),
               F("收费(元)", FieldType::Currency, 2), F("最低收费(元)", FieldType::Currency, 2),
               F("备注", FieldType::Memo, 3)}),
        table(23, "H_GJsY_QZ", "上油.磨光", 3,
              {T("执行日期", 12, 2), T("项目", 14, 2), T("收费单位", 14, 2), F("收费(元)", FieldType::Currency, 2),
               F("最低收费(元)", FieldType::Currency, 2), F("备注", FieldType::Memo, 3)}),
        table(24, "H_GJsY2_QZ", "上油.磨光", 3,
              {T("执行日期", 12, 2), T("开幅", 14, 2), F("光油(元)", FieldType::Currency, 2),
               F("吸塑油(元)", FieldType::Currency, 2), F("UV油(元)", FieldType::Currency, 2),
               F("局部UV油(元)", FieldType::Currency, 2), F("局部UV面积大于幅面15%加%", FieldType::Single, 2),
               F("磨光(元)", FieldType::Currency, 2), F("最低收费(元)", FieldType::Currency, 2),
               F("备注", FieldType::Memo, 3)}),
        table(25, "A_SbzD_QZ", "书版装订", 3,
              {T("执行日期", 12, 2), T("单位", 14, 2), F("骑马订(元)", FieldType::Currency, 2),
               F("胶订(元)", FieldType::Currency, 2), F("平订(元)", FieldType::Currency, 2),
               F("锁线(元)", FieldType::Currency, 2), F("最低收费(元)", FieldType::Currency, 2),
               F("备注", FieldType::Memo, 3)}),
        table(26, "B_SbFm_QZ", "书版封面装帧", 3,
              {T("执行日期", 12, 2), F("裱糊(元/cm2)", FieldType::Currency, 2),
               F("贴纱布(元/个)", FieldType::Currency, 2), F("贴脊头布(元/个)", FieldType::Currency, 2),
               F("贴丝带(元/个)", FieldType::Currency, 2), F("封面起脊(元/个)", FieldType::Currency, 2),
               F("上护封(元/个)", FieldType::Currency, 2), F("有勒口按贴价乘以", FieldType::Single, 2),
               F("无勒口按贴价乘以", FieldType::Single, 2), F("模切版费(元/块)", FieldType::Currency, 2),
               F("最低收费(元)", FieldType::Currency, 2), F("备注", FieldType::Memo, 3)}),
        table(27, "A_YQsj_QZ", "设计制作", 4,
              {T("执行日期", 12, 2), T("项目", 8, 2), T("收费规则", 8, 3), T("单位", 6, 2),
               F("平面广告商标类(元)", FieldType::Currency, 2), F("包装类(元)", FieldType::Currency, 2),
               F("书版类(元/P)", FieldType::Currency, 2), F("备注", FieldType::Memo, 3)}),
        table(28, "B_YQtxt_QZ", "文字稿排版", 4,
              {T("执行日期", 12, 2), F("纯中文(元/P)", FieldType::Currency, 2), F("表格(元/P)", FieldType::Currency, 2),
               F("科技类(元/P)", FieldType::Currency, 2), F("外文类(元/P)", FieldType::Currency, 2),
               F("备注", FieldType::Memo, 3)}),
        table(29, "C_YQpic_QZ", "打样费", 4,
              {T("执行日期", 12, 2), T("项目", 8, 2), F("喷墨(元/P)", FieldType::Currency, 2),
               F("数码(元/P)", FieldType::Currency, 2), F("印刷(元/P)", FieldType::Currency, 2),
               F("专色(元/色)", FieldType::Currency, 2), F("出片(元/P)", FieldType::Currency, 2),
               T("如单色按原价的%比收", 20, 2)}),
        table(30, "D_YQSJpic_QZ", "书版(画册)设计", 4,
              {T("执行日期", 12, 2), T("难度", 8, 2), T("收费单位", 8, 3), T("收费规则", 8, 3),
               F("收费(元)", FieldType::Currency, 2), F("备注", FieldType::Memo, 3)}),
        table(31, "A_Opt_QZ", "设置", 5,
              {T("生效日期", 12, 2),  T("覆膜材料", 8, 2),   T("瓦楞材料", 8, 2),  T("烫金材料", 8, 2),
               T("压凸材料", 8, 2),   T("压纹材料", 8, 2),   T("浮雕材料", 8, 2),  T("覆膜单位", 8, 2),
               T("压纹单位", 8, 2),   T("上磨光单位", 8, 2), T("开机含PSB", 8, 2), T("开机含菲林", 8, 2),
               T("粘盒默认", 8, 2),   T("黄色", 8, 2),       T("税提规则", 8, 2),  T("印刷类", 8, 2),
               T("开机含印刷", 8, 2), T("纸张管理费", 8, 2), T("税率", 8, 2),      T("橙色", 8, 2),
               T("绿色", 8, 2),       T("默认机型", 16, 2),  T("备用1", 8, 2),     T("备用2", 8, 2),
               T("备用3", 8, 2)}),
        table(0, "B_RepTable_QZ", "工价报表", 5,
              {T("报价日期", 12, 2), T("加工类", 16, 2), T("计价单位", 16, 3), T("数量", 10, 3), T("单价", 10, 3),
               T("金额", 10, 3), T("备注", 16, 3), T("产品种类", 10, 3), T("印刷数量", 10, 3), T("原材料", 10, 3),
               T("加工费", 10, 3), T("营业税", 10, 3), T("总金额", 10, 3), T("工价", 10, 3)}),

    });
    return schema;
}

const TableSpec* findTableSpec(const QString& name)
{
    for (const auto& spec : pricingSchema()) {
        if (spec.name == name) return &spec;
    }
    return nullptr;
}

QString TableNameByIndex(qint16 index)
{
    if (index < 1) return {};
    for (const auto& spec : pricingSchema())
        if (spec.number == index) return spec.name;
    return {};
}

qint16 TableIndexByName(const QString& name)
{
    const TableSpec* spec = findTableSpec(name);
    return spec ? static_cast<qint16>(spec->number) : qint16(0);
}

const std::vector<FieldSpec>& passTableFields()
{
    // Fields 1 and 2 hold password digests, so they are wider than a typed password.
    static const std::vector<FieldSpec> fields = {T("标识", 50, 3), T("新密码", 255, 3), T("密码", 255, 3),
                                                  T("记住密码", 10, 3)};
    return fields;
}

QString quotedName(const QString& name)
{
    // Brackets, because SQLite reads a double-quoted name that matches no column as a
    // text, so a missing column would be read quietly instead of refused. A name that
    // holds "]" cannot be bracketed and falls back to double quotes.
    if (!name.contains(QLatin1Char(']'))) return QLatin1Char('[') + name + QLatin1Char(']');
    QString escaped = name;
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString columnDefinition(const FieldSpec& field)
{
    const QString col = quotedName(field.name);
    if (field.autoIncrement()) {
        // The engine numbers new rows; only a long integer column can do that.
        if (field.type != FieldType::Long && field.type != FieldType::Integer)
            throw badSpec(field.specText(), QStringLiteral("只有整数字段可以自动编号"));
        return col + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
    }
    QString def = col + QLatin1Char(' ');
    // Declared types chosen for their SQLite affinity: numbers stay numbers, texts stay texts.
    switch (field.type) {
    case FieldType::Long:
        def += QStringLiteral("INTEGER");
        break;
    case FieldType::Integer:
        def += QStringLiteral("SMALLINT");
        break;
    case FieldType::Single:
        def += QStringLiteral("FLOAT");
        break;
    case FieldType::Double:
        def += QStringLiteral("DOUBLE");
        break;
    case FieldType::Currency:
        def += QStringLiteral("CURRENCY");
        break;
    case FieldType::Text:
        def += QStringLiteral("VARCHAR(%1)").arg(field.size);
        break;
    case FieldType::Date:
        def += QStringLiteral("DATETIME");
        break;
    case FieldType::Boolean:
        def += QStringLiteral("BOOLEAN");
        break;
    case FieldType::Memo:
        def += QStringLiteral("LONGTEXT");
        break;
    }
    if (field.required()) def += QStringLiteral(" NOT NULL");
    QStringList checks;
    if (field.isTextual() && !field.allowZeroLength()) checks << col + QStringLiteral(" <> ''");
    if (field.type == FieldType::Text) checks << QStringLiteral("length(%1) <= %2").arg(col).arg(field.size);
    switch (field.type) {
    case FieldType::Long:
    case FieldType::Integer:
    case FieldType::Single:
    case FieldType::Double:
    case FieldType::Currency:
    case FieldType::Boolean:
        // A text that is not a number stays text under numeric affinity; Jet refuses it.
        checks << QStringLiteral("typeof(%1) IN ('integer', 'real', 'null')").arg(col);
        break;
    default:
        break;
    }
    for (const auto& check : checks)
        def += QStringLiteral(" CHECK (%1)").arg(check);
    return def;
}

QString createTableSql(const QString& tableName, const std::vector<FieldSpec>& fields)
{
    QStringList columns;
    for (const auto& f : fields)
        columns << columnDefinition(f);
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(quotedName(tableName), columns.join(QStringLiteral(", ")));
}

void createTable(QSqlDatabase& db, const QString& tableName, const std::vector<FieldSpec>& fields)
{
    if (fields.empty()) throw OperationError::database(QStringLiteral("数据表“%1”没有字段,无法创建。").arg(tableName));
    QSqlQuery query(db);
    if (!query.exec(createTableSql(tableName, fields)))
        throw pricingFile::refused(QStringLiteral("无法创建数据表“%1”").arg(tableName), query.lastError(), db);
}

QString lookupIndexName(const QString& tableName)
{
    return tableName + QStringLiteral("_lookup");
}

QString createLookupIndexSql(const QString& tableName, const QStringList& key)
{
    // Case-blind like the lookups' comparison, or SQLite could not use the index for it. Its
    // entries of one key follow the row order, so the row entered first is found first.
    QStringList columns;
    for (const QString& column : key)
        columns << quotedName(column) + QStringLiteral(" COLLATE NOCASE");
    return QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
        .arg(quotedName(lookupIndexName(tableName)), quotedName(tableName), columns.join(QStringLiteral(", ")));
}

void createLookupIndex(QSqlDatabase& db, const QString& tableName, const std::vector<FieldSpec>& fields)
{
    const TableSpec* spec = findTableSpec(tableName);
    if (!spec || spec->lookupKey.isEmpty()) return;
    QStringList names;
    for (const FieldSpec& f : fields)
        names << f.name;
    // A table made without a key column is not looked up by it either.
    for (const QString& column : spec->lookupKey)
        if (!names.contains(column)) return;
    QSqlQuery query(db);
    if (!query.exec(createLookupIndexSql(tableName, spec->lookupKey)))
        throw pricingFile::refused(QStringLiteral("无法为数据表“%1”建立索引").arg(tableName), query.lastError(), db);
}

void createTableFromSpec(QSqlDatabase& db, const TableSpec& spec)
{
    createTable(db, spec.name, spec.fields);
    createLookupIndex(db, spec.name, spec.fields);
}

} // namespace tarvex
