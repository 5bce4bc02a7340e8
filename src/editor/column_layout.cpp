/*
 * Turns a table's name and its field names into the layout of the grid's columns: width, caption,
 * alignment, number format and the required mark. The source is a built-in list of short specs,
 * which ColumnSpec looks up and LayoutGridColumns takes apart. Column order follows the caller's
 * field list, not the built-in one. formatCell renders a single value with a format such as the
 * layout carries, and requiredName finds the required mark again in a finished caption. The
 * constant list is the only shared state, so the functions need no particular order of calls.
 */
#include "column_layout.h"

#include "pricing/schema_names.h"

#include <algorithm>
#include <utility>

namespace tarvex::columnLayout {

namespace {

// The specs are string literals, so the bare pointers stay valid for the whole run. A spec reads:
// an optional $ for money, the width in units, an optional * for a required column.
struct TableColumns {
    QString table;
    std::vector<std::pair<QString, const char*>> columns;
};

// Field name and layout of every column the grid shows, table by table.
const std::vector<TableColumns>& columnSpecs()
{
    using namespace tableNames;
    using namespace columnNames;
    // Built on the first call and kept, so the returned reference stays valid. Between $ and * a
    // spec may hold digits only: toInt gives 0 for anything else, and the column would lose its
    // width. A field left out here is still shown, with the fallback width that LayoutGridColumns
    // gives it.
    static const std::vector<TableColumns> specs = {
        {A_CLseet_QZ,
         {{kQuoteDate, "10*"},
          {kPaperKind, "7*"},
          {kPaperClass, "7"},
          {kBrandOrigin, "10"},
          {kPaperSize, "10*"},
          {kGrade, "5"},
          {kGrammage, "6*"},
          {kPerTonne, "$8*"},
          {kPerSheet, "$8"},
          {kPerSquareMetre, "$8"},
          {kWastagePercent, "12*"},
          {kPaperRemarks, "14"},
          {kId, "4"}}},
        {B_CLytM_QZ,
         {{kQuoteDate, "12*"},
          {kKind, "8*"},
          {kOrigin, "12"},
          {kThickness, "9*"},
          {kPerKg, "$8*"},
          {kKgPerSquareMetre, "10*"},
          {kFilmRollSize, "14"},
          {kWastagePercent, "12*"},
          {kRemarks, "14"},
          {kId, "4"}}},
        {C_CLdhL_QZ,
         {{kQuoteDate, "12*"},
          {kColour, "6*"},
          {kKind, "10"},
          {kOrigin, "10"},
          {kFoilRollSize, "18"},
          {kPerSquareMetre, "$12*"},
          {kWastagePercent, "12*"},
          {kRemarks, "20"},
          {kId, "4"}}},
        {D_CLseet_QZ,
         {{kQuoteDate, "12*"},
          {kPaperKind, "9*"},
          {kPaperClass, "8"},
          {kBrandOrigin, "10"},
          {kPaperSize, "9"},
          {kGrade, "5"},
          {kGrammage, "6"},
          {kPerTonne, "$8"},
          {kPerSheet, "$8"},
          {kPerSquareMetre, "$8"},
          {kWastagePercent, "12*"},
          {kPaperRemarks, "14"},
          {kId, "4"}}},
        {A_BCfL_QZ, {{kValidFrom, "20*"}, {kChargeRule, "15"}, {kFilmPerPage, "$12*"}, {kRemarks, "50"}}},
        {B_BCpS_QZ,
         {{kValidFrom, "14*"},
          {kChargeRule, "10"},
          {kPlateKind, "16*"},
          {kPlateFull, "$12*"},
          {kPlateHalf, "$12*"},
          {kPlateQuarter, "$12*"},
          {kPlateEighth, "$12*"},
          {kRemarks, "15"}}},
        {C_BCABC_QZ,
         {{kAppliedFrom, "14*"},
          {kItem, "10"},
          {kFormeClass, "10"},
          {kChargeUnit, "10"},
          {kChargeRule, "10"},
          {kCharge, "$10*"},
          {kMinimum, "$14*"},
          {kRemarks, "25"}}},
        {G_BCGd_QZ,
         {{kAppliedFrom, "10*"},
          {kPrintSize, "10*"},
          {kFormePStart, "$9*"},
          {kFormePIncrement, "$9*"},
          {kFormePDifficulty, "6*"},
          {kFormeJStart, "$9*"},
          {kFormeJIncrement, "$9*"},
          {kFormeJDifficulty, "6*"},
          {kFormeGStart, "$9*"},
          {kFormeGIncrement, "$9*"},
          {kFormeGDifficulty, "6*"},
          {kHandMadePercent, "$19*"},
          {kRemarks, "10"}}},
        {A_YSkJ_QZ,
         {{kAppliedFrom, "10*"},
          {kPressSize, "10*"},
          {kStartupOneColour, "$14*"},
          {kStartupTwoColours, "$14*"},
          {kStartupFourColours, "$14*"},
          {kStartupFiveColours, "$14*"},
          {kStartupSixColours, "$14*"},
          {kIncludedImpressionsUnit, "12"},
          {kIncludedImpressions, "8*"}}},
        {B_YSpY_QZ,
         {{kAppliedFrom, "10*"},
          {kItem, "20*"},
          {kPrintEighthPress, "$16*"},
          {kPrintQuarterPress, "$16*"},
          {kPrintHalfPress, "$16*"},
          {kPrintFullPress, "$16*"},
          {kRemarks, "20"}}},
        {C_YStY_QZ,
         {{kAppliedFrom, "12*"},
          {kSpotCoverage, "14"},
          {kChargeRule, "12"},
          {kSpotPrintEighth, "$16*"},
          {kSpotPrintQuarter, "$16*"},
          {kSpotPrintHalf, "$16*"},
          {kSpotPrintFull, "$16*"},
          {kRemarks, "20"}}},
        {D_YSkL_QZ,
         {{kAppliedFrom, "12*"},
          {kGrammageRange, "16"},
          {kChargeUnit, "12"},
          {kCutPerSheet, "$12*"},
          {kCutPerPiece, "$14*"},
          {kMinimum, "$13*"},
          {kRemarks, "20"}}},
        {A_GJtJ2_QZ,
         {{kAppliedFrom, "12*"},
          {kFinishItem, "12*"},
          {kChargeUnit, "12*"},
          {kFinishCharge, "$10*"},
          {kMinimum, "$12*"},
          {kRemarks, "28"}}},
        {A_GJtJ3_QZ,
         {{kAppliedFrom, "12*"},
          {kSheetSize, "12*"},
          {kChargeUnit, "12"},
          {kFoilStamping, "$9*"},
          {kEmbossing, "$9*"},
          {kRelief, "$9*"},
          {kMinimum, "$12*"},
          {kRemarks, "28"}}},
        {B_GJfM_QZ,
         {{kAppliedFrom, "10*"},
          {kSize, "8*"},
          {kGlossFilm, "$9*"},
          {kMattFilm, "$9*"},
          {kLaserFilm, "$10*"},
          {kThickFilmPercent, "20*"},
          {kRemarks, "12"}}},
        {B_GJfM2_QZ,
         {{kAppliedFrom, "10*"},
          {kUnit, "8*"},
          {kGlossFilm, "$9*"},
          {kMattFilm, "$9*"},
          {kLaserFilm, "$10*"},
          {kThickFilmPercent, "20*"},
          {kRemarks, "12"}}},
        {C_GJmQ2_QZ,
         {{kAppliedFrom, "10*"},
          {kSheetSize, "10*"},
          {kChargeUnit, "10*"},
          {kDieCutUpTo120, "$18*"},
          {kDieCutUpTo350, "$20*"},
          {kDieCutAbove350, "$17*"},
          {kDieCutSelfAdhesive, "$12*"},
          {kMinimum, "$12*"},
          {kRemarks, "20"}}},
        {D_GJnH_QZ,
         {{kAppliedFrom, "10*"},
          {kSize, "8*"},
          {kGlueByHand, "$14*"},
          {kGlueByMachine, "$14*"},
          {kGlueSingleTear, "$14*"},
          {kRemarks, "40"}}},
        {E_GJlP_QZ,
         {{kAppliedFrom, "10*"},
          {kDivision, "8*"},
          {kBagForme, "$10*"},
          {kBagMaking, "$18*"},
          {kMinimum, "$18*"},
          {kRemarks, "30"}}},
        {F_GJbB_QZ,
         {{kAppliedFrom, "10*"},
          {kBackingKind, "8*"},
          {kBackingPerSquareMetre, "$9*"},
          {kBackingWithMaterial, "$17*"},
          {kRemarks, "30"}}},
        {G_GJyW_QZ,
         {{kAppliedFrom, "10*"},
          {kSheetSize, "9*"},
          {kChargeUnit, "9*"},
          {kTexture, "$11*"},
          {kRelief, "$11*"},
          {kRemarks, "16"}}},
        {G_GJyW2_QZ,
         {{kAppliedFrom, "10*"},
          {kItem, "10*"},
          {kAreaState, "10*"},
          {kChargeUnit, "10"},
          {kCharge, "$9*"},
          {kMinimum, "$14*"},
          {kRemarks, "30"}}},
        {H_GJsY_QZ,
         {{kAppliedFrom, "10*"},
          {kItem, "20*"},
          {kChargeUnit, "10"},
          {kCharge, "$9*"},
          {kMinimum, "$12*"},
          {kRemarks, "25"}}},
        {H_GJsY2_QZ,
         {{kAppliedFrom, "10*"},
          {kDivision, "8*"},
          {kVarnish, "$9*"},
          {kBlisterVarnish, "$11*"},
          {kUvVarnish, "$9*"},
          {kSpotUvVarnish, "$13*"},
          {kLargeSpotPercent, "25*"},
          {kPolish, "$9*"},
          {kMinimum, "$12*"},
          {kRemarks, "15"}}},
        {A_SbzD_QZ,
         {{kAppliedFrom, "10*"},
          {kUnit, "6*"},
          {kSaddleStitch, "$11*"},
          {kPerfectBinding, "$9*"},
          {kSideStitch, "$9*"},
          {kSewn, "$9*"},
          {kMinimum, "$12*"},
          {kRemarks, "20"}}},
        {B_SbFm_QZ,
         {{kAppliedFrom, "10*"},
          {kCoverMounting, "$12*"},
          {kGauze, "$13*"},
          {kHeadband, "$15*"},
          {kRibbon, "$13*"},
          {kRaisedSpine, "$15*"},
          {kDustJacket, "$13*"},
          {kWithFlapsFactor, "17*"},
          {kWithoutFlapsFactor, "17*"},
          {kCoverForme, "$16*"},
          {kMinimum, "$12*"},
          {kRemarks, "10*"}}},
        {A_YQsj_QZ,
         {{kAppliedFrom, "10*"},
          {kItem, "8*"},
          {kChargeRule, "10"},
          {kUnit, "6*"},
          {kDesignAdvertising, "$18*"},
          {kDesignPackaging, "$10*"},
          {kDesignBook, "$12*"},
          {kRemarks, "16"}}},
        {B_YQtxt_QZ,
         {{kAppliedFrom, "10*"},
          {kTypesetChinese, "$12*"},
          {kTypesetTables, "$10*"},
          {kTypesetTechnical, "$12*"},
          {kTypesetForeign, "$12*"},
          {kRemarks, "40"}}},
        {C_YQpic_QZ,
         {{kAppliedFrom, "10*"},
          {kItem, "8*"},
          {kProofInkjet, "$12*"},
          {kProofDigital, "$12*"},
          {kProofPress, "$12*"},
          {kProofSpot, "$12*"},
          {kProofFilm, "$12*"},
          {kSingleColourShare, "20*"}}},
        {D_YQSJpic_QZ,
         {{kAppliedFrom, "10*"},
          {kDifficulty, "14*"},
          {kChargeUnit, "12*"},
          {kChargeRule, "10"},
          {kCharge, "$12*"},
          {kRemarks, "35"}}},
        {A_Opt_QZ,
         {{kEffectiveDate, "10*"},
          {kFilmIncluded, "10*"},
          {kCorrugatedIncluded, "10*"},
          {kFoilIncluded, "10*"},
          {kEmbossingFormeIncluded, "10*"},
          {kTextureFormeIncluded, "10*"},
          {kReliefFormeIncluded, "10*"},
          {kLaminationUnit, "10*"},
          {kTextureUnit, "10*"},
          {kVarnishUnit, "12*"},
          {kStartupIncludesPlates, "10*"},
          {kStartupIncludesFilms, "10*"},
          {kGluingDefault, "10*"},
          {kYellow, "8*"},
          {kTaxRule, "10*"},
          {kPrintScheme, "10*"},
          {kStartupIncludesPrinting, "10*"},
          {kPaperFee, "10*"},
          {kTaxRate, "8*"},
          {kOrange, "8*"},
          {kGreen, "8*"},
          {kDefaultPress, "10*"},
          {kSpare1, "8*"},
          {kSpare2, "8*"},
          {kSpare3, "8*"}}},
    };
    return specs;
}

// Half-way values go to the even neighbour.
int halfToEven(int twice)
{
    // The argument is twice the wanted value, which keeps the sum in whole numbers: 5 stands for
    // 2.5 and gives 2, 7 stands for 3.5 and gives 4. Division cuts towards zero, so the step up is
    // right only for values that are not negative; the caller passes only positive ones.
    const int half = twice / 2;
    if (twice % 2 == 0) return half;
    return half % 2 == 0 ? half : half + 1;
}

} // namespace

// Here the caption is the bare field name, without the padding and star that LayoutGridColumns
// adds; a finished caption would find nothing. Both names must match exactly, including case.
QString ColumnSpec(const QString& table, const QString& caption)
{
    for (const TableColumns& entry : columnSpecs()) {
        if (table != entry.table) continue;
        for (const auto& [name, spec] : entry.columns)
            if (caption == name) return QString::fromLatin1(spec);
        // The first entry with the table's name decides, so a second entry for the same table
        // would never be read. An unknown field and an unknown table give the same empty answer.
        return {};
    }
    return {};
}

// Gives one layout for each field, in the order received, including fields without a spec. Widths
// are reckoned in units, where a caption character counts as two and a space or the star as one,
// and become twips only when stored.
std::vector<ColumnLayout> LayoutGridColumns(const QString& table, const QStringList& fields)
{
    std::vector<ColumnLayout> layout;
    for (const QString& field : fields) {
        ColumnLayout column;
        column.field = field;
        QString spec = ColumnSpec(table, field);
        const int characters = static_cast<int>(field.size());
        int width = 0;
        int extra = 0;
        // With this fallback, a field of three characters gets 8 units and one of five gets 10.
        // Such a column is neither money nor required.
        if (spec.isEmpty()) {
            // A column the table did not have when it was designed.
            width = std::max(8, 2 * characters);
        } else {
            // Both marks must come off before the number is read. The $ is looked for only at the
            // front and the * only at the end, so their places in the spec are fixed.
            if (spec.startsWith(QLatin1Char('$'))) {
                column.money = true;
                spec = spec.mid(1);
            }
            if (spec.endsWith(QLatin1Char('*'))) {
                column.required = true;
                spec.chop(1);
                // Room for the star and the blank behind it, so that marking a column as required
                // does not narrow the space for its name.
                extra = 2;
            }
            // A spec of "$8*" gives 8 + 2 = 10 units, a plain "8" stays at 8.
            width = spec.toInt() + extra;
        }
        // The units the caption itself takes, including the star and its blank where the column is
        // required.
        const int units = 2 * characters + extra;
        column.widthTwips = kTwipsPerUnit * width;
        const QString marked = column.required ? QStringLiteral("* ") + field : field;
        // Half of the free width goes in front as spaces, which centres the caption. Four
        // characters with "12*" have a width of 14 and take 10, so the 4 left over give two spaces
        // before the star. With "7" the same name takes 8 of 7 units and gets no padding.
        column.caption = width > units ? QString(halfToEven(width - units), QLatin1Char(' ')) + marked : marked;
        // Columns without the $ keep the alignment and format that ColumnLayout starts with.
        if (column.money) {
            column.alignment = Qt::AlignRight;
            // The comparison uses the finished caption, so it holds only while no padding stands
            // before the star. At a spec of "$12*" the width is 14, which a name of six or more
            // characters fills; a larger width there could add spaces and switch the column to the
            // ordinary money format.
            column.format =
                column.caption == QStringLiteral("* ") + columnNames::kCoverMounting ? kFineMoneyFormat : kMoneyFormat;
        }
        layout.push_back(column);
    }
    return layout;
}

QString formatCell(const QVariant& value, const QString& format)
{
    // Without a format the value is shown as it is, and a null value is never turned into a
    // number.
    if (format.isEmpty() || value.isNull()) return value.toString();
    bool ok = false;
    const double number = value.toString().trimmed().toDouble(&ok);
    // Text that is not a number, an empty one included, comes back unchanged and untrimmed rather
    // than as zero.
    if (!ok) return value.toString();
    // Only the number of characters behind the point matters: "0.00" gives two decimals, a format
    // without a point gives none. Anything else in the format, such as a grouping sign, has no
    // effect.
    const qsizetype point = format.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : static_cast<int>(format.size() - point - 1);
    QString text = QString::number(number, 'f', decimals);
    // A small negative amount can round to zero and keep its sign: -0.001 at two decimals becomes
    // "-0.00" and is shown as "0.00". A value such as -0.01 keeps the minus, since its digits are
    // not zero.
    if (text.startsWith(QLatin1Char('-')) && text.mid(1).toDouble() == 0.0) text = text.mid(1);
    return text;
}

// Works on the captions LayoutGridColumns makes, where centring spaces may stand before the star.
QString requiredName(const QString& caption)
{
    qsizetype start = 0;
    while (start < caption.size() && caption.at(start) == QLatin1Char(' '))
        ++start;
    // A caption that is empty, blank or has another character first belongs to a column that is
    // not required, and the answer is empty.
    if (start >= caption.size() || caption.at(start) != QLatin1Char('*')) return {};
    // Only the star and what precedes it are cut off; the blank that LayoutGridColumns puts behind
    // the star is still at the front of the result.
    return caption.mid(start + 1);
}

} // namespace tarvex::columnLayout
