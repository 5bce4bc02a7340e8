/*
 * Keeps the state of a window's controls and reports changes to the form's single observer. A
 * typical setter compares, stores, then notifies; the notice passes through the form and runs the
 * observer's handler before the setter returns. Handlers may therefore read the new state, or call
 * setters again, in the middle of an outer call. Control arrays own their elements, append new
 * ones modelled on element 0, and remove them from the end.
 */
#include "form_controls.h"

#include <stdexcept>
#include <string>

namespace tarvex {

// ---------------------------------------------------------------------------------------------
// FormControl

namespace {

// Decides the starting colours only: boxes that hold entries get the desktop's window colours, the
// other kinds its button colours.
bool isEntryBox(ControlKind kind)
{
    return kind == ControlKind::TextBox || kind == ControlKind::ComboBox || kind == ControlKind::Grid;
}

} // namespace

FormControl::FormControl(ControlForm& form, ControlKind kind, QString name, int index)
    : m_form(form), m_kind(kind), m_name(std::move(name)), m_index(index),
      m_backColour(isEntryBox(kind) ? formColour::WindowBackground : formColour::ButtonFace),
      m_foreColour(isEntryBox(kind) ? formColour::WindowText : formColour::ButtonText)
{
}

QString FormControl::objectName() const
{
    return m_index < 0 ? m_name : m_name + QLatin1Char('_') + QString::number(m_index);
}

// Callers store every field that belongs to the change first, because the observer runs inside
// this call.
void FormControl::notify(ControlProperty property)
{
    m_form.changed(*this, property);
}

// Text and selection are both stored before the first notice, so a Text handler already sees the
// matching index. With duplicate entries the first one is selected.
void FormControl::setText(const QString& text)
{
    const bool textChanged = text != m_text;
    m_text = text;
    if (m_kind == ControlKind::ComboBox) {
        const int match = static_cast<int>(m_items.indexOf(text));
        // The selection can move while the text stays: if "A" was set before the list had an entry
        // "A", setting it again changes the index from -1 to 0 and only ListIndex is told.
        if (match != m_listIndex) {
            m_listIndex = match;
            if (textChanged) notify(ControlProperty::Text);
            notify(ControlProperty::ListIndex);
            return;
        }
    }
    if (textChanged) notify(ControlProperty::Text);
}

void FormControl::setValue(int value)
{
    if (value == m_value) return;
    m_value = value;
    // Told before the loop below, so while this handler runs the button selected earlier still
    // reads 1.
    notify(ControlProperty::Value);
    // Option buttons of one array share a frame: only one of them is selected.
    if (m_kind == ControlKind::OptionButton && value != 0 && m_array != nullptr) {
        // Clearing the others passes 0, which does not enter this branch again, so the recursion
        // ends after one level.
        for (int i = 0; i < m_array->size(); ++i) {
            FormControl& other = m_array->at(i);
            if (&other != this) other.setValue(0);
        }
    }
}

void FormControl::setEnabled(bool enabled)
{
    // This early return, repeated in the setters below, also ends the echo when a handler or a
    // bound widget writes the same value back.
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    notify(ControlProperty::Enabled);
}

void FormControl::setVisible(bool visible)
{
    if (visible == m_visible) return;
    m_visible = visible;
    notify(ControlProperty::Visible);
}

void FormControl::setCaption(const QString& caption)
{
    if (caption == m_caption) return;
    m_caption = caption;
    if (m_autoSize) setWidth(textWidth(caption));
    notify(ControlProperty::Caption);
}

void FormControl::setAutoSize(bool autoSize)
{
    // Switching on measures the present caption at once; switching off keeps the last width. Only
    // a changed width is told.
    m_autoSize = autoSize;
    if (autoSize) setWidth(textWidth(m_caption));
}

// Counts UTF-16 units: "A4纸" is 90 + 90 + 180 = 360 twips. A character outside the basic plane is
// two units of 90, so it also comes to 180.
int FormControl::textWidth(const QString& text)
{
    int twips = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool wide = (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF) ||
                          (u >= 0xAC00 && u <= 0xD7A3) || (u >= 0xF900 && u <= 0xFAFF) ||
                          (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFF60) || (u >= 0xFFE0 && u <= 0xFFE6);
        twips += wide ? 180 : 90;
    }
    return twips;
}

void FormControl::addItem(const QString& item)
{
    // Adding is a change in itself, so there is no comparison. The selection stays as it was, even
    // when the new entry equals the edit text.
    m_items.append(item);
    notify(ControlProperty::Items);
}

void FormControl::clearItems()
{
    if (m_items.isEmpty() && m_listIndex < 0) return;
    m_items.clear();
    // The lost selection is told through Items alone, without a ListIndex notice.
    m_listIndex = -1;
    notify(ControlProperty::Items);
}

void FormControl::removeItem(int index)
{
    if (index < 0 || index >= listCount()) return;
    m_items.removeAt(index);
    const bool selected = index == m_listIndex;
    if (selected) {
        m_listIndex = -1;
        m_text.clear();
    } else if (index < m_listIndex) {
        // With entry 3 selected, removing entry 1 makes the index 2: the same entry at its new
        // position, so text and selection need no notice of their own.
        --m_listIndex;
    }
    notify(ControlProperty::Items);
    if (selected) {
        notify(ControlProperty::Text);
        notify(ControlProperty::ListIndex);
    }
}

void FormControl::setListIndex(int index)
{
    // In a list of 4 entries index 4 becomes -1, so a failed lookup or an outdated index clears
    // the selection instead of reading past the list.
    if (index < -1 || index >= listCount()) index = -1;
    const QString text = index < 0 ? QString() : m_items.at(index);
    const bool textChanged = text != m_text;
    const bool indexChanged = index != m_listIndex;
    m_listIndex = index;
    m_text = text;
    if (textChanged) notify(ControlProperty::Text);
    if (indexChanged) notify(ControlProperty::ListIndex);
}

void FormControl::setLeft(int twips)
{
    if (twips == m_left) return;
    m_left = twips;
    notify(ControlProperty::Left);
}

void FormControl::setTop(int twips)
{
    if (twips == m_top) return;
    m_top = twips;
    notify(ControlProperty::Top);
}

void FormControl::setWidth(int twips)
{
    if (twips == m_width) return;
    m_width = twips;
    notify(ControlProperty::Width);
}

void FormControl::setHeight(int twips)
{
    if (twips == m_height) return;
    m_height = twips;
    notify(ControlProperty::Height);
}

void FormControl::setPicture(const QString& picture)
{
    if (picture == m_picture) return;
    m_picture = picture;
    notify(ControlProperty::Picture);
}

void FormControl::setToolTip(const QString& toolTip)
{
    if (toolTip == m_toolTip) return;
    m_toolTip = toolTip;
    notify(ControlProperty::ToolTip);
}

void FormControl::setFocus(bool selectAll)
{
    // Stored before the notice so that the observer can read it from the form. Repeated requests
    // are told each time, and a later one replaces an earlier one. Name and index are kept instead
    // of a pointer, so the request outlives an unloaded element.
    m_form.m_focusRequest = FocusRequest{m_name, m_index, selectAll};
    notify(ControlProperty::Focus);
}

void FormControl::setReadOnly(bool readOnly)
{
    if (readOnly == m_readOnly) return;
    m_readOnly = readOnly;
    notify(ControlProperty::ReadOnly);
}

void FormControl::setBackColour(quint32 colour)
{
    // Compares the raw numbers, so a scheme colour and a fixed colour that look alike on screen
    // still count as different.
    if (colour == m_backColour) return;
    m_backColour = colour;
    notify(ControlProperty::BackColour);
}

void FormControl::setForeColour(quint32 colour)
{
    if (colour == m_foreColour) return;
    m_foreColour = colour;
    notify(ControlProperty::ForeColour);
}

void FormControl::setMaxLength(int length)
{
    if (length == m_maxLength) return;
    m_maxLength = length;
    notify(ControlProperty::MaxLength);
}

void FormControl::setBorder(bool border)
{
    if (border == m_border) return;
    m_border = border;
    notify(ControlProperty::Border);
}

void FormControl::setUnderline(bool underline)
{
    if (underline == m_underline) return;
    m_underline = underline;
    notify(ControlProperty::Underline);
}

// Writes the fields directly, without notices, because the element has not been announced yet.
// Top, list entries, selection, picture and tooltip are not taken over and keep their initial
// values.
void FormControl::copyDesignOf(const FormControl& other)
{
    m_text = other.m_text;
    m_value = other.m_value;
    m_enabled = other.m_enabled;
    m_visible = false;
    m_caption = other.m_caption;
    m_left = other.m_left;
    m_width = other.m_width;
    m_height = other.m_height;
    m_readOnly = other.m_readOnly;
    m_backColour = other.m_backColour;
    m_foreColour = other.m_foreColour;
    m_maxLength = other.m_maxLength;
    m_border = other.m_border;
    m_underline = other.m_underline;
    m_autoSize = other.m_autoSize;
}

// ---------------------------------------------------------------------------------------------
// ControlArray

ControlArray::ControlArray(ControlForm& form, ControlKind kind, const QString& name, int count)
    : m_form(form), m_kind(kind), m_name(name)
{
    m_items.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        m_items.push_back(std::make_unique<FormControl>(form, kind, name, i));
        // Option buttons reach the rest of their group through this pointer. The array cannot be
        // copied, so its address holds for the elements' lifetime.
        m_items.back()->m_array = this;
    }
}

FormControl& ControlArray::load(int index)
{
    // With 3 elements only index 3 is accepted. Index 0 is refused even for an empty array, which
    // has no element 0 to copy from.
    if (index != size() || index == 0)
        throw std::out_of_range("control array " + m_name.toStdString() + ": element " + std::to_string(index) +
                                " is not the next free one");
    auto element = std::make_unique<FormControl>(m_form, m_kind, m_name, index);
    element->m_array = this;
    element->copyDesignOf(*m_items.front());
    m_items.push_back(std::move(element));
    // Announced after the append, so the observer can already reach the element through the array.
    if (m_form.m_observer != nullptr) m_form.m_observer->elementLoaded(*this, index);
    return *m_items.back();
}

void ControlArray::unload(int index)
{
    if (index != size() - 1 || index < 1)
        throw std::out_of_range("control array " + m_name.toStdString() + ": element " + std::to_string(index) +
                                " is not the highest loaded one");
    // Told while the element still exists; references to it are invalid once it is popped below.
    if (m_form.m_observer != nullptr) m_form.m_observer->elementUnloading(*this, index);
    m_items.pop_back();
}

void ControlArray::unloadAboveFirst()
{
    // Counts down because unload accepts only the highest index: 4 elements go as 3, 2, 1, and an
    // array of one is left alone.
    for (int i = size() - 1; i >= 1; --i)
        unload(i);
}

// ---------------------------------------------------------------------------------------------
// ControlForm

void ControlForm::changed(FormControl& control, ControlProperty property)
{
    // Without an observer the state is still stored, but nobody is told, then or later.
    if (m_observer != nullptr) m_observer->controlChanged(control, property);
}

} // namespace tarvex
