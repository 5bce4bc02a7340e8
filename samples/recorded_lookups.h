/*
 * Stands between a calculation and its price source. Every Get... override packs its arguments
 * into a small callable and hands it to ask(), which runs it on the wrapped lookups, stores a copy
 * for replay, calls the hook and returns the answer unchanged. The stored calls go straight to the
 * wrapped object, so replaying them adds nothing to the list and can be done while walking it. The
 * wrapped object must outlive both the recorder and any copies taken of the calls.
 */
#pragma once

// The lookups of a calculation, counted and kept: a PriceLookups that passes every call on to
// the real one and records it, so that a test can count what a quotation asks of the price
// tables and a benchmark can ask the same lookups again one by one, each on its own.

#include "pricing/price_lookups.h"

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace tarvex::samples {

// A lookup added to PriceLookups needs an override here that goes through ask(); one that called
// m_inner directly would be answered but neither counted nor replayable.
class RecordedLookups final : public PriceLookups {
  public:
    explicit RecordedLookups(PriceLookups& inner) : m_inner(inner) {}

    // Each lookup asked since the last clear(), as a call that asks it again of the real one.
    const std::vector<std::function<void()>>& calls() const { return m_calls; }
    // Counts questions, not distinct ones: the same lookup asked twice counts twice, and one
    // answered with nothing counts too.
    int count() const { return static_cast<int>(m_calls.size()); }
    // Also restarts the numbering passed to afterLookup at 1, and empties the very list calls()
    // refers to, so copy that list first if it is still needed.
    void clear() { m_calls.clear(); }
    // Runs after every lookup has been answered, with its place in the calculation (1, 2...).
    std::function<void(int)> afterLookup;

    // Passed on without being recorded: count() leaves it out, and a replay does not open a
    // reading by itself.
    void beginReading() override { m_inner.beginReading(); }
    void endReading() noexcept override { m_inner.endReading(); }

    std::optional<Money> GetFilmPrice() override
    {
        return ask([](PriceLookups& l) { return l.GetFilmPrice(); });
    }
    std::optional<Money> GetPlatePrice(qint16 division, bool ctp) override
    {
        return ask([=](PriceLookups& l) { return l.GetPlatePrice(division, ctp); });
    }
    std::optional<FoundPrice> GetFormePrice(const QString& item) override
    {
        // The capture by value copies the string itself although the parameter is a reference, so
        // the replay still has its text after the caller's string is gone.
        return ask([=](PriceLookups& l) { return l.GetFormePrice(item); });
    }
    std::optional<Money> GetDieFormePrice(const QString& sheetSize, const QString& productType, qint16 ups) override
    {
        return ask([=](PriceLookups& l) { return l.GetDieFormePrice(sheetSize, productType, ups); });
    }
    std::optional<StartupFee> GetStartupFee(const QString& pressColours, const QString& pressSize) override
    {
        return ask([=](PriceLookups& l) { return l.GetStartupFee(pressColours, pressSize); });
    }
    std::optional<Money> GetPrintPrice(const QString& paperKind, qint16 grammage, qint16 colours,
                                       qint16 division) override
    {
        return ask([=](PriceLookups& l) { return l.GetPrintPrice(paperKind, grammage, colours, division); });
    }
    std::optional<Money> GetSpotPrintPrice(qint16 division, const QString& coveredArea) override
    {
        return ask([=](PriceLookups& l) { return l.GetSpotPrintPrice(division, coveredArea); });
    }
    std::optional<FoundPrice> GetCutPriceSheet(qint16 grammage, qint16 count) override
    {
        return ask([=](PriceLookups& l) { return l.GetCutPriceSheet(grammage, count); });
    }
    std::optional<FoundPrice> GetCutPricePiece(qint16 grammage, qint16 count) override
    {
        return ask([=](PriceLookups& l) { return l.GetCutPricePiece(grammage, count); });
    }
    std::optional<Money> GetLaminatePrice(const QString& filmKind, const QString& size, float thickness,
                                          PriceTable table) override
    {
        return ask([=](PriceLookups& l) { return l.GetLaminatePrice(filmKind, size, thickness, table); });
    }
    std::optional<Money> GetBackingPrice(const QString& backingKind) override
    {
        return ask([=](PriceLookups& l) { return l.GetBackingPrice(backingKind); });
    }
    std::optional<FoundPrice> GetVarnishPrice(const QString& finish, bool largeSpotArea, const QString& size) override
    {
        return ask([=](PriceLookups& l) { return l.GetVarnishPrice(finish, largeSpotArea, size); });
    }
    std::optional<FoundPrice> GetFoilPrice(const QString& item, PriceTable table, qint16 division) override
    {
        return ask([=](PriceLookups& l) { return l.GetFoilPrice(item, table, division); });
    }
    std::optional<FoundPrice> GetTexturePrice(const QString& item, bool wholeSheet, qint16 division) override
    {
        return ask([=](PriceLookups& l) { return l.GetTexturePrice(item, wholeSheet, division); });
    }
    std::optional<Money> GetDieCutPrice(const QString& paperKind, qint16 division, qint16 grammage) override
    {
        return ask([=](PriceLookups& l) { return l.GetDieCutPrice(paperKind, division, grammage); });
    }
    std::optional<Money> GetGluePrice(double division, const QString& method) override
    {
        // The copy keeps the parameter's type, here a double, so a division of 0.5 is asked again
        // as 0.5.
        return ask([=](PriceLookups& l) { return l.GetGluePrice(division, method); });
    }
    std::optional<FoundPrice> GetBagPrice(qint16 division, const QString& item) override
    {
        return ask([=](PriceLookups& l) { return l.GetBagPrice(division, item); });
    }
    std::optional<Money> GetDesignPrice(const QString& productType) override
    {
        return ask([=](PriceLookups& l) { return l.GetDesignPrice(productType); });
    }
    std::optional<Money> GetProductionPrice(const QString& productType) override
    {
        return ask([=](PriceLookups& l) { return l.GetProductionPrice(productType); });
    }
    std::optional<Money> GetAlbumDesignPrice() override
    {
        return ask([](PriceLookups& l) { return l.GetAlbumDesignPrice(); });
    }
    std::optional<ProofPrice> GetProofPrice(const QString& proofItem, const QString& proofType,
                                            bool singleColour) override
    {
        return ask([=](PriceLookups& l) { return l.GetProofPrice(proofItem, proofType, singleColour); });
    }
    std::optional<Money> GetTypesetPrice(const QString& textClass) override
    {
        return ask([=](PriceLookups& l) { return l.GetTypesetPrice(textClass); });
    }
    std::optional<Money> GetBindingPrice(const QString& binding) override
    {
        return ask([=](PriceLookups& l) { return l.GetBindingPrice(binding); });
    }
    std::optional<Money> GetCoverFormePrice() override
    {
        return ask([](PriceLookups& l) { return l.GetCoverFormePrice(); });
    }

  private:
    // The result type follows from the callable, so one template serves the Money, FoundPrice,
    // StartupFee and ProofPrice lookups alike.
    template <typename Lookup> std::invoke_result_t<Lookup, PriceLookups&> ask(Lookup lookup)
    {
        // Asked before anything is stored: a lookup that throws leaves the list and the count as
        // they were, and the hook does not run.
        auto answer = lookup(m_inner);
        // Capturing this reference binds the replay to the wrapped object and not to the recorder,
        // so a copied call stays usable after the recorder is gone.
        PriceLookups& inner = m_inner;
        m_calls.push_back([&inner, lookup] { (void)lookup(inner); });
        // Runs after the push, so the count includes this lookup: with two calls stored, the next
        // one makes three and the hook gets 3. An exception from the hook reaches the caller in
        // place of the answer, with the lookup already recorded.
        if (afterLookup) afterLookup(count());
        return answer;
    }

    PriceLookups& m_inner;
    // In the order asked, so the call reported to the hook as n is at index n - 1.
    std::vector<std::function<void()>> m_calls;
};

} // namespace tarvex::samples
