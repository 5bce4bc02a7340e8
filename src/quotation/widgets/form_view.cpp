#include "form_view.h"

#include "context/widgets/control_binding.h"
#include "platform/twips.h"
#include "platform/widgets/window_keys.h"
#include "quotation/quotation_controller.h"

#include <QAction>
#include <QChildEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabBar>
#include <QTableView>
#include <QValidator>

#include <algorithm>
#include <optional>

namespace tarvex {

namespace {

// Limits what the user types, never what the program writes: a box may hold a longer
// text set by the program, and the user can still shorten it.
class TypingLimit final : public QValidator {
  public:
    TypingLimit(QLineEdit* box, int length) : QValidator(box), m_length(length), m_current(int(box->text().size()))
    {
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { m_current = int(text.size()); });
    }
    // The program is about to write a text of that length.
    void allow(int length) { m_current = length; }
    State validate(QString& input, int&) const override
    {
        return input.size() <= qMax(m_length, m_current) ? Acceptable : Invalid;
    }

  private:
    int m_length;
    int m_current; // what the box holds before the edit
};

// A frame whose border (and caption) can be taken away, as the window's frames can.
class FrameBox final : public QGroupBox {
  public:
    using QGroupBox::QGroupBox;
    void setBorder(bool border)
    {
        m_border = border;
        update();
    }

  protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (m_border) QGroupBox::paintEvent(event);
    }

  private:
    bool m_border = true;
};

// Tabs as wide as their captions and a little room, as the window's tab strips were drawn.
class CompactTabBar final : public QTabBar {
  public:
    using QTabBar::QTabBar;

  protected:
    QSize tabSizeHint(int index) const override
    {
        QSize size = QTabBar::tabSizeHint(index);
        size.setWidth(fontMetrics().horizontalAdvance(tabText(index)) + 24);
        return size;
    }
};

// A page that grows to hold what stands on it, inside a scroll area below the tab strip. The
// page is placed one strip higher in the area's content, so that its children keep the
// places counted from the control's top left.
class ScrollablePage final : public QWidget {
  public:
    ScrollablePage(QScrollArea* area, int strip) : QWidget(new QWidget), m_area(area), m_strip(strip)
    {
        QWidget* content = parentWidget();
        area->setFrameShape(QFrame::NoFrame);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setWidget(content);
        // The panel's frame shows through.
        area->viewport()->setAutoFillBackground(false);
        content->setAutoFillBackground(false);
        move(0, -strip);
    }

    // Makes the page as large as the area, or as what stands on it.
    void fit()
    {
        const int height = std::max(m_area->height() + m_strip, childrenRect().bottom() + 1 + m_strip);
        const int width = m_area->viewport()->width();
        resize(width, height);
        parentWidget()->resize(width, height - m_strip);
    }

  protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded) {
            if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
                child->installEventFilter(this);
        } else if (event->type() == QEvent::LayoutRequest) {
            m_fitPosted = false;
            fit();
        }
        return QWidget::event(event);
    }
    // A child moved, changed size, came or went: the page is fitted once the changes are made
    // (the requests of one pass of the event loop are one).
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            if (!m_fitPosted) QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
            m_fitPosted = true;
            break;
        default:
            break;
        }
        return QWidget::eventFilter(watched, event);
    }

  private:
    QScrollArea* m_area;
    int m_strip;
    bool m_fitPosted = false;
};

QPoint twipsOf(const QPointF& pixels)
{
    return {pixelsToTwips(int(pixels.x())), pixelsToTwips(int(pixels.y()))};
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TabControlWidget

TabControlWidget::TabControlWidget(QWidget* parent)
    : QWidget(parent), m_bar(new CompactTabBar(this)), m_panel(new QFrame(this))
{
    m_bar->setDrawBase(false);
    m_bar->setExpanding(false);
    m_bar->setFixedHeight(kStripPixels);
    m_panel->setFrameShape(QFrame::StyledPanel);
    m_panel->setFrameShadow(QFrame::Raised);
    connect(m_bar, &QTabBar::currentChanged, this, [this](int index) {
        for (int i = 0; i < pageCount(); ++i)
            holder(i)->setVisible(i == index);
        emit currentChanged(index);
    });
}

QWidget* TabControlWidget::addPage(const QString& caption, bool scrollable)
{
    QWidget* page = nullptr;
    if (scrollable) {
        auto* area = new QScrollArea(this);
        page = new ScrollablePage(area, kStripPixels);
        m_holders.push_back(area);
    } else {
        page = new QWidget(this);
        m_holders.push_back(page);
    }
    m_pages.push_back(page);
    m_bar->addTab(caption);
    layOutPages();
    holder(pageCount() - 1)->setVisible(m_bar->currentIndex() == pageCount() - 1);
    m_bar->raise();
    return page;
}

void TabControlWidget::layOutPages()
{
    for (int i = 0; i < pageCount(); ++i) {
        if (holder(i) == page(i)) {
            page(i)->setGeometry(rect());
        } else {
            holder(i)->setGeometry(0, kStripPixels, width(), std::max(0, height() - kStripPixels));
            static_cast<ScrollablePage*>(page(i))->fit();
        }
    }
}

void TabControlWidget::setCurrent(int index)
{
    m_bar->setCurrentIndex(index);
}

void TabControlWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_bar->setGeometry(0, 0, width(), kStripPixels);
    m_panel->setGeometry(0, kStripPixels - 1, width(), height() - kStripPixels + 1);
    layOutPages();
}

// ---------------------------------------------------------------------------------------------
// FormView

FormView::FormView(QuotationController& logic, QMainWindow& window) : QObject(&window), m_logic(logic), m_window(window)
{
}

void FormView::build()
{
    m_central = new QWidget(&m_window);
    m_central->setObjectName(QStringLiteral("centralWidget"));
    m_central->setFixedSize(twipsToPixels(TarvexForm::kClientWidth), twipsToPixels(TarvexForm::kClientHeight));
    m_window.setCentralWidget(m_central);
    for (const TarvexForm::Placement& p : m_logic.form().placements())
        widgetFor(*p.control);
    FormControl& title = m_logic.form().frmTarvex;
    m_window.setWindowTitle(title.caption());
}

QWidget* FormView::widgetFor(FormControl& control)
{
    if (QWidget* made = m_widgets.value(&control)) return made;
    if (control.kind() == ControlKind::MenuItem) {
        createMenuItem(control);
        return nullptr;
    }
    TarvexForm& form = m_logic.form();
    if (control.array() == &form.StatusBar2) {
        auto* panel = new QLabel(&m_window);
        m_window.statusBar()->addWidget(panel);
        m_widgets.insert(&control, panel);
        m_controls.insert(panel, &control);
        panel->setObjectName(control.objectName());
        applyAll(control);
        return panel;
    }
    FormControl* container = form.containerOf(control);
    QWidget* parent = m_central;
    if (container != nullptr) {
        QWidget* holder = widgetFor(*container);
        if (control.kind() == ControlKind::Tab) {
            auto* tabs = static_cast<TabControlWidget*>(holder);
            // The cost panels scroll when their rows are more than the page holds.
            const bool costPanel = control.array() == &form.SSTab1Tab && control.index() >= int(QuoteTab::Materials) &&
                                   control.index() <= int(QuoteTab::Prepress);
            QWidget* page = tabs->addPage(control.caption(), costPanel);
            page->setObjectName(control.objectName());
            m_widgets.insert(&control, page);
            m_controls.insert(page, &control);
            applyAll(control);
            return page;
        }
        parent = holder;
    }
    // An element loaded again takes the widget its predecessor left.
    QWidget* widget = control.array() != nullptr ? m_spares.take({control.array(), control.index()}) : nullptr;
    if (widget == nullptr) widget = create(control, parent);
    widget->setObjectName(control.objectName());
    m_widgets.insert(&control, widget);
    m_controls.insert(widget, &control);
    connectUserEdits(control, widget);
    watchUserEvents(control, widget);
    applyAll(control);
    return widget;
}

QWidget* FormView::create(FormControl& control, QWidget* parent)
{
    if (QWidget* widget = controlBinding::makeWidget(control.kind(), parent)) {
        // Only the surface-finish kind takes a typed text (a partial area); the other
        // lists offer their entries alone.
        if (auto* combo = qobject_cast<QComboBox*>(widget)) combo->setEditable(&control == &m_logic.form().StrComGy);
        return widget;
    }
    switch (control.kind()) {
    case ControlKind::Label:
    case ControlKind::Image: {
        auto* label = new QLabel(parent);
        label->setAlignment(control.kind() == ControlKind::Image ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        return label;
    }
    case ControlKind::Frame:
        return new FrameBox(parent);
    case ControlKind::TabControl:
        return new TabControlWidget(parent);
    case ControlKind::Grid:
        return createGrid(control, parent);
    default:
        break;
    }
    return new QWidget(parent);
}

QWidget* FormView::createGrid(FormControl& control, QWidget* parent)
{
    auto* grid = new QTableView(parent);
    // The records carry their own header column, and their row of field names stands in
    // the header, where it stays in sight while the records scroll.
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setFixedHeight(kGridRowPixels + 2);
    grid->horizontalHeader()->setSectionsClickable(false);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->verticalHeader()->setMinimumSectionSize(kGridRowPixels);
    grid->verticalHeader()->setDefaultSectionSize(kGridRowPixels);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid for the next control; the arrow keys move the highlight.
    grid->setTabKeyNavigation(false);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setWordWrap(false);
    grid->setTextElideMode(Qt::ElideNone);
    QAbstractItemModel* model = m_logic.gridModel(control);
    if (model == nullptr) return grid;
    grid->setModel(model);
    // Each column takes the width the model gives it.
    const auto applyWidths = [grid, model] {
        for (int c = 0; c < model->columnCount(); ++c)
            grid->setColumnWidth(c, model->headerData(c, Qt::Horizontal, Qt::SizeHintRole).toSize().width());
        if (model->rowCount() > 0) grid->setRowHidden(0, true);
    };
    connect(model, &QAbstractItemModel::modelReset, grid, applyWidths);
    applyWidths();
    // The highlight is on the current row however the row was reached: the keys move the
    // current cell in the header column too, whose cells are never selected, and a move there
    // leaves no row selected.
    const auto highlightCurrentRow = [grid, model] {
        const QModelIndex current = grid->currentIndex();
        const int last = model->columnCount() - 1;
        if (!current.isValid() || last < 1 || grid->selectionModel()->isSelected(model->index(current.row(), last)))
            return;
        grid->selectionModel()->select(
            QItemSelection(model->index(current.row(), 0), model->index(current.row(), last)),
            QItemSelectionModel::ClearAndSelect);
    };
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, grid, highlightCurrentRow);
    connect(grid->selectionModel(), &QItemSelectionModel::selectionChanged, grid, highlightCurrentRow);
    return grid;
}

void FormView::createMenuItem(FormControl& control)
{
    if (m_actions.contains(&control) || m_menus.contains(&control)) return;
    TarvexForm& form = m_logic.form();
    FormControl* parent = form.containerOf(control);
    bool hasItems = false;
    for (const TarvexForm::Placement& p : form.placements())
        hasItems = hasItems || p.container == &control;
    if (hasItems) {
        auto* menu = new QMenu(control.caption(), &m_window);
        menu->setObjectName(control.objectName());
        m_menus.insert(&control, menu);
        m_actions.insert(&control, menu->menuAction());
        m_controls.insert(menu->menuAction(), &control);
        // A pop-up menu is hidden in the menu bar: it stands only where it pops up.
        if (parent == nullptr && control.isVisible()) m_window.menuBar()->addMenu(menu);
        return;
    }
    auto* action = new QAction(control.caption(), &m_window);
    action->setObjectName(control.objectName());
    m_actions.insert(&control, action);
    m_controls.insert(action, &control);
    if (parent == nullptr) {
        m_window.menuBar()->addAction(action);
    } else {
        createMenuItem(*parent);
        m_menus.value(parent)->addAction(action);
    }
    connect(action, &QAction::triggered, this, [this, &control, action] {
        m_logic.raise(control, UserEvent::Click);
        QSignalBlocker block(action);
        action->setChecked(control.value() == 1);
    });
    applyAll(control);
}

void FormView::userEdit(const std::function<void()>& edit)
{
    m_logic.guarded(edit);
}

void FormView::connectUserEdits(FormControl& control, QWidget* widget)
{
    if (controlBinding::takeEdits(control, *widget, *this, controlBinding::Edits::UserActs,
                                  [this](const auto& edit) { userEdit(edit); }))
        return;
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        connect(combo, &QComboBox::activated, this, [this, &control, combo](int index) {
            // Choosing the entry already chosen changes nothing, but is a click all the same.
            const bool again = index == control.listIndex();
            userEdit([&] { control.setListIndex(index); });
            if (again) m_logic.raise(control, UserEvent::Click);
            QSignalBlocker block(combo);
            combo->setCurrentIndex(control.listIndex());
        });
        if (combo->isEditable())
            connect(combo->lineEdit(), &QLineEdit::textEdited, this,
                    [this, &control](const QString& text) { userEdit([&] { control.setText(text); }); });
    } else if (auto* tabs = qobject_cast<TabControlWidget*>(widget)) {
        connect(tabs, &TabControlWidget::currentChanged, this, [this, &control, tabs](int index) {
            userEdit([&] { control.setValue(index); });
            QSignalBlocker block(tabs);
            tabs->setCurrent(control.value());
        });
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        connect(button, &QPushButton::clicked, this, [this, &control] { m_logic.raise(control, UserEvent::Click); });
    } else if (auto* grid = qobject_cast<QTableView*>(widget)) {
        // A grid's value is the row the user clicked last, as its handlers read it.
        connect(grid, &QTableView::clicked, this, [this, &control](const QModelIndex& index) {
            userEdit([&] { control.setValue(index.row()); });
            m_logic.raise(control, UserEvent::Click);
        });
        connect(grid, &QTableView::doubleClicked, this,
                [this, &control] { m_logic.raise(control, UserEvent::DblClick); });
        grid->installEventFilter(this);
    }
}

bool FormView::gridKey(FormControl& control, QTableView& grid, const QKeyEvent& key)
{
    const bool space = key.key() == Qt::Key_Space;
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    const bool escape = key.key() == Qt::Key_Escape;
    if (!(space || enter || escape) || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    // A key held down acts once.
    if (key.isAutoRepeat()) return true;
    const QModelIndex current = grid.currentIndex();
    if ((space || enter) && current.isValid()) {
        userEdit([&] { control.setValue(current.row()); });
        m_logic.raise(control, UserEvent::Click);
    }
    // The grid closes as on a double click; the focus goes on from where it stood.
    if (enter || escape) m_logic.raise(control, UserEvent::DblClick);
    return true;
}

namespace {

// Whether one of the grids lies over the widget: the grid is shown above what stands in its
// container, the widget inside that container and meeting the grid's place.
bool underGrids(const std::vector<QWidget*>& grids, const QWidget& widget)
{
    for (QWidget* grid : grids) {
        QWidget* room = grid->parentWidget();
        if (grid == &widget || grid->isAncestorOf(&widget) || room == nullptr || !room->isAncestorOf(&widget)) continue;
        if (QRect(widget.mapTo(room, QPoint(0, 0)), widget.size()).intersects(grid->geometry())) return true;
    }
    return false;
}

} // namespace

bool FormView::focusPastOpenGrids(bool next)
{
    std::vector<QWidget*> open;
    for (auto it = m_widgets.cbegin(); it != m_widgets.cend(); ++it)
        if (it.key()->kind() == ControlKind::Grid && it.value()->isVisible()) open.push_back(it.value());
    if (open.empty()) return false;
    QWidget* from = m_window.focusWidget() != nullptr ? m_window.focusWidget() : &m_window;
    for (QWidget* w = next ? from->nextInFocusChain() : from->previousInFocusChain(); w != nullptr && w != from;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (!isTabStop(*w, m_window) || underGrids(open, *w)) continue;
        w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        break;
    }
    return true;
}

void FormView::watchUserEvents(FormControl& control, QWidget* widget)
{
    using enum UserEvent;
    const bool mouse = m_logic.handles(control, MouseDown) || m_logic.handles(control, MouseUp) ||
                       m_logic.handles(control, MouseMove) || m_logic.handles(control, DblClick) ||
                       m_logic.handles(control, LostFocus);
    if (!mouse && !(control.kind() == ControlKind::Tab && m_logic.handles(m_logic.form().SSTab1, MouseMove))) return;
    widget->installEventFilter(this);
    if (m_logic.handles(control, MouseMove) || control.kind() == ControlKind::Tab) widget->setMouseTracking(true);
    // A label or picture pressed and released as a button is one for the keyboard too.
    if (qobject_cast<QLabel*>(widget) && (m_logic.handles(control, MouseDown) || m_logic.handles(control, MouseUp)))
        setLabelButton(*widget);
}

bool FormView::eventFilter(QObject* watched, QEvent* event)
{
    FormControl* control = m_controls.value(watched);
    if (control == nullptr) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto* grid = qobject_cast<QTableView*>(watched);
        return grid != nullptr && gridKey(*control, *grid, *static_cast<QKeyEvent*>(event));
    }
    // Moving over a page of the tab control is moving over the tab control.
    if (control->kind() == ControlKind::Tab && control->array() == &m_logic.form().SSTab1Tab)
        control = &m_logic.form().SSTab1;
    std::optional<UserEvent> kind;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        kind = UserEvent::MouseDown;
        break;
    case QEvent::MouseButtonRelease:
        kind = UserEvent::MouseUp;
        break;
    case QEvent::MouseMove:
        kind = UserEvent::MouseMove;
        break;
    case QEvent::MouseButtonDblClick:
        kind = UserEvent::DblClick;
        break;
    case QEvent::FocusOut: {
        // The focus leaving for another control of the window; not the window losing it to a
        // message box, a menu or another program, which comes back to the same control.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return QObject::eventFilter(watched, event);
        kind = UserEvent::LostFocus;
        break;
    }
    default:
        break;
    }
    if (!kind || !m_logic.handles(*control, *kind)) return QObject::eventFilter(watched, event);
    MouseInput input;
    if (event->type() != QEvent::FocusOut) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        input.leftButton = (mouse->button() | mouse->buttons()) & Qt::LeftButton;
        input.at = twipsOf(mouse->position());
    }
    m_logic.raise(*control, *kind, input);
    // Labels and pictures act as buttons; boxes keep their own handling too.
    return qobject_cast<QLabel*>(watched) != nullptr || qobject_cast<QFrame*>(watched) != nullptr;
}

void FormView::applyAll(FormControl& control)
{
    for (ControlProperty p :
         {ControlProperty::Items, ControlProperty::Text, ControlProperty::ListIndex, ControlProperty::Value,
          ControlProperty::Caption, ControlProperty::Left, ControlProperty::Picture, ControlProperty::ToolTip,
          ControlProperty::ReadOnly, ControlProperty::BackColour, ControlProperty::MaxLength, ControlProperty::Border,
          ControlProperty::Underline, ControlProperty::Enabled, ControlProperty::Visible})
        controlChanged(control, p);
}

void FormView::controlChanged(FormControl& control, ControlProperty property)
{
    if (&control == &m_logic.form().frmTarvex) {
        if (property == ControlProperty::Caption) m_window.setWindowTitle(control.caption());
        return;
    }
    if (QAction* action = m_actions.value(&control)) {
        QSignalBlocker block(action);
        switch (property) {
        case ControlProperty::Caption:
            action->setText(control.caption());
            break;
        case ControlProperty::Enabled:
            action->setEnabled(control.isEnabled());
            break;
        case ControlProperty::Visible:
            if (m_logic.form().containerOf(control) != nullptr) action->setVisible(control.isVisible());
            break;
        case ControlProperty::Value:
            action->setCheckable(action->isCheckable() || control.value() != 0);
            action->setChecked(control.value() == 1);
            break;
        default:
            break;
        }
        return;
    }
    QWidget* widget = m_widgets.value(&control);
    if (widget == nullptr) return;
    QSignalBlocker block(widget);
    const bool tab = control.kind() == ControlKind::Tab;
    switch (property) {
    case ControlProperty::Text:
        if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            if (auto* limit = const_cast<TypingLimit*>(dynamic_cast<const TypingLimit*>(box->validator())))
                limit->allow(int(control.text().size()));
            if (box->text() != control.text()) {
                box->setText(control.text());
                // A text the program writes is read from its start, as a long price is.
                box->setCursorPosition(0);
            }
        } else {
            controlBinding::show(control, *widget, property);
        }
        break;
    case ControlProperty::Value:
        if (auto* tabs = qobject_cast<TabControlWidget*>(widget))
            tabs->setCurrent(control.value());
        else
            controlBinding::show(control, *widget, property);
        break;
    case ControlProperty::Caption:
        if (tab)
            tabControlOf(control)->tabBar()->setTabText(control.index(), control.caption());
        else
            controlBinding::show(control, *widget, property);
        break;
    case ControlProperty::Enabled:
        if (tab)
            tabControlOf(control)->tabBar()->setTabEnabled(control.index(), control.isEnabled());
        else
            controlBinding::show(control, *widget, property);
        break;
    case ControlProperty::Visible:
        if (!tab && control.array() != &m_logic.form().StatusBar2) widget->setVisible(control.isVisible());
        // A grid comes up over whatever lies beneath it.
        if (control.kind() == ControlKind::Grid && control.isVisible()) widget->raise();
        break;
    case ControlProperty::Left:
    case ControlProperty::Top:
    case ControlProperty::Width:
    case ControlProperty::Height:
        if (control.array() == &m_logic.form().StatusBar2)
            widget->setFixedWidth(twipsToPixels(control.width()));
        else if (!tab)
            widget->setGeometry(twipsRect(control.left(), control.top(), control.width(), control.height()));
        if (property == ControlProperty::Width || property == ControlProperty::Height) applyPicture(control, widget);
        // A control moved by the logic (a row of inputs laid out anew) is reached where it now stands.
        if (property == ControlProperty::Left || property == ControlProperty::Top) requestReadingTabOrder(m_window);
        break;
    case ControlProperty::Picture:
        applyPicture(control, widget);
        break;
    case ControlProperty::Focus:
        if (const auto& request = m_logic.form().focusRequest()) {
            widget->setFocus();
            if (auto* box = qobject_cast<QLineEdit*>(widget); box && request->selectAll) {
                box->selectAll();
                // Asked while the box is being left, its own focus-out that follows drops the
                // selection: selected again once that is done.
                QMetaObject::invokeMethod(
                    box, [box] { box->selectAll(); }, Qt::QueuedConnection);
            }
            m_logic.form().clearFocusRequest();
        }
        break;
    case ControlProperty::MaxLength:
        if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            delete box->validator();
            box->setValidator(control.maxLength() > 0 ? new TypingLimit(box, control.maxLength()) : nullptr);
        }
        break;
    case ControlProperty::Border:
        if (auto* frame = dynamic_cast<FrameBox*>(widget))
            frame->setBorder(control.hasBorder());
        else if (auto* plain = qobject_cast<QFrame*>(widget))
            plain->setFrameStyle(control.hasBorder() ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
        break;
    default:
        // Lists, tool tips, colours, underline and read-only boxes.
        controlBinding::show(control, *widget, property);
        break;
    }
}

TabControlWidget* FormView::tabControlOf(const FormControl& page) const
{
    return static_cast<TabControlWidget*>(m_widgets.value(m_logic.form().containerOf(page)));
}

void FormView::applyPicture(FormControl& control, QWidget* widget)
{
    auto* image = qobject_cast<QLabel*>(widget);
    if (image == nullptr || control.kind() != ControlKind::Image) return;
    if (control.picture().isEmpty()) {
        // Pictures the window draws itself stay; a picture file taken away clears the image.
        if (image->property("pictureFile").toBool()) image->clear();
        image->setProperty("pictureFile", false);
        return;
    }
    QPixmap picture(control.picture());
    // A picture larger than its place is shown whole, smaller; a smaller one as it is.
    if (picture.width() > image->width() || picture.height() > image->height())
        picture = picture.scaled(image->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    image->setPixmap(picture);
    image->setProperty("pictureFile", true);
}

void FormView::elementLoaded(ControlArray& array, int index)
{
    widgetFor(array.at(index));
    // A row of a panel takes its place in the Tab order once the panel is filled and placed.
    requestReadingTabOrder(m_window);
}

void FormView::elementUnloading(ControlArray& array, int index)
{
    FormControl& control = array.at(index);
    QWidget* widget = m_widgets.take(&control);
    if (widget == nullptr) return;
    m_controls.remove(widget);
    widget->hide();
    // Kept for the element loaded next at this index: a calculation unloads and loads the rows
    // of every cost panel, and making their widgets anew each time is most of its cost.
    disconnect(widget, nullptr, this, nullptr);
    widget->removeEventFilter(this);
    widget->setObjectName(QString());
    m_spares.insert({&array, index}, widget);
}

} // namespace tarvex
