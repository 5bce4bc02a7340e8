#pragma once

#include <QString>

namespace tarvex::rulePercent {

// What keeps a percentage of the pricing rules (the paper management fee, the business tax
// rate) from being priced by.
enum class Fault {
    None,
    NotNumber,    // not a figure as a clerk writes one ("abc", "1e3", "+5", "inf")
    BelowZero,    // "-50"
    AboveHundred, // "150": a share of a base is at most the whole of it
};

struct Reading {
    double value = 0.0; // the percentage; 0 unless the reading is sound
    Fault fault = Fault::None;
    bool isSound() const { return fault == Fault::None; }
};

// The largest percentage a rule takes: a fee or a tax is a share of the base it is taken from.
inline constexpr double kLargestPercent = 100.0;

// A percentage of the pricing rules as the quotation reads it, and as the rules page and the
// wizard take it when typed: an empty text (or blanks) reads 0, so an erased box never stops a
// quotation; any other text must be a figure as amounts are read (num::writtenFigure: digits and
// one point, no exponent and no sign but a minus, which reads as below 0) from 0 to 100. One
// reading for all three, so that the pages refuse exactly what a quotation would stop at.
Reading read(const QString& text);

} // namespace tarvex::rulePercent
