#pragma once

#include "pricing/option_array.h"
#include "quote_form.h"

// The fixed vocabularies of a job: the engine compares the chosen texts character for
// character, so it fills these lists itself.
namespace tarvex::jobLists {

// Fills the fixed lists once, when the window has just been loaded (nothing is cleared
// first), and selects their defaults; the default press comes from option field 21.
void InitCombos(QuoteForm& frm, const OptionArray& options);

// Mode 0 to 3: refills the surface-finish kind list for the option just picked and places
// it beside that option. Mode 10 (and 3) puts the option row back without a kind list.
// Any other mode only hides and empties the list.
void InitVarnish(QuoteForm& frm, qint16 mode);

} // namespace tarvex::jobLists
