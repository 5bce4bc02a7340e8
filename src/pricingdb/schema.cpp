/*
 * Holds the creation template of the pricing database and turns it into SQLite statements. The
 * specs are built once, on the first call of pricingSchema(), with the lookup keys merged in; the
 * finders by name and number scan that one list, so their results point into it. On the way to the
 * database a spec goes through createTable, which has columnDefinition write each column with its
 * rules as CHECK clauses, and then through createLookupIndex, which needs the table to exist.
 * Columns can also travel as "|"-joined text, written by specText and read back by parse. Failures
 * leave as OperationError: a bad column description as an Input error, a statement the engine
 * refuses through pricingFile::refused.
 */
#include "schema.h"

#include "database_file.h"
#include "platform/errors.h"
#include "platform/numeric.h"

#include <QSqlError>
#include <QSqlQuery>

namespace tarvex {

namespace {

using namespace tableNames;
using namespace columnNames;

// Takes the size before the flag, the reverse of their order in FieldSpec: T(kQuoteDate, 12, 2) is
// a required text of at most 12 characters, not flag 12 with size 2.
FieldSpec T(const QString& name, int size, int flag)
{
    return FieldSpec{name, FieldType::Text, flag, size};
}

// A column that only the template names: those of the report table and the login record, read
// by position.
FieldSpec T(const char* name, int size, int flag)
{
    // The conversion also picks the QString overload; passing `name` on as it is would call this
    // function again without end.
    return T(QString::fromUtf8(name), size, flag);
}

// For every type but Text. The size stays 0, which is right for Memo too: it has no length limit,
// so columnDefinition gives it no length check.
FieldSpec F(const QString& name, FieldType type, int flag)
{
    return FieldSpec{name, type, flag, 0};
}

// `number` is stated by hand instead of being taken from the position in the list, because the
// editor's records refer to tables by it: moving an entry must not change it.
TableSpec table(int number, const QString& name, const char* displayName, int category, std::vector<FieldSpec> fields)
{
    TableSpec spec;
    spec.name = name;
    spec.displayName = QString::fromUtf8(displayName);
    spec.categoryIndex = category;
    // `category` must be a valid position in tableCategories(), 0 to 5; at() does not accept any
    // other index. Both the index and the text are kept, so the two always agree.
    spec.category = tableCategories().at(category);
    spec.number = number;
    spec.fields = std::move(fields);
    return spec;
}

// One table serves both directions: typeName() goes from type to name, parse() from name to type.
// A new FieldType needs a row here, or typeName() returns an empty text for it and parse() refuses
// it, and a case in columnDefinition, or its column gets no declared type.
struct TypeName {
    FieldType type;
    const char* name;
};

// In the order the column maker compares them.
constexpr TypeName kTypeNames[] = {
    {FieldType::Long, "Long"},     {FieldType::Integer, "Integer"},   {FieldType::Single, "Single"},
    {FieldType::Double, "Double"}, {FieldType::Currency, "Currency"}, {FieldType::Text, "Text"},
    {FieldType::Date, "Date"},     {FieldType::Boolean, "Boolean"},   {FieldType::Memo, "Memo"},
};

// Jet refuses text fields longer than this.
constexpr int kMaxTextSize = 255;

// The columns the price lookups match a row on, by table. The tables not named here are read
// by their first row, or browsed whole.
struct LookupKey {
    // Must equal a template table's name exactly, case included; an entry that matches none is
    // passed over without an error.
    QString table;
    // In index order. A two-column key such as item and charge rule also serves a search on the
    // item alone, but not one on the charge rule alone.
    QStringList columns;
};
// Every column listed must be among its table's fields in the template: createLookupIndex makes no
// index at all when one is missing, and says nothing about it.
const LookupKey kLookupKeys[] = {
    {B_BCpS_QZ, {kPlateKind}},
    {C_BCABC_QZ, {kItem, kChargeRule}},
    {G_BCGd_QZ, {kPrintSize}},
    {A_YSkJ_QZ, {kPressSize}},
    {B_YSpY_QZ, {kItem}},
    {C_YStY_QZ, {kSpotCoverage}},
    {D_YSkL_QZ, {kGrammageRange}},
    {A_GJtJ2_QZ, {kFinishItem}},
    {A_GJtJ3_QZ, {kSheetSize}},
    {B_GJfM_QZ, {kSize}},
    {C_GJmQ2_QZ, {kSheetSize}},
    {D_GJnH_QZ, {kSize}},
    {E_GJlP_QZ, {kDivision}},
    {F_GJbB_QZ, {kBackingKind}},
    {G_GJyW_QZ, {kSheetSize}},
    {G_GJyW2_QZ, {kItem, kAreaState}},
    {H_GJsY_QZ, {kItem}},
    {H_GJsY2_QZ, {kDivision}},
    {A_YQsj_QZ, {kItem, kChargeRule}},
    {C_YQpic_QZ, {kItem}},
    {D_YQSJpic_QZ, {kChargeRule}},
};

// Takes the list by value so that the keys can be filled in before pricingSchema() makes it const.
std::vector<TableSpec> withLookupKeys(std::vector<TableSpec> tables)
{
    // Columns are appended, not assigned: two entries for one table would add up to a single
    // longer key. The nested scan costs little, as it runs once per program.
    for (const LookupKey& key : kLookupKeys)
        for (TableSpec& spec : tables)
            if (spec.name == key.table) spec.lookupKey << key.columns;
    return tables;
}

// Returns the error instead of throwing it, so that the `throw` stays visible at each place of
// use. The kind is Input because the description is at fault, not the database; the message quotes
// the whole description along with the reason.
OperationError badSpec(const QString& text, const QString& why)
{
    return {OperationError::Kind::Input, QStringLiteral("字段说明“%1”无效:%2").arg(text, why)};
}

} // namespace

// The position of each text is the category index that the template's entries pass to table(), so
// inserting or reordering a text here would move tables to another category.
QStringList tableCategories()
{
    return {QStringLiteral("材料类"), QStringLiteral("板材类"),   QStringLiteral("印刷类"),
            QStringLiteral("后加工"), QStringLiteral("印前制作"), QStringLiteral("设置")};
}

// The names are the ones parse() accepts, so what specText() writes can be read back. Empty for a
// type without a row in kTypeNames.
QString FieldSpec::typeName() const
{
    for (const auto& t : kTypeNames) {
        if (t.type == type) return QString::fromLatin1(t.name);
    }
    return {};
}

// A required Currency column "x" gives "x|Currency|2|Null|Null". Whether the column takes negative
// values has no place in the text, so a spec read back by parse() has takesNegative false.
QString FieldSpec::specText() const
{
    const QString sizeText = type == FieldType::Text ? QString::number(size) : QStringLiteral("Null");
    return QStringList{name, typeName(), QString::number(flag), sizeText, QStringLiteral("Null")}.join(
        QLatin1Char('|'));
}

// Checks the parts from left to right and throws at the first bad one, so the message names one
// cause even when several parts are wrong.
FieldSpec FieldSpec::parse(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('|'));
    // Guards the at() calls below. Empty parts count, so "x|Memo|3||" has its five; parts after
    // the fifth are ignored.
    if (parts.size() < 5) throw badSpec(text, QStringLiteral("应有名称、类型、标志、长度和默认值五项"));
    FieldSpec spec;
    spec.name = parts.at(0);
    if (spec.name.isEmpty()) throw badSpec(text, QStringLiteral("字段名为空"));
    // Needed because spec.type starts out as Text: without this flag an unknown type name would
    // pass as a text column. The comparison is exact, so "text" is refused.
    bool known = false;
    for (const auto& t : kTypeNames) {
        if (parts.at(1) == QLatin1String(t.name)) {
            spec.type = t.type;
            known = true;
            break;
        }
    }
    if (!known) throw badSpec(text, QStringLiteral("不认识的类型“%1”").arg(parts.at(1)));
    // strictInt16 knows only the number it was given, so its error is replaced by one that quotes
    // the whole description. The value is not limited to 0 to 5: a flag of 7 is accepted and sets
    // no rule, since the rules compare with 1, 2 and 3.
    try {
        spec.flag = num::strictInt16(parts.at(2));
    } catch (const OperationError&) {
        throw badSpec(text, QStringLiteral("标志“%1”不是整数").arg(parts.at(2)));
    }
    // The size only matters for text; the default is read and never applied.
    if (spec.type == FieldType::Text) {
        bool ok = false;
        // Spaces around the number are allowed. "Null", valid for the other types, fails here with
        // `ok` false, so a Text column must state its length.
        spec.size = parts.at(3).trimmed().toInt(&ok);
        if (!ok || spec.size < 1 || spec.size > kMaxTextSize)
            throw badSpec(text, QStringLiteral("文本长度“%1”应为 1 到 255").arg(parts.at(3)));
    }
    return spec;
}

// In template order, so the position of a name is the position by which readers address the
// column.
QStringList TableSpec::fieldNames() const
{
    QStringList names;
    for (const auto& f : fields)
        names << f.name;
    return names;
}

// One text per column, in the same order as fieldNames().
QStringList TableSpec::specTexts() const
{
    QStringList texts;
    for (const auto& f : fields)
        texts << f.specText();
    return texts;
}

// The list is built on the first call and lives until the program ends, so references to it and
// pointers from findTableSpec stay valid. It is const: callers share it and cannot change it.
const std::vector<TableSpec>& pricingSchema()
{
    // Positions count from 0. The start-up unit that SetStartupUnit writes into column 7 of
    // A_YSkJ_QZ is kIncludedImpressionsUnit, after the date, the press size and five prices. Field
    // 22 of A_Opt_QZ, the start-up fee unit, is kSpare1, so that column is in use despite its
    // name. A_CLseet_QZ and D_CLseet_QZ have the same columns in the same order and differ only in
    // which are required; keep them in step, as SeetTmpTable is filled from both.
    static const std::vector<TableSpec> schema = withLookupKeys({
        table(1, A_CLseet_QZ, "纸张", 0,
              {T(kQuoteDate, 12, 2), T(kPaperKind, 14, 2), T(kPaperClass, 14, 0), T(kBrandOrigin, 14, 0),
               T(kPaperSize, 14, 2), T(kGrade, 6, 0), F(kGrammage, FieldType::Long, 2),
               F(kPerTonne, FieldType::Currency, 2), F(kPerSheet, FieldType::Currency, 0),
               F(kPerSquareMetre, FieldType::Currency, 0), F(kWastagePercent, FieldType::Single, 2),
               F(kPaperRemarks, FieldType::Memo, 3), F(kId, FieldType::Long, 1)}),
        table(2, B_CLytM_QZ, "覆盖膜", 0,
              {T(kQuoteDate, 12, 2), T(kKind, 14, 2), T(kOrigin, 14, 0), F(kThickness, FieldType::Double, 2),
               T(kFilmRollSize, 14, 3), F(kKgPerSquareMetre, FieldType::Currency, 2), F(kPerKg, FieldType::Currency, 2),
               F(kWastagePercent, FieldType::Single, 2), F(kRemarks, FieldType::Memo, 3), F(kId, FieldType::Long, 1)}),
        table(3, C_CLdhL_QZ, "电化铝", 0,
              {T(kQuoteDate, 12, 2), T(kColour, 14, 2), T(kKind, 6, 3), T(kOrigin, 10, 3), T(kFoilRollSize, 14, 3),
               F(kPerSquareMetre, FieldType::Currency, 2), F(kWastagePercent, FieldType::Single, 2),
               F(kRemarks, FieldType::Memo, 3), F(kId, FieldType::Long, 1)}),
        table(4, D_CLseet_QZ, "特种纸张", 0,
              {T(kQuoteDate, 12, 2), T(kPaperKind, 14, 2), T(kPaperClass, 14, 0), T(kBrandOrigin, 14, 0),
               T(kPaperSize, 14, 0), T(kGrade, 6, 0), F(kGrammage, FieldType::Long, 0),
               F(kPerTonne, FieldType::Currency, 0), F(kPerSheet, FieldType::Currency, 0),
               F(kPerSquareMetre, FieldType::Currency, 0), F(kWastagePercent, FieldType::Single, 2),
               F(kPaperRemarks, FieldType::Memo, 3), F(kId, FieldType::Long, 1)}),
        table(5, A_BCfL_QZ, "菲林", 1,
              {T(kValidFrom, 12, 2), T(kChargeRule, 12, 3), F(kFilmPerPage, FieldType::Currency, 2),
               F(kRemarks, FieldType::Memo, 3)}),
        table(6, B_BCpS_QZ, "PS版", 1,
              {T(kValidFrom, 12, 2), T(kChargeRule, 12, 3), T(kPlateKind, 16, 2), F(kPlateFull, FieldType::Currency, 2),
               F(kPlateHalf, FieldType::Currency, 2), F(kPlateQuarter, FieldType::Currency, 2),
               F(kPlateEighth, FieldType::Currency, 2), F(kRemarks, FieldType::Memo, 3)}),
        table(7, C_BCABC_QZ, "烫金.压凸.压纹.浮雕版", 1,
              {T(kAppliedFrom, 12, 2), T(kItem, 12, 3), T(kFormeClass, 12, 3), T(kChargeUnit, 12, 3),
               T(kChargeRule, 12, 3), F(kCharge, FieldType::Currency, 2), F(kMinimum, FieldType::Currency, 2),
               F(kRemarks, FieldType::Memo, 3)}),
        table(8, G_BCGd_QZ, "钢刀版", 1,
              {T(kAppliedFrom, 12, 2), T(kPrintSize, 10, 2), F(kFormePStart, FieldType::Currency, 2),
               F(kFormePIncrement, FieldType::Currency, 2), F(kFormePDifficulty, FieldType::Single, 2),
               F(kFormeJStart, FieldType::Currency, 2), F(kFormeJIncrement, FieldType::Currency, 2),
               F(kFormeJDifficulty, FieldType::Single, 2), F(kFormeGStart, FieldType::Currency, 2),
               F(kFormeGIncrement, FieldType::Currency, 2), F(kFormeGDifficulty, FieldType::Single, 2),
               F(kHandMadePercent, FieldType::Single, 2), F(kRemarks, FieldType::Memo, 3)}),
        table(9, A_YSkJ_QZ, "印刷开机费", 2,
              {T(kAppliedFrom, 12, 2), T(kPressSize, 8, 2), F(kStartupOneColour, FieldType::Currency, 2),
               F(kStartupTwoColours, FieldType::Currency, 2), F(kStartupFourColours, FieldType::Currency, 2),
               F(kStartupFiveColours, FieldType::Currency, 2), F(kStartupSixColours, FieldType::Currency, 2),
               T(kIncludedImpressionsUnit, 8, 3), F(kIncludedImpressions, FieldType::Single, 2)}),
        table(10, B_YSpY_QZ, "平印", 2,
              {T(kAppliedFrom, 12, 2), T(kItem, 14, 2), F(kPrintEighthPress, FieldType::Currency, 2),
               F(kPrintQuarterPress, FieldType::Currency, 2), F(kPrintHalfPress, FieldType::Currency, 2),
               F(kPrintFullPress, FieldType::Currency, 2), F(kRemarks, FieldType::Memo, 3)}),
        table(11, C_YStY_QZ, "平印(金银及专色)", 2,
              {T(kAppliedFrom, 12, 2), T(kSpotCoverage, 8, 2), T(kChargeRule, 8, 3),
               F(kSpotPrintEighth, FieldType::Currency, 2), F(kSpotPrintQuarter, FieldType::Currency, 2),
               F(kSpotPrintHalf, FieldType::Currency, 2), F(kSpotPrintFull, FieldType::Currency, 2),
               F(kRemarks, FieldType::Memo, 3)}),
        table(12, D_YSkL_QZ, "开料", 2,
              {T(kAppliedFrom, 12, 2), T(kGrammageRange, 16, 2), T(kChargeUnit, 8, 3),
               F(kCutPerSheet, FieldType::Currency, 2), F(kCutPerPiece, FieldType::Currency, 2),
               F(kMinimum, FieldType::Currency, 2), F(kRemarks, FieldType::Memo, 3)}),
        table(13, A_GJtJ2_QZ, "烫金.压凸", 3,
              {T(kAppliedFrom, 12, 2), T(kFinishItem, 10, 2), T(kChargeUnit, 8, 3),
               F(kFinishCharge, FieldType::Currency, 2), F(kMinimum, FieldType::Currency, 2),
               F(kRemarks, FieldType::Memo, 3)}),
        table(14, A_GJtJ3_QZ, "烫金.压凸", 3,
              {T(kAppliedFrom, 12, 2), T(kSheetSize, 10, 2), T(kChargeUnit, 8, 3),
               F(kFoilStamping, FieldType::Currency, 2), F(kEmbossing, FieldType::Currency, 2),
               F(kMinimum, FieldType::Currency, 2), F(kRemarks, FieldType::Memo, 3)}),
        table(15, B_GJfM_QZ, "覆膜", 3,
              {T(kAppliedFrom, 12, 2), T(kSize, 14, 2), F(kGlossFilm, FieldType::Currency, 2),
               F(kMattFilm, FieldType::Currency, 2), F(kLaserFilm, FieldType::Currency, 2),
               F(kThickFilmPercent, FieldType::Single, 2), F(kRemarks, FieldType::Memo, 3)}),
        table(16, B_GJfM2_QZ, "覆膜", 3,
              {T(kAppliedFrom, 12, 2), T(kUnit, 14, 2), F(kGlossFilm, FieldType::Currency, 2),
               F(kMattFilm, FieldType::Currency, 2), F(kLaserFilm, FieldType::Currency, 2),
               F(kThickFilmPercent, FieldType::Single, 2), F(kRemarks, FieldType::Memo, 3)}),
        table(17, C_GJmQ2_QZ, "模切", 3,
              {T(kAppliedFrom, 12, 2), T(kSheetSize, 14, 2), T(kChargeUnit, 14, 2),
               F(kDieCutUpTo120, FieldType::Currency, 2), F(kDieCutUpTo350, FieldType::Currency, 2),
               F(kDieCutAbove350, FieldType::Currency, 2), F(kDieCutSelfAdhesive, FieldType::Currency, 2),
               F(kMinimum, FieldType::Currency, 2), F(kRemarks, FieldType::Memo, 3)}),
        table(18, D_GJnH_QZ, "粘盒", 3,
              {T(kAppliedFrom, 12, 2), T(kSize, 14, 2), F(kGlueByHand, FieldType::Currency, 2),
               F(kGlueByMachine, FieldType::Currency, 2), F(kGlueSingleTear, FieldType::Currency, 2),
               F(kRemarks, FieldType::Memo, 3)}),
        table(19, E_GJlP_QZ, "粘礼品袋", 3,
              {T(kAppliedFrom, 12, 2), T(kDivision, 14, 2), F(kBagForme, FieldType::Currency, 2),
               F(kBagMaking, FieldType::Currency, 2), F(kMinimum, FieldType::Currency, 2),
               F(kRemarks, FieldType::Memo, 3)}),
        table(20, F_GJbB_QZ, "裱背纸", 3,
              {T(kAppliedFrom, 12, 2), T(kBackingKind, 16, 2), F(kBackingPerSquareMetre, FieldType::Currency, 2),
               F(kBackingWithMaterial, FieldType::Currency, 2), F(kRemarks, FieldType::Memo, 3)}),
        table(21, G_GJyW_QZ, "压纹.浮雕", 3,
              {T(kAppliedFrom, 12, 2), T(kSheetSize, 10, 2), T(kChargeUnit, 8, 3), F(kTexture, FieldType::Currency, 2),
               F(kRelief, FieldType::Currency, 2), F(kRemarks, FieldType::Memo, 3)}),
        table(22, G_GJyW2_QZ, "压纹.浮雕", 3,
              {T(kAppliedFrom, 12, 2), T(kItem, 14, 2), T(kAreaState, 14, 2), T(kChargeUnit, 8, 3),
               F(kCharge, FieldType::Currency, 2), F(kMinimum, FieldType::Currency, 2),
               F(kRemarks, FieldType::Memo, 3)}),
        table(23, H_GJsY_QZ, "上油.磨光", 3,
              {T(kAppliedFrom, 12, 2), T(kItem, 14, 2), T(kChargeUnit, 14, 2), F(kCharge, FieldType::Currency, 2),
               F(kMinimum, FieldType::Currency, 2), F(kRemarks, FieldType::Memo, 3)}),
        table(24, H_GJsY2_QZ, "上油.磨光", 3,
              {T(kAppliedFrom, 12, 2), T(kDivision, 14, 2), F(kVarnish, FieldType::Currency, 2),
               F(kBlisterVarnish, FieldType::Currency, 2), F(kUvVarnish, FieldType::Currency, 2),
               F(kSpotUvVarnish, FieldType::Currency, 2), F(kLargeSpotPercent, FieldType::Single, 2),
               F(kPolish, FieldType::Currency, 2), F(kMinimum, FieldType::Currency, 2),
               F(kRemarks, FieldType::Memo, 3)}),
        table(25, A_SbzD_QZ, "书版装订", 3,
              {T(kAppliedFrom, 12, 2), T(kUnit, 14, 2), F(kSaddleStitch, FieldType::Currency, 2),
               F(kPerfectBinding, FieldType::Currency, 2), F(kSideStitch, FieldType::Currency, 2),
               F(kSewn, FieldType::Currency, 2), F(kMinimum, FieldType::Currency, 2), F(kRemarks, FieldType::Memo, 3)}),
        table(26, B_SbFm_QZ, "书版封面装帧", 3,
              {T(kAppliedFrom, 12, 2), F(kCoverMounting, FieldType::Currency, 2), F(kGauze, FieldType::Currency, 2),
               F(kHeadband, FieldType::Currency, 2), F(kRibbon, FieldType::Currency, 2),
               F(kRaisedSpine, FieldType::Currency, 2), F(kDustJacket, FieldType::Currency, 2),
               F(kWithFlapsFactor, FieldType::Single, 2), F(kWithoutFlapsFactor, FieldType::Single, 2),
               F(kCoverForme, FieldType::Currency, 2), F(kMinimum, FieldType::Currency, 2),
               F(kRemarks, FieldType::Memo, 3)}),
        table(27, A_YQsj_QZ, "设计制作", 4,
              {T(kAppliedFrom, 12, 2), T(kItem, 8, 2), T(kChargeRule, 8, 3), T(kUnit, 6, 2),
               F(kDesignAdvertising, FieldType::Currency, 2), F(kDesignPackaging, FieldType::Currency, 2),
               F(kDesignBook, FieldType::Currency, 2), F(kRemarks, FieldType::Memo, 3)}),
        table(28, B_YQtxt_QZ, "文字稿排版", 4,
              {T(kAppliedFrom, 12, 2), F(kTypesetChinese, FieldType::Currency, 2),
               F(kTypesetTables, FieldType::Currency, 2), F(kTypesetTechnical, FieldType::Currency, 2),
               F(kTypesetForeign, FieldType::Currency, 2), F(kRemarks, FieldType::Memo, 3)}),
        table(29, C_YQpic_QZ, "打样费", 4,
              {T(kAppliedFrom, 12, 2), T(kItem, 8, 2), F(kProofInkjet, FieldType::Currency, 2),
               F(kProofDigital, FieldType::Currency, 2), F(kProofPress, FieldType::Currency, 2),
               F(kProofSpot, FieldType::Currency, 2), F(kProofFilm, FieldType::Currency, 2),
               T(kSingleColourShare, 20, 2)}),
        table(30, D_YQSJpic_QZ, "书版(画册)设计", 4,
              {T(kAppliedFrom, 12, 2), T(kDifficulty, 8, 2), T(kChargeUnit, 8, 3), T(kChargeRule, 8, 3),
               F(kCharge, FieldType::Currency, 2), F(kRemarks, FieldType::Memo, 3)}),
        table(31, A_Opt_QZ, "设置", 5,
              {T(kEffectiveDate, 12, 2),
               T(kFilmIncluded, 8, 2),
               T(kCorrugatedIncluded, 8, 2),
               T(kFoilIncluded, 8, 2),
               T(kEmbossingFormeIncluded, 8, 2),
               T(kTextureFormeIncluded, 8, 2),
               T(kReliefFormeIncluded, 8, 2),
               T(kLaminationUnit, 8, 2),
               T(kTextureUnit, 8, 2),
               T(kVarnishUnit, 8, 2),
               T(kStartupIncludesPlates, 8, 2),
               T(kStartupIncludesFilms, 8, 2),
               T(kGluingDefault, 8, 2),
               T(kYellow, 8, 2),
               T(kTaxRule, 8, 2),
               T(kPrintScheme, 8, 2),
               T(kStartupIncludesPrinting, 8, 2),
               T(kPaperFee, 8, 2),
               T(kTaxRate, 8, 2),
               T(kOrange, 8, 2),
               T(kGreen, 8, 2),
               T(kDefaultPress, 16, 2),
               T(kSpare1, 8, 2),
               T(kSpare2, 8, 2),
               T(kSpare3, 8, 2)}),
        table(0, B_RepTable_QZ, "工价报表", 5,
              {T(kQuoteDate, 12, 2), T("加工类", 16, 2), T("计价单位", 16, 3), T("数量", 10, 3), T("单价", 10, 3),
               T("金额", 10, 3), T(kRemarks, 16, 3), T("产品种类", 10, 3), T("印刷数量", 10, 3), T("原材料", 10, 3),
               T("加工费", 10, 3), T("营业税", 10, 3), T("总金额", 10, 3), T("工价", 10, 3)}),

    });
    return schema;
}

// Knows the template's tables only: B_iPass_QZ and SeetTmpTable are not among them and give
// nullptr. The caller does not own the result.
const TableSpec* findTableSpec(const QString& name)
{
    for (const auto& spec : pricingSchema()) {
        if (spec.name == name) return &spec;
    }
    return nullptr;
}

QString TableNameByIndex(qint16 index)
{
    // Without this test index 0 would match the report table, whose number is 0, and return
    // B_RepTable_QZ instead of an empty name.
    if (index < 1) return {};
    for (const auto& spec : pricingSchema())
        if (spec.number == index) return spec.name;
    return {};
}

// A result of 0 does not prove that the name is unknown: B_RepTable_QZ gives 0 as well. Use
// findTableSpec to tell the two apart. The cast loses nothing, as the numbers end at 31.
qint16 TableIndexByName(const QString& name)
{
    const TableSpec* spec = findTableSpec(name);
    return spec ? static_cast<qint16>(spec->number) : qint16(0);
}

// Kept out of pricingSchema(), so the login table has no number, no category and no lookup index.
// Flag 3 on all four lets them hold an empty text, which WritePassRecord relies on: an empty field
// stays empty.
const std::vector<FieldSpec>& passTableFields()
{
    // Fields 1 and 2 hold password digests, so they are wider than a typed password.
    static const std::vector<FieldSpec> fields = {T("标识", 50, 3), T("新密码", 255, 3), T("密码", 255, 3),
                                                  T("记住密码", 10, 3)};
    return fields;
}

QString quotedName(const QString& name)
{
    // Brackets, because SQLite reads a double-quoted name that matches no column as a
    // text, so a missing column would be read quietly instead of refused. A name that
    // holds "]" cannot be bracketed and falls back to double quotes.
    if (!name.contains(QLatin1Char(']'))) return QLatin1Char('[') + name + QLatin1Char(']');
    QString escaped = name;
    // Inside double quotes a quote character is written twice, or it would end the name early: the
    // name a]"b becomes "a]""b".
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// Builds the name, the declared type, NOT NULL and then the checks. A required text x of size 12
// gives [x] VARCHAR(12) NOT NULL CHECK ([x] <> '') CHECK (length([x]) <= 12). SQLite lets a row
// pass when a check comes out as NULL, so a column that is not required still takes NULL.
QString columnDefinition(const FieldSpec& field)
{
    const QString col = quotedName(field.name);
    // Returns before the other rules are added. SQLite allows AUTOINCREMENT only on a column
    // declared exactly INTEGER PRIMARY KEY, so an Integer field gets INTEGER here too, not
    // SMALLINT. Such a column refuses anything but whole numbers by itself, and the number of a
    // deleted row is not given out again.
    if (field.autoIncrement()) {
        // The engine numbers new rows; only a long integer column can do that.
        if (field.type != FieldType::Long && field.type != FieldType::Integer)
            throw badSpec(field.specText(), QStringLiteral("只有整数字段可以自动编号"));
        return col + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
    }
    QString def = col + QLatin1Char(' ');
    // Declared types chosen for their SQLite affinity: numbers stay numbers, texts stay texts.
    switch (field.type) {
    case FieldType::Long:
        def += QStringLiteral("INTEGER");
        break;
    case FieldType::Integer:
        def += QStringLiteral("SMALLINT");
        break;
    case FieldType::Single:
        def += QStringLiteral("FLOAT");
        break;
    case FieldType::Double:
        def += QStringLiteral("DOUBLE");
        break;
    // CURRENCY is no type SQLite knows, so the column gets numeric affinity: 12.0 is stored as the
    // integer 12 and 12.5 as a real. That is why the type check below accepts both.
    case FieldType::Currency:
        def += QStringLiteral("CURRENCY");
        break;
    case FieldType::Text:
        // SQLite does not enforce the length in the declaration; the length check added below does
        // that.
        def += QStringLiteral("VARCHAR(%1)").arg(field.size);
        break;
    case FieldType::Date:
        def += QStringLiteral("DATETIME");
        break;
    case FieldType::Boolean:
        def += QStringLiteral("BOOLEAN");
        break;
    case FieldType::Memo:
        def += QStringLiteral("LONGTEXT");
        break;
    }
    if (field.required()) def += QStringLiteral(" NOT NULL");
    QStringList checks;
    // The flag holds a single value, so required and empty-text-accepted exclude each other. Flag
    // 2 refuses both NULL and the empty text, flag 0 takes NULL but not the empty text, and flag 3
    // takes both.
    if (field.isTextual() && !field.allowZeroLength()) checks << col + QStringLiteral(" <> ''");
    // length() counts characters, not bytes: "全张纸(令)" counts as 6 and fits a column of size 8,
    // although its UTF-8 form is longer than 8 bytes.
    if (field.type == FieldType::Text) checks << QStringLiteral("length(%1) <= %2").arg(col).arg(field.size);
    // typeof() returns the word 'null' for NULL, so that word has to be in the list, or number
    // columns that are not required would refuse an empty value.
    switch (field.type) {
    case FieldType::Long:
    case FieldType::Integer:
    case FieldType::Single:
    case FieldType::Double:
    case FieldType::Currency:
    case FieldType::Boolean:
        // A text that is not a number stays text under numeric affinity; Jet refuses it.
        checks << QStringLiteral("typeof(%1) IN ('integer', 'real', 'null')").arg(col);
        break;
    // Date gets no type check on purpose of its storage: a date written as text, such as
    // 2020-01-31, stays text under numeric affinity, and the check would refuse it.
    default:
        break;
    }
    // Each rule becomes a clause of its own, and a row must satisfy them all.
    for (const auto& check : checks)
        def += QStringLiteral(" CHECK (%1)").arg(check);
    return def;
}

// Has no IF NOT EXISTS, so creating a table that is already there is an error instead of quietly
// keeping its old columns. The columns follow the order of `fields`.
QString createTableSql(const QString& tableName, const std::vector<FieldSpec>& fields)
{
    QStringList columns;
    for (const auto& f : fields)
        columns << columnDefinition(f);
    // Both texts go into one arg() call, which fills the markers in a single pass: a "%2" inside a
    // table name stays as it is. Two chained calls would replace it.
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(quotedName(tableName), columns.join(QStringLiteral(", ")));
}

// Makes the table alone. A caller that also wants the lookup index calls createLookupIndex
// afterwards or uses createTableFromSpec.
void createTable(QSqlDatabase& db, const QString& tableName, const std::vector<FieldSpec>& fields)
{
    // An empty list would give "CREATE TABLE [x] ()", which the engine rejects as a syntax error;
    // this message names the real cause.
    if (fields.empty()) throw OperationError::database(QStringLiteral("数据表“%1”没有字段,无法创建。").arg(tableName));
    QSqlQuery query(db);
    if (!query.exec(createTableSql(tableName, fields)))
        throw pricingFile::refused(QStringLiteral("无法创建数据表“%1”").arg(tableName), query.lastError(), db);
}

// Tables and indexes share one set of names in SQLite, so the index cannot carry the table's own
// name. A_YSkJ_QZ gets A_YSkJ_QZ_lookup.
QString lookupIndexName(const QString& tableName)
{
    return tableName + QStringLiteral("_lookup");
}

// Expects at least one column, since an empty list gives a statement the engine refuses;
// createLookupIndex returns before that happens. The index is not UNIQUE: several rows may hold
// the same key.
QString createLookupIndexSql(const QString& tableName, const QStringList& key)
{
    // Case-blind like the lookups' comparison, or SQLite could not use the index for it. Its
    // entries of one key follow the row order, so the row entered first is found first.
    QStringList columns;
    // The collation is set for each column, because SQLite compares every column of an index by
    // its own. NOCASE treats only the letters A to Z alike in both cases.
    for (const QString& column : key)
        columns << quotedName(column) + QStringLiteral(" COLLATE NOCASE");
    return QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
        .arg(quotedName(lookupIndexName(tableName)), quotedName(tableName), columns.join(QStringLiteral(", ")));
}

// `fields` are the columns the table was really made with, which may differ from the template's;
// the key itself comes from the template, found by the table's name.
void createLookupIndex(QSqlDatabase& db, const QString& tableName, const std::vector<FieldSpec>& fields)
{
    const TableSpec* spec = findTableSpec(tableName);
    // Covers two cases that are no error: a table outside the template and a template table
    // without a key.
    if (!spec || spec->lookupKey.isEmpty()) return;
    QStringList names;
    for (const FieldSpec& f : fields)
        names << f.name;
    // A table made without a key column is not looked up by it either.
    for (const QString& column : spec->lookupKey)
        if (!names.contains(column)) return;
    // The statement says IF NOT EXISTS, so calling this again for a table that has its index
    // changes nothing.
    QSqlQuery query(db);
    if (!query.exec(createLookupIndexSql(tableName, spec->lookupKey)))
        throw pricingFile::refused(QStringLiteral("无法为数据表“%1”建立索引").arg(tableName), query.lastError(), db);
}

// The table comes first because the index refers to it. Neither step opens a transaction, so if
// the index fails the new table remains, unless the caller has wrapped both in a transaction and
// rolls it back.
void createTableFromSpec(QSqlDatabase& db, const TableSpec& spec)
{
    createTable(db, spec.name, spec.fields);
    createLookupIndex(db, spec.name, spec.fields);
}

} // namespace tarvex
