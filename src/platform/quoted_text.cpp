#include "quoted_text.h"

namespace tarvex {

QString quotedText(const QString& text)
{
    constexpr int kLongest = 20;
    // Counted in characters as they show, so that a character outside the basic plane is
    // never cut in half.
    qsizetype end = 0;
    for (int shown = 0; shown < kLongest && end < text.size(); ++shown)
        end += text.at(end).isHighSurrogate() && end + 1 < text.size() && text.at(end + 1).isLowSurrogate() ? 2 : 1;
    if (end >= text.size()) return text;
    return text.left(end) + QChar(0x2026);
}

} // namespace tarvex
