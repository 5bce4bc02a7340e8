/*
 * Checks how amounts are turned into text and how stored codes and table names are turned into
 * display names and back. The map tests use one function for both directions, chosen by a flag,
 * while the table tests use a separate function for each direction. Table lookups also depend on
 * an option array, which a helper builds as a delimited record with just the named slots filled. A
 * lookup that finds nothing is expected to give an empty string; an error is expected where a code
 * has to be read as a number and can't be.
 */
#include "platform/errors.h"
#include "pricing/display_names.h"
#include "support/error_kind.h"

#include <gtest/gtest.h>

using namespace tarvex;
using namespace tarvex::displayNames;
using Kind = OperationError::Kind;
using tarvex::testing::errorKindOf;

TEST(Naming, FormatAmount)
{
    // The expected texts keep two decimals counted from the first nonzero one, then drop trailing
    // zeros: 0.01234 gives 0.012, 2.0001 stays whole, and 3.999 rounds to 4.00 and so to 4. The
    // halves pin the rounding: 0.125 goes down to the even digit, 0.12, while 2.675f, stored
    // slightly below 2.675, still gives 2.68.
    const struct {
        float value;
        const char* expected;
    } cases[] = {
        {12.5f, "12.5"},         {0.35f, "0.35"},       {1.2345f, "1.23"},   {0.035f, "0.035"},
        {0.0035f, "0.0035"},     {12.0f, "12"},         {2.0001f, "2.0001"}, {0.0f, "0"},
        {0.01234f, "0.012"},     {0.001234f, "0.0012"}, {3.999f, "4"},       {-0.035f, "-0.035"},
        {1234.5678f, "1234.57"}, {0.125f, "0.12"},      {2.675f, "2.68"},    {0.00349f, "0.0035"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatAmount(c.value), QString(c.expected)) << c.value;
}

TEST(Naming, PressAndColourMaps)
{
    // With true the map reads a code and gives the name; with false it reads the name and gives
    // the code.
    EXPECT_EQ(PressSizeMap("1", true), QString("全开机"));
    EXPECT_EQ(PressSizeMap("2", true), QString("对开机"));
    EXPECT_EQ(PressSizeMap(" 4 ", true), QString("四开机"));
    EXPECT_EQ(PressSizeMap("8", true), QString("八开机"));
    // A number that has no press size is not an error.
    EXPECT_EQ(PressSizeMap("5", true), QString());
    EXPECT_EQ(PressSizeMap(QString("对开机"), false), "2");
    EXPECT_EQ(PressSizeMap(QString("八开机"), false), "8");
    EXPECT_EQ(PressSizeMap(QString("四色机"), false), QString());

    EXPECT_EQ(ColourClassMap("1", true), QString("单色机"));
    EXPECT_EQ(ColourClassMap("5", true), QString("五色机"));
    EXPECT_EQ(ColourClassMap("6", true), QString("六色机"));
    // 8 is a press size but not a colour class, so the two maps can't share one list of codes.
    EXPECT_EQ(ColourClassMap("8", true), QString());
    EXPECT_EQ(ColourClassMap(QString("双色机"), false), "2");
    EXPECT_EQ(ColourClassMap(QString("四色机"), false), "4");
    EXPECT_EQ(ColourClassMap(QString("八开机"), false), QString());

    // Reading a code needs a number, so a name or an empty text fails here, unlike the unknown
    // number 5 above.
    EXPECT_EQ(errorKindOf([] { PressSizeMap(QString("对开机"), true); }), Kind::Conversion);
    EXPECT_EQ(errorKindOf([] { ColourClassMap("", true); }), Kind::Conversion);
}

namespace {

// Slots that are not named stay empty, and a slot named twice keeps its last value.
OptionArray optionsWith(std::initializer_list<std::pair<Opt, const char*>> values)
{
    QStringList fields;
    // Filling all the fields first makes each slot's number a valid index below and keeps its
    // position in the joined text.
    for (int i = 0; i < OptionArray::kFieldCount; ++i)
        fields << QString();
    for (const auto& [slot, value] : values)
        fields[static_cast<int>(slot)] = QString(value);
    OptionArray options;
    // A value must not contain the ^ separator, or the slots after it would shift.
    options.setFromString(fields.join(u'^'));
    return options;
}

} // namespace

TEST(TableNames, TwinTablesFollowTheUnitOption)
{
    // The spelling of these values matters: the lookups are tested with exactly "No" and "yes".
    const OptionArray bySize = optionsWith({{Opt::LaminationPerArea, "No"},
                                            {Opt::TexturePerArea, "No"},
                                            {Opt::VarnishPerArea, "No"},
                                            {Opt::FoilPerArea, "No"}});
    const OptionArray byArea = optionsWith({{Opt::LaminationPerArea, "yes"},
                                            {Opt::TexturePerArea, "yes"},
                                            {Opt::VarnishPerArea, "yes"},
                                            {Opt::FoilPerArea, "yes"}});

    // The digit 2 in a table name does not mark the unit: it is in the by-area name for the first
    // two pairs, but in the by-size name for the third.
    const struct {
        const char* display;
        const char* bySizeTable;
        const char* byAreaTable;
    } twins[] = {
        {"覆膜", "B_GJfM_QZ", "B_GJfM2_QZ"},
        {"压纹.浮雕", "G_GJyW_QZ", "G_GJyW2_QZ"},
        {"上油.磨光", "H_GJsY2_QZ", "H_GJsY_QZ"},
    };
    for (const auto& t : twins) {
        EXPECT_EQ(TableDisplayName(bySize, t.bySizeTable), QString(t.display)) << t.bySizeTable;
        // The twin that the option does not select has no display name at all, rather than sharing
        // its partner's.
        EXPECT_EQ(TableDisplayName(bySize, t.byAreaTable), QString()) << t.byAreaTable;
        EXPECT_EQ(TableOfDisplayName(bySize, QString(t.display)), t.bySizeTable) << t.display;

        EXPECT_EQ(TableDisplayName(byArea, t.bySizeTable), QString()) << t.bySizeTable;
        EXPECT_EQ(TableDisplayName(byArea, t.byAreaTable), QString(t.display)) << t.byAreaTable;
        EXPECT_EQ(TableOfDisplayName(byArea, QString(t.display)), t.byAreaTable) << t.display;
    }

    // The foil pair shares its display name in the forward direction whatever slot 23 holds.
    const OptionArray neither = optionsWith({{Opt::FoilPerArea, "maybe"}});
    for (const OptionArray* options : {&bySize, &byArea, &neither}) {
        EXPECT_EQ(TableDisplayName(*options, "A_GJtJ2_QZ"), QString("烫金.压凸"));
        EXPECT_EQ(TableDisplayName(*options, "A_GJtJ3_QZ"), QString("烫金.压凸"));
    }
    // Going back from the name, the option has to decide, since both foil tables carry it.
    EXPECT_EQ(TableOfDisplayName(byArea, QString("烫金.压凸")), "A_GJtJ2_QZ");
    EXPECT_EQ(TableOfDisplayName(bySize, QString("烫金.压凸")), "A_GJtJ3_QZ");
    EXPECT_EQ(TableOfDisplayName(neither, QString("烫金.压凸")), QString());
    // The comparison is case-sensitive, so "YES" selects neither table, just as "maybe" does.
    EXPECT_EQ(TableOfDisplayName(optionsWith({{Opt::FoilPerArea, "YES"}}), QString("烫金.压凸")), QString());
}

TEST(TableNames, EveryTableRoundTrips)
{
    // The twin rows below name the by-size tables, so they round-trip only with these options.
    const OptionArray bySize = optionsWith({{Opt::LaminationPerArea, "No"},
                                            {Opt::TexturePerArea, "No"},
                                            {Opt::VarnishPerArea, "No"},
                                            {Opt::FoilPerArea, "No"}});
    const struct {
        const char* table;
        const char* display;
    } tables[] = {
        {"A_CLseet_QZ", "纸张"},
        {"B_CLytM_QZ", "覆盖膜"},
        {"C_CLdhL_QZ", "电化铝"},
        {"D_CLseet_QZ", "特种纸张"},
        {"A_BCfL_QZ", "菲林"},
        {"B_BCpS_QZ", "PS版"},
        {"C_BCABC_QZ", "烫金.压凸.压纹.浮雕版"},
        {"G_BCGd_QZ", "钢刀版"},
        {"A_YSkJ_QZ", "印刷开机费"},
        {"B_YSpY_QZ", "平印"},
        {"C_YStY_QZ", "平印(金银及专色)"},
        {"D_YSkL_QZ", "开料"},
        {"A_GJtJ3_QZ", "烫金.压凸"},
        {"B_GJfM_QZ", "覆膜"},
        {"C_GJmQ2_QZ", "模切"},
        {"D_GJnH_QZ", "粘盒"},
        {"E_GJlP_QZ", "粘礼品袋"},
        {"F_GJbB_QZ", "裱背纸"},
        {"G_GJyW_QZ", "压纹.浮雕"},
        {"H_GJsY2_QZ", "上油.磨光"},
        {"A_SbzD_QZ", "书版装订"},
        {"B_SbFm_QZ", "书版封面装帧"},
        {"A_YQsj_QZ", "设计制作"},
        {"B_YQtxt_QZ", "文字稿排版"},
        {"C_YQpic_QZ", "打样费"},
        {"D_YQSJpic_QZ", "书版(画册)设计"},
        {"A_Opt_QZ", "设置"},
        {"B_iPass_QZ", "iPass"},
        {"B_RepTable_QZ", "工价报表"},
    };
    for (const auto& t : tables) {
        EXPECT_EQ(TableDisplayName(bySize, t.table), QString(t.display)) << t.table;
        // The way back works only while no two rows share a display name.
        EXPECT_EQ(TableOfDisplayName(bySize, QString(t.display)), t.table) << t.display;
    }
    EXPECT_EQ(TableDisplayName(bySize, "X_Unknown_QZ"), QString());
    EXPECT_EQ(TableDisplayName(bySize, QString("纸张")), QString()); // a display name read as a table name
    // The reverse lookup takes display names only, so even a valid table name finds nothing.
    EXPECT_EQ(TableOfDisplayName(bySize, "A_CLseet_QZ"), QString());
    EXPECT_EQ(TableOfDisplayName(bySize, QString("未知")), QString());
}
