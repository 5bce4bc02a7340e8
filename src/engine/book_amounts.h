#pragma once

#include "cost_rows.h"

#include <QString>
#include <QtGlobal>
#include <optional>

// The amount procedures of a book, one per cost panel: quantity, unit and unit price (and
// for materials a note) of one row, from the book job last read (`ReadBookJob`), the window
// and the price tables. `impositionKind` is "混拼" for a book whose cover is imposed with the
// inner pages, anything else for a cover apart. An item a procedure does not price gives the
// empty result. A box or hand-over field whose value is not a number, or a figure too large
// for its field, throws OperationError.
namespace tarvex::bookCost {

using costRows::AmountContext;
using costRows::AmountResult;

// "纸张", "封面纸张", "内芯纸张" (in "全张"; the extra plate and the blank pages are printed on
// the inner pages' paper, the only paper of a book imposed together), "覆盖膜" ("公斤"),
// "电化铝" ("平方米"). The note is the material's kind.
AmountResult BookPaperAmount(AmountContext& ctx, const QString& item, const QString& impositionKind);
// Price of one sheet of `size`: by weight when the gsm and the price per tonne are given,
// else by area. Nothing when neither can be used; a price of 0 or none is reported to the user.
std::optional<double> BookPaperPrice(AmountContext& ctx, qint16 gsm, const QString& size, float perTonne,
                                     float perSquareMetre);

// Films ("菲林片", "封面菲林", "内芯菲林", "另版菲林"), plates ("PS  版", "CTP版", "封面PS版",
// "封面CTP版", "内芯PS版", "内芯CTP版", "另版PS版", "另版CTP"), formes ("烫金版", "压凸版",
// "压纹版", "浮雕版") and the cover's die-cutting forme ("钢刀版"). A relief forme of a cover
// imposed apart may ask whether it covers one cover or the printing sheet.
AmountResult BookPlateAmount(AmountContext& ctx, const QString& item, const QString& impositionKind);

// Printing ("印刷", "封面印刷", "内芯印刷", "另版印刷"), spot colours ("专色印", "封面专色",
// "内芯专色", "另版专色", "金银墨印") and cutting ("开料", "封面开料", "内芯开料").
// `workAndTurn` is "yes" when the cover is printed work-and-turn. The item "印刷开机费" (or
// "开机费") fills the start-up fee group of the form instead and leaves the impressions the
// fees include in the job, so the printing panel asks for it before its rows.
AmountResult BookPrintAmount(AmountContext& ctx, const QString& item, const QString& impositionKind,
                             const QString& workAndTurn);
// The start-up call itself, with a result per fee box: `main` for `CheYSopen` (the whole book,
// or the inner pages), `cover` for `CheYSopenF` (a cover apart). Each is marked when the price
// tables lack its fee.
struct StartupFeeResults {
    AmountResult main;
    AmountResult cover;
};
StartupFeeResults BookStartupFees(AmountContext& ctx, const QString& impositionKind);

// The cover's finishing ("覆膜", "烫金", "压凸", the varnishes, "压纹", "浮雕", "模切", each
// also with "封面" in front) and the binding ("装订").
AmountResult BookFinishAmount(AmountContext& ctx, const QString& item, const QString& impositionKind);
// A sheet named as the lamination table names it: family and division word ("正8开", "大对开");
// a size of no standard family gets the division word alone.
QString BookSheetLabel(const QString& size, qint16 division);

// Design ("设计费"), production ("制作费"), typesetting ("文字稿排版"), proofing ("打样费",
// "封面打样", "内页打样", "全部打样") and the single-colour page proof ("单色页打样"), in pages
// counted as standard pages. `innerOnlyTypesetting`: only the inner pages are typeset.
AmountResult BookPrepressAmount(AmountContext& ctx, const QString& item, const QString& impositionKind,
                                bool innerOnlyTypesetting);
// The book's page (`BookSize`, "W*H" in mm) in 正度16开 pages of 0.054 m2, unrounded.
float PageSizeFactor(const QString& bookSize);

} // namespace tarvex::bookCost
