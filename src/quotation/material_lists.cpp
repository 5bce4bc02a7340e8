/*
 * Reads the pricing database to fill the four material lists and the record grid. Filling the
 * lists gathers failures instead of stopping at the first: a list that cannot be read still gets
 * its 无 entry, and one prompt at the end gives the reasons. Paper kinds and paper records both
 * come from SeetTmpTable, which is rebuilt here by LoadKindCombos alone, so that call belongs
 * before the reloads. Showing records works differently: a failure or an empty result is told at
 * once and handed back through notFound.
 */
#include "material_lists.h"

#include "context/program_context.h"
#include "platform/errors.h"
#include "platform/list_routines.h"
#include "platform/prompt_service.h"
#include "price_records.h"
#include "pricing/paper_sheets.h"
#include "pricingdb/schema.h"
#include "quotation_controller.h"

#include <functional>

namespace tarvex {

namespace {

using priceRecords::Field;
using namespace columnNames;

const QString kNone = QStringLiteral("无");
const QString kMoney = QStringLiteral("#0.00");

// The grid layouts by list: paper (printing and backing), film, foil.
const std::vector<Field>& paperFields()
{
    // The order is a contract with PaperColumn in material_rows.cpp, which counts grid columns
    // from 1 after the header column: the class is field 3 and the wastage field 10. Moving a
    // field here means changing those numbers too.
    static const std::vector<Field> fields = {
        {kQuoteDate},
        {kPaperKind},
        {kPaperClass},
        {kBrandOrigin},
        {kPaperSize},
        {kGrammage},
        {kPerTonne, {}, kMoney},
        {kPerSheet, {}, kMoney},
        {kPerSquareMetre, {}, kMoney},
        {kWastagePercent},
    };
    return fields;
}

const std::vector<Field>& filmFields()
{
    // FilmColumn counts on this order, with the thickness in column 4. The weight per square metre
    // has four decimals because at two a figure such as 0.0182 would show as 0.02.
    static const std::vector<Field> fields = {
        {kQuoteDate},
        {kKind},
        {kOrigin},
        {kThickness},
        {kKgPerSquareMetre, {}, QStringLiteral("#0.0000")},
        {kPerKg, {}, kMoney},
        {kWastagePercent},
    };
    return fields;
}

const std::vector<Field>& foilFields()
{
    // FoilColumn counts on this order: the price per square metre is column 6 and the wastage
    // column 7.
    static const std::vector<Field> fields = {
        {kQuoteDate}, {kColour}, {kKind}, {kOrigin}, {kFoilRollSize}, {kPerSquareMetre, {}, kMoney}, {kWastagePercent},
    };
    return fields;
}

// 无 goes in last and is selected, so a list without kinds still has a valid choice. Three kinds
// make four entries, with index 3 chosen.
void fillList(FormControl& list, const QStringList& kinds)
{
    list.clearItems();
    for (const QString& kind : kinds)
        list.addItem(kind);
    list.addItem(kNone);
    list.setListIndex(list.listCount() - 1);
}

// Only an OperationError is turned into a kept message and a false result; any other exception
// goes on to the caller.
bool attempt(QStringList& failures, const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const OperationError& e) {
        failures << e.message();
        return false;
    }
}

// The records of a paper kind for a sheet family, and the word that names the search.
struct PaperSearch {
    // Left empty when matchKind is set; the search then goes by a column and a text instead.
    QString condition;
    // Bound to the question marks of the condition in order, so the kind stands first and the
    // three sizes after it.
    QVariantList values;
    bool matchKind = false;
    // Used in the message shown when no record is found.
    QString label;
};

PaperSearch paperSearch(const QString& kind, const QString& sizeName)
{
    // Only the quoted column names are put into the text; the kind and the sizes travel as bound
    // values. A search for 正度 accepts records whose size is written 正度, 正/大度 or 1092*787.
    const QString standard =
        QStringLiteral("%1 = ? AND %2 IN (?, ?, ?)").arg(quotedName(kPaperKind), quotedName(kPaperSize));
    const QString both = QStringLiteral("正/大度");
    if (sizeName == QStringLiteral("正度"))
        return {standard,
                {kind, QStringLiteral("正度"), both, QStringLiteral("1092*787")},
                false,
                QStringLiteral("1092*787")};
    if (sizeName == QStringLiteral("大度"))
        return {standard,
                {kind, QStringLiteral("大度"), both, QStringLiteral("1194*889")},
                false,
                QStringLiteral("1194*889")};
    if (sizeName == QStringLiteral("其它"))
        return {QStringLiteral("%1 = ? AND %2 NOT IN (?, ?, ?)").arg(quotedName(kPaperKind), quotedName(kPaperSize)),
                {kind, QStringLiteral("1092*787"), QStringLiteral("1194*889"), both},
                false,
                QStringLiteral("其它")};
    // Any other name, such as 全部 or 自定, searches by the kind alone and leaves the size open.
    return {QString(), {}, true, QStringLiteral("全部")};
}

} // namespace

bool MaterialLists::connect(QStringList& failures)
{
    return attempt(failures, [this] { m_window.openPriceDb(); });
}

// Start-up fills the lists for a product, not a book; ReloadPaperKinds changes the paper lists
// when the mode does.
void MaterialLists::LoadKindCombos()
{
    fillAll(false, true);
}

// Reads the paper table as it stands, without rebuilding it.
void MaterialLists::ReloadPaperKinds(bool bookMode)
{
    QStringList failures;
    const bool connected = connect(failures);
    fillPaperKinds(bookMode, connected, failures);
    tellFailures(failures);
}

void MaterialLists::ReloadMaterialKinds(bool bookMode)
{
    fillAll(bookMode, false);
}

void MaterialLists::fillAll(bool bookMode, bool rebuildPaperTable)
{
    QStringList failures;
    const bool connected = connect(failures);
    // A failed rebuild is noted, but the reads below still run on whatever the table holds.
    if (connected && rebuildPaperTable) attempt(failures, [this] { m_window.context().priceDb.BuildSeetTmpTable(); });
    TarvexForm& f = m_window.form();
    // The connected flag goes along so that, without a database, the reads are skipped and the
    // user sees the one connection failure rather than another for each list.
    fillPaperKinds(bookMode, connected, failures);
    fillKinds(f.StrComCL[Material::Film], tableNames::B_CLytM_QZ, kKind, connected, failures);
    fillKinds(f.StrComCL[Material::Foil], tableNames::C_CLdhL_QZ, kColour, connected, failures);
    tellFailures(failures);
}

// In a book both paper lists get the same kinds, without the special papers. In a product the
// backing list takes each kind read, and the printing list leaves out those not meant for
// printing.
void MaterialLists::fillPaperKinds(bool bookMode, bool connected, QStringList& failures)
{
    QStringList kinds;
    if (connected)
        attempt(failures, [&] {
            kinds =
                priceRecords::readKinds(m_window.context().priceDb.database(), tableNames::SeetTmpTable, kPaperKind);
        });
    PromptService& prompts = m_window.context().prompts();
    QStringList printing;
    QStringList backing;
    for (const QString& kind : kinds) {
        if (bookMode) {
            if (paperSheets::IsSpecialPaper(kind)) continue;
            printing << kind;
            backing << kind;
        } else {
            if (!paperSheets::NotForPrinting(prompts, kind, false)) printing << kind;
            backing << kind;
        }
    }
    TarvexForm& f = m_window.form();
    fillList(f.StrComCL[Material::Paper], printing);
    fillList(f.StrComCL[Material::Backing], backing);
}

void MaterialLists::fillKinds(FormControl& list, const QString& table, const QString& column, bool connected,
                              QStringList& failures)
{
    QStringList kinds;
    if (connected)
        attempt(failures,
                [&] { kinds = priceRecords::readKinds(m_window.context().priceDb.database(), table, column); });
    fillList(list, kinds);
}

void MaterialLists::tellFailures(const QStringList& failures)
{
    if (failures.isEmpty()) return;
    // The duplicates are removed in place, so a copy is needed. Two tables that fail for the same
    // reason then give one line.
    QStringList distinct = failures;
    listRoutines::DedupeCollection(distinct);
    m_window.context().prompts().show(
        {.title = kNoticeTitle,
         .text =
             QStringLiteral("未能从定价标准库读出材料的品种,读不出的列表里只有\"无\"可选:\n") + distinct.join(u'\n'),
         .icon = PromptIcon::Critical});
}

void MaterialLists::ShowMaterialRecords(int index, const QString& kind, const QString& sizeName, bool& notFound)
{
    priceRecords::RecordQuery query;
    std::vector<int> widths;
    QString label;
    bool paper = false;
    switch (Material(index)) {
    case Material::Paper:
    case Material::Backing: {
        const PaperSearch search = paperSearch(kind, sizeName);
        query = {tableNames::SeetTmpTable, paperFields(), search.condition, search.values};
        if (search.matchKind) {
            query.matchColumn = kPaperKind;
            query.matchText = kind;
        }
        // One width more than there are fields, because the header column comes first: 11 widths
        // for the 10 paper fields, and 8 for the 7 of film or foil.
        widths = {300, 1000, 700, 800, 1000, 1000, 600, 800, 700, 800, 1200};
        label = search.label;
        paper = true;
        break;
    }
    case Material::Film:
        // Film and foil have no condition; the last two values name the column and the text to
        // match.
        query = {tableNames::B_CLytM_QZ, filmFields(), {}, {}, kKind, kind};
        widths = {300, 1000, 1000, 1100, 1000, 1000, 1000, 1200};
        label = QStringLiteral("膜材料");
        break;
    case Material::Foil:
        query = {tableNames::C_CLdhL_QZ, foilFields(), {}, {}, kColour, kind};
        widths = {300, 1000, 1000, 1100, 1000, 1000, 1000, 1200};
        label = QStringLiteral("电化铝");
        break;
    }

    PromptService& prompts = m_window.context().prompts();
    RecordTable records;
    try {
        m_window.openPriceDb();
        records = priceRecords::readRecords(m_window.context().priceDb.database(), query, std::move(widths));
    } catch (const OperationError& e) {
        // The grid is emptied so that records of an earlier search cannot be picked as the answer
        // to this one.
        m_grid.clear();
        m_window.showError(e.message());
        notFound = true;
        return;
    }
    // Has to be asked before the move in the next statement, after which the contents of records
    // can no longer be relied on.
    const bool none = records.records.empty();
    m_grid.setTable(std::move(records));
    if (!none) return;
    const QString text = QStringLiteral("对不起,您的数据库找不到 ") + kind + u' ' + label +
                         (paper ? QStringLiteral(" 规格的记录,请先建立该数据库,或另选规格或采用'自定'印张模式.    ")
                                : QStringLiteral(" 品种的记录,请先建立该数据库.    "));
    prompts.show({.title = kNoticeTitle, .text = text, .icon = PromptIcon::Exclamation});
    notFound = true;
}

} // namespace tarvex
