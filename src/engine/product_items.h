#pragma once

#include "pricing/option_array.h"
#include "quote_form.h"

#include <QStringList>

namespace tarvex::jobLists {

// The ordered cost items of the single product shown in the window, each "name|CODE"
// with CODE one of CL, BC, YS, GJ, YQ. `finishKind` is the surface finishing ("" when
// none, "压纹", "浮雕", "磨光" or a varnish text such as "上光油" or "局部UV").
// Also resets the start-up fee group to its single-product layout.
QStringList BuildItemsProduct(QuoteForm& frm, const OptionArray& options, const QString& finishKind);

// The items of the prepress option `StrComYJ`(2), which lead the list of any job.
void addPrepressItems(const QuoteForm& frm, QStringList& items);
// The management fee and the free rows of each panel, which end the list of any job.
void addClosingItems(QStringList& items);

} // namespace tarvex::jobLists
