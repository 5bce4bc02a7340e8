/*
 * Checks how ReadJob turns the boxes of a quotation form into a job record and sheet counts, and
 * how SheetSizeName and FullSheetEquivalent interpret a size text. The fixture fills a form with
 * one worked job; a test changes some boxes, calls read(), and compares state.productJob and
 * counts with figures worked out by hand. State and counts live as long as the test, so a second
 * read() starts from the results of the first, and several tests depend on that. Expected failures
 * arrive as OperationError and are told apart by kind.
 */
#include "engine/input_checks.h"
#include "engine/job_record.h"
#include "engine_fixtures.h"
#include "platform/errors.h"
#include "support/scripted_services.h"

#include <gtest/gtest.h>

using namespace tarvex;
using namespace tarvex::testing;
using productCost::FullSheetEquivalent;
using productCost::ReadJob;
using productCost::SheetSizeName;

namespace {

// GoogleTest builds a new fixture for each test, so changed boxes do not leak from one test to
// another. Within a test nothing resets state or counts between reads, which is how a read that
// stops early can be seen to leave old figures standing.
struct JobFixture : ::testing::Test {
    // 10000 pieces, 4 + 0 colours, 16 up on a 4开 sheet of 1092*787, 3 % spoilage, no backing.
    JobFixture()
    {
        f.strTxtYS[JobRow::Quantity].setText("10000");
        f.strTxtYS[JobRow::FrontColours].setText("4");
        f.strTxtYS[JobRow::BackColours].setText("0");
        f.strTxtYSpS[SheetRow::Division].setText("4");
        f.strTxtYSpS[SheetRow::Ups].setText("16");
        f.StrSeetGG[SheetSize::Paper].setText("1092*787");
        f.strTxtSeet[PaperRow::Weight].setText("250");
        f.strTxtSeet[PaperRow::Spoilage].setText("3");
        f.StrComCL[Material::Paper].setText("白卡纸");
    }
    void read(const QString& mode = "标准") { ReadJob(f, state, counts, mode); }
    const ProductJob& job() const { return state.productJob; }

    // Must stay above f: members are initialised in declaration order, and f binds to the form
    // inside lf.
    LoadedForm lf;
    QuoteForm& f = lf.form;
    EngineState state;
    JobSheetCounts counts;
};

// Runs the call and hands back the kind of the OperationError it throws, with its text if message
// is given. Other exception types are not caught and fail the test through GoogleTest.
OperationError::Kind kindOf(const std::function<void()>& run, QString* message = nullptr)
{
    try {
        run();
    } catch (const OperationError& e) {
        if (message) *message = e.message();
        return e.kind();
    }
    // A call that throws nothing is recorded as a failure here, because the Other returned next is
    // just a filler and could not say that no error came.
    ADD_FAILURE() << "no error";
    return OperationError::Kind::Other;
}

} // namespace

TEST_F(JobFixture, StandardSheetWorkedExample)
{
    read();
    EXPECT_EQ(job().PrintQuantity, 10000);
    EXPECT_EQ(job().TotalColours, 4);
    // The fixture chooses no press; the 2 comes from the form as LoadedForm sets it up.
    EXPECT_EQ(job().PressSize, 2);
    EXPECT_EQ(job().SheetKai, 4);
    EXPECT_EQ(job().Ups, 16);
    EXPECT_EQ(job().PaperSize, "1092*787");
    // 1.092 x 0.787 = 0.859404 m2 for the full sheet, a quarter of it is 0.21485, kept to four
    // places.
    EXPECT_FLOAT_EQ(job().SheetArea, 0.2149f);
    EXPECT_EQ(job().PaperKind, "白卡纸");
    EXPECT_EQ(job().BackingKind, "无");
    EXPECT_EQ(job().PaperGsm, 250);
    EXPECT_EQ(job().SizeMode, "标准");
    // 156.25 net sheets count as 156 before the spoilage: 160.68 -> 161.
    EXPECT_EQ(counts.FullSheets, 161);
    EXPECT_EQ(counts.BackingSheets, 0);
    // 16 up x 4 printing sheets from a full sheet.
    EXPECT_EQ(counts.PiecesPerFullSheet, 64);
    // 161 full sheets x 4 = 644 printing sheets, in thousands.
    EXPECT_EQ(counts.KiloSheets, 0.644f); // not rounded in standard mode
    // 0.644 x 4 colours = 2.576, rounded to two places.
    EXPECT_EQ(counts.KiloColourImpressions, 2.58f);
    EXPECT_EQ(job().FullSheets, counts.FullSheets);
    EXPECT_EQ(job().KiloColourImpressions, counts.KiloColourImpressions);
}

TEST_F(JobFixture, FullWidthFiguresAreCheckedAndReadAsTheyShow)
{
    // As a Chinese input method types them: the check passes them and the record reads the
    // same figures as from their ASCII twins.
    read();
    // Copies, since job() returns a reference into state and the next read() overwrites both the
    // record and the counts.
    const ProductJob ascii = job();
    const JobSheetCounts asciiCounts = counts;
    f.strTxtYS[JobRow::Quantity].setText("１００００");
    f.strTxtYS[JobRow::FrontColours].setText("４");
    f.strTxtYSpS[SheetRow::Division].setText("４");
    f.strTxtYSpS[SheetRow::Ups].setText("１６");
    f.strTxtSeet[PaperRow::Weight].setText("２５０");
    f.strTxtSeet[PaperRow::Spoilage].setText("３．０");
    ScriptedPrompts prompts;
    // False means that the check has no objection; the empty prompt list confirms that nothing was
    // shown to the user.
    EXPECT_FALSE(inputChecks::CheckProductInput(f, lf.options, prompts, ""));
    EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    for (FormControl* box : {&f.strTxtYS[JobRow::Quantity], &f.strTxtYSpS[SheetRow::Ups]})
        EXPECT_FALSE(inputChecks::CheckNumericText(*box, prompts)) << box->text().toStdString();

    read();
    EXPECT_EQ(job().PrintQuantity, ascii.PrintQuantity);
    EXPECT_EQ(job().TotalColours, ascii.TotalColours);
    EXPECT_EQ(job().SheetKai, ascii.SheetKai);
    EXPECT_EQ(job().Ups, ascii.Ups);
    EXPECT_EQ(job().PaperGsm, ascii.PaperGsm);
    EXPECT_EQ(counts.FullSheets, asciiCounts.FullSheets);
    EXPECT_EQ(counts.KiloColourImpressions, asciiCounts.KiloColourImpressions);
}

TEST_F(JobFixture, SheetCountsRoundHalfToEven)
{
    struct Case {
        const char* quantity;
        const char* ups;
        const char* kai;
        const char* spoilage;
        qint32 fullSheets;
    };
    const Case cases[] = {
        {"125", "1", "2", "0", 62},   // 62.5 net sheets
        {"127", "1", "2", "0", 64},   // 63.5
        {"127", "1", "2", "3", 66},   // 63.5 count as 64 before the spoilage: 65.92 (63.5 with it, 65.405)
        {"800", "16", "1", "3", 52},  // 50 net, 51.5 with spoilage: a decimal tie
        {"1000", "4", "1", "5", 262}, // 262.5
        {"10000", "16", "4", "0", 156},
    };
    for (const Case& c : cases) {
        f.strTxtYS[JobRow::Quantity].setText(c.quantity);
        f.strTxtYSpS[SheetRow::Ups].setText(c.ups);
        f.strTxtYSpS[SheetRow::Division].setText(c.kai);
        f.strTxtSeet[PaperRow::Spoilage].setText(c.spoilage);
        read();
        EXPECT_EQ(counts.FullSheets, c.fullSheets)
            << c.quantity << "/" << c.ups << "/" << c.kai << " " << c.spoilage << "%";
    }
}

TEST_F(JobFixture, BackingSheetsOnlyWithABacking)
{
    f.strTxtBK[PaperRow::Spoilage].setText("5");
    // The word 无 and an empty box both mean no backing, so the 5 % spoilage typed above has
    // nothing to act on.
    for (const char* none : {"无", ""}) {
        f.StrComCL[Material::Backing].setText(none);
        read();
        EXPECT_EQ(counts.BackingSheets, 0) << none;
    }
    f.StrComCL[Material::Backing].setText("白板纸");
    read();
    // The backing starts from the same 156 net sheets as the paper but takes its own spoilage box,
    // which is why the paper stays at 161 below.
    EXPECT_EQ(counts.BackingSheets, 164); // 1.05 x 156 = 163.8
    EXPECT_EQ(counts.FullSheets, 161);
}

TEST_F(JobFixture, AZeroInputLeavesTheLastCompleteCounts)
{
    read();
    const JobSheetCounts shown = counts;
    // Each pass spoils one box and restores the other two, so a single zero is enough to stop the
    // counting. An empty quantity, a division of 0 and the text abc all count as zero here and
    // raise no error.
    for (int box : {0, 1, 2}) {
        f.strTxtYS[JobRow::Quantity].setText(box == 0 ? "" : "10000");
        f.strTxtYSpS[SheetRow::Division].setText(box == 1 ? "0" : "4");
        f.strTxtYSpS[SheetRow::Ups].setText(box == 2 ? "abc" : "16");
        // A different size from the first read, so that the check on PaperSize below can tell an
        // untouched record from a refreshed one.
        f.StrSeetGG[SheetSize::Paper].setText("1194*889");
        read();
        EXPECT_EQ(counts.FullSheets, shown.FullSheets) << box;
        EXPECT_EQ(counts.KiloSheets, shown.KiloSheets) << box;
        // The counts passed in keep their old figures, but the copies in the job record are
        // cleared.
        EXPECT_EQ(job().FullSheets, 0) << box;
        EXPECT_EQ(job().KiloColourImpressions, 0.0f) << box;
        EXPECT_EQ(job().PaperSize, "1092*787") << box; // the previous job's
    }
}

TEST_F(JobFixture, FixedSheetIsItsOwnPaperSheet)
{
    f.labSelKF.setCaption("自定");
    // In 定张 mode this box holds the sheet's width in place of a 开 number, and CustomHeight holds
    // the other side; together they make the paper size 546*393.
    f.strTxtYSpS[SheetRow::Division].setText("546");
    f.strTxtYSpS[SheetRow::CustomHeight].setText("393");
    read("定张");
    EXPECT_EQ(job().PaperSize, "546*393");
    EXPECT_EQ(job().SheetKai, 4); // a quarter of a standard sheet on a half-sheet press
    EXPECT_FLOAT_EQ(job().SheetArea, 0.2146f);
    EXPECT_EQ(counts.FullSheets, 644); // 1.03 x 625, not divided by the 开 number
    EXPECT_EQ(counts.KiloSheets, 0.64f);
    EXPECT_EQ(counts.PiecesPerFullSheet, 64);
    // Worked from the rounded 0.64 x 4 colours; the unrounded 0.644 would give 2.58 as in standard
    // mode.
    EXPECT_EQ(counts.KiloColourImpressions, 2.56f);
    EXPECT_EQ(job().SizeMode, "定张");

    // 161 pieces, 1 up and no spoilage give 161 sheets, so 0.161 thousand must come out as 0.16.
    f.strTxtYS[JobRow::Quantity].setText("161");
    f.strTxtYSpS[SheetRow::Ups].setText("1");
    f.strTxtSeet[PaperRow::Spoilage].setText("0");
    read("定张");
    EXPECT_EQ(counts.KiloSheets, 0.16f); // rounded to 2 places in fixed-sheet mode
}

TEST_F(JobFixture, ACustomSheetBeingTypedIsNoError)
{
    f.strTxtYSpS[SheetRow::Division].setText("546");
    f.strTxtYSpS[SheetRow::CustomHeight].setText("393");
    read("定张");
    const JobSheetCounts shown = counts;
    // Texts the height box can hold halfway through typing. The read gives up quietly and the
    // counts of the last complete sheet stay.
    for (const char* height : {"", "3a", "."}) {
        f.strTxtYSpS[SheetRow::CustomHeight].setText(height);
        EXPECT_NO_THROW(read("定张")) << height;
        EXPECT_EQ(counts.FullSheets, shown.FullSheets) << height;
    }
}

// Values that do not fit must raise Overflow with a message that begins with the input at fault,
// and must not wrap round into a plausible number. Some cases type one oversized figure; in others
// the typed figures fit and a sum or product of them does not.
TEST_F(JobFixture, NumbersBeyondTheirFieldsSayWhichInput)
{
    struct Case {
        const char* what;
        std::function<void(QuoteForm&)> setup;
        const char* named;
    };
    const Case cases[] = {
        {"quantity", [](QuoteForm& f) { f.strTxtYS[JobRow::Quantity].setText("3000000000"); }, "印刷数量"},
        {"colours", [](QuoteForm& f) { f.strTxtYS[JobRow::FrontColours].setText("40000"); }, "色数"},
        {"colour sum",
         [](QuoteForm& f) {
             // Either side fits a 16-bit field, but the sum of 40000 passes its limit of 32767.
             f.strTxtYS[JobRow::FrontColours].setText("20000");
             f.strTxtYS[JobRow::BackColours].setText("20000");
         },
         "正反色数之和"},
        {"ups", [](QuoteForm& f) { f.strTxtYSpS[SheetRow::Ups].setText("99999"); }, "拼数"},
        {"ups times division",
         [](QuoteForm& f) {
             f.strTxtYSpS[SheetRow::Ups].setText("200");
             f.strTxtYSpS[SheetRow::Division].setText("200");
         },
         "拼数与印张开幅之积"},
        {"sheets with spoilage",
         [](QuoteForm& f) {
             // The quantity fits 32 bits; with 50 % spoilage it becomes 3000000000 full sheets,
             // which does not.
             f.strTxtYS[JobRow::Quantity].setText("2000000000");
             f.strTxtYSpS[SheetRow::Ups].setText("1");
             f.strTxtYSpS[SheetRow::Division].setText("1");
             f.strTxtSeet[PaperRow::Spoilage].setText("50");
         },
         "所需纸张数"},
        {"printing sheets",
         [](QuoteForm& f) {
             // 1000000000 net sheets doubled by spoilage still fit as full sheets, but cutting
             // each in 2 gives 4000000000 printing sheets.
             f.strTxtYS[JobRow::Quantity].setText("2000000000");
             f.strTxtYSpS[SheetRow::Ups].setText("1");
             f.strTxtYSpS[SheetRow::Division].setText("2");
             f.strTxtSeet[PaperRow::Spoilage].setText("100");
         },
         "印张数"},
        {"weight", [](QuoteForm& f) { f.strTxtSeet[PaperRow::Weight].setText("70000"); }, "纸张克数"},
    };
    for (const Case& c : cases) {
        // Form, state and counts are new for each case, so an oversized box from one case cannot
        // trigger the error of the next, and the zero checked at the end is the initial count.
        LoadedForm fresh;
        QuoteForm& form = fresh.form;
        form.StrSeetGG[SheetSize::Paper].setText("1092*787");
        form.strTxtYSpS[SheetRow::Division].setText("4");
        c.setup(form);
        EngineState st;
        JobSheetCounts out;
        QString message;
        EXPECT_EQ(kindOf([&] { ReadJob(form, st, out, "标准"); }, &message), OperationError::Kind::Overflow) << c.what;
        EXPECT_TRUE(message.startsWith(QString::fromUtf8(c.named))) << c.what << ": " << message.toStdString();
        EXPECT_EQ(out.FullSheets, 0) << c.what;
    }
}

TEST_F(JobFixture, AnUnchosenPressIsReportedAsSuch)
{
    // Index -1 leaves the combo with nothing selected, which is reported as an Input error with a
    // request to choose, not as a conversion failure.
    f.StrComYJ[JobCombo::PressSize].setListIndex(-1);
    QString message;
    EXPECT_EQ(kindOf([&] { read(); }, &message), OperationError::Kind::Input);
    EXPECT_EQ(message, "请先在界面左侧选择印机开幅。");
}

// The size picks the family word and the division the rest: 1 gives 全开, 2 gives 对开, larger numbers
// are written as digits. A size that matches no family exactly, even one with spaces round the
// star, falls back to 正, and a division of 0 or below leaves the family word alone.
TEST(SheetSizeName, FamilyWordAndDivisionWord)
{
    struct Case {
        const char* size;
        qint16 division;
        const char* name;
    };
    const Case cases[] = {
        {"1194*889", 2, "大对开"},    {"1092*787", 16, "正16开"},  {"1000*700", 1, "国际标准全开"},
        {"1230*880", 1, "特度A全开"}, {"1168*850", 6, "特度B6开"}, {"1000*700", 8, "国际标准8开"},
        {"1092*787", 4, "正4开"},     {"1194 * 889", 2, "正对开"}, {"", 3, "正3开"},
        {"1194*889", 0, "大"},        {"1092*787", -2, "正"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SheetSizeName(c.size, c.division), QString::fromUtf8(c.name)) << c.size;
}

// Scales a sheet count by area against 1194*889: 1092*787 has 0.80964 of that area, so 1000 sheets
// count as 810. A size without the star or with a non-numeric side is a Conversion error.
TEST(FullSheetEquivalent, CountsInLargeFullSheets)
{
    EXPECT_EQ(FullSheetEquivalent("1092*787", 1000), 810); // 809.64
    EXPECT_EQ(FullSheetEquivalent("1194*889", 5), 5);
    EXPECT_EQ(FullSheetEquivalent("597*889", 5), 2); // 2.5 to even
    EXPECT_EQ(kindOf([] { FullSheetEquivalent("1092x787", 10); }), OperationError::Kind::Conversion);
    EXPECT_EQ(kindOf([] { FullSheetEquivalent("abc*787", 10); }), OperationError::Kind::Conversion);
}
