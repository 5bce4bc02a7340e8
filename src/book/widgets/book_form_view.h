#pragma once

#include "book/book_calculator.h"
#include "context/popup_service.h"

#include <QHash>
#include <QObject>

class QWidget;

namespace tarvex {

class SizeMenuView;
class SpotMenuView;

// Shows the book window's form with widgets: one widget per control, named as the control
// ("txtBookInput_0"), placed in its container at the design's twips. Every change of the form
// reaches its widget; the user's edits reach their controls (text boxes as they change, check
// boxes as they toggle, option buttons as they are selected, the product 开 only when picked)
// and the label-buttons act when the mouse is released over them.
class BookFormView final : public QObject, public FormObserver {
    Q_OBJECT

  public:
    // Without `popups` and `cursor` the size and spot-area menus pop up as the window's own and
    // move the screen's pointer.
    BookFormView(BookCalculator& logic, QWidget& window, PopupService* popups = nullptr, CursorPort* cursor = nullptr);

    // Creates the widgets of every control the form places.
    void build();

    QWidget* widget(const FormControl& control) const { return m_widgets.value(&control); }
    SizeMenuView& sizeMenu() { return *m_sizeMenu; }
    SpotMenuView& spotMenu() { return *m_spotMenu; }

    void controlChanged(FormControl& control, ControlProperty property) override;
    void elementLoaded(ControlArray& array, int index) override;
    void elementUnloading(ControlArray& array, int index) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* widgetFor(FormControl& control);
    QWidget* create(FormControl& control, QWidget* parent);
    void connectUserEdits(FormControl& control, QWidget* widget);
    void applyAll(FormControl& control);

    BookCalculator& m_logic;
    QWidget& m_window;
    SizeMenuView* m_sizeMenu;
    SpotMenuView* m_spotMenu;
    QHash<const FormControl*, QWidget*> m_widgets;
    QHash<const QObject*, FormControl*> m_controls;
};

} // namespace tarvex
