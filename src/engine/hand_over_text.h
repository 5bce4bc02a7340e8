#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Reading the strings the book window hands over. They are written by the composition
// routines of the hand-over, but they stay outside text to the cost procedures: a string
// that is short, too long or holds something other than a number where a number belongs
// stops the calculation with a sentence saying which result is damaged, never a crash.
namespace tarvex::handOverText {

enum class PartField { FullSheets, KiloSheets, UpCount, Plates, KiloColourImpressions, Films, KiloSpotImpressions };
enum class ExtraPlateField {
    Division,
    FullSheets,
    KiloSheets,
    KiloColourImpressions,
    Plates,
    KiloSpotImpressions,
    Films,
    Colours
};
enum class BlankField { Pages, FullSheets };
enum class SummaryField {
    Mode,
    PrintRun,
    ProductKai,
    Series,
    InnerPages,
    InnerSheetKai,
    CoverPages,
    CoverSheetKai,
    ColourA,
    ColourB,
    SpotAreas,
    WorkAndTurn
};

// The fields of `text` split at "@": none for an empty text, otherwise exactly `count`.
// `what` names the result in the message ("封面", "内页"...). Throws OperationError.
QStringList splitFields(const QString& text, int count, const QString& what);
// A field read strictly as a number. Throws OperationError naming the result.
double fieldValue(const QString& field, const QString& what);
// The message of a result that is needed but was not handed over.
[[noreturn]] void throwMissing(const QString& what);

// One hand-over string, its fields read by name.
template <typename Field, int Count> class Fields {
  public:
    // An empty text stands for no such part.
    Fields(const QString& text, const QString& what) : m_what(what), m_fields(splitFields(text, Count, what)) {}
    // A part the calculation cannot do without: an empty text stops it.
    static Fields required(const QString& text, const QString& what)
    {
        if (text.isEmpty()) throwMissing(what);
        return Fields(text, what);
    }

    bool isEmpty() const { return m_fields.isEmpty(); }
    const QString& text(Field field) const
    {
        if (isEmpty()) throwMissing(m_what);
        return m_fields.at(static_cast<int>(field));
    }
    double value(Field field) const { return fieldValue(text(field), m_what); }

  private:
    QString m_what;
    QStringList m_fields;
};

using PartResult = Fields<PartField, 7>;
using ExtraPlateResult = Fields<ExtraPlateField, 8>;
using BlankResult = Fields<BlankField, 2>;
using Summary = Fields<SummaryField, 12>;

// The names of the results in messages.
inline const QString kCoverResult = QStringLiteral("封面");
inline const QString kInnerResult = QStringLiteral("内页");
inline const QString kExtraPlateResult = QStringLiteral("附加版");
inline const QString kBlankResult = QStringLiteral("空白页");
inline const QString kSummary = QStringLiteral("书版说明");

// Single-colour pages to proof, from a colour definition of the book description: entries
// "pages:colours..." joined by "/"; apart from the inner pages ("单拼") the cover's entry
// "pages:front:back..." comes first, then "?" and the inner entries. An entry with colour
// count 1 is single-colour. `item` "封面打样" counts the cover alone, "内页打样" the inner
// pages, anything else both. `coverBackColours` receives the cover's back colours (0 for a
// book imposed together, "混拼"). An empty definition has no pages. A definition
// whose figures are missing or not numbers throws OperationError.
qint16 CountProofSheets(const QString& colours, const QString& mode, qint16& coverBackColours, const QString& item);

} // namespace tarvex::handOverText
