#pragma once

#include "cell_editors.h"
#include "die_cut_panel.h"
#include "price_converters.h"
#include "price_grid_model.h"
#include "pricingdb/editor_catalogue.h"
#include "rules_page.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

namespace tarvex {

class ProgramContext;

// A button of the editor's window as the logic keeps it; the window draws it.
struct EditorButton {
    QString caption;
    bool enabled = true;
    bool visible = true;
};

// A table button of a tab (OptCL ... OptBook): one row of option buttons per tab.
struct TableButton {
    QString caption;
    bool hasTable = false; // button 0 keeps its design caption until its table is found
    bool selected = false;
    bool enabled = true;
    bool green = false;       // an item the rules fold into another
    bool highlighted = false; // grey with white text: the table shown
    int left = 0;             // twips
    int width = 0;            // twips
};

// The controls of frmAccEdit that the logic sets and the window shows.
struct EditorControls {
    int tab = 6; // SSTab1
    std::array<bool, 7> tabEnabled{true, true, true, true, true, true, true};
    std::array<std::vector<TableButton>, editorCatalogue::kGroupCount> tableButtons;
    std::array<QString, 2> LabHelp;
    QString Label9_2; // the page hint
    bool FraTitTp = true;
    bool PicGZShowHide = false;
    bool gridVisible = false;
    bool FraGDTp = false;
    bool CheAutoOkVisible = false;
    bool CheAutoOkChecked = false;
    bool CmdflexibleVisible = false;
    bool CmdflexibleEnabled = true;
    bool picButtons = true;
    EditorButton cmdAdd{QStringLiteral("添 加")};
    EditorButton cmdUpdate{QStringLiteral("保 存"), false};
    EditorButton cmdDelete{QStringLiteral("删 除"), false};
    EditorButton CmdRevocation{QStringLiteral("撤销修改"), false};
    EditorButton cmdClose{QStringLiteral("关 闭")};
    EditorButton CmdNollSeet{QStringLiteral("清空记录")};
    QString recordCaption; // datPrimaryRS: "Record: " and the position
    QStringList ComTable;  // the never-edited tables
    int ComTableIndex = -1;
    QStringList List1; // mirrors LastTableOfTab
};

// The pricing-database editor without its widgets: tabs of table groups, the grid's
// table, the record commands and their checks, and the list of tables saved at least
// once. The window forwards the user's acts here and redraws from controls() after
// each (changed() tells it when).
class PriceTableEditor {
  public:
    static constexpr int kRulesTab = 6;

    explicit PriceTableEditor(ProgramContext& context);

    EditorControls& controls() { return m_controls; }
    PriceGridModel& grid() { return m_grid; }
    PriceConverters& converters() { return m_converters; }
    CellEditors& cellEditors() { return m_cellEditors; }
    DieCutPanel& dieCut() { return m_dieCut; }
    // A table is being bound to the grid: its cursor moves are not the user's.
    bool Loading() const { return m_loading; }
    RulesPage& rules() { return m_rules; }
    QString CurrentTable() const { return m_currentTable; }
    int CurrentTab() const { return m_currentTab; }
    bool GridModified() const { return m_gridModified; }
    const QStringList& LastTableOfTab() const { return m_lastTableOfTab; }
    // The never-edited tables listed, "所有数据均编辑完毕" left out.
    int uneditedCount() const;

    // Called after every handler, for the window to redraw.
    std::function<void()> changed;

    void Form_Load();
    void Form_Activate();
    // The tab switch; false (and the tab stays) when the shown table has unsaved changes.
    bool SSTab1_Click(int tab);
    // A table button of a tab; false when the shown table's changes keep it.
    bool tableButtonClick(int group, int index);
    void ComTable_Click(const QString& text);
    void SetTableTabsEnabled(bool enabled);

    void cmdAdd_Click();
    void cmdDelete_Click();
    void CmdNollSeet_Click();
    // True when everything was committed.
    bool cmdUpdate_Click();
    void CmdRevocation_Click();
    void DataGrid1_Click();
    void DataGrid1_SelChange();
    // Closing by the button or the window's close box: offers to save, records the saved
    // tables, reloads the rules and the paper list. False keeps the window open.
    bool Form_QueryUnload();

    // Exposed for the tests of the rules.
    bool ValidateRow();
    QStringList unEditedTables() const;
    void FillUneditedTables();
    void SaveEditedTableList();
    int SelectLastTableOfTab(int tab) const;

  private:
    void GroupTables();
    void FillGroupOptions(int group, const QStringList& tables);
    void LoadTable(const QString& table);
    void ShowPageHint(int tab);
    void ResetGroupOptions(int group);
    void ColourMergedOptions(int group);
    void ApplyTableButtons(const QString& table);
    void LockColumns(const QString& table);
    void LockGroupOptions(bool locked);
    void setHelpLines(int group, const QString& caption);
    void startClean();
    bool leavingAllowed();
    // Moves back and forth once; false when the cursor then stands past the last row.
    bool settleCursor();
    bool reportCommitFailure(const PriceGridModel::CommitResult& result);
    void markSaved();
    void DeleteAllButFirst();
    void guarded(const std::function<void()>& action);
    void notify();

    ProgramContext& m_context;
    PriceGridModel m_grid;
    EditorControls m_controls;
    RulesPage m_rules;
    std::array<QStringList, editorCatalogue::kGroupCount> m_groupTables;
    QString m_currentTable;
    int m_currentTab = kRulesTab;
    QStringList m_lastTableOfTab;
    bool m_gridModified = false;
    bool m_loading = false;
    PriceConverters m_converters;
    CellEditors m_cellEditors;
    DieCutPanel m_dieCut;
};

} // namespace tarvex
