/*
 * Carries state between a form control and the Qt widget that stands for it, in both directions.
 * One function builds the widget, show copies a single property from control to widget, and
 * takeEdits connects the widget's signals so that edits travel through the window's boundary into
 * the control. The widget's type is found by qobject_cast, so a property meant for another type of
 * widget is passed over. Signal blockers keep the two directions from feeding each other.
 */
#include "control_binding.h"

#include "platform/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <optional>

namespace tarvex::controlBinding {

namespace {

// A colour of the design; nothing for the desktop's own colours of boxes and labels,
// which the widgets keep.
std::optional<QColor> designColour(quint32 colour)
{
    switch (colour) {
    case formColour::WindowBackground:
    case formColour::WindowText:
    case formColour::ButtonFace:
    case formColour::ButtonText:
        return std::nullopt;
    case formColour::AppWorkspace:
        return QColor(128, 128, 128);
    default:
        // With the top bit set the number is no plain colour, and the widget keeps its own.
        // Otherwise red is the low byte, then green, then blue: 0x0000FF gives QColor(255, 0, 0).
        if (colour & 0x80000000u) return std::nullopt;
        return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
    }
}

void showColours(const FormControl& control, QWidget& widget)
{
    // Starts from the application's palette, not the widget's present one, so a design colour
    // shown earlier does not linger once the control has none.
    QPalette palette = QApplication::palette(&widget);
    const bool entry = qobject_cast<QLineEdit*>(&widget) != nullptr || qobject_cast<QComboBox*>(&widget) != nullptr;
    const std::optional<QColor> back = designColour(control.backColour());
    const std::optional<QColor> fore = designColour(control.foreColour());
    if (back) palette.setColor(entry ? QPalette::Base : QPalette::Window, *back);
    // Widgets read their text colour from different roles: labels from WindowText, line edits from
    // Text, push buttons from ButtonText.
    if (fore) {
        palette.setColor(QPalette::WindowText, *fore);
        palette.setColor(QPalette::Text, *fore);
        palette.setColor(QPalette::ButtonText, *fore); // the text of a drop-down list
    }
    // A plain widget such as a label paints its Window colour only with this on. Entry boxes paint
    // Base themselves.
    widget.setAutoFillBackground(back.has_value() && !entry);
    widget.setPalette(palette);
}

} // namespace

// A widget made with a parent is deleted by Qt along with it; without one it belongs to the
// caller.
QWidget* makeWidget(ControlKind kind, QWidget* parent)
{
    switch (kind) {
    case ControlKind::TextBox:
        return new QLineEdit(parent);
    case ControlKind::ComboBox:
        return new QComboBox(parent);
    case ControlKind::CheckBox:
        return new QCheckBox(parent);
    case ControlKind::OptionButton: {
        auto* option = new QRadioButton(parent);
        // Left on, Qt would group all the radio buttons of one parent and refuse to untick the
        // selected one from code.
        option->setAutoExclusive(false);
        return option;
    }
    case ControlKind::CommandButton:
        return new QPushButton(parent);
    case ControlKind::PictureBox:
        return new QFrame(parent);
    default:
        return nullptr;
    }
}

void show(const FormControl& control, QWidget& widget, ControlProperty property)
{
    // The setters below emit textChanged and toggled, which takeEdits listens to under
    // Edits::AnyChange; unblocked, showing a value would write it back to the control.
    const QSignalBlocker block(&widget);
    auto* combo = qobject_cast<QComboBox*>(&widget);
    switch (property) {
    case ControlProperty::Text:
        if (auto* box = qobject_cast<QLineEdit*>(&widget)) {
            // setText moves the cursor to the end and drops the undo history even for an equal
            // text, so it is skipped then.
            if (box->text() != control.text()) box->setText(control.text());
        } else if (combo != nullptr) {
            // The index goes first, because selecting an item overwrites the edit text; the
            // control's own text, which may match no item, follows.
            combo->setCurrentIndex(control.listIndex());
            if (combo->isEditable() && combo->currentText() != control.text()) combo->setEditText(control.text());
        }
        break;
    case ControlProperty::Items:
        if (combo != nullptr) {
            combo->clear();
            combo->addItems(control.items());
            // Qt selects the first item added to an empty list, so the index must be set again
            // after filling; -1 leaves nothing selected.
            combo->setCurrentIndex(control.listIndex());
            if (combo->isEditable()) combo->setEditText(control.text());
        }
        break;
    case ControlProperty::ListIndex:
        if (combo != nullptr) {
            combo->setCurrentIndex(control.listIndex());
            if (combo->isEditable()) combo->setEditText(control.text());
        }
        break;
    case ControlProperty::Value:
        // Tested before QAbstractButton, from which QCheckBox derives, or a 2 would untick the
        // box. On an option button anything but 1 unticks.
        if (auto* check = qobject_cast<QCheckBox*>(&widget); check && control.value() == 2) {
            check->setTristate(true);
            check->setCheckState(Qt::PartiallyChecked);
        } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
            button->setChecked(control.value() == 1);
        }
        break;
    case ControlProperty::Caption:
        if (auto* label = qobject_cast<QLabel*>(&widget)) {
            if (control.kind() != ControlKind::Image) label->setText(control.caption());
        } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
            button->setText(control.caption());
        } else if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
            group->setTitle(control.caption());
        }
        break;
    case ControlProperty::Enabled:
        widget.setEnabled(control.isEnabled());
        break;
    case ControlProperty::Visible:
        widget.setVisible(control.isVisible());
        break;
    case ControlProperty::Left:
    case ControlProperty::Top:
    case ControlProperty::Width:
    case ControlProperty::Height:
        // Any of the four sets the whole rectangle from the control's current values.
        widget.setGeometry(twipsRect(control.left(), control.top(), control.width(), control.height()));
        break;
    case ControlProperty::ToolTip:
        widget.setToolTip(control.toolTip());
        break;
    case ControlProperty::BackColour:
    case ControlProperty::ForeColour:
        showColours(control, widget);
        break;
    case ControlProperty::Underline:
        if (widget.font().underline() != control.isUnderlined()) {
            QFont font = widget.font();
            font.setUnderline(control.isUnderlined());
            widget.setFont(font);
        }
        break;
    case ControlProperty::ReadOnly:
        if (auto* box = qobject_cast<QLineEdit*>(&widget)) box->setReadOnly(control.isReadOnly());
        break;
    case ControlProperty::Picture:
    case ControlProperty::Focus:
    case ControlProperty::MaxLength:
    case ControlProperty::Border:
        break;
    }
}

// The handlers keep a reference to `control`, so it must outlive the connections.
bool takeEdits(FormControl& control, QWidget& widget, QObject& receiver, Edits edits, EditBoundary boundary)
{
    const bool any = edits == Edits::AnyChange;
    if (auto* box = qobject_cast<QLineEdit*>(&widget)) {
        QObject::connect(box, any ? &QLineEdit::textChanged : &QLineEdit::textEdited, &receiver,
                         [boundary, &control](const QString& text) { boundary([&] { control.setText(text); }); });
        return true;
    }
    if (auto* check = qobject_cast<QCheckBox*>(&widget)) {
        QObject::connect(check, any ? &QCheckBox::toggled : &QCheckBox::clicked, &receiver,
                         [boundary, &control, check](bool ticked) {
                             boundary([&] { control.setValue(ticked ? 1 : 0); });
                             // If a handler refused the tick, isTicked() is false and the box is
                             // cleared again. Without the block, that would count as another edit
                             // under AnyChange.
                             const QSignalBlocker block(check);
                             check->setChecked(control.isTicked());
                         });
        return true;
    }
    if (auto* option = qobject_cast<QRadioButton*>(&widget)) {
        // An option is only ever selected by its button; the form clears the others.
        QObject::connect(option, any ? &QRadioButton::toggled : &QRadioButton::clicked, &receiver,
                         [boundary, &control, option](bool selected) {
                             // Clicking an option that is already selected unticks its button,
                             // since it is not exclusive. `selected` is then false, no edit is
                             // sent, and the lines below put the tick back if the control still
                             // holds it.
                             if (selected) boundary([&] { control.setValue(1); });
                             const QSignalBlocker block(option);
                             option->setChecked(control.isTicked());
                         });
        return true;
    }
    return false;
}

} // namespace tarvex::controlBinding
