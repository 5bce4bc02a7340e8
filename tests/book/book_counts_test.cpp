#include "book_fixture.h"

// Every count of the book window is read one way, as the clerk writes it: what is imposed,
// worked out, handed over and printed is the figure the box shows, never a rounded or a
// partial reading of its text.
namespace tarvex::booktest {
namespace {

const QString kIllegal = QStringLiteral("输入不能为空、为0，或字符输入非法,请重新输入    ");
const QString kPrintRunRefused = QStringLiteral("印刷数量") + kIllegal;

// What the box's widget hands on as the clerk types: every key a change of its text.
void typeKeys(FormControl& box, const QString& text)
{
    for (qsizetype n = 1; n <= text.size(); ++n)
        box.setText(text.left(n));
}

class BookCountsTest : public BookTest {
  protected:
    void click(FormControl& control) { book->raise(control, BookCalculator::UserEvent::Click); }
    ColourPanelModel& colours() { return book->colours(); }

    // The default book (16开, 12 inner and 4 cover pages imposed together) calculated, with
    // the inner panel open: row A holds the 16 pages.
    void openInnerPanel()
    {
        load();
        calculate();
        click(form().LabColorB);
        ASSERT_EQ(form().TxtSA[ColourRowBox::Pages].text(), "16") << prompts.shownTexts().join('|').toStdString();
    }
    // ... and its colours confirmed: the book may be handed over.
    void defineColours()
    {
        openInnerPanel();
        click(colours().labSok[RowButton::A]);
        click(colours().labColorOk);
        ASSERT_TRUE(state().InnerColoursDefined) << prompts.shownTexts().join('|').toStdString();
        prompts.clear();
    }
};

using Box = std::function<FormControl&(BookWindowForm&)>;

FormControl& printRun(BookWindowForm& f)
{
    return f.TxtYsSL;
}

struct TypedCount {
    const char* name;
    Box box;
    const char* text;
    bool byKeys;
    bool inColourPanel;
    const char* message; // what the refusal says; none: the count is taken
    qint32 copies;       // a print run's: the copies the window then works out
};

class TypedCountTest : public BookCountsTest, public ::testing::WithParamInterface<TypedCount> {};

TEST_P(TypedCountTest, IsTakenWholeOrRefusedWithTheBoxesMessage)
{
    const TypedCount& c = GetParam();
    if (c.inColourPanel) {
        openInnerPanel();
    } else {
        load();
    }
    prompts.clear();
    FormControl& box = c.box(form());
    if (c.byKeys)
        typeKeys(box, QString::fromUtf8(c.text));
    else
        box.setText(QString::fromUtf8(c.text));

    if (c.message == nullptr) {
        EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('|').toStdString();
        EXPECT_EQ(box.text(), QString::fromUtf8(c.text));
    } else {
        ASSERT_EQ(prompts.shownTexts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(prompts.last().title, "输入错误");
        EXPECT_EQ(prompts.last().icon, PromptIcon::Critical);
        EXPECT_EQ(box.text(), "0");
    }
    if (&box == &form().TxtYsSL) {
        EXPECT_EQ(state().PrintRun, c.copies);
    }
    // No row of the colour panel holds pages below 0 or beyond the book's.
    for (NamedControls<ColourRowBox>* row : {&form().TxtSA, &form().TxtSB, &form().TxtSC}) {
        const qint32 pages = (*row)[ColourRowBox::Pages].text().toInt();
        EXPECT_TRUE(pages >= 0 && pages <= 16) << (*row)[ColourRowBox::Pages].text().toStdString();
    }
}

const char* const kTyped = "输入不能为空、为0，或字符输入非法,请重新输入    ";
const char* const kRowPages = "A行的页码数必须是不小于0的整数,输入无效,请重新输入    ";

FormControl& innerPages(BookWindowForm& f)
{
    return f.txtBookInput[InnerInput::Pages];
}
FormControl& innerSheet(BookWindowForm& f)
{
    return f.txtBookInput[InnerInput::SheetKai];
}
FormControl& coverPages(BookWindowForm& f)
{
    return f.TxtFm[CoverInput::Pages];
}
FormControl& coverSheet(BookWindowForm& f)
{
    return f.TxtFm[CoverInput::SheetKai];
}
FormControl& rowAPages(BookWindowForm& f)
{
    return f.TxtSA[ColourRowBox::Pages];
}
FormControl& rowBColours(BookWindowForm& f)
{
    return f.TxtSB[ColourRowBox::Colours];
}

const TypedCount kTypedCounts[] = {
    {"PrintRunGroupedByKeys", printRun, "10,000", true, false, nullptr, 10000},
    {"PrintRunGroupedWhole", printRun, "10,000", false, false, nullptr, 10000},
    {"PrintRunFullWidth", printRun, "２０，０００", false, false, nullptr, 20000},
    {"PrintRunBeyondAShort", printRun, "50,000", false, false, nullptr, 50000},
    {"PrintRunFractionByKeys", printRun, "10000.5", true, false, kTyped, 0},
    {"PrintRunFractionWhole", printRun, "10000.5", false, false, kTyped, 0},
    {"PrintRunBelowZero", printRun, "-5", false, false, kTyped, 0},
    {"InnerPagesFraction", innerPages, "13.5", false, false, kTyped, 0},
    {"InnerSheetFraction", innerSheet, "13.5", false, false, kTyped, 0},
    {"CoverPagesFraction", coverPages, "7.6", false, false, kTyped, 0},
    {"CoverSheetFraction", coverSheet, "13.5", false, false, kTyped, 0},
    {"RowPagesBelowZero", rowAPages, "-16", false, true, kRowPages, 0},
    {"RowPagesFraction", rowAPages, "15.5", false, true, kRowPages, 0},
    {"RowColoursFraction", rowBColours, "2.5", false, true, "B行的色数必须是不小于0的整数,输入无效,请重新输入    ", 0},
    {"RowPagesFullWidth", rowAPages, "１６", false, true, nullptr, 0},
};

INSTANTIATE_TEST_SUITE_P(Boxes, TypedCountTest, ::testing::ValuesIn(kTypedCounts),
                         [](const auto& info) { return std::string(info.param.name); });

// A print run that is no count of copies, typed after the colours were confirmed, stops
// "更  新" and "完 成" as it stops "测 算": nothing is worked out for it and nothing handed over.
// A sign or a fraction is refused already as it is typed, the box back at 0, which the full check
// then refuses; "10," passes while typed and reaches the full check as it stands.
struct LatePrintRun {
    const char* name;
    const char* text;
    bool update; // "更  新", else "完 成"
};

class LatePrintRunTest : public BookCountsTest, public ::testing::WithParamInterface<LatePrintRun> {};

TEST_P(LatePrintRunTest, StopsTheUpdateAndTheCompletion)
{
    defineColours();
    const QString inner = handOver().BookInnerResult;
    const QStringList lines{form().labEndData.at(0).caption(), form().labEndData.at(1).caption(),
                            form().labEndData.at(2).caption()};
    typeKeys(form().TxtYsSL, QString::fromUtf8(GetParam().text));
    ASSERT_TRUE(form().CmdUpd.isEnabled());
    prompts.clear();

    click(GetParam().update ? form().CmdUpd : form().CmdNoOk);
    EXPECT_EQ(prompts.shownTexts(), QStringList{kPrintRunRefused});
    EXPECT_EQ(prompts.last().title, "输入错误");
    EXPECT_EQ(form().TxtYsSL.text(), "0");
    EXPECT_EQ(handOver().BookSummary, "");
    EXPECT_EQ(handOver().BookInnerResult, inner);
    EXPECT_EQ(QStringList({form().labEndData.at(0).caption(), form().labEndData.at(1).caption(),
                           form().labEndData.at(2).caption()}),
              lines);
    EXPECT_EQ(hides, 0);
    // The colours stay: a print run typed again only asks for "更  新".
    EXPECT_TRUE(state().InnerColoursDefined);
}

const LatePrintRun kLatePrintRuns[] = {
    {"BelowZeroUpdated", "-5", true},  {"BelowZeroCompleted", "-5", false},  {"NoneUpdated", "0", true},
    {"NoneCompleted", "0", false},     {"FractionUpdated", "0.4", true},     {"FractionCompleted", "0.4", false},
    {"HalfTypedUpdated", "10,", true}, {"HalfTypedCompleted", "10,", false},
};

INSTANTIATE_TEST_SUITE_P(PrintRuns, LatePrintRunTest, ::testing::ValuesIn(kLatePrintRuns),
                         [](const auto& info) { return std::string(info.param.name); });

// The book handed over carries the counts it was worked out with, as whole figures: the copies
// the unit price divides by, the pages, and the rows' pages and colours.
TEST_F(BookCountsTest, TheHandOverCarriesTheWholeFiguresUsed)
{
    load();
    typeKeys(form().TxtYsSL, "10,000");
    form().txtBookInput[InnerInput::Pages].setText("１２");
    calculate();
    click(form().LabColorB);
    form().TxtSA[ColourRowBox::Pages].setText("-16");
    form().TxtSA[ColourRowBox::Pages].setText("１６");
    form().TxtSA[ColourRowBox::Colours].setText("４");
    click(colours().labSok[RowButton::A]);
    click(colours().labColorOk);
    prompts.clear();
    click(form().CmdNoOk);
    EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('|').toStdString();
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(handOver().BookSummary, "混拼@10000@16@正度@12@2@4@2@16:4:0@0@?@No");
    EXPECT_EQ(handOver().BookInnerResult, "5000@10@0@8@80@16@0");
    for (const QString& result : {handOver().BookInnerResult, handOver().BookCoverResult,
                                  handOver().BookExtraPlateResult, handOver().BookBlankResult})
        for (const QString& field : result.split('@', Qt::SkipEmptyParts))
            EXPECT_GE(field.toDouble(), 0.0) << result.toStdString();
}

} // namespace
} // namespace tarvex::booktest
