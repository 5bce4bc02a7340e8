#pragma once

#include <QDialog>

class QPushButton;
class QWidget;

// What Enter, Escape and Tab do in every window, the program's and the components' alike.
namespace tarvex {

// Enter in a box, list or any control but a push button presses `button` and no other: every
// push button of `window` loses its auto-default, so that a focused box or grid never hands Enter
// to a button that stores or deletes. With no button, Enter presses none there. A focused push
// button, made before or after the call, is pressed by Enter as by Space, as on the desktop.
// Call it again for buttons made later.
void setDefaultButton(QWidget& window, QPushButton* button = nullptr);

// Chains the window's controls for Tab in reading order: top to bottom and, within a row, left
// to right; a panel's controls follow one another where the panel stands. Controls made hidden
// keep their place for when they show. Call it again when controls are made or moved.
void setReadingTabOrder(QWidget& window);
// The same, once the handler that made or moved controls has ended: many requests of one pass
// of the event loop chain the window once.
void requestReadingTabOrder(QWidget& window);

// Whether `widget` is a stop of `window`'s Tab chain as it stands: a control of that window (not
// of a window inside it), taking Tab, shown and enabled, and not standing in for another.
bool isTabStop(const QWidget& widget, const QWidget& window);

// Makes a label or picture that acts as a button, pressed and released with the mouse, a
// button for the keyboard too. While it is enabled and shown it takes Tab in the reading order
// (setReadingTabOrder, called after) and shows its focus with a frame drawn over its own edge,
// which moves and clips nothing. Space or Enter on it sends it the mouse's press and then its
// release at its centre, through the filters and handlers that watch it, so it acts exactly as
// when clicked; one that is disabled or hidden takes nothing. Calling it again changes nothing.
void setLabelButton(QWidget& label);

// A dialog whose Escape, close box and own close button (which calls close()) all run its unload
// step, which may keep it open. QDialog's reject() would hide the window without a close event.
class UnloadingDialog : public QDialog {
    Q_OBJECT

  public:
    using QDialog::QDialog;

    void reject() override;

  protected:
    // The window's unload step; false keeps the window open.
    virtual bool queryClose() { return true; }
    void closeEvent(QCloseEvent* event) override;
};

} // namespace tarvex
