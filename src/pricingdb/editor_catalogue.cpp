/*
 * Holds the fixed facts an editor needs about each pricing table: its group and button position,
 * how its buttons behave, whether its rows are fixed and which columns are locked. The rules are
 * keyed by index and joined once with the schema's names; the lookups by table name then go
 * through find, and each picks its own answer for an unknown table. Column locks sit in separate
 * lists, and groupOfName uses neither source but reads the group from the name itself.
 */
#include "editor_catalogue.h"

#include "schema.h"

namespace tarvex::editorCatalogue {

namespace {

using enum TableButtons;

struct Rule {
    int index;
    int group;
    // Not unique within a group: indexes 13 and 14 both stand at 0, so the twelve GJ tables fill
    // only positions 0 to 7.
    int position; // of the table's button on its tab; twins share theirs
    TableButtons buttons;
    // True below exactly where the buttons are AddDisabled, but nothing enforces the pairing; keep
    // both in step when editing a rule.
    bool fixedRows;
};

// By index; the names come from the schema template.
constexpr Rule kRules[] = {
    {1, CL, 0, AddEnabled, false},        {2, CL, 1, AddEnabled, false},  {3, CL, 2, AddEnabled, false},
    {4, CL, 3, AddEnabled, false},        {5, BC, 0, AddDisabled, true},  {6, BC, 1, AddDisabled, true},
    {7, BC, 2, AddDisabled, true},        {8, BC, 3, PanelHidden, false}, {9, YS, 0, AddDisabled, true},
    {10, YS, 1, AddDisabled, true},       {11, YS, 2, AddDisabled, true}, {12, YS, 3, AddDisabled, true},
    {13, GJ, 0, AddDisabled, true},       {14, GJ, 0, AddEnabled, false}, {15, GJ, 1, AddDisabled, true},
    {16, GJ, 1, AddDisabled, true},       {17, GJ, 2, AddDisabled, true}, {18, GJ, 3, AddDisabled, true},
    {19, GJ, 4, AddDisabled, true},       {20, GJ, 5, AddDisabled, true}, {21, GJ, 6, AddDisabled, true},
    {22, GJ, 6, AddDisabled, true},       {23, GJ, 7, AddDisabled, true}, {24, GJ, 7, AddDisabled, true},
    {25, Sb, 0, AddDisabled, true},       {26, Sb, 1, AddDisabled, true}, {27, YQ, 0, AddDisabled, true},
    {28, YQ, 1, AddDisabled, true},       {29, YQ, 2, AddDisabled, true}, {30, YQ, 3, AddDisabled, true},
    {31, NoGroup, 0, PanelHidden, false},
};

struct LockList {
    std::vector<int> columns;
    QStringList tables;
};

// Tried in this order; D_YSkL_QZ and A_GJtJ2_QZ stand in two lists and the first decides.
const std::vector<LockList>& lockLists()
{
    using namespace tableNames;
    // Reordering these lists changes results: D_YSkL_QZ gets columns 1 and 2 from the first list,
    // not 1, 2 and 3 from the second.
    static const std::vector<LockList> lists = {
        {{1, 2}, {D_YSkL_QZ, A_GJtJ2_QZ, C_GJmQ2_QZ, H_GJsY_QZ, D_YQSJpic_QZ, A_GJtJ3_QZ, G_GJyW_QZ}},
        {{1, 2, 3}, {C_BCABC_QZ, D_YSkL_QZ, G_GJyW2_QZ}},
        {{1},
         {A_YSkJ_QZ, B_YSpY_QZ, C_YStY_QZ, A_GJtJ2_QZ, D_GJnH_QZ, E_GJlP_QZ, F_GJbB_QZ, A_YQsj_QZ, C_YQpic_QZ,
          B_BCpS_QZ, B_GJfM2_QZ, B_GJfM_QZ, A_SbzD_QZ, H_GJsY2_QZ}},
        // No column, only the buttons.
        {{}, {A_BCfL_QZ}},
    };
    return lists;
}

// Indexed by group number, so the order must follow the values of the group constants.
const char* const kGroupLetters[kGroupCount] = {"CL", "BC", "YS", "GJ", "YQ", "Sb"};

} // namespace

const std::vector<Entry>& entries()
{
    // Built on the first call and never changed after, which keeps the pointers find hands out
    // valid.
    static const std::vector<Entry> all = [] {
        std::vector<Entry> list;
        for (const Rule& rule : kRules)
            list.push_back({rule.index, TableNameByIndex(static_cast<qint16>(rule.index)), rule.group, rule.position,
                            rule.buttons, rule.fixedRows});
        return list;
    }();
    return all;
}

const Entry* find(const QString& table)
{
    for (const Entry& entry : entries())
        if (entry.table == table) return &entry;
    return nullptr;
}

ColumnLock LockColumns(const QString& table)
{
    // A_BCfL_QZ matches with an empty column list but still returns true beside it, unlike a table
    // in no list, which gets a default ColumnLock.
    for (const LockList& list : lockLists())
        if (list.tables.contains(table)) return {list.columns, true};
    return {};
}

bool HasFixedRows(const QString& table)
{
    const Entry* entry = find(table);
    return entry && entry->fixedRows;
}

TableButtons ApplyTableButtons(const QString& table)
{
    const Entry* entry = find(table);
    return entry ? entry->buttons : AddEnabled;
}

int TablePositionInGroup(const QString& table)
{
    const Entry* entry = find(table);
    // 0 is also a real position, so the result alone does not show that a table is unknown.
    return entry ? entry->position : 0;
}

int groupOf(const QString& table)
{
    const Entry* entry = find(table);
    return entry ? entry->group : NoGroup;
}

QString groupLetters(int group)
{
    return group >= 0 && group < kGroupCount ? QString::fromLatin1(kGroupLetters[group]) : QString();
}

int groupOfName(const QString& table)
{
    const QStringList parts = table.split(QLatin1Char('_'));
    if (parts.size() < 2) return NoGroup;
    // "B_BCpS_QZ" splits into B, BCpS and QZ, and "BC" gives the group. The match is
    // case-sensitive; a name without an underscore has already returned NoGroup.
    const QString letters = parts.at(1).left(2);
    for (int group = 0; group < kGroupCount; ++group)
        if (letters == QLatin1String(kGroupLetters[group])) return group;
    return NoGroup;
}

} // namespace tarvex::editorCatalogue
