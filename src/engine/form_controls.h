#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <memory>
#include <optional>
#include <vector>

// The controls of a window as its logic sees them, without widgets: each control's state,
// the control arrays, and the form that owns them and tells the window of every change.
// The window binds each widget to its control both ways and, as observer, runs the change
// handlers on every write, so a text set from code behaves exactly like one typed. Positions
// and sizes are in twips, as the layout rules are written.
namespace tarvex {

class ControlForm;
class FormControl;

enum class ControlKind {
    TextBox,
    ComboBox,
    CheckBox,
    OptionButton,
    Label,
    PictureBox,
    Image,
    MenuItem,
    Frame,
    TabControl,
    Tab, // one page of a tab control; its caption and enabled state are the tab's
    Grid,
    CommandButton,
};

// Colours as the window design writes them: blue-green-red, with the high bit naming a
// colour of the desktop's scheme instead.
namespace formColour {
inline constexpr quint32 WindowBackground = 0x80000005;
inline constexpr quint32 WindowText = 0x80000008;
inline constexpr quint32 AppWorkspace = 0x8000000C;
inline constexpr quint32 ButtonFace = 0x8000000F;
inline constexpr quint32 ButtonText = 0x80000012;
inline constexpr quint32 LightYellow = 0xC0FFFF; // inputs another window filled
inline constexpr quint32 Red = 0x0000FF;
inline constexpr quint32 DarkRed = 0x000080;
inline constexpr quint32 Green = 0x00C000;
inline constexpr quint32 Yellow = 0x00FFFF;
} // namespace formColour

enum class ControlProperty {
    Text,
    Value,
    Enabled,
    Visible,
    Caption,
    Items,
    ListIndex,
    Left,
    Top,
    Width,
    Height,
    Picture,
    ToolTip,
    Focus,
    ReadOnly,
    BackColour,
    ForeColour,
    MaxLength,
    Border,
    Underline
};

class ControlArray;

// Told synchronously of every change, after the new state is in place.
class FormObserver {
  public:
    virtual ~FormObserver() = default;
    virtual void controlChanged(FormControl& control, ControlProperty property) = 0;
    // A control array gained its element `index` (already in place), or is about to lose it.
    virtual void elementLoaded(ControlArray& /*array*/, int /*index*/) {}
    virtual void elementUnloading(ControlArray& /*array*/, int /*index*/) {}
};

// One control's state. Setters notify only when the state really changes, as a widget
// emits its change signal only on a change.
class FormControl {
  public:
    FormControl(ControlForm& form, ControlKind kind, QString name, int index = -1);
    FormControl(const FormControl&) = delete;
    FormControl& operator=(const FormControl&) = delete;

    ControlKind kind() const { return m_kind; }
    const QString& name() const { return m_name; }
    // Index inside its control array, -1 for a single control.
    int index() const { return m_index; }
    // "TxtYSopen_0" for an array element, the plain name otherwise.
    QString objectName() const;

    // Text of a text box or the edit text of a combo box. On a combo the entry that
    // matches the text exactly becomes the selection (none when nothing matches).
    const QString& text() const { return m_text; }
    void setText(const QString& text);

    // Check box: 0 clear, 1 ticked, 2 greyed. Option button: 1 selected, 0 not; selecting
    // one clears the other buttons of its array.
    int value() const { return m_value; }
    void setValue(int value);
    bool isTicked() const { return m_value == 1; }

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption);

    // Combo list.
    const QStringList& items() const { return m_items; }
    int listCount() const { return static_cast<int>(m_items.size()); }
    void addItem(const QString& item);
    // Empties the list and drops the selection; the edit text stays.
    void clearItems();
    // Removes one entry; the selection stays on its entry (none when that one goes).
    void removeItem(int index);
    int listIndex() const { return m_listIndex; }
    // Selects an entry and shows its text; -1 selects nothing and empties the text.
    void setListIndex(int index);

    int left() const { return m_left; }
    void setLeft(int twips);
    int top() const { return m_top; }
    void setTop(int twips);
    int width() const { return m_width; }
    void setWidth(int twips);
    int height() const { return m_height; }
    void setHeight(int twips);

    const QString& picture() const { return m_picture; }
    void setPicture(const QString& picture);
    const QString& toolTip() const { return m_toolTip; }
    void setToolTip(const QString& toolTip);

    // Asks the window to put the focus here, with the whole text selected when asked.
    void setFocus(bool selectAll = false);

    // A read-only box keeps its text against typing; the program may still set it.
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);
    quint32 backColour() const { return m_backColour; }
    void setBackColour(quint32 colour);
    quint32 foreColour() const { return m_foreColour; }
    void setForeColour(quint32 colour);
    // Longest text the user may type; 0 for no limit. Texts the program sets are kept whole.
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length);
    // A single-line border (labels, images, frames).
    bool hasBorder() const { return m_border; }
    void setBorder(bool border);
    bool isUnderlined() const { return m_underline; }
    void setUnderline(bool underline);
    // A label that sizes itself: its width follows its caption, before the caption's change
    // is told.
    void setAutoSize(bool autoSize);
    // Width in twips of a text in the window's font, twelve pixels high with half-width
    // Latin letters: 180 twips for a wide (Chinese) character, 90 for any other.
    static int textWidth(const QString& text);

    // The control array this control belongs to, if any.
    ControlArray* array() const { return m_array; }

  private:
    friend class ControlArray;
    void notify(ControlProperty property);
    // What a control array's new element takes over from element 0.
    void copyDesignOf(const FormControl& other);

    ControlForm& m_form;
    ControlArray* m_array = nullptr;
    ControlKind m_kind;
    QString m_name;
    int m_index;
    QString m_text;
    int m_value = 0;
    bool m_enabled = true;
    bool m_visible = true;
    QString m_caption;
    QStringList m_items;
    int m_listIndex = -1;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    QString m_picture;
    QString m_toolTip;
    bool m_readOnly = false;
    quint32 m_backColour;
    quint32 m_foreColour;
    int m_maxLength = 0;
    bool m_border = false;
    bool m_underline = false;
    bool m_autoSize = false;
};

// A control array, elements from index 0. The elements of the window's design exist from
// the start; further ones are loaded at run time and unloaded again from the highest index
// down. An index outside the array is a programming error and throws std::out_of_range.
class ControlArray {
  public:
    ControlArray(ControlForm& form, ControlKind kind, const QString& name, int count);
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    // By position, for code that walks the whole array; the engine reads elements by name.
    FormControl& at(int index) { return *m_items.at(static_cast<std::size_t>(index)); }
    const FormControl& at(int index) const { return *m_items.at(static_cast<std::size_t>(index)); }
    int size() const { return static_cast<int>(m_items.size()); }

    // Loads element `index`, which must be the next free one: it takes element 0's size,
    // left, text, caption, value, enabled state and looks, and starts hidden.
    FormControl& load(int index);
    // Unloads element `index`, which must be the highest one and not element 0.
    void unload(int index);
    // Unloads every element above element 0, the highest first.
    void unloadAboveFirst();

  private:
    ControlForm& m_form;
    ControlKind m_kind;
    QString m_name;
    std::vector<std::unique_ptr<FormControl>> m_items;
};

// A control array whose elements are read by the names of `Index`, so that a bare number
// whose meaning only the layout knows cannot be used.
template <typename Index> class NamedControls : public ControlArray {
  public:
    using ControlArray::ControlArray;

    FormControl& operator[](Index index) { return at(static_cast<int>(index)); }
    const FormControl& operator[](Index index) const { return at(static_cast<int>(index)); }
};

struct FocusRequest {
    QString name;
    int index = -1;
    bool selectAll = false;
};

// What every window's form is: the owner of its controls, which tells its one observer
// (the window, or the logic in front of it) of each change and keeps the last focus request.
class ControlForm {
  public:
    ControlForm() = default;
    ControlForm(const ControlForm&) = delete;
    ControlForm& operator=(const ControlForm&) = delete;

    void setObserver(FormObserver* observer) { m_observer = observer; }
    FormObserver* observer() const { return m_observer; }

    // The last focus request made through a control; the window applies it.
    const std::optional<FocusRequest>& focusRequest() const { return m_focusRequest; }
    void clearFocusRequest() { m_focusRequest.reset(); }

  protected:
    ~ControlForm() = default;

  private:
    friend class FormControl;
    friend class ControlArray;
    void changed(FormControl& control, ControlProperty property);

    FormObserver* m_observer = nullptr;
    std::optional<FocusRequest> m_focusRequest;
};

} // namespace tarvex
