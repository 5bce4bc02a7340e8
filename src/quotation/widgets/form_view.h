#pragma once

#include "engine/quote_form.h"

#include <QFrame>
#include <QHash>
#include <QObject>
#include <vector>

class QAction;
class QKeyEvent;
class QMainWindow;
class QMenu;
class QTabBar;
class QTableView;

namespace tarvex {

class QuotationController;

// A tab control whose pages cover it whole, tab strip included, so that what stands on a
// page is placed from the control's top left as the window design counts; the strip lies
// on top of the pages.
class TabControlWidget final : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kStripPixels = 24;

    explicit TabControlWidget(QWidget* parent = nullptr);

    QTabBar* tabBar() const { return m_bar; }
    // A page; on a scrollable one, what stands below the control's lower edge is scrolled to.
    QWidget* addPage(const QString& caption, bool scrollable = false);
    QWidget* page(int index) const { return m_pages.at(static_cast<std::size_t>(index)); }
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    void setCurrent(int index);

  signals:
    void currentChanged(int index);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void layOutPages();
    // The widget that stands for a page on the control: the page, or the scroll area it is in.
    QWidget* holder(int index) const { return m_holders.at(static_cast<std::size_t>(index)); }

    QTabBar* m_bar;
    QFrame* m_panel;
    std::vector<QWidget*> m_pages;
    std::vector<QWidget*> m_holders;
};

// Shows the quotation window's form with widgets: one widget per control, named as the
// control ("strTxtYS_0"), placed in its container at the design's twips (15 to a pixel).
// Every change of the form reaches its widget, every edit of the user its control, and
// the user's clicks and mouse acts the logic's handlers.
class FormView final : public QObject, public QuoteFormObserver {
    Q_OBJECT

  public:
    // Height of a record grid's rows.
    static constexpr int kGridRowPixels = 18;

    FormView(QuotationController& logic, QMainWindow& window);

    // Creates the widgets of every control of the design.
    void build();

    QWidget* widget(const FormControl& control) const { return m_widgets.value(&control); }
    QAction* action(const FormControl& control) const { return m_actions.value(&control); }
    QMenu* menu(const FormControl& control) const { return m_menus.value(&control); }
    // The control a widget shows; nothing for a widget of none.
    FormControl* controlOf(const QObject* widget) const
    {
        return widget != nullptr ? m_controls.value(widget) : nullptr;
    }

    // While a grid is open, Tab and Shift+Tab pass over the controls it covers: the focus goes
    // to the next control in the Tab order that can be seen. False when no grid is open.
    bool focusPastOpenGrids(bool next);

    void controlChanged(FormControl& control, ControlProperty property) override;
    void elementLoaded(ControlArray& array, int index) override;
    void elementUnloading(ControlArray& array, int index) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* widgetFor(FormControl& control);
    QWidget* create(FormControl& control, QWidget* parent);
    QWidget* createGrid(FormControl& control, QWidget* parent);
    void createMenuItem(FormControl& control);
    void connectUserEdits(FormControl& control, QWidget* widget);
    void watchUserEvents(FormControl& control, QWidget* widget);
    // A grid takes from the keyboard what it takes from the mouse: Space on the highlighted row
    // is a click on it, Enter that click and then a double click, Escape the double click alone.
    bool gridKey(FormControl& control, QTableView& grid, const QKeyEvent& key);
    void applyAll(FormControl& control);
    TabControlWidget* tabControlOf(const FormControl& page) const;
    void applyPicture(FormControl& control, QWidget* widget);
    // The user changed a control: the change and its handlers run at the handler boundary.
    void userEdit(const std::function<void()>& edit);

    QuotationController& m_logic;
    QMainWindow& m_window;
    QWidget* m_central = nullptr;
    QHash<const FormControl*, QWidget*> m_widgets;
    QHash<const QObject*, FormControl*> m_controls;
    QHash<const FormControl*, QAction*> m_actions;
    QHash<const FormControl*, QMenu*> m_menus;
    // Widgets of unloaded array elements, by array and index.
    QHash<std::pair<const ControlArray*, int>, QWidget*> m_spares;
};

} // namespace tarvex
