#pragma once

#include "platform/twips.h"

#include <QWidget>

namespace tarvex {

// The components' windows are laid out in twips; these set and read a widget's place in them.
inline void placeTwips(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsRect(left, top, width, height));
}
inline int topTwips(const QWidget* widget)
{
    return pixelsToTwips(widget->y());
}
inline int heightTwips(const QWidget* widget)
{
    return pixelsToTwips(widget->height());
}
inline void setTopTwips(QWidget* widget, int top)
{
    widget->move(widget->x(), twipsToPixels(top));
}
inline void setLeftTwips(QWidget* widget, int left)
{
    widget->move(twipsToPixels(left), widget->y());
}
inline void setHeightTwips(QWidget* widget, int height)
{
    widget->resize(widget->width(), twipsToPixels(height));
}

} // namespace tarvex
