#include "platform/errors.h"
#include "pricing/display_names.h"
#include "support/error_kind.h"

#include <gtest/gtest.h>

using namespace tarvex;
using namespace tarvex::displayNames;
using Kind = OperationError::Kind;
using tarvex::testing::errorKindOf;

namespace {

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

TEST(Naming, FormatAmount)
{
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
    EXPECT_EQ(PressSizeMap("1", true), u8("全开机"));
    EXPECT_EQ(PressSizeMap("2", true), u8("对开机"));
    EXPECT_EQ(PressSizeMap(" 4 ", true), u8("四开机"));
    EXPECT_EQ(PressSizeMap("8", true), u8("八开机"));
    EXPECT_EQ(PressSizeMap("5", true), QString());
    EXPECT_EQ(PressSizeMap(u8("对开机"), false), "2");
    EXPECT_EQ(PressSizeMap(u8("八开机"), false), "8");
    EXPECT_EQ(PressSizeMap(u8("四色机"), false), QString());

    EXPECT_EQ(ColourClassMap("1", true), u8("单色机"));
    EXPECT_EQ(ColourClassMap("5", true), u8("五色机"));
    EXPECT_EQ(ColourClassMap("6", true), u8("六色机"));
    EXPECT_EQ(ColourClassMap("8", true), QString());
    EXPECT_EQ(ColourClassMap(u8("双色机"), false), "2");
    EXPECT_EQ(ColourClassMap(u8("四色机"), false), "4");
    EXPECT_EQ(ColourClassMap(u8("八开机"), false), QString());

    EXPECT_EQ(errorKindOf([] { PressSizeMap(u8("对开机"), true); }), Kind::Conversion);
    EXPECT_EQ(errorKindOf([] { ColourClassMap("", true); }), Kind::Conversion);
}

namespace {

OptionArray optionsWith(std::initializer_list<std::pair<Opt, const char*>> values)
{
    QStringList fields;
    for (int i = 0; i < OptionArray::kFieldCount; ++i)
        fields << QString();
    for (const auto& [slot, value] : values)
        fields[static_cast<int>(slot)] = u8(value);
    OptionArray options;
    options.setFromString(fields.join(u'^'));
    return options;
}

} // namespace

TEST(TableNames, TwinTablesFollowTheUnitOption)
{
    const OptionArray bySize = optionsWith({{Opt::LaminationPerArea, "No"},
                                            {Opt::TexturePerArea, "No"},
                                            {Opt::VarnishPerArea, "No"},
                                            {Opt::FoilPerArea, "No"}});
    const OptionArray byArea = optionsWith({{Opt::LaminationPerArea, "yes"},
                                            {Opt::TexturePerArea, "yes"},
                                            {Opt::VarnishPerArea, "yes"},
                                            {Opt::FoilPerArea, "yes"}});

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
        EXPECT_EQ(TableDisplayName(bySize, t.bySizeTable), u8(t.display)) << t.bySizeTable;
        EXPECT_EQ(TableDisplayName(bySize, t.byAreaTable), QString()) << t.byAreaTable;
        EXPECT_EQ(TableOfDisplayName(bySize, u8(t.display)), t.bySizeTable) << t.display;

        EXPECT_EQ(TableDisplayName(byArea, t.bySizeTable), QString()) << t.bySizeTable;
        EXPECT_EQ(TableDisplayName(byArea, t.byAreaTable), u8(t.display)) << t.byAreaTable;
        EXPECT_EQ(TableOfDisplayName(byArea, u8(t.display)), t.byAreaTable) << t.display;
    }

    // The foil pair shares its display name in the forward direction whatever slot 23 holds.
    const OptionArray neither = optionsWith({{Opt::FoilPerArea, "maybe"}});
    for (const OptionArray* options : {&bySize, &byArea, &neither}) {
        EXPECT_EQ(TableDisplayName(*options, "A_GJtJ2_QZ"), u8("烫金.压凸"));
        EXPECT_EQ(TableDisplayName(*options, "A_GJtJ3_QZ"), u8("烫金.压凸"));
    }
    EXPECT_EQ(TableOfDisplayName(byArea, u8("烫金.压凸")), "A_GJtJ2_QZ");
    EXPECT_EQ(TableOfDisplayName(bySize, u8("烫金.压凸")), "A_GJtJ3_QZ");
    EXPECT_EQ(TableOfDisplayName(neither, u8("烫金.压凸")), QString());
    EXPECT_EQ(TableOfDisplayName(optionsWith({{Opt::FoilPerArea, "YES"}}), u8("烫金.压凸")), QString());
}

TEST(TableNames, EveryTableRoundTrips)
{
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
        EXPECT_EQ(TableDisplayName(bySize, t.table), u8(t.display)) << t.table;
        EXPECT_EQ(TableOfDisplayName(bySize, u8(t.display)), t.table) << t.display;
    }
    EXPECT_EQ(TableDisplayName(bySize, "X_Unknown_QZ"), QString());
    EXPECT_EQ(TableDisplayName(bySize, u8("纸张")), QString()); // a display name read as a table name
    EXPECT_EQ(TableOfDisplayName(bySize, "A_CLseet_QZ"), QString());
    EXPECT_EQ(TableOfDisplayName(bySize, u8("未知")), QString());
}
