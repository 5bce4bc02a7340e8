#pragma once

#include "engine/form_controls.h"

#include <QPoint>
#include <vector>

// The controls of the book window (frmNxInput, "画册材料速算") as state objects, in the
// window's design. The window's logic and the book core work on this object alone; the
// dialog binds a widget to each control. The colour panels and the size pop-up put their
// controls here too, each area in its own block, and place them in the constructor.
namespace tarvex {

// Element names of the window's control arrays.
enum class ProductSize { Width, Height };
enum class InnerInput { Pages, SheetKai };
enum class CoverInput { Pages, SheetKai };
enum class Imposition { Mixed, Separate };
// Rows 0 to 2 are the leftover solutions, row 3 the suggestion to switch the mode.
enum class SolutionRow { First, Second, Third, Suggestion };
enum class ColourRowBox { Pages, Colours, SpotColours, Plates, ColourImpressions, Films, SpotImpressions };
enum class InnerColourRow { A, B, C };
enum class EndLine { Cover, Inner, Extra };
// The fixed captions beside the inputs.
enum class InputCaption {
    PrintRun,
    ProductKai,
    SizeWidth,
    SizeHeight,
    InnerPages,
    InnerSheetKai,
    CoverPages,
    CoverSheetKai
};

class BookWindowForm : public ControlForm {
  public:
    BookWindowForm();

    // Design size of the window, twips, and of its client area below the caption.
    static constexpr int kWindowWidth = 11205;
    static constexpr int kWindowHeight = 8625;
    static constexpr int kClientWidth = 11085;
    static constexpr int kClientHeight = 8115;

    // Where a control stands: on the window (no container) or in a frame or picture box.
    struct Placement {
        FormControl* control = nullptr;
        FormControl* container = nullptr;
    };
    const std::vector<Placement>& placements() const { return m_placements; }
    FormControl* containerOf(const FormControl& control) const;
    // The control's top left on the window's client area, twips.
    QPoint windowPlace(const FormControl& control) const;
    // Every control of the design, for the view that builds the widgets.
    void place(FormControl& control, FormControl* container = nullptr);
    void place(ControlArray& array, FormControl* container = nullptr);

    // --- Inputs ---------------------------------------------------------------------------
    FormControl frmNxInput; // the caption
    NamedControls<InputCaption> labInput;
    FormControl TxtYsSL;                // print run
    FormControl ComCpKF;                // product 开, pick-only
    FormControl FraSizeTp;              // the size display, shown once a 开 is chosen
    NamedControls<ProductSize> LabCpWH; // trimmed size in mm
    FormControl LabsD;                  // paper series
    NamedControls<InnerInput> txtBookInput;
    NamedControls<CoverInput> TxtFm;
    NamedControls<Imposition> Option1;
    FormControl Frame6;
    FormControl CmdTest; // "测 算"
    FormControl Frame7;
    FormControl CmdAnnel;  // "重 来"
    FormControl Image1;    // help
    FormControl Image2;    // the supported-sizes window
    FormControl LeftRighe; // swaps width and height

    // --- Imposition and leftover pages -----------------------------------------------------
    FormControl Frame5; // the cover's imposition
    FormControl labFmShow;
    FormControl Check2; // "自翻"
    FormControl PicOptFN;
    FormControl LabDataB;
    FormControl LabDataC;
    NamedControls<SolutionRow> OptSel;
    FormControl Check1; // paper and binding only for the leftover pages

    // --- Colour definition ------------------------------------------------------------------
    FormControl LabColorA; // the cover's "定义颜色"
    FormControl LabColorB; // the inner pages'
    FormControl FraSTp;    // holds the colour panels
    NamedControls<ColourRowBox> TxtSA;
    NamedControls<ColourRowBox> TxtSB;
    NamedControls<ColourRowBox> TxtSC;
    NamedControls<InnerColourRow> LabtFH; // marks the row that carries the leftover pages

    // --- Totals and leaving ------------------------------------------------------------------
    NamedControls<EndLine> labEndData;
    FormControl Label9; // the tip about "更  新"
    FormControl CmdNoOk;
    FormControl CmdUpd;
    FormControl CmdExit;

  private:
    void designInputs();
    void designImposition();
    void designColours();
    void designTotals();

    std::vector<Placement> m_placements;
};

// Sets a control's place and size in twips.
void setBounds(FormControl& control, int left, int top, int width, int height);

} // namespace tarvex
