/*
 * Builds a push button or label already owned by its parent widget, with its object name and pixel
 * geometry set.
 */
#include "widget_building.h"

#include <QLabel>
#include <QPushButton>

namespace tarvex {

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry)
{
    // Added to a parent already shown, it stays hidden until show() is called.
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1StringView(name));
    button->setGeometry(geometry);
    return button;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, const QRect& geometry)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1StringView(name));
    label->setGeometry(geometry);
    return label;
}

} // namespace tarvex
