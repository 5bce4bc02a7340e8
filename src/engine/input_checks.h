#pragma once

#include "platform/prompt_service.h"
#include "pricing/option_array.h"
#include "product_job.h"
#include "quote_form.h"

// The checks that keep a calculation from running on incomplete or impossible input.
// Each answers true when it refused (after one message, with the focus where the user
// has to act) and false when the calculation may go on.
namespace tarvex::inputChecks {

// What a box of the job takes as it is typed: a figure, or a percentage, whose sign may follow it.
enum class TypedBox { Figure, Percent };

// Guards a box of the job on every change: a clerk's figure (num::writtenFigure, the one reading
// of the job's boxes: "10,000" is 10000), or one on its way ("", "10,", "12,5") passes, and counts
// as 0 until it is one; anything else (a word, a sign, an exponent, "1个") is refused with
// "非法字符,请重新输入" and left in the box, all of it selected. A spoilage box takes "5%".
bool CheckNumericText(FormControl& txt, PromptService& prompts, TypedBox kind = TypedBox::Figure);
// A box of the job left emptied, or with a point alone, shows the 0 it counts as.
void LeaveJobBox(FormControl& txt);

// Guards a figure of a cost panel as it is typed (a row's quantity or unit price, the amount of a
// "其它" row, a start-up fee or its plate sets): the box takes a clerk's figure only
// (num::writtenFigure: digits, one point, grouping commas) up to what money holds, and the
// figure taken becomes `lastTaken`. A figure half typed ("", ".", "1,", "12,5" on its way to
// "12,500") passes, counts as 0 and is not one to return to. Anything else (a sign, an exponent,
// a word, "inf", a comma that groups no thousands, a figure beyond money) is refused: true then
// (RefuseTypedFigure).
bool TakeTypedFigure(FormControl& txt, PromptService& prompts, QString& lastTaken);
// A typed figure refused: the box returns to `lastTaken` (its change handlers charge that again),
// the user is told "非法字符,请重新输入", and the box has the focus again, its text selected for
// the user to type over.
void RefuseTypedFigure(FormControl& txt, PromptService& prompts, const QString& lastTaken);
// The same box left: a figure still half typed is no figure the clerk meant. One with digits in it
// ("12,5", "1,") is refused as TakeTypedFigure refuses (true then); one without ("", ".") shows
// the 0 it counts as.
bool LeaveTypedFigure(FormControl& txt, PromptService& prompts, const QString& lastTaken);

// True when a row box of a cost panel takes `figure`, as TakeTypedFigure judges a typed one:
// not below 0 and not beyond what money holds. A figure the engine would write into a row that
// its box refuses stops the calculation instead.
bool RowBoxTakes(double figure);

// Before a single product is read. A box the job reads as a count, size, weight, percentage
// or price holding a number below 0 is refused at the step that refuses its empty or 0 value
// (where 0 may pass, at the step of its material or colours), and so is a spot-colour count
// above the colours printed. `finishKind` is the surface finishing: empty, "压纹", "浮雕",
// "磨光", "上油" or a varnish text ("上光油", "局部UV" ...). May write "0" into empty
// back-colour and spot-colour boxes, and select "整版" after a Yes to the partial-finish
// question.
bool CheckProductInput(QuoteForm& frm, const OptionArray& options, PromptService& prompts, const QString& finishKind);

// After a single product is read into its job record (`job`), before anything is priced: a
// figure worked out from its boxes that a count of the quotation must hold. The colours of a
// proof whose pages (or a press proof's colour pages) go beyond 32767 are refused naming the
// colours box.
bool CheckProductJob(QuoteForm& frm, const ProductJob& job, PromptService& prompts);

// Before a book is read, with the same refusal of numbers below 0 and of a part's spot
// colours beyond its colours. `impositionKind` is "混拼" for cover and inner pages on one
// sheet, anything else for separate sheets.
bool CheckBookInput(QuoteForm& frm, const OptionArray& options, PromptService& prompts, const QString& finishKind,
                    const QString& impositionKind);

} // namespace tarvex::inputChecks
