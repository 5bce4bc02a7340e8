#pragma once

#include "platform/errors.h"
#include "platform/numeric.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace tarvex {

// A price row as a lookup found it: the price and, for the tables that keep one, the row's
// minimum charge (0 where the table has none or its cell is empty).
struct FoundPrice {
    num::Money price;
    float minimum = 0.0f;
    bool operator==(const FoundPrice&) const = default;
};

// The start-up fee of a press and the impressions it includes (起印点).
struct StartupFee {
    num::Money price;
    float includedImpressions = 0.0f;
    bool operator==(const StartupFee&) const = default;
};

// A proof price and the film output per page of the same row.
struct ProofPrice {
    num::Money price;
    float filmPerPage = 0.0f;
    bool operator==(const ProofPrice&) const = default;
};

// Which of a pair of tables that price one finish two ways a lookup reads.
enum class PriceTable { PerArea, BySheetSize };

// The unit-price lookups of the pricing database, one per price table (two for the
// tables that price two ways). The cost engine asks them for the price of a row at the
// moment it needs it; engine tests put a fake in their place.
//
// What every lookup answers:
// - the price it found; prices that a lookup computes in single precision (a price times a
//   count, a price with a surcharge) come as money at the decimal they show;
// - nothing when the table holds no price for the question: no row for the key, no column
//   for the name asked (a film kind, a press, a finish outside the table's columns) or an
//   empty price cell. The engine then prices the row at 0, without a minimum charge, and
//   tells the user after the calculation which rows lack their price;
// - a price of 0 where the lookup has already told the user itself: a division number
//   above 8 in the plate and printing lookups, a proof item without a row and a sheet size
//   missing from the by-size varnish table.
// A cell holding text that is not a number, a number below 0 or one that is not finite ends
// the calculation (OperationError of kind Conversion) with a sentence naming the table, the
// column and the key, so no price, charge or rate a lookup answers is below 0; so does a query
// the database refuses (kind Database). The engine holds every implementation to this through
// its own guard (CheckedPriceLookups).
//
// Common rules of the real implementation: one query on one table per call (the texture
// lookup by sheet size runs two), no caching, and a lookup never runs inside another one;
// keys match the table's key column exactly, without regard to letter case; where several
// rows match, the one entered first wins; a lookup without a key reads the first row.
//
// Names of items, finishes, kinds and classes are the texts the cost engine uses ("光膜",
// "上UV油", "骑马装"...). An answer left unread is a row priced without its price, so the
// compiler refuses it.
//
// The lookups of one calculation are asked inside one PriceReading (below): the real
// implementation then reads the tables in one read transaction instead of taking and dropping
// the file's lock at every lookup, and the calculation sees one state of the tables.
class PriceLookups {
  public:
    using Money = num::Money;

    virtual ~PriceLookups() = default;

    // The reading of one calculation begins and ends; readings nest, and only the outermost
    // counts. Lookups that read no file ignore them. Use PriceReading, never these directly.
    virtual void beginReading() {}
    virtual void endReading() noexcept {}

    // Films, plates and formes.

    // Price of one 16开 page of film output (first row of the film table).
    [[nodiscard]] virtual std::optional<Money> GetFilmPrice() = 0;
    // Price of one plate for the press class of `division` (1 full sheet, 2-3 half,
    // 4-7 quarter, 8 and below 1 eighth): the "CTP版" row when `ctp`, otherwise the first
    // row of the plate table whatever plate kind it names. A division above 8 shows
    // "找不到0开的PS版记录    " and costs 0.
    [[nodiscard]] virtual std::optional<Money> GetPlatePrice(qint16 division, bool ctp) = 0;
    // Price per square centimetre of a forme ("烫金版", "压凸版", "压纹版", "浮雕版") from
    // its "默认执行" row, with the row's minimum charge.
    [[nodiscard]] virtual std::optional<FoundPrice> GetFormePrice(const QString& item) = 0;
    // Price of one die-cutting forme for a printing sheet named `sheetSize` carrying
    // `ups` pieces: start + increment × (ups − 1) of the product type's column triple,
    // times the difficulty for "包装(复杂)", "包装(酒盒)" and "不干胶", and scaled to the
    // hand-made percentage when boxes are not glued by machine by default.
    [[nodiscard]] virtual std::optional<Money> GetDieFormePrice(const QString& sheetSize, const QString& productType,
                                                                qint16 ups) = 0;

    // Printing and cutting.

    // Start-up fee of a press ("单色机"... "六色机" on a press size such as "对开机").
    [[nodiscard]] virtual std::optional<StartupFee> GetStartupFee(const QString& pressColours,
                                                                  const QString& pressSize) = 0;
    // Price per thousand impressions of the row PrintRowName gives. A division above 8
    // shows "找不到0开的印刷费记录    " and costs 0.
    [[nodiscard]] virtual std::optional<Money> GetPrintPrice(const QString& paperKind, qint16 grammage, qint16 colours,
                                                             qint16 division) = 0;
    // Price per thousand impressions of one spot or metallic colour covering
    // `coveredArea` of the sheet. A division above 8 shows "找不到0开的专色印刷费记录    "
    // and costs 0.
    [[nodiscard]] virtual std::optional<Money> GetSpotPrintPrice(qint16 division, const QString& coveredArea) = 0;
    // Cutting of `count` cuts of raw stock (per sheet) or `count` finished pieces (per
    // piece) in the weight band of `grammage`, with the band's minimum charge.
    [[nodiscard]] virtual std::optional<FoundPrice> GetCutPriceSheet(qint16 grammage, qint16 count) = 0;
    [[nodiscard]] virtual std::optional<FoundPrice> GetCutPricePiece(qint16 grammage, qint16 count) = 0;

    // Finishing.

    // Lamination ("光膜", "亚膜", "镭射膜"): per square metre (first row of the per-area
    // table) or the row of `size` in the by-size table; a film thicker than 1.8 carries the
    // row's surcharge percentage.
    [[nodiscard]] virtual std::optional<Money> GetLaminatePrice(const QString& filmKind, const QString& size,
                                                                float thickness, PriceTable table) = 0;
    // Mounting price per square metre: the "瓦楞类" row for "瓦楞纸", "版纸类" otherwise; the
    // price including the material when the board is included for corrugated board.
    [[nodiscard]] virtual std::optional<Money> GetBackingPrice(const QString& backingKind) = 0;
    // Varnishing and polishing, per item when the rules price varnish by area, otherwise by
    // sheet size (`size` is the by-size table's key). `largeSpotArea` marks spot UV over 15 %
    // of the sheet. A by-size price that is missing is reported as "没有 <size> 开的
    // <finish> 记录,..." and costs 0.
    [[nodiscard]] virtual std::optional<FoundPrice> GetVarnishPrice(const QString& finish, bool largeSpotArea,
                                                                    const QString& size) = 0;
    // Hot foil and embossing: per item (`item` is the table's key) or by the size class of
    // `division` ("烫金" or "压凸" chooses the column).
    [[nodiscard]] virtual std::optional<FoundPrice> GetFoilPrice(const QString& item, PriceTable table,
                                                                 qint16 division) = 0;
    // Texture and relief: per item and area state ("整版" when `wholeSheet`, "局部"
    // otherwise) when the rules price texture by area; otherwise by the size class of
    // `division` ("压纹" or "浮雕" chooses the column), the minimum from the "最低收费" row.
    [[nodiscard]] virtual std::optional<FoundPrice> GetTexturePrice(const QString& item, bool wholeSheet,
                                                                    qint16 division) = 0;
    // Die cutting by the size class of `division`: "不干胶纸" has its own column, other
    // paper goes by grammage (<=120, 121-350, >350).
    [[nodiscard]] virtual std::optional<Money> GetDieCutPrice(const QString& paperKind, qint16 division,
                                                              qint16 grammage) = 0;
    // Box gluing per ten thousand boxes ("手粘", "机粘", "单撕") by the size class of the
    // pieces per sheet (up to 16, 17-32, 33-64, above 64).
    [[nodiscard]] virtual std::optional<Money> GetGluePrice(double division, const QString& method) = 0;
    // Gift bags by the size class of `division`: the forme price for the item "钢刀版",
    // otherwise gluing and roping per bag; with the row's minimum charge.
    [[nodiscard]] virtual std::optional<FoundPrice> GetBagPrice(qint16 division, const QString& item) = 0;

    // Prepress and binding.

    // Design and production fees of the "默认执行" row, in the column of the product type
    // (beginning "包装", beginning "书版", anything else).
    [[nodiscard]] virtual std::optional<Money> GetDesignPrice(const QString& productType) = 0;
    [[nodiscard]] virtual std::optional<Money> GetProductionPrice(const QString& productType) = 0;
    // Design fee of a book or album ("默认执行" row).
    [[nodiscard]] virtual std::optional<Money> GetAlbumDesignPrice() = 0;
    // Proofing per page (per colour for "印刷打样(专色)") of a proof item ("图文单色" reads
    // "图文类"), with the row's film price per page. With `singleColour` the price is
    // scaled by the row's "60%"-style share, rounded to 2 places. An item without a row is
    // reported as "数据库中没有<item>的记录,请检查您的数据库设置" and costs 0.
    [[nodiscard]] virtual std::optional<ProofPrice> GetProofPrice(const QString& proofItem, const QString& proofType,
                                                                  bool singleColour) = 0;
    // Typesetting per page ("纯中文", "表格", "科技类", "外文类").
    [[nodiscard]] virtual std::optional<Money> GetTypesetPrice(const QString& textClass) = 0;
    // Book binding ("骑马装", "胶订", "平订", "锁线").
    [[nodiscard]] virtual std::optional<Money> GetBindingPrice(const QString& binding) = 0;
    // Die-cutting forme of a book cover.
    [[nodiscard]] virtual std::optional<Money> GetCoverFormePrice() = 0;
};

// One calculation's reading of the price tables, from before its first lookup to every way out
// of it (an answer, a refused check, an error): the reading ends when the object goes, or
// earlier by end(), so that a message closing the calculation does not hold the tables while it
// waits for the user.
class PriceReading {
  public:
    explicit PriceReading(PriceLookups& lookups) : m_lookups(&lookups) { m_lookups->beginReading(); }
    ~PriceReading() { end(); }
    PriceReading(const PriceReading&) = delete;
    PriceReading& operator=(const PriceReading&) = delete;

    void end() noexcept
    {
        if (m_lookups) m_lookups->endReading();
        m_lookups = nullptr;
    }

  private:
    PriceLookups* m_lookups;
};

// The error that stops a calculation at a figure of the price tables that cannot be a price:
// `where` names the figure ("“设计制作”表中“设计”的价格"), `shown` is the figure as written, and
// it is below 0 or, if not, no number at all.
OperationError impossiblePrice(const QString& where, const QString& shown, bool belowZero);

// The row name of the printing-price table for a paper kind, grammage and colour count;
// empty for fewer than one colour. Needs no database.
QString PrintRowName(const QString& paperKind, qint16 grammage, qint16 colours);

} // namespace tarvex
