#pragma once

#include "engine/form_controls.h"

#include <functional>

class QObject;
class QWidget;

// A window's control bound both ways to its widget, as every window over a form of controls
// binds them: the control's state shown on the widget, and the user's edits of the widget
// taken back to the control. What only one window does (how a pick from a list or a press of a
// label is answered, its frames and borders, the focus) stays with that window.
namespace tarvex::controlBinding {

// The widget a control of `kind` is shown with in every window: a line edit, a list, a check
// box, an option button (not exclusive by itself: the form keeps one option of an array
// selected, and code may clear them all), a push button, or a plain frame for a picture box.
// Nothing for the kinds each window makes its own way (labels, images, frames, tabs, grids).
QWidget* makeWidget(ControlKind kind, QWidget* parent);

// Shows `property` of `control` on its widget: the text and list of a box, the tick of a check
// box (greyed for 2) or option button, the caption of a label (not of an image, which shows
// its picture), a button or a group box, whether a box takes typing, enabled, visible, place
// and size, tool tip, the design's colours and underline. The widget's signals are blocked
// meanwhile, so nothing of this comes back as a user's edit. The longest text, borders,
// pictures and the focus are left to the window.
void show(const FormControl& control, QWidget& widget, ControlProperty property);

// Runs one edit of the user's inside the window's handler boundary.
using EditBoundary = std::function<void(const std::function<void()>& edit)>;

// Which changes of a widget reach its control: the user's own acts (typing, a click), or every
// change that `show` did not make, a text cleared or a tick set on the widget from outside too.
enum class Edits { UserActs, AnyChange };

// Takes the edits of a line edit, a check box or an option button back to `control` through
// `boundary`; afterwards the widget shows what the control holds, since a handler may refuse
// the edit. False for any other widget, whose edits the window takes itself. The connections
// end with `receiver`.
bool takeEdits(FormControl& control, QWidget& widget, QObject& receiver, Edits edits, EditBoundary boundary);

} // namespace tarvex::controlBinding
