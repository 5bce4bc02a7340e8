#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>

// The colours and the empty canvas every picture the program draws starts from, so the
// launcher's pictures and the quotation window's toolbar look like one program.
namespace tarvex::pictures {

inline const QColor kInkBlue(31, 78, 140);
// Cyan, magenta, yellow and black, as on a press sheet's colour bar.
inline const QColor kInks[] = {QColor(0, 160, 220), QColor(220, 30, 120), QColor(250, 210, 20), QColor(40, 40, 40)};

inline QPixmap blank(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace tarvex::pictures
