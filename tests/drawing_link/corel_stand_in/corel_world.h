#pragma once

// The drawing program for the tests, in memory: pages of shapes with their outlines,
// fills, names and contours, the selection, and a record of every call, export, save
// and import (which write nothing). Tests build a drawing, hand its Application to the
// code under test and read the effects from the same objects. Any call can be made to
// fail by its name.

#include "components/contracts/corel_application.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QStringList>
#include <memory>
#include <optional>

namespace corelStandIn {

using tarvex::ComponentStatus;
using tarvex::CorelBox;
using tarvex::CorelColor;
using tarvex::CorelShapeRef;

class World;

// A fountain fill as applied, with its extra stops and its geometry.
class StandInFountain final : public tarvex::CorelFountainFill {
  public:
    explicit StandInFountain(World& world, const tarvex::CorelFountain& fountain) : world(world), fountain(fountain) {}
    ComponentStatus addColor(const CorelColor& color, int position) override;
    ComponentStatus setCoordinate(Coordinate which, double value) override;

    World& world;
    tarvex::CorelFountain fountain;
    QList<QPair<CorelColor, int>> stops;
    QMap<Coordinate, double> coordinates;
};

class StandInShape final : public tarvex::CorelShape, public std::enable_shared_from_this<StandInShape> {
  public:
    enum Type { Rectangle = 1, Curve = 3, Bitmap = 5, Text = 6, Group = 7, ContourGroup = 9 };

    StandInShape(World& world, int type, CorelBox box) : world(world), shapeType(type), area(box) {}

    ComponentStatus type(int& type) override;
    ComponentStatus fillType(int& type) override;
    ComponentStatus memberCount(int& count) override;
    ComponentStatus member(int index, CorelShapeRef& shape) override;
    ComponentStatus powerClipCount(int& count) override;
    ComponentStatus powerClipMember(int index, CorelShapeRef& shape) override;
    ComponentStatus convertToCurves() override;
    ComponentStatus remove() override;
    ComponentStatus name(QString& name) override;
    ComponentStatus setName(const QString& name) override;
    ComponentStatus box(CorelBox& box) override;
    ComponentStatus setSize(double width, double height) override;
    ComponentStatus alignToPage(int alignment, int second) override;
    ComponentStatus setOutlineProperties(const tarvex::CorelOutlineProperties& properties) override;
    ComponentStatus setNoOutline() override;
    ComponentStatus setOutlineWidth(double width) override;
    ComponentStatus settleOutline() override;
    ComponentStatus applyFountainFill(const tarvex::CorelFountain& fountain,
                                      std::shared_ptr<tarvex::CorelFountainFill>& fill) override;
    ComponentStatus createContour(const tarvex::CorelContour& contour,
                                  std::shared_ptr<tarvex::CorelEffect>& effect) override;
    ComponentStatus separate() override;

    // Puts a shape into this group (or this shape's PowerClip), as its last member.
    std::shared_ptr<StandInShape> add(std::shared_ptr<StandInShape> shape, bool intoPowerClip = false);
    // The list this shape sits in, inside its parent.
    QList<std::shared_ptr<StandInShape>>* siblings();

    World& world;
    int shapeType;
    int fill = 0; // the fill's type: 0 none, 1 uniform, 2 fountain
    QString shapeName;
    CorelBox area;
    bool deleted = false;
    // The outline: every property as last set; `none` after SetNoOutline.
    tarvex::CorelOutlineProperties outline;
    bool noOutline = false;
    bool outlineSettled = false;
    std::shared_ptr<StandInFountain> fountain;
    QList<std::shared_ptr<StandInShape>> members;
    std::optional<QList<std::shared_ptr<StandInShape>>> powerClip;
    std::weak_ptr<StandInShape> parent;
    bool inPowerClip = false;
    std::shared_ptr<StandInShape> contour; // attached until separated
};

class StandInPage final : public tarvex::CorelPage {
  public:
    explicit StandInPage(World& world);
    ComponentStatus setSize(double width, double height) override;
    ComponentStatus shapeCount(int& count) override;
    ComponentStatus shape(int index, CorelShapeRef& shape) override;

    World& world;
    double width = 210;
    double height = 297;
    std::shared_ptr<StandInShape> layer; // the page's shapes, as members of one group
};

// What an export, save or import was asked, and what was done with its filter.
struct FilterRecord {
    QString call; // "ExportBitmap", "Export", "Import"
    QVariantList arguments;
    tarvex::CorelExportOptions exportOptions;
    tarvex::CorelImportOptions importOptions;
    QList<QPair<QString, QVariant>> settings;
    bool finished = false;
};
struct SaveRecord {
    QString fileName;
    tarvex::CorelSaveOptions options;
};

class World {
  public:
    World();

    // Empties the drawing and the records; one empty page remains.
    void reset();

    // Makes the named call ("Shape.Delete", "Application.CreateCMYKColor" ...) answer
    // `status` the next `times` times it is made (every time when negative).
    void failCall(const QString& call, ComponentStatus status = ComponentStatus::error(QStringLiteral("拒绝")),
                  int times = -1);
    // Records a call; the failure scripted for it, if any.
    std::optional<ComponentStatus> enter(const QString& call);

    // Shapes on the active page (or in `into`), as the last member.
    std::shared_ptr<StandInShape> addShape(int type, CorelBox box, const std::shared_ptr<StandInShape>& into = {});
    std::shared_ptr<StandInShape> page(int number) const { return pages.value(number - 1)->layer; }

    QList<std::shared_ptr<StandInPage>> pages;
    int activePage = 1;
    int referencePoint = 7; // 9 the centre; any other keeps the lower left corner
    QList<std::shared_ptr<StandInShape>> selection;
    std::shared_ptr<StandInShape> lastShape; // the active shape
    QList<CorelColor> colours;               // every colour made, in order
    QList<tarvex::CorelContour> contours;    // every contour asked, in order
    QList<FilterRecord> filters;
    QList<SaveRecord> saves;
    bool exportGivesNoFilter = false;
    QStringList calls;

  private:
    struct Failure {
        ComponentStatus status;
        int times;
    };
    QMap<QString, Failure> m_failures;
};

// The Application: the link's window, documents and macros, and the drawing of a world.
class StandInApplication final : public QObject, public tarvex::CorelApplication {
    Q_OBJECT
    Q_INTERFACES(tarvex::CorelApplication)

  public:
    explicit StandInApplication(std::shared_ptr<World> world) : m_world(std::move(world)) {}

    const std::shared_ptr<World>& world() const { return m_world; }

    ComponentStatus setWindowState(int state) override;
    ComponentStatus documentCount(int& count) override;
    ComponentStatus createDocument() override;
    ComponentStatus initializeMacros() override;
    ComponentStatus setVisible(bool visible) override;
    bool isVisible() const override { return m_visible; }
    ComponentStatus runMacro(const QString& project, const QString& macro) override;

    ComponentStatus createCMYKColor(int c, int m, int y, int k, CorelColor& color) override;
    ComponentStatus outlineStyle(int item, tarvex::CorelOutlineStyle& style) override;
    ComponentStatus arrowHead(int item, tarvex::CorelArrowHead& head) override;
    ComponentStatus activeDocument(std::shared_ptr<tarvex::CorelDocument>& document) override;
    ComponentStatus activeSelection(CorelShapeRef& selection) override;
    ComponentStatus activeLayer(std::shared_ptr<tarvex::CorelLayer>& layer) override;
    ComponentStatus activeShape(CorelShapeRef& shape) override;
    ComponentStatus newSaveOptions(tarvex::CorelSaveOptions& options) override;
    ComponentStatus newImportOptions(tarvex::CorelImportOptions& options) override;

  private:
    std::shared_ptr<World> m_world;
    int m_windowState = 1;
    int m_documents = 0;
    bool m_macrosReady = false;
    bool m_visible = false;
};

// The default of the fifth save option, which the component leaves as it comes.
inline const QVariant kSaveOptionDefault = QStringLiteral("default");

} // namespace corelStandIn
