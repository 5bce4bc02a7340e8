/*
 * Moves the real pointer, in screen coordinates, not a window's.
 */
#include "screen_cursor.h"

#include <QCursor>

namespace tarvex {

void ScreenCursor::moveTo(QPoint screenPixel)
{
    QCursor::setPos(screenPixel);
}

} // namespace tarvex
