#pragma once

#include "engine/amount_context.h"
#include "engine_fixtures.h"
#include "platform/numeric.h"
#include "pricing/price_lookups.h"
#include "support/scripted_services.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tarvex::testing {

// Price tables for engine tests: every lookup answers from rules the test sets and records
// its call. A rule names the lookup and, optionally, the leading arguments it applies to, as
// the texts the call records (numbers in their plain form, bools as "true"/"false"):
//   fake.set("GetPlatePrice", 30);                      // any plate
//   fake.set("GetPlatePrice", 50, 0, {"2", "true"});    // CTP plate for a 对开 press
//   fake.set("GetFormePrice", 0.35, 35, {"烫金版"});      // price per cm2 and minimum charge
//   fake.setMissing("GetProofPrice", {"文字稿"});          // no row: the lookup answers nothing
// The rule with the longest matching argument list wins; among equals, the one set last.
// A lookup without a rule answers 0 and sets its second output to 0, as a missing row does; a
// rule set missing leaves the second output as it was. Arguments are recorded in the order of
// the signature, except that GetBagPrice records its item first so that rules can name it.
class FakePriceLookups final : public PriceLookups {
  public:
    struct Call {
        QString lookup;
        QStringList args;
    };

    void set(const QString& lookup, double price, float second = 0.0f, const QStringList& args = {})
    {
        m_rules.push_back({lookup, args, price, second, false});
    }
    void setMissing(const QString& lookup, const QStringList& args = {})
    {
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

    Money GetFilmPrice() override { return money(answer("GetFilmPrice", {})); }
    Money GetPlatePrice(qint16 division, bool ctp) override
    {
        return money(answer("GetPlatePrice", {text(division), text(ctp)}));
    }
    float GetFormePrice(const QString& item, float& minimum) override
    {
        return single(answer("GetFormePrice", {item}, &minimum));
    }
    float GetDieFormePrice(const QString& sheetSize, const QString& productType, qint16 ups) override
    {
        return single(answer("GetDieFormePrice", {sheetSize, productType, text(ups)}));
    }

    Money GetStartupFee(const QString& pressColours, const QString& pressSize, float& includedImpressions) override
    {
        return money(answer("GetStartupFee", {pressColours, pressSize}, &includedImpressions));
    }
    Money GetPrintPrice(const QString& paperKind, qint16 grammage, qint16& colours, qint16 division) override
    {
        if (colours == 0) colours = 2;
        return money(answer("GetPrintPrice", {paperKind, text(grammage), text(colours), text(division)}));
    }
    Money GetSpotPrintPrice(qint16 division, const QString& coveredArea) override
    {
        return money(answer("GetSpotPrintPrice", {text(division), coveredArea}));
    }
    float GetCutPriceSheet(qint16 grammage, qint16 count, float& minimum) override
    {
        return single(answer("GetCutPriceSheet", {text(grammage), text(count)}, &minimum));
    }
    float GetCutPricePiece(qint16 grammage, qint16 count, float& minimum) override
    {
        return single(answer("GetCutPricePiece", {text(grammage), text(count)}, &minimum));
    }

    float GetLaminatePrice(const QString& filmKind, const QString& size, float thickness, const QString& unit) override
    {
        return single(answer("GetLaminatePrice", {filmKind, size, text(thickness), unit}));
    }
    float GetBackingPrice(const QString& backingKind) override
    {
        return single(answer("GetBackingPrice", {backingKind}));
    }
    std::optional<Money> GetVarnishPrice(const QString& finish, const QString& spotArea, float& minimum,
                                         const QString& size) override
    {
        const Rule* rule = nullptr;
        const double price = answer("GetVarnishPrice", {finish, spotArea, size}, &minimum, &rule);
        if (rule && rule->missing) return std::nullopt;
        return money(price);
    }
    Money GetFoilPrice(const QString& item, float& minimum, const QString& mode, qint16 division) override
    {
        return money(answer("GetFoilPrice", {item, mode, text(division)}, &minimum));
    }
    Money GetTexturePrice(const QString& item, bool wholeSheet, float& minimum, qint16 division) override
    {
        return money(answer("GetTexturePrice", {item, text(wholeSheet), text(division)}, &minimum));
    }
    Money GetDieCutPrice(const QString& paperKind, qint16 division, qint16 grammage) override
    {
        return money(answer("GetDieCutPrice", {paperKind, text(division), text(grammage)}));
    }
    Money GetGluePrice(double division, const QString& method) override
    {
        return money(answer("GetGluePrice", {num::plainText(division), method}));
    }
    Money GetBagPrice(qint16 division, float& minimum, const QString& item) override
    {
        return money(answer("GetBagPrice", {item, text(division)}, &minimum));
    }

    Money GetDesignPrice(const QString& productType) override { return money(answer("GetDesignPrice", {productType})); }
    Money GetProductionPrice(const QString& productType) override
    {
        return money(answer("GetProductionPrice", {productType}));
    }
    Money GetAlbumDesignPrice() override { return money(answer("GetAlbumDesignPrice", {})); }
    std::optional<Money> GetProofPrice(const QString& proofItem, const QString& proofType, float& filmOutput,
                                       bool singleColour) override
    {
        const Rule* rule = nullptr;
        const double price = answer("GetProofPrice", {proofItem, proofType, text(singleColour)}, &filmOutput, &rule);
        if (rule && rule->missing) return std::nullopt;
        return money(price);
    }
    Money GetTypesetPrice(const QString& textClass) override { return money(answer("GetTypesetPrice", {textClass})); }
    Money GetBindingPrice(const QString& binding) override { return money(answer("GetBindingPrice", {binding})); }
    Money GetCoverFormePrice() override { return money(answer("GetCoverFormePrice", {})); }

  private:
    struct Rule {
        QString lookup;
        QStringList args;
        double price;
        float second;
        bool missing;
    };

    static QString text(qint16 v) { return QString::number(v); }
    static QString text(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
    static QString text(float v) { return num::plainText(v); }
    static Money money(double v) { return Money::fromDouble(v); }
    static float single(double v) { return static_cast<float>(v); }

    // Records the call, finds its rule and writes the rule's second output, if the lookup has one.
    double answer(const QString& lookup, const QStringList& args, float* second = nullptr, const Rule** found = nullptr)
    {
        m_calls.push_back({lookup, args});
        const Rule* best = nullptr;
        for (const auto& r : m_rules) {
            if (r.lookup != lookup || r.args.size() > args.size()) continue;
            if (args.mid(0, r.args.size()) != r.args) continue;
            if (!best || r.args.size() >= best->args.size()) best = &r;
        }
        if (found) *found = best;
        if (second && !(best && best->missing)) *second = best ? best->second : 0.0f;
        return best && !best->missing ? best->price : 0.0;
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
    productCost::AmountContext ctx{frm, state, lf.options, lookups, prompts};
};

} // namespace tarvex::testing
