// The drawing component's interface, its fills, and text conversion and counting inside
// PowerClips, against each of its three builds.
#include "components/contracts/rules_wizard.h"
#include "drawing_component.h"

#include <QMetaMethod>

using namespace tarvex;
using namespace tarvex::testing;

namespace {

using Coordinate = CorelFountainFill::Coordinate;

class DrawingInterface : public DrawingComponentTest {};

TEST_P(DrawingInterface, ListsItsMembersInSlotOrderTakingEveryArgumentByReference)
{
    // The order is part of the check: a member added, dropped or moved in the component must be
    // matched here.
    QStringList expected = {"Star",     "FillC2",       "ClipTxt", "ClipTxtA",  "mEetAAAA",    "mEet2",     "vbaAlign",
                            "mEetA",    "mEetB",        "LineW",   "OutlineNo", "OutlineFill", "OutlineOk", "mExpJPG",
                            "mExpJPG2", "OutlineCorel", "pcZoom",  "mExpJPG3",  "mSavePB",     "ImpoptEx",  "lineXX"};
    if (build() == 3) {
        // Both names go in at the same index, so the one inserted last ends up first: vbaAlign,
        // mEetABBBBB, mEetBBBBBB, mEetA.
        const qsizetype after = expected.indexOf("vbaAlign") + 1;
        expected.insert(after, "mEetBBBBBB");
        expected.insert(after, "mEetABBBBB");
    }
    EXPECT_EQ(lateBound::members(*m_drawing), expected);

    const QMetaObject* meta = m_drawing->metaObject();
    // Starting at methodOffset() skips what QObject itself declares. Qt drops "const &" from the
    // type names it stores, so a trailing '&' means a reference the member can write its result
    // through.
    for (int index = meta->methodOffset(); index < meta->methodCount(); ++index)
        for (const QByteArray& type : meta->method(index).parameterTypes())
            EXPECT_TRUE(type.endsWith('&')) << meta->method(index).methodSignature().constData();
    EXPECT_EQ(meta->property(meta->propertyOffset()).name(), QByteArray("mDocument"));
}

TEST_P(DrawingInterface, LoadsBesideTheWizardAndOtherBuilds)
{
    const QStringList known = m_loader.identifiers();
    for (const char* identifier : {"Lumadra3.iStarCls", "Lumadra4.iStarCls", "Lumadra5.iStarCls", "Selvane.iStarCls"})
        EXPECT_TRUE(known.contains(QLatin1String(identifier))) << identifier;
    auto wizard = m_loader.create<RulesWizard>(QStringLiteral("Selvane.iStarCls"), m_prompts);
    EXPECT_TRUE(wizard) << wizard.error().toStdString();
    // Build 3 is paired with 5, and builds 4 and 5 with 3, so the second object is from a
    // different build in every run.
    auto other = m_loader.createObject(QStringLiteral("Lumadra%1.iStarCls").arg(build() == 3 ? 5 : 3), m_prompts);
    ASSERT_TRUE(other.object);
    EXPECT_NE(other.object->metaObject()->className(), m_drawing->metaObject()->className());
}

// The own Application is made once per load from the build's version; an object whose
// mDocument is read unset makes one of its own, once.
TEST_P(DrawingInterface, MakesApplicationsThroughTheLoaderByItsVersion)
{
    // A fill needs colours, and those come from the build's own Application, so a successful fill
    // shows that this Application exists. The result tells whether a fountain fill reached the
    // shape.
    auto filled = [&](QObject& drawing) {
        auto rect = rectangle({0, 0, 10, 10});
        QVariantList fill{QVariant::fromValue(shape(rect)), QStringLiteral("1$0:0:0:0:0:100:0:0:90:0:0:50$0$0:0:0:0")};
        EXPECT_TRUE(lateBound::call(drawing, "FillC2", fill).ok());
        return rect->fountain != nullptr;
    };
    // The first fill of this build in the run makes its own Application; no later one does.
    const qsizetype atStart = applicationsMade().size();
    EXPECT_TRUE(filled(*m_drawing));
    // The list covers the whole run, so the count depends on what ran before: one if this is the
    // build's first fill, none if an earlier case has already made the Application.
    EXPECT_LE(applicationsMade().size() - atStart, 1);
    // Whatever was added must carry this build's version: build 3 gives 10 + 3, so
    // "CorelDRAW.Application.13".
    EXPECT_TRUE(applicationsMade().mid(atStart).count(ownApplicationIdentifier()) ==
                applicationsMade().size() - atStart);
    EXPECT_TRUE(applicationsMade().contains(ownApplicationIdentifier()));
    const qsizetype before = applicationsMade().size();
    auto first = makeDrawing();
    auto second = makeDrawing();
    EXPECT_TRUE(filled(*first));
    EXPECT_TRUE(filled(*second));
    // Two more objects of the same build fill without another Application, so it is shared by the
    // build and not held by each object. This must be checked before mDocument is read below, as
    // that read makes one.
    EXPECT_EQ(applicationsMade().size(), before);

    QObject* document = first->property("mDocument").value<QObject*>();
    ASSERT_NE(document, nullptr);
    EXPECT_NE(qobject_cast<CorelApplication*>(document), nullptr);
    // The second read returns the same object, and the next check finds a single new entry for
    // both reads.
    EXPECT_EQ(first->property("mDocument").value<QObject*>(), document);
    EXPECT_EQ(applicationsMade().mid(before), QStringList{ownApplicationIdentifier()});
    // Star has already given this object an Application, so reading the property returns that one.
    EXPECT_EQ(m_drawing->property("mDocument").value<QObject*>(), &m_application);
}

INSTANTIATE_TEST_SUITE_P(Builds, DrawingInterface, ::testing::Values(3, 4, 5), buildName);

// The fields after applied have defaults, so a row for a refused description can stop there; the
// test does not read them in that case.
struct FillCase {
    const char* name;
    const char* description;
    bool applied;
    int type = 0;
    CorelColor start{};
    CorelColor end{};
    QList<QPair<CorelColor, int>> stops{};
    QMap<Coordinate, double> coordinates{};
};

// The map lists the coordinates that were set, so four zeros are not the same as an empty map. An
// empty one means the fill ended before its geometry.
const QMap<Coordinate, double> kZeroGeometry = {
    {Coordinate::StartX, 0}, {Coordinate::StartY, 0}, {Coordinate::EndX, 0}, {Coordinate::EndY, 0}};
const CorelColor kWhite{0, 0, 0, 0};
const CorelColor kMagenta{0, 100, 0, 0};

// A description has four parts split by '$': the kind, twelve values, the stops and the geometry.
// The twelve are start colour, end colour, angle, steps, edge pad and mid-point. In
// "0:0:100:0:30^100:0:0:0:70" the '^' parts two stops, each a colour and its position, here 30 and
// 70. A lone "0" means no stops.
const FillCase kFillCases[] = {
    {"Linear", "1$0:0:0:0:0:100:0:0:90:0:0:50$0$0:0:0:0", true, 1, kWhite, kMagenta, {}, kZeroGeometry},
    {"OneStop",
     "1$0:0:0:0:0:100:0:0:90:0:0:50$0:0:100:0:50$0:0:0:0",
     true,
     1,
     kWhite,
     kMagenta,
     {{{0, 0, 100, 0}, 50}},
     kZeroGeometry},
    {"TwoStopsInOrder",
     "3$0:0:0:0:0:100:0:0:90:0:0:50$0:0:100:0:30^100:0:0:0:70$0:0:0:0",
     true,
     3,
     kWhite,
     kMagenta,
     {{{0, 0, 100, 0}, 30}, {{100, 0, 0, 0}, 70}},
     kZeroGeometry},
    {"Geometry",
     "4$10:20:30:40:50:60:70:80:45:0:0:50$0$1.5:-2:30:40.25",
     true,
     4,
     {10, 20, 30, 40},
     {50, 60, 70, 80},
     {},
     {{Coordinate::StartX, 1.5}, {Coordinate::StartY, -2}, {Coordinate::EndX, 30}, {Coordinate::EndY, 40.25}}},
    {"KindOnePointFiveIsRadial",
     "1.5$0:0:0:0:0:100:0:0:90:0:0:50$0$0:0:0:0",
     true,
     2,
     kWhite,
     kMagenta,
     {},
     kZeroGeometry},
    {"KindFiveDoesNothing", "5$0:0:0:0:0:100:0:0:90:0:0:50$0$0:0:0:0", false},
    {"ThreePartsDoNothing", "1$0:0:0:0:0:100:0:0:90:0:0:50$0", false},
    {"KindNotANumber", "abc$0:0:0:0:0:100:0:0:90:0:0:50$0$0:0:0:0", false},
    {"TooFewValues", "1$0:0:0:0:0:100:0:0:90:0$0$0:0:0:0", false},
    {"ColourOf150", "1$0:0:0:150:0:100:0:0:90:0:0:50$0$0:0:0:0", false},
    // What was applied before the failing step stays.
    {"StopColourOf150", "1$0:0:0:0:0:100:0:0:90:0:0:50$0:0:150:0:50$0:0:0:0", true, 1, kWhite, kMagenta},
    {"GeometryNotANumber",
     "1$0:0:0:0:0:100:0:0:90:0:0:50$0$10:20:abc:40",
     true,
     1,
     kWhite,
     kMagenta,
     {},
     {{Coordinate::StartX, 10}, {Coordinate::StartY, 20}}},
};

class DrawingFill : public DrawingComponentTest {};

TEST_P(DrawingFill, AppliesTheDescriptionUntilItsFirstFailureSilently)
{
    for (const FillCase& fill : kFillCases) {
        SCOPED_TRACE(fill.name);
        world().reset();
        auto rect = rectangle({0, 0, 40, 20});
        // Success is expected for every row, the broken descriptions included, so the state of the
        // shape is the one sign of how far the fill got.
        EXPECT_TRUE(callWith("FillC2", shape(rect), QString::fromLatin1(fill.description)).ok());
        ASSERT_EQ(rect->fountain != nullptr, fill.applied);
        if (!fill.applied) {
            // A description refused early must leave the shape with no fill at all, not with a
            // half-made one.
            EXPECT_EQ(rect->fill, 0);
            continue;
        }
        const CorelFountain& applied = rect->fountain->fountain;
        EXPECT_EQ(applied.type, fill.type);
        EXPECT_EQ(applied.start, fill.start);
        EXPECT_EQ(applied.end, fill.end);
        // No description carries the blend type or the centre offsets, so these three are the same
        // for every kind.
        EXPECT_EQ(applied.blendType, 3);
        EXPECT_EQ(applied.centerOffsetX, 0);
        EXPECT_EQ(applied.centerOffsetY, 0);
        // For the stop colour of 150 this list is empty: the fountain was applied, but the refused
        // stop was not added.
        EXPECT_EQ(rect->fountain->stops, fill.stops);
        // Coordinates are set one by one, so "10:20:abc:40" leaves StartX 10 and StartY 20, and
        // the 40 after the bad value is not reached.
        EXPECT_EQ(rect->fountain->coordinates, fill.coordinates);
    }
}

TEST_P(DrawingFill, ReadsAngleStepsPadAndMidPoint)
{
    auto rect = rectangle({0, 0, 40, 20});
    EXPECT_TRUE(callWith("FillC2", shape(rect), QStringLiteral("2$0:0:0:0:0:0:0:100:22.5:12:3:2.5$0$0:0:0:0")).ok());
    ASSERT_TRUE(rect->fountain);
    EXPECT_EQ(rect->fountain->fountain.angle, 22.5);
    EXPECT_EQ(rect->fountain->fountain.steps, 12);
    EXPECT_EQ(rect->fountain->fountain.edgePad, 3);
    // Halves round to the even number: 2.5 becomes 2 here, as the kind 1.5 becomes 2 in the table.
    // The angle above keeps its fraction.
    EXPECT_EQ(rect->fountain->fountain.midPoint, 2);
}

// Colours are made by the component's own Application, the page by the one Star gave.
TEST_P(DrawingFill, MakesColoursThroughItsOwnApplication)
{
    // A second drawing, apart from the shared one, makes it visible which Application each step
    // goes through.
    auto given = std::make_shared<World>();
    corelStandIn::StandInApplication other(given);
    // The variable has the type QObject* because callWith stores the argument by its declared
    // type, and SetUp hands Star that type too.
    QObject* application = &other;
    // This second Star replaces the Application that SetUp gave.
    ASSERT_TRUE(callWith("Star", application).ok());

    auto rect = rectangle({0, 0, 40, 20});
    EXPECT_TRUE(callWith("FillC2", shape(rect), QStringLiteral("1$0:0:0:0:0:100:0:0:90:0:0:50$0$0:0:0:0")).ok());
    // One colour for the start and one for the end, in that order, were made in the shared
    // drawing.
    EXPECT_EQ(world().colours, (QList<CorelColor>{kWhite, kMagenta}));
    EXPECT_TRUE(given->colours.isEmpty());

    EXPECT_TRUE(callWith("vbaAlign", shape(rect)).ok());
    // vbaAlign sets the width of the given drawing's page to 60 for a shape 40 wide, while the
    // shared drawing's page keeps its 210.
    EXPECT_EQ(given->pages[0]->width, 60);
    EXPECT_EQ(world().pages[0]->width, 210);
}

TEST_P(DrawingFill, ARefusedCallEndsTheFillSilently)
{
    world().failCall(QStringLiteral("FountainFill.Colors.Add"));
    auto rect = rectangle({0, 0, 40, 20});
    EXPECT_TRUE(
        callWith("FillC2", shape(rect), QStringLiteral("1$0:0:0:0:0:100:0:0:90:0:0:50$0:0:100:0:50$1:2:3:4")).ok());
    ASSERT_TRUE(rect->fountain);
    // The stops come before the geometry, so refusing the stop means that 1:2:3:4 is not applied,
    // although the fountain itself stays.
    EXPECT_TRUE(rect->fountain->coordinates.isEmpty());
    // Even an empty shape reference is passed over in silence here, where OutlineNo reports a
    // missing object.
    EXPECT_TRUE(callWith("FillC2", CorelShapeRef(), QStringLiteral("1$0:0:0:0:0:100:0:0:90:0:0:50$0$0:0:0:0")).ok());
}

INSTANTIATE_TEST_SUITE_P(Builds, DrawingFill, ::testing::Values(3, 4, 5), buildName);

// A PowerClip holding a text, a group of a text and a rectangle, a nested PowerClip
// with a text and a one-member group of a text; every shape is returned for reading.
struct ClipDrawing {
    std::shared_ptr<StandInShape> container, text, groupedText, nestedText, loneText, bitmap;
};

class DrawingText : public DrawingComponentTest {
  protected:
    // The shape is made without a place in the drawing; the caller adds it to a group or a
    // PowerClip.
    std::shared_ptr<StandInShape> make(int type, CorelBox box = {0, 0, 10, 10})
    {
        return std::make_shared<StandInShape>(world(), type, box);
    }
    ClipDrawing clipDrawing()
    {
        ClipDrawing made;
        made.container = rectangle({0, 0, 100, 100});
        // The true passed to add puts the shape inside the container's PowerClip. Without it the
        // shape becomes a plain group member, as in the groups below.
        made.text = made.container->add(make(StandInShape::Text), true);
        auto group = made.container->add(make(StandInShape::Group), true);
        made.groupedText = group->add(make(StandInShape::Text));
        // The second member matters: a group with a single member is not entered, and then
        // groupedText would stay a text.
        group->add(make(StandInShape::Rectangle));
        auto nested = made.container->add(make(StandInShape::Rectangle), true);
        made.nestedText = nested->add(make(StandInShape::Text), true);
        auto lone = made.container->add(make(StandInShape::Group), true);
        made.loneText = lone->add(make(StandInShape::Text));
        // The bitmap goes in last, so a walk that ends early does not reach it. Fill 2 makes it
        // count as a fountain fill too.
        made.bitmap = made.container->add(make(StandInShape::Bitmap), true);
        made.bitmap->fill = 2;
        return made;
    }
};

TEST_P(DrawingText, ConvertsTheTextsInsideAPowerClip)
{
    const ClipDrawing drawing = clipDrawing();
    EXPECT_TRUE(callWith("ClipTxt", shape(drawing.container)).ok());
    EXPECT_EQ(drawing.text->shapeType, StandInShape::Curve);
    EXPECT_EQ(drawing.groupedText->shapeType, StandInShape::Curve);
    // The walk goes on into a PowerClip that lies within another.
    EXPECT_EQ(drawing.nestedText->shapeType, StandInShape::Curve);
    // A one-member group inside a PowerClip is not entered.
    EXPECT_EQ(drawing.loneText->shapeType, StandInShape::Text);
    EXPECT_EQ(drawing.bitmap->shapeType, StandInShape::Bitmap);
}

TEST_P(DrawingText, LeavesAPlainGroupAndConvertsALoneText)
{
    auto group = world().addShape(StandInShape::Group, {0, 0, 50, 50});
    auto first = world().addShape(StandInShape::Text, {0, 0, 10, 10}, group);
    auto second = world().addShape(StandInShape::Text, {0, 0, 10, 10}, group);
    auto lone = world().addShape(StandInShape::Text, {0, 0, 10, 10});
    EXPECT_TRUE(callWith("ClipTxt", shape(group)).ok());
    // Outside a PowerClip a group is not entered, even with two members, so its texts stay as they
    // are.
    EXPECT_EQ(first->shapeType, StandInShape::Text);
    EXPECT_EQ(second->shapeType, StandInShape::Text);
    EXPECT_TRUE(callWith("ClipTxt", shape(lone)).ok());
    EXPECT_EQ(lone->shapeType, StandInShape::Curve);
}

TEST_P(DrawingText, AddsTextsBitmapsAndFountainFillsToTheCounters)
{
    auto text = world().addShape(StandInShape::Text, {0, 0, 10, 10});
    // Fill 2 marks a fountain fill, so this one shape has to raise both the first counter and the
    // third.
    text->fill = 2;
    EXPECT_TRUE(callWith("ClipTxtA", shape(text), qint16(0), qint16(0), qint16(0)).ok());
    EXPECT_EQ(arguments[1].value<qint16>(), 1);
    EXPECT_EQ(arguments[2].value<qint16>(), 0);
    EXPECT_EQ(arguments[3].value<qint16>(), 1);

    // The counters go on from what the macro set; the walk is ClipTxt's.
    const ClipDrawing drawing = clipDrawing();
    EXPECT_TRUE(callWith("ClipTxtA", shape(drawing.container), qint16(5), qint16(1), qint16(0)).ok());
    // Three texts are reached, the direct, the grouped and the nested one, so 5 becomes 8. The
    // text in the one-member group is not counted.
    EXPECT_EQ(arguments[1].value<qint16>(), 8);
    EXPECT_EQ(arguments[2].value<qint16>(), 2);
    // The bitmap raises two counters: the second from 1 to 2 and, through its fill, the third from
    // 0 to 1.
    EXPECT_EQ(arguments[3].value<qint16>(), 1);
}

TEST_P(DrawingText, ACounterAtItsLimitEndsTheCountSilently)
{
    const ClipDrawing drawing = clipDrawing();
    // 32767 is the largest value of a 16-bit integer, so the first text already cannot be added.
    // The counter keeps its value and does not wrap to a negative one.
    EXPECT_TRUE(callWith("ClipTxtA", shape(drawing.container), qint16(32767), qint16(0), qint16(0)).ok());
    EXPECT_EQ(arguments[1].value<qint16>(), 32767);
    EXPECT_EQ(arguments[2].value<qint16>(), 0); // the bitmap after the first text is not reached

    // There is room for two more: the direct and the grouped text bring the counter to 32767, and
    // the nested one ends the walk before the bitmap.
    EXPECT_TRUE(callWith("ClipTxtA", shape(drawing.container), qint16(32765), qint16(0), qint16(0)).ok());
    EXPECT_EQ(arguments[1].value<qint16>(), 32767);
    EXPECT_EQ(arguments[2].value<qint16>(), 0);
}

INSTANTIATE_TEST_SUITE_P(Builds, DrawingText, ::testing::Values(3, 4, 5), buildName);

} // namespace
