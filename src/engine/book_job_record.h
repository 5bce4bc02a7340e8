#pragma once

#include "engine_state.h"
#include "quote_form.h"

#include <QString>

// Reading a book job from the window and the book window's hand-over.
namespace tarvex::bookCost {

// True for a book whose cover is imposed with the inner pages ("混拼"); any other imposition
// kind prints the cover apart.
inline bool isMixed(const QString& impositionKind)
{
    return impositionKind == QStringLiteral("混拼");
}

// Fills `state.bookJob` from the window and the hand-over strings, after the book input check
// has passed and the item list is built. `bindingMethod` and `proofOption` are the window's
// last binding method and book proof choice. The rows' own fields (included impressions,
// single-colour proof pages) are left alone, and so are the inner pages' fields of a book
// imposed together. A missing, short or damaged hand-over string, a box whose value is not a
// number or a figure too large for its field throws OperationError with a sentence for the user.
void ReadBookJob(QuoteForm& frm, EngineState& state, const QString& impositionKind, const QString& bindingMethod,
                 const QString& proofOption);

// The area in cm2 of a forme on the cover for a finishing item ("烫金版"/"烫金", "压凸版"/"压凸",
// "浮雕版"/"浮雕", "压纹版"/"压纹"): the piece's area, times the covers on a printing sheet when
// the cover is imposed apart (relief stays one cover). 0 for any other item. A typed area
// that is not a number throws OperationError.
float BookFormeArea(const QuoteForm& frm, const BookJob& job, const QString& item, const QString& impositionKind);

} // namespace tarvex::bookCost
