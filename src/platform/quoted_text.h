#pragma once

#include <QString>

namespace tarvex {

// A text of the user's (or of a file) as a message quotes it back: at most 20 characters, a
// longer one cut there and ended with "…", so that no word typed or stored makes a message box
// wider than the screen. Every message that quotes such a text goes through here.
QString quotedText(const QString& text);

} // namespace tarvex
