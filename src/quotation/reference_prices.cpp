/*
 * Shows the price table behind a quotation row when the user clicks the button beside it. The
 * button's tab picks one of four lists of mappings, and show() takes the first mapping that fits
 * the row's caption, the option slots and the product type, runs its query on the price database
 * and fills the grid. PlaceLookupGrid() has to run after that, because it positions the grid by
 * the width show() has just set. When no mapping fits, a flag handed back through the Show methods
 * keeps the grid hidden.
 */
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
    // SlotIs compares one option slot with slotText, ProductTypeIs looks for the chosen product
    // type in productTypes, and Always asks for nothing beyond the item. The members slot,
    // slotText and productTypes are read just for the condition that needs them.
    enum class When { Always, SlotIs, ProductTypeIs };
    // Row captions are compared whole and exactly, so a caption changed in the window, even by a
    // space as in "PS  版", no longer finds its mapping.
    QStringList items = {};
    When when = When::Always;
    Opt slot = Opt::EffectiveDate;
    QString slotText = {};
    QStringList productTypes = {};
    QString table = {};
    std::vector<Field> fields = {};
    // The column that must equal the kind, letter case ignored; none for the whole table.
    QString kindColumn = {};
    // Holds one entry more than fields, since the grid's empty column 0 comes first: the paper
    // mapping has 8 fields and 9 widths.
    std::vector<int> widths = {};
    // Not computed from widths, so a changed column width may need a matching change here; 6900
    // makes the grid 7200 wide.
    int width = 0;
};

namespace {

using Mapping = ReferenceMapping;
using When = Mapping::When;
using namespace tableNames;
using namespace columnNames;

// Decodes the literals as UTF-8 explicitly, since most of them are Chinese captions that must
// equal the window's texts character for character.
QStringList texts(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* text : list)
        out << QString::fromUtf8(text);
    return out;
}

// A field as stored, a field shown by a pattern, a field under another heading.
Field plain(const QString& column)
{
    return {column};
}

Field formatted(const QString& column, const char* pattern)
{
    return {column, {}, QString::fromUtf8(pattern)};
}

Field money(const QString& column)
{
    return formatted(column, "#0.00");
}

Field named(const QString& column, const char* header, const char* pattern)
{
    return {column, QString::fromUtf8(header), QString::fromUtf8(pattern)};
}

const QStringList kPaperItems = texts({"纸张", "背纸", "封面纸张", "内芯纸张"});

// All three mappings here name a kindColumn, so the row's kind decides which records appear; the
// 电化铝 mapping matches it against kColour, not kKind.
const std::vector<Mapping>& materialMappings()
{
    // Built on the first call and kept until the program ends, so show() can work on a reference
    // without copying the list.
    static const std::vector<Mapping> mappings = {
        {.items = kPaperItems,
         .table = SeetTmpTable,
         .fields = {plain(kQuoteDate), plain(kPaperKind), plain(kPaperClass), plain(kBrandOrigin), plain(kPaperSize),
                    plain(kGrammage), money(kPerTonne), money(kPerSheet)},
         .kindColumn = kPaperKind,
         .widths = {300, 1000, 700, 800, 1000, 1000, 600, 800, 700},
         .width = 6900},
        {.items = texts({"覆盖膜"}),
         .table = B_CLytM_QZ,
         .fields = {plain(kQuoteDate), plain(kKind), plain(kOrigin), plain(kThickness),
                    formatted(kKgPerSquareMetre, "#0.0000"), money(kPerKg)},
         .kindColumn = kKind,
         .widths = {300, 1000, 1000, 1100, 1000, 1000, 1000},
         .width = 6400},
        {.items = texts({"电化铝"}),
         .table = C_CLdhL_QZ,
         .fields = {plain(kQuoteDate), plain(kColour), plain(kKind), plain(kOrigin), plain(kFoilRollSize),
                    money(kPerSquareMetre)},
         .kindColumn = kColour,
         .widths = {300, 1000, 1000, 1100, 1000, 1000, 1000},
         .width = 6400},
    };
    return mappings;
}

// Carries no items, so by itself it matches no row; with() supplies them. The plates list uses it
// for 钢刀版 under one product type, and the printing and finishing list for 粘礼品袋 under any.
const Mapping kGiftBagForme = {.table = E_GJlP_QZ,
                               .fields = {plain(kDivision), money(kBagForme), money(kBagMaking), money(kMinimum)},
                               .widths = {200, 800, 1100, 1600, 1400},
                               .width = 5100};

// The mapping comes by value, so the shared template stays as it was while the copy gets its own
// items and condition. slot and slotText are kept from the template, so a SlotIs condition needs
// them set there.
Mapping with(Mapping mapping, QStringList items, When when = When::Always, QStringList productTypes = {})
{
    mapping.items = std::move(items);
    mapping.when = when;
    mapping.productTypes = std::move(productTypes);
    return mapping;
}

// The die forme's columns of one product family (the "P" or the "J" columns).
Mapping dieForme(const QString& start, const QString& increment, const QString& difficulty, QStringList productTypes)
{
    return {.items = texts({"钢刀版"}),
            .when = When::ProductTypeIs,
            .productTypes = std::move(productTypes),
            .table = G_BCGd_QZ,
            .fields = {plain(kPrintSize),
                       named(start, "起点(元)", "#0.00"),
                       named(increment, "递增(元)", "#0.00"),
                       {difficulty, QStringLiteral("复杂系数")},
                       plain(kHandMadePercent)},
            .widths = {200, 1000, 1200, 1000, 900, 2000},
            .width = 6300};
}

// 钢刀版 has three mappings told apart by product type: 礼品袋 gets the gift-bag columns, 包装(普通) and
// 包装(复杂) the P columns of G_BCGd_QZ, and 包装(酒盒) the J columns of the same table. No Always mapping
// follows them, so with another product type the button opens no grid.
const std::vector<Mapping>& plateMappings()
{
    static const std::vector<Mapping> mappings = {
        {.items = texts({"菲林片", "封面菲林", "内芯菲林"}),
         .table = A_BCfL_QZ,
         .fields = {plain(kValidFrom), money(kFilmPerPage), plain(kRemarks)},
         .widths = {300, 1400, 1600, 1665},
         .width = 4965},
        {.items = texts({"PS  版", "封面PS版", "内芯PS版", "CTP版", "封面CTP版", "内芯CTP版"}),
         .table = B_BCpS_QZ,
         .fields = {plain(kPlateKind), money(kPlateFull), money(kPlateHalf), money(kPlateQuarter), money(kPlateEighth)},
         .widths = {300, 1400, 1200, 1200, 1200, 1200},
         .width = 6500},
        {.items = texts({"烫金版", "压凸版", "压纹版", "浮雕版"}),
         .table = C_BCABC_QZ,
         .fields = {plain(kItem), plain(kFormeClass), plain(kChargeUnit), money(kCharge), money(kMinimum)},
         .widths = {200, 1200, 1000, 1000, 1000, 1200},
         .width = 5600},
        with(kGiftBagForme, texts({"钢刀版"}), When::ProductTypeIs, texts({"礼品袋"})),
        dieForme(kFormePStart, kFormePIncrement, kFormePDifficulty, texts({"包装(普通)", "包装(复杂)"})),
        dieForme(kFormeJStart, kFormeJIncrement, kFormeJDifficulty, texts({"包装(酒盒)"})),
    };
    return mappings;
}

// Where two mappings serve the same items, the one with a slot condition stands first and the one
// without follows as the fallback. show() stops at the first fit, so the reverse order would make
// the conditional mapping unreachable. For example, 烫金 reads A_GJtJ2_QZ when Opt::FoilPerArea
// holds "yes" and A_GJtJ3_QZ otherwise.
std::vector<Mapping> makePrintFinishMappings()
{
    const QStringList stamping = texts({"烫金", "压凸", "封面烫金", "封面压凸"});
    const QStringList texture = texts({"压纹", "封面压纹", "浮雕", "封面浮雕"});
    const QStringList lamination = texts({"覆膜", "封面覆膜"});
    // The varnish pair tests for "No" where the other pairs test for "yes": H_GJsY2_QZ is read
    // when Opt::VarnishPerArea holds "No", and H_GJsY_QZ for any other text, an empty slot
    // included.
    const QStringList varnish = texts({"上光油", "上吸塑油", "上UV油", "局部UV", "光油磨光", "磨光", "封面上光油",
                                       "封面上吸塑油", "封面上UV油", "封面局部UV", "封面光油磨光", "封面磨光"});
    const QString yes = QStringLiteral("yes");
    const std::vector<Field> laminationFields = {plain(kAppliedFrom), plain(kUnit),
                                                 money(kGlossFilm),   money(kMattFilm),
                                                 money(kLaserFilm),   formatted(kThickFilmPercent, "#0.0")};
    std::vector<Field> laminationBySize = laminationFields;
    // Index 1 is kUnit in laminationFields; the table by size has kSize in that place and shares
    // the other five columns. A field inserted ahead of it would make this line replace the wrong
    // one.
    laminationBySize[1] = plain(kSize);
    return {
        {.items = texts({"开料", "切成品", "封面开料", "内芯开料"}),
         .table = D_YSkL_QZ,
         .fields = {plain(kAppliedFrom), plain(kGrammageRange), money(kCutPerSheet), money(kCutPerPiece),
                    money(kMinimum)},
         .widths = {200, 1000, 1000, 1200, 1400, 1400},
         .width = 6200},
        {.items = texts({"印刷", "内芯印刷", "封面印刷"}),
         .table = B_YSpY_QZ,
         .fields = {plain(kItem), money(kPrintEighthPress), money(kPrintQuarterPress), money(kPrintHalfPress),
                    money(kPrintFullPress)},
         .widths = {200, 1600, 1600, 1600, 1600, 1600},
         .width = 8200},
        {.items = texts({"模切"}),
         .table = C_GJmQ2_QZ,
         .fields = {plain(kSheetSize), plain(kChargeUnit), named(kDieCutUpTo120, "纸克数<=120克", "#0.00"),
                    named(kDieCutUpTo350, "纸克数121-350克", "#0.00"), named(kDieCutAbove350, "纸克数>350克", "#0.00"),
                    named(kDieCutSelfAdhesive, "不干胶纸", "#0.00"), named(kMinimum, "最低收费", "#0.00")},
         .widths = {200, 900, 900, 1400, 1500, 1300, 900, 1000},
         .width = 8100},
        {.items = texts({"粘盒"}),
         .table = D_GJnH_QZ,
         .fields = {plain(kAppliedFrom), plain(kSize), money(kGlueByHand), money(kGlueByMachine),
                    money(kGlueSingleTear)},
         .widths = {200, 1200, 900, 1400, 1400, 1400},
         .width = 6500},
        {.items = texts({"专色印", "封面专色", "内芯专色"}),
         .table = C_YStY_QZ,
         .fields = {plain(kAppliedFrom), plain(kSpotCoverage), money(kSpotPrintEighth), money(kSpotPrintQuarter),
                    money(kSpotPrintHalf), money(kSpotPrintFull)},
         .widths = {200, 1200, 1100, 1300, 1300, 1300, 1300},
         .width = 7700},
        {.items = stamping,
         .when = When::SlotIs,
         .slot = Opt::FoilPerArea,
         .slotText = yes,
         .table = A_GJtJ2_QZ,
         .fields = {plain(kAppliedFrom), plain(kFinishItem), plain(kChargeUnit), money(kFinishCharge), money(kMinimum)},
         .widths = {200, 1000, 1000, 800, 1100, 1200},
         .width = 5300},
        {.items = stamping,
         .table = A_GJtJ3_QZ,
         .fields = {plain(kSheetSize), plain(kChargeUnit), money(kFoilStamping), money(kEmbossing), money(kMinimum)},
         .widths = {200, 1000, 1000, 1000, 1000, 1200},
         .width = 5400},
        {.items = texture,
         .when = When::SlotIs,
         .slot = Opt::TexturePerArea,
         .slotText = yes,
         .table = G_GJyW2_QZ,
         .fields = {plain(kAppliedFrom), plain(kItem), plain(kAreaState), plain(kChargeUnit), money(kCharge),
                    money(kMinimum)},
         .widths = {200, 1200, 700, 1000, 1000, 1000, 1400},
         .width = 6600},
        {.items = texture,
         .table = G_GJyW_QZ,
         .fields = {plain(kAppliedFrom), plain(kSheetSize), plain(kChargeUnit), money(kTexture), money(kRelief)},
         .widths = {200, 1200, 1400, 1100, 1200, 1200},
         .width = 6300},
        {.items = lamination,
         .when = When::SlotIs,
         .slot = Opt::LaminationPerArea,
         .slotText = yes,
         .table = B_GJfM2_QZ,
         .fields = laminationFields,
         .widths = {200, 1200, 1000, 900, 900, 1100, 2000},
         .width = 7300},
        {.items = lamination,
         .table = B_GJfM_QZ,
         .fields = laminationBySize,
         .widths = {200, 1200, 1000, 900, 900, 1100, 2000},
         .width = 7300},
        {.items = varnish,
         .when = When::SlotIs,
         .slot = Opt::VarnishPerArea,
         .slotText = QStringLiteral("No"),
         .table = H_GJsY2_QZ,
         .fields = {plain(kAppliedFrom), plain(kDivision), money(kVarnish), money(kBlisterVarnish), money(kUvVarnish),
                    money(kSpotUvVarnish), plain(kLargeSpotPercent), money(kPolish)},
         .widths = {100, 1100, 700, 800, 1000, 900, 1200, 2100, 900},
         .width = 8800},
        {.items = varnish,
         .table = H_GJsY_QZ,
         .fields = {plain(kAppliedFrom), plain(kItem), plain(kChargeUnit), money(kCharge), money(kMinimum)},
         .widths = {200, 1200, 1800, 1000, 1200, 1400},
         .width = 6800},
        {.items = texts({"裱背纸"}),
         .table = F_GJbB_QZ,
         .fields = {plain(kAppliedFrom), plain(kBackingKind), money(kBackingPerSquareMetre),
                    money(kBackingWithMaterial), plain(kRemarks)},
         .widths = {300, 1200, 900, 1400, 1600, 1200},
         .width = 6200},
        with(kGiftBagForme, texts({"粘礼品袋"})),
        {.items = texts({"装订"}),
         .table = A_SbzD_QZ,
         .fields = {plain(kUnit), money(kSaddleStitch), money(kPerfectBinding), money(kSideStitch), money(kSewn),
                    money(kMinimum)},
         .widths = {200, 900, 1100, 900, 900, 900, 1200},
         .width = 6100},
    };
}

const std::vector<Mapping>& printFinishMappings()
{
    static const std::vector<Mapping> mappings = makePrintFinishMappings();
    return mappings;
}

// Just the first mapping has a kindColumn: its two items share one table, and ShowPrepressTable()
// supplies the kind that tells their records apart. The other two show their whole table.
const std::vector<Mapping>& prepressMappings()
{
    static const std::vector<Mapping> mappings = {
        {.items = texts({"设计费", "制作费"}),
         .table = A_YQsj_QZ,
         .fields = {plain(kAppliedFrom), plain(kItem), plain(kChargeRule), plain(kUnit), money(kDesignAdvertising),
                    money(kDesignPackaging)},
         .kindColumn = kItem,
         .widths = {200, 1200, 800, 1000, 400, 1800, 1000},
         .width = 6400},
        {.items = texts({"文字稿排版"}),
         .table = B_YQtxt_QZ,
         .fields = {plain(kAppliedFrom), money(kTypesetChinese), money(kTypesetTables), money(kTypesetTechnical),
                    money(kTypesetForeign)},
         .widths = {200, 1200, 1400, 1200, 1400, 1400},
         .width = 6800},
        {.items = texts({"打样费", "封面打样", "内页打样", "全部打样"}),
         .table = C_YQpic_QZ,
         .fields = {plain(kItem), money(kProofInkjet), money(kProofDigital), money(kProofPress), money(kProofSpot),
                    money(kProofFilm), plain(kSingleColourShare)},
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
    // 管理费 has no mapping in materialMappings(), so the user is pointed to the rule settings
    // instead. This comes before the visibility check, so a grid already open stays open.
    if (panel == QuoteTab::Materials && item == QStringLiteral("管理费")) {
        m_window.context().prompts().show(
            {.title = kNoticeTitle, .text = QStringLiteral("见规则设置    "), .icon = PromptIcon::Exclamation});
        return;
    }
    // The grid is one control shared by the rows, so a click while it is open just closes it,
    // whichever row's button was used; another click then opens that row's table.
    if (f.GridAll.isVisible()) {
        f.GridAll.setVisible(false);
        return;
    }
    // The Show methods set this flag to true and never back to false, so it has to start as false.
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
    // The captions end in 费 while the kind looked up in kItem does not, so 设计费 searches for 设计.
    // For 文字稿排版 and the proofing items the kind stays empty, and their mappings have no kindColumn
    // to use it.
    if (item == QStringLiteral("设计费"))
        kind = QStringLiteral("设计");
    else if (item == QStringLiteral("制作费"))
        kind = QStringLiteral("制作");
    show(prepressMappings(), item, kind, notHandled);
}

void ReferencePrices::show(const std::vector<ReferenceMapping>& mappings, const QString& item, const QString& kind,
                           bool& notHandled)
{
    // Cleared before the search, so that no records of an earlier lookup remain when nothing fits
    // or the read fails.
    m_grid.clear();
    const OptionArray& options = m_window.context().options;
    const QString productType = m_window.form().StrComYStype.text();
    const auto applies = [&](const Mapping& m) {
        if (!m.items.contains(item)) return false;
        switch (m.when) {
        case When::Always:
            return true;
        case When::SlotIs:
            // A slot holding any other text makes this mapping fail, and the search goes on to a
            // later one that serves the same item.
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
    // Without a kindColumn the two match members are left as they are, and the query asks for the
    // whole table.
    if (!found->kindColumn.isEmpty()) {
        query.matchColumn = found->kindColumn;
        query.matchText = kind;
    }
    // The database has to be open before database() is handed to readRecords() on the next line.
    m_window.openPriceDb();
    m_grid.setTable(priceRecords::readRecords(m_window.context().priceDb.database(), query, found->widths));
    // The grid's own columns are centred by the model; it takes the mapping's width.
    m_window.form().GridAll.setWidth(found->width + 300);
}

// Puts the grid's right edge at the button's left edge and its top 5 below the button. A button at
// x 500 and a grid 400 wide give a left of 100; with the button at 300 the difference is -100 and
// the left becomes 0.
void ReferencePrices::PlaceLookupGrid(FormControl& grid, const FormControl& button)
{
    const QPoint at = m_window.form().windowPlace(button);
    grid.setTop(at.y() + button.height() + 5);
    // A grid wider than the room left of the button starts at the window's left edge.
    grid.setLeft(std::max(0, at.x() - grid.width()));
    // Shown last, so that the grid does not appear first at the place of the previous lookup.
    grid.setVisible(true);
}

void ReferencePrices::GridAll_DblClick()
{
    // Hides the grid without clearing it; the records stay in the model until the next lookup
    // replaces them.
    m_window.form().GridAll.setVisible(false);
}

} // namespace tarvex
