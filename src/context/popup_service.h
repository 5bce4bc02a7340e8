#pragma once

#include <QPoint>
#include <optional>
#include <vector>

// What a window's logic asks of its widgets for pop-up menus and the mouse pointer. Every
// window area uses it, so it sits below them all; the window class gives the real ones
// (context/widgets), tests give recording ones.
namespace tarvex {

class FormControl;

// A pop-up menu to show: its items in order and where, in twips of the window, or at the
// mouse when no place is given.
struct PopupMenu {
    FormControl* menu = nullptr;
    std::vector<FormControl*> items;
    std::optional<QPoint> at;
};

// Shows pop-up menus. The item chosen is answered before the menu's caller goes on, so its
// handler runs while the menu is "up", as the window expects; nothing when dismissed.
class PopupService {
  public:
    virtual ~PopupService() = default;
    virtual FormControl* popUp(const PopupMenu& menu) = 0;
};

// Moves the mouse pointer, so that a menu opened at a place of the window finds the pointer
// on it.
class CursorPort {
  public:
    virtual ~CursorPort() = default;
    // `screenPixel` is a point of the whole screen, in pixels.
    virtual void moveTo(QPoint screenPixel) = 0;
};

} // namespace tarvex
