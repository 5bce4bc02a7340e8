#pragma once

#include "context/popup_service.h"

#include <functional>

class QAction;
class QMenu;

namespace tarvex {

// Pop-up menus as a window's own QMenus, at the mouse or at a place of the window. The
// window says which QMenu shows a menu control, which QAction an item, and where on the
// screen a place of the window (twips) is.
class MenuPopups final : public PopupService {
  public:
    MenuPopups(std::function<QMenu*(const FormControl&)> menuOf, std::function<QAction*(const FormControl&)> actionOf,
               std::function<QPoint(QPoint twips)> toScreen);
    FormControl* popUp(const PopupMenu& popup) override;

  private:
    std::function<QMenu*(const FormControl&)> m_menuOf;
    std::function<QAction*(const FormControl&)> m_actionOf;
    std::function<QPoint(QPoint)> m_toScreen;
};

} // namespace tarvex
