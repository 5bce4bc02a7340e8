/*
 * Carries out drawing commands through the CorelApplication interfaces: fills, outlines, contours,
 * text conversion, export, save and import. A command runs its steps inside guarded; there check
 * and present throw StepFailed for a failed answer or an empty handle, and guarded turns it into a
 * status, which some members discard to answer success. Two Applications are in play: the one
 * given to Star, or made on demand by mDocument, reaches documents, pages and selections, while a
 * second one, kept for the whole component, supplies colours, outline styles and arrow heads. The
 * contour members redirect the caller's shape handle to another shape.
 */
#include "i_star_cls.h"

#include "platform/component_loader.h"
#include "platform/errors.h"
#include "platform/numeric.h"

#include <QStringList>
#include <exception>
#include <functional>

namespace TARVEX_DRAWING_NAMESPACE {

namespace {

// The drawing program's major version this build is made for.
constexpr int kObjectModelVersion = 10 + TARVEX_DRAWING_BUILD;
constexpr int kJpegFilter = 774;
// Used both by saving and by importing, so a change here affects mSavePB and ImpoptEx alike.
constexpr int kNativeFilter = 1795;

// A failed step inside a member: carries what the macro would see. Never leaves a member.
struct StepFailed {
    ComponentStatus status;
};

// Ends the running steps at the first failed answer. It throws, so it has to be called under
// guarded, or the StepFailed would cross the component's boundary.
void check(ComponentStatus status)
{
    if (!status.ok()) throw StepFailed{std::move(status)};
}

// Runs a member's steps; any failure, a number that does not read included, comes back
// as the status the macro sees.
template <class Steps> ComponentStatus guarded(Steps&& steps)
{
    try {
        steps();
        return ComponentStatus::success();
    } catch (const StepFailed& failed) {
        // Nothing is rolled back: steps that ran before the failing one keep their effect on the
        // drawing.
        return failed.status;
    } catch (const OperationError& error) {
        switch (error.kind()) {
        case OperationError::Kind::Conversion:
            return ComponentStatus::error(QStringLiteral("类型不匹配"));
        case OperationError::Kind::Overflow:
            return ComponentStatus::error(QStringLiteral("溢出"));
        default:
            return ComponentStatus::error(error.message());
        }
    } catch (const std::exception&) {
        return ComponentStatus::error(QStringLiteral("绘图部件内部错误"));
    }
}

// The i-th item of a split text; a missing item fails as an index out of range.
const QString& item(const QStringList& items, int index)
{
    // An empty item that is present passes, because split keeps empty parts: "0::5" has three
    // items, and index 1 is an empty text rather than an index out of range.
    if (index < 0 || index >= items.size()) throw StepFailed{ComponentStatus::subscriptOutOfRange()};
    return items[index];
}

// A text that does not read as a number is reported by an exception that guarded turns into a
// status, so this and decimal belong inside guarded steps.
int whole(const QString& text)
{
    return num::strictInt32(text);
}

double decimal(const QString& text)
{
    return num::strictNumber(text);
}

// A pixel count from a single-precision size, half to even at the decimal it shows.
int pixels(float size)
{
    // Half to even means that 100.5 gives 100 and 101.5 gives 102.
    return num::toInt32(num::shownDecimal(size));
}

// Needed even after a successful check, since a call may succeed and still leave its handle empty.
// The reference does not keep the object alive, so the shared handle has to stay in scope while it
// is used. contourA chooses its fallback by the missingObject code thrown here.
template <class Object> Object& present(const std::shared_ptr<Object>& object)
{
    if (!object) throw StepFailed{ComponentStatus::missingObject()};
    return *object;
}

// The component's own Application, made on first use from the version this build is
// for and kept while the component is loaded. A component is never unloaded, so the
// object is never released.
QObject* g_ownApplication = nullptr;

CorelApplication& ownApplication(const ComponentContext& context)
{
    if (!g_ownApplication) {
        if (!context.loader || !context.prompts) throw StepFailed{ComponentStatus::missingObject()};
        auto made = context.loader->createObject(QStringLiteral("CorelDRAW.Application.%1").arg(kObjectModelVersion),
                                                 *context.prompts);
        if (!made.object) throw StepFailed{ComponentStatus::error(made.error)};
        // The type is tested before the object is released: one of a wrong type is still owned by
        // `made` and goes with it, and g_ownApplication stays null, so the next call tries again.
        if (!qobject_cast<CorelApplication*>(made.object.get()))
            throw StepFailed{ComponentStatus::error(QStringLiteral("类型不匹配"))};
        g_ownApplication = made.object.release();
    }
    return *qobject_cast<CorelApplication*>(g_ownApplication);
}

CorelColor cmyk(CorelApplication& application, int c, int m, int y, int k)
{
    CorelColor colour;
    check(application.createCMYKColor(c, m, y, k, colour));
    return colour;
}

// A colour from four texts of a split description, from `first` on.
CorelColor cmykOf(CorelApplication& application, const QStringList& values, int first)
{
    // The four texts are read before the colour is made. With `first` 4 they are items 4 to 7; a
    // description of seven items fails at item 7 as an index out of range, and no colour is asked
    // for.
    const int c = whole(item(values, first));
    const int m = whole(item(values, first + 1));
    const int y = whole(item(values, first + 2));
    const int k = whole(item(values, first + 3));
    return cmyk(application, c, m, y, k);
}

// The reference points into what `holder` owns, so the caller keeps `holder` in scope for as long
// as it uses the document.
CorelDocument& activeDocument(CorelApplication& application, std::shared_ptr<CorelDocument>& holder)
{
    check(application.activeDocument(holder));
    return present(holder);
}

CorelShapeRef activeSelection(CorelApplication& application)
{
    CorelShapeRef selection;
    check(application.activeSelection(selection));
    // Tested here so that callers can dereference the selection without a test of their own.
    present(selection);
    return selection;
}

// Position and size at two decimals, half to even, as plain numbers joined by ":". Two
// shapes with equal keys are taken as the same.
QString boxKey(CorelShape& shape)
{
    CorelBox box;
    check(shape.box(box));
    QStringList parts;
    // Rounding absorbs small differences: widths of 5.499 and 5.501 both become 5.5 and match,
    // while 5.504 and 5.506 become 5.5 and 5.51 and do not.
    for (double value : {box.x, box.y, box.width, box.height})
        parts << num::plainText(num::roundHalfEven(value, 2));
    return parts.join(u':');
}

int memberCount(CorelShape& shape)
{
    int count = 0;
    check(shape.memberCount(count));
    return count;
}

CorelShapeRef memberOf(CorelShape& shape, int index)
{
    CorelShapeRef member;
    check(shape.member(index, member));
    return member;
}

// The number of shapes inside a shape's PowerClip; 0 without one or on any failure.
int PowerClipCount(const CorelShapeRef& shape)
{
    if (!shape) return 0;
    int count = 0;
    if (!shape->powerClipCount(count).ok()) return 0;
    return count;
}

// The walk of text conversion and counting: the contents of a PowerClip, entering nested
// PowerClips and groups of two or more; a group inside a group is entered whatever its
// size. `atShape` is told every shape reached.
template <class AtShape> void walkGroup(CorelShape& group, AtShape& atShape);

template <class AtShape> void walkPowerClip(const CorelShapeRef& container, AtShape& atShape)
{
    const int n = PowerClipCount(container);
    // Without a PowerClip the container itself is the one shape reached, so a plain text handed in
    // is still handled, and a group handed in is visited as a whole. An empty handle also counts 0
    // and then fails in present as a missing object.
    if (n < 1) {
        atShape(present(container));
        return;
    }
    // The count was read once before the loop, so `atShape` may change a shape but must not add or
    // remove contents. The object model counts from 1.
    for (int index = 1; index <= n; ++index) {
        CorelShapeRef shape;
        check(container->powerClipMember(index, shape));
        if (memberCount(present(shape)) < 2) {
            if (PowerClipCount(shape) > 0)
                walkPowerClip(shape, atShape);
            else
                atShape(*shape);
        } else {
            walkGroup(*shape, atShape);
        }
    }
}

template <class AtShape> void walkGroup(CorelShape& group, AtShape& atShape)
{
    const int count = memberCount(group);
    for (int index = 1; index <= count; ++index) {
        const CorelShapeRef shape = memberOf(group, index);
        // A count of 0 marks a plain shape, whose PowerClip may still hold contents; a shape with
        // members is entered by recursion, as deep as the groups are nested.
        if (memberCount(present(shape)) == 0) {
            if (PowerClipCount(shape) > 0)
                walkPowerClip(shape, atShape);
            else
                atShape(*shape);
        } else {
            walkGroup(*shape, atShape);
        }
    }
}

void addOne(qint16& counter)
{
    // Tested before the increment because 32767 is the largest qint16: a full counter keeps its
    // value, and the thrown status ends the walk that was counting.
    if (counter == 32767) throw StepFailed{ComponentStatus::error(QStringLiteral("溢出"))};
    ++counter;
}

// Builds the arguments the contour members share; direction, blend type, miter limit and offset
// are what differ between them. It asks for the colours first, so a failure here comes before the
// drawing is changed.
CorelContour contourWith(CorelApplication& own, int direction, int blendType, double miterLimit, float offset)
{
    const CorelColor black1 = cmyk(own, 0, 0, 0, 100);
    const CorelColor black2 = cmyk(own, 0, 0, 0, 100);
    const CorelColor black3 = cmyk(own, 0, 0, 0, 100);
    // The offset goes out as the decimal the float shows: 0.1 held in single precision and simply
    // widened would be about 0.1000000015.
    return CorelContour{.direction = direction,
                        .offset = num::shownDecimal(offset),
                        .steps = 1,
                        .blendType = blendType,
                        .outlineColor = black1,
                        .fillColor = black2,
                        .fillColor2 = black3,
                        .fillAcceleration = 0,
                        .colorAcceleration = 0,
                        .endCap = 2,
                        .cornerType = 4,
                        .miterLimit = miterLimit};
}

// Makes the contour in the drawing at once. The group still belongs to the shape's effect
// afterwards, which is why the callers select both and call separate before they delete the
// original.
CorelShapeRef contourGroupOf(CorelShape& shape, const CorelContour& contour)
{
    std::shared_ptr<CorelEffect> effect;
    check(shape.createContour(contour, effect));
    CorelShapeRef group;
    check(present(effect).contourGroup(group));
    present(group);
    return group;
}

// Shared by the three JPEG exports. The settings have to be in place before the caller calls
// finish on the filter.
void setJpegSettings(CorelFilter& filter)
{
    check(filter.setSetting(QStringLiteral("Progressive"), false));
    check(filter.setSetting(QStringLiteral("Optimized"), false));
    check(filter.setSetting(QStringLiteral("SubFormat"), 0));
    check(filter.setSetting(QStringLiteral("Compression"), 10));
    check(filter.setSetting(QStringLiteral("Smoothing"), 10));
}

// The mark mEetA leaves on the shapes it made, so that mEetB tells its own apart.
const QString kContourMark = QStringLiteral("*");

} // namespace

iStarCls::iStarCls(const ComponentContext& context) : m_context(context) {}

iStarCls::~iStarCls() = default;

// Answers the object set last, else one of this build's version, made on first need and kept in
// m_ownDocument. After a null is set, an own object made earlier is used again. When none can be
// made the answer is null, the loader's error text is dropped, and the next call tries again.
QObject* iStarCls::mDocument()
{
    if (!m_document) {
        if (!m_ownDocument && m_context.loader && m_context.prompts) {
            auto made = m_context.loader->createObject(
                QStringLiteral("CorelDRAW.Application.%1").arg(kObjectModelVersion), *m_context.prompts);
            m_ownDocument = std::move(made.object);
        }
        m_document = m_ownDocument.get();
    }
    return m_document;
}

void iStarCls::setMDocument(QObject* application)
{
    // Takes no ownership: the giver keeps the object, and m_ownDocument is not touched.
    m_document = application;
}

// Throws instead of answering null, so steps can dereference the result directly. An object that
// is not a CorelApplication counts as missing, just like none at all.
CorelApplication* iStarCls::document()
{
    auto* application = qobject_cast<CorelApplication*>(mDocument());
    if (!application) throw StepFailed{ComponentStatus::missingObject()};
    return application;
}

ComponentStatus iStarCls::Star(QObject*& CdrApplication)
{
    // The object's type is not tested here; a wrong one shows up as a missing object in the first
    // member that calls document().
    setMDocument(CdrApplication);
    return ComponentStatus::success();
}

// Fill description: kind $ twelve colour and fountain values $ extra stops or "0" $ geometry.
// Any failure ends the fill where it stands, without an error to the macro.
ComponentStatus iStarCls::FillC2(CorelShapeRef& mSp, QString& iColor)
{
    (void)guarded([&] {
        // For example "1$0:0:0:0:0:0:0:100:90:0:0:50$0$0:0:1:1" is a linear fill from white to
        // black: values 0 to 3 are the start colour, 4 to 7 the end colour, then angle 90, steps
        // 0, edge pad 0 and midpoint 50, with no extra stops and the line from (0, 0) to (1, 1).
        const QStringList parts = iColor.split(u'$');
        const QString& kindText = item(parts, 0);
        const QString& values = item(parts, 1);
        const QString& stops = item(parts, 2);
        const QString& geometry = item(parts, 3);
        const int kind = whole(kindText);
        // Extra stops are joined by "^", and each is a colour and a position:
        // "0:100:0:0:25^0:0:100:0:75" adds one stop at 25 and one at 75.
        const QStringList stopList = stops == QLatin1String("0") ? QStringList() : stops.split(u'^');
        const QStringList value = values.split(u':');
        // A kind outside the four fountain types leaves the shape as it was, before an Application
        // is needed.
        if (kind < 1 || kind > 4) return;

        CorelApplication& own = ownApplication(m_context);
        const CorelColor start = cmykOf(own, value, 0);
        const CorelColor end = cmykOf(own, value, 4);
        // These values are read before the fill is applied, so a missing or unreadable one leaves
        // the old fill in place. A bad stop or coordinate further down comes too late for that and
        // leaves the new fill partly set.
        const CorelFountain fountain{.start = start,
                                     .end = end,
                                     .type = kind,
                                     .angle = decimal(item(value, 8)),
                                     .steps = whole(item(value, 9)),
                                     .edgePad = whole(item(value, 10)),
                                     .midPoint = whole(item(value, 11)),
                                     .blendType = 3,
                                     .centerOffsetX = 0,
                                     .centerOffsetY = 0};
        std::shared_ptr<CorelFountainFill> fill;
        check(present(mSp).applyFountainFill(fountain, fill));
        for (const QString& stop : stopList) {
            const QStringList stopValue = stop.split(u':');
            const CorelColor colour = cmykOf(own, stopValue, 0);
            check(present(fill).addColor(colour, whole(item(stopValue, 4))));
        }
        const QStringList point = geometry.split(u':');
        using Coordinate = CorelFountainFill::Coordinate;
        // The geometry text gives its numbers in this order. With three numbers the first three
        // are set, and the fourth then fails as an index out of range.
        const Coordinate order[] = {Coordinate::StartX, Coordinate::StartY, Coordinate::EndX, Coordinate::EndY};
        for (int index = 0; index < 4; ++index)
            check(present(fill).setCoordinate(order[index], decimal(item(point, index))));
    });
    return ComponentStatus::success();
}

ComponentStatus iStarCls::ClipTxt(CorelShapeRef& mTuxin)
{
    (void)guarded([&] {
        // Shapes other than texts (type 6) are passed over. Conversion happens during the walk, so
        // when a later shape fails, the texts reached before it stay converted and the macro still
        // gets success.
        auto toCurves = [](CorelShape& shape) {
            int type = 0;
            check(shape.type(type));
            if (type == 6) check(shape.convertToCurves());
        };
        walkPowerClip(mTuxin, toCurves);
    });
    return ComponentStatus::success();
}

// Adds to the macro's counters; they are not reset here. A counter that would pass
// 32767 ends the count with what was counted so far.
ComponentStatus iStarCls::ClipTxtA(CorelShapeRef& mTuxin, qint16& itxt, qint16& iImg, qint16& iFill)
{
    (void)guarded([&] {
        auto count = [&](CorelShape& shape) {
            int type = 0;
            check(shape.type(type));
            // Type and fill are counted separately: a text with a fountain fill adds one to itxt
            // and one to iFill.
            if (type == 5) addOne(iImg);
            if (type == 6) addOne(itxt);
            int fill = 0;
            check(shape.fillType(fill));
            if (fill == 2) addOne(iFill);
        };
        walkPowerClip(mTuxin, count);
    });
    return ComponentStatus::success();
}

// The five steps shared by the contour members that replace the shape by its contour:
// contour, select shape and contour, detach, delete the shape, take the selection.
// Tolerant, every failing step is passed over and the next one run.
ComponentStatus iStarCls::contourSteps(CorelShapeRef& iSp, const CorelContour& contour, bool tolerant, bool firstMember)
{
    // Kept apart from iSp, which the last step redirects. If that step is not reached or fails,
    // iSp still refers to the shape that came in, even when it has already been deleted.
    const CorelShapeRef original = iSp;
    CorelShapeRef group;
    // The steps pass their results on through `group`, iSp and the document's selection, so their
    // order matters: separate works on the selection made just before it, and the original is
    // removed once the contour has been detached from it.
    const std::function<void()> steps[] = {
        [&] { group = contourGroupOf(present(original), contour); },
        [&] {
            std::shared_ptr<CorelDocument> holder;
            check(activeDocument(*document(), holder).createSelection({original, group}));
        },
        [&] { check(activeSelection(*document())->separate()); },
        [&] { check(present(original).remove()); },
        [&] {
            const CorelShapeRef selection = activeSelection(*document());
            // The selection is itself a shape whose members are the selected shapes; `firstMember`
            // hands the caller the first of those instead of the selection as a whole.
            iSp = firstMember ? memberOf(*selection, 1) : selection;
        },
    };
    for (const auto& step : steps) {
        const ComponentStatus status = guarded(step);
        // Without tolerance the first failure ends the run, and the changes of the earlier steps
        // stay in the drawing.
        if (!status.ok() && !tolerant) return status;
    }
    return ComponentStatus::success();
}

// The strict outward contour: a failure reaches the macro, whether it comes from making the
// arguments or from one of the steps.
ComponentStatus iStarCls::mEetAAAA(CorelShapeRef& iSp, float& mCx)
{
    CorelContour contour;
    if (ComponentStatus made = guarded([&] { contour = contourWith(ownApplication(m_context), 1, 2, 0, mCx); });
        !made.ok())
        return made;
    return contourSteps(iSp, contour, false, false);
}

#if TARVEX_DRAWING_BUILD == 3
// The same contour as mEetAAAA, run tolerantly: the macro gets success even when the arguments
// could not be made and nothing was drawn.
ComponentStatus iStarCls::mEetABBBBB(CorelShapeRef& iSp, float& mCx)
{
    CorelContour contour;
    if (!guarded([&] { contour = contourWith(ownApplication(m_context), 1, 2, 0, mCx); }).ok())
        return ComponentStatus::success();
    return contourSteps(iSp, contour, true, false);
}

// The inward counterpart: direction 0 and a miter limit of 15, with iSp ending as the first member
// of the selection left after the steps.
ComponentStatus iStarCls::mEetBBBBBB(CorelShapeRef& iSp, float& mCx)
{
    CorelContour contour;
    if (!guarded([&] { contour = contourWith(ownApplication(m_context), 0, 2, 15, mCx); }).ok())
        return ComponentStatus::success();
    return contourSteps(iSp, contour, true, true);
}
#endif

// At the first page shape whose box key is `key`: it replaces iSp (which is deleted) and
// is selected. No match leaves iSp as it was.
static void SelectShapeByKey(CorelApplication& application, qint16 pageNo, CorelShapeRef& iSp, const QString& key)
{
    std::shared_ptr<CorelDocument> holder;
    CorelDocument& document = activeDocument(application, holder);
    // The page is activated first because its shapes are reached through the document's active
    // page.
    check(document.activatePage(pageNo));
    std::shared_ptr<CorelPage> page;
    check(document.activePage(page));
    int count = 0;
    check(present(page).shapeCount(count));
    for (int index = 1; index <= count; ++index) {
        CorelShapeRef shape;
        check(page->shape(index, shape));
        if (boxKey(present(shape)) != key) continue;
        // Removing the old shape can shift the page's indexes, so the loop does not go on after
        // this. The removal comes before the assignment because iSp must still refer to the old
        // shape here.
        check(present(iSp).remove());
        iSp = shape;
        check(document.createSelection({shape}));
        return;
    }
}

ComponentStatus iStarCls::contourA(CorelShapeRef& iSp, float mCx, qint16 pageNo, CorelShapeRef& grSp, int attemptsLeft)
{
    const ComponentStatus status = guarded([&] {
        const CorelShapeRef original = iSp;
        // Read before the contour changes the group. A count of 0 means grSp has no members to
        // find the result in, so it is looked for on the page by its box.
        const int n = memberCount(present(grSp));
        const CorelShapeRef group =
            contourGroupOf(present(original), contourWith(ownApplication(m_context), 1, 0, 0, mCx));
        std::shared_ptr<CorelDocument> holder;
        check(activeDocument(*document(), holder).createSelection({original, group}));
        const CorelShapeRef selection = activeSelection(*document());
        // Measured before separate, while the selection spans shape and contour. A 100 by 50 shape
        // contoured outward by 3 gives a box of 106 by 56, which fits the contour and not the
        // smaller original.
        const QString key = boxKey(*selection);
        check(selection->separate());
        if (n != 0) {
            check(original->remove());
            // The detached contour becomes the last shape of its parent, and deleting the original
            // takes one away, so the contour stands at the old count. With 4 members there are 5
            // after separate and 4 after the removal, the contour being number 4. This holds when
            // the original is a member of grSp.
            iSp = memberOf(*grSp, n);
            check(present(iSp).setName(kContourMark));
        } else {
            SelectShapeByKey(*document(), pageNo, iSp, key);
        }
    });
    // No contour to work on: the inner contour instead, then once more at twice the
    // distance, at most three distances in all.
    if (status.code == ComponentStatus::Code::MissingObject) {
        (void)contourB(iSp, mCx, pageNo, grSp);
        // With mCx 1 and three attempts, the order is outer 1, inner 1, outer 2, inner 2, outer 4,
        // inner 4. The series stops as soon as the outer contour ends in something other than a
        // missing object.
        if (attemptsLeft > 1) (void)contourA(iSp, mCx * 2, pageNo, grSp, attemptsLeft - 1);
    }
    // Other failures are not tried again, and the macro is not told of them.
    return ComponentStatus::success();
}

ComponentStatus iStarCls::contourB(CorelShapeRef& iSp, float mCx, qint16 pageNo, CorelShapeRef& grSp)
{
    (void)guarded([&] {
        const CorelShapeRef original = iSp;
        const int n = memberCount(present(grSp));
        const CorelShapeRef group =
            contourGroupOf(present(original), contourWith(ownApplication(m_context), 0, 0, 15, mCx));
        // Measured on the contour group alone: an inner contour lies within the original, so a box
        // around both would be the original's. A 100 by 50 shape contoured inward by 3 is looked
        // for as 94 by 44.
        const QString key = boxKey(*group);
        std::shared_ptr<CorelDocument> holder;
        check(activeDocument(*document(), holder).createSelection({original, group}));
        check(activeSelection(*document())->separate());
        if (n != 0) {
            check(original->remove());
            // The shapes mEetA made carry its mark; with none unnamed, iSp is left empty
            // rather than holding the shape just deleted.
            iSp.reset();
            // Counted again because separate and the removal have changed the group since `n` was
            // read.
            const int count = memberCount(*grSp);
            for (int index = 1; index <= count; ++index) {
                const CorelShapeRef shape = memberOf(*grSp, index);
                QString name;
                check(present(shape).name(name));
                // The first shape without a name is taken for the new contour, so the group's
                // other members have to carry a name by now.
                if (name.isEmpty()) {
                    iSp = shape;
                    break;
                }
            }
        } else {
            SelectShapeByKey(*document(), pageNo, iSp, key);
        }
    });
    return ComponentStatus::success();
}

// The distance is passed on by value, so the doubling between attempts does not change the macro's
// own mCx.
ComponentStatus iStarCls::mEetA(CorelShapeRef& iSp, float& mCx, qint16& pageNo, CorelShapeRef& grSp)
{
    return contourA(iSp, mCx, pageNo, grSp, 3);
}

ComponentStatus iStarCls::mEetB(CorelShapeRef& iSp, float& mCx, qint16& pageNo, CorelShapeRef& grSp)
{
    return contourB(iSp, mCx, pageNo, grSp);
}

ComponentStatus iStarCls::outlineOnly(CorelShapeRef& shape, const CorelOutlineProperties& properties)
{
    return guarded([&] { check(present(shape).setOutlineProperties(properties)); });
}

// The colour is the one property filled in, so width, style and the rest of the outline stay as
// they are.
ComponentStatus iStarCls::outlineColourOnly(CorelShapeRef& shape, int c, int m, int y, int k)
{
    return guarded([&] {
        CorelOutlineProperties properties;
        properties.color = cmyk(ownApplication(m_context), c, m, y, k);
        check(present(shape).setOutlineProperties(properties));
    });
}

// Gives the shape a black hairline by setting the outline's properties in one call. dashDotLength
// is the one left empty, so the outline keeps its own. Styles, arrows and colour are fetched
// first, and a failure there leaves the outline as it was.
ComponentStatus iStarCls::LineW(CorelShapeRef& iSp)
{
    return guarded([&] {
        CorelApplication& own = ownApplication(m_context);
        CorelOutlineStyle style;
        check(own.outlineStyle(0, style));
        CorelArrowHead noArrow;
        check(own.arrowHead(0, noArrow));
        CorelOutlineProperties properties;
        properties.width = 0.0762;
        properties.style = style;
        properties.color = cmyk(own, 0, 0, 0, 100);
        properties.startArrow = noArrow;
        properties.endArrow = noArrow;
        properties.behindFill = false;
        properties.scaleWithShape = false;
        properties.lineCaps = 0;
        properties.lineJoin = 0;
        properties.nibAngle = 0;
        properties.nibStretch = 100;
        properties.penWidth = 0;
        properties.miterLimit = 5;
        check(present(iSp).setOutlineProperties(properties));
        // Follows the properties because it settles the outline they have just set; iSp was tested
        // for an empty handle in the line before.
        check(iSp->settleOutline());
    });
}

ComponentStatus iStarCls::OutlineNo(CorelShapeRef& iSp)
{
    return guarded([&] { check(present(iSp).setNoOutline()); });
}

// "0" removes the outline; else width:C:M:Y:K.
ComponentStatus iStarCls::OutlineFill(CorelShapeRef& iSp, QString& LineColor)
{
    return guarded([&] {
        if (LineColor == QLatin1String("0")) {
            check(present(iSp).setNoOutline());
            return;
        }
        const QStringList value = LineColor.split(u':');
        // The width is applied before the colour is read, so "0.5:0:100" changes the width and
        // then fails at item 3 as an index out of range. A full text such as "0.5:0:100:100:0"
        // sets width 0.5 and a red outline.
        check(present(iSp).setOutlineWidth(decimal(item(value, 0))));
        CorelOutlineProperties properties;
        properties.color = cmykOf(ownApplication(m_context), value, 1);
        check(iSp->setOutlineProperties(properties));
    });
}

ComponentStatus iStarCls::OutlineOk(CorelShapeRef& mShap1)
{
    CorelOutlineProperties properties;
    // Properties left empty count as unchanged, so the join becomes 1 while width, colour and
    // style stay.
    properties.lineJoin = 1;
    return outlineOnly(mShap1, properties);
}

// A part outside 0 to 100 fails when the colour is made, before the outline is touched.
ComponentStatus iStarCls::OutlineCorel(CorelShapeRef& iSp, qint16& iC, qint16& iM, qint16& iY, qint16& iK)
{
    return outlineColourOnly(iSp, iC, iM, iY, iK);
}

// Recolours the outline to a light grey, 30 parts of black, and keeps its width and style.
ComponentStatus iStarCls::mEet2(CorelShapeRef& iSp, float&)
{
    return outlineColourOnly(iSp, 0, 0, 0, 30);
}

ComponentStatus iStarCls::lineXX(CorelShapeRef& iSp)
{
    return guarded([&] {
        CorelOutlineProperties properties;
        CorelOutlineStyle style;
        // The style is looked up before the shape is touched, so a failed lookup leaves the
        // outline unchanged.
        check(ownApplication(m_context).outlineStyle(2, style));
        properties.style = style;
        check(present(iSp).setOutlineProperties(properties));
    });
}

// The page becomes 1.5 times the shape each way, the shape centred on it.
ComponentStatus iStarCls::vbaAlign(CorelShapeRef& Tuxin)
{
    return guarded([&] {
        CorelBox box;
        check(present(Tuxin).box(box));
        // A shape of 100 by 40 gives a page of 150 by 60.
        const float w = static_cast<float>(box.width * 1.5);
        const float h = static_cast<float>(box.height * 1.5);
        std::shared_ptr<CorelDocument> holder;
        std::shared_ptr<CorelPage> page;
        check(activeDocument(*document(), holder).activePage(page));
        check(present(page).setSize(w, h));
        // Aligned after the page has its new size, since the shape is centred on the page as it is
        // at that moment.
        check(Tuxin->alignToPage(15, 2));
    });
}

ComponentStatus iStarCls::bitmapExport(const QString& PathName, float iW, float iH, bool preview)
{
    return guarded([&] {
        const int resolution = preview ? 72 : 200;
        // A typed null object, so that the place of an omitted object argument is still filled in
        // the list.
        const QVariant nothing = QVariant::fromValue<QObject*>(nullptr);
        // The export reads these by position: 15 values here, and a sixteenth for builds 4 and up.
        // One added or dropped in the middle would shift the meaning of those after it. A preview
        // differs from a full export in the resolution, 72 against 200, and in the ninth and
        // twelfth values.
        QVariantList arguments{PathName,   kJpegFilter,     2,     4,     pixels(iW), pixels(iH), resolution,
                               resolution, preview ? 0 : 1, false, false, !preview,   false,      0,
                               nothing};
#if TARVEX_DRAWING_BUILD >= 4
        // The later object model's export takes one more options object, passed empty.
        arguments << nothing;
#endif
        std::shared_ptr<CorelDocument> holder;
        std::shared_ptr<CorelFilter> filter;
        check(activeDocument(*document(), holder).exportBitmap(arguments, filter));
        setJpegSettings(present(filter));
        check(filter->finish());
    });
}

ComponentStatus iStarCls::mExpJPG(QString& PathName, float& iW, float& iH)
{
    return bitmapExport(PathName, iW, iH, false);
}

ComponentStatus iStarCls::mExpJPG3(QString& PathName, float& iW, float& iH)
{
    return bitmapExport(PathName, iW, iH, true);
}

ComponentStatus iStarCls::mExpJPG2(QString& PathName, float& iW, float& iH)
{
    return guarded([&] {
        const CorelExportOptions options{
            .width = pixels(iW), .height = pixels(iH), .resolutionX = 72, .resolutionY = 72};
        std::shared_ptr<CorelDocument> holder;
        std::shared_ptr<CorelFilter> filter;
        check(activeDocument(*document(), holder).exportFile(PathName, kJpegFilter, 2, options, filter));
        // This export may succeed without giving a filter; there is then nothing to set or finish,
        // and the call counts as done. bitmapExport treats an empty filter as a missing object
        // instead.
        if (!filter) return;
        setJpegSettings(*filter);
        check(filter->finish());
    });
}

ComponentStatus iStarCls::pcZoom(QString& PathName, CorelShapeRef& iSp, float& iW, float& iH, bool& kg)
{
    const ComponentStatus resized = guarded([&] {
        CorelOutlineProperties properties;
        // Set before the resizing, so that the outline's width scales along with the shape.
        properties.scaleWithShape = true;
        check(present(iSp).setOutlineProperties(properties));
        std::shared_ptr<CorelDocument> holder;
        // Point 9 is the centre, so setSize grows or shrinks the shape about its middle and does
        // not move it.
        check(activeDocument(*document(), holder).setReferencePoint(9));
        check(iSp->setSize(num::shownDecimal(iW), num::shownDecimal(iH)));
    });
    // With `kg` true the member ends after the resizing. Otherwise the preview export follows,
    // using the same numbers as pixels: an iW of 300 makes the shape 300 document units wide and
    // the picture 300 pixels wide.
    if (!resized.ok() || kg) return resized;
    return mExpJPG3(PathName, iW, iH);
}

ComponentStatus iStarCls::pcZoom(QString& PathName, CorelShapeRef& iSp, float& iW, float& iH)
{
    bool kg = false;
    return pcZoom(PathName, iSp, iW, iH, kg);
}

// Saved with the native filter; "Page" alone (as written) saves the current page.
ComponentStatus iStarCls::mSavePB(QString& iName, QString& iType)
{
    return guarded([&] {
        CorelApplication& application = *document();
        CorelSaveOptions options;
        // The record starts from the Application's defaults, which matters for members[4]: it is
        // the one not set below and keeps its default.
        check(application.newSaveOptions(options));
        options.members[0] = kNativeFilter;
        options.members[1] = 0;
        options.members[2] = 3;
        options.members[3] = iType == QLatin1String("Page") ? 0 : 2;
        options.members[5] = 0;
        options.members[6] = 0;
        options.members[7] = 0;
        std::shared_ptr<CorelDocument> holder;
        check(activeDocument(application, holder).saveAs(iName, options));
    });
}

ComponentStatus iStarCls::ImpoptEx(QString& iPath, CorelShapeRef& iSp)
{
    return guarded([&] {
        CorelApplication& application = *document();
        CorelImportOptions options;
        check(application.newImportOptions(options));
        options.option = 0;
        std::shared_ptr<CorelLayer> layer;
        check(application.activeLayer(layer));
        std::shared_ptr<CorelFilter> filter;
        check(present(layer).importFile(iPath, kNativeFilter, options, filter));
        // The import has to be finished before the active shape is read, because that is how the
        // new shape is found.
        check(present(filter).finish());
        CorelShapeRef imported;
        check(ownApplication(m_context).activeShape(imported));
        // Assigned last, so a failed import leaves iSp with the shape it had.
        iSp = imported;
    });
}

} // namespace TARVEX_DRAWING_NAMESPACE
