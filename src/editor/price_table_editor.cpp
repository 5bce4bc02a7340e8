/*
 * Runs the price table editor's window logic: it turns the table names from startup into tabs and
 * buttons, loads the chosen table into m_grid, and steers saving, undoing and deleting. A tab
 * click leads to a button click, which finds the table under the rules in force and hands it to
 * LoadTable(); the button and column locks are applied after that. Whether the user may leave a
 * table depends on m_gridModified and on the grid's own pending edits, so code that saves or drops
 * edits has to settle both. Most handlers run inside guarded(), which ends by telling the view to
 * redraw. Tables saved in a session gather in the startup list and reach the settings file only
 * when the window closes.
 */
#include "price_table_editor.h"

#include "column_layout.h"
#include "context/program_context.h"
#include "material_tables.h"
#include "platform/config_file.h"
#include "platform/errors.h"
#include "platform/prompt_service.h"
#include "platform/settings_keys.h"
#include "pricing/display_names.h"
#include "pricingdb/schema.h"

#include <algorithm>
#include <cmath>

namespace tarvex {

namespace cat = editorCatalogue;

namespace {

// Stands in the list of unedited tables when none is left, so uneditedCount() has to take it off
// the count again.
const QString kAllEdited = QStringLiteral("所有数据均编辑完毕");
const QString kLeaveGuard = QStringLiteral("该表数据已修改，转移表格时请先保存    ");
const QString kLockedHint = QStringLiteral("某些字段是不能随意编辑的,所以被锁定,这是正常现象");

// The first button of each tab: the display name that takes element 0, its width in
// twips (0: as designed), the design caption it shows until then, the other buttons'
// gap.
struct GroupDesign {
    const char* firstName;
    int firstWidth;
    const char* designCaption;
    int gap;
};
// Indexed by group number, so the rows must stay in the order of the group constants. The first
// name must equal the display name exactly, or that table gets an ordinary button and element 0
// stays without a table.
const GroupDesign kGroupDesign[cat::kGroupCount] = {
    {"纸张", 0, "纸张", 200},         {"菲林", 0, "菲林", 200},        {"印刷开机费", 1300, "开机费", 200},
    {"烫金.压凸", 1210, "菲林", 150}, {"设计制作", 1300, "菲林", 200}, {"书版装订", 1300, "菲林", 200},
};
constexpr int kFirstLeft = 120;
constexpr int kDesignWidth = 1000;

// By default a button is one character wider than its caption, at 220 twips a character: 覆盖膜 has
// three characters and gets (3 + 1) * 220 = 880. The two BC captions and the whole YS group have
// fixed widths instead, so PS版 gets 660 and not 880.
int buttonWidth(int group, const QString& caption)
{
    const int byLength = (static_cast<int>(caption.size()) + 1) * 220;
    if (group == cat::BC) {
        if (caption == QStringLiteral("烫金.压凸.压纹.浮雕版")) return 2310;
        if (caption == QStringLiteral("PS版")) return 660;
    }
    if (group == cat::YS) return caption == QStringLiteral("平印(金银及专色)") ? 2000 : 855;
    return byLength;
}

// The tab of the never-edited list's items.
int tabOfDisplayName(const QString& name)
{
    // The position in this array is the tab number, and each text must match the button caption
    // letter for letter, because ComTable_Click() looks for the button by the same text.
    static const std::array<QStringList, cat::kGroupCount> names = {
        QStringList{"纸张", "覆盖膜", "电化铝", "特种纸张"},
        QStringList{"菲林", "PS版", "烫金.压凸.压纹.浮雕版", "钢刀版"},
        QStringList{"印刷开机费", "平印", "平印(金银及专色)", "开料"},
        QStringList{"烫金.压凸", "覆膜", "模切", "粘盒", "粘礼品袋", "裱背纸", "压纹.浮雕", "上油.磨光"},
        QStringList{"设计制作", "文字稿排版", "打样费", "书版(画册)设计"},
        QStringList{"书版装订", "书版封面装帧"},
    };
    for (int tab = 0; tab < cat::kGroupCount; ++tab)
        if (names[tab].contains(name)) return tab;
    // The "all edited" sentence of the list ends here too, which is how a click on it comes to do
    // nothing.
    return -1;
}

// One forme still charged separately is enough to make this false: the shared table then still
// needs its prices, so its button is not green and it stays in the unedited list.
bool allFormesIncluded(const OptionArray& o)
{
    return o.isYes(Opt::FoilIncluded) && o.isYes(Opt::EmbossingFormeIncluded) && o.isYes(Opt::TextureFormeIncluded) &&
           o.isYes(Opt::ReliefFormeIncluded);
}

// A number as the old grid read a cell: its leading number, 0 when there is none.
double leadingNumber(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype end = 0;
    while (end < t.size() && (t.at(end).isDigit() || t.at(end) == QLatin1Char('.') ||
                              (end == 0 && (t.at(end) == QLatin1Char('-') || t.at(end) == QLatin1Char('+')))))
        ++end;
    return t.left(end).toDouble();
}

} // namespace

PriceTableEditor::PriceTableEditor(ProgramContext& context)
    : m_context(context),
      m_rules(
          context, m_grid, [this](bool enabled) { SetTableTabsEnabled(enabled); }, m_controls.PicGZShowHide),
      m_cellEditors(*this, m_converters, context), m_dieCut(*this, context)
{
    // A cell that cannot hold what was typed is refused there and then, not at the save.
    QObject::connect(&m_grid, &PriceGridModel::cellRefused, [this](const QString& sentence) {
        m_context.prompts().show({.title = kNoticeTitle, .text = sentence, .icon = PromptIcon::Exclamation});
    });
}

// The caption is rebuilt before the callback runs, so the view reads the current position. On the
// offered new row of a table with 5 rows it says "Record: 6". The callback may be unset.
void PriceTableEditor::notify()
{
    m_controls.recordCaption = QStringLiteral("Record: ") + QString::number(m_grid.position());
    if (changed) changed();
}

// A return inside the action leaves only the action, so notify() still follows and the view sees
// whatever the action had changed by then.
void PriceTableEditor::guarded(const std::function<void()>& action)
{
    runShowingErrors(m_context.prompts(), action);
    notify();
}

// ---- load, activation, groups ----

void PriceTableEditor::Form_Load()
{
    guarded([this] {
        // The options come first because GroupTables() asks for display names, and those depend on
        // the rules in force.
        m_context.priceDb.LoadOptions(m_context.options);
        GroupTables();
        LoadTable(tableNames::A_Opt_QZ);
        m_controls.tab = kRulesTab;
        SSTab1_Click(kRulesTab);
        m_currentTab = kRulesTab;
        if (m_grid.recordCount() == 0) {
            m_grid.setAllowAdding(true);
            m_controls.cmdAdd.enabled = false;
        }
        m_loading = true;
    });
}

void PriceTableEditor::Form_Activate()
{
    // The list must be filled before the guide texts are set, since uneditedCount() counts what is
    // in it.
    FillUneditedTables();
    m_rules.SetGuideTexts(uneditedCount());
    m_controls.PicGZShowHide = m_context.startup.EditState == QLatin1String("9");
    notify();
}

void PriceTableEditor::GroupTables()
{
    // Emptied first so that a second call does not list tables twice.
    for (QStringList& list : m_groupTables)
        list.clear();
    for (const QString& name : m_context.startup.TableNames) {
        const int group = cat::groupOfName(name);
        // A table outside the groups gets no button and cannot be reached from the tabs.
        if (group != cat::NoGroup) m_groupTables[group] << name;
    }
    for (int group = 0; group < cat::kGroupCount; ++group) {
        FillGroupOptions(group, m_groupTables[group]);
        m_controls.tabEnabled[group] = !m_groupTables[group].isEmpty();
    }
}

// Rebuilds a tab's buttons from nothing. Element 0 exists even when no table claims it; it then
// keeps the design caption with hasTable unset, and a click on it loads an empty grid.
void PriceTableEditor::FillGroupOptions(int group, const QStringList& tables)
{
    const GroupDesign& design = kGroupDesign[group];
    std::vector<TableButton>& buttons = m_controls.tableButtons[group];
    buttons.clear();
    TableButton first;
    first.caption = QString::fromUtf8(design.designCaption);
    first.left = kFirstLeft;
    first.width = kDesignWidth;
    buttons.push_back(first);
    for (const QString& table : tables) {
        const QString name = displayNames::TableDisplayName(m_context.options, table);
        if (name.isEmpty()) continue; // the twin the rules do not use
        // The first button's table may come anywhere in the list; it fills the slot kept for it
        // and adds no button.
        if (name == QString::fromUtf8(design.firstName)) {
            buttons[0].caption = name;
            buttons[0].hasTable = true;
            if (design.firstWidth > 0) buttons[0].width = design.firstWidth;
            continue;
        }
        TableButton button;
        button.caption = name;
        button.hasTable = true;
        button.left = buttons.back().left + buttons.back().width + design.gap;
        button.width = buttonWidth(group, name);
        buttons.push_back(button);
    }
    // Buttons made before the first one's width was known move along.
    for (std::size_t i = 1; i < buttons.size(); ++i)
        buttons[i].left = buttons[i - 1].left + buttons[i - 1].width + design.gap;
}

// Enabling does not open every tab: a group without tables stays disabled whatever the caller
// asks.
void PriceTableEditor::SetTableTabsEnabled(bool enabled)
{
    for (int group = 0; group < cat::kGroupCount; ++group)
        m_controls.tabEnabled[group] = enabled && !m_groupTables[group].isEmpty();
}

// Entries have the form "tab?table", as LoadTable() writes them, with one entry for each tab. A
// tab not opened before gives 0, its first button.
int PriceTableEditor::SelectLastTableOfTab(int tab) const
{
    int position = 0;
    for (const QString& entry : m_lastTableOfTab)
        if (entry.section(QLatin1Char('?'), 0, 0) == QString::number(tab))
            position = cat::TablePositionInGroup(entry.section(QLatin1Char('?'), 1));
    return position;
}

// ---- tabs and table buttons ----

bool PriceTableEditor::leavingAllowed()
{
    // A click into the grid already counts as a change through m_gridModified, even if nothing was
    // typed; the second test catches edits made without such a click. Callers must stop on false,
    // as the user has been told by then.
    if (!(m_gridModified && m_controls.cmdUpdate.enabled) && !m_grid.hasPendingChanges()) return true;
    m_context.prompts().show({.title = kNoticeTitle, .text = kLeaveGuard, .icon = PromptIcon::Exclamation});
    return false;
}

bool PriceTableEditor::SSTab1_Click(int tab)
{
    if (tab < 0 || tab > kRulesTab) return false;
    // The rules tab chosen again while it shows: a page without its row reads it, but a rule
    // change waiting for "刷 新" lives only in the row read, which reading again would drop.
    if (tab == kRulesTab && m_currentTab == kRulesTab && m_rules.rowLoaded() &&
        (m_rules.controls().CmdRefEnabled || m_grid.hasPendingChanges()))
        return true;
    // Choosing the current tab again passes this check even with edits pending; tableButtonClick()
    // makes the same check itself before it loads anything.
    if (tab != m_currentTab && !leavingAllowed()) {
        // Puts the tab control back on the page that is still shown, since the click has already
        // moved it in the view.
        m_controls.tab = m_currentTab;
        notify();
        return false;
    }
    guarded([&] {
        m_controls.tab = tab;
        m_controls.gridVisible = true;
        // Must be set before a table is loaded, because LoadTable() files the table under
        // m_currentTab.
        m_currentTab = tab;
        m_controls.List1 = m_lastTableOfTab;
        int i = SelectLastTableOfTab(tab);
        m_controls.CheAutoOkVisible = false;
        m_controls.CmdflexibleVisible = false;
        m_cellEditors.hideCombo();
        if (tab < cat::kGroupCount) {
            std::vector<TableButton>& buttons = m_controls.tableButtons[tab];
            // The remembered position can lie beyond the buttons, for instance when a twin table
            // got none, and the first button is taken then.
            if (i >= static_cast<int>(buttons.size())) i = 0;
            if (!buttons.empty()) tableButtonClick(tab, i);
            if (tab == cat::CL) {
                m_controls.CheAutoOkVisible = true;
                m_controls.CmdflexibleVisible = true;
            }
            if (tab <= cat::YS) ColourMergedOptions(tab);
        } else {
            m_controls.gridVisible = false;
            // The record buttons go first: a settings row that cannot be read leaves none of the
            // last table's offered on the rules page.
            ApplyTableButtons(tableNames::A_Opt_QZ);
            LoadTable(tableNames::A_Opt_QZ);
            m_rules.LoadRulesPage();
            SetTableTabsEnabled(true);
        }
        ShowPageHint(tab);
    });
    return true;
}

// Returns false for an index outside the buttons or when unsaved edits hold the user on the table;
// nothing is changed in either case.
bool PriceTableEditor::tableButtonClick(int group, int index)
{
    if (group < 0 || group >= cat::kGroupCount) return false;
    std::vector<TableButton>& buttons = m_controls.tableButtons[group];
    if (index < 0 || index >= static_cast<int>(buttons.size())) return false;
    if (!leavingAllowed()) return false;
    guarded([&] {
        // Selection is set before ResetGroupOptions(), which colours the group again and
        // highlights the button marked as selected.
        for (std::size_t i = 0; i < buttons.size(); ++i)
            buttons[i].selected = static_cast<int>(i) == index;
        const TableButton& button = buttons[index];
        const bool steelRule = group == cat::BC && button.caption == QStringLiteral("钢刀版");
        if (group == cat::BC) {
            // The steel rule table is edited in its own panel, so grid and panel take turns. Other
            // groups need not show the grid again, as SSTab1_Click() does that on every change of
            // tab.
            m_controls.gridVisible = !steelRule;
            m_controls.FraGDTp = steelRule;
        } else {
            m_controls.FraGDTp = false;
        }
        ResetGroupOptions(group);
        // Twins are chosen by the rules in force at the click, so a button follows a
        // change of the rules without being rebuilt.
        const QString table =
            button.hasTable ? displayNames::TableOfDisplayName(m_context.options, button.caption) : QString();
        if (steelRule) m_dieCut.open();
        LoadTable(table);
        // The die-cutting panel shows the rules of one print size at a time.
        if (steelRule && !table.isEmpty()) m_dieCut.ComGD_Click(1);
        // Only the highlight is cleared here; the green marks just set by ResetGroupOptions()
        // stay.
        for (TableButton& b : buttons)
            b.highlighted = false;
        buttons[index].highlighted = true;
        if (group == cat::CL) {
            m_controls.CheAutoOkVisible = true;
            m_controls.CheAutoOkChecked = true;
            m_controls.CmdflexibleEnabled = true;
            // The foil keeps the converter: its roll tab prices a roll per square metre.
            m_converters.controls().tabEnabled[2] = false;
            if (index == 1 || index == 2) {
                m_controls.CheAutoOkChecked = false;
                m_controls.CheAutoOkVisible = false;
            }
            m_cellEditors.hideCombo();
            m_converters.followTable(table);
        }
        // ApplyTableButtons() may enable adding and LockColumns() may take it away again, so the
        // lock has to come second in both places.
        if (group != cat::GJ) {
            ApplyTableButtons(table);
            LockColumns(table);
        }
        setHelpLines(group, button.caption);
        if (group == cat::GJ) {
            ApplyTableButtons(table);
            LockColumns(table);
        }
        // Comes last because ApplyTableButtons() shows the record buttons again, and with no table
        // there is nothing for them to act on.
        if (table.isEmpty()) m_controls.picButtons = false;
    });
    return true;
}

void PriceTableEditor::setHelpLines(int group, const QString& caption)
{
    const OptionArray& o = m_context.options;
    std::array<QString, 2>& help = m_controls.LabHelp;
    // Both lines are emptied first, so a caption without a hint of its own does not keep the text
    // of the button before.
    help = {};
    switch (group) {
    case cat::CL:
        if (caption == QStringLiteral("纸张")) {
            help[0] = QStringLiteral("纸张的吨价,张价和平米价只要输入其中一种价格,其它价格程序将会自动换算输入");
        } else if (caption == QStringLiteral("覆盖膜")) {
            // The converter hint takes the second line when film is already part of the processing
            // charge, and moves up to the first when it is not.
            const QString converter = QStringLiteral("如不知道覆盖膜每平米的公斤数,请点击右下角的[换算器]");
            if (o.isYes(Opt::FilmIncluded)) {
                help[0] =
                    QStringLiteral("虽然覆膜材料以列入加工费,计价时不会再单独计算,但如知道行情也不妨输入,以备不时之需");
                help[1] = converter;
            } else {
                help[0] = converter;
            }
        } else if (caption == QStringLiteral("电化铝")) {
            if (o.isYes(Opt::FoilIncluded))
                help[0] = QStringLiteral("电化铝以列入加工费,计价时不会再单独计算,是否编辑可以自主");
        } else if (caption == QStringLiteral("特种纸张")) {
            help[0] = QStringLiteral("特种纸张是指除标准平板纸之外的其它纸张,包括卷筒纸等,自动换算功能同纸张");
        }
        break;
    case cat::BC:
        if (caption == QStringLiteral("烫金.压凸.压纹.浮雕版")) {
            // Names only the formes whose cost is included, so foil and relief together give
            // "烫金版.浮雕版" before the sentence. With none included the text stays empty and no hint
            // is shown.
            QString s;
            if (o.isYes(Opt::FoilIncluded)) s = QStringLiteral("烫金版");
            if (o.isYes(Opt::EmbossingFormeIncluded)) s += QStringLiteral(".压凸版");
            if (o.isYes(Opt::TextureFormeIncluded)) s += QStringLiteral(".压纹版");
            if (o.isYes(Opt::ReliefFormeIncluded)) s += QStringLiteral(".浮雕版");
            if (!s.isEmpty()) {
                help[0] = s + QStringLiteral(";这几种板材根据您的设置规则已经不再计算费用,可以不用编辑");
                help[1] = QStringLiteral("当然,在知道行情的情况下也不妨输入,以备不时之需");
            }
        }
        break;
    case cat::YS:
        if (caption == QStringLiteral("开料")) {
            if (o.isYes(Opt::CuttingFree))
                help[0] = QStringLiteral("开料根据您的设置规则已经不再计算费用,可以不用编辑");
        } else {
            help[0] = kLockedHint;
        }
        break;
    case cat::GJ:
        help[0] = QStringLiteral("暂时不用,又不知道行情的项目可以暂不编辑,但如需要用到时,则一定要编辑准确.");
        break;
    default:
        help[0] = kLockedHint;
        break;
    }
}

// Replaces the grid's contents without asking about unsaved edits, so callers check
// leavingAllowed() where edits could be lost. An empty name is allowed and clears the grid.
void PriceTableEditor::LoadTable(const QString& table)
{
    m_loading = true;
    startClean();
    if (table.isEmpty()) {
        // No table behind the button: nothing to show, nothing to query.
        m_grid.clear();
    } else {
        m_grid.load(m_context.priceDb.database(), table);
        m_grid.setColumnLayout(columnLayout::LayoutGridColumns(table, m_grid.fields()));
    }
    m_currentTable = table;
    // A table without rows offers a new one at once, as there is no row to stand on; otherwise the
    // cursor starts on the last row.
    if (m_grid.recordCount() == 0)
        m_grid.setAllowAdding(!table.isEmpty());
    else
        m_grid.moveLast();
    m_loading = false;
    const QString tab = QString::number(m_currentTab);
    // Runs backwards because removeAt() shifts the later entries down. Removing the old entry
    // first keeps one for each tab, and the newest at the end.
    for (qsizetype i = m_lastTableOfTab.size() - 1; i >= 0; --i)
        if (m_lastTableOfTab[i].section(QLatin1Char('?'), 0, 0) == tab) m_lastTableOfTab.removeAt(i);
    m_lastTableOfTab << tab + QLatin1Char('?') + table;
}

// Resets only the flags and buttons; it neither writes nor drops edits. Deleting stays off until
// DataGrid1_SelChange() reports a selection.
void PriceTableEditor::startClean()
{
    m_gridModified = false;
    m_grid.setAllowAdding(false);
    m_controls.cmdUpdate.enabled = false;
    m_controls.CmdRevocation.enabled = false;
    m_controls.cmdDelete.enabled = false;
}

void PriceTableEditor::ShowPageHint(int tab)
{
    m_controls.FraTitTp = true;
    if (tab <= cat::YS) {
        m_controls.Label9_2 = QStringLiteral("当项目名为绿色时,是该项目已列入或合并到其他项目,可不必编辑");
        // Only ever switches the panel on: in any other edit state it stays as it was.
        if (m_context.startup.EditState == QLatin1String("1")) m_controls.PicGZShowHide = true;
    } else if (tab == kRulesTab) {
        m_controls.FraTitTp = false;
        m_controls.Label9_2 = QStringLiteral("当前为算价规则页面,如选择其它标签将展开相应的数据表页面");
    } else {
        m_controls.Label9_2 =
            QStringLiteral("请选择一个类,如'原材料,印刷等,再选择一个表,然后在该表中编辑符合您要求的数据");
        if (m_context.startup.EditState == QLatin1String("1")) m_controls.PicGZShowHide = true;
    }
}

void PriceTableEditor::ResetGroupOptions(int group)
{
    m_controls.LabHelp[1].clear();
    if (group < 0 || group >= cat::kGroupCount) return;
    // The green mark must be taken off here, since ColourMergedOptions() only adds it and a rule
    // switched off would otherwise leave its button green.
    for (TableButton& button : m_controls.tableButtons[group]) {
        button.green = false;
        button.highlighted = false;
    }
    if (group <= cat::YS) ColourMergedOptions(group);
}

void PriceTableEditor::ColourMergedOptions(int group)
{
    const OptionArray& o = m_context.options;
    std::vector<TableButton>& buttons = m_controls.tableButtons[group];
    const auto mark = [&](const QString& caption, bool green) {
        for (TableButton& b : buttons)
            if (b.caption == caption && green) b.green = true;
    };
    if (group == cat::CL) {
        // With neither material included there is nothing to mark, and the highlight is left as
        // the caller set it.
        if (!o.isYes(Opt::FilmIncluded) && !o.isYes(Opt::FoilIncluded)) return;
        mark(QStringLiteral("覆盖膜"), o.isYes(Opt::FilmIncluded));
        mark(QStringLiteral("电化铝"), o.isYes(Opt::FoilIncluded));
    } else if (group == cat::BC) {
        // This button covers four kinds of forme, so it turns green only when all four are
        // included in other charges.
        mark(QStringLiteral("烫金.压凸.压纹.浮雕版"), allFormesIncluded(o));
    } else if (group == cat::YS) {
        mark(QStringLiteral("开料"), o.isYes(Opt::CuttingFree));
    } else {
        return;
    }
    for (TableButton& b : buttons)
        if (b.selected) b.highlighted = true;
}

void PriceTableEditor::ApplyTableButtons(const QString& table)
{
    // The panel is shown by default and hidden again for PanelHidden. That case leaves the add
    // button as it was.
    m_controls.picButtons = true;
    switch (cat::ApplyTableButtons(table)) {
    case cat::TableButtons::AddDisabled:
        m_controls.cmdAdd.enabled = false;
        break;
    case cat::TableButtons::PanelHidden:
        m_controls.picButtons = false;
        break;
    case cat::TableButtons::AddEnabled:
        m_controls.cmdAdd.enabled = true;
        break;
    }
}

// The locked columns replace those of the table before. Buttons are only ever disabled here, so a
// table without this lock relies on ApplyTableButtons() for the add button.
void PriceTableEditor::LockColumns(const QString& table)
{
    const cat::ColumnLock lock = cat::LockColumns(table);
    m_grid.setLockedColumns(lock.columns);
    if (lock.disablesAddDelete) {
        m_controls.cmdAdd.enabled = false;
        m_controls.cmdDelete.enabled = false;
    }
}

// Works on the group of the loaded table, not on the open tab. The buttons are locked while a row
// is being added or edited, and released by a save or an undo.
void PriceTableEditor::LockGroupOptions(bool locked)
{
    const int group = cat::groupOf(m_currentTable);
    if (group == cat::NoGroup) return;
    for (TableButton& button : m_controls.tableButtons[group])
        button.enabled = !locked;
}

// ---- the never-edited tables ----

QStringList PriceTableEditor::unEditedTables() const
{
    const OptionArray& o = m_context.options;
    QList<int> indices;
    for (int i = 1; i <= 12; ++i)
        indices << i;
    indices << (o.isYes(Opt::FoilPerArea) ? 13 : 14);
    // The other three pairs test for a plain "no", so an option that is neither yes nor no picks
    // 16, 22 and 23, while the foil pair above falls to 14.
    indices << (o.isNo(Opt::LaminationPerArea) ? 15 : 16);
    for (int i = 17; i <= 20; ++i)
        indices << i;
    indices << (o.isNo(Opt::TexturePerArea) ? 21 : 22);
    indices << (o.isNo(Opt::VarnishPerArea) ? 24 : 23);
    for (int i = 25; i <= 30; ++i)
        indices << i;
    QStringList names;
    for (const int index : indices) {
        const QString table = TableNameByIndex(static_cast<qint16>(index));
        if (m_context.startup.EditedTables.contains(table)) continue;
        const QString name = displayNames::TableDisplayName(o, table);
        if (name.isEmpty()) continue;
        if (name == QStringLiteral("覆盖膜") && o.isYes(Opt::FilmIncluded)) continue;
        if (name == QStringLiteral("电化铝") && o.isYes(Opt::FoilIncluded)) continue;
        if (name == QStringLiteral("烫金.压凸.压纹.浮雕版") && allFormesIncluded(o)) continue;
        if (name == QStringLiteral("开料") && o.isYes(Opt::CuttingFree)) continue;
        names << name;
    }
    return names;
}

void PriceTableEditor::FillUneditedTables()
{
    // Filled anew each time, so an activation never lists a table twice.
    m_controls.ComTable = unEditedTables();
    // -1 leaves nothing selected, so the user has to choose; the closing sentence is selected at
    // once because it is the only entry.
    m_controls.ComTableIndex = -1;
    if (m_controls.ComTable.isEmpty()) {
        m_controls.ComTable << kAllEdited;
        m_controls.ComTableIndex = 0;
    }
}

int PriceTableEditor::uneditedCount() const
{
    // With only the sentence in the list this is 1 - 1 = 0.
    return static_cast<int>(m_controls.ComTable.size() - m_controls.ComTable.count(kAllEdited));
}

void PriceTableEditor::ComTable_Click(const QString& text)
{
    const int tab = tabOfDisplayName(text);
    if (tab < 0) return;
    if (tab != m_currentTab && !SSTab1_Click(tab)) return;
    const std::vector<TableButton>& buttons = m_controls.tableButtons[tab];
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i].caption != text) continue;
        // Changing the tab may already have opened this very table as the last one used there, and
        // it is not loaded a second time then.
        if (!buttons[i].selected || m_currentTable.isEmpty()) tableButtonClick(tab, static_cast<int>(i));
        return;
    }
}

void PriceTableEditor::SaveEditedTableList()
{
    // With nothing in the list the entry in the settings file is left untouched instead of being
    // overwritten with an empty one.
    if (m_context.startup.EditedTables.isEmpty()) return;
    QStringList indices;
    for (const QString& table : m_context.startup.EditedTables)
        indices << QString::number(TableIndexByName(table));
    configFile::WriteIni(configFile::kOptMdbTable, indices.join(QLatin1Char(',')));
}

// ---- record commands ----

bool PriceTableEditor::settleCursor()
{
    m_grid.movePrevious();
    m_grid.moveNext();
    return !m_grid.pastLast();
}

void PriceTableEditor::cmdAdd_Click()
{
    guarded([this] {
        // Must come before the cursor moves, as the place after the last row is offered only while
        // adding is allowed.
        m_grid.setAllowAdding(true);
        if (m_grid.recordCount() == 0) return;
        // The cursor already stands on an untouched new row, so there is nowhere further to move.
        if (!settleCursor()) return;
        m_grid.moveLast();
        m_grid.moveNext(); // onto the offered new row
        LockGroupOptions(true);
        m_controls.cmdAdd.enabled = false;
        m_controls.CmdRevocation.enabled = true;
    });
}

void PriceTableEditor::cmdDelete_Click()
{
    PromptService& prompts = m_context.prompts();
    // At least three rows are needed: a table of 3 can go down to 2, and no further.
    if (m_grid.recordCount() < 3) {
        prompts.show({.title = kNoticeTitle,
                      .text = QStringLiteral("最后一条数据是系统默认数据，只能修改,不能删除!    "),
                      .icon = PromptIcon::Exclamation});
        m_controls.cmdDelete.enabled = false;
        notify();
        return;
    }
    if (!prompts.askYesNo({.title = QStringLiteral("确认删除"),
                           .text = QStringLiteral("确定要删除该条数据?   "),
                           .icon = PromptIcon::None,
                           .defaultAnswer = PromptAnswer::No}))
        return;
    // Kept because the grid moves its rows up after the deletion, and the cursor is placed from
    // this number.
    const int p = m_grid.position();
    if (!settleCursor()) {
        prompts.show({.text = QStringLiteral("当前行无记录,不能删除!"), .icon = PromptIcon::Critical});
        notify();
        return;
    }
    guarded([&] {
        // Only the row goes: edits typed into other rows stay pending, for the user to save or
        // undo. A refused deletion changes nothing and is told as a refused save is.
        if (reportCommitFailure(m_grid.deleteCurrentRow())) return;
        m_cellEditors.hideCombo(); // it stood over a row that moved
        const int count = m_grid.recordCount();
        if (count > 0) {
            // Deleting row 5 of 5 leaves 4 rows and p = 5, so the cursor goes to the new last row.
            // Deleting row 2 of 5 keeps p = 2, which is now the row that followed.
            if (p >= count + 1)
                m_grid.moveLast();
            else
                m_grid.setPosition(p);
        }
        m_controls.cmdDelete.enabled = false;
    });
}

void PriceTableEditor::CmdNollSeet_Click()
{
    PromptService& prompts = m_context.prompts();
    const int n = m_grid.recordCount();
    if (n == 0) return;
    if (n == 1) {
        prompts.show({.title = kNoticeTitle,
                      .text = QStringLiteral("系统默认数据,不能删除! 但可以修改   "),
                      .icon = PromptIcon::Exclamation});
        m_controls.cmdDelete.enabled = false;
        notify();
        return;
    }
    const PromptAnswer answer = prompts.show({.title = QStringLiteral("确认删除"),
                                              .text = QStringLiteral("删除后不能恢复！确定要删除所有记录?   "),
                                              .icon = PromptIcon::Question,
                                              .buttons = PromptButtons::YesNo,
                                              .defaultAnswer = PromptAnswer::No});
    // Despite the wording of the question the first row stays, as it holds the default data.
    if (answer != PromptAnswer::No) DeleteAllButFirst();
    notify();
}

void PriceTableEditor::DeleteAllButFirst()
{
    // One transaction: a failure, or the program ended half way, leaves every row.
    guarded([this] {
        // The combo box is hidden only after a successful deletion, when the row under it may be
        // gone; after a refusal the rows are unchanged.
        if (!reportCommitFailure(m_grid.deleteAllButFirst())) m_cellEditors.hideCombo();
    });
}

// Returns true when the write failed, the reverse of ok(), so that callers can leave at once. The
// message has been shown by then.
bool PriceTableEditor::reportCommitFailure(const PriceGridModel::CommitResult& result)
{
    if (result.ok()) return false;
    if (result.status == PriceGridModel::CommitResult::Status::RequiredMissing)
        m_context.prompts().show({.title = QStringLiteral("错误提示"),
                                  .text = QStringLiteral("错误!请检查字段前面带有 * 号的项目是否都已经输入.   "),
                                  .icon = PromptIcon::Critical});
    else
        m_context.prompts().show({.text = result.error});
    return true;
}

// Keeps each table once. The list stays in memory until SaveEditedTableList() writes it at
// closing, and unEditedTables() leaves out what it holds.
void PriceTableEditor::markSaved()
{
    if (!m_context.startup.EditedTables.contains(m_currentTable)) m_context.startup.EditedTables << m_currentTable;
}

// Returns true only when the rows were written. A refused check, an untouched new row or a failed
// write leaves the edits pending and the buttons as they were, so the user can correct the row and
// try again.
bool PriceTableEditor::cmdUpdate_Click()
{
    bool saved = false;
    guarded([&] {
        // Comes before the write because the check may itself fill in the wastage rate, which then
        // goes into the same transaction.
        if (ValidateRow()) return;
        if (m_grid.recordCount() == 0) {
            saved = !reportCommitFailure(m_grid.submitAll());
            return;
        }
        if (!settleCursor()) return;
        if (reportCommitFailure(m_grid.submitAll())) return;
        m_controls.cmdUpdate.enabled = false;
        m_controls.CmdRevocation.enabled = false;
        m_grid.moveLast();
        if (!cat::HasFixedRows(m_currentTable)) m_controls.cmdAdd.enabled = true;
        m_gridModified = false;
        // DataGrid1_Click() disables buttons of the CL group whichever table is being edited, so
        // they are released here apart from the current table's own group.
        for (TableButton& b : m_controls.tableButtons[cat::CL])
            b.enabled = true;
        markSaved();
        LockGroupOptions(false);
        saved = true;
    });
    return saved;
}

void PriceTableEditor::CmdRevocation_Click()
{
    guarded([this] {
        m_grid.refresh();
        // Reading the table again also reads its fields again, so the column layout is set anew
        // from them.
        m_grid.setColumnLayout(columnLayout::LayoutGridColumns(m_currentTable, m_grid.fields()));
        m_grid.moveLast();
        if (!cat::HasFixedRows(m_currentTable)) m_controls.cmdAdd.enabled = true;
        // Takes the offered row away again; the add button brings it back.
        m_grid.setAllowAdding(false);
        LockGroupOptions(false);
        m_controls.cmdUpdate.enabled = false;
        m_controls.CmdRevocation.enabled = false;
        m_gridModified = false;
        m_grid.moveLast();
    });
}

// The first click into a table starts an edit: saving and undoing become possible and the other
// tables are locked. Later clicks do nothing until m_gridModified is cleared by a save, an undo or
// a newly loaded table.
void PriceTableEditor::DataGrid1_Click()
{
    // The rules page writes its own row and stores it with "刷 新".
    if (m_gridModified || m_currentTable.isEmpty() || m_currentTable == tableNames::A_Opt_QZ) return;
    for (TableButton& b : m_controls.tableButtons[cat::CL])
        if (!b.selected) b.enabled = false;
    m_controls.cmdUpdate.enabled = true;
    m_controls.CmdRevocation.enabled = true;
    m_gridModified = true;
    LockGroupOptions(true);
    notify();
}

// Tables with fixed rows never get the delete button from here, whatever is selected.
void PriceTableEditor::DataGrid1_SelChange()
{
    if (!cat::HasFixedRows(m_currentTable) && !m_currentTable.isEmpty()) m_controls.cmdDelete.enabled = true;
    notify();
}

// Returns true when the row must not be saved, after telling the user why. Only the current row is
// looked at. Paper tables have price rules of their own; other tables need just their required
// columns filled.
bool PriceTableEditor::ValidateRow()
{
    using namespace materialTables;
    PromptService& prompts = m_context.prompts();
    const auto refuse = [&](const QString& text) {
        prompts.show({.title = kNoticeTitle, .text = text, .icon = PromptIcon::Critical});
        return true;
    };
    // A column is required when its caption yields a name through requiredName(). The first empty
    // one from the given column on is reported, and the rest are not looked at.
    const auto requiredRefusal = [&](int from) {
        for (int column = from; column < m_grid.columnCount(); ++column) {
            const QString name = columnLayout::requiredName(m_grid.caption(column));
            if (name.isEmpty() || !m_grid.cellText(column).isEmpty()) continue;
            return refuse(QStringLiteral("注意:前面带*号的 [") + name + QStringLiteral("] 项目不能为空    "));
        }
        return false;
    };
    // Without a row under the cursor there is nothing to check, and the caller decides what to do.
    if (m_grid.pastLast() || m_grid.position() < 1) return false;
    if (!isPaperTable(m_currentTable)) return requiredRefusal(0);

    // A paper row with neither kind nor class goes through the required columns only; the weight,
    // price and wastage checks below are not reached.
    if (m_grid.cellText(Kind).isEmpty() && m_grid.cellText(Class).isEmpty()) return requiredRefusal(Kind);
    const QString size = m_grid.cellText(Size);
    const double gramsRead = leadingNumber(m_grid.cellText(Grammage));
    // The gram weight is a 16-bit number in the price routines.
    if (gramsRead > 32767 || gramsRead < -32768)
        return refuse(
            QStringLiteral("纸张克数 [%1] 超出范围,克数不能大于 32767,请重新输入    ").arg(m_grid.cellText(Grammage)));
    // In the default rounding mode a half goes to the even neighbour: 157.5 becomes 158 and 80.5
    // becomes 80. A weight of 0.5 becomes 0 and counts as not entered below.
    const int grams = static_cast<int>(std::nearbyint(gramsRead));
    const double perTonne = leadingNumber(m_grid.cellText(PerTonne));
    const double perSquareMetre = leadingNumber(m_grid.cellText(PerSquareMetre));
    // This table needs size, weight and a price per tonne. The other paper tables accept a price
    // per square metre instead, and the weight only decides which sentence a row without prices
    // gets.
    if (m_currentTable == tableNames::A_CLseet_QZ) {
        if (size.isEmpty())
            return refuse(
                QStringLiteral("请输入纸张规格,如无法确定规格,只能按特种纸张处理，请在'特种纸张'表中输入    "));
        if (grams == 0)
            return refuse(
                QStringLiteral("请输入纸张克数,如无法确定克数,只能按特种纸张处理，请在'特种纸张'表中输入    "));
        if (perTonne == 0) return refuse(QStringLiteral("您至少必须输入吨价,否则无效,请撤销输入    "));
    } else if (perTonne == 0 && perSquareMetre == 0) {
        return refuse(grams != 0 ? QStringLiteral("您至少必须输入吨价或者平米价,否则不能保存    ")
                                 : QStringLiteral("您至少必须输入平米价,否则不能保存    "));
    }
    if (!m_grid.cellText(PaperWastage).isEmpty()) return false;
    // Declining the default stops the save, so the user can enter a rate of their own.
    if (!prompts.askYesNo(
            {.title = kNoticeTitle,
             .text = QStringLiteral("您没有输入纸张使用损耗率,程序将自动将损耗率设置为 1.1% 继续吗?    ")}))
        return true;
    m_grid.setCellText(PaperWastage, kDefaultWastage);
    return false;
}

// ---- closing ----

bool PriceTableEditor::Form_QueryUnload()
{
    bool close = true;
    guarded([&] {
        if (m_gridModified || m_grid.hasPendingChanges()) {
            const bool save = m_context.prompts().askYesNo(
                {.title = QStringLiteral("警告"), .text = QStringLiteral("您已修改记录,需要保存吗？")});
            if (!save) {
                m_grid.refresh();
                m_gridModified = false;
            } else {
                // An unfinished new row, or a save the database refuses, keeps the window
                // open with the edits, whichever way the closing started.
                if (m_grid.recordCount() > 0 && !settleCursor()) {
                    close = false;
                    return;
                }
                if (reportCommitFailure(m_grid.submitAll())) {
                    close = false;
                    return;
                }
                m_gridModified = false;
                // Has to happen before SaveEditedTableList() below, or the table just saved would
                // be missing from the settings file.
                markSaved();
            }
        }
    });
    if (!close) return false;
    // The tables saved so far are kept even when the settings file refuses them; the
    // window closes either way.
    guarded([this] { SaveEditedTableList(); });
    // Kept apart from the step above so that a failure there does not prevent it. The options are
    // loaded first, so that BuildSeetTmpTable() runs after any change of the rules has been read
    // back.
    guarded([this] {
        m_context.priceDb.LoadOptions(m_context.options);
        m_context.priceDb.BuildSeetTmpTable();
    });
    return true;
}

} // namespace tarvex
