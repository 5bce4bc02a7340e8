#pragma once

#include "book_hand_over.h"
#include "pricing/option_array.h"
#include "quote_form.h"

#include <QString>
#include <QStringList>

namespace tarvex::jobLists {

// The ordered cost items of the book in the window, "name|CODE" as for a single product.
// A book imposed together (`isMixed`, "混拼") gets plain names ("纸张", "印刷"), a book whose
// cover is imposed apart names the part in front ("封面纸张", "内芯印刷"); the extra plate's
// rows are "另版…" in both. `finishKind` is the cover's surface finishing, `proofOption` the
// book proof picked ("封面打样", "内页打样", "全部打样", perhaps with "(单色)"; empty for none).
// Also lays out the start-up fee group of the printing panel for the book. Reads the
// hand-over; a missing or damaged result throws OperationError.
QStringList BuildItemsBook(QuoteForm& frm, const OptionArray& options, const BookHandOver& handOver,
                           const QString& finishKind, bool isMixed, const QString& proofOption);

// True when the part of the printing item ("印刷" of a book imposed together, "封面印刷",
// "内芯印刷", "另版印刷") is printed with spot colours; false for any other item.
bool BookPartHasPrint(const BookHandOver& handOver, const QString& partItem, bool isMixed);

} // namespace tarvex::jobLists
