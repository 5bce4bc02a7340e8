#pragma once

#include "book/book_colour_panel.h"
#include "popup_menu_view.h"

#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace tarvex {

// The spot-area menu "专色面积" of the book window's colour panels, as a QMenu of the window
// with one action per area. A spot count typed into row A or the cover row opens it beside
// the box, with the pointer moved there first. Without pop-ups and a pointer of its own (tests
// give them) the menu pops up as the window's QMenu and the screen's pointer moves.
class SpotMenuView final : public QObject {
  public:
    SpotMenuView(QWidget& window, BookWindowForm& form, ColourPanelModel& panel, PopupService* popups,
                 CursorPort* cursor);
    ~SpotMenuView() override;

    QMenu* menu() const { return m_view.menu(); }
    QAction* action(const FormControl& item) const { return m_view.action(item); }

    // Opens the menu beside `spotBox` and runs the choice; dismissed, the default stays.
    void open(FormControl& spotBox);

  private:
    BookWindowForm& m_form;
    ColourPanelModel& m_panel;
    PopupMenuView m_view;
};

} // namespace tarvex
