#pragma once

#include "pricing/price_lookups.h"

namespace tarvex {

// The price lookups as the engine takes their answers. Every figure an answer carries (the
// price, a minimum charge, the impressions a start-up fee includes, a proof's film price) is
// one a price table can hold, never below 0 and always finite, whatever implementation
// answered: an answer that is not stops the calculation there (OperationError of kind
// Conversion), with a sentence naming the price table and what was asked of it, before
// anything is priced from it. -0 is 0. The library's own lookups refuse such a cell first,
// naming its row and column; this is the engine's own guard for any other.
class CheckedPriceLookups final : public PriceLookups {
  public:
    // Not explicit: an amount context is made from the lookups it is given.
    CheckedPriceLookups(PriceLookups& lookups) : m_lookups(&lookups) {}

    void beginReading() override { m_lookups->beginReading(); }
    void endReading() noexcept override { m_lookups->endReading(); }

    std::optional<Money> GetFilmPrice() override;
    std::optional<Money> GetPlatePrice(qint16 division, bool ctp) override;
    std::optional<FoundPrice> GetFormePrice(const QString& item) override;
    std::optional<Money> GetDieFormePrice(const QString& sheetSize, const QString& productType, qint16 ups) override;
    std::optional<StartupFee> GetStartupFee(const QString& pressColours, const QString& pressSize) override;
    std::optional<Money> GetPrintPrice(const QString& paperKind, qint16 grammage, qint16 colours,
                                       qint16 division) override;
    std::optional<Money> GetSpotPrintPrice(qint16 division, const QString& coveredArea) override;
    std::optional<FoundPrice> GetCutPriceSheet(qint16 grammage, qint16 count) override;
    std::optional<FoundPrice> GetCutPricePiece(qint16 grammage, qint16 count) override;
    std::optional<Money> GetLaminatePrice(const QString& filmKind, const QString& size, float thickness,
                                          PriceTable table) override;
    std::optional<Money> GetBackingPrice(const QString& backingKind) override;
    std::optional<FoundPrice> GetVarnishPrice(const QString& finish, bool largeSpotArea, const QString& size) override;
    std::optional<FoundPrice> GetFoilPrice(const QString& item, PriceTable table, qint16 division) override;
    std::optional<FoundPrice> GetTexturePrice(const QString& item, bool wholeSheet, qint16 division) override;
    std::optional<Money> GetDieCutPrice(const QString& paperKind, qint16 division, qint16 grammage) override;
    std::optional<Money> GetGluePrice(double division, const QString& method) override;
    std::optional<FoundPrice> GetBagPrice(qint16 division, const QString& item) override;
    std::optional<Money> GetDesignPrice(const QString& productType) override;
    std::optional<Money> GetProductionPrice(const QString& productType) override;
    std::optional<Money> GetAlbumDesignPrice() override;
    std::optional<ProofPrice> GetProofPrice(const QString& proofItem, const QString& proofType,
                                            bool singleColour) override;
    std::optional<Money> GetTypesetPrice(const QString& textClass) override;
    std::optional<Money> GetBindingPrice(const QString& binding) override;
    std::optional<Money> GetCoverFormePrice() override;

  private:
    PriceLookups* m_lookups;
};

} // namespace tarvex
