/*
 * Pins the fixed facts the editor keeps about its tables: number, tab, button position, locked
 * columns, fixed rows and record buttons. Lookups by name answer an unknown name with a plain
 * default instead of an error: 0, NoGroup, no lock or AddEnabled. Several totals are counted over
 * entries(), so a table added there changes the expected counts too.
 */
#include "pricingdb/editor_catalogue.h"
#include "pricingdb/schema.h"

#include <gtest/gtest.h>

using namespace tarvex;
namespace cat = tarvex::editorCatalogue;

TEST(EditorCatalogue, NumbersRoundTripThroughTheSchemaNames)
{
    ASSERT_EQ(cat::entries().size(), 31u);
    for (const cat::Entry& entry : cat::entries()) {
        // An entry with number 0 and an empty name would pass both checks below, because 0 and ""
        // are the answers for unknown input.
        EXPECT_FALSE(entry.table.isEmpty()) << entry.index;
        EXPECT_EQ(TableIndexByName(entry.table), entry.index) << entry.table.toStdString();
        EXPECT_EQ(TableNameByIndex(static_cast<qint16>(entry.index)), entry.table);
    }
    EXPECT_EQ(TableIndexByName("A_CLseet_QZ"), 1);
    EXPECT_EQ(TableIndexByName("A_Opt_QZ"), 31);
    // Exact names only: case differs, the report table, our own tables.
    for (const char* name : {"a_clseet_qz", "A_CLseet_qz", "B_RepTable_QZ", "B_iPass_QZ", "SeetTmpTable", ""})
        EXPECT_EQ(TableIndexByName(name), 0) << name;
    EXPECT_EQ(TableNameByIndex(32), "");
    EXPECT_EQ(TableNameByIndex(0), "");
}

TEST(EditorCatalogue, GroupsMatchTheLettersOfTheNamesAndHoldTheButtonsOfEachTab)
{
    int counts[cat::kGroupCount] = {};
    for (const cat::Entry& entry : cat::entries()) {
        EXPECT_EQ(cat::groupOfName(entry.table), entry.group) << entry.table.toStdString();
        // The group of A_Opt_QZ is negative and must not index counts.
        if (entry.group >= 0) ++counts[entry.group];
    }
    // Tab 3 holds four twin pairs: 12 tables behind 8 buttons.
    const int expected[cat::kGroupCount] = {4, 4, 4, 12, 4, 2};
    // The expected counts add up to 30 of the 31 entries; the one left over is A_Opt_QZ. In tab 3
    // the four pairs take four buttons and the four single tables take four more.
    for (int g = 0; g < cat::kGroupCount; ++g)
        EXPECT_EQ(counts[g], expected[g]) << g;
    EXPECT_EQ(cat::groupOfName("A_Opt_QZ"), cat::NoGroup);
    EXPECT_EQ(cat::groupOfName("B_iPass_QZ"), cat::NoGroup);
    EXPECT_EQ(cat::groupOfName("X_clseet_QZ"), cat::NoGroup);
    EXPECT_EQ(cat::groupOfName("SeetTmpTable"), cat::NoGroup);
    EXPECT_EQ(cat::groupOf("B_SbFm_QZ"), cat::Sb);
    EXPECT_EQ(cat::groupOf("A_YQsj_QZ"), cat::YQ);
    EXPECT_EQ(cat::groupOf("A_Opt_QZ"), cat::NoGroup);
}

TEST(EditorCatalogue, FirstLockListThatNamesTheTableWins)
{
    struct Case {
        const char* table;
        std::vector<int> columns;
        bool disables;
    };
    // The order of the lists decides: D_YSkL_QZ gives columns 1 and 2, not 1 to 3. An empty column
    // list does not mean no lock, since A_BCfL_QZ still has adding and deleting disabled.
    const Case cases[] = {
        {"D_YSkL_QZ", {1, 2}, true},  // also in the list of three columns
        {"A_GJtJ2_QZ", {1, 2}, true}, // also in the list of one column
        {"C_BCABC_QZ", {1, 2, 3}, true}, {"G_GJyW2_QZ", {1, 2, 3}, true}, {"B_BCpS_QZ", {1}, true},
        {"H_GJsY2_QZ", {1}, true},       {"A_BCfL_QZ", {}, true}, // the buttons only
        {"A_CLseet_QZ", {}, false},      {"B_SbFm_QZ", {}, false},        {"G_BCGd_QZ", {}, false},
        {"A_Opt_QZ", {}, false},         {"d_yskl_qz", {}, false},
    };
    for (const Case& c : cases) {
        const cat::ColumnLock lock = cat::LockColumns(c.table);
        EXPECT_EQ(lock.columns, c.columns) << c.table;
        EXPECT_EQ(lock.disablesAddDelete, c.disables) << c.table;
    }
}

TEST(EditorCatalogue, FixedRowsAndRecordButtonsPerTable)
{
    int fixed = 0;
    int addDisabled = 0;
    for (const cat::Entry& entry : cat::entries()) {
        // Each true adds 1. The two totals are equal, but that alone does not prove they count the
        // same tables.
        fixed += cat::HasFixedRows(entry.table);
        addDisabled += cat::ApplyTableButtons(entry.table) == cat::TableButtons::AddDisabled;
    }
    EXPECT_EQ(fixed, 24);
    EXPECT_EQ(addDisabled, 24);
    EXPECT_FALSE(cat::HasFixedRows("A_GJtJ3_QZ"));
    EXPECT_TRUE(cat::HasFixedRows("A_GJtJ2_QZ"));
    EXPECT_FALSE(cat::HasFixedRows("a_gjtj2_qz"));
    EXPECT_EQ(cat::ApplyTableButtons("G_BCGd_QZ"), cat::TableButtons::PanelHidden);
    EXPECT_EQ(cat::ApplyTableButtons("A_Opt_QZ"), cat::TableButtons::PanelHidden);
    EXPECT_EQ(cat::ApplyTableButtons("A_CLseet_QZ"), cat::TableButtons::AddEnabled);
    EXPECT_EQ(cat::ApplyTableButtons("Unknown_QZ"), cat::TableButtons::AddEnabled);
}

TEST(EditorCatalogue, TwinsShareTheirButtonsPosition)
{
    // Positions count from 0 and in these cases agree with the first letter, from A as 0 up to H
    // as 7.
    EXPECT_EQ(cat::TablePositionInGroup("D_CLseet_QZ"), 3);
    EXPECT_EQ(cat::TablePositionInGroup("A_GJtJ3_QZ"), 0);
    EXPECT_EQ(cat::TablePositionInGroup("B_GJfM2_QZ"), 1);
    EXPECT_EQ(cat::TablePositionInGroup("G_GJyW2_QZ"), 6);
    EXPECT_EQ(cat::TablePositionInGroup("H_GJsY2_QZ"), 7);
    EXPECT_EQ(cat::TablePositionInGroup("C_YQpic_QZ"), 2);
    EXPECT_EQ(cat::TablePositionInGroup("B_SbFm_QZ"), 1);
    // 0 is also the position of a first button, so an unknown name cannot be told from it.
    EXPECT_EQ(cat::TablePositionInGroup("Unknown_QZ"), 0);
}
