#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <memory>
#include <optional>
#include <vector>

// The job description of the quotation window as the cost engine sees it. The engine
// reads and sets these controls by their window names; the window binds each widget to
// its member both ways and, as observer, runs its change handlers on every write, so a
// text set from here behaves exactly like one set on the widget. Positions and sizes
// are in twips, as the layout rules are written.
namespace tarvex {

class QuoteForm;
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
class QuoteFormObserver {
  public:
    virtual ~QuoteFormObserver() = default;
    virtual void controlChanged(FormControl& control, ControlProperty property) = 0;
    // A control array gained its element `index` (already in place), or is about to lose it.
    virtual void elementLoaded(ControlArray& /*array*/, int /*index*/) {}
    virtual void elementUnloading(ControlArray& /*array*/, int /*index*/) {}
};

// One control's state. Setters notify only when the state really changes, as a widget
// emits its change signal only on a change.
class FormControl {
  public:
    FormControl(QuoteForm& form, ControlKind kind, QString name, int index = -1);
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

    QuoteForm& m_form;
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
    ControlArray(QuoteForm& form, ControlKind kind, const QString& name, int count);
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
    QuoteForm& m_form;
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

// Element names of the window's control arrays.
enum class JobRow { Quantity, FrontColours, BackColours, SpotColours };
// A standard sheet gives its division; a custom sheet (定张) its width and height instead.
enum class SheetRow { Division, CustomHeight, Ups, CustomWidth = Division };
enum class JobCombo { PressSize, PressColours, Prepress, Proofing, CoverPressSize, CoverPressColours };
// In book mode the paper is the cover's and the backing paper the inner pages'.
enum class Material { Paper, Backing, Film, Foil };
enum class SheetSize { Paper, Backing };
// Element 2 has no box of its own.
enum class PaperRow { Category, Brand, Weight = 3, Spoilage, PerSheet, PerTonne, PerSquareMetre };
enum class FilmRow { Thickness, Loss, PerKg, KgPerSquareMetre };
enum class FoilRow { Area, Loss, PerSquareMetre };
enum class SurfaceFinish { Texture, Relief, Varnish, Polish };
enum class FinishSwitch { DieCutting, SurfaceFinishing };
// The product's (in book mode the cover's) and the inner pages' spot-colour coverage.
enum class Coverage { Product, InnerPages };
enum class CoverRow { Pages, Division };
enum class InnerRow { Pages, Division, Colours, SpotColours };
enum class BindingMethod { PerfectBound, ThreadSewn, SideStitched };
// The extras of a hard-cover book: 贴纱布, 贴丝带, 贴脊头布, 上护封, 封面起脊.
enum class HardCoverExtra { Gauze, Ribbon, Headband, DustJacket, RaisedSpine };
enum class StartupRow { Fee, KeptFee, SetUps };
enum class StartupGroup { Product, Cover };

// The five sheet counts that the window keeps and shows.
struct JobSheetCounts {
    qint16 PiecesPerFullSheet = 0;
    qint32 FullSheets = 0;
    qint32 BackingSheets = 0;
    float KiloSheets = 0.0f;
    float KiloColourImpressions = 0.0f;
};

struct FocusRequest {
    QString name;
    int index = -1;
    bool selectAll = false;
};

class QuoteForm {
  public:
    QuoteForm();
    QuoteForm(const QuoteForm&) = delete;
    QuoteForm& operator=(const QuoteForm&) = delete;

    void setObserver(QuoteFormObserver* observer) { m_observer = observer; }

    // Puts the rows of the start-up fee group back where the window designs them, all shown;
    // a book calculation moves and hides some of them.
    void restoreStartupGroupLayout();
    QuoteFormObserver* observer() const { return m_observer; }

    // The last focus request made through a control; the window applies it.
    const std::optional<FocusRequest>& focusRequest() const { return m_focusRequest; }
    void clearFocusRequest() { m_focusRequest.reset(); }

    // Job inputs.
    NamedControls<JobRow> strTxtYS;
    NamedControls<SheetRow> strTxtYSpS;
    NamedControls<JobCombo> StrComYJ;
    FormControl StrComYStype; // product type
    NamedControls<Material> StrComCL;
    NamedControls<SheetSize> StrSeetGG;
    NamedControls<PaperRow> strTxtSeet;  // printing-paper row, spoilage and prices in percent and yuan
    NamedControls<PaperRow> strTxtBK;    // backing-paper row
    NamedControls<FilmRow> strTxtFM;     // lamination film: loss in percent
    FormControl CheTwoFlim;              // both sides laminated
    NamedControls<FoilRow> strTxtTJ;     // foil: area in cm2, loss in percent
    FormControl strCheYT;                // partial embossing
    FormControl strTxtYT;                // embossing area cm2
    NamedControls<SurfaceFinish> strOpt; // 压纹, 浮雕, 上油, 磨光
    NamedControls<FinishSwitch> strChe;  // 模切, 纸面处理
    FormControl StrComGy;                // surface-finish kind, or a typed partial area
    FormControl La;                      // hint beside StrComGy
    FormControl CheCTP;                  // computer-to-plate
    NamedControls<Coverage> LabZs;       // spot-colour coverage class
    FormControl labSelKF;                // sheet family
    NamedControls<CoverRow> strTxtFNx;   // book cover
    NamedControls<InnerRow> strTxtNx;    // book inner pages
    FormControl StrComBook;              // binding type
    NamedControls<BindingMethod> OptPJZ; // 简装 methods: 胶订, 锁线, 平订
    NamedControls<BindingMethod> OptJJZ; // 假精装 methods: 胶订, 锁线
    FormControl CheBookJJZ;              // 精装 method: 胶订
    NamedControls<HardCoverExtra> CheFM; // 精装 extras
    FormControl CheFMlk;                 // 简装 cover with flaps

    // Start-up fee group of the printing panel.
    FormControl picFmKF;
    FormControl CheYSopen;
    FormControl CheYSopenF;
    NamedControls<StartupRow> TxtYSopen;
    NamedControls<StartupRow> TxtYSopenF; // the same for a book's cover
    NamedControls<StartupGroup> Label10;  // "装版套数" of the main and the cover row

    // What the window keeps and passes to the engine.
    QString SurfaceFinishText;
    QString BookImpositionText;
    QString BookProofText;
    QString BindingMethodText;
    bool InnerOnlyTypesetting = false;
    QString SizeModeText;
    JobSheetCounts SheetCounts;

  private:
    friend class FormControl;
    friend class ControlArray;
    void changed(FormControl& control, ControlProperty property);

    QuoteFormObserver* m_observer = nullptr;
    std::optional<FocusRequest> m_focusRequest;
};

} // namespace tarvex
