#pragma once

#include "platform/numeric.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace tarvex {

// The unit-price lookups of the pricing database, one per price table (two for the
// tables that price two ways). The cost engine asks them for the price of a row at the
// moment it needs it; engine tests put a fake in their place.
//
// Common rules of the real implementation:
// - one query on one table per call (the texture lookup by sheet size runs two), no
//   caching, and a lookup never runs inside another one;
// - keys match the table's key column exactly, without regard to letter case; where
//   several rows match, the one entered first wins; a lookup without a key reads the
//   first row of its table;
// - a key that finds no row gives a price of 0 and sets the lookup's outputs to 0,
//   except where a lookup below says otherwise (varnish, proofing);
// - only three situations show a message: a division number above 8 in the plate and
//   printing lookups (then price 0), a proof item without a row and a sheet size missing
//   from the by-size varnish table (then no price);
// - a failing query throws OperationError (kind Database), which ends the calculation.
//
// Names of items, finishes, kinds and classes are the texts the cost engine uses
// ("光膜", "上UV油", "骑马装"...); a name outside a lookup's list has no price column
// and gives 0.
//
// Money cells come back as num::Money; results the lookups compute in single precision
// (a price times a count, a price with a surcharge) come back as float, as the engine
// compares them with minimum charges in single precision. Minimum charges and the other
// second cells are written into the caller's float.
class PriceLookups {
  public:
    using Money = num::Money;

    virtual ~PriceLookups() = default;

    // Films, plates and formes.

    // Price of one 16开 page of film output (first row of the film table).
    virtual Money GetFilmPrice() = 0;
    // Price of one plate for the press class of `division` (1 full sheet, 2-3 half,
    // 4-7 quarter, 8 and below 1 eighth): the "CTP版" row when `ctp`, otherwise the first
    // row of the plate table whatever plate kind it names. A division above 8 shows
    // "找不到0开的PS版记录    " and gives 0.
    virtual Money GetPlatePrice(qint16 division, bool ctp) = 0;
    // Price per square centimetre of a forme ("烫金版", "压凸版", "压纹版", "浮雕版") from
    // its "默认执行" row; `minimum` receives the row's minimum charge.
    virtual float GetFormePrice(const QString& item, float& minimum) = 0;
    // Price of one die-cutting forme for a printing sheet named `sheetSize` carrying
    // `ups` pieces: start + increment × (ups − 1) of the product type's column triple,
    // times the difficulty for "包装(复杂)", "包装(酒盒)" and "不干胶", and scaled to the
    // hand-made percentage when boxes are not glued by machine by default (option 12 "No").
    virtual float GetDieFormePrice(const QString& sheetSize, const QString& productType, qint16 ups) = 0;

    // Printing and cutting.

    // Start-up fee of a press ("单色机"... "六色机" on a press size such as "对开机");
    // `includedImpressions` receives the threshold the fee includes (起印点).
    virtual Money GetStartupFee(const QString& pressColours, const QString& pressSize, float& includedImpressions) = 0;
    // Price per thousand impressions of the row PrintRowName gives. A colour count of 0
    // becomes 2 in the caller's variable first. A division above 8 shows
    // "找不到0开的印刷费记录    " and gives 0.
    virtual Money GetPrintPrice(const QString& paperKind, qint16 grammage, qint16& colours, qint16 division) = 0;
    // Price per thousand impressions of one spot or metallic colour covering
    // `coveredArea` of the sheet. A division above 8 shows "找不到0开的专色印刷费记录    "
    // and gives 0.
    virtual Money GetSpotPrintPrice(qint16 division, const QString& coveredArea) = 0;
    // Cutting of `count` cuts of raw stock (per sheet) or `count` finished pieces (per
    // piece) in the weight band of `grammage`; `minimum` receives the band's minimum charge.
    virtual float GetCutPriceSheet(qint16 grammage, qint16 count, float& minimum) = 0;
    virtual float GetCutPricePiece(qint16 grammage, qint16 count, float& minimum) = 0;

    // Finishing.

    // Lamination ("光膜", "亚膜", "镭射膜"): per square metre (first row of the per-unit
    // table) when `unit` is "平米", otherwise the row of `size` in the by-size table; a
    // film thicker than 1.8 carries the row's surcharge percentage.
    virtual float GetLaminatePrice(const QString& filmKind, const QString& size, float thickness,
                                   const QString& unit) = 0;
    // Mounting price per square metre: the "瓦楞类" row for "瓦楞纸", "版纸类" otherwise; the
    // price including the material when option 2 is "yes" for corrugated board.
    virtual float GetBackingPrice(const QString& backingKind) = 0;
    // Varnishing and polishing: per item when option 9 is "yes", otherwise by sheet size
    // (`size` is the by-size table's key). `spotArea` "大于15" marks spot UV over 15 % of
    // the sheet. Nothing when the row is missing or unreadable; the minimum then keeps
    // its value, and in the by-size case "没有 <size> 开的 <finish> 记录,..." is shown.
    virtual std::optional<Money> GetVarnishPrice(const QString& finish, const QString& spotArea, float& minimum,
                                                 const QString& size) = 0;
    // Hot foil and embossing: per item when `mode` is "mJ" (`item` is the table's key),
    // otherwise by the size class of `division` ("烫金" or "压凸" chooses the column).
    virtual Money GetFoilPrice(const QString& item, float& minimum, const QString& mode, qint16 division) = 0;
    // Texture and relief: per item and area state ("整版" when `wholeSheet`, "局部"
    // otherwise) when option 8 is "yes"; otherwise by the size class of `division`
    // ("压纹" or "浮雕" chooses the column), the minimum from the "最低收费" row.
    virtual Money GetTexturePrice(const QString& item, bool wholeSheet, float& minimum, qint16 division) = 0;
    // Die cutting by the size class of `division`: "不干胶纸" has its own column, other
    // paper goes by grammage (<=120, 121-350, >350).
    virtual Money GetDieCutPrice(const QString& paperKind, qint16 division, qint16 grammage) = 0;
    // Box gluing per ten thousand boxes ("手粘", "机粘", "单撕") by the size class of the
    // pieces per sheet (up to 16, 17-32, 33-64, above 64).
    virtual Money GetGluePrice(double division, const QString& method) = 0;
    // Gift bags by the size class of `division`: the forme price for the item "钢刀版",
    // otherwise gluing and roping per bag; `minimum` receives the row's minimum charge.
    virtual Money GetBagPrice(qint16 division, float& minimum, const QString& item) = 0;

    // Prepress and binding.

    // Design and production fees of the "默认执行" row, in the column of the product type
    // (beginning "包装", beginning "书版", anything else).
    virtual Money GetDesignPrice(const QString& productType) = 0;
    virtual Money GetProductionPrice(const QString& productType) = 0;
    // Design fee of a book or album ("默认执行" row).
    virtual Money GetAlbumDesignPrice() = 0;
    // Proofing per page (per colour for "印刷打样(专色)") of a proof item ("图文单色" reads
    // "图文类"); `filmOutput` receives the row's film price per page. With `singleColour`
    // the price is scaled by the row's "60%"-style share, rounded to 2 places. Nothing
    // when the item has no row: "数据库中没有<item>的记录,请检查您的数据库设置" is shown and
    // `filmOutput` keeps its value.
    virtual std::optional<Money> GetProofPrice(const QString& proofItem, const QString& proofType, float& filmOutput,
                                               bool singleColour) = 0;
    // Typesetting per page ("纯中文", "表格", "科技类", "外文类").
    virtual Money GetTypesetPrice(const QString& textClass) = 0;
    // Book binding ("骑马装", "胶订", "平订", "锁线").
    virtual Money GetBindingPrice(const QString& binding) = 0;
    // Die-cutting forme of a book cover.
    virtual Money GetCoverFormePrice() = 0;
};

// The row name of the printing-price table for a paper kind, grammage and colour count;
// empty for fewer than one colour. Needs no database.
QString PrintRowName(const QString& paperKind, qint16 grammage, qint16 colours);

} // namespace tarvex
