#pragma once

#include "support/qt_printers.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace tarvex::testing {

// The wizard's window as a user drives it: controls found by object name, buttons
// clicked with the mouse, boxes typed into.
class WizardWindow {
  public:
    explicit WizardWindow(QWidget& window) : m_window(window) {}

    QWidget& window() const { return m_window; }

    template <class Control = QWidget> Control* find(const QString& name) const
    {
        auto* control = m_window.findChild<Control*>(name);
        if (!control) ADD_FAILURE() << "no control " << name.toStdString();
        return control;
    }
    QAbstractButton* button(const QString& name) const { return find<QAbstractButton>(name); }
    QLineEdit* box(const QString& name) const { return find<QLineEdit>(name); }
    bool isChecked(const QString& name) const { return button(name)->isChecked(); }

    // Clicks near the left edge, where a check box or an option has its mark.
    void click(const QString& name) const
    {
        QAbstractButton* b = button(name);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    // Clicks a check box until it shows `on`.
    void setChecked(const QString& name, bool on) const
    {
        if (isChecked(name) != on) click(name);
    }
    void next(int times = 1) const
    {
        for (int i = 0; i < times; ++i)
            click(QStringLiteral("CmdNext"));
    }
    // From the current page on to "完成" and through it.
    void finish() const
    {
        while (button(QStringLiteral("CmdNext"))->text() != QStringLiteral("完成"))
            next();
        next();
    }
    // Selects the box's whole text and types over it; an empty text clears it.
    void type(const QString& name, const QString& text) const
    {
        QLineEdit* edit = box(name);
        edit->setFocus();
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, text);
    }

  private:
    QWidget& m_window;
};

} // namespace tarvex::testing
