/*
 * Binds the controls of the book window's logic to Qt widgets, in both directions. Building walks
 * the form's placements, makes a widget for each and enters the pair in two hashes, one read from
 * control to widget, the other from widget to control. Changes in the form are written to the
 * widget with its signals blocked, while the user's edits and mouse events go back as guarded
 * property changes or raised user events. The size menu's view is offered each notification first
 * and keeps what is its own.
 */
#include "book_form_view.h"

#include "book/size_popup.h"
#include "context/widgets/control_binding.h"
#include "platform/widgets/window_keys.h"
#include "size_menu_view.h"
#include "spot_menu_view.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>

namespace tarvex {

namespace {

// A box's own limit when its control sets none.
constexpr int kNoTypingLimit = 32767;

// The help picture: a question mark in a blue disc.
QPixmap helpPicture(int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 90, 200));
    // The disc is inset by half a pixel on each side so that its smoothed edge stays inside the
    // picture: size 20 gives a disc 19 across, with the question mark 20 * 3 / 4 = 15 pixels high.
    painter.drawEllipse(QRectF(0.5, 0.5, size - 1.0, size - 1.0));
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(size * 3 / 4);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("?"));
    return picture;
}

} // namespace

// The window is the QObject parent, so Qt deletes this view with it. The logic is held by
// reference and must already be constructed, since its form and colours are read here.
BookFormView::BookFormView(BookCalculator& logic, QWidget& window, PopupService* popups, CursorPort* cursor)
    : QObject(&window), m_logic(logic), m_window(window), m_sizeMenu(new SizeMenuView(window, popups, cursor)),
      m_spotMenu(new SpotMenuView(window, logic.form(), logic.colours(), popups, cursor))
{
    // The callback receives the window's position in twips and opens the menu inside guarded, as
    // the combo's index change does.
    m_sizeMenu->attach(logic.sizeMenu(), [this](QPoint windowTwips) {
        m_logic.guarded(
            [&] { popUpSizeMenu(m_logic.sizeMenu(), windowTwips, m_sizeMenu->popups(), m_sizeMenu->cursor()); });
    });
}

void BookFormView::build()
{
    // Containers are made on demand by widgetFor, so a placement may name a container that comes
    // later in the list.
    for (const BookWindowForm::Placement& p : m_logic.form().placements())
        widgetFor(*p.control);
    m_window.setWindowTitle(m_logic.form().frmNxInput.caption());
}

// Returns the control's widget, making it at the first request. A missing container is made first
// by the same method, so a control nested two deep pulls in both its ancestors before it is
// created itself.
QWidget* BookFormView::widgetFor(FormControl& control)
{
    if (QWidget* made = m_widgets.value(&control)) return made;
    BookWindowForm& form = m_logic.form();
    // This control stands for the window itself: it gets no widget, and its caption goes to the
    // window title instead.
    if (&control == &form.frmNxInput) return nullptr;
    FormControl* container = form.containerOf(control);
    QWidget* parent = container != nullptr ? widgetFor(*container) : &m_window;
    QWidget* widget = create(control, parent);
    widget->setObjectName(control.objectName());
    // Both entries must be in place before applyAll below, because controlChanged finds the widget
    // through m_widgets and silently returns when there is none.
    m_widgets.insert(&control, widget);
    m_controls.insert(widget, &control);
    connectUserEdits(control, widget);
    // The test aid stays out of the Tab order, so that Tab never reaches it from the inputs.
    if (&control == &m_logic.testFeeder().Command1 || &control == &m_logic.testFeeder().Text1)
        widget->setFocusPolicy(Qt::NoFocus);
    // The swap image shows a flat border as the pointer moves over it.
    if (&control == &form.LeftRighe) widget->setMouseTracking(true);
    // The control may have received its values before it had a widget, so its state is shown in
    // one pass here; later changes arrive one property at a time.
    applyAll(control);
    return widget;
}

QWidget* BookFormView::create(FormControl& control, QWidget* parent)
{
    // The lists are pick-only: the offered counts alone.
    if (QWidget* widget = controlBinding::makeWidget(control.kind(), parent)) return widget;
    // Reached only for kinds that makeWidget answers with null.
    switch (control.kind()) {
    case ControlKind::Image: {
        auto* image = new QLabel(parent);
        image->setAlignment(Qt::AlignCenter);
        const BookWindowForm& form = m_logic.form();
        if (&control == &form.Image1) {
            image->setPixmap(helpPicture(20));
            return image;
        }
        // Image1 has returned above, so this chooses between Image2 and the remaining images,
        // which share the reload icon.
        const QStyle::StandardPixmap icon =
            &control == &form.Image2 ? QStyle::SP_FileDialogDetailedView : QStyle::SP_BrowserReload;
        image->setPixmap(image->style()->standardIcon(icon).pixmap(16, 16));
        return image;
    }
    case ControlKind::Label: {
        auto* label = new QLabel(parent);
        const BookWindowForm& form = m_logic.form();
        const bool button = &control == &form.CmdTest || &control == &form.CmdAnnel;
        label->setAlignment(button ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        return label;
    }
    case ControlKind::Frame:
        return new QFrame(parent);
    default:
        break;
    }
    // A kind not handled above still gets a plain widget, so that it can be placed and can hold
    // children.
    return new QWidget(parent);
}

// Chooses how the user's input reaches the control. takeEdits has the first say, and when it
// returns true nothing more is connected; otherwise combos and push buttons use their Qt signals,
// and labels and images, which have no click signal, use the event filter.
void BookFormView::connectUserEdits(FormControl& control, QWidget* widget)
{
    if (controlBinding::takeEdits(control, *widget, *this, controlBinding::Edits::AnyChange,
                                  [this](const auto& edit) { m_logic.guarded(edit); }))
        return;
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // Qt emits activated for a choice made by the user, even of the row already shown, and not
        // when code sets the index. The control takes the new index before Click is raised, so the
        // handler reads the row just picked.
        connect(combo, &QComboBox::activated, this, [this, &control, combo](int index) {
            m_logic.guarded([&] { control.setListIndex(index); });
            m_logic.raise(control, BookCalculator::UserEvent::Click);
            // Comes after the Click handler, which may have made the size pop-up due.
            m_sizeMenu->startTimerIfDue();
            QSignalBlocker block(combo);
            // The handler may have changed the index, so the combo is set from the control again:
            // if row 3 was picked and the control now says 1, the box shows row 1.
            combo->setCurrentIndex(control.listIndex());
        });
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        connect(button, &QPushButton::clicked, this,
                [this, &control] { m_logic.raise(control, BookCalculator::UserEvent::Click); });
    } else if (control.kind() == ControlKind::Label || control.kind() == ControlKind::Image) {
        widget->installEventFilter(this);
        if (m_logic.actsAsButton(control)) setLabelButton(*widget);
    }
}

// Turns mouse events on labels and images into user events. Moves are reported but passed on to
// the widget; left presses and releases are consumed; other buttons and other event types go to
// the default handling.
bool BookFormView::eventFilter(QObject* watched, QEvent* event)
{
    FormControl* control = m_controls.value(watched);
    // A widget whose control has been unloaded is no longer in the hash, though it may still
    // receive events until it is deleted.
    if (control == nullptr) return QObject::eventFilter(watched, event);
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    using Event = BookCalculator::UserEvent;
    if (mouse != nullptr && event->type() == QEvent::MouseMove) {
        m_logic.raise(*control, Event::MouseMove);
        return false;
    }
    if (mouse == nullptr || mouse->button() != Qt::LeftButton) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        m_logic.raise(*control, Event::MouseDown);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        // Qt sends the release to the widget that took the press, even when the pointer has left
        // it. On a label 60 by 20, a release at (70, 5) raises MouseUpElsewhere and no Click; one
        // at (30, 5) raises MouseUp and then Click.
        const bool over = static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
        m_logic.raise(*control, over ? Event::MouseUp : Event::MouseUpElsewhere);
        if (over) m_logic.raise(*control, Event::Click);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void BookFormView::applyAll(FormControl& control)
{
    // Order counts: Items must precede ListIndex, as a combo cannot select a row it does not have
    // yet. Visible comes last, so a control loaded while the window is open appears with its state
    // already set.
    for (ControlProperty p :
         {ControlProperty::Items, ControlProperty::Text, ControlProperty::ListIndex, ControlProperty::Value,
          ControlProperty::Caption, ControlProperty::Left, ControlProperty::ToolTip, ControlProperty::ForeColour,
          ControlProperty::Border, ControlProperty::ReadOnly, ControlProperty::MaxLength, ControlProperty::Enabled,
          ControlProperty::Visible})
        controlChanged(control, p);
}

void BookFormView::controlChanged(FormControl& control, ControlProperty property)
{
    if (m_sizeMenu->controlChanged(control, property)) return;
    if (&control == &m_logic.form().frmNxInput) {
        if (property == ControlProperty::Caption) m_window.setWindowTitle(control.caption());
        return;
    }
    QWidget* widget = m_widgets.value(&control);
    if (widget == nullptr) return;
    // Without the block, a value written by the logic would come back through the widget's signals
    // as if the user had entered it.
    QSignalBlocker block(widget);
    switch (property) {
    case ControlProperty::MaxLength:
        if (auto* box = qobject_cast<QLineEdit*>(widget))
            box->setMaxLength(control.maxLength() > 0 ? control.maxLength() : kNoTypingLimit);
        break;
    case ControlProperty::Focus:
        // The request is cleared once served, so a later Focus notification does not move the
        // focus again for the same request.
        if (m_logic.form().focusRequest()) {
            widget->setFocus();
            m_logic.form().clearFocusRequest();
        }
        break;
    case ControlProperty::Value:
    case ControlProperty::Border:
        controlBinding::show(control, *widget, property);
        // An image's value 1 is its pressed, three-dimensional border.
        if (auto* frame = qobject_cast<QFrame*>(widget)) {
            // Labels and images are both QLabel, hence QFrame, so they pass the cast; the
            // control's kind keeps the raised look to images.
            const bool raised = control.kind() == ControlKind::Image && control.value() == 1;
            frame->setFrameStyle(!control.hasBorder() ? QFrame::NoFrame
                                 : raised             ? QFrame::Panel | QFrame::Raised
                                                      : QFrame::Box | QFrame::Plain);
        }
        break;
    default:
        controlBinding::show(control, *widget, property);
        // A control the logic moved is reached where it now stands.
        if (property == ControlProperty::Left || property == ControlProperty::Top) requestReadingTabOrder(m_window);
        break;
    }
}

void BookFormView::elementLoaded(ControlArray& array, int index)
{
    if (m_sizeMenu->elementLoaded(array, index)) return;
    widgetFor(array.at(index));
    // A colour row takes its place in the Tab order once the rows are made and placed.
    requestReadingTabOrder(m_window);
}

// Both hash entries go before the control does, so no lookup can return a control that has gone.
// The widget is deleted later rather than at once because the unloading may have been set off from
// one of its own events.
void BookFormView::elementUnloading(ControlArray& array, int index)
{
    if (m_sizeMenu->elementUnloading(array, index)) return;
    FormControl& control = array.at(index);
    if (QWidget* widget = m_widgets.take(&control)) {
        m_controls.remove(widget);
        widget->deleteLater();
    }
}

} // namespace tarvex
