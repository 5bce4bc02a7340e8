/*
 * Drives a window that creates the factory database file and adds tables to it with columns the
 * user picks. Selections cascade: a tab or type fills the table list, a table fills the left list
 * with its known columns, and the user copies the wanted ones to the right list, whose order is
 * what creation receives. Form_Load must run first, because it sets m_databasePath, which the
 * create and delete actions use, and fills the type list that the click handlers check their index
 * against.
 */
#include "database_creation.h"

#include "context/program_context.h"
#include "platform/prompt_service.h"
#include "platform/quoted_text.h"
#include "pricing/display_names.h"
#include "pricingdb/price_db.h"
#include "startup_config.h"

#include <QDate>

namespace tarvex {

DatabaseCreation::DatabaseCreation(ProgramContext& context)
    : m_context(context), m_creator(context.prompts(), context.installation.databasePassword())
{
}

void DatabaseCreation::Form_Load()
{
    QString baseName;
    m_databasePath = DataBankPath(baseName);
    m_controls.Combo1 << baseName;

    // The window keeps its own list of the factory file's tables: the program-wide list
    // belongs to the user's library.
    m_controls.CmdCreateMdbEnabled = true;
    // Creating the file stays enabled unless its tables could be listed; a non-zero result or an
    // error leaves the button on.
    runShowingErrors(m_context.prompts(), [this] {
        if (LoadTableNames(m_tableNames, m_databasePath) == 0) {
            m_controls.Combo2 = m_tableNames;
            m_controls.CmdCreateMdbEnabled = false;
        }
    });

    m_controls.ComTabeType = aCreateTabeCls::TableType();
    // Called once the types are filled in, since an empty list would make the handler return at
    // once. It also selects the first table and loads its columns.
    ComTabeType_Click(0);
    m_controls.SSTab1 = m_controls.ComTabeType;
    m_controls.SSTab1Current = 0;
}

void DatabaseCreation::CmdCreateMdb_Click()
{
    bool failed = false;
    m_creator.CreateMdb(failed, m_databasePath);
    if (!failed) m_controls.CmdCreateMdbEnabled = false;
}

void DatabaseCreation::ComTabeType_Click(int index)
{
    if (index < 0 || index >= m_controls.ComTabeType.size()) return;
    m_controls.ComTabeTypeCurrent = index;
    m_controls.ComTabe = aCreateTabeCls::TableName(index);
    m_controls.ComTabeCurrent = -1;
    if (!m_controls.ComTabe.isEmpty()) ComTabe_Click(0);
}

void DatabaseCreation::ComTabe_Click(int index)
{
    if (index < 0 || index >= m_controls.ComTabe.size()) return;
    m_controls.ComTabeCurrent = index;
    // The list shows display names, which depend on the naming options, while columns are looked
    // up by the real table name.
    const QString table = displayNames::TableOfDisplayName(namingOptions(), m_controls.ComTabe[index]);
    m_controls.List1Left = aCreateTabeCls::FieldName(table);
    m_controls.List1LeftSelected = -1;
}

void DatabaseCreation::SSTab1_Click(int tab)
{
    if (tab < 0 || tab >= m_controls.SSTab1.size()) return;
    m_controls.SSTab1Current = tab;
    // Tabs and types share one index. The right list is emptied afterwards because its columns
    // were chosen for a table of the previous tab.
    ComTabeType_Click(tab);
    m_controls.List1Right.clear();
    m_controls.List1RightSelected = -1;
}

// MoveAll replaces the right list with the whole left one, and CopySelected appends one column;
// neither takes anything from the left. Removal returns early because it is no reason to enable
// creation.
void DatabaseCreation::CmdMoveFiled_Click(int element)
{
    Controls& c = m_controls;
    switch (element) {
    case MoveAll:
        c.List1Right = c.List1Left;
        c.List1RightSelected = -1;
        break;
    case CopySelected:
        if (c.List1LeftSelected >= 0 && c.List1LeftSelected < c.List1Left.size())
            c.List1Right << c.List1Left[c.List1LeftSelected];
        break;
    case RemoveSelected:
        if (c.List1RightSelected >= 0 && c.List1RightSelected < c.List1Right.size()) {
            c.List1Right.removeAt(c.List1RightSelected);
            c.List1RightSelected = -1;
        }
        return;
    default:
        return;
    }
    enableCreateWhenColumnsChosen();
}

void DatabaseCreation::CmdMove_Click(int element)
{
    QStringList& right = m_controls.List1Right;
    const int i = m_controls.List1RightSelected;
    if (i < 0 || i >= right.size()) return;
    // Anything other than Down moves up. In a list of three, moving row 2 down gives 3 and is
    // ignored. The selection follows the moved row, so repeated clicks carry the same column
    // along.
    const int to = element == Down ? i + 1 : i - 1;
    if (to < 0 || to >= right.size()) return;
    right.move(i, to);
    m_controls.List1RightSelected = to;
}

void DatabaseCreation::List1_Click(int list, int row)
{
    (list == 0 ? m_controls.List1LeftSelected : m_controls.List1RightSelected) = row;
    enableCreateWhenColumnsChosen();
}

// This only switches the button on; a finished creation switches it off. Since the right list
// stays filled, the next click in either list enables it again.
void DatabaseCreation::enableCreateWhenColumnsChosen()
{
    if (!m_controls.List1Right.isEmpty()) m_controls.CmdCreateOkEnabled = true;
}

void DatabaseCreation::CmdCreateOk_Click()
{
    runShowingErrors(m_context.prompts(), [this] {
        // With no table selected the index is -1, and value then yields an empty string instead of
        // failing.
        const QString display = m_controls.ComTabe.value(m_controls.ComTabeCurrent);
        const QString table = displayNames::TableOfDisplayName(namingOptions(), display);
        QString state;
        m_creator.CreateTab(table, m_controls.List1Right, m_databasePath, state);
        // An empty state is taken as success, and only then does the table join both lists. An
        // exception skips the rest, so the button stays enabled for another try.
        if (state.isEmpty()) {
            m_tableNames << table;
            m_controls.Combo2 << table;
        }
        m_controls.CmdCreateOkEnabled = false;
    });
}

void DatabaseCreation::CmdDel_Click()
{
    const QString table = m_controls.Combo2Text;
    if (!m_context.prompts().askYesNo(
            {.title = QStringLiteral("删除提示"),
             .text = QStringLiteral("确定要删除 ' ") + quotedText(table) + QStringLiteral(" ' 数据表吗?    "),
             .defaultAnswer = PromptAnswer::No}))
        return;
    runShowingErrors(m_context.prompts(), [this, &table] {
        PriceDb db;
        db.open(m_databasePath, m_context.installation.databasePassword());
        // The raw name goes to the database, and quotedText is used only for the messages. A name
        // that matches no table is reported as missing.
        const QString text = db.deleteTable(table)
                                 ? QStringLiteral("成功删除")
                                 : QStringLiteral("' ") + quotedText(table) + QStringLiteral(" ' 表不存在");
        m_context.prompts().show({.text = text});
    });
}

// Evaluated on each call, so the user's options apply as soon as they are loaded. Until then the
// built-in fields are joined with '^', for example "a" and "b" to "a^b", and parsed into a
// temporary set that leaves the context unchanged.
OptionArray DatabaseCreation::namingOptions() const
{
    if (m_context.options.isLoaded()) return m_context.options;
    OptionArray defaults;
    defaults.setFromString(PriceDb::defaultOptionFields(QDate::currentDate()).join(u'^'));
    return defaults;
}

} // namespace tarvex
