/*
 * Turns mouse events on a label into two signals, one for movement and one for a left release.
 */
#include "topic_label.h"

#include "platform/widgets/window_keys.h"

#include <QMouseEvent>

namespace tarvex::helpViewer {

TopicLabel::TopicLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    // Without tracking, Qt sends move events only while a button is held, and plain hovering would
    // not emit moved.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setLabelButton(*this);
}

void TopicLabel::mouseMoveEvent(QMouseEvent* event)
{
    emit moved();
    QLabel::mouseMoveEvent(event);
}

void TopicLabel::mousePressEvent(QMouseEvent* event)
{
    // Taken, so that the release comes back to this label.
    event->accept();
}

void TopicLabel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit released();
}

} // namespace tarvex::helpViewer
