/*
 * Translates between the values the pricing code works with and the text the windows show: prices,
 * press numbers and table names. The maps are small constant arrays searched in order by exact
 * match, and a miss gives an empty string. For tables that share a name the loaded options decide:
 * TableDisplayName blanks the unselected twin before asking TableTitle, and TableOfDisplayName
 * uses the same choice to go back from name to table.
 */
#include "display_names.h"

#include "platform/numeric.h"
#include "schema_names.h"

namespace tarvex::displayNames {

namespace {

// Number <-> name lookups of the press maps.
struct NamedNumber {
    int number;
    const char16_t* name;
};

template <std::size_t N>
QString mapNumberAndName(const NamedNumber (&table)[N], const QString& value, bool numberToName)
{
    if (numberToName) {
        // Compared as a double, so a fractional value such as 2.5 matches no entry instead of
        // being cut down to 2.
        const double number = num::strictNumber(value);
        for (const auto& entry : table)
            if (number == entry.number) return QString::fromUtf16(entry.name);
        return {};
    }
    for (const auto& entry : table)
        if (value == QString::fromUtf16(entry.name)) return QString::number(entry.number);
    return {};
}

} // namespace

QString FormatAmount(float value)
{
    const QString text = num::plainText(value);
    const qsizetype point = text.indexOf(u'.');
    if (point < 0) return text;
    const QString digits = text.mid(point + 1, 2);
    int decimals = 2;
    // Only the digits after the point count, not the whole part: 12.05 gives "05" and so three
    // decimals, 0.0035 gives "00" and so four.
    if (digits.startsWith(u'0')) decimals = digits == QStringLiteral("00") ? 4 : 3;
    return num::formatTrimmed(num::shownDecimal(value), decimals);
}

QString PressSizeMap(const QString& value, bool numberToName)
{
    static const NamedNumber presses[] = {{1, u"全开机"}, {2, u"对开机"}, {4, u"四开机"}, {8, u"八开机"}};
    return mapNumberAndName(presses, value, numberToName);
}

QString ColourClassMap(const QString& value, bool numberToName)
{
    static const NamedNumber classes[] = {
        {1, u"单色机"}, {2, u"双色机"}, {4, u"四色机"}, {5, u"五色机"}, {6, u"六色机"}};
    return mapNumberAndName(classes, value, numberToName);
}

namespace {

using namespace tableNames;

struct TableName {
    const QString& table;
    const char16_t* display;
};

// Display names must stay unique here and against the twins and the foil name: TableOfDisplayName
// returns the first match, so a repeated name would make the later table unreachable.
const TableName kFixedNames[] = {
    {A_CLseet_QZ, u"纸张"},
    {B_CLytM_QZ, u"覆盖膜"},
    {C_CLdhL_QZ, u"电化铝"},
    {D_CLseet_QZ, u"特种纸张"},
    {A_BCfL_QZ, u"菲林"},
    {B_BCpS_QZ, u"PS版"},
    {C_BCABC_QZ, u"烫金.压凸.压纹.浮雕版"},
    {G_BCGd_QZ, u"钢刀版"},
    {A_YSkJ_QZ, u"印刷开机费"},
    {B_YSpY_QZ, u"平印"},
    {C_YStY_QZ, u"平印(金银及专色)"},
    {D_YSkL_QZ, u"开料"},
    {C_GJmQ2_QZ, u"模切"},
    {D_GJnH_QZ, u"粘盒"},
    {E_GJlP_QZ, u"粘礼品袋"},
    {F_GJbB_QZ, u"裱背纸"},
    {A_SbzD_QZ, u"书版装订"},
    {B_SbFm_QZ, u"书版封面装帧"},
    {A_YQsj_QZ, u"设计制作"},
    {B_YQtxt_QZ, u"文字稿排版"},
    {C_YQpic_QZ, u"打样费"},
    {D_YQSJpic_QZ, u"书版(画册)设计"},
    {A_Opt_QZ, u"设置"},
    {B_iPass_QZ, u"iPass"},
    {B_RepTable_QZ, u"工价报表"},
};

// Twin tables share a display name; the unit option ("No" = by sheet size) selects which
// of each pair carries it.
struct Twin {
    const QString& bySize;
    const QString& byArea;
    const char16_t* display;
    Opt unit;
};

// The column decides the role, not the "2" in the name: in the last row the table with the "2" is
// the one by size.
const Twin kTwins[] = {
    {B_GJfM_QZ, B_GJfM2_QZ, u"覆膜", Opt::LaminationPerArea},
    {G_GJyW_QZ, G_GJyW2_QZ, u"压纹.浮雕", Opt::TexturePerArea},
    {H_GJsY2_QZ, H_GJsY_QZ, u"上油.磨光", Opt::VarnishPerArea},
};

const QString kFoilDisplay = QStringLiteral("烫金.压凸");

// Any setting that isNo() does not accept selects the table by area, so a twin name always
// resolves to a table.
QString selectedTwin(const OptionArray& options, const Twin& twin)
{
    return options.isNo(twin.unit) ? twin.bySize : twin.byArea;
}

} // namespace

QString TableTitle(const QString& table)
{
    for (const auto& e : kFixedNames)
        if (table == e.table) return QString::fromUtf16(e.display);
    for (const auto& t : kTwins)
        if (table == t.bySize || table == t.byArea) return QString::fromUtf16(t.display);
    if (table == A_GJtJ2_QZ || table == A_GJtJ3_QZ) return kFoilDisplay;
    return {};
}

QString TableDisplayName(const OptionArray& options, const QString& table)
{
    // With LaminationPerArea at "No", B_GJfM2_QZ gives an empty name here while B_GJfM_QZ goes on
    // to its title.
    for (const auto& t : kTwins)
        if ((table == t.bySize || table == t.byArea) && table != selectedTwin(options, t)) return {};
    // Both foil tables carry the name; the reverse direction chooses between them.
    return TableTitle(table);
}

QString TableOfDisplayName(const OptionArray& options, const QString& displayName)
{
    for (const auto& e : kFixedNames)
        if (displayName == QString::fromUtf16(e.display)) return e.table;
    for (const auto& t : kTwins)
        if (displayName == QString::fromUtf16(t.display)) return selectedTwin(options, t);
    if (displayName == kFoilDisplay) {
        // Unlike the twins, foil has no fallback: when the option reads as neither yes nor no, the
        // result is empty.
        if (options.isYes(Opt::FoilPerArea)) return A_GJtJ2_QZ;
        if (options.isNo(Opt::FoilPerArea)) return A_GJtJ3_QZ;
    }
    return {};
}

} // namespace tarvex::displayNames
