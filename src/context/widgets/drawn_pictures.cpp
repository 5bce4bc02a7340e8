/*
 * Paints the start-up pictures with QPainter at whatever size the caller asks for. Each picture
 * begins as a transparent canvas from blank and is built up from back to front, so the order of
 * the drawing calls decides what covers what. The main shapes scale with the size, while margins
 * and line widths are fixed pixels. The launcher background and the about banner share the heading
 * band, and the banner also uses a small copy of the printed sheets.
 */
#include "drawn_pictures.h"

#include "picture_palette.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace tarvex::pictures {

namespace {

const QColor kPaper(247, 249, 252);

// Sized in pixels, not points, so the text keeps its proportion to the picture whatever the
// screen's resolution.
QFont titleFont(int pixelSize, bool bold)
{
    QFont font;
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void colourBar(QPainter& p, const QRectF& area)
{
    // One equal part for each entry of kInks: an area 100 wide has bars starting at 0, 25, 50 and
    // 75.
    const qreal w = area.width() / 4;
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRectF(area.left() + i * w, area.top(), w, area.height()), kInks[i]);
}

// A band of ink blue with the colour bar beneath it.
void headingBand(QPainter& p, const QRectF& area, qreal barHeight)
{
    QLinearGradient heading(area.topLeft(), area.topRight());
    heading.setColorAt(0, kInkBlue);
    heading.setColorAt(1, QColor(52, 112, 181));
    p.fillRect(area, heading);
    // The bar lies below `area`, not inside it, so the caller must leave barHeight free there.
    colourBar(p, QRectF(area.left(), area.bottom(), area.width(), barHeight));
}

} // namespace

QPixmap launcherBackground(QSize size)
{
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(QPointF(0, 0), QSizeF(size));

    QLinearGradient paper(all.topLeft(), all.bottomLeft());
    paper.setColorAt(0, kPaper);
    paper.setColorAt(1, QColor(214, 226, 240));
    p.fillRect(all, paper);

    // The heading band with the program's name.
    const qreal band = size.height() * 0.2;
    headingBand(p, QRectF(0, 0, all.width(), band), 3);

    p.setPen(Qt::white);
    // Text sizes follow the band: a picture 400 high has a band of 80, a name of 44 pixels and a
    // tagline of 20 (20.8 cut down).
    p.setFont(titleFont(int(band * 0.55), true));
    p.drawText(QRectF(18, 0, all.width() / 2, band), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("栎价通"));
    p.setFont(titleFont(int(band * 0.26), false));
    p.drawText(QRectF(all.width() / 2, 0, all.width() / 2 - 16, band), Qt::AlignVCenter | Qt::AlignRight,
               QStringLiteral("印刷报价 · 定价标准库"));

    // A soft rule above the bottom row of buttons, and a thin frame round the window.
    p.setPen(QPen(QColor(170, 188, 210), 1));
    p.drawLine(QPointF(16, size.height() * 0.8), QPointF(all.width() - 16, size.height() * 0.8));
    p.setPen(QPen(kInkBlue, 2));
    p.setBrush(Qt::NoBrush);
    // The 2-pixel pen is centred on the rectangle's edge; without the inset of 1 its outer half
    // would fall off the picture.
    p.drawRect(all.adjusted(1, 1, -1, -1));
    return pixmap;
}

QPixmap enterButton(QSize size)
{
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The circle fits the shorter side, with 3 pixels left for its outline: in 60 by 40, d is 34
    // and the circle starts at (13, 3).
    const qreal d = qMin(size.width(), size.height()) - 6;
    const QRectF circle((size.width() - d) / 2, (size.height() - d) / 2, d, d);
    QLinearGradient fill(circle.topLeft(), circle.bottomLeft());
    fill.setColorAt(0, QColor(72, 170, 96));
    fill.setColorAt(1, QColor(34, 120, 60));
    p.setPen(QPen(QColor(25, 90, 45), 1.5));
    p.setBrush(fill);
    p.drawEllipse(circle);

    // An arrow pointing right.
    const QPointF c = circle.center();
    const qreal r = d / 2;
    // Seven points, clockwise from the shaft's top left corner, in parts of the radius, so the
    // arrow grows with the circle and stays inside it.
    QPainterPath arrow;
    arrow.moveTo(c.x() - r * 0.45, c.y() - r * 0.14);
    arrow.lineTo(c.x() + r * 0.05, c.y() - r * 0.14);
    arrow.lineTo(c.x() + r * 0.05, c.y() - r * 0.42);
    arrow.lineTo(c.x() + r * 0.52, c.y());
    arrow.lineTo(c.x() + r * 0.05, c.y() + r * 0.42);
    arrow.lineTo(c.x() + r * 0.05, c.y() + r * 0.14);
    arrow.lineTo(c.x() - r * 0.45, c.y() + r * 0.14);
    arrow.closeSubpath();
    // The dark green pen of the circle is still set and would outline the arrow.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(arrow);
    return pixmap;
}

QPixmap exitButton(QSize size)
{
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(2, 2, -2, -2);
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, QColor(236, 240, 245));
    fill.setColorAt(1, QColor(205, 214, 226));
    p.setPen(QPen(QColor(150, 165, 185), 1));
    p.setBrush(fill);
    p.drawRoundedRect(box, 5, 5);

    // A power sign, then the word.
    const qreal r = box.height() * 0.26;
    const QPointF c(box.left() + box.height() * 0.55, box.center().y());
    p.setPen(QPen(QColor(190, 40, 40), 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. From 120 the arc
    // runs 300 degrees round to 60, leaving a gap at the top for the upright line.
    p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 120 * 16, 300 * 16);
    p.drawLine(QPointF(c.x(), c.y() - r * 1.2), QPointF(c.x(), c.y() - r * 0.1));

    p.setPen(QColor(60, 60, 60));
    // Never below 10 pixels, to stay readable: a box 20 high would give 9.
    p.setFont(titleFont(qMax(10, int(box.height() * 0.45)), false));
    // The word is centred in the space right of the sign, not in the whole button.
    p.drawText(QRectF(c.x() + r + 2, box.top(), box.right() - c.x() - r - 2, box.height()), Qt::AlignCenter,
               QStringLiteral("退出"));
    return pixmap;
}

QPixmap printedSheets(QSize size)
{
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width() * 0.62;
    const qreal h = size.height() * 0.72;
    // Three sheets fanned out, the front one printed.
    for (int i = 2; i >= 0; --i) {
        // Counting down draws the rearmost sheet first. At a width of 100 the sheets start at 28,
        // 18 and 8, and the rearmost ends at 90, still inside the picture.
        const QRectF sheet(size.width() * 0.08 + i * size.width() * 0.1,
                           size.height() * 0.06 + i * size.height() * 0.06, w, h);
        p.setPen(QPen(QColor(140, 155, 175), 1));
        p.setBrush(i == 0 ? Qt::white : QColor(232, 238, 246));
        p.drawRect(sheet);
        if (i != 0) continue;
        colourBar(p, QRectF(sheet.left() + 3, sheet.bottom() - 7, sheet.width() - 6, 4));
        p.setPen(QPen(QColor(120, 135, 160), 1.2));
        for (int line = 0; line < 4; ++line) {
            // The 18 keeps the lines clear of the colour bar: on a sheet 58 high they lie 7, 17,
            // 27 and 37 below its top, and the bar starts at 51. The last line is shorter, like
            // the end of a paragraph.
            const qreal y = sheet.top() + 7 + line * (sheet.height() - 18) / 4;
            p.drawLine(QPointF(sheet.left() + 5, y), QPointF(sheet.right() - (line == 3 ? 12 : 5), y));
        }
    }
    return pixmap;
}

QPixmap aboutBanner(QSize size)
{
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(QPointF(0, 0), QSizeF(size));
    // The band gives up 4 pixels of height so that its colour bar fits within the banner.
    headingBand(p, all.adjusted(0, 0, 0, -4), 4);
    // Centred in the band above the bar: a banner 80 high puts the 56-pixel sheets at 10. They end
    // at 66 across, before the name at 80.
    p.drawPixmap(QPointF(14, (all.height() - 4 - 56) / 2), printedSheets(QSize(52, 56)));

    p.setPen(Qt::white);
    p.setFont(titleFont(int(all.height() * 0.38), true));
    p.drawText(QRectF(80, 0, all.width() / 2, all.height() - 4), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("栎价通"));
    p.setFont(titleFont(int(all.height() * 0.18), false));
    p.drawText(QRectF(all.width() / 2, 0, all.width() / 2 - 20, all.height() - 4), Qt::AlignVCenter | Qt::AlignRight,
               QStringLiteral("印刷报价 · 定价标准库 · 报价清单"));
    return pixmap;
}

} // namespace tarvex::pictures
