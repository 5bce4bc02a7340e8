/*
 * Builds the dialog of supported sheet sizes around its own logic object and keeps the two in
 * step. The constructor makes the logic, then the widgets, then attaches the size menu, and only
 * after that starts observing the form and loads its defaults. From then on input runs the logic's
 * handlers through one error boundary, and what they change in the form comes back as
 * notifications that update the widgets. The size menu's view must exist before the logic, which
 * borrows its pop-up service and cursor.
 */
#include "frm_kfjc.h"

#include "context/widgets/control_binding.h"
#include "context/widgets/picture_palette.h"
#include "platform/prompt_service.h"
#include "platform/twips.h"
#include "platform/widgets/window_keys.h"
#include "size_menu_view.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSignalBlocker>

namespace tarvex {

namespace {

// The swap image: a piece standing and the same piece lying, with an arrow between them.
QPixmap swapPicture(QSize size)
{
    QPixmap pixmap = pictures::blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();
    p.setPen(QPen(pictures::kInkBlue, 1.2));
    p.setBrush(Qt::white);
    // Apart from the small fixed offset of this first piece, the drawing is laid out in fractions
    // of the size. At 40 by 30 the standing piece is 11.2 by 21 and the lying one 17.6 by 9.6.
    p.drawRect(QRectF(2.5, 3.5, w * 0.28, h * 0.7));
    p.drawRect(QRectF(w * 0.52, h * 0.5, w * 0.44, h * 0.32));
    QPainterPath arc;
    arc.moveTo(w * 0.28, h * 0.18);
    arc.quadTo(w * 0.72, h * 0.05, w * 0.74, h * 0.42);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pictures::kInks[1], 1.5));
    p.drawPath(arc);
    p.setBrush(pictures::kInks[1]);
    // The arrow's tip stops just above the lying piece, whose top edge is at half the height: at
    // height 30 the tip is at 14.4 and the edge at 15.
    p.drawPolygon(QPolygonF({QPointF(w * 0.74, h * 0.48), QPointF(w * 0.64, h * 0.32), QPointF(w * 0.84, h * 0.32)}));
    return pixmap;
}

} // namespace

FrmKFjC::FrmKFjC(PromptService& prompts, QWidget* parent, PopupService* popups, CursorPort* cursor)
    : QDialog(parent), m_prompts(prompts), m_sizeMenu(new SizeMenuView(*this, popups, cursor))
{
    setObjectName(QStringLiteral("frmKFjC"));
    setModal(true);
    // The logic takes both services by reference from the size menu's view, whether the caller
    // supplied them or the view made its own.
    m_logic = std::make_unique<SupportedSizes>(prompts, m_sizeMenu->popups(), m_sizeMenu->cursor());
    SupportedSizesForm& form = m_logic->form();

    setWindowTitle(form.frmKFjC.caption());
    setFixedSize(twipsToPixels(SupportedSizesForm::kClientWidth), twipsToPixels(SupportedSizesForm::kClientHeight));
    for (const SupportedSizesForm::Placement& placed : form.placements()) {
        // A container must come before its contents in the placements. If it did not, the lookup
        // would give null and the child would be created without a parent, as a window of its own.
        QWidget* parentWidget = placed.container ? m_widgets.value(placed.container) : this;
        QWidget* widget = create(*placed.control, parentWidget);
        widget->setObjectName(placed.control->objectName());
        m_widgets.insert(placed.control, widget);
        m_controls.insert(widget, placed.control);
        // Needs the entry in m_widgets made above, since the values are written through
        // controlChanged. The observer is not set yet, so this is how the form's initial state
        // reaches the widget.
        applyAll(*placed.control);
    }
    m_sizeMenu->attach(form.sizeMenu, [this](QPoint windowTwips) {
        act([this, windowTwips] { m_logic->Timer1_Timer(windowTwips); });
    });

    // Set before Form_Load, so that the defaults it writes are passed on to the widgets that
    // already exist.
    form.setObserver(this);
    act([this] { m_logic->Form_Load(); });
    // Its one button only leaves: Enter, meant for the size picked, closes nothing.
    setDefaultButton(*this);
    // Left to the end, when the widgets exist and Form_Load has run, because the order is taken
    // from where they stand.
    setReadingTabOrder(*this);
}

// The load, the timer tick, combo picks, check box edits and mouse handlers all pass through here,
// so that errors in any of them are treated alike.
void FrmKFjC::act(const std::function<void()>& handler)
{
    runShowingErrors(m_prompts, handler);
}

FrmKFjC::~FrmKFjC()
{
    // The hashes are declared after m_logic and so are destroyed before it. A notification sent
    // while the logic goes down would reach hashes that no longer exist.
    m_logic->form().setObserver(nullptr);
}

// Makes the widget for one control and connects its input. Position, caption and state are left to
// applyAll; only what the form does not carry, such as alignment and pictures, is set here.
QWidget* FrmKFjC::create(FormControl& control, QWidget* parent)
{
    SupportedSizesForm& form = m_logic->form();
    switch (control.kind()) {
    case ControlKind::ComboBox: {
        auto* combo = static_cast<QComboBox*>(controlBinding::makeWidget(control.kind(), parent));
        connect(combo, &QComboBox::activated, this, [this, &control, combo](int index) {
            act([&] {
                {
                    // Storing the index notifies this window, which writes it back to the combo;
                    // the block keeps the combo quiet meanwhile. It ends before ComKF_Click, so
                    // later changes by the handler are shown normally.
                    const QSignalBlocker block(combo);
                    control.setListIndex(index);
                }
                m_logic->ComKF_Click();
                // Follows the click handler, which is what makes the size pop-up due; asked
                // earlier, the timer would not start for this pick.
                m_sizeMenu->startTimerIfDue();
            });
        });
        return combo;
    }
    case ControlKind::CheckBox: {
        QWidget* box = controlBinding::makeWidget(control.kind(), parent);
        controlBinding::takeEdits(control, *box, *this, controlBinding::Edits::AnyChange,
                                  [this](const auto& edit) { act(edit); });
        return box;
    }
    case ControlKind::Image: {
        auto* image = new QLabel(parent);
        image->setAlignment(Qt::AlignCenter);
        // Four pixels less than the control leave two on each side for the border that shows the
        // pressed look: a control 40 pixels wide gets a picture 36 wide, centred.
        image->setPixmap(swapPicture(QSize(twipsToPixels(control.width()) - 4, twipsToPixels(control.height()) - 4)));
        image->installEventFilter(this);
        setLabelButton(*image);
        return image;
    }
    case ControlKind::PictureBox:
        return controlBinding::makeWidget(control.kind(), parent);
    case ControlKind::Frame:
        return new QGroupBox(parent);
    case ControlKind::CommandButton: {
        auto* button = static_cast<QPushButton*>(controlBinding::makeWidget(control.kind(), parent));
        // The window returns no result, so leaving by the button is the same as Escape.
        connect(button, &QPushButton::clicked, this, &QDialog::reject);
        return button;
    }
    case ControlKind::Label:
    default: {
        auto* label = new QLabel(parent);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        if (&control == &form.LabKFoK) {
            // A label acting as a button: pressed and released over it.
            label->setAlignment(Qt::AlignCenter);
            label->setCursor(Qt::PointingHandCursor);
            label->installEventFilter(this);
            setLabelButton(*label);
        }
        // The width and height figures are recognised by the array they belong to, not one by one.
        if (control.array() == &form.LabWH) label->setAlignment(Qt::AlignCenter);
        return label;
    }
    }
}

void FrmKFjC::applyAll(FormControl& control)
{
    // Items come before ListIndex, because the combo needs its rows before one can be selected.
    for (ControlProperty p :
         {ControlProperty::Items, ControlProperty::Text, ControlProperty::ListIndex, ControlProperty::Caption,
          ControlProperty::Value, ControlProperty::Left, ControlProperty::ToolTip, ControlProperty::Border,
          ControlProperty::Enabled, ControlProperty::Visible})
        controlChanged(control, p);
}

// Writes one changed property to its widget; the size menu's own controls are dealt with first.
// Showing a new ListIndex does not start another pick, because the combo is connected to
// activated, which Qt emits for the user's choices alone.
void FrmKFjC::controlChanged(FormControl& control, ControlProperty property)
{
    if (m_sizeMenu->controlChanged(control, property)) return;
    QWidget* widget = m_widgets.value(&control);
    if (widget == nullptr) return;
    controlBinding::show(control, *widget, property);
    // The frame depends on Value and Border together, so a change of either redraws it. With a
    // border, the swap image is raised at value 1 and has a plain line at 0; without one the value
    // makes no difference.
    if (property != ControlProperty::Value && property != ControlProperty::Border) return;
    if (auto* frame = qobject_cast<QFrame*>(widget); frame && !qobject_cast<QGroupBox*>(widget)) {
        // An image's pressed look is three-dimensional while the button is down; a picture
        // box's border is the sunken look of the label-button it holds.
        if (!control.hasBorder())
            frame->setFrameStyle(QFrame::NoFrame);
        else if (control.kind() == ControlKind::PictureBox)
            frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        else if (control.kind() == ControlKind::Image && control.value() == 1)
            frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        else
            frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
}

void FrmKFjC::elementLoaded(ControlArray& array, int index)
{
    // Only the size menu's array is followed while the window runs; the widgets of this window are
    // made once, from the placements.
    m_sizeMenu->elementLoaded(array, index);
}

void FrmKFjC::elementUnloading(ControlArray& array, int index)
{
    m_sizeMenu->elementUnloading(array, index);
}

const QTimer& FrmKFjC::sizeTimer() const
{
    return m_sizeMenu->timer();
}

void FrmKFjC::Timer1_Timer()
{
    m_sizeMenu->Timer1_Timer();
}

bool FrmKFjC::eventFilter(QObject* watched, QEvent* event)
{
    FormControl* control = m_controls.value(watched);
    // Moves, key presses and the rest go to the dialog's default handling; only presses and
    // releases on a known control continue.
    if (control == nullptr ||
        (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease))
        return QDialog::eventFilter(watched, event);
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
    SupportedSizesForm& form = m_logic->form();
    const bool down = event->type() == QEvent::MouseButtonPress;
    // The filter is installed on the swap image and on LabKFoK, so at most one of the two lines
    // acts. For LabKFoK the press and the release have separate handlers, and it is the release
    // that runs the size check.
    act([&] {
        if (control == &form.LeftRighe) down ? m_logic->LeftRighe_MouseDown() : m_logic->LeftRighe_MouseUp();
        if (control == &form.LabKFoK) down ? m_logic->LabKFoK_MouseDown() : m_logic->LabKFoK_MouseUp();
    });
    return true;
}

} // namespace tarvex
