#pragma once

#include "book_window_form.h"
#include "book_window_state.h"
#include "engine/book_hand_over.h"

#include <QString>
#include <array>
#include <optional>

// The plate step of the book window's result lines (labEndData 0 to 2) and the lines that
// "更  新" writes: plates, colour impressions and films of a part after its colours were
// confirmed, in the texts the window has always shown.
namespace tarvex {

class PromptService;

namespace bookColourTotals {

// The plate step of `part`: its result string gets the plate fields behind the paper fields
// of the last paper step, and its line the plate text. For the inner pages the extra plate's
// string and line follow, and the blank pages that the colour check left are noted.
void ShowPlateTotals(qint32 printRun, BookPart part, bool hasBlank, qint16 blankPages, const QString& blankKind,
                     BookWindowForm& form, BookWindowState& state, BookHandOver& handOver, PromptService& prompts);

// The three line texts of "更  新" for the four results; nothing for a line it leaves as it
// is (line 0 when the cover is imposed with the inner pages, line 2 when the extra plate has
// paper only).
struct UpdatedLines {
    std::array<std::optional<QString>, 3> text;
};
UpdatedLines updatedLines(const BookHandOver::Results& results, bool mixedImposition, const QString& innerCheckText);

} // namespace bookColourTotals

} // namespace tarvex
