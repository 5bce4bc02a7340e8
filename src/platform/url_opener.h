#pragma once

#include <QUrl>

namespace tarvex {

// Hands a document or a web address to the desktop, which opens it in the program
// the user chose for it. Never a command line: the address is data, not a command.
// Windows use the QDesktopServices implementation; tests record what was opened.
class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    // False when the desktop could not open it; callers that have no message for that say nothing.
    virtual bool openUrl(const QUrl& url) = 0;
};

} // namespace tarvex
