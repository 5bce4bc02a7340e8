#pragma once

#include "component_status.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>
#include <array>
#include <memory>
#include <optional>

namespace tarvex {

// The drawing program's object model, as far as this program and the drawing component
// drive it. Every call answers whether the drawing program did it; an object the call
// needs and does not have answers ComponentStatus::missingObject(). Objects are handed
// out as shared handles, so one the caller still holds stays readable after the drawing
// program deleted it (its calls then fail).

// A colour made by the Application (CreateCMYKColor), each part 0 to 100.
struct CorelColor {
    int c = 0, m = 0, y = 0, k = 0;
    friend bool operator==(const CorelColor&, const CorelColor&) = default;
};

// An item of the Application's outline styles and arrow heads.
struct CorelOutlineStyle {
    int item = 0;
    friend bool operator==(const CorelOutlineStyle&, const CorelOutlineStyle&) = default;
};
struct CorelArrowHead {
    int item = 0;
    friend bool operator==(const CorelArrowHead&, const CorelArrowHead&) = default;
};

// The arguments of an outline's SetProperties; a property left empty is passed as
// "unchanged" and keeps the outline's own.
struct CorelOutlineProperties {
    std::optional<double> width;
    std::optional<CorelOutlineStyle> style;
    std::optional<CorelColor> color;
    std::optional<CorelArrowHead> startArrow;
    std::optional<CorelArrowHead> endArrow;
    std::optional<bool> behindFill;
    std::optional<bool> scaleWithShape;
    std::optional<int> lineCaps;
    std::optional<int> lineJoin;
    std::optional<double> nibAngle;
    std::optional<int> nibStretch;
    std::optional<double> dashDotLength;
    std::optional<double> penWidth;
    std::optional<double> miterLimit;
};

// The arguments of a fill's ApplyFountainFill. The type is the fountain type
// (1 linear, 2 radial, 3 conical, 4 square).
struct CorelFountain {
    CorelColor start;
    CorelColor end;
    int type = 1;
    double angle = 0;
    int steps = 0;
    int edgePad = 0;
    int midPoint = 50;
    int blendType = 0;
    double centerOffsetX = 0;
    double centerOffsetY = 0;
};

// The arguments of a shape's CreateContour. Direction 1 grows the contour outside the
// shape, 0 shrinks it inside.
struct CorelContour {
    int direction = 1;
    double offset = 0;
    int steps = 1;
    int blendType = 0;
    CorelColor outlineColor;
    CorelColor fillColor;
    CorelColor fillColor2;
    int fillAcceleration = 0;
    int colorAcceleration = 0;
    int endCap = 0;
    int cornerType = 0;
    double miterLimit = 0;
};

// A shape's box in document units: its position and its size.
struct CorelBox {
    double x = 0, y = 0, width = 0, height = 0;
};

// The options record of a document's Export.
struct CorelExportOptions {
    int width = 0;
    int height = 0;
    int resolutionX = 0;
    int resolutionY = 0;
};

// The save-options record of SaveAs: its eight members in declaration order, the
// first the format filter and the fourth the page range. The Application makes it
// with its defaults.
struct CorelSaveOptions {
    std::array<QVariant, 8> members;
};

// The import-options record of a layer's Import; the one option the component sets is
// known by its effect only.
struct CorelImportOptions {
    int option = 1;
};

class CorelShape;
using CorelShapeRef = std::shared_ptr<CorelShape>;

// A fountain fill as ApplyFountainFill leaves it on a shape.
class CorelFountainFill {
  public:
    enum class Coordinate { StartX, StartY, EndX, EndY };
    virtual ~CorelFountainFill() = default;
    // Adds an extra colour stop at a position 0 to 100.
    [[nodiscard]] virtual ComponentStatus addColor(const CorelColor& color, int position) = 0;
    [[nodiscard]] virtual ComponentStatus setCoordinate(Coordinate which, double value) = 0;
};

// What CreateContour answers: the effect, whose contour group is a shape of its own.
class CorelEffect {
  public:
    virtual ~CorelEffect() = default;
    [[nodiscard]] virtual ComponentStatus contourGroup(CorelShapeRef& group) = 0;
};

class CorelShape {
  public:
    virtual ~CorelShape() = default;

    // 5 a bitmap, 6 a text; the type of the shape's fill, 2 a fountain fill.
    [[nodiscard]] virtual ComponentStatus type(int& type) = 0;
    [[nodiscard]] virtual ComponentStatus fillType(int& type) = 0;
    // The members of a group, 0 for a plain shape; index from 1.
    [[nodiscard]] virtual ComponentStatus memberCount(int& count) = 0;
    [[nodiscard]] virtual ComponentStatus member(int index, CorelShapeRef& shape) = 0;
    // The contents of the shape's PowerClip; reading either fails when it has none.
    [[nodiscard]] virtual ComponentStatus powerClipCount(int& count) = 0;
    [[nodiscard]] virtual ComponentStatus powerClipMember(int index, CorelShapeRef& shape) = 0;

    [[nodiscard]] virtual ComponentStatus convertToCurves() = 0;
    [[nodiscard]] virtual ComponentStatus remove() = 0;
    [[nodiscard]] virtual ComponentStatus name(QString& name) = 0;
    [[nodiscard]] virtual ComponentStatus setName(const QString& name) = 0;

    [[nodiscard]] virtual ComponentStatus box(CorelBox& box) = 0;
    // Resizes the shape about the document's reference point.
    [[nodiscard]] virtual ComponentStatus setSize(double width, double height) = 0;
    // Aligns the shape to its page (15: centred both ways).
    [[nodiscard]] virtual ComponentStatus alignToPage(int alignment, int second) = 0;

    [[nodiscard]] virtual ComponentStatus setOutlineProperties(const CorelOutlineProperties& properties) = 0;
    [[nodiscard]] virtual ComponentStatus setNoOutline() = 0;
    [[nodiscard]] virtual ComponentStatus setOutlineWidth(double width) = 0;
    // The argument-less call a thin hairline outline ends with, on the object the outline
    // answers; the object model knows its effect.
    [[nodiscard]] virtual ComponentStatus settleOutline() = 0;

    [[nodiscard]] virtual ComponentStatus applyFountainFill(const CorelFountain& fountain,
                                                            std::shared_ptr<CorelFountainFill>& fill) = 0;
    [[nodiscard]] virtual ComponentStatus createContour(const CorelContour& contour,
                                                        std::shared_ptr<CorelEffect>& effect) = 0;
    // The argument-less selection step that detaches the effects of the selected shapes
    // (a contour group becomes a shape of its own, the last one of its shape's parent).
    [[nodiscard]] virtual ComponentStatus separate() = 0;
};

// The filter an export or import answers; JPEG settings are set by name, then Finish.
class CorelFilter {
  public:
    virtual ~CorelFilter() = default;
    [[nodiscard]] virtual ComponentStatus setSetting(const QString& name, const QVariant& value) = 0;
    [[nodiscard]] virtual ComponentStatus finish() = 0;
};

class CorelPage {
  public:
    virtual ~CorelPage() = default;
    [[nodiscard]] virtual ComponentStatus setSize(double width, double height) = 0;
    // The shapes of the page in order; index from 1.
    [[nodiscard]] virtual ComponentStatus shapeCount(int& count) = 0;
    [[nodiscard]] virtual ComponentStatus shape(int index, CorelShapeRef& shape) = 0;
};

class CorelLayer {
  public:
    virtual ~CorelLayer() = default;
    // Imports a file into the layer; the imported shape becomes the active shape.
    [[nodiscard]] virtual ComponentStatus importFile(const QString& path, int filter, const CorelImportOptions& options,
                                                     std::shared_ptr<CorelFilter>& importFilter) = 0;
};

class CorelDocument {
  public:
    virtual ~CorelDocument() = default;
    // Selects exactly these shapes.
    [[nodiscard]] virtual ComponentStatus createSelection(const QList<CorelShapeRef>& shapes) = 0;
    [[nodiscard]] virtual ComponentStatus activatePage(int page) = 0;
    [[nodiscard]] virtual ComponentStatus activePage(std::shared_ptr<CorelPage>& page) = 0;
    // 9 the centre; resizing keeps the reference point where it is.
    [[nodiscard]] virtual ComponentStatus setReferencePoint(int point) = 0;
    // ExportBitmap, its arguments in the object model's order: 15 for version 13, one more
    // (an empty object) for the later models.
    [[nodiscard]] virtual ComponentStatus exportBitmap(const QVariantList& arguments,
                                                       std::shared_ptr<CorelFilter>& filter) = 0;
    // Export; the filter may come back empty.
    [[nodiscard]] virtual ComponentStatus exportFile(const QString& fileName, int filter, int range,
                                                     const CorelExportOptions& options,
                                                     std::shared_ptr<CorelFilter>& exportFilter) = 0;
    [[nodiscard]] virtual ComponentStatus saveAs(const QString& fileName, const CorelSaveOptions& options) = 0;
};

// The drawing program's Application object ("CorelDRAW.Application." and the major
// version): its main window, its documents, its visibility and its macros, which the
// link drives, and the drawing objects the drawing component works on. The drawing
// members answer an error unless the object model behind them is there, so an
// Application that only starts the program and runs its macros need not provide them.
class CorelApplication {
  public:
    virtual ~CorelApplication() = default;

    // The state of the drawing program's main window: 1 normal, 2 maximised, 3 minimised.
    [[nodiscard]] virtual ComponentStatus setWindowState(int state) = 0;
    // How many documents are open.
    [[nodiscard]] virtual ComponentStatus documentCount(int& count) = 0;
    // Opens a new, empty document.
    [[nodiscard]] virtual ComponentStatus createDocument() = 0;
    // Readies the macro engine, so that a macro can run as soon as the program is shown.
    [[nodiscard]] virtual ComponentStatus initializeMacros() = 0;
    [[nodiscard]] virtual ComponentStatus setVisible(bool visible) = 0;
    virtual bool isVisible() const = 0;
    // Runs one macro ("Module.Macro") of a macro project and returns when it has finished.
    [[nodiscard]] virtual ComponentStatus runMacro(const QString& project, const QString& macro) = 0;

    // Colours, parts 0 to 100; outside that range the call fails.
    [[nodiscard]] virtual ComponentStatus createCMYKColor(int, int, int, int, CorelColor&) { return unsupported(); }
    [[nodiscard]] virtual ComponentStatus outlineStyle(int, CorelOutlineStyle&) { return unsupported(); }
    [[nodiscard]] virtual ComponentStatus arrowHead(int, CorelArrowHead&) { return unsupported(); }
    [[nodiscard]] virtual ComponentStatus activeDocument(std::shared_ptr<CorelDocument>&) { return unsupported(); }
    // The selection as one shape: its members are the selected shapes.
    [[nodiscard]] virtual ComponentStatus activeSelection(CorelShapeRef&) { return unsupported(); }
    [[nodiscard]] virtual ComponentStatus activeLayer(std::shared_ptr<CorelLayer>&) { return unsupported(); }
    // The shape made last, such as the one just imported.
    [[nodiscard]] virtual ComponentStatus activeShape(CorelShapeRef&) { return unsupported(); }
    // New option records with the object model's defaults.
    [[nodiscard]] virtual ComponentStatus newSaveOptions(CorelSaveOptions&) { return unsupported(); }
    [[nodiscard]] virtual ComponentStatus newImportOptions(CorelImportOptions&) { return unsupported(); }

  private:
    static ComponentStatus unsupported() { return ComponentStatus::error(QStringLiteral("该绘图程序不支持此操作")); }
};

} // namespace tarvex

Q_DECLARE_INTERFACE(tarvex::CorelApplication, "org.tarvex.CorelApplication/2")
Q_DECLARE_METATYPE(tarvex::CorelShapeRef)
Q_DECLARE_METATYPE(tarvex::ComponentStatus)
