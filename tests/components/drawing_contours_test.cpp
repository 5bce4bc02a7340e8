// The drawing component's outlines and contours, against each of its three builds.
#include "drawing_component.h"

using namespace tarvex;
using namespace tarvex::testing;

namespace {

// The outline properties that were set, so that "only" shows as nothing else listed.
QString describe(const CorelOutlineProperties& outline)
{
    // Entries join in the order of the checks below, so an expected text must list its properties
    // in that same order. An outline with nothing set gives an empty text.
    QStringList set;
    auto add = [&](const char* name, const auto& value) {
        // A property that was not set leaves no trace, while one set to 0 or false does:
        // "lineCaps=0" means that the member really wrote a zero.
        if (!value) return;
        // Booleans are spelled out to match the expected texts. Other values go through arg, which
        // writes a double with up to six significant digits, so 0.0762 stays "0.0762".
        if constexpr (std::is_same_v<std::decay_t<decltype(*value)>, bool>)
            set << QStringLiteral("%1=%2").arg(QLatin1String(name), *value ? "true" : "false");
        else
            set << QStringLiteral("%1=%2").arg(QLatin1String(name)).arg(*value);
    };
    add("width", outline.width);
    // For the style, as for the two arrows further down, the item number alone is compared.
    if (outline.style) set << QStringLiteral("style=%1").arg(outline.style->item);
    if (outline.color)
        set << QStringLiteral("color=%1,%2,%3,%4")
                   .arg(outline.color->c)
                   .arg(outline.color->m)
                   .arg(outline.color->y)
                   .arg(outline.color->k);
    if (outline.startArrow) set << QStringLiteral("startArrow=%1").arg(outline.startArrow->item);
    if (outline.endArrow) set << QStringLiteral("endArrow=%1").arg(outline.endArrow->item);
    add("behindFill", outline.behindFill);
    add("scaleWithShape", outline.scaleWithShape);
    add("lineCaps", outline.lineCaps);
    add("lineJoin", outline.lineJoin);
    add("nibAngle", outline.nibAngle);
    add("nibStretch", outline.nibStretch);
    add("dashDotLength", outline.dashDotLength);
    add("penWidth", outline.penWidth);
    add("miterLimit", outline.miterLimit);
    return set.join(u' ');
}

// The empty class gives these cases a suite name of their own. TEST_P cases run only once their
// suite is instantiated, so each such class needs its own INSTANTIATE line.
class DrawingOutline : public DrawingComponentTest {};

TEST_P(DrawingOutline, EachMemberSetsOnlyItsProperties)
{
    // extra holds what follows the shape in the call. outline is the whole text describe() must
    // give afterwards, so a property set beyond those listed fails the case.
    struct Case {
        const char* member;
        QVariantList extra;
        const char* outline;
    };
    // OutlineFill's text splits at the colons into a width and four colour parts: "0.2:0:0:0:100"
    // gives width 0.2 and colour 0,0,0,100. LineW's expected text has no dashDotLength, so that
    // property must stay unset. mEet2 is handed 2.5 but must set nothing except the colour.
    const Case cases[] = {
        {"LineW",
         {},
         "width=0.0762 style=0 color=0,0,0,100 startArrow=0 endArrow=0 behindFill=false scaleWithShape=false "
         "lineCaps=0 lineJoin=0 nibAngle=0 nibStretch=100 penWidth=0 miterLimit=5"},
        {"OutlineFill", {QStringLiteral("0.2:0:0:0:100")}, "width=0.2 color=0,0,0,100"},
        {"OutlineOk", {}, "lineJoin=1"},
        {"OutlineCorel", {qint16(10), qint16(20), qint16(30), qint16(40)}, "color=10,20,30,40"},
        {"mEet2", {2.5f}, "color=0,0,0,30"},
        {"lineXX", {}, "style=2"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.member);
        world().reset();
        auto rect = rectangle({0, 0, 10, 10});
        // The list is put together here because its length changes with the row, while callWith
        // needs to know its arguments at compile time.
        arguments = QVariantList{QVariant::fromValue(shape(rect))} + test.extra;
        const ComponentStatus status = call(test.member, arguments);
        EXPECT_TRUE(status.ok()) << status.text.toStdString();
        EXPECT_EQ(describe(rect->outline).toStdString(), std::string(test.outline));
        EXPECT_FALSE(rect->noOutline);
        // LineW is the one member of the table that must leave outlineSettled true; for the other
        // five it has to stay false.
        EXPECT_EQ(rect->outlineSettled, QLatin1String(test.member) == QLatin1String("LineW"));
    }
}

TEST_P(DrawingOutline, RemovesTheOutline)
{
    // OutlineFill takes the outline away when its text is just "0", with no colour parts after it,
    // and must then end in the same state as OutlineNo.
    for (const char* member : {"OutlineNo", "OutlineFill"}) {
        auto rect = rectangle({0, 0, 10, 10});
        arguments = {QVariant::fromValue(shape(rect))};
        if (QLatin1String(member) == QLatin1String("OutlineFill")) arguments << QStringLiteral("0");
        EXPECT_TRUE(call(member, arguments).ok()) << member;
        EXPECT_TRUE(rect->noOutline) << member;
    }
}

// The outline members have no handler of their own: the failure reaches the caller.
TEST_P(DrawingOutline, HandsFailuresToTheCaller)
{
    auto rect = rectangle({0, 0, 10, 10});
    // The width is applied before the colour is made. The black part of 150 is refused, so the
    // call fails, yet width 0.3 is already on the shape and no colour is.
    ComponentStatus status = callWith("OutlineFill", shape(rect), QStringLiteral("0.3:0:0:0:150"));
    EXPECT_EQ(status.code, ComponentStatus::Code::Error);
    EXPECT_EQ(describe(rect->outline).toStdString(), "width=0.3");

    // A width that is no number fails in the conversion, and the caller gets the text of a type
    // mismatch.
    status = callWith("OutlineFill", shape(rect), QStringLiteral("abc:0:0:0:100"));
    EXPECT_EQ(status.code, ComponentStatus::Code::Error);
    EXPECT_EQ(status.text, QStringLiteral("类型不匹配"));
    // Three parts are too few for a width and four colour values, which shows as an index out of
    // range and not as a plain error.
    EXPECT_EQ(callWith("OutlineFill", shape(rect), QStringLiteral("0.3:0:0")).code,
              ComponentStatus::Code::SubscriptOutOfRange);
    // An empty shape reference has its own code, so a caller can tell it from a refused call.
    EXPECT_EQ(callWith("OutlineNo", CorelShapeRef()).code, ComponentStatus::Code::MissingObject);

    // The refusal is not used up by the first call: all three members in the loop meet it.
    // Comparing the text shows that the very status given here comes back, not a general one.
    world().failCall(QStringLiteral("Outline.SetProperties"), ComponentStatus::error(QStringLiteral("拒绝")));
    for (const char* member : {"LineW", "OutlineOk", "lineXX"}) {
        arguments = {QVariant::fromValue(shape(rect))};
        EXPECT_EQ(call(member, arguments).text, QStringLiteral("拒绝")) << member;
    }
}

// Each value is what build() returns in the case, and buildName turns it into the end of the
// case's name: 3 gives "Lumadra3".
INSTANTIATE_TEST_SUITE_P(Builds, DrawingOutline, ::testing::Values(3, 4, 5), buildName);

class DrawingContour : public DrawingComponentTest {
  protected:
    // Moves each side out by the given distance, so width and height change by twice as much: {10,
    // 10, 40, 20} by 2 is {8, 8, 44, 24}. A negative distance shrinks the box, which is what an
    // inner contour should give.
    static CorelBox grown(const CorelBox& box, double by)
    {
        return {box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
    }
    // Boxes are compared as text with six significant digits, so tiny rounding differences in the
    // arithmetic do not matter and a failed check prints both boxes readably.
    static QString boxText(const CorelBox& box)
    {
        return QStringLiteral("%1 %2 %3 %4").arg(box.x).arg(box.y).arg(box.width).arg(box.height);
    }
    static QString boxOf(const CorelShapeRef& shape)
    {
        CorelBox box;
        // A missing shape, or one that cannot give its box, becomes "none". The comparison then
        // fails with a message where a null pointer would have ended the run.
        if (!shape || !shape->box(box).ok()) return QStringLiteral("none");
        return boxText(box);
    }
    // Calls one of mEetA and mEetB; iSp comes back in arguments[0].
    ComponentStatus contour(const char* member, const std::shared_ptr<StandInShape>& shape, float distance, qint16 page,
                            const CorelShapeRef& group)
    {
        // The shape is converted to CorelShapeRef first, since the QVariant stores the type it is
        // given and shapeArgument() reads that type back.
        return callWith(member, CorelShapeRef(shape), distance, page, group);
    }
};

TEST_P(DrawingContour, AsksEachContourWithItsDirectionBlendAndMiter)
{
    struct Case {
        const char* member;
        int direction, blend;
        double miter;
    };
    // Direction 1 belongs to the members whose contour grows the box and 0 to those that shrink
    // it, as the box checks of the later cases show. The miter limit of 15 goes with direction 0.
    QList<Case> cases = {{"mEetAAAA", 1, 2, 0}, {"mEetA", 1, 0, 0}, {"mEetB", 0, 0, 15}};
    // Build 3 alone has these two members. They ask for the same direction and miter limit as
    // mEetA and mEetB but with blend 2 in place of 0.
    if (build() == 3) cases += {{"mEetABBBBB", 1, 2, 0}, {"mEetBBBBBB", 0, 2, 15}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.member);
        // The list of contours must start empty for each member, or the count of one below would
        // fail from the second row on.
        world().reset();
        auto rect = rectangle({0, 0, 40, 40});
        auto empty = std::make_shared<StandInShape>(world(), StandInShape::Group, CorelBox{});
        arguments = {QVariant::fromValue(shape(rect)), 2.5f};
        // mEetA and mEetB take two more arguments, the page and the group to search. The other
        // members stop at the distance.
        if (QByteArray(test.member) == "mEetA" || QByteArray(test.member) == "mEetB")
            arguments << qint16(1) << QVariant::fromValue(shape(empty));
        EXPECT_TRUE(call(test.member, arguments).ok());
        // One contour also shows that mEetA succeeded at its first distance: a retry would have
        // added more. The case stops here otherwise, as the next line reads the first entry.
        ASSERT_EQ(world().contours.size(), 1);
        const CorelContour& asked = world().contours[0];
        EXPECT_EQ(asked.direction, test.direction);
        EXPECT_EQ(asked.blendType, test.blend);
        EXPECT_EQ(asked.miterLimit, test.miter);
        // 2.5 has an exact binary form, so the float argument equals the double here; a value like
        // 2.3 would not.
        EXPECT_EQ(asked.offset, 2.5);
        EXPECT_EQ(asked.steps, 1);
        EXPECT_EQ(asked.endCap, 2);
        EXPECT_EQ(asked.cornerType, 4);
        const CorelColor black{0, 0, 0, 100};
        EXPECT_EQ(asked.outlineColor, black);
        EXPECT_EQ(asked.fillColor, black);
        EXPECT_EQ(asked.fillColor2, black);
        EXPECT_EQ(asked.fillAcceleration, 0);
        EXPECT_EQ(asked.colorAcceleration, 0);
    }
}

// mEetAAAA replaces the shape by its contour: the shape is deleted and iSp is the selection.
TEST_P(DrawingContour, ReplacesTheShapeByItsContour)
{
    auto rect = rectangle({10, 10, 40, 20});
    EXPECT_TRUE(callWith("mEetAAAA", shape(rect), 2.0f).ok());
    EXPECT_TRUE(rect->deleted);
    // The test's own pointer keeps the deleted rectangle readable. Its box {10, 10, 40, 20} grown
    // by 2 gives "8 8 44 24".
    EXPECT_EQ(boxOf(shapeArgument(0)), boxText(grown(rect->area, 2)));
    // The contour is the single shape left on the page, so neither the original nor a helper shape
    // stays behind.
    ASSERT_EQ(world().page(1)->members.size(), 1);
    EXPECT_EQ(world().page(1)->members[0]->shapeType, StandInShape::ContourGroup);
}

TEST_P(DrawingContour, AFailingStepReachesTheCallerUnlessTheMemberIsTolerant)
{
    world().failCall(QStringLiteral("Selection.Separate"), ComponentStatus::error(QStringLiteral("拒绝")));
    auto rect = rectangle({10, 10, 40, 20});
    EXPECT_EQ(callWith("mEetAAAA", shape(rect), 2.0f).text, QStringLiteral("拒绝"));
    // The deletion comes after the separation, so a failure there must leave the original shape in
    // place.
    EXPECT_FALSE(rect->deleted);
    // Builds 4 and 5 do not have this member, so calling it by name has to fail, and the rest of
    // the case is for build 3.
    if (build() != 3) {
        EXPECT_FALSE(callWith("mEetABBBBB", shape(rect), 2.0f).ok());
        return;
    }
    // The tolerant members go on past the failing step.
    EXPECT_TRUE(callWith("mEetABBBBB", shape(rect), 2.0f).ok());
    EXPECT_TRUE(rect->deleted);
    auto inner = rectangle({0, 0, 40, 20});
    EXPECT_TRUE(callWith("mEetBBBBBB", shape(inner), 2.0f).ok());
    EXPECT_TRUE(inner->deleted);
    // The inner contour of {0, 0, 40, 20} at distance 2 has the box "2 2 36 16".
    EXPECT_EQ(boxOf(shapeArgument(0)), boxText(grown(inner->area, -2)));
}

TEST_P(DrawingContour, TakesTheContourFromTheGroupByCountAndName)
{
    auto group = world().addShape(StandInShape::Group, {0, 0, 100, 30});
    auto a = rectangle({0, 0, 20, 20}, group);
    auto b = rectangle({30, 0, 20, 20}, group);
    auto c = rectangle({60, 0, 20, 20}, group);

    EXPECT_TRUE(contour("mEetA", a, 1, 1, group).ok());
    EXPECT_TRUE(a->deleted);
    // The group still has three members: a is gone and its contour has come in at the end, which
    // is why index 2 is read next.
    ASSERT_EQ(group->members.size(), 3);
    EXPECT_EQ(shapeArgument(0), CorelShapeRef(group->members[2]));
    // mEetA marks the contour it has taken with the name "*". The next call on the same group can
    // then tell it from shapes that are still unnamed.
    EXPECT_EQ(group->members[2]->shapeName, QStringLiteral("*"));
    EXPECT_EQ(boxOf(shapeArgument(0)), boxText(grown(a->area, 1)));

    // The group now holds a's marked contour too, and the call must still return b's, with the box
    // "29 -1 22 22".
    EXPECT_TRUE(contour("mEetA", b, 1, 1, group).ok());
    EXPECT_EQ(boxOf(shapeArgument(0)), boxText(grown(b->area, 1)));
    EXPECT_TRUE(contour("mEetB", c, 1, 1, group).ok());
    EXPECT_TRUE(c->deleted);
    EXPECT_EQ(boxOf(shapeArgument(0)), boxText(grown(c->area, -1)));
    EXPECT_TRUE(std::static_pointer_cast<StandInShape>(shapeArgument(0))->shapeName.isEmpty());
}

TEST_P(DrawingContour, WithNoUnnamedMemberTheShapeIsLeftEmpty)
{
    auto group = std::make_shared<StandInShape>(world(), StandInShape::Group, CorelBox{});
    // With both members already named "*", nothing in the group can be taken as the new contour.
    for (int index = 0; index < 2; ++index)
        group->add(std::make_shared<StandInShape>(world(), StandInShape::Curve, CorelBox{0, 0, 5, 5}))->shapeName =
            QStringLiteral("*");
    auto rect = rectangle({0, 0, 20, 20});
    EXPECT_TRUE(contour("mEetB", rect, 1, 1, group).ok());
    EXPECT_TRUE(rect->deleted);
    // The original is deleted all the same, so the caller gets an empty reference and not one to a
    // deleted shape.
    EXPECT_EQ(shapeArgument(0), nullptr);
}

// With an empty grSp the page shape of the contour's box takes the shape's place.
TEST_P(DrawingContour, WithAnEmptyGroupFindsTheContourOnThePage)
{
    // This adds an empty page 2, so that the later call for page 2 searches a page that exists but
    // lacks the contour.
    world().pages << std::make_shared<corelStandIn::StandInPage>(world());
    auto empty = std::make_shared<StandInShape>(world(), StandInShape::Group, CorelBox{});
    for (const char* member : {"mEetA", "mEetB"}) {
        SCOPED_TRACE(member);
        // Each round ends with a call for page 2. Going back to page 1 gives the second member the
        // same start as the first.
        world().activePage = 1;
        // The third decimal puts the contour's left edge at 8.504 or 11.504, and the search by box
        // has to find it all the same.
        auto rect = rectangle({10.004, 10, 20, 20});
        EXPECT_TRUE(contour(member, rect, 1.5f, 1, empty).ok());
        EXPECT_TRUE(rect->deleted);
        const double by = QByteArray(member) == "mEetA" ? 1.5 : -1.5;
        EXPECT_EQ(boxOf(shapeArgument(0)), boxText(grown(rect->area, by)));
        EXPECT_EQ(shapeArgument(0), CorelShapeRef(world().page(1)->members.last()));
        // The contour found must also be the whole selection, with nothing left selected from the
        // steps before.
        EXPECT_EQ(world().selection, QList<std::shared_ptr<StandInShape>>{world().page(1)->members.last()});

        // On a page without it the shape stays.
        auto kept = rectangle({10, 10, 20, 20});
        EXPECT_TRUE(contour(member, kept, 1.5f, 2, empty).ok());
        EXPECT_FALSE(kept->deleted);
        // The same object comes back, not a copy with an equal box, so the caller can go on using
        // its shape.
        EXPECT_EQ(shapeArgument(0), CorelShapeRef(kept));
    }
}

// Without a contour group mEetA runs mEetB and tries again at twice the distance, three
// distances at most, and ends silently.
TEST_P(DrawingContour, RetriesAtMostThreeDistances)
{
    // This status is the one that makes mEetA try again; the second half of the case uses a
    // different failure.
    world().failCall(QStringLiteral("Effect.ContourGroup"), ComponentStatus::missingObject());
    auto group = world().addShape(StandInShape::Group, {0, 0, 100, 30});
    auto a = rectangle({0, 0, 20, 20}, group);
    EXPECT_TRUE(contour("mEetA", a, 1.5f, 1, group).ok());
    QStringList asked;
    for (const CorelContour& made : std::as_const(world().contours))
        asked << QStringLiteral("%1@%2").arg(made.direction).arg(made.offset);
    // Each distance is asked for twice, in direction 1 by mEetA and then in direction 0 by mEetB.
    // The distance doubles from 1.5 to 3 to 6, and there is no call at 12.
    EXPECT_EQ(asked, QStringList({"1@1.5", "0@1.5", "1@3", "0@3", "1@6", "0@6"}));
    EXPECT_FALSE(a->deleted);

    // Any other failure ends mEetA at once.
    world().reset();
    world().failCall(QStringLiteral("Effect.ContourGroup"));
    auto b = rectangle({0, 0, 20, 20});
    EXPECT_TRUE(contour("mEetA", b, 1.5f, 1, group).ok());
    // One contour means neither mEetB nor a second distance was tried, though the call still
    // reports success.
    EXPECT_EQ(world().contours.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Builds, DrawingContour, ::testing::Values(3, 4, 5), buildName);

} // namespace
