#pragma once

#include <QString>

namespace tarvex {
class ProgramContext;
}

// The book window's pictures: its inputs as loaded, and the window after "测 算" of a book
// whose inner pages leave some over, with the solution rows offered; and the window of
// supported press-sheet sizes with the sheets of its default piece.
bool saveBookWindow(tarvex::ProgramContext& context, const QString& out);
