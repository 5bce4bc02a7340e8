#pragma once

#include "platform/prompt_service.h"
#include "pricing/option_array.h"
#include "quote_form.h"

// The checks that keep a calculation from running on incomplete or impossible input.
// Each answers true when it refused (after one message, with the focus where the user
// has to act) and false when the calculation may go on.
namespace tarvex::inputChecks {

// Guards a numeric text box on every change: an empty text or a number passes; anything
// else is refused with "非法字符,请重新输入" and left in the box, all of it selected. A box
// that shows its number grouped ("1,250.00") passes with `grouped`.
bool CheckNumericText(FormControl& txt, PromptService& prompts, bool grouped = false);

// Before a single product is read. `finishKind` is the surface finishing: empty, "压纹",
// "浮雕", "磨光", "上油" or a varnish text ("上光油", "局部UV" ...). May write "0" into
// empty back-colour and spot-colour boxes, and select "整版" after a Yes to the
// partial-finish question.
bool CheckProductInput(QuoteForm& frm, const OptionArray& options, PromptService& prompts, const QString& finishKind);

// Before a book is read. `impositionKind` is "混拼" for cover and inner pages on one
// sheet, anything else for separate sheets.
bool CheckBookInput(QuoteForm& frm, const OptionArray& options, PromptService& prompts, const QString& finishKind,
                    const QString& impositionKind);

} // namespace tarvex::inputChecks
