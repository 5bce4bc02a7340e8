/*
 * Models a drawing program in memory, so that code driving it can be tested by looking at the
 * state it leaves. A World owns the pages, whose layers hold a tree of shapes, and also keeps the
 * selection, the last added shape and records of exports, imports, saves, colours and contours.
 * StandInApplication hands out small document, layer and selection objects that store nothing but
 * a reference to that World, so it must outlive them. Calls that pass through World::enter() are
 * logged by name and can be made to fail there before they change anything.
 */
#include "corel_world.h"

#include "platform/program_folder.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <algorithm>

namespace corelStandIn {

namespace {

// Returns from the calling method when a failure is planted for this name. It therefore belongs at
// the top of a method returning ComponentStatus, before the first change, so that a failed call
// leaves the drawing as it was.
#define STAND_IN_CALL(world, name)                                                                                     \
    if (auto failure = (world).enter(QStringLiteral(name))) return *failure

ComponentStatus gone()
{
    return ComponentStatus::error(QStringLiteral("对象已被删除"));
}

ComponentStatus outOfRange()
{
    return ComponentStatus::subscriptOutOfRange();
}

// Smallest box around the shapes. {0, 0, 50, 50} and {40, 10, 20, 60} reach to 60 and 70, which
// gives {0, 0, 60, 70}.
CorelBox unite(const QList<std::shared_ptr<StandInShape>>& shapes)
{
    // Without this return an empty list would keep the start values and yield a hugely negative
    // size.
    if (shapes.isEmpty()) return {};
    double left = 1e300, bottom = 1e300, right = -1e300, top = -1e300;
    for (const auto& shape : shapes) {
        left = std::min(left, shape->area.x);
        bottom = std::min(bottom, shape->area.y);
        right = std::max(right, shape->area.x + shape->area.width);
        top = std::max(top, shape->area.y + shape->area.height);
    }
    return {left, bottom, right - left, top - bottom};
}

class StandInEffect final : public tarvex::CorelEffect {
  public:
    explicit StandInEffect(World& world, std::shared_ptr<StandInShape> group)
        : m_world(world), m_group(std::move(group))
    {
    }
    ComponentStatus contourGroup(CorelShapeRef& group) override
    {
        STAND_IN_CALL(m_world, "Effect.ContourGroup");
        // The group is null when an inward contour left nothing. Creating such a contour succeeds,
        // and the caller learns of it only here.
        if (!m_group) return ComponentStatus::missingObject();
        group = m_group;
        return ComponentStatus::success();
    }

  private:
    World& m_world;
    std::shared_ptr<StandInShape> m_group;
};

// The selection seen as one shape: its members are the selected shapes.
class SelectionShape final : public tarvex::CorelShape {
  public:
    explicit SelectionShape(World& world) : m_world(world) {}

    // Only member(), box() and separate() of the selection go through enter(). The other calls are
    // not logged and cannot be made to fail.
    ComponentStatus type(int& type) override
    {
        type = 0;
        return ComponentStatus::success();
    }
    ComponentStatus fillType(int& type) override
    {
        type = 0;
        return ComponentStatus::success();
    }
    // Read from the World at the time of the call, so a selection object fetched earlier follows
    // later createSelection() calls.
    ComponentStatus memberCount(int& count) override
    {
        count = int(m_world.selection.size());
        return ComponentStatus::success();
    }
    ComponentStatus member(int index, CorelShapeRef& shape) override
    {
        STAND_IN_CALL(m_world, "Selection.Shapes");
        // Indices start at 1: index 1 is selection[0], while 0 and size + 1 are refused.
        if (index < 1 || index > m_world.selection.size()) return outOfRange();
        shape = m_world.selection[index - 1];
        return ComponentStatus::success();
    }
    ComponentStatus powerClipCount(int&) override { return ComponentStatus::missingObject(); }
    ComponentStatus powerClipMember(int, CorelShapeRef&) override { return ComponentStatus::missingObject(); }
    ComponentStatus convertToCurves() override { return unsupported(); }
    ComponentStatus remove() override { return unsupported(); }
    ComponentStatus name(QString& name) override
    {
        name.clear();
        return ComponentStatus::success();
    }
    ComponentStatus setName(const QString&) override { return unsupported(); }
    ComponentStatus box(CorelBox& box) override
    {
        STAND_IN_CALL(m_world, "Selection.Box");
        box = unite(m_world.selection);
        return ComponentStatus::success();
    }
    ComponentStatus setSize(double, double) override { return unsupported(); }
    ComponentStatus alignToPage(int, int) override { return unsupported(); }
    ComponentStatus setOutlineProperties(const tarvex::CorelOutlineProperties&) override { return unsupported(); }
    ComponentStatus setNoOutline() override { return unsupported(); }
    ComponentStatus setOutlineWidth(double) override { return unsupported(); }
    ComponentStatus settleOutline() override { return unsupported(); }
    ComponentStatus applyFountainFill(const tarvex::CorelFountain&,
                                      std::shared_ptr<tarvex::CorelFountainFill>&) override
    {
        return unsupported();
    }
    ComponentStatus createContour(const tarvex::CorelContour&, std::shared_ptr<tarvex::CorelEffect>&) override
    {
        return unsupported();
    }
    // A selected shape's contour group leaves it and becomes the last member of the shape's parent.
    ComponentStatus separate() override
    {
        STAND_IN_CALL(m_world, "Selection.Separate");
        bool separated = false;
        // The loop adds to the parents' lists and never to the selection, so the list being walked
        // stays unchanged.
        for (const auto& shape : std::as_const(m_world.selection)) {
            if (!shape->contour) continue;
            auto group = std::move(shape->contour);
            shape->contour.reset();
            // The group goes into the same kind of list as its shape, power clip or plain members.
            // This is also where it first gets a parent.
            if (auto parent = shape->parent.lock()) parent->add(group, shape->inPowerClip);
            separated = true;
        }
        // Having nothing to separate is an error, so repeating the call on the same selection
        // fails unless a new contour was made.
        return separated ? ComponentStatus::success() : ComponentStatus::missingObject();
    }

  private:
    static ComponentStatus unsupported() { return ComponentStatus::error(QStringLiteral("选择集不支持此操作")); }
    World& m_world;
};

class StandInFilter final : public tarvex::CorelFilter {
  public:
    // The record is held by index and not by pointer, because later exports and imports append to
    // the list and may move its elements. World::reset() empties the list, so a filter must not be
    // used after it.
    StandInFilter(World& world, int record) : m_world(world), m_record(record) {}
    ComponentStatus setSetting(const QString& name, const QVariant& value) override
    {
        STAND_IN_CALL(m_world, "Filter.Setting");
        // Settings are refused once finish() has run; finish() itself may be repeated.
        if (m_world.filters[m_record].finished) return ComponentStatus::error(QStringLiteral("导出已完成"));
        m_world.filters[m_record].settings.append({name, value});
        return ComponentStatus::success();
    }
    ComponentStatus finish() override
    {
        STAND_IN_CALL(m_world, "Filter.Finish");
        m_world.filters[m_record].finished = true;
        return ComponentStatus::success();
    }

  private:
    World& m_world;
    int m_record;
};

class StandInLayer final : public tarvex::CorelLayer {
  public:
    explicit StandInLayer(World& world) : m_world(world) {}
    // The imported file becomes a shape of the active page and the active shape.
    ComponentStatus importFile(const QString& path, int filter, const tarvex::CorelImportOptions& options,
                               std::shared_ptr<tarvex::CorelFilter>& importFilter) override
    {
        STAND_IN_CALL(m_world, "Layer.Import");
        FilterRecord record;
        record.call = QStringLiteral("Import");
        record.arguments = {path, filter};
        record.importOptions = options;
        m_world.filters.append(record);
        // Whatever the file, the import is a 50 by 50 group at the origin. addShape() also makes
        // it the active shape, which is how a caller gets hold of it.
        auto shape = m_world.addShape(StandInShape::Group, {0, 0, 50, 50});
        shape->shapeName = path;
        // The record was appended just above, so its index is the size less one: the third record
        // has index 2.
        importFilter = std::make_shared<StandInFilter>(m_world, int(m_world.filters.size()) - 1);
        return ComponentStatus::success();
    }

  private:
    World& m_world;
};

class StandInDocument final : public tarvex::CorelDocument {
  public:
    explicit StandInDocument(World& world) : m_world(world) {}

    ComponentStatus createSelection(const QList<CorelShapeRef>& shapes) override
    {
        STAND_IN_CALL(m_world, "Document.CreateSelection");
        // Collected apart and stored only at the end, so one bad shape leaves the previous
        // selection untouched. An empty list clears the selection.
        QList<std::shared_ptr<StandInShape>> chosen;
        for (const auto& shape : shapes) {
            // The cast yields null for a null entry and also for the selection object, which is no
            // shape of the drawing.
            auto own = std::dynamic_pointer_cast<StandInShape>(shape);
            if (!own) return ComponentStatus::missingObject();
            if (own->deleted) return gone();
            chosen << own;
        }
        m_world.selection = chosen;
        return ComponentStatus::success();
    }
    ComponentStatus activatePage(int page) override
    {
        STAND_IN_CALL(m_world, "Document.Pages.Activate");
        // This check keeps activePage between 1 and the number of pages; other methods index pages
        // with activePage - 1 and do not check again.
        if (page < 1 || page > m_world.pages.size()) return outOfRange();
        m_world.activePage = page;
        return ComponentStatus::success();
    }
    ComponentStatus activePage(std::shared_ptr<tarvex::CorelPage>& page) override
    {
        STAND_IN_CALL(m_world, "Document.ActivePage");
        page = m_world.pages[m_world.activePage - 1];
        return ComponentStatus::success();
    }
    // The value matters to StandInShape::setSize(), where 9 keeps the centre in place.
    ComponentStatus setReferencePoint(int point) override
    {
        STAND_IN_CALL(m_world, "Document.ReferencePoint");
        m_world.referencePoint = point;
        return ComponentStatus::success();
    }
    ComponentStatus exportBitmap(const QVariantList& arguments, std::shared_ptr<tarvex::CorelFilter>& filter) override
    {
        STAND_IN_CALL(m_world, "Document.ExportBitmap");
        FilterRecord record;
        record.call = QStringLiteral("ExportBitmap");
        record.arguments = arguments;
        m_world.filters.append(record);
        filter = std::make_shared<StandInFilter>(m_world, int(m_world.filters.size()) - 1);
        return ComponentStatus::success();
    }
    ComponentStatus exportFile(const QString& fileName, int filter, int range,
                               const tarvex::CorelExportOptions& options,
                               std::shared_ptr<tarvex::CorelFilter>& exportFilter) override
    {
        STAND_IN_CALL(m_world, "Document.Export");
        FilterRecord record;
        record.call = QStringLiteral("Export");
        record.arguments = {fileName, filter, range};
        record.exportOptions = options;
        m_world.filters.append(record);
        // Lets a test have an export that reports success yet returns no filter. The record is
        // kept in either case.
        if (m_world.exportGivesNoFilter)
            exportFilter.reset();
        else
            exportFilter = std::make_shared<StandInFilter>(m_world, int(m_world.filters.size()) - 1);
        return ComponentStatus::success();
    }
    // Only records the name and options; no file is written.
    ComponentStatus saveAs(const QString& fileName, const tarvex::CorelSaveOptions& options) override
    {
        STAND_IN_CALL(m_world, "Document.SaveAs");
        m_world.saves.append({fileName, options});
        return ComponentStatus::success();
    }

  private:
    World& m_world;
};

} // namespace

// Positions 0 and 100 are both allowed. Stops stay in the order of the calls, neither sorted nor
// merged when a position repeats.
ComponentStatus StandInFountain::addColor(const CorelColor& color, int position)
{
    STAND_IN_CALL(world, "FountainFill.Colors.Add");
    if (position < 0 || position > 100) return ComponentStatus::error(QStringLiteral("位置超出范围"));
    stops.append({color, position});
    return ComponentStatus::success();
}

ComponentStatus StandInFountain::setCoordinate(Coordinate which, double value)
{
    STAND_IN_CALL(world, "FountainFill.Coordinate");
    coordinates[which] = value;
    return ComponentStatus::success();
}

// Every call on a shape the drawing program deleted fails.
#define LIVE_SHAPE_CALL(name)                                                                                          \
    STAND_IN_CALL(world, name);                                                                                        \
    if (deleted) return gone()

ComponentStatus StandInShape::type(int& type)
{
    // The macro calls enter() first, so a call on a deleted shape is still logged, and a planted
    // failure takes precedence over the deleted error.
    LIVE_SHAPE_CALL("Shape.Type");
    type = shapeType;
    return ComponentStatus::success();
}

ComponentStatus StandInShape::fillType(int& type)
{
    LIVE_SHAPE_CALL("Shape.Fill.Type");
    type = fill;
    return ComponentStatus::success();
}

ComponentStatus StandInShape::memberCount(int& count)
{
    LIVE_SHAPE_CALL("Shape.Shapes.Count");
    count = int(members.size());
    return ComponentStatus::success();
}

ComponentStatus StandInShape::member(int index, CorelShapeRef& shape)
{
    LIVE_SHAPE_CALL("Shape.Shapes.Item");
    if (index < 1 || index > members.size()) return outOfRange();
    shape = members[index - 1];
    return ComponentStatus::success();
}

// A shape without a power clip is an error here, while an existing but empty one counts 0.
ComponentStatus StandInShape::powerClipCount(int& count)
{
    LIVE_SHAPE_CALL("Shape.PowerClip.Shapes.Count");
    if (!powerClip) return ComponentStatus::missingObject();
    count = int(powerClip->size());
    return ComponentStatus::success();
}

ComponentStatus StandInShape::powerClipMember(int index, CorelShapeRef& shape)
{
    LIVE_SHAPE_CALL("Shape.PowerClip.Shapes.Item");
    if (!powerClip) return ComponentStatus::missingObject();
    if (index < 1 || index > powerClip->size()) return outOfRange();
    shape = (*powerClip)[index - 1];
    return ComponentStatus::success();
}

// Only Group is refused. Converting a curve again succeeds and changes nothing.
ComponentStatus StandInShape::convertToCurves()
{
    LIVE_SHAPE_CALL("Shape.ConvertToCurves");
    if (shapeType == Group) return ComponentStatus::error(QStringLiteral("群组不能转换为曲线"));
    shapeType = Curve;
    return ComponentStatus::success();
}

// Takes the shape out of its parent's list and the selection, while handles held elsewhere keep
// the object alive and get the deleted error from then on. Later siblings move up: once member 1
// is removed, the former member 2 answers to index 1, so a loop that deletes by index should run
// from the end.
ComponentStatus StandInShape::remove()
{
    LIVE_SHAPE_CALL("Shape.Delete");
    if (auto* list = siblings()) list->removeOne(shared_from_this());
    world.selection.removeOne(shared_from_this());
    deleted = true;
    return ComponentStatus::success();
}

ComponentStatus StandInShape::name(QString& name)
{
    LIVE_SHAPE_CALL("Shape.Name");
    name = shapeName;
    return ComponentStatus::success();
}

ComponentStatus StandInShape::setName(const QString& name)
{
    LIVE_SHAPE_CALL("Shape.SetName");
    shapeName = name;
    return ComponentStatus::success();
}

ComponentStatus StandInShape::box(CorelBox& box)
{
    LIVE_SHAPE_CALL("Shape.Box");
    box = area;
    return ComponentStatus::success();
}

ComponentStatus StandInShape::setSize(double width, double height)
{
    LIVE_SHAPE_CALL("Shape.SetSize");
    if (width <= 0 || height <= 0) return ComponentStatus::error(QStringLiteral("无效的尺寸"));
    // With reference point 9 the centre stays put: {0, 0, 50, 50} set to 30 by 20 becomes {10, 15,
    // 30, 20}. The shift needs the old size and so comes before the new one is stored. With other
    // points x and y do not change.
    if (world.referencePoint == 9) {
        area.x += (area.width - width) / 2;
        area.y += (area.height - height) / 2;
    }
    area.width = width;
    area.height = height;
    return ComponentStatus::success();
}

ComponentStatus StandInShape::alignToPage(int alignment, int second)
{
    LIVE_SHAPE_CALL("Shape.AlignToPage");
    // Centring on the page is the one combination modelled; anything else is refused so that a
    // wrong argument shows up in a test.
    if (alignment != 15 || second != 2) return ComponentStatus::error(QStringLiteral("不支持的对齐方式"));
    // Centres on the active page, whichever page holds the shape. On a page of 200 by 100, a 50 by
    // 50 shape moves to x 75 and y 25.
    const auto& page = world.pages[world.activePage - 1];
    area.x = (page->width - area.width) / 2;
    area.y = (page->height - area.height) / 2;
    return ComponentStatus::success();
}

ComponentStatus StandInShape::setOutlineProperties(const tarvex::CorelOutlineProperties& properties)
{
    LIVE_SHAPE_CALL("Outline.SetProperties");
    // Copies a property only if the caller gave it, so repeated calls add up and omitted ones keep
    // their earlier value.
    auto take = [](auto& mine, const auto& given) {
        if (given) mine = given;
    };
    take(outline.width, properties.width);
    take(outline.style, properties.style);
    take(outline.color, properties.color);
    take(outline.startArrow, properties.startArrow);
    take(outline.endArrow, properties.endArrow);
    take(outline.behindFill, properties.behindFill);
    take(outline.scaleWithShape, properties.scaleWithShape);
    take(outline.lineCaps, properties.lineCaps);
    take(outline.lineJoin, properties.lineJoin);
    take(outline.nibAngle, properties.nibAngle);
    take(outline.nibStretch, properties.nibStretch);
    take(outline.dashDotLength, properties.dashDotLength);
    take(outline.penWidth, properties.penWidth);
    take(outline.miterLimit, properties.miterLimit);
    // Giving properties brings back an outline that setNoOutline() had removed.
    noOutline = false;
    return ComponentStatus::success();
}

// Sets only the flag. Width, colour and the rest are kept and apply again once the outline
// returns.
ComponentStatus StandInShape::setNoOutline()
{
    LIVE_SHAPE_CALL("Outline.SetNoOutline");
    noOutline = true;
    return ComponentStatus::success();
}

ComponentStatus StandInShape::setOutlineWidth(double width)
{
    LIVE_SHAPE_CALL("Outline.Width");
    // A width of 0 is accepted and still counts as having an outline; only negative values fail.
    if (width < 0) return ComponentStatus::error(QStringLiteral("无效的轮廓宽度"));
    outline.width = width;
    noOutline = false;
    return ComponentStatus::success();
}

ComponentStatus StandInShape::settleOutline()
{
    LIVE_SHAPE_CALL("Outline.Settle");
    outlineSettled = true;
    return ComponentStatus::success();
}

ComponentStatus StandInShape::applyFountainFill(const tarvex::CorelFountain& given,
                                                std::shared_ptr<tarvex::CorelFountainFill>& result)
{
    LIVE_SHAPE_CALL("Fill.ApplyFountainFill");
    if (given.type < 1 || given.type > 4) return ComponentStatus::error(QStringLiteral("无效的渐变类型"));
    // The shape and the caller share this object, so colours added through the result appear in
    // the shape's fill. A further call puts a new fountain in its place, and the earlier handle
    // then no longer affects the shape.
    fountain = std::make_shared<StandInFountain>(world, given);
    // fillType() reports this value from now on.
    fill = 2;
    result = fountain;
    return ComponentStatus::success();
}

// The contour group's box is the shape's grown (direction 1) or shrunk (0) by the offset
// on each side; a shrunk contour that leaves nothing has no group.
ComponentStatus StandInShape::createContour(const tarvex::CorelContour& given,
                                            std::shared_ptr<tarvex::CorelEffect>& effect)
{
    LIVE_SHAPE_CALL("Shape.CreateContour");
    // Recorded before the size is checked, so a contour that leaves nothing is listed as well.
    world.contours.append(given);
    const double grow = given.direction == 1 ? given.offset : -given.offset;
    // With offset 5, {0, 0, 50, 50} becomes {-5, -5, 60, 60} outward and {5, 5, 40, 40} inward. An
    // inward offset of 25 leaves width 0 and therefore no group.
    const CorelBox grown{area.x - grow, area.y - grow, area.width + 2 * grow, area.height + 2 * grow};
    std::shared_ptr<StandInShape> group;
    if (grown.width > 0 && grown.height > 0) {
        group = std::make_shared<StandInShape>(world, ContourGroup, grown);
        // The group hangs only on its shape for now. It has no parent and is in no member list
        // until the selection is separated.
        contour = group;
    }
    effect = std::make_shared<StandInEffect>(world, group);
    return ComponentStatus::success();
}

// Separating works only through the selection, so a caller that skips createSelection() gets an
// error.
ComponentStatus StandInShape::separate()
{
    LIVE_SHAPE_CALL("Shape.Separate");
    return ComponentStatus::error(QStringLiteral("请先选择"));
}

// Links both ways: the list owns the shape, and the shape keeps a weak pointer back, since two
// owning pointers would keep each other alive. The shape is not taken out of a list it was in
// before.
std::shared_ptr<StandInShape> StandInShape::add(std::shared_ptr<StandInShape> shape, bool intoPowerClip)
{
    shape->parent = weak_from_this();
    shape->inPowerClip = intoPowerClip;
    if (intoPowerClip) {
        // Created only when absent, because emplace() would throw away the shapes already inside.
        if (!powerClip) powerClip.emplace();
        powerClip->append(shape);
    } else {
        members.append(shape);
    }
    return shape;
}

// The list that holds this shape, or null when it has no living parent, as with a page's layer or
// a contour group not yet separated. The pointer is good only while the parent lives, so use it at
// once and do not store it.
QList<std::shared_ptr<StandInShape>>* StandInShape::siblings()
{
    auto owner = parent.lock();
    if (!owner) return nullptr;
    // Reading powerClip unchecked relies on add(), which makes sure the list exists whenever it
    // sets inPowerClip.
    return inPowerClip ? &*owner->powerClip : &owner->members;
}

// The page's shapes are the members of one group that serves as its layer. shape() gives out those
// members, not the layer.
StandInPage::StandInPage(World& world)
    : world(world), layer(std::make_shared<StandInShape>(world, StandInShape::Group, CorelBox{}))
{
}

ComponentStatus StandInPage::setSize(double width, double height)
{
    STAND_IN_CALL(world, "Page.SetSize");
    // The parameters hide the members of the same name, hence this->. Shapes on the page stay
    // where they are.
    this->width = width;
    this->height = height;
    return ComponentStatus::success();
}

ComponentStatus StandInPage::shapeCount(int& count)
{
    STAND_IN_CALL(world, "Page.Shapes.Count");
    count = int(layer->members.size());
    return ComponentStatus::success();
}

ComponentStatus StandInPage::shape(int index, CorelShapeRef& shape)
{
    STAND_IN_CALL(world, "Page.Shapes.Item");
    if (index < 1 || index > layer->members.size()) return outOfRange();
    shape = layer->members[index - 1];
    return ComponentStatus::success();
}

World::World()
{
    reset();
}

void World::reset()
{
    // Pages keep a reference to this World, so it must stay at its address as long as they exist.
    pages = {std::make_shared<StandInPage>(*this)};
    activePage = 1;
    referencePoint = 7;
    // The selection and lastShape share ownership of shapes and would otherwise keep those of the
    // old pages alive.
    selection.clear();
    lastShape.reset();
    colours.clear();
    contours.clear();
    filters.clear();
    saves.clear();
    exportGivesNoFilter = false;
    calls.clear();
    m_failures.clear();
}

// A positive times makes that many calls fail, a negative one makes them fail until reset(), and 0
// lets them through. Planting again under the same name replaces the earlier entry.
void World::failCall(const QString& call, ComponentStatus status, int times)
{
    m_failures[call] = {std::move(status), times};
}

std::optional<ComponentStatus> World::enter(const QString& call)
{
    // Logged before the failure is looked up, so calls that fail appear in the log too.
    calls << call;
    auto found = m_failures.find(call);
    if (found == m_failures.end() || found->times == 0) return std::nullopt;
    // With times 2 the first two calls fail and the third passes. A negative count is left alone
    // and so never runs out.
    if (found->times > 0) --found->times;
    return found->status;
}

std::shared_ptr<StandInShape> World::addShape(int type, CorelBox box, const std::shared_ptr<StandInShape>& into)
{
    auto shape = std::make_shared<StandInShape>(*this, type, box);
    (into ? into : pages[activePage - 1]->layer)->add(shape);
    // Set for shapes added inside another shape as well. Contour groups are not created here and
    // do not become the active shape.
    lastShape = shape;
    return shape;
}

// This method and the ones up to runMacro() bypass enter(): they are not logged, and failures
// cannot be planted for them.
ComponentStatus StandInApplication::setWindowState(int state)
{
    if (state < 1 || state > 3) return ComponentStatus::error(QStringLiteral("无效的窗口状态"));
    m_windowState = state;
    return ComponentStatus::success();
}

ComponentStatus StandInApplication::documentCount(int& count)
{
    count = m_documents;
    return ComponentStatus::success();
}

ComponentStatus StandInApplication::createDocument()
{
    // Only the count changes. activeDocument() works on the one World however many documents were
    // created.
    ++m_documents;
    return ComponentStatus::success();
}

ComponentStatus StandInApplication::initializeMacros()
{
    m_macrosReady = true;
    return ComponentStatus::success();
}

ComponentStatus StandInApplication::setVisible(bool visible)
{
    m_visible = visible;
    return ComponentStatus::success();
}

namespace {

// Draws four columns and two rows of frames on a sheet three quarters as high as wide. At width
// 160 the height is 120, the columns start at 8, 44, 80 and 116, and a frame measures 30 by 46.
// Returns false when the file cannot be written, for instance because the temp folder does not
// exist.
bool writePreview(const QString& name, int width)
{
    QImage picture(width, width * 3 / 4, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::darkBlue, 2));
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 2; ++row)
            painter.drawRect(8 + column * (width - 16) / 4, 8 + row * (picture.height() - 16) / 2, (width - 16) / 4 - 6,
                             (picture.height() - 16) / 2 - 6);
    // Painting has to be finished before the picture is saved.
    painter.end();
    return picture.save(tarvex::ProgramFolder::vellumkit(QStringLiteral("temp/") + name), "JPG");
}

} // namespace

// The imposition macro leaves its one-line exchange file and two preview pictures.
ComponentStatus StandInApplication::runMacro(const QString& project, const QString& macro)
{
    if (project != QStringLiteral("Quillmar") || macro != QStringLiteral("Start.StarBoxPB3"))
        return ComponentStatus::error(QStringLiteral("找不到宏 ") + project + u'.' + macro);
    // A macro needs the program shown, a document to work in and the macro engine.
    if (!m_visible || m_documents < 1 || !m_macrosReady) return ComponentStatus::error(QStringLiteral("程序尚未就绪"));
    // The pictures come before the exchange file, so a line naming Bbox.jpg is written only once
    // that picture exists.
    if (!writePreview(QStringLiteral("Sbox.jpg"), 160) || !writePreview(QStringLiteral("Bbox.jpg"), 480))
        return ComponentStatus::error(QStringLiteral("无法写入预览图"));
    QFile exchange(tarvex::ProgramFolder::vellumkit(QStringLiteral("Seet/iData")));
    // Truncating keeps the file to one line when the macro runs again. QFile does not create
    // folders, so the folder must already be there.
    if (!exchange.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return ComponentStatus::error(QStringLiteral("无法写入交换文件"));
    exchange.write(QStringLiteral("大16开^889*1194^210*285^8^^3*3@Bbox.jpg\r\n").toUtf8());
    return ComponentStatus::success();
}

ComponentStatus StandInApplication::createCMYKColor(int c, int m, int y, int k, CorelColor& color)
{
    STAND_IN_CALL(*m_world, "Application.CreateCMYKColor");
    // Each part may be 0 to 100 inclusive. The check comes before the colour is recorded, so the
    // list holds only accepted colours.
    for (int part : {c, m, y, k})
        if (part < 0 || part > 100) return ComponentStatus::error(QStringLiteral("颜色值超出范围"));
    color = {c, m, y, k};
    m_world->colours << color;
    return ComponentStatus::success();
}

ComponentStatus StandInApplication::outlineStyle(int item, tarvex::CorelOutlineStyle& style)
{
    STAND_IN_CALL(*m_world, "Application.OutlineStyles");
    // Items count from 0 to 20 here, unlike shapes and pages, which start at 1.
    if (item < 0 || item > 20) return outOfRange();
    style.item = item;
    return ComponentStatus::success();
}

ComponentStatus StandInApplication::arrowHead(int item, tarvex::CorelArrowHead& head)
{
    STAND_IN_CALL(*m_world, "Application.ArrowHeads");
    if (item < 0 || item > 20) return outOfRange();
    head.item = item;
    return ComponentStatus::success();
}

// Succeeds even if no document was created; the returned object is new each time but works on the
// same World.
ComponentStatus StandInApplication::activeDocument(std::shared_ptr<tarvex::CorelDocument>& document)
{
    STAND_IN_CALL(*m_world, "Application.ActiveDocument");
    document = std::make_shared<StandInDocument>(*m_world);
    return ComponentStatus::success();
}

// Succeeds with nothing selected as well; the caller has to ask for the member count.
ComponentStatus StandInApplication::activeSelection(CorelShapeRef& selection)
{
    STAND_IN_CALL(*m_world, "Application.ActiveSelection");
    selection = std::make_shared<SelectionShape>(*m_world);
    return ComponentStatus::success();
}

ComponentStatus StandInApplication::activeLayer(std::shared_ptr<tarvex::CorelLayer>& layer)
{
    STAND_IN_CALL(*m_world, "Application.ActiveLayer");
    layer = std::make_shared<StandInLayer>(*m_world);
    return ComponentStatus::success();
}

ComponentStatus StandInApplication::activeShape(CorelShapeRef& shape)
{
    STAND_IN_CALL(*m_world, "Application.ActiveShape");
    // The active shape is the one added last, not the one selected last. Before the first
    // addShape() there is none.
    if (!m_world->lastShape) return ComponentStatus::missingObject();
    shape = m_world->lastShape;
    return ComponentStatus::success();
}

ComponentStatus StandInApplication::newSaveOptions(tarvex::CorelSaveOptions& options)
{
    STAND_IN_CALL(*m_world, "Application.CreateStructSaveAsOptions");
    // Fills the members with one known value, so a test can tell which ones the caller changed
    // before saving.
    options.members.fill(kSaveOptionDefault);
    return ComponentStatus::success();
}

ComponentStatus StandInApplication::newImportOptions(tarvex::CorelImportOptions& options)
{
    STAND_IN_CALL(*m_world, "Application.CreateStructImportOptions");
    options = {};
    return ComponentStatus::success();
}

} // namespace corelStandIn
