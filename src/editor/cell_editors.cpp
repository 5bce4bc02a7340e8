#include "cell_editors.h"

#include "context/program_context.h"
#include "material_tables.h"
#include "platform/date_text.h"
#include "platform/errors.h"
#include "platform/numeric.h"
#include "platform/prompt_service.h"
#include "price_converters.h"
#include "price_table_editor.h"
#include "pricing/paper_sheets.h"

#include <QDate>
#include <cmath>

namespace tarvex {

using editorNumbers::grammageOf;
using editorNumbers::priceOf;

namespace {

using namespace materialTables;

// Columns of the film table, and the foil's wastage.
enum FilmColumn { FilmKind = 1, Thickness = 3, KgPerSquareMetre = 5, FilmWastage = 7 };
constexpr int kFoilColour = 1;
constexpr int kFoilWastage = 6;
// Kilograms per square metre of film for each 丝 of thickness.
constexpr double kFilmKgPerThickness = 0.011;

QStringList splitList(const char* items)
{
    return QString::fromUtf8(items).split(QLatin1Char('|'));
}

// A picked item as the cell keeps it: a series name becomes the size of its full sheet.
QString sheetText(const QString& item)
{
    if (item == QStringLiteral("大度")) return QStringLiteral("1194*889");
    if (item == QStringLiteral("正度")) return QStringLiteral("1092*787");
    return item;
}

} // namespace

QStringList CellEditors::FillEditCombo(int list)
{
    switch (list) {
    case 1:
        return splitList(
            "白板纸|白卡纸|玻璃卡|高光泽|铜版纸|胶版纸|拷贝纸|打字纸|有光纸|书写纸|新闻纸|画报纸|商标纸|牛皮纸|书面纸");
    case 2:
        return splitList("大度|正度|正/大度|1194*889|1092*787|1230*880|1168*850|690*960|690*690|1000*700|765*535|卷筒");
    case 3:
        return splitList("光膜|亚膜|镭射膜|其它膜");
    case 4:
        return splitList("红色|金色|蓝色|其它色");
    case 5:
        return splitList("瓦楞纸|不干胶纸|金银卡纸|镭射卡纸|拉丝卡纸|无碳纸|亚粉纸|压纹纸|花纹纸|黄纸板");
    case 6:
        return splitList(
            "不详|卷筒|大度|正度|正/大度|1194*889|1092*787|1230*880|1168*850|690*960|690*690|1000*700|765*535");
    case 7:
        return PriceConverters::converterSizes();
    default:
        return {};
    }
}

CellEditors::CellEditors(PriceTableEditor& editor, PriceConverters& converters, ProgramContext& context)
    : m_editor(editor), m_converters(converters), m_context(context)
{
}

bool CellEditors::writeCell(int column, const QString& text)
{
    m_writing = true;
    const bool written = m_editor.grid().setCellText(column, text);
    m_writing = false;
    if (written) m_editor.DataGrid1_Click(); // the save and the undo become available
    return written;
}

void CellEditors::fillIfEmpty(int column, const QString& text)
{
    if (m_editor.grid().cellText(column).isEmpty()) writeCell(column, text);
}

void CellEditors::DataGrid1_RowColChange(int column)
{
    if (m_editor.Loading()) return;
    m_column = column;
    hideCombo();
    try {
        PriceGridModel& grid = m_editor.grid();
        if (column == 0 && grid.cellText(0).isEmpty()) {
            writeCell(0, settingsDateText(QDate::currentDate()));
            grid.setAllowAdding(false);
        }
        ShowCellCombo(column);
    } catch (const OperationError& error) {
        hideCombo();
        m_context.prompts().show({.text = error.message() + QStringLiteral("  发生在 DataGrid1_RowColChange 中")});
    }
}

void CellEditors::ShowCellCombo(int column)
{
    const QString table = m_editor.CurrentTable();
    PriceGridModel& grid = m_editor.grid();
    const auto columnWidth = [&](int c) {
        const auto& layout = grid.columnLayout();
        return c < static_cast<int>(layout.size()) ? layout[c].widthTwips : CellComboControls::kDesignWidth;
    };
    if (isPaperTable(table)) {
        const bool special = table == tableNames::D_CLseet_QZ;
        m_combo.widthTwips = CellComboControls::kDesignWidth;
        if (column == Kind) PlaceCellCombo(special ? 5 : 1, column);
        if (column == Size) PlaceCellCombo(special ? 6 : 2, column);
        if (column == PaperWastage) fillIfEmpty(PaperWastage, kDefaultWastage);
    } else if (table == tableNames::B_CLytM_QZ) {
        // Only an empty wastage gets the default: a typed one is kept.
        fillIfEmpty(FilmWastage, kDefaultWastage);
        if (column == FilmKind) {
            m_combo.widthTwips = columnWidth(FilmKind);
            PlaceCellCombo(3, column);
        } else if (column == KgPerSquareMetre) {
            m_converters.SetConverterLabels(table);
            const double thickness = num::leadingNumber(grid.cellText(Thickness));
            if (grid.cellText(KgPerSquareMetre).isEmpty() && thickness != 0)
                writeCell(KgPerSquareMetre, num::plainText(num::roundHalfEven(thickness * kFilmKgPerThickness, 4)));
        }
    } else if (table == tableNames::C_CLdhL_QZ) {
        fillIfEmpty(kFoilWastage, kDefaultWastage);
        if (column == kFoilColour) {
            m_combo.widthTwips = columnWidth(kFoilColour);
            PlaceCellCombo(4, column);
        } else if (column == 5) {
            m_converters.SetConverterLabels(table);
        }
    }
}

void CellEditors::PlaceCellCombo(int list, int column)
{
    m_combo.items = FillEditCombo(list);
    const QString text = m_editor.grid().cellText(column);
    // A text the list does not hold is the user's own: it stays, and nothing is chosen.
    m_combo.index = text.isEmpty() ? 0 : static_cast<int>(m_combo.items.indexOf(text));
    // The preselection counts as a pick only where it changes the cell (an empty cell, a
    // series name): passing through a row leaves it as it is.
    if (m_combo.index >= 0 && sheetText(m_combo.items.at(m_combo.index)) != text) Combo1_Click(m_combo.index);
    m_combo.row = m_editor.grid().position();
    m_combo.column = column;
    m_combo.visible = true;
}

void CellEditors::Combo1_Click(int index)
{
    if (m_column == 0 || index < 0 || index >= m_combo.items.size()) return;
    m_combo.index = index;
    const QString text = sheetText(m_combo.items.at(index));
    if (text != m_editor.grid().cellText(m_column)) writeCell(m_column, text);
    if (m_column == Size) AutoConvertPrices();
    hideCombo();
}

void CellEditors::DataGrid1_AfterColUpdate(int column)
{
    if (m_writing) return;
    AutoConvertPrices(column);
}

bool CellEditors::AutoConvertPrices(int editedColumn)
{
    const QString table = m_editor.CurrentTable();
    if (!m_editor.controls().CheAutoOkChecked || !isPaperTable(table)) return false;
    const PriceGridModel& grid = m_editor.grid();
    float perTonne = priceOf(grid.cellText(PerTonne));
    float perSheet = priceOf(grid.cellText(PerSheet));
    float perSquareMetre = priceOf(grid.cellText(PerSquareMetre));
    // The price just typed is the one the others follow, not an older one before it.
    if (editedColumn == PerSheet) perTonne = 0.0f;
    if (editedColumn == PerSquareMetre) perTonne = perSheet = 0.0f;
    qint32 sheets = 0;
    paperSheets::PaperPriceConvert(grid.cellText(Size), grammageOf(grid.cellText(Grammage)), perTonne, perSheet,
                                   perSquareMetre, sheets);
    if (perTonne == 0.0f && perSheet == 0.0f && perSquareMetre == 0.0f) return false;
    const std::pair<int, float> prices[] = {
        {PerTonne, perTonne}, {PerSheet, perSheet}, {PerSquareMetre, perSquareMetre}};
    for (const auto& [column, value] : prices) {
        // A price the column already holds at its stored precision is left alone.
        if (grid.cellText(column).isEmpty() || std::abs(num::leadingNumber(grid.cellText(column)) - value) >= 0.00005)
            writeCell(column, num::plainText(value));
    }
    return true;
}

} // namespace tarvex
