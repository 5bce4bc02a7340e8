/*
 * Turns prices into text for GoogleTest, which finds each PrintTo by argument-dependent lookup, so
 * an overload has to stay in its type's namespace.
 */
#pragma once

#include "platform/numeric.h"
#include "pricing/price_lookups.h"

#include <ostream>

// Readable figures in the messages of failing tests.
namespace tarvex::num {

inline void PrintTo(const Money& money, std::ostream* os)
{
    *os << money.plainText().toStdString();
}

} // namespace tarvex::num

namespace tarvex {

// A price whose text is 5 with a minimum of 100 shows as "5 (minimum 100)".
inline void PrintTo(const FoundPrice& found, std::ostream* os)
{
    *os << found.price.plainText().toStdString() << " (minimum " << found.minimum << ")";
}

inline void PrintTo(const StartupFee& fee, std::ostream* os)
{
    *os << fee.price.plainText().toStdString() << " (includes " << fee.includedImpressions << ")";
}

inline void PrintTo(const ProofPrice& proof, std::ostream* os)
{
    *os << proof.price.plainText().toStdString() << " (film " << proof.filmPerPage << " a page)";
}

} // namespace tarvex
