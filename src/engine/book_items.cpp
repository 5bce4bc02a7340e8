#include "book_items.h"

#include "form_reading.h"
#include "hand_over_text.h"
#include "platform/numeric.h"
#include "product_items.h"

namespace tarvex::jobLists {

using formText::isNone;
using handOverText::ExtraPlateField;
using handOverText::PartField;

namespace {

// Colour and spot-colour impressions of one printed part, in thousands.
struct PartImpressions {
    float colour = 0.0f;
    float spot = 0.0f;
};

PartImpressions impressionsOf(const handOverText::PartResult& r)
{
    return {num::toSingle(r.value(PartField::KiloColourImpressions)),
            num::toSingle(r.value(PartField::KiloSpotImpressions))};
}

PartImpressions impressionsOf(const handOverText::ExtraPlateResult& r)
{
    return {num::toSingle(r.value(ExtraPlateField::KiloColourImpressions)),
            num::toSingle(r.value(ExtraPlateField::KiloSpotImpressions))};
}

// A part printed with spot colours gets its spot row, and its ordinary printing row only for
// the impressions that are not spot colours.
void addPrinting(QStringList& items, const QString& prefix, const QString& spotItem, bool withSpot,
                 const PartImpressions& impressions)
{
    if (!withSpot) {
        items << prefix + QStringLiteral("印刷|YS");
        return;
    }
    if (impressions.colour - impressions.spot > 0.0f) items << prefix + QStringLiteral("印刷|YS");
    items << spotItem;
}

// The start-up fee group of a book: a book imposed together has one fee (with its plate
// sets under scheme A), a book with its cover apart a fee for the inner pages and one for
// the cover, without the plate-set rows unless scheme A multiplies by them.
void layOutStartupGroup(QuoteForm& frm, bool schemeA, bool isMixed)
{
    frm.restoreStartupGroupLayout();
    if (isMixed) {
        frm.picFmKF.setHeight(schemeA ? 705 : 360);
        return;
    }
    if (schemeA) {
        frm.picFmKF.setHeight(1065);
        return;
    }
    FormControl& setsLabel = frm.Label10[StartupGroup::Product];
    FormControl& sets = frm.TxtYSopen[StartupRow::SetUps];
    setsLabel.setVisible(false);
    sets.setVisible(false);
    frm.CheYSopenF.setTop(setsLabel.top());
    frm.TxtYSopenF[StartupRow::Fee].setTop(sets.top());
    frm.picFmKF.setHeight(705);
}

} // namespace

bool BookPartHasPrint(const BookHandOver& handOver, const QString& partItem, bool isMixed)
{
    const auto spotOf = [](const QString& text, const QString& what) {
        return handOverText::PartResult::required(text, what).value(PartField::KiloSpotImpressions) != 0.0;
    };
    if (partItem == QStringLiteral("另版印刷"))
        return handOverText::ExtraPlateResult::required(handOver.BookExtraPlateResult, handOverText::kExtraPlateResult)
                   .value(ExtraPlateField::KiloSpotImpressions) != 0.0;
    if (isMixed) {
        if (partItem == QStringLiteral("印刷")) return spotOf(handOver.BookInnerResult, handOverText::kInnerResult);
        return false;
    }
    if (partItem == QStringLiteral("封面印刷")) return spotOf(handOver.BookCoverResult, handOverText::kCoverResult);
    if (partItem == QStringLiteral("内芯印刷")) return spotOf(handOver.BookInnerResult, handOverText::kInnerResult);
    return false;
}

QStringList BuildItemsBook(QuoteForm& frm, const OptionArray& options, const BookHandOver& handOver,
                           const QString& finishKind, bool isMixed, const QString& proofOption)
{
    QStringList items;
    const auto add = [&items](const QString& item) { items << item; };

    addPrepressItems(frm, items);

    if (frm.StrComYJ[JobCombo::Proofing].text() != QStringLiteral("不计")) {
        // "封面打样(单色)": the cover proofed in one colour, which leaves no page for a
        // separate single-colour proof.
        QString proofItem = proofOption;
        const bool singleColour = proofOption.endsWith(QLatin1Char(')'));
        if (singleColour) proofItem = proofOption.left(proofOption.indexOf(QLatin1Char('(')));
        if (!proofItem.isEmpty()) add(proofItem + QStringLiteral("|YQ"));
        const auto summary = handOverText::Summary::required(handOver.BookSummary, handOverText::kSummary);
        qint16 coverBackColours = 0;
        const qint16 singleColourPages = handOverText::CountProofSheets(
            summary.text(handOverText::SummaryField::ColourA),
            isMixed ? QStringLiteral("混拼") : QStringLiteral("单拼"), coverBackColours, proofItem);
        if (singleColourPages != 0 && !singleColour) add(QStringLiteral("单色页打样|YQ"));
    }

    const bool cuttingCharged = options.isNo(Opt::CuttingFree);
    const bool schemeA = options[Opt::PrintScheme] == QStringLiteral("A");
    const auto inner = handOverText::PartResult::required(handOver.BookInnerResult, handOverText::kInnerResult);
    if (isMixed) {
        add(QStringLiteral("纸张|CL"));
        if (cuttingCharged) add(QStringLiteral("开料|YS"));
        layOutStartupGroup(frm, schemeA, true);
        addPrinting(items, QString(), QStringLiteral("专色印|YS"),
                    BookPartHasPrint(handOver, QStringLiteral("印刷"), true), impressionsOf(inner));
    } else {
        const auto cover = handOverText::PartResult::required(handOver.BookCoverResult, handOverText::kCoverResult);
        add(QStringLiteral("内芯纸张|CL"));
        add(QStringLiteral("封面纸张|CL"));
        if (cuttingCharged) {
            add(QStringLiteral("内芯开料|YS"));
            add(QStringLiteral("封面开料|YS"));
        }
        addPrinting(items, QStringLiteral("内芯"), QStringLiteral("内芯专色|YS"),
                    BookPartHasPrint(handOver, QStringLiteral("内芯印刷"), false), impressionsOf(inner));
        addPrinting(items, QStringLiteral("封面"), QStringLiteral("封面专色|YS"),
                    BookPartHasPrint(handOver, QStringLiteral("封面印刷"), false), impressionsOf(cover));
        layOutStartupGroup(frm, schemeA, false);
    }

    const bool ctp = frm.CheCTP.isTicked();
    if (isMixed) {
        if (!ctp) add(QStringLiteral("菲林片|BC"));
        add(ctp ? QStringLiteral("CTP版|BC") : QStringLiteral("PS  版|BC"));
    } else {
        if (!ctp) {
            add(QStringLiteral("封面菲林|BC"));
            add(QStringLiteral("内芯菲林|BC"));
        }
        add(ctp ? QStringLiteral("封面CTP版|BC") : QStringLiteral("封面PS版|BC"));
        add(ctp ? QStringLiteral("内芯CTP版|BC") : QStringLiteral("内芯PS版|BC"));
    }

    const handOverText::ExtraPlateResult extra(handOver.BookExtraPlateResult, handOverText::kExtraPlateResult);
    if (!extra.isEmpty()) {
        if (ctp) {
            add(QStringLiteral("另版CTP|BC"));
        } else {
            add(QStringLiteral("另版菲林|BC"));
            add(QStringLiteral("另版PS版|BC"));
        }
        // The extra plate's spot colours have their own row in either imposition, so that a
        // book imposed together does not charge its spot colours twice.
        addPrinting(items, QStringLiteral("另版"), QStringLiteral("另版专色|YS"),
                    BookPartHasPrint(handOver, QStringLiteral("另版印刷"), isMixed), impressionsOf(extra));
    }

    // All finishing but the binding is the cover's.
    const QString coverPrefix = isMixed ? QString() : QStringLiteral("封面");
    if (!isNone(frm.StrComCL[Material::Film].text())) {
        add(QStringLiteral("覆盖膜|CL"));
        add(coverPrefix + QStringLiteral("覆膜|GJ"));
    }
    if (!isNone(frm.StrComCL[Material::Foil].text())) {
        add(QStringLiteral("电化铝|CL"));
        add(QStringLiteral("烫金版|BC"));
        add(coverPrefix + QStringLiteral("烫金|GJ"));
    }
    if (frm.strCheYT.isTicked()) {
        // Without an area the embossing forme is not charged, only the labour.
        if (formText::numberOrZero(frm.strTxtYT.text()) != 0.0) add(QStringLiteral("压凸版|BC"));
        add(coverPrefix + QStringLiteral("压凸|GJ"));
    }
    if (!finishKind.isEmpty()) {
        add(coverPrefix + finishKind + QStringLiteral("|GJ"));
        if (finishKind == QStringLiteral("压纹") || finishKind == QStringLiteral("浮雕"))
            add(finishKind + QStringLiteral("版|BC"));
    }
    if (frm.strChe[FinishSwitch::DieCutting].isTicked()) {
        add(QStringLiteral("钢刀版|BC"));
        add(QStringLiteral("模切|GJ"));
    }
    if (!frm.StrComBook.text().isEmpty()) add(QStringLiteral("装订|GJ"));

    addClosingItems(items);
    return items;
}

} // namespace tarvex::jobLists
