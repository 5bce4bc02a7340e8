#pragma once

#include "platform/prompt_service.h"
#include "pricing/option_array.h"
#include "pricing/price_lookups.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantList>
#include <array>
#include <optional>

namespace tarvex {

// The lookups answered from the open pricing database. Each kind of lookup prepares
// its query on first use and reuses it; the result is read and the query released
// before the lookup returns. The option array is read at each call, so a reload of the
// pricing rules takes effect at once. The database, prompts and options must outlive
// this object; make a new one when the database is reopened.
class SqlPriceLookups final : public PriceLookups {
  public:
    SqlPriceLookups(QSqlDatabase db, PromptService& prompts, const OptionArray& options);

    Money GetFilmPrice() override;
    Money GetPlatePrice(qint16 division, bool ctp) override;
    float GetFormePrice(const QString& item, float& minimum) override;
    float GetDieFormePrice(const QString& sheetSize, const QString& productType, qint16 ups) override;

    Money GetStartupFee(const QString& pressColours, const QString& pressSize, float& includedImpressions) override;
    Money GetPrintPrice(const QString& paperKind, qint16 grammage, qint16& colours, qint16 division) override;
    Money GetSpotPrintPrice(qint16 division, const QString& coveredArea) override;
    float GetCutPriceSheet(qint16 grammage, qint16 count, float& minimum) override;
    float GetCutPricePiece(qint16 grammage, qint16 count, float& minimum) override;

    float GetLaminatePrice(const QString& filmKind, const QString& size, float thickness, const QString& unit) override;
    float GetBackingPrice(const QString& backingKind) override;
    std::optional<Money> GetVarnishPrice(const QString& finish, const QString& spotArea, float& minimum,
                                         const QString& size) override;
    Money GetFoilPrice(const QString& item, float& minimum, const QString& mode, qint16 division) override;
    Money GetTexturePrice(const QString& item, bool wholeSheet, float& minimum, qint16 division) override;
    Money GetDieCutPrice(const QString& paperKind, qint16 division, qint16 grammage) override;
    Money GetGluePrice(double division, const QString& method) override;
    Money GetBagPrice(qint16 division, float& minimum, const QString& item) override;

    Money GetDesignPrice(const QString& productType) override;
    Money GetProductionPrice(const QString& productType) override;
    Money GetAlbumDesignPrice() override;
    std::optional<Money> GetProofPrice(const QString& proofItem, const QString& proofType, float& filmOutput,
                                       bool singleColour) override;
    Money GetTypesetPrice(const QString& textClass) override;
    Money GetBindingPrice(const QString& binding) override;
    Money GetCoverFormePrice() override;

    // One kind of query: one table, its key columns and the cells read.
    enum class Kind {
        Film,
        PlateFirst,
        PlateByKind,
        Forme,
        DieForme,
        Startup,
        Print,
        SpotPrint,
        Cut,
        LaminatePerUnit,
        LaminateBySize,
        Backing,
        VarnishPerItem,
        VarnishBySize,
        FoilPerItem,
        FoilBySize,
        TexturePerItem,
        TextureBySize,
        DieCut,
        Glue,
        Bag,
        DesignProduction,
        AlbumDesign,
        Proof,
        Typeset,
        Binding,
        CoverForme,
        Count
    };

  private:
    // The first matching row (lowest row id), or nothing.
    std::optional<QSqlRecord> firstRow(Kind kind, const QVariantList& keys = {});
    Money designOrProduction(const QString& project, const QString& productType);
    // The column of the division's press class, or nothing after "找不到<class><tail>".
    std::optional<QString> pressClassColumn(qint16 division, const QString& pattern, const QString& missingTail);

    QSqlDatabase m_db;
    PromptService& m_prompts;
    const OptionArray& m_options;
    std::array<std::optional<QSqlQuery>, static_cast<size_t>(Kind::Count)> m_queries;
};

} // namespace tarvex
