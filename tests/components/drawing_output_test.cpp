// The drawing component's page fitting, JPEG export, save and import, against each of its
// three builds. The drawing program records what it was asked and writes nothing.
#include "drawing_component.h"

using namespace tarvex;
using namespace tarvex::testing;

namespace {

using Settings = QList<QPair<QString, QVariant>>;

// What the JPEG exports below must hand to their filter. A list of pairs, unlike a map, is
// compared in order, so a setting sent out of turn fails as well as a wrong value.
const Settings kJpegSettings = {
    {"Progressive", false}, {"Optimized", false}, {"SubFormat", 0}, {"Compression", 10}, {"Smoothing", 10}};

// An argument list as text, an empty object shown as "nothing".
QStringList shown(const QVariantList& arguments)
{
    QStringList texts;
    // A null QObject* would turn into an empty string and look like an empty text argument, so it
    // gets a word of its own. The type is tested first, because value<QObject*>() also gives null
    // for a variant of an unrelated type, such as a number.
    for (const QVariant& argument : arguments)
        texts << (argument.metaType() == QMetaType::fromType<QObject*>() && !argument.value<QObject*>()
                      ? QStringLiteral("nothing")
                      : argument.toString());
    return texts;
}

class DrawingOutput : public DrawingComponentTest {
  protected:
    // The bitmap export's arguments as the build passes them: one more empty object after version 13.
    QStringList exportArguments(const QString& picture, int width, int height, int dpi, int antiAliasing,
                                bool colourProfile) const
    {
        QStringList expected = {picture,
                                "774",
                                "2",
                                "4",
                                QString::number(width),
                                QString::number(height),
                                QString::number(dpi),
                                QString::number(dpi),
                                QString::number(antiAliasing),
                                "false",
                                "false",
                                colourProfile ? "true" : "false",
                                "false",
                                "0",
                                "nothing"};
        // Build 3 ends with one empty object, fifteen arguments in all; builds 4 and 5 end with
        // two, sixteen in all.
        if (build() > 3) expected << "nothing";
        return expected;
    }
};

// The page becomes 1.5 times the shape, 100 x 40 giving 150 x 60, and the shape moves to its
// middle: (150 - 100) / 2 = 25 and (60 - 40) / 2 = 10. The starting corner 3, 4 is off that spot,
// so a shape left in place fails.
TEST_P(DrawingOutput, FitsThePageToOneAndAHalfTimesTheShape)
{
    auto rect = rectangle({3, 4, 100, 40});
    EXPECT_TRUE(callWith("vbaAlign", shape(rect)).ok());
    EXPECT_EQ(world().pages[0]->width, 150);
    EXPECT_EQ(world().pages[0]->height, 60);
    EXPECT_EQ(rect->area.x, 25);
    EXPECT_EQ(rect->area.y, 10);
    EXPECT_EQ(callWith("vbaAlign", CorelShapeRef()).code, ComponentStatus::Code::MissingObject);
}

// Halves go to the even neighbour: 800.5 gives 800 and 600.5 gives 600, but 801.5 gives 802. A
// height of 0.75 must become 1, where cutting off the fraction would leave 0. mExpJPG and mExpJPG3
// round alike and differ in resolution, anti-aliasing and colour profile.
TEST_P(DrawingOutput, ExportsTheJpegAtTheRoundedSize)
{
    struct Case {
        const char* member;
        float width, height;
        int pixelsWide, pixelsHigh, dpi, antiAliasing;
        bool colourProfile;
    };
    const Case cases[] = {
        {"mExpJPG", 800.5f, 600.5f, 800, 600, 200, 1, true},
        {"mExpJPG", 801.5f, 0.75f, 802, 1, 200, 1, true},
        {"mExpJPG3", 800.5f, 600.5f, 800, 600, 72, 0, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.member);
        // Clears what the previous case recorded; the count of one filter below depends on it.
        world().reset();
        const QString picture = QStringLiteral("C:\\Vellumkit\\temp\\Sbox.jpg");
        EXPECT_TRUE(callWith(test.member, picture, test.width, test.height).ok());
        ASSERT_EQ(world().filters.size(), 1);
        const corelStandIn::FilterRecord& asked = world().filters[0];
        EXPECT_EQ(asked.call, QStringLiteral("ExportBitmap"));
        EXPECT_EQ(asked.arguments.size(), build() == 3 ? 15 : 16);
        EXPECT_EQ(shown(asked.arguments), exportArguments(picture, test.pixelsWide, test.pixelsHigh, test.dpi,
                                                          test.antiAliasing, test.colourProfile));
        EXPECT_EQ(asked.settings, kJpegSettings);
        EXPECT_TRUE(asked.finished);
    }
}

// The centre stays put: a 100 x 40 shape at 0, 0 has its centre at 50, 20, so at 50 x 20 its
// corner moves to 50 - 25 = 25 and 20 - 10 = 10.
TEST_P(DrawingOutput, ResizesAboutTheCentreAndExportsUnlessKeptFromIt)
{
    auto rect = rectangle({0, 0, 100, 40});
    EXPECT_TRUE(callWith("pcZoom", QStringLiteral("a.jpg"), shape(rect), 50.0f, 20.0f).ok());
    EXPECT_EQ(world().referencePoint, 9);
    EXPECT_EQ(rect->area.x, 25);
    EXPECT_EQ(rect->area.y, 10);
    EXPECT_EQ(rect->area.width, 50);
    EXPECT_EQ(rect->area.height, 20);
    EXPECT_EQ(rect->outline.scaleWithShape, true);
    EXPECT_FALSE(rect->outline.width.has_value());
    ASSERT_EQ(world().filters.size(), 1);
    EXPECT_EQ(shown(world().filters[0].arguments), exportArguments("a.jpg", 50, 20, 72, 0, false));

    world().reset();
    auto kept = rectangle({0, 0, 100, 40});
    // The optional last argument, when true, leaves the resize in force and skips the export.
    EXPECT_TRUE(callWith("pcZoom", QStringLiteral("a.jpg"), shape(kept), 50.0f, 20.0f, true).ok());
    EXPECT_EQ(kept->area.width, 50);
    EXPECT_TRUE(world().filters.isEmpty());

    // An explicit false exports just as leaving the argument out does. The world is not reset
    // after the call above, so a count of 1 also shows that that call added nothing.
    EXPECT_TRUE(callWith("pcZoom", QStringLiteral("a.jpg"), shape(kept), 60.0f, 30.0f, false).ok());
    EXPECT_EQ(world().filters.size(), 1);
}

// Unlike the bitmap export, this member sends three plain arguments and puts size and resolution
// in the options record. The size is rounded the same way, 800.5 x 600.5 giving 800 x 600.
TEST_P(DrawingOutput, ExportsThroughTheOptionsRecordAndEndsQuietlyWithoutAFilter)
{
    EXPECT_TRUE(callWith("mExpJPG2", QStringLiteral("b.jpg"), 800.5f, 600.5f).ok());
    ASSERT_EQ(world().filters.size(), 1);
    const corelStandIn::FilterRecord& asked = world().filters[0];
    EXPECT_EQ(asked.call, QStringLiteral("Export"));
    EXPECT_EQ(asked.arguments, (QVariantList{QStringLiteral("b.jpg"), 774, 2}));
    EXPECT_EQ(asked.exportOptions.width, 800);
    EXPECT_EQ(asked.exportOptions.height, 600);
    EXPECT_EQ(asked.exportOptions.resolutionX, 72);
    EXPECT_EQ(asked.exportOptions.resolutionY, 72);
    EXPECT_EQ(asked.settings, kJpegSettings);
    EXPECT_TRUE(asked.finished);

    world().reset();
    // The request is still recorded but yields no filter to set up or finish; the member must cope
    // with that and report ok.
    world().exportGivesNoFilter = true;
    EXPECT_TRUE(callWith("mExpJPG2", QStringLiteral("b.jpg"), 800.5f, 600.5f).ok());
    EXPECT_EQ(world().filters.size(), 1);
}

// The exact text "Page" selects range 0. A lower-case "page", an empty text and "Document" fall to
// 2, so the comparison is case sensitive and has a default.
TEST_P(DrawingOutput, SavesWithTheNativeFilterAndThePageRange)
{
    const QPair<const char*, int> cases[] = {{"Page", 0}, {"page", 2}, {"", 2}, {"Document", 2}};
    for (const auto& [type, range] : cases) {
        SCOPED_TRACE(type);
        world().reset();
        EXPECT_TRUE(callWith("mSavePB", QStringLiteral("D:\\work\\box.cdr"), QString::fromLatin1(type)).ok());
        ASSERT_EQ(world().saves.size(), 1);
        EXPECT_EQ(world().saves[0].fileName, QStringLiteral("D:\\work\\box.cdr"));
        const auto& options = world().saves[0].options.members;
        EXPECT_EQ(QVariantList(options.begin(), options.end()),
                  (QVariantList{1795, 0, 3, range, corelStandIn::kSaveOptionDefault, 0, 0, 0}));
    }
}

// The rectangle is on the page beforehand, so the member has to answer the new shape and not the
// first one it finds. The empty reference passed as second argument is filled by the call and read
// back with shapeArgument(1).
TEST_P(DrawingOutput, ImportsIntoTheActiveLayerAndAnswersTheImportedShape)
{
    rectangle({0, 0, 10, 10});
    EXPECT_TRUE(callWith("ImpoptEx", QStringLiteral("D:\\work\\logo.cdr"), CorelShapeRef()).ok());
    ASSERT_EQ(world().filters.size(), 1);
    const corelStandIn::FilterRecord& asked = world().filters[0];
    EXPECT_EQ(asked.call, QStringLiteral("Import"));
    EXPECT_EQ(asked.arguments, (QVariantList{QStringLiteral("D:\\work\\logo.cdr"), 1795}));
    EXPECT_EQ(asked.importOptions.option, 0);
    EXPECT_TRUE(asked.finished);
    ASSERT_NE(shapeArgument(1), nullptr);
    EXPECT_EQ(shapeArgument(1), CorelShapeRef(world().page(1)->members.last()));
    EXPECT_EQ(std::static_pointer_cast<StandInShape>(shapeArgument(1))->shapeName,
              QStringLiteral("D:\\work\\logo.cdr"));
}

// None of these members has a handler: a refused call is the caller's error.
TEST_P(DrawingOutput, HandsEveryRefusalToTheCaller)
{
    // A row pairs the call to refuse with a member that depends on it, so that refusals are tried
    // at different steps: starting an export, setting it up, finishing it, saving, importing,
    // sizing the page and setting the reference point.
    struct Case {
        const char* refused;
        const char* member;
        QVariantList arguments;
    };
    auto rect = rectangle({0, 0, 10, 10});
    const Case cases[] = {
        {"Document.ExportBitmap", "mExpJPG", {QStringLiteral("a.jpg"), 10.0f, 10.0f}},
        {"Filter.Finish", "mExpJPG3", {QStringLiteral("a.jpg"), 10.0f, 10.0f}},
        {"Filter.Setting", "mExpJPG2", {QStringLiteral("a.jpg"), 10.0f, 10.0f}},
        {"Document.SaveAs", "mSavePB", {QStringLiteral("a.cdr"), QStringLiteral("Page")}},
        {"Layer.Import", "ImpoptEx", {QStringLiteral("a.cdr"), QVariant::fromValue(CorelShapeRef())}},
        {"Page.SetSize", "vbaAlign", {QVariant::fromValue(shape(rect))}},
        {"Document.ReferencePoint", "pcZoom", {QStringLiteral("a.jpg"), QVariant::fromValue(shape(rect)), 5.0f, 5.0f}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.member);
        world().failCall(QLatin1String(test.refused), ComponentStatus::error(QStringLiteral("拒绝")), 1);
        arguments = test.arguments;
        EXPECT_EQ(call(test.member, arguments).text, QStringLiteral("拒绝"));
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, DrawingOutput, ::testing::Values(3, 4, 5), buildName);

} // namespace
