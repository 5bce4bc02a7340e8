#pragma once

#include "form_controls.h"

#include <QString>

// The job description of the quotation window as the cost engine sees it. The engine
// reads and sets these controls by their window names; the window binds each widget to
// its member both ways and, as observer, runs its change handlers on every write, so a
// text set from here behaves exactly like one set on the widget.
namespace tarvex {

// The quotation window's observer is any form's.
using QuoteFormObserver = FormObserver;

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

class QuoteForm : public ControlForm {
  public:
    QuoteForm();

    // Puts the rows of the start-up fee group back where the window designs them, all shown;
    // a book calculation moves and hides some of them.
    void restoreStartupGroupLayout();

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
};

} // namespace tarvex
