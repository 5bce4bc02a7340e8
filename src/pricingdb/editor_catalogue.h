#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The editor's catalogue of the 31 editable tables and the rules it keeps per table:
// which columns the user may not type into, which record buttons a table allows, and
// which row of table buttons (tab) it belongs to. The numbers, names and display names
// come from the schema template (TableSpec::number); the rules live only here.
namespace tarvex::editorCatalogue {

// The editor's tabs of price tables; the rules page is tab 6 and has no group.
enum Group { CL = 0, BC = 1, YS = 2, GJ = 3, YQ = 4, Sb = 5, NoGroup = -1 };
inline constexpr int kGroupCount = 6;

// What "添 加" and the button panel do for a table when it is shown.
enum class TableButtons { AddEnabled, AddDisabled, PanelHidden };

struct Entry {
    int index = 0; // 1 to 31, the number kept in the settings file
    QString table;
    int group = NoGroup;
    int position = 0; // of its button on the tab; twins share one button
    TableButtons buttons = TableButtons::AddEnabled;
    bool fixedRows = false;
};

// The 31 entries in index order.
const std::vector<Entry>& entries();
// Exact, case-sensitive; nullptr for a name outside the catalogue.
const Entry* find(const QString& table);

// The locked columns of a table (counted from 0) and whether the lock also disables
// "添 加" and "删 除". The rule lists are tried in order and the first that names the
// table wins; a table no list names gets no lock and keeps its buttons.
struct ColumnLock {
    std::vector<int> columns;
    bool disablesAddDelete = false;
};
ColumnLock LockColumns(const QString& table);

bool HasFixedRows(const QString& table);
// AddEnabled for a name outside the catalogue.
TableButtons ApplyTableButtons(const QString& table);
// The position of the table's button on its tab; 0 for any other name.
int TablePositionInGroup(const QString& table);
// The group of the table, NoGroup for the rules row and names outside the catalogue.
int groupOf(const QString& table);

// The letters of each group as they stand between the first and second "_" of a name.
QString groupLetters(int group);
// The group of a table name by its letters (A_CLseet_QZ -> CL); NoGroup when the
// name has no "_" or its letters name no group. Case matters.
int groupOfName(const QString& table);

} // namespace tarvex::editorCatalogue
