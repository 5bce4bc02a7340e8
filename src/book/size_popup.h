#pragma once

#include "book/book_size_menu.h"
#include "context/popup_service.h"

#include <QPoint>

namespace tarvex {

// The tick of either book window's size pop-up: the menu is rebuilt for the combo's count and
// its first size applied, the pointer moved beside the combo, and the menu popped up at the
// combo's right edge; a size picked there is applied, a dismissed menu keeps the first.
// `windowTwips` is the window's outer top left on the screen.
void popUpSizeMenu(StandardSizeMenu& menu, QPoint windowTwips, PopupService& popups, CursorPort& cursor);

} // namespace tarvex
