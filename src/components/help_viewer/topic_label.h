#pragma once

#include <QLabel>

namespace tarvex::helpViewer {

// A label that acts as a link: it tells when the mouse moves over it and when the
// left button is released over it (it acts on release, not on a click).
class TopicLabel : public QLabel {
    Q_OBJECT

  public:
    TopicLabel(const QString& text, QWidget* parent);

  signals:
    void moved();
    void released();

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace tarvex::helpViewer
