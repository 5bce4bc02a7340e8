#include "reference_prices.h"

#include "context/program_context.h"
#include "platform/prompt_service.h"
#include "price_records.h"
#include "pricingdb/schema.h"
#include "quotation_controller.h"

namespace tarvex {

using priceRecords::Field;

// One row of a browse procedure's table: the items it serves, the condition under which it
// applies, the query and the grid's column widths with the width W the grid takes (W + 300).
struct ReferenceMapping {
    enum class When { Always, SlotIs, ProductTypeIs };
    QStringList items = {};
    When when = When::Always;
    Opt slot = Opt::EffectiveDate;
    QString slotText = {};
    QStringList productTypes = {};
    QString table = {};
    std::vector<Field> fields = {};
    // The column that must equal the kind, letter case ignored; none for the whole table.
    QString kindColumn = {};
    std::vector<int> widths = {};
    int width = 0;
};

namespace {

using Mapping = ReferenceMapping;
using When = Mapping::When;

QStringList texts(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* text : list)
        out << QString::fromUtf8(text);
    return out;
}

// A field as stored, a field shown by a pattern, a field under another heading.
Field plain(const char* column)
{
    return {QString::fromUtf8(column)};
}

Field formatted(const char* column, const char* pattern)
{
    return {QString::fromUtf8(column), {}, QString::fromUtf8(pattern)};
}

Field money(const char* column)
{
    return formatted(column, "#0.00");
}

Field named(const char* column, const char* header, const char* pattern)
{
    return {QString::fromUtf8(column), QString::fromUtf8(header), QString::fromUtf8(pattern)};
}

const QStringList kPaperItems = texts({"纸张", "背纸", "封面纸张", "内芯纸张"});

const std::vector<Mapping>& materialMappings()
{
    static const std::vector<Mapping> mappings = {
        {.items = kPaperItems,
         .table = kSeetTmpTable,
         .fields = {plain("报价日期"), plain("品 种"), plain("类 别"), plain("品牌/产地"), plain("规 格"),
                    plain("克数"), money("元/吨"), money("元/张")},
         .kindColumn = QStringLiteral("品 种"),
         .widths = {300, 1000, 700, 800, 1000, 1000, 600, 800, 700},
         .width = 6900},
        {.items = texts({"覆盖膜"}),
         .table = QStringLiteral("B_CLytM_QZ"),
         .fields = {plain("报价日期"), plain("种类"), plain("产地"), plain("厚度(丝)"),
                    formatted("公斤/平米", "#0.0000"), money("元/公斤")},
         .kindColumn = QStringLiteral("种类"),
         .widths = {300, 1000, 1000, 1100, 1000, 1000, 1000},
         .width = 6400},
        {.items = texts({"电化铝"}),
         .table = QStringLiteral("C_CLdhL_QZ"),
         .fields = {plain("报价日期"), plain("颜色"), plain("种类"), plain("产地"), plain("卷规格"), money("元/平米")},
         .kindColumn = QStringLiteral("颜色"),
         .widths = {300, 1000, 1000, 1100, 1000, 1000, 1000},
         .width = 6400},
    };
    return mappings;
}

const Mapping kGiftBagForme = {
    .table = QStringLiteral("E_GJlP_QZ"),
    .fields = {plain("开幅"), money("制版费(元)"), money("粘袋_穿绳(元/个)"), money("最低收费(元)")},
    .widths = {200, 800, 1100, 1600, 1400},
    .width = 5100};

Mapping with(Mapping mapping, QStringList items, When when = When::Always, QStringList productTypes = {})
{
    mapping.items = std::move(items);
    mapping.when = when;
    mapping.productTypes = std::move(productTypes);
    return mapping;
}

// The die forme's columns of one product family ("P" or "J").
Mapping dieForme(const char* family, QStringList productTypes)
{
    const QString f = QString::fromUtf8(family);
    return {.items = texts({"钢刀版"}),
            .when = When::ProductTypeIs,
            .productTypes = std::move(productTypes),
            .table = QStringLiteral("G_BCGd_QZ"),
            .fields = {plain("印刷开幅"),
                       {f + QStringLiteral("起点(元)"), QStringLiteral("起点(元)"), QStringLiteral("#0.00")},
                       {f + QStringLiteral("递增(元)"), QStringLiteral("递增(元)"), QStringLiteral("#0.00")},
                       {f + QStringLiteral("难度"), QStringLiteral("复杂系数")},
                       plain("手工版按激光版的%算")},
            .widths = {200, 1000, 1200, 1000, 900, 2000},
            .width = 6300};
}

const std::vector<Mapping>& plateMappings()
{
    static const std::vector<Mapping> mappings = {
        {.items = texts({"菲林片", "封面菲林", "内芯菲林"}),
         .table = QStringLiteral("A_BCfL_QZ"),
         .fields = {plain("生效开始日期"), money("元/P(16开)"), plain("备注")},
         .widths = {300, 1400, 1600, 1665},
         .width = 4965},
        {.items = texts({"PS  版", "封面PS版", "内芯PS版", "CTP版", "封面CTP版", "内芯CTP版"}),
         .table = QStringLiteral("B_BCpS_QZ"),
         .fields = {plain("版材及晒图"), money("元/全开(块)"), money("元/对开(块)"), money("元/四开(块)"),
                    money("元/八开(块)")},
         .widths = {300, 1400, 1200, 1200, 1200, 1200},
         .width = 6500},
        {.items = texts({"烫金版", "压凸版", "压纹版", "浮雕版"}),
         .table = QStringLiteral("C_BCABC_QZ"),
         .fields = {plain("项目"), plain("板材类"), plain("收费单位"), money("收费(元)"), money("最低收费(元)")},
         .widths = {200, 1200, 1000, 1000, 1000, 1200},
         .width = 5600},
        with(kGiftBagForme, texts({"钢刀版"}), When::ProductTypeIs, texts({"礼品袋"})),
        dieForme("P", texts({"包装(普通)", "包装(复杂)"})),
        dieForme("J", texts({"包装(酒盒)"})),
    };
    return mappings;
}

std::vector<Mapping> makePrintFinishMappings()
{
    const QStringList stamping = texts({"烫金", "压凸", "封面烫金", "封面压凸"});
    const QStringList texture = texts({"压纹", "封面压纹", "浮雕", "封面浮雕"});
    const QStringList lamination = texts({"覆膜", "封面覆膜"});
    const QStringList varnish = texts({"上光油", "上吸塑油", "上UV油", "局部UV", "光油磨光", "磨光", "封面上光油",
                                       "封面上吸塑油", "封面上UV油", "封面局部UV", "封面光油磨光", "封面磨光"});
    const QString yes = QStringLiteral("yes");
    const std::vector<Field> laminationFields = {plain("执行日期"),   plain("单位"),
                                                 money("光膜(元)"),   money("亚膜(元)"),
                                                 money("镭射膜(元)"), formatted("超过15-18丝厚度加价%", "#0.0")};
    std::vector<Field> laminationBySize = laminationFields;
    laminationBySize[1] = plain("规格");
    return {
        {.items = texts({"开料", "切成品", "封面开料", "内芯开料"}),
         .table = QStringLiteral("D_YSkL_QZ"),
         .fields = {plain("执行日期"), plain("克重范围"), money("毛料(元/开)"), money("成品料(元/拼)"),
                    money("最低收费(元)")},
         .widths = {200, 1000, 1000, 1200, 1400, 1400},
         .width = 6200},
        {.items = texts({"印刷", "内芯印刷", "封面印刷"}),
         .table = QStringLiteral("B_YSpY_QZ"),
         .fields = {plain("项目"), money("八开机(元/千印)"), money("四开机(元/千印)"), money("对开机(元/千印)"),
                    money("全开机(元/千印)")},
         .widths = {200, 1600, 1600, 1600, 1600, 1600},
         .width = 8200},
        {.items = texts({"模切"}),
         .table = QStringLiteral("C_GJmQ2_QZ"),
         .fields = {plain("印张开幅"), plain("收费单位"), named("纸克数<=120克(元)", "纸克数<=120克", "#0.00"),
                    named("纸克数121-350克(元)", "纸克数121-350克", "#0.00"),
                    named("纸克数>350克(元)", "纸克数>350克", "#0.00"), named("不干胶纸(元)", "不干胶纸", "#0.00"),
                    named("最低收费(元)", "最低收费", "#0.00")},
         .widths = {200, 900, 900, 1400, 1500, 1300, 900, 1000},
         .width = 8100},
        {.items = texts({"粘盒"}),
         .table = QStringLiteral("D_GJnH_QZ"),
         .fields = {plain("执行日期"), plain("规格"), money("手粘(元/万个)"), money("机粘(元/万个)"),
                    money("单撕(元/万个)")},
         .widths = {200, 1200, 900, 1400, 1400, 1400},
         .width = 6500},
        {.items = texts({"专色印", "封面专色", "内芯专色"}),
         .table = QStringLiteral("C_YStY_QZ"),
         .fields = {plain("执行日期"), plain("占用幅面"), money("八开(元/千印)"), money("四开(元/千印)"),
                    money("对开(元/千印)"), money("全开(元/千印)")},
         .widths = {200, 1200, 1100, 1300, 1300, 1300, 1300},
         .width = 7700},
        {.items = stamping,
         .when = When::SlotIs,
         .slot = Opt::FoilPerArea,
         .slotText = yes,
         .table = QStringLiteral("A_GJtJ2_QZ"),
         .fields = {plain("执行日期"), plain("加工项目"), plain("收费单位"), money("加工费(元)"),
                    money("最低收费(元)")},
         .widths = {200, 1000, 1000, 800, 1100, 1200},
         .width = 5300},
        {.items = stamping,
         .table = QStringLiteral("A_GJtJ3_QZ"),
         .fields = {plain("印张开幅"), plain("收费单位"), money("烫金(元)"), money("压凸(元)"), money("最低收费(元)")},
         .widths = {200, 1000, 1000, 1000, 1000, 1200},
         .width = 5400},
        {.items = texture,
         .when = When::SlotIs,
         .slot = Opt::TexturePerArea,
         .slotText = yes,
         .table = QStringLiteral("G_GJyW2_QZ"),
         .fields = {plain("执行日期"), plain("项目"), plain("面积状态"), plain("收费单位"), money("收费(元)"),
                    money("最低收费(元)")},
         .widths = {200, 1200, 700, 1000, 1000, 1000, 1400},
         .width = 6600},
        {.items = texture,
         .table = QStringLiteral("G_GJyW_QZ"),
         .fields = {plain("执行日期"), plain("印张开幅"), plain("收费单位"), money("压纹(元)"), money("浮雕(元)")},
         .widths = {200, 1200, 1400, 1100, 1200, 1200},
         .width = 6300},
        {.items = lamination,
         .when = When::SlotIs,
         .slot = Opt::LaminationPerArea,
         .slotText = yes,
         .table = QStringLiteral("B_GJfM2_QZ"),
         .fields = laminationFields,
         .widths = {200, 1200, 1000, 900, 900, 1100, 2000},
         .width = 7300},
        {.items = lamination,
         .table = QStringLiteral("B_GJfM_QZ"),
         .fields = laminationBySize,
         .widths = {200, 1200, 1000, 900, 900, 1100, 2000},
         .width = 7300},
        {.items = varnish,
         .when = When::SlotIs,
         .slot = Opt::VarnishPerArea,
         .slotText = QStringLiteral("No"),
         .table = QStringLiteral("H_GJsY2_QZ"),
         .fields = {plain("执行日期"), plain("开幅"), money("光油(元)"), money("吸塑油(元)"), money("UV油(元)"),
                    money("局部UV油(元)"), plain("局部UV面积大于幅面15%加%"), money("磨光(元)")},
         .widths = {100, 1100, 700, 800, 1000, 900, 1200, 2100, 900},
         .width = 8800},
        {.items = varnish,
         .table = QStringLiteral("H_GJsY_QZ"),
         .fields = {plain("执行日期"), plain("项目"), plain("收费单位"), money("收费(元)"), money("最低收费(元)")},
         .widths = {200, 1200, 1800, 1000, 1200, 1400},
         .width = 6800},
        {.items = texts({"裱背纸"}),
         .table = QStringLiteral("F_GJbB_QZ"),
         .fields = {plain("执行日期"), plain("背纸类"), money("平米(元)"), money("包材料则平米(元)"), plain("备注")},
         .widths = {300, 1200, 900, 1400, 1600, 1200},
         .width = 6200},
        with(kGiftBagForme, texts({"粘礼品袋"})),
        {.items = texts({"装订"}),
         .table = QStringLiteral("A_SbzD_QZ"),
         .fields = {plain("单位"), money("骑马订(元)"), money("胶订(元)"), money("平订(元)"), money("锁线(元)"),
                    money("最低收费(元)")},
         .widths = {200, 900, 1100, 900, 900, 900, 1200},
         .width = 6100},
    };
}

const std::vector<Mapping>& printFinishMappings()
{
    static const std::vector<Mapping> mappings = makePrintFinishMappings();
    return mappings;
}

const std::vector<Mapping>& prepressMappings()
{
    static const std::vector<Mapping> mappings = {
        {.items = texts({"设计费", "制作费"}),
         .table = QStringLiteral("A_YQsj_QZ"),
         .fields = {plain("执行日期"), plain("项目"), plain("收费规则"), plain("单位"), money("平面广告商标类(元)"),
                    money("包装类(元)")},
         .kindColumn = QStringLiteral("项目"),
         .widths = {200, 1200, 800, 1000, 400, 1800, 1000},
         .width = 6400},
        {.items = texts({"文字稿排版"}),
         .table = QStringLiteral("B_YQtxt_QZ"),
         .fields = {plain("执行日期"), money("纯中文(元/P)"), money("表格(元/P)"), money("科技类(元/P)"),
                    money("外文类(元/P)")},
         .widths = {200, 1200, 1400, 1200, 1400, 1400},
         .width = 6800},
        {.items = texts({"打样费", "封面打样", "内页打样", "全部打样"}),
         .table = QStringLiteral("C_YQpic_QZ"),
         .fields = {plain("项目"), money("喷墨(元/P)"), money("数码(元/P)"), money("印刷(元/P)"), money("专色(元/色)"),
                    money("出片(元/P)"), plain("如单色按原价的%比收")},
         .widths = {100, 800, 1100, 1100, 1100, 1100, 1200, 1800},
         .width = 8200},
    };
    return mappings;
}

} // namespace

void ReferencePrices::SelectButton_Click(QuoteTab panel, const FormControl& rowCheck, const FormControl& button,
                                         const QString& kind)
{
    TarvexForm& f = m_window.form();
    const QString item = rowCheck.caption();
    if (panel == QuoteTab::Materials && item == QStringLiteral("管理费")) {
        m_window.context().prompts().show({.title = QStringLiteral("提示"),
                                           .text = QStringLiteral("见规则设置    "),
                                           .icon = PromptIcon::Exclamation});
        return;
    }
    if (f.GridAll.isVisible()) {
        f.GridAll.setVisible(false);
        return;
    }
    bool notHandled = false;
    switch (panel) {
    case QuoteTab::Materials:
        ShowMaterialTable(item, kind, notHandled);
        break;
    case QuoteTab::Plates:
        ShowPlateTable(item, notHandled);
        break;
    case QuoteTab::Printing:
    case QuoteTab::Finishing:
        ShowPrintFinishTable(item, notHandled);
        break;
    case QuoteTab::Prepress:
        ShowPrepressTable(item, notHandled);
        break;
    default:
        notHandled = true;
        break;
    }
    if (!notHandled) PlaceLookupGrid(f.GridAll, button);
}

void ReferencePrices::ShowMaterialTable(const QString& item, const QString& kind, bool& notHandled)
{
    show(materialMappings(), item, kind, notHandled);
}

void ReferencePrices::ShowPlateTable(const QString& item, bool& notHandled)
{
    show(plateMappings(), item, QString(), notHandled);
}

void ReferencePrices::ShowPrintFinishTable(const QString& item, bool& notHandled)
{
    show(printFinishMappings(), item, QString(), notHandled);
}

void ReferencePrices::ShowPrepressTable(const QString& item, bool& notHandled)
{
    // The design rows show the table's records of their own kind of work.
    QString kind;
    if (item == QStringLiteral("设计费"))
        kind = QStringLiteral("设计");
    else if (item == QStringLiteral("制作费"))
        kind = QStringLiteral("制作");
    show(prepressMappings(), item, kind, notHandled);
}

void ReferencePrices::show(const std::vector<ReferenceMapping>& mappings, const QString& item, const QString& kind,
                           bool& notHandled)
{
    m_grid.clear();
    const OptionArray& options = m_window.context().options;
    const QString productType = m_window.form().StrComYStype.text();
    const auto applies = [&](const Mapping& m) {
        if (!m.items.contains(item)) return false;
        switch (m.when) {
        case When::Always:
            return true;
        case When::SlotIs:
            return options[m.slot] == m.slotText;
        case When::ProductTypeIs:
            return m.productTypes.contains(productType);
        }
        return false;
    };
    const auto found = std::find_if(mappings.begin(), mappings.end(), applies);
    if (found == mappings.end()) {
        notHandled = true;
        return;
    }
    priceRecords::RecordQuery query{.table = found->table, .fields = found->fields};
    if (!found->kindColumn.isEmpty()) {
        query.matchColumn = found->kindColumn;
        query.matchText = kind;
    }
    m_window.openPriceDb();
    m_grid.setTable(priceRecords::readRecords(m_window.context().priceDb.database(), query, found->widths));
    // The grid's own columns are centred by the model; it takes the mapping's width.
    m_window.form().GridAll.setWidth(found->width + 300);
}

void ReferencePrices::PlaceLookupGrid(FormControl& grid, const FormControl& button)
{
    const QPoint at = m_window.form().windowPlace(button);
    grid.setTop(at.y() + button.height() + 5);
    // A grid wider than the room left of the button starts at the window's left edge.
    grid.setLeft(std::max(0, at.x() - grid.width()));
    grid.setVisible(true);
}

void ReferencePrices::GridAll_DblClick()
{
    m_window.form().GridAll.setVisible(false);
}

} // namespace tarvex
