#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// Small helpers for building windows: each control gets its name, caption and place.
namespace tarvex {

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry);
QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, const QRect& geometry);

} // namespace tarvex
