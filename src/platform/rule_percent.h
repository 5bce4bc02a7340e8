#pragma once

#include <QString>

namespace tarvex::rulePercent {

// What keeps a percentage of the pricing rules (the paper management fee, the business tax
// rate) from being priced by.
enum class Fault {
    None,
    NotNumber,   // no number at all, or one too large for a double ("abc", "inf", "1e400")
    BelowZero,   // "-50"
    BeyondRange, // a number beyond what money holds ("1e30")
};

struct Reading {
    double value = 0.0; // the percentage; 0 unless the reading is sound
    Fault fault = Fault::None;
    bool isSound() const { return fault == Fault::None; }
};

// A percentage of the pricing rules as the quotation reads it, and as the rules page and the
// wizard take it when typed: an empty text (or blanks) reads 0, so an erased box never stops a
// quotation; any other text must be a whole number as num::isNumeric reads it, not below 0 and
// not beyond what money holds. One reading for all three, so that the pages refuse exactly what
// a quotation would stop at.
Reading read(const QString& text);

} // namespace tarvex::rulePercent
