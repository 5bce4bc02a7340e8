#pragma once

#include "book/book_colour_panel.h"
#include "context/popup_service.h"

#include <QHash>
#include <QObject>
#include <memory>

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

    QMenu* menu() const { return m_menu; }
    QAction* action(const FormControl& item) const { return m_actions.value(&item); }

    // Opens the menu beside `spotBox` and runs the choice; dismissed, the default stays.
    void open(FormControl& spotBox);

  private:
    QWidget& m_window;
    BookWindowForm& m_form;
    ColourPanelModel& m_panel;
    std::unique_ptr<PopupService> m_ownPopups;
    std::unique_ptr<CursorPort> m_ownCursor;
    PopupService* m_popups;
    CursorPort* m_cursor;
    QMenu* m_menu = nullptr;
    QHash<const FormControl*, QAction*> m_actions;
};

} // namespace tarvex
