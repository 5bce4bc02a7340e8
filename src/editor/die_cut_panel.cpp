#include "die_cut_panel.h"

#include "column_layout.h"
#include "context/program_context.h"
#include "platform/errors.h"
#include "platform/numeric.h"
#include "platform/prompt_service.h"
#include "price_table_editor.h"
#include "pricing/schema_names.h"

namespace tarvex {

namespace {

// The first of the three columns (start fee, increment, difficulty) of a product class;
// -1 for a text that names none.
int firstColumnOf(const QString& productClass)
{
    if (productClass == QStringLiteral("普通包装")) return 2;
    if (productClass == QStringLiteral("酒盒类")) return 5;
    if (productClass == QStringLiteral("不干胶")) return 8;
    return -1;
}

// A box read as its cell will read it, so the fee shown is the fee stored; a box that holds no
// figure counts as 0.
float boxValue(const QString& text)
{
    try {
        return num::toSingle(num::writtenFigure(text).value_or(0.0));
    } catch (const OperationError&) {
        return 0.0f;
    }
}

} // namespace

DieCutPanel::DieCutPanel(PriceTableEditor& editor, ProgramContext& context) : m_editor(editor), m_context(context) {}

void DieCutPanel::open()
{
    m_controls.ComGDItems[0] = {QStringLiteral("普通包装"), QStringLiteral("酒盒类"), QStringLiteral("不干胶")};
    m_controls.ComGDItems[1] = {QStringLiteral("正4开"), QStringLiteral("大4开"),  QStringLiteral("正3开"),
                                QStringLiteral("大3开"), QStringLiteral("正对开"), QStringLiteral("大对开"),
                                QStringLiteral("正5开"), QStringLiteral("大5开"),  QStringLiteral("正6开"),
                                QStringLiteral("大6开")};
    m_controls.ComGD = {QStringLiteral("普通包装"), QStringLiteral("大对开")};
}

bool DieCutPanel::refused(bool placeholder, const QString& message)
{
    if (placeholder) m_context.prompts().show({.text = message});
    return placeholder;
}

void DieCutPanel::ComGD_Click(int index, const QString& text)
{
    if (index < 0 || index > 1) return;
    m_controls.ComGD[index] = text;
    ComGD_Click(index);
}

void DieCutPanel::ComGD_Click(int)
{
    runShowingErrors(m_context.prompts(), [this] {
        if (refused(m_controls.ComGD[0] == DieCutControls::kNoClass, QStringLiteral("请选择一个包装类")) ||
            refused(m_controls.ComGD[1] == DieCutControls::kNoSize, QStringLiteral("请选择一个印刷开幅")))
            return;
        bind(m_controls.ComGD[1]);
        PriceGridModel& grid = m_editor.grid();
        const int first = firstColumnOf(m_controls.ComGD[0]);
        if (!m_hasRow) {
            // Nothing is priced for this size yet: nothing to show and nothing to store.
            for (int i = 0; i < 3; ++i)
                m_controls.TxtGd[i] = QStringLiteral("0");
        } else if (first >= 0) {
            for (int i = 0; i < 3; ++i)
                m_controls.TxtGd[i] = grid.cellText(first + i);
        }
        showFee();
        m_controls.CmdGDSaveEnabled = m_hasRow;
    });
}

void DieCutPanel::bind(const QString& size)
{
    PriceGridModel& grid = m_editor.grid();
    m_hasRow = false;
    m_boundSize = size;
    // The size is handed to the query as a value, so any text, quotes included, is
    // matched as it stands.
    grid.load(m_context.priceDb.database(), tableNames::G_BCGd_QZ,
              PriceGridModel::Filter{columnNames::kPrintSize, size});
    grid.setColumnLayout(columnLayout::LayoutGridColumns(tableNames::G_BCGd_QZ, grid.fields()));
    grid.moveFirst();
    m_hasRow = grid.recordCount() > 0;
}

void DieCutPanel::TxtGd_Change(int index, const QString& text)
{
    if (index < 0 || index > 3) return;
    m_controls.TxtGd[index] = text;
    showFee();
    m_controls.CmdGDSaveEnabled = m_hasRow;
}

void DieCutPanel::showFee()
{
    const float base = boxValue(m_controls.TxtGd[0]);
    const float increment = boxValue(m_controls.TxtGd[1]);
    const float difficulty = boxValue(m_controls.TxtGd[2]);
    const float ups = boxValue(m_controls.TxtGd[3]);
    const float fee = ups >= 1.0f ? base * difficulty + (ups - 1.0f) * increment : 0.0f;
    m_controls.LabGd5 = num::plainText(num::roundHalfEven(num::shownDecimal(fee), 0)) + QStringLiteral("元");
}

void DieCutPanel::CmdGDSave_Click()
{
    runShowingErrors(m_context.prompts(), [this] {
        if (refused(m_controls.ComGD[1] == DieCutControls::kNoSize, QStringLiteral("请选择开幅")) ||
            refused(m_controls.ComGD[0] == DieCutControls::kNoClass, QStringLiteral("请选择包装类")))
            return;
        // A size typed since the last pick is the one stored to; one without a row is no
        // size of the table.
        if (m_controls.ComGD[1] != m_boundSize || !m_hasRow) bind(m_controls.ComGD[1]);
        if (!m_hasRow) {
            m_controls.CmdGDSaveEnabled = false;
            refused(true, QStringLiteral("请选择开幅"));
            return;
        }
        PriceGridModel& grid = m_editor.grid();
        const int first = firstColumnOf(m_controls.ComGD[0]);
        if (first >= 0) {
            // The boxes go to the cells as typed: a text one of them refuses is told there, the
            // row is left as it was and the store stays offered, the boxes keeping what was typed.
            if (!grid.setCellTexts(first, {m_controls.TxtGd[0], m_controls.TxtGd[1], m_controls.TxtGd[2]},
                                   DieCutControls::kStoredBoxNames))
                return;
            m_editor.DataGrid1_Click();
        }
        // A refused save keeps the edits pending and the store available, to try again.
        if (!m_editor.cmdUpdate_Click()) return;
        grid.refresh();
        grid.moveFirst();
        m_controls.CmdGDSaveEnabled = false;
    });
}

} // namespace tarvex
