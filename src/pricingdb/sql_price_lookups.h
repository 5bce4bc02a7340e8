#pragma once

#include "platform/prompt_service.h"
#include "pricing/option_array.h"
#include "pricing/price_lookups.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>
#include <array>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace tarvex {

class SqlPriceRow;

// The lookups answered from the open pricing database. Each kind of lookup prepares
// its query on first use and reuses it; the result is read and the query released
// before the lookup returns. The statements run on the Qt driver's own SQLite connection,
// without the driver's per-statement bookkeeping; when the driver closes or replaces that
// connection, they are let go at the next lookup. The option array is read at each call, so a reload of the
// pricing rules takes effect at once. The database, prompts and options must outlive
// this object; make a new one when the database is reopened.
//
// A reading (PriceReading) is one deferred read transaction: SQLite takes the file's shared
// lock at the first lookup and keeps it to the end of the reading, so another program's write
// waits for the calculation rather than each lookup taking and dropping the lock. A message
// of the lookups' own is shown outside the transaction, so that a message left open holds
// nothing; the next lookup reads in a new one. When the connection is already in a
// transaction of its own, the lookups read inside that one.
class SqlPriceLookups final : public PriceLookups {
  public:
    SqlPriceLookups(QSqlDatabase db, PromptService& prompts, const OptionArray& options);
    ~SqlPriceLookups() override;

    void beginReading() override;
    void endReading() noexcept override;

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
        LaminatePerArea,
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
    std::optional<SqlPriceRow> firstRow(Kind kind, const QVariantList& keys = {});
    // The money cell `column` of the first matching row; nothing without a row or a value.
    std::optional<Money> moneyCell(Kind kind, const QVariantList& keys, const std::optional<QString>& column);
    // The price cell and the minimum charge cell of the first matching row.
    std::optional<FoundPrice> pricedRow(Kind kind, const QVariantList& keys, const QString& priceColumn);
    std::optional<FoundPrice> cutPrice(qint16 grammage, qint16 count, const QString& column);
    std::optional<Money> designOrProduction(const QString& project, const QString& productType);
    std::optional<FoundPrice> varnishBySize(const QString& finish, bool largeSpotArea, const QString& size);
    // Tells the user that a division number has no press-class column ("找不到<class><tail>").
    void reportMissingClass(qint16 division, const QString& missingTail);
    // Shows a message of the lookups with no transaction open, resuming the reading after it.
    void tell(const PromptRequest& request);
    void commitReading() noexcept;

    QSqlDatabase m_db;
    PromptService& m_prompts;
    const OptionArray& m_options;
    // Each kind's statement, prepared on first use, and the table it reads.
    struct PreparedQuery {
        PreparedQuery(QString table, QStringList cells, QString sql)
            : table(std::move(table)), cells(std::move(cells)), sql(std::move(sql))
        {
        }
        QString table;
        // The cells it reads, in the order it selects them.
        QStringList cells;
        QString sql;
        // On the driver's connection; through the driver only when that cannot be reached.
        sqlite3_stmt* statement = nullptr;
        std::optional<QSqlQuery> query;
    };
    PreparedQuery& queryOf(Kind kind);
    std::optional<SqlPriceRow> firstRowOf(PreparedQuery& prepared, sqlite3* connection, const QVariantList& keys);
    // The driver's connection, our statements let go when it is another than theirs.
    sqlite3* connectionHandle();
    sqlite3* connectionOfDriver() const;
    void releaseStatements() noexcept;

    std::array<std::optional<PreparedQuery>, static_cast<size_t>(Kind::Count)> m_queries;
    // Readings begun and not yet ended, and whether the outermost one opened a transaction.
    int m_readings = 0;
    // The connection our statements were prepared on.
    sqlite3* m_connection = nullptr;
    bool m_inTransaction = false;
};

} // namespace tarvex
