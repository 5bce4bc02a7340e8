#pragma once

#include "engine/amount_context.h"
#include "engine_fixtures.h"
#include "platform/numeric.h"
#include "pricing/price_lookups.h"
#include "support/price_printers.h"
#include "support/scripted_services.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tarvex::testing {

// Price tables for engine tests: every lookup answers from rules the test sets and records
// its call. A rule names the lookup and, optionally, the leading arguments it applies to, as
// the texts the call records (numbers in their plain form, bools as "true"/"false", the
// price table as "PerArea"/"BySheetSize"):
//   fake.set("GetPlatePrice", 30);                      // any plate
//   fake.set("GetPlatePrice", 50, 0, {"2", "true"});    // CTP plate for a 对开 press
//   fake.set("GetFormePrice", 0.35, 35, {"烫金版"});      // price per cm2 and minimum charge
//   fake.setMissing("GetProofPrice", {"文字稿"});          // no row: the lookup answers nothing
// The rule with the longest matching argument list wins; among equals, the one set last. The
// second figure is the minimum charge, the start-up fee's included impressions or the proof's
// film price. A lookup asked a question that no rule answers fails the test (and answers
// nothing), so a test cannot pass on prices it never set; so does a rule for a lookup the
// interface does not have. The figures are answered as they are set, even those no price can
// be (below 0, infinite, NaN): the engine's own guard must stop at them. The price is money,
// which holds no infinity; the second figure holds any float. Arguments are recorded in the order of the signature,
// except that GetBagPrice records its item first so that rules can name it.
class FakePriceLookups final : public PriceLookups {
  public:
    struct Call {
        QString lookup;
        QStringList args;
    };

    void set(const QString& lookup, double price, float second = 0.0f, const QStringList& args = {})
    {
        expectKnown(lookup);
        m_rules.push_back({lookup, args, price, second, false});
    }
    void setMissing(const QString& lookup, const QStringList& args = {})
    {
        expectKnown(lookup);
        m_rules.push_back({lookup, args, 0.0, 0.0f, true});
    }

    const std::vector<Call>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }
    int count(const QString& lookup) const
    {
        int n = 0;
        for (const auto& c : m_calls)
            if (c.lookup == lookup) ++n;
        return n;
    }
    // Arguments of the last call of `lookup`; empty when it was not called.
    QStringList lastArgs(const QString& lookup) const
    {
        for (auto it = m_calls.rbegin(); it != m_calls.rend(); ++it)
            if (it->lookup == lookup) return it->args;
        return {};
    }

    std::optional<Money> GetFilmPrice() override { return money(answer("GetFilmPrice", {})); }
    std::optional<Money> GetPlatePrice(qint16 division, bool ctp) override
    {
        return money(answer("GetPlatePrice", {text(division), text(ctp)}));
    }
    std::optional<FoundPrice> GetFormePrice(const QString& item) override
    {
        return found(answer("GetFormePrice", {item}));
    }
    std::optional<Money> GetDieFormePrice(const QString& sheetSize, const QString& productType, qint16 ups) override
    {
        return money(answer("GetDieFormePrice", {sheetSize, productType, text(ups)}));
    }

    std::optional<StartupFee> GetStartupFee(const QString& pressColours, const QString& pressSize) override
    {
        const auto rule = answer("GetStartupFee", {pressColours, pressSize});
        if (!rule) return std::nullopt;
        return StartupFee{priceOf(*rule), rule->second};
    }
    std::optional<Money> GetPrintPrice(const QString& paperKind, qint16 grammage, qint16 colours,
                                       qint16 division) override
    {
        return money(answer("GetPrintPrice", {paperKind, text(grammage), text(colours), text(division)}));
    }
    std::optional<Money> GetSpotPrintPrice(qint16 division, const QString& coveredArea) override
    {
        return money(answer("GetSpotPrintPrice", {text(division), coveredArea}));
    }
    std::optional<FoundPrice> GetCutPriceSheet(qint16 grammage, qint16 count) override
    {
        return found(answer("GetCutPriceSheet", {text(grammage), text(count)}));
    }
    std::optional<FoundPrice> GetCutPricePiece(qint16 grammage, qint16 count) override
    {
        return found(answer("GetCutPricePiece", {text(grammage), text(count)}));
    }

    std::optional<Money> GetLaminatePrice(const QString& filmKind, const QString& size, float thickness,
                                          PriceTable table) override
    {
        return money(answer("GetLaminatePrice", {filmKind, size, text(thickness), text(table)}));
    }
    std::optional<Money> GetBackingPrice(const QString& backingKind) override
    {
        return money(answer("GetBackingPrice", {backingKind}));
    }
    std::optional<FoundPrice> GetVarnishPrice(const QString& finish, bool largeSpotArea, const QString& size) override
    {
        return found(answer("GetVarnishPrice", {finish, text(largeSpotArea), size}));
    }
    std::optional<FoundPrice> GetFoilPrice(const QString& item, PriceTable table, qint16 division) override
    {
        return found(answer("GetFoilPrice", {item, text(table), text(division)}));
    }
    std::optional<FoundPrice> GetTexturePrice(const QString& item, bool wholeSheet, qint16 division) override
    {
        return found(answer("GetTexturePrice", {item, text(wholeSheet), text(division)}));
    }
    std::optional<Money> GetDieCutPrice(const QString& paperKind, qint16 division, qint16 grammage) override
    {
        return money(answer("GetDieCutPrice", {paperKind, text(division), text(grammage)}));
    }
    std::optional<Money> GetGluePrice(double division, const QString& method) override
    {
        return money(answer("GetGluePrice", {num::plainText(division), method}));
    }
    std::optional<FoundPrice> GetBagPrice(qint16 division, const QString& item) override
    {
        return found(answer("GetBagPrice", {item, text(division)}));
    }

    std::optional<Money> GetDesignPrice(const QString& productType) override
    {
        return money(answer("GetDesignPrice", {productType}));
    }
    std::optional<Money> GetProductionPrice(const QString& productType) override
    {
        return money(answer("GetProductionPrice", {productType}));
    }
    std::optional<Money> GetAlbumDesignPrice() override { return money(answer("GetAlbumDesignPrice", {})); }
    std::optional<ProofPrice> GetProofPrice(const QString& proofItem, const QString& proofType,
                                            bool singleColour) override
    {
        const auto rule = answer("GetProofPrice", {proofItem, proofType, text(singleColour)});
        if (!rule) return std::nullopt;
        return ProofPrice{priceOf(*rule), rule->second};
    }
    std::optional<Money> GetTypesetPrice(const QString& textClass) override
    {
        return money(answer("GetTypesetPrice", {textClass}));
    }
    std::optional<Money> GetBindingPrice(const QString& binding) override
    {
        return money(answer("GetBindingPrice", {binding}));
    }
    std::optional<Money> GetCoverFormePrice() override { return money(answer("GetCoverFormePrice", {})); }

  private:
    struct Rule {
        QString lookup;
        QStringList args;
        double price;
        float second;
        bool missing;
    };

    static void expectKnown(const QString& lookup)
    {
        static const QStringList lookups = {
            "GetFilmPrice",    "GetPlatePrice",     "GetFormePrice",    "GetDieFormePrice",   "GetStartupFee",
            "GetPrintPrice",   "GetSpotPrintPrice", "GetCutPriceSheet", "GetCutPricePiece",   "GetLaminatePrice",
            "GetBackingPrice", "GetVarnishPrice",   "GetFoilPrice",     "GetTexturePrice",    "GetDieCutPrice",
            "GetGluePrice",    "GetBagPrice",       "GetDesignPrice",   "GetProductionPrice", "GetAlbumDesignPrice",
            "GetProofPrice",   "GetTypesetPrice",   "GetBindingPrice",  "GetCoverFormePrice"};
        if (!lookups.contains(lookup))
            ADD_FAILURE() << "a rule for " << lookup.toStdString() << ", which no lookup has";
    }

    static QString text(qint16 v) { return QString::number(v); }
    static QString text(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
    static QString text(float v) { return num::plainText(v); }
    static QString text(PriceTable t)
    {
        return t == PriceTable::PerArea ? QStringLiteral("PerArea") : QStringLiteral("BySheetSize");
    }
    static Money priceOf(const Rule& rule) { return Money::fromDouble(rule.price); }
    std::optional<Money> money(const Rule* rule) const { return rule ? std::optional(priceOf(*rule)) : std::nullopt; }
    std::optional<FoundPrice> found(const Rule* rule) const
    {
        return rule ? std::optional(FoundPrice{priceOf(*rule), rule->second}) : std::nullopt;
    }

    // Records the call and finds its rule; nothing for a rule set missing. A call no rule
    // answers fails the test.
    const Rule* answer(const QString& lookup, const QStringList& args)
    {
        m_calls.push_back({lookup, args});
        const Rule* best = nullptr;
        for (const auto& r : m_rules) {
            if (r.lookup != lookup || r.args.size() > args.size()) continue;
            if (args.mid(0, r.args.size()) != r.args) continue;
            if (!best || r.args.size() >= best->args.size()) best = &r;
        }
        if (!best) {
            ADD_FAILURE() << "no price set for " << lookup.toStdString() << "("
                          << args.join(QStringLiteral(", ")).toStdString() << ")";
            return nullptr;
        }
        return best->missing ? nullptr : best;
    }

    std::vector<Rule> m_rules;
    std::vector<Call> m_calls;
};

// Everything an amount procedure works with: the loaded form, the job record (fill its fields
// directly), the pricing rules, the fake price tables and scripted message boxes.
struct AmountHarness {
    explicit AmountHarness(const OptionArray& options = optionsWith()) : lf(options) {}

    void setOption(Opt slot, const QString& value) { lf.options.set(slot, value); }

    LoadedForm lf;
    QuoteForm& frm = lf.form;
    EngineState state;
    ProductJob& job = state.productJob;
    FakePriceLookups lookups;
    ScriptedPrompts prompts;
    costRows::AmountContext ctx{frm, state, lf.options, lookups, prompts};
};

} // namespace tarvex::testing
