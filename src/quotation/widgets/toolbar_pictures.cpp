/*
 * Paints each toolbar button at run time: toolbarButton makes a blank pixmap, works out one square
 * for the picture, lets a draw helper fill it and then writes the caption in a strip along the
 * bottom. The helpers size most of their shapes as fractions of that square, so a picture scales
 * with the button. The fills and outlines inside a picture go through shade, which makes an
 * unavailable button grey without a second set of drawings.
 */
#include "toolbar_pictures.h"

#include "context/widgets/picture_palette.h"

#include <QFont>
#include <QPainter>

namespace tarvex::pictures {

namespace {

// qGray weighs the channels into one brightness, and lighter(130) raises it by 30 percent: grey
// 100 becomes 130, while 200 would pass 255 and ends as white. Shapes therefore keep their
// contrast but look faded.
QColor shade(const QColor& colour, bool available)
{
    if (available) return colour;
    const int grey = qGray(colour.rgb());
    return QColor(grey, grey, grey).lighter(130);
}

void drawBox(QPainter& p, const QRectF& r, bool available)
{
    // A folding carton in three faces.
    const qreal d = r.width() * 0.22;
    // d is the depth of the box: the front leaves a strip of d free at the top and right, and the
    // top and side faces slant into it. They share corners with the front, so a change to one
    // polygon must be made in its neighbours too.
    QPolygonF front{
        {r.left(), r.top() + d}, {r.right() - d, r.top() + d}, {r.right() - d, r.bottom()}, {r.left(), r.bottom()}};
    QPolygonF top{{r.left(), r.top() + d}, {r.left() + d, r.top()}, {r.right(), r.top()}, {r.right() - d, r.top() + d}};
    QPolygonF side{
        {r.right() - d, r.top() + d}, {r.right(), r.top()}, {r.right(), r.bottom() - d}, {r.right() - d, r.bottom()}};
    p.setPen(QPen(shade(kInkBlue, available), 1.5));
    p.setBrush(shade(QColor(240, 200, 120), available));
    p.drawPolygon(front);
    p.setBrush(shade(QColor(250, 225, 160), available));
    p.drawPolygon(top);
    p.setBrush(shade(QColor(210, 165, 90), available));
    p.drawPolygon(side);
    p.setBrush(shade(kInks[1], available));
    p.drawEllipse(QPointF(r.left() + (r.width() - d) / 2, r.top() + d + (r.height() - d) / 2), d * 0.6, d * 0.6);
}

void drawBook(QPainter& p, const QRectF& r, bool available)
{
    const QRectF cover = r.adjusted(r.width() * 0.12, 0, -r.width() * 0.05, 0);
    p.setPen(QPen(shade(kInkBlue, available), 1.5));
    p.setBrush(shade(QColor(250, 250, 245), available));
    // The page block is the cover shifted 4 pixels right and down. It is painted first, so the
    // cover hides all but its right and lower edges.
    p.drawRect(cover.adjusted(4, 4, 4, 4));
    p.setBrush(shade(kInkBlue, available));
    p.drawRect(cover);
    p.setBrush(shade(kInks[2], available));
    p.drawRect(QRectF(cover.left() + cover.width() * 0.2, cover.top() + cover.height() * 0.25, cover.width() * 0.6,
                      cover.height() * 0.18));
    p.fillRect(QRectF(r.left(), r.top(), r.width() * 0.12, r.height()), shade(QColor(20, 50, 100), available));
}

void drawImposition(QPainter& p, const QRectF& r, bool available)
{
    // A press sheet with pieces laid out on it.
    p.setPen(QPen(shade(kInkBlue, available), 1.5));
    p.setBrush(shade(Qt::white, available));
    p.drawRect(r);
    const qreal w = r.width() / 3;
    const qreal h = r.height() / 2;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) {
            // i + j runs from 0 to 3, so pieces side by side or one above the other get different
            // inks.
            p.setBrush(shade(kInks[(i + j) % 4], available));
            p.drawRect(QRectF(r.left() + i * w + 3, r.top() + j * h + 3, w - 6, h - 6));
        }
}

void drawLibrary(QPainter& p, const QRectF& r, bool available)
{
    // A database drum with a price tag.
    const qreal cap = r.height() * 0.22;
    p.setPen(QPen(shade(kInkBlue, available), 1.5));
    p.setBrush(shade(QColor(120, 170, 220), available));
    // Bands are painted from the bottom up so that each one covers the upper rim of the band
    // below. With a height of 50, cap is 11, the bands start 13 apart and are 24 high, so the
    // lowest ends exactly at 26 + 24 = 50.
    for (int i = 2; i >= 0; --i) {
        const QRectF band(r.left(), r.top() + i * (r.height() - cap) / 3, r.width() * 0.8,
                          (r.height() - cap) / 3 + cap);
        p.drawRect(QRectF(band.left(), band.top() + cap / 2, band.width(), band.height() - cap));
        p.drawEllipse(QRectF(band.left(), band.bottom() - cap, band.width(), cap));
    }
    p.drawEllipse(QRectF(r.left(), r.top(), r.width() * 0.8, cap));
    p.setBrush(shade(kInks[2], available));
    p.drawEllipse(QPointF(r.right() - r.width() * 0.15, r.bottom() - r.height() * 0.2), r.width() * 0.16,
                  r.width() * 0.16);
}

} // namespace

QPixmap toolbarButton(ToolbarButton button, bool available, QSize size)
{
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal captionHeight = 18;
    // For an 80 by 80 button the side is min(80, 62) * 0.72 = 44.64, so the picture spans about
    // 10.7 to 55.3 vertically and stays clear of the caption, which starts at 62.
    const qreal side = qMin<qreal>(size.width(), size.height() - captionHeight) * 0.72;
    const QRectF picture((size.width() - side) / 2, (size.height() - captionHeight - side) / 2 + 2, side, side);
    const char* caption = "";
    switch (button) {
    case ToolbarButton::Packaging:
        drawBox(p, picture, available);
        caption = "包装计算";
        break;
    case ToolbarButton::Book:
        drawBook(p, picture, available);
        caption = "书版计算";
        break;
    case ToolbarButton::Imposition:
        drawImposition(p, picture, available);
        caption = "栎图宝";
        break;
    case ToolbarButton::PricingLibrary:
        drawLibrary(p, picture, available);
        caption = "定价档案库";
        break;
    }
    QFont font = p.font();
    font.setPixelSize(12);
    font.setBold(available);
    p.setFont(font);
    p.setPen(available ? kInkBlue : QColor(150, 150, 150));
    p.drawText(QRectF(0, size.height() - captionHeight, size.width(), captionHeight), Qt::AlignCenter,
               QString::fromUtf8(caption));
    return pixmap;
}

} // namespace tarvex::pictures
