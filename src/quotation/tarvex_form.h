#pragma once

#include "cost_panel_controls.h"
#include "engine/quote_form.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <vector>

// The quotation window's controls as state objects: the job description the cost engine
// reads (QuoteForm) and everything else the window shows, with the window's own variables.
// The window binds each widget to its member; logic and tests work on this object alone.
namespace tarvex {

// Element names of the window's own control arrays.
enum class QuoteTab { Input, Materials, Plates, Printing, Finishing, Prepress, Profit };
// A toolbar button is a picture pair: the resting one, and the clickable one laid over it.
enum class ImagePair { Resting, Clickable };
enum class InputLabel {
    ProductType,
    Prepress,
    Ups, // 拼数
    Quantity,
    Colours,
    Proofing,
    Paper,
    PaperSize,
    PaperWeight,
    Backing,
    BackingSize,
    BackingWeight,
    Film,
    FilmThicknessUnit,
    Foil,
    FoilArea,
    SheetFormat,
    Press,
    SpotColourNote,
    Spare, // no caption of its own in this design
    Binding,
};
// Label14: the back colours ("反"; "其中含专色" for a book) and the inner pages' spot colours.
enum class ColourLabel { BackOrSpot, InnerSpot };
enum class SizeSign { Times }; // the "x" between a custom sheet's width and height
enum class BookPanel { Cover, Colours, Inner };
enum class PressFrame { Cover, Product }; // the product's frame holds the inner pages' press for a book
enum class InputFrame { Job, Materials };
enum class BindingTab { HardCover, FakeHardCover, Softcover, Plain };
enum class AreaUnit { Foil, Embossing };
enum class ModeHelpLine { Text };
enum class ResultCaption { Margin, UnitPrice };
enum class ProfitLabel { Margin, Profit };
enum class StatusPanel { First, Second };
enum class SpotArea { Quarter, Half, ThreeQuarters, AboveThreeQuarters };
enum class BookProof { Cover, CoverMono, Inner, InnerMono, Whole, WholeMono };

class TarvexForm : public QuoteForm, public CostPanelControls {
  public:
    TarvexForm();

    // Where a control stands in the window design: on the window (no container), in a
    // frame or picture box, on a tab page, or under a menu. Every control of the design
    // has one; an element loaded at run time stands where element 0 stands.
    struct Placement {
        FormControl* control = nullptr;
        FormControl* container = nullptr;
    };
    const std::vector<Placement>& placements() const { return m_placements; }
    FormControl* containerOf(const FormControl& control) const;
    // Where the control's top left stands on the window, twips: its place in its container
    // plus the places of the containers.
    QPoint windowPlace(const FormControl& control) const;

    // Design size of the window's client area (below the menu bar), twips.
    static constexpr int kClientWidth = 11160;
    static constexpr int kClientHeight = 7700;

    // --- The window and its bands ------------------------------------------------------
    FormControl frmTarvex; // the caption
    FormControl FraTub;    // toolbar
    NamedControls<ImagePair> ImgBox;
    NamedControls<ImagePair> ImgBook;
    NamedControls<ImagePair> ImgPB;
    NamedControls<ImagePair> ImgAcc;
    FormControl FraWav; // unit price and gross profit beside the result tabs
    NamedControls<ResultCaption> Label1;
    FormControl labLadPrice;
    NamedControls<ProfitLabel> LabmLl;
    FormControl Label5; // slogan
    ControlArray labPBTitle;
    FormControl PicBox; // the small preview
    FormControl ImgminPc;
    FormControl PicBoxPBshow; // the large preview, shown while the small one is held
    FormControl ImgmaxPc;
    FormControl PicMsgTp; // wait notice for the drawing program
    FormControl waitNotice;
    FormControl FraSm; // the pricing-mode explanation
    NamedControls<ModeHelpLine> LabSm;
    FormControl GridAll; // reference prices
    FormControl SSTab1;
    NamedControls<QuoteTab> SSTab1Tab;
    NamedControls<StatusPanel> StatusBar2;

    // --- The input tab ------------------------------------------------------------------
    NamedControls<InputFrame> FraImport;
    NamedControls<InputLabel> StrLab;
    NamedControls<ColourLabel> Label14;
    NamedControls<BookPanel> pBookTp;
    FormControl Label6;    // pages of the cover, or of the whole book
    FormControl labBookKF; // "印张开幅" of the book's cover panel
    FormControl coverUnit; // "开" after the cover's sheet division
    FormControl innerPagesLabel;
    FormControl innerDivisionLabel;
    FormControl innerColoursLabel;
    NamedControls<PressFrame> FraFmYJ;
    NamedControls<SizeSign> LabX;
    FormControl LabK;
    FormControl OptPF;
    NamedControls<Material> strPicTp;
    NamedControls<AreaUnit> Label75;
    FormControl VewFixGrid; // the material records of a kind
    FormControl PicBookTp;
    FormControl SSTab2; // binding methods
    NamedControls<BindingTab> SSTab2Tab;
    ControlArray materialHeading; // column captions over the paper rows' boxes
    FormControl ImgCD;
    FormControl FraOk;
    FormControl LabInputOK; // Done

    // --- The profit tab -----------------------------------------------------------------
    FormControl Check1;
    FormControl Frame1;
    FormControl Label2;
    FormControl LabDJShow;
    ControlArray LabMsg;
    FormControl Label11;
    FormControl Label9;

    // --- Menus --------------------------------------------------------------------------
    FormControl modPric;
    FormControl modAuto;
    FormControl modNoAuto;
    FormControl modHelp;
    FormControl menudbEdit;
    FormControl menuQovnoPt;
    FormControl menuQovn; // the imposition run
    FormControl menuCDOpt;
    FormControl modFrint;
    FormControl menuReg;
    FormControl menuHelp;
    // Pop-up menus, hidden in the menu bar.
    FormControl menuKF;
    FormControl menuMaxSeet;
    FormControl menuMinSeet;
    FormControl menuTA;
    FormControl menuTB;
    FormControl menuGB;
    FormControl menuCust;
    FormControl menuOtherseet;
    FormControl menuAllSeet;
    FormControl mzColorMj;
    NamedControls<SpotArea> menuMj;
    FormControl menuBookDY;
    NamedControls<BookProof> menuDYSb;

    // --- The window's variables ---------------------------------------------------------
    // True while the window loads; input handlers ignore the changes loading makes.
    bool FormLoading = false;
    // A job input changed since the last calculation.
    bool InputsChanged = false;
    // The book product is active.
    bool BookMode = false;
    // The quote records of the current result, "category@item@quantity@unit@price@amount@row".
    QStringList QuoteItems;
    // The items the user cancelled since the last calculation, "item-项目被取消".
    QStringList CancelledItems;
    // 0 while the input tab was the last one handled, else the result tab the user went to.
    int LastResultTab = 0;
    // Whether the mode explanation was shown when the small preview was pressed.
    bool ModeHelpShown = false;
    // The sheet format comes from the imposition result and its boxes are locked.
    bool ImposeLocked = false;
    // The sheet family and the material row when a material list was last chosen from, for
    // the pick in the record grid.
    QString GridSheetFormat;
    int GridMaterialIndex = 0;

    // A book's figures beside the sheet counts: the films and plates of the whole book (or of
    // the cover), and the inner pages' own when the cover is imposed apart.
    float FilmCount = 0.0f;
    qint16 PlateCount = 0;
    float InnerKiloSheets = 0.0f;
    qint16 InnerPlateCount = 0;
    float InnerColourKiloSheets = 0.0f;
    float InnerFilmCount = 0.0f;

    // The copies the last calculation priced, as the job record read them from 印刷数量: the unit
    // price divides by them and the quotation list prints them, whatever the box shows later.
    qint32 PricedCopies = 0;

    // The finishing kind, the size mode and the book's choices live in QuoteForm, which hands
    // them to the engine: SurfaceFinishText, SizeModeText, BookImpositionText,
    // BindingMethodText, BookProofText, SheetCounts.

  private:
    void place(FormControl& control, FormControl* container = nullptr);
    void place(ControlArray& array, FormControl* container = nullptr);
    // Places the control with its geometry, twips.
    void put(FormControl& control, FormControl* container, int left, int top, int width, int height);
    // Places a label that sizes itself to its caption.
    void putLabel(FormControl& control, FormControl* container, const QString& caption, int left, int top);
    void designWindow();
    void designInputTab();
    void designMaterials();
    void designProfitTab();
    void designCostPanels();
    void designMenus();

    std::vector<Placement> m_placements;
};

// While it lives, the input handlers stay quiet: the program fills boxes with what another
// window handed over (a colour text such as "4/1", a locked sheet size), which are not the
// user's typing to check or to answer with a menu.
class QuietFill {
  public:
    explicit QuietFill(TarvexForm& form) : m_form(form), m_was(form.FormLoading) { m_form.FormLoading = true; }
    ~QuietFill() { m_form.FormLoading = m_was; }
    QuietFill(const QuietFill&) = delete;
    QuietFill& operator=(const QuietFill&) = delete;

  private:
    TarvexForm& m_form;
    bool m_was;
};

} // namespace tarvex
