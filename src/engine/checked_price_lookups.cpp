/*
 * Wraps another set of price lookups and lets its answers through only after checking their
 * figures. Each method forwards its arguments unchanged, then hands the answer to the overload of
 * checked() for its type, with the table it came from and a lambda that can put the question into
 * words. checked() passes an empty answer straight on and otherwise tests the figures through
 * Answered, which ends in refuse() when one is impossible. The lambda runs only on that failing
 * path, so a good answer costs no message text.
 */
#include "checked_price_lookups.h"

#include "platform/errors.h"
#include "platform/quoted_text.h"
#include "pricing/display_names.h"
#include "pricing/schema_names.h"

#include <QStringList>
#include <cmath>

namespace tarvex {

namespace {

using num::Money;

QString divisionText(qint16 division)
{
    // A division of 4 reads "4开". The parameter is a whole number, so a fractional division has to
    // be put into words another way, as GetGluePrice does.
    return QString::number(division) + QStringLiteral("开");
}

QString gramsText(qint16 grammage)
{
    return QString::number(grammage) + QStringLiteral("克");
}

// Never returns, and the checks below rely on it: whatever follows a call to refuse() may take the
// figure as good. `figure` is the name of the refused value, `shown` its text, and `belowZero` is
// handed on to tell a negative figure from one that is not finite.
[[noreturn]] void refuse(const QString& table, const QStringList& question, const QString& figure, const QString& shown,
                         bool belowZero)
{
    QStringList words;
    // Empty words are skipped, so a lambda can leave out a part that does not apply by giving an
    // empty string and still keep a fixed list.
    for (const QString& word : question)
        if (!word.isEmpty()) words << quotedText(word);
    // A plate question for CTP and division 4 gives the words "CTP版" and "4开", joined by "、"
    // inside one pair of quotes. With no words the sentence goes straight from the table to the
    // figure.
    const QString of =
        words.isEmpty() ? QStringLiteral("中的") : QStringLiteral("中“%1”的").arg(words.join(QStringLiteral("、")));
    // All three texts go in with one arg() call. Chained calls would replace a "%2" or "%3" that
    // happened to stand in an earlier text, such as an item name.
    throw impossiblePrice(QStringLiteral("“%1”表%2%3").arg(displayNames::TableTitle(table), of, figure), shown,
                          belowZero);
}

// The figures of an answer to what was asked of `table` (named as the editor names it);
// the words of the question are made only when a figure is refused.
template <typename Question> class Answered {
  public:
    // Keeps references to both arguments and copies neither, so an instance must not outlive the
    // checked() call that makes it.
    Answered(const QString& table, const Question& question) : m_table(table), m_question(question) {}

    void checkPrice(Money price) const
    {
        // units() is an integer, so a sign test is enough here; the finiteness test is needed only
        // for the float figures.
        if (price.units() < 0) refuse(m_table, m_question(), QStringLiteral("价格"), price.plainText(), true);
    }

    float checkedFigure(float figure, const QString& name) const
    {
        // This must come before the sign test: NaN compares false with everything and would pass
        // `figure < 0.0f`, as would positive infinity. Negative infinity is therefore reported as
        // not finite rather than as below zero.
        if (!std::isfinite(figure)) refuse(m_table, m_question(), name, QString::number(double(figure)), false);
        if (figure < 0.0f) refuse(m_table, m_question(), name, num::plainText(figure), true);
        // -0.0f is not below 0 but does equal 0.0f, so it passes the test above and leaves here as
        // plain 0; other figures return unchanged.
        return figure == 0.0f ? 0.0f : figure;
    }

  private:
    const QString& m_table;
    const Question& m_question;
};

// The overloads are chosen by the type inside the optional. An empty one is a valid reply, not an
// error: it lets a caller tell a missing price from a price of 0, as costRows::priceOrMissing
// does.
template <typename Question>
std::optional<Money> checked(std::optional<Money> answer, const QString& table, const Question& question)
{
    if (answer) Answered(table, question).checkPrice(*answer);
    return answer;
}

template <typename Question>
std::optional<FoundPrice> checked(std::optional<FoundPrice> answer, const QString& table, const Question& question)
{
    if (!answer) return answer;
    const Answered asked(table, question);
    asked.checkPrice(answer->price);
    // The result is stored back, not just tested, so that a minimum of -0 reaches the caller as 0.
    answer->minimum = asked.checkedFigure(answer->minimum, QStringLiteral("最低收费"));
    return answer;
}

template <typename Question>
std::optional<StartupFee> checked(std::optional<StartupFee> answer, const QString& table, const Question& question)
{
    if (!answer) return answer;
    const Answered asked(table, question);
    asked.checkPrice(answer->price);
    answer->includedImpressions = asked.checkedFigure(answer->includedImpressions, columnNames::kIncludedImpressions);
    return answer;
}

template <typename Question>
std::optional<ProofPrice> checked(std::optional<ProofPrice> answer, const QString& table, const Question& question)
{
    if (!answer) return answer;
    const Answered asked(table, question);
    asked.checkPrice(answer->price);
    answer->filmPerPage = asked.checkedFigure(answer->filmPerPage, QStringLiteral("出片价格"));
    return answer;
}

// For lookups without arguments: the empty list makes refuse() name the table alone.
const auto nothingAsked = [] { return QStringList(); };

} // namespace

std::optional<Money> CheckedPriceLookups::GetFilmPrice()
{
    return checked(m_lookups->GetFilmPrice(), tableNames::A_BCfL_QZ, nothingAsked);
}

std::optional<Money> CheckedPriceLookups::GetPlatePrice(qint16 division, bool ctp)
{
    // The answer is fetched before checked() starts, so an exception from the wrapped lookup
    // passes through untouched. The lambda may capture by reference because it is used only during
    // this call.
    return checked(m_lookups->GetPlatePrice(division, ctp), tableNames::B_BCpS_QZ, [&] {
        return QStringList{ctp ? QStringLiteral("CTP版") : QString(), divisionText(division)};
    });
}

std::optional<FoundPrice> CheckedPriceLookups::GetFormePrice(const QString& item)
{
    return checked(m_lookups->GetFormePrice(item), tableNames::C_BCABC_QZ, [&] { return QStringList{item}; });
}

std::optional<Money> CheckedPriceLookups::GetDieFormePrice(const QString& sheetSize, const QString& productType,
                                                           qint16 ups)
{
    return checked(m_lookups->GetDieFormePrice(sheetSize, productType, ups), tableNames::G_BCGd_QZ, [&] {
        return QStringList{sheetSize, productType, QString::number(ups)};
    });
}

std::optional<StartupFee> CheckedPriceLookups::GetStartupFee(const QString& pressColours, const QString& pressSize)
{
    return checked(m_lookups->GetStartupFee(pressColours, pressSize), tableNames::A_YSkJ_QZ, [&] {
        // The size is worded before the colours, the reverse of the parameter order; only the
        // message is affected.
        return QStringList{pressSize, pressColours};
    });
}

std::optional<Money> CheckedPriceLookups::GetPrintPrice(const QString& paperKind, qint16 grammage, qint16 colours,
                                                        qint16 division)
{
    return checked(m_lookups->GetPrintPrice(paperKind, grammage, colours, division), tableNames::B_YSpY_QZ, [&] {
        return QStringList{paperKind, gramsText(grammage), QString::number(colours) + QStringLiteral("色"),
                           divisionText(division)};
    });
}

std::optional<Money> CheckedPriceLookups::GetSpotPrintPrice(qint16 division, const QString& coveredArea)
{
    return checked(m_lookups->GetSpotPrintPrice(division, coveredArea), tableNames::C_YStY_QZ, [&] {
        return QStringList{divisionText(division), coveredArea};
    });
}

std::optional<FoundPrice> CheckedPriceLookups::GetCutPriceSheet(qint16 grammage, qint16 count)
{
    return checked(m_lookups->GetCutPriceSheet(grammage, count), tableNames::D_YSkL_QZ, [&] {
        return QStringList{gramsText(grammage), QString::number(count)};
    });
}

std::optional<FoundPrice> CheckedPriceLookups::GetCutPricePiece(qint16 grammage, qint16 count)
{
    return checked(m_lookups->GetCutPricePiece(grammage, count), tableNames::D_YSkL_QZ, [&] {
        return QStringList{gramsText(grammage), QString::number(count)};
    });
}

std::optional<Money> CheckedPriceLookups::GetLaminatePrice(const QString& filmKind, const QString& size,
                                                           float thickness, PriceTable table)
{
    // `table` decides both which table the message names and whether the size belongs in it: for
    // any other value than BySheetSize the size becomes an empty word and is dropped.
    return checked(m_lookups->GetLaminatePrice(filmKind, size, thickness, table),
                   table == PriceTable::BySheetSize ? tableNames::B_GJfM_QZ : tableNames::B_GJfM2_QZ, [&] {
                       return QStringList{filmKind, table == PriceTable::BySheetSize ? size : QString()};
                   });
}

std::optional<Money> CheckedPriceLookups::GetBackingPrice(const QString& backingKind)
{
    return checked(m_lookups->GetBackingPrice(backingKind), tableNames::F_GJbB_QZ,
                   [&] { return QStringList{backingKind}; });
}

std::optional<FoundPrice> CheckedPriceLookups::GetVarnishPrice(const QString& finish, bool largeSpotArea,
                                                               const QString& size)
{
    return checked(m_lookups->GetVarnishPrice(finish, largeSpotArea, size), tableNames::H_GJsY_QZ, [&] {
        return QStringList{finish, size};
    });
}

std::optional<FoundPrice> CheckedPriceLookups::GetFoilPrice(const QString& item, PriceTable table, qint16 division)
{
    // The division always goes to the lookup, but it is worded only when the price is by sheet
    // size.
    return checked(m_lookups->GetFoilPrice(item, table, division),
                   table == PriceTable::BySheetSize ? tableNames::A_GJtJ3_QZ : tableNames::A_GJtJ2_QZ, [&] {
                       return QStringList{item, table == PriceTable::BySheetSize ? divisionText(division) : QString()};
                   });
}

std::optional<FoundPrice> CheckedPriceLookups::GetTexturePrice(const QString& item, bool wholeSheet, qint16 division)
{
    return checked(m_lookups->GetTexturePrice(item, wholeSheet, division), tableNames::G_GJyW_QZ, [&] {
        return QStringList{item, wholeSheet ? QStringLiteral("整版") : QStringLiteral("局部"), divisionText(division)};
    });
}

std::optional<Money> CheckedPriceLookups::GetDieCutPrice(const QString& paperKind, qint16 division, qint16 grammage)
{
    return checked(m_lookups->GetDieCutPrice(paperKind, division, grammage), tableNames::C_GJmQ2_QZ, [&] {
        return QStringList{paperKind, divisionText(division), gramsText(grammage)};
    });
}

std::optional<Money> CheckedPriceLookups::GetGluePrice(double division, const QString& method)
{
    // The division is a double here, and divisionText() would cut 2.5 down to 2, so the number is
    // written out by num::plainText.
    return checked(m_lookups->GetGluePrice(division, method), tableNames::D_GJnH_QZ, [&] {
        return QStringList{method, num::plainText(division) + QStringLiteral("开")};
    });
}

std::optional<FoundPrice> CheckedPriceLookups::GetBagPrice(qint16 division, const QString& item)
{
    return checked(m_lookups->GetBagPrice(division, item), tableNames::E_GJlP_QZ, [&] {
        return QStringList{item, divisionText(division)};
    });
}

std::optional<Money> CheckedPriceLookups::GetDesignPrice(const QString& productType)
{
    // Design and production prices share one table, so a fixed first word, "设计" here and "制作" in
    // GetProductionPrice, tells the two questions apart in the message.
    return checked(m_lookups->GetDesignPrice(productType), tableNames::A_YQsj_QZ, [&] {
        return QStringList{QStringLiteral("设计"), productType};
    });
}

std::optional<Money> CheckedPriceLookups::GetProductionPrice(const QString& productType)
{
    return checked(m_lookups->GetProductionPrice(productType), tableNames::A_YQsj_QZ, [&] {
        return QStringList{QStringLiteral("制作"), productType};
    });
}

std::optional<Money> CheckedPriceLookups::GetAlbumDesignPrice()
{
    return checked(m_lookups->GetAlbumDesignPrice(), tableNames::D_YQSJpic_QZ, nothingAsked);
}

std::optional<ProofPrice> CheckedPriceLookups::GetProofPrice(const QString& proofItem, const QString& proofType,
                                                             bool singleColour)
{
    return checked(m_lookups->GetProofPrice(proofItem, proofType, singleColour), tableNames::C_YQpic_QZ, [&] {
        return QStringList{proofItem, proofType};
    });
}

std::optional<Money> CheckedPriceLookups::GetTypesetPrice(const QString& textClass)
{
    return checked(m_lookups->GetTypesetPrice(textClass), tableNames::B_YQtxt_QZ,
                   [&] { return QStringList{textClass}; });
}

std::optional<Money> CheckedPriceLookups::GetBindingPrice(const QString& binding)
{
    return checked(m_lookups->GetBindingPrice(binding), tableNames::A_SbzD_QZ, [&] { return QStringList{binding}; });
}

std::optional<Money> CheckedPriceLookups::GetCoverFormePrice()
{
    return checked(m_lookups->GetCoverFormePrice(), tableNames::B_SbFm_QZ, nothingAsked);
}

} // namespace tarvex
