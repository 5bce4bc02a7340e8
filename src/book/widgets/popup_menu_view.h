#pragma once

#include "context/popup_service.h"
#include "engine/form_controls.h"

#include <QHash>
#include <QPoint>
#include <memory>

class QAction;
class QMenu;
class QWidget;

namespace tarvex {

// A pop-up menu of a book window, shown beside one of its boxes: the menu control as a QMenu
// of the window with one action per item, named as the controls, that follows the items'
// captions and visibility and the items the logic loads and unloads. Without pop-ups and a
// pointer of its own (tests give them) the menu pops up as the window's QMenu and the
// screen's pointer moves. The QMenu belongs to the window.
class PopupMenuView {
  public:
    PopupMenuView(QWidget& window, PopupService* popups, CursorPort* cursor);
    PopupMenuView(const PopupMenuView&) = delete;
    PopupMenuView& operator=(const PopupMenuView&) = delete;
    ~PopupMenuView();

    PopupService& popups() { return *m_popups; }
    CursorPort& cursor() { return *m_cursor; }

    // Makes the QMenu of `menu` with one action for each of `items`.
    void attach(FormControl& menu, ControlArray& items);

    QMenu* menu() const { return m_qmenu; }
    QAction* action(const FormControl& item) const { return m_actions.value(&item); }

    // The window's outer top left on the screen, in twips, as the pointer's place is reckoned.
    QPoint windowTwips() const;

    // Follow the items: true when the control is the menu or one of its items.
    bool controlChanged(FormControl& control, ControlProperty property);
    bool elementLoaded(ControlArray& array, int index);
    bool elementUnloading(ControlArray& array, int index);

  private:
    void addItem(FormControl& item);

    QWidget& m_window;
    std::unique_ptr<PopupService> m_ownPopups;
    std::unique_ptr<CursorPort> m_ownCursor;
    PopupService* m_popups;
    CursorPort* m_cursor;
    FormControl* m_menuControl = nullptr;
    ControlArray* m_items = nullptr;
    QMenu* m_qmenu = nullptr;
    QHash<const FormControl*, QAction*> m_actions;
};

} // namespace tarvex
