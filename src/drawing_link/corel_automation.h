#pragma once

#include <QString>

namespace tarvex {

class FormControl;
class WindowList;
struct CorelLinkState;
struct CorelSystem;

namespace corel {

// True when a main window of that major version is open.
bool IsCorelWindowOpen(const WindowList& windows, const QString& version);

// The first version, 12 to 15, whose main window is open; empty when none is.
QString RunningCorelVersion(const WindowList& windows);

// Connects CorelApp to the drawing program: a running version takes the place of
// `version` (so passing CorelVersion itself makes the running version the selected
// one for the rest of the run), the program is shown with at least one document open.
// False, with the message the failure calls for, when it cannot be done.
bool ConnectCorelDraw(CorelSystem& system, CorelLinkState& link, QString& version);

// Starts that version as ConnectCorelDraw does, without looking at what runs, and
// releases it again. False, after a message, when it cannot be started.
bool TestCorelConnection(CorelSystem& system, CorelLinkState& link, const QString& version);

// Puts the selected version's picture and name on the quotation window's image.
void ShowCorelVersionIcon(FormControl& ImgCD, const QString& CorelVersion);

} // namespace corel
} // namespace tarvex
