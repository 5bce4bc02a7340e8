#include "cost_panels_fixture.h"
#include "platform/numeric.h"
#include "platform/program_folder.h"
#include "quotation/job_input_panel.h"
#include "quotation/quotation_totals.h"
#include "quotation_fixture.h"
#include "recording_printer.h"
#include "sample_book.h"

#include <QFile>

using namespace tarvex;

namespace {

// A book imposed with its cover: 3000 copies of a 16开 book on 正度 sheets, 28 inner pages
// and 4 cover pages on 对开 sheets, 2 colours (1 spot) on some pages and 4 on the others.
const char* const kMixedSummary = "混拼@3000@16@正度@28@2@4@2@x:2:1/x:4:0@0@1/4面积?@No";
const char* const kMixedInner = "1500@3@0@8@12@32@0";

class ProductModesTest : public tarvex::testing::QuotationFixture {
  protected:
    TarvexForm& f() { return quotation->form(); }
    ProductModes& modes() { return quotation->products(); }
    BookHandOver& handOver() { return context.engine.bookHandOver; }
    // The book window hands these strings over when the user ends it with "完 成".
    void bookWindowCompletes(const QString& summary, const QString& inner, const QString& cover = {})
    {
        shown.onBookWindow = [this, summary, inner, cover] {
            handOver().BookSummary = summary;
            handOver().BookInnerResult = inner;
            handOver().BookCoverResult = cover;
        };
    }
    // The user presses and releases a toolbar button.
    void press(NamedControls<ImagePair>& button)
    {
        quotation->raise(button[ImagePair::Clickable], UserEvent::MouseDown);
        quotation->raise(button[ImagePair::Clickable], UserEvent::MouseUp);
    }
    bool locked(const FormControl& box) const
    {
        return box.isReadOnly() && box.backColour() == formColour::LightYellow;
    }
    bool editable(const FormControl& box) const
    {
        return !box.isReadOnly() && box.backColour() == formColour::WindowBackground;
    }
};

TEST_F(ProductModesTest, ProductTypesSetDieCuttingAndStayWithSingleProducts)
{
    load();
    const struct {
        const char* type;
        int dieCut;
    } cases[] = {{"标签广告类", 0}, {"礼品袋", 1}, {"包装(复杂)", 1}, {"标签广告类", 0}, {"包装(普通)", 1}};
    for (const auto& c : cases) {
        f().StrComYStype.setText(QString::fromUtf8(c.type));
        EXPECT_EQ(f().strChe[FinishSwitch::DieCutting].value(), c.dieCut) << c.type;
        EXPECT_FALSE(f().BookMode);
        EXPECT_TRUE(f().InputsChanged);
        EXPECT_TRUE(f().ImgPB[ImagePair::Clickable].isVisible());
        EXPECT_FALSE(f().ImgBox[ImagePair::Clickable].isVisible());
    }
    EXPECT_FALSE(shown.calls.contains("showBook"));
}

TEST_F(ProductModesTest, LeavingTheBookWindowWithoutResultsReturnsToPackaging)
{
    load();
    // Strings of an earlier book do not count as this road's results.
    handOver().BookSummary = QString::fromUtf8(kMixedSummary);
    handOver().BookInnerResult = QString::fromUtf8(kMixedInner);
    f().StrComYStype.setText("礼品袋");
    press(f().ImgBook);

    EXPECT_EQ(shown.calls, (QStringList{"loadBook", "hide", "showBook", "self"}));
    EXPECT_TRUE(handOver().BookSummary.isEmpty());
    EXPECT_EQ(f().StrComYStype.text(), "包装(普通)");
    EXPECT_TRUE(f().StrComYStype.isEnabled());
    EXPECT_FALSE(f().BookMode);
    EXPECT_TRUE(f().SSTab1.isVisible());
    EXPECT_TRUE(editable(f().strTxtYS[JobRow::Quantity]));
}

TEST_F(ProductModesTest, MixedBookResultFillsTheInputsAndLocksThem)
{
    load();
    bookWindowCompletes(QString::fromUtf8(kMixedSummary), QString::fromUtf8(kMixedInner));
    f().StrComYStype.setText("书版");
    ASSERT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();

    TarvexForm& form = f();
    EXPECT_TRUE(form.BookMode);
    EXPECT_EQ(form.BookImpositionText, "混拼");
    EXPECT_EQ(form.strTxtYS[JobRow::Quantity].text(), "3000");
    EXPECT_EQ(form.strTxtYS[JobRow::FrontColours].text(), "2/4");
    EXPECT_EQ(form.strTxtYS[JobRow::SpotColours].text(), "1");
    EXPECT_EQ(form.LabZs[Coverage::Product].caption(), "1/4面积");
    EXPECT_EQ(form.strTxtFNx[CoverRow::Pages].text(), "32");
    EXPECT_EQ(form.strTxtFNx[CoverRow::Division].text(), "2");
    EXPECT_EQ(form.StrComYJ[JobCombo::PressSize].text(), "对开机");
    EXPECT_EQ(form.strTxtYSpS[SheetRow::Division].text(), "16");
    EXPECT_EQ(form.labSelKF.caption(), "正度");
    // No "非法字符" for the colours the book window wrote.
    EXPECT_TRUE(prompts.shown().empty());

    for (const FormControl* box :
         {&form.strTxtYSpS[SheetRow::Division], &form.strTxtYS[JobRow::Quantity], &form.strTxtYS[JobRow::FrontColours],
          &form.strTxtYS[JobRow::SpotColours], &form.strTxtFNx[CoverRow::Pages], &form.strTxtFNx[CoverRow::Division]})
        EXPECT_TRUE(locked(*box)) << box->objectName().toStdString();
    for (int i = 0; i < form.strTxtNx.size(); ++i)
        EXPECT_TRUE(editable(form.strTxtNx.at(i))) << i;

    // Mixed: the inner paper list reads "无" and stays off, even after stage 4.
    EXPECT_EQ(form.StrComCL[Material::Backing].text(), "无");
    EXPECT_FALSE(form.StrComCL[Material::Backing].isEnabled());
    EXPECT_TRUE(form.StrComCL[Material::Paper].isEnabled());
    EXPECT_EQ(form.OptPF.caption(), "封面内芯混拼");
    EXPECT_TRUE(form.pBookTp[BookPanel::Cover].isVisible());
    EXPECT_TRUE(form.pBookTp[BookPanel::Colours].isVisible());
    EXPECT_FALSE(form.pBookTp[BookPanel::Inner].isVisible());
    EXPECT_FALSE(form.FraFmYJ[PressFrame::Cover].isVisible());

    // The book's figures from the inner result.
    EXPECT_EQ(form.SheetCounts.FullSheets, 1500);
    EXPECT_FLOAT_EQ(form.SheetCounts.KiloSheets, 3.0f);
    EXPECT_EQ(form.PlateCount, 8);
    EXPECT_FLOAT_EQ(form.SheetCounts.KiloColourImpressions, 12.0f);
    EXPECT_FLOAT_EQ(form.FilmCount, 32.0f);
    EXPECT_EQ(results.count("ShowPlateParams:1"), 1);

    // The toolbar and the pictures of the book road.
    EXPECT_FALSE(form.ImgPB[ImagePair::Clickable].isVisible());
    EXPECT_TRUE(form.ImgBox[ImagePair::Clickable].isVisible());
    EXPECT_FALSE(form.PicBox.isEnabled());
    EXPECT_FALSE(form.ImgCD.isEnabled());
    EXPECT_EQ(form.BookProofText, "封面打样");
    EXPECT_TRUE(form.InputsChanged);
    EXPECT_TRUE(form.SSTab1.isVisible());
    EXPECT_TRUE(inputs.calls.contains("ReloadPaperKinds:1"));
}

// The sample book imposed apart, as the book window hands it over.
TEST_F(ProductModesTest, ApartBookResultFillsCoverAndInnerFigures)
{
    load();
    QuoteForm scratch;
    BookHandOver sample;
    samples::fillApartBook(scratch, sample);
    bookWindowCompletes(sample.BookSummary, sample.BookInnerResult, sample.BookCoverResult);
    f().StrComYStype.setText("书版");
    ASSERT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();

    TarvexForm& form = f();
    EXPECT_EQ(form.BookImpositionText, "单拼");
    EXPECT_EQ(form.strTxtYS[JobRow::FrontColours].text(), "4/0");
    EXPECT_EQ(form.strTxtYS[JobRow::SpotColours].text(), "0");
    EXPECT_EQ(form.strTxtFNx[CoverRow::Pages].text(), "4");
    EXPECT_EQ(form.strTxtFNx[CoverRow::Division].text(), "4");
    EXPECT_EQ(form.strTxtNx[InnerRow::Pages].text(), "96");
    EXPECT_EQ(form.strTxtNx[InnerRow::Division].text(), "2");
    EXPECT_EQ(form.strTxtNx[InnerRow::Colours].text(), "4");
    EXPECT_EQ(form.strTxtNx[InnerRow::SpotColours].text(), "0");
    EXPECT_EQ(form.StrComYJ[JobCombo::CoverPressSize].text(), "四开机");
    EXPECT_EQ(form.StrComYJ[JobCombo::PressSize].text(), "对开机");
    for (int i = 0; i < form.strTxtNx.size(); ++i)
        EXPECT_TRUE(locked(form.strTxtNx.at(i))) << i;

    // Cover figures into the main ones, the inner pages' into their own.
    const JobSheetCounts& counts = form.SheetCounts;
    EXPECT_EQ(counts.FullSheets, 1000);
    EXPECT_FLOAT_EQ(counts.KiloSheets, 2.0f);
    EXPECT_EQ(form.PlateCount, 4);
    EXPECT_FLOAT_EQ(counts.KiloColourImpressions, 8.0f);
    EXPECT_FLOAT_EQ(form.FilmCount, 4.0f);
    EXPECT_EQ(counts.BackingSheets, 6000);
    EXPECT_FLOAT_EQ(form.InnerKiloSheets, 12.0f);
    EXPECT_EQ(form.InnerPlateCount, 32);
    EXPECT_FLOAT_EQ(form.InnerColourKiloSheets, 48.0f);
    EXPECT_FLOAT_EQ(form.InnerFilmCount, 32.0f);

    EXPECT_TRUE(form.FraFmYJ[PressFrame::Cover].isVisible());
    EXPECT_EQ(form.FraFmYJ[PressFrame::Product].caption(), "内芯");
    EXPECT_TRUE(form.FraFmYJ[PressFrame::Product].hasBorder());
    EXPECT_EQ(form.OptPF.caption(), "封面单独拼");
    EXPECT_TRUE(form.pBookTp[BookPanel::Inner].isVisible());
    EXPECT_TRUE(form.StrComCL[Material::Backing].isEnabled());
}

TEST_F(ProductModesTest, SummaryColoursAndSpotAreas)
{
    load();
    f().BookMode = true;
    const struct {
        const char* summary;
        const char* colours;
        const char* spots;
        const char* spotArea;
        const char* innerColours;
        const char* innerSpots;
    } cases[] = {
        {"混拼@1000@16@正度@28@2@4@2@x:4:0@0@1/2面积?@No", "4", "0", "1/2面积", "", ""},
        {"混拼@1000@16@正度@28@2@4@2@x:2:1/x:4:0@0@?@No", "2/4", "1", "", "", ""},
        {"单拼@1000@16@大度@28@2@4@4@x:4:1:2?x:1:0@0@全面积?1/4面积@No", "4/1", "2", "全面积", "1", "0"},
        // Separate cover without a spot count: no coverage for it.
        {"单拼@1000@16@大度@28@2@4@4@x:4:0:?x:1:0@0@全面积?@No", "4/0", "", "", "1", "0"},
    };
    for (const auto& c : cases) {
        handOver().BookSummary = QString::fromUtf8(c.summary);
        f().LabZs[Coverage::Product].setCaption("旧");
        modes().ApplyBookSummary();
        EXPECT_EQ(f().strTxtYS[JobRow::FrontColours].text(), c.colours) << c.summary;
        EXPECT_EQ(f().strTxtYS[JobRow::SpotColours].text(), c.spots) << c.summary;
        EXPECT_EQ(f().LabZs[Coverage::Product].caption(), c.spotArea) << c.summary;
        if (*c.innerColours != '\0') {
            EXPECT_EQ(f().strTxtNx[InnerRow::Colours].text(), c.innerColours) << c.summary;
            EXPECT_EQ(f().strTxtNx[InnerRow::SpotColours].text(), c.innerSpots) << c.summary;
        }
    }
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(ProductModesTest, PressesFollowTheBookSheets)
{
    load();
    TarvexForm& form = f();
    form.BookMode = true;
    const struct {
        const char* kind;
        const char* coverDivision;
        const char* innerDivision;
        const char* press;
        const char* coverPress;
        const char* expectedPress;
        const char* expectedCoverPress;
    } cases[] = {
        {"混拼", "2", "", "四开机", "", "对开机", ""},
        {"混拼", "3", "", "四开机", "", "对开机", ""}, // no press of 3: the press name of the division
        {"混拼", "8", "", "四开机", "", "四开机", ""}, // a smaller sheet fits
        {"混拼", "1", "", "", "", "", ""},             // no press chosen, none replaced
        {"混拼", "0", "", "四开机", "", "四开机", ""}, // no sheet, no press to change to
        // Apart: the cover press follows the cover division, not the colour box's "4/1".
        {"单拼", "2", "4", "对开机", "四开机", "对开机", "对开机"},
        {"单拼", "8", "1", "对开机", "四开机", "全开机", "四开机"},
    };
    for (const auto& c : cases) {
        form.BookImpositionText = QString::fromUtf8(c.kind);
        form.strTxtYS[JobRow::FrontColours].setText("4/1");
        form.strTxtFNx[CoverRow::Division].setText(QString::fromUtf8(c.coverDivision));
        form.strTxtNx[InnerRow::Division].setText(QString::fromUtf8(c.innerDivision));
        form.StrComYJ[JobCombo::PressSize].setText(QString::fromUtf8(c.press));
        form.StrComYJ[JobCombo::CoverPressSize].setText(QString::fromUtf8(c.coverPress));
        modes().ChoosePressForSheet();
        EXPECT_EQ(form.StrComYJ[JobCombo::PressSize].text(), c.expectedPress) << c.kind << c.coverDivision;
        EXPECT_EQ(form.StrComYJ[JobCombo::CoverPressSize].text(), c.expectedCoverPress) << c.kind << c.coverDivision;
    }

    // A division above 8 is printed on the smallest press.
    handOver().BookSummary = QStringLiteral("单拼@1000@32@正度@64@16@4@12@x:4:0:0?x:1:0@0@?@No");
    modes().ApplyBookSummary();
    EXPECT_EQ(form.StrComYJ[JobCombo::PressSize].text(), "八开机");
    EXPECT_EQ(form.StrComYJ[JobCombo::CoverPressSize].text(), "八开机");

    // Outside book mode nothing changes.
    form.BookMode = false;
    form.BookImpositionText = "混拼";
    form.strTxtFNx[CoverRow::Division].setText("2");
    form.StrComYJ[JobCombo::PressSize].setText("四开机");
    modes().ChoosePressForSheet();
    EXPECT_EQ(form.StrComYJ[JobCombo::PressSize].text(), "四开机");
}

TEST_F(ProductModesTest, ResultsThatAreNoNumbersAreToldAndChangeNothing)
{
    load();
    bookWindowCompletes(QString::fromUtf8(kMixedSummary), "1500@x@0@8@12@32@0");
    const QString quantity = f().strTxtYS[JobRow::Quantity].text();
    f().StrComYStype.setText("书版");
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(prompts.last().text.contains("书版计算的结果")) << prompts.last().text.toStdString();
    EXPECT_FALSE(f().BookMode);
    EXPECT_EQ(f().StrComYStype.text(), "包装(普通)");
    EXPECT_EQ(f().strTxtYS[JobRow::Quantity].text(), quantity);
    EXPECT_TRUE(f().SSTab1.isVisible());
}

TEST_F(ProductModesTest, RunningTheBookWindowAgainReappliesTheResults)
{
    load();
    bookWindowCompletes(QString::fromUtf8(kMixedSummary), QString::fromUtf8(kMixedInner));
    press(f().ImgBook);
    ASSERT_TRUE(f().BookMode);
    // The second run: the book window changes the print run; "书版" is chosen already.
    bookWindowCompletes(QString::fromUtf8(kMixedSummary).replace("@3000@", "@5000@"), QString::fromUtf8(kMixedInner));
    press(f().ImgBook);
    EXPECT_EQ(shown.calls.count("showBook"), 2);
    EXPECT_EQ(shown.calls.count("loadBook"), 1);
    EXPECT_EQ(f().strTxtYS[JobRow::Quantity].text(), "5000");
    EXPECT_TRUE(f().BookMode);
    EXPECT_EQ(results.count("ShowPlateParams:1"), 2);
}

TEST_F(ProductModesTest, PackagingButtonAfterABookResetsTheWindow)
{
    home.writeFile(QStringLiteral("Vellumkit/Corelpic/box.jpg"), "picture");
    context.corelLink.CorelInstalls->append(QStringLiteral("14@/opt/corel/"));
    load();
    bookWindowCompletes(QString::fromUtf8(kMixedSummary), QString::fromUtf8(kMixedInner));
    press(f().ImgBook);
    // A book's extra-plate lines were shown.
    quotation->form().labPBTitle.load(1);
    shown.calls.clear();
    inputs.calls.clear();

    press(f().ImgBox);
    TarvexForm& form = f();
    EXPECT_EQ(shown.calls, (QStringList{"unloadBook"}));
    EXPECT_TRUE(handOver().BookSummary.isEmpty());
    EXPECT_FALSE(form.BookMode);
    EXPECT_EQ(form.StrComYStype.text(), "包装(普通)");
    EXPECT_EQ(form.strTxtYS[JobRow::FrontColours].text(), "4");
    EXPECT_EQ(form.strTxtYS[JobRow::SpotColours].text(), "0");
    EXPECT_EQ(form.ImgminPc.picture(), ProgramFolder::vellumkit(QStringLiteral("Corelpic/box.jpg")));
    EXPECT_TRUE(form.ImgminPc.isVisible());
    EXPECT_EQ(form.labPBTitle.size(), 1);
    EXPECT_FALSE(form.labPBTitle.at(0).isVisible());
    EXPECT_TRUE(form.PicBox.isEnabled());
    EXPECT_TRUE(form.ImgCD.isEnabled());
    EXPECT_TRUE(inputs.calls.contains("ReloadPaperKinds:0"));
    for (const FormControl* box : {&form.strTxtYS[JobRow::Quantity], &form.strTxtYS[JobRow::FrontColours],
                                   &form.strTxtFNx[CoverRow::Division], &form.strTxtNx[InnerRow::Pages]})
        EXPECT_TRUE(editable(*box)) << box->objectName().toStdString();
    EXPECT_FALSE(form.FraFmYJ[PressFrame::Cover].isVisible());
    // No spot-colour area menu for the "0" the program wrote.
    EXPECT_TRUE(popups.shown.isEmpty());

    // Without the packaging picture the preview is empty.
    QFile::remove(home.file(QStringLiteral("Vellumkit/Corelpic/box.jpg")));
    press(f().ImgBook);
    press(f().ImgBox);
    EXPECT_EQ(form.ImgminPc.picture(), QString());
}

TEST_F(ProductModesTest, BindingSelectsItsTabAndMethod)
{
    load();
    TarvexForm& form = f();
    form.BookMode = true;
    form.BindingMethodText = "胶订";
    const struct {
        const char* binding;
        BindingTab tab;
        const char* method;
    } cases[] = {{"精装", BindingTab::HardCover, "胶订"},
                 {"假精装", BindingTab::FakeHardCover, "胶订"},
                 {"简装", BindingTab::Softcover, "胶订"},
                 {"骑马装", BindingTab::Plain, ""},
                 {"无", BindingTab::Plain, ""}};
    form.StrComBook.clearItems();
    for (const auto& c : cases)
        form.StrComBook.addItem(QString::fromUtf8(c.binding));
    for (const auto& c : cases) {
        form.InputsChanged = false;
        form.StrComBook.setText(QString::fromUtf8(c.binding));
        EXPECT_EQ(form.SSTab2.value(), int(c.tab)) << c.binding;
        EXPECT_EQ(form.BindingMethodText, c.method) << c.binding;
        EXPECT_TRUE(form.InputsChanged) << c.binding;
        EXPECT_TRUE(form.FraOk.hasBorder());
    }

    // The methods: a selected option or a ticked box is the binding method and a change;
    // clearing a box is neither.
    form.OptPJZ[BindingMethod::SideStitched].setValue(1);
    EXPECT_EQ(form.BindingMethodText, form.OptPJZ[BindingMethod::SideStitched].caption());
    form.OptJJZ[BindingMethod::ThreadSewn].setValue(1);
    EXPECT_EQ(form.BindingMethodText, form.OptJJZ[BindingMethod::ThreadSewn].caption());
    form.CheBookJJZ.setValue(1);
    EXPECT_EQ(form.BindingMethodText, form.CheBookJJZ.caption());
    form.CheFM[HardCoverExtra::Ribbon].setValue(1);
    form.InputsChanged = false;
    form.CheFM[HardCoverExtra::Ribbon].setValue(0);
    form.CheBookJJZ.setValue(0);
    form.CheFMlk.setValue(0);
    EXPECT_FALSE(form.InputsChanged);
    form.CheFMlk.setValue(1);
    EXPECT_TRUE(form.InputsChanged);
}

// The whole road with the window's own cost panels: a book chosen, handed over, its papers
// and binding given, priced by Done to the totals.
class BookPricingTest : public tarvex::testing::CostPanelsFixture {};

TEST_F(BookPricingTest, ABookIsPricedFromDoneToTheTotals)
{
    open();
    QuoteForm scratch;
    BookHandOver sample;
    samples::fillApartBook(scratch, sample);
    shown.onBookWindow = [&] {
        BookHandOver& h = context.engine.bookHandOver;
        h.BookSummary = sample.BookSummary;
        h.BookInnerResult = sample.BookInnerResult;
        h.BookCoverResult = sample.BookCoverResult;
        h.BookSize = sample.BookSize;
    };
    TarvexForm& form = f();
    form.StrComYStype.setText("书版");
    ASSERT_TRUE(form.BookMode);

    // What the user gives after the hand-over: the papers, their sizes and the binding.
    for (int i = 0; i < 2; ++i)
        form.StrSeetGG.at(i).addItem(samples::kFullSheet);
    samples::setRow(form.StrComCL, {"白卡纸", "胶版纸", "无", "无"});
    samples::setRow(form.StrSeetGG, {samples::kFullSheet, samples::kFullSheet});
    samples::setRow(form.strTxtSeet, samples::kCoverBoardRow);
    samples::setRow(form.strTxtBK, samples::kInnerPaperRow);
    form.StrComYJ[JobCombo::Prepress].setText("不计");
    form.StrComYJ[JobCombo::Proofing].setText("不计");
    form.StrComBook.setText("简装");
    form.OptPJZ[BindingMethod::PerfectBound].setValue(1);
    prompts.clear();
    ASSERT_TRUE(form.LabInputOK.isEnabled());

    quotation->raise(form.LabInputOK, UserEvent::MouseDown);
    quotation->raise(form.LabInputOK, UserEvent::MouseUp);
    EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    EXPECT_TRUE(form.QuoteItems.join('\n').contains("装订")) << form.QuoteItems.join('\n').toStdString();
    EXPECT_TRUE(form.QuoteItems.join('\n').contains("封面印刷"));
    const quoteTotals::Totals& totals = panels().totals().QuoteTotals();
    EXPECT_GT(totals[quoteTotals::Materials], 0.0f);
    EXPECT_GT(totals[quoteTotals::GrandTotal], totals[quoteTotals::Materials]);

    // Priced per copy of the book's 2000, which the list's summary carries too.
    EXPECT_EQ(totals[quoteTotals::UnitPrice],
              static_cast<float>(num::roundHalfEven(double(totals[quoteTotals::GrandTotal]) / 2000.0, 5)));
    std::vector<tarvex::testing::RecordingPrinter::Call> printed;
    tarvex::testing::installRecordingPrinter(loader, printed);
    quotation->raise(form.modFrint, UserEvent::Click);
    ASSERT_EQ(printed.size(), 1u) << prompts.shownTexts().join('\n').toStdString();
    EXPECT_TRUE(printed[0].lines.last().startsWith("统计@书版@2000@")) << printed[0].lines.last().toStdString();
}

// A custom sheet of a single product before the book road: the book is imposed on a sheet of its
// own family, and its papers are picked, sized and priced on that sheet, whatever was laid out
// before. The window's own job inputs over the factory library, a 32-page book handed over.
class BookSheetTest : public tarvex::testing::CostPanelsFixture {
  protected:
    void openWithInputs()
    {
        openWithJobInputs();
        prompts.clear();
    }
    void press(NamedControls<ImagePair>& button)
    {
        quotation->raise(button[ImagePair::Clickable], UserEvent::MouseDown);
        quotation->raise(button[ImagePair::Clickable], UserEvent::MouseUp);
    }
    // 自定尺寸 chosen from the sheet label's menu and a sheet of 700 x `height` mm typed.
    void chooseCustomSheet(const QString& height)
    {
        popups.setNextChoice("menuCust");
        quotation->raise(f().labSelKF, UserEvent::MouseDown);
        f().strTxtYSpS[SheetRow::CustomWidth].setText("700");
        f().strTxtYSpS[SheetRow::CustomHeight].setText(height);
    }
    // The user chooses a paper kind in `row` and clicks its record of `grams` g on a 1092*787 sheet.
    void pickPaper(Material row, const QString& kind, const QString& grams)
    {
        f().StrComCL[row].setText(kind);
        const RecordGridModel& grid = jobInputs->lists().recordGrid();
        for (int r = 1; r <= grid.recordCount(); ++r)
            if (grid.cellText(r, 5) == "1092*787" && grid.cellText(r, 6) == grams) {
                f().VewFixGrid.setValue(r);
                quotation->raise(f().VewFixGrid, UserEvent::Click);
                return;
            }
        ADD_FAILURE() << "no record of " << kind.toStdString() << " " << grams.toStdString();
    }
    // The worked book handed over by the book window, its papers picked from their records, its
    // presses, prepress and binding given; what Done prices it at, or nothing when it is refused.
    QStringList quoteBook(bool coverApart, const QString& customHeight)
    {
        openWithInputs();
        if (!customHeight.isEmpty()) chooseCustomSheet(customHeight);
        QuoteForm scratch;
        BookHandOver book;
        EXPECT_TRUE(samples::fillWorkedBook(scratch, book, coverApart));
        shown.onBookWindow = [this, book] { context.engine.bookHandOver = book; };
        press(f().ImgBook);
        EXPECT_TRUE(f().BookMode);

        // The row shows the book's sheet: its family and its 开, nothing of the custom sheet.
        EXPECT_EQ(f().labSelKF.caption(), "正度");
        EXPECT_EQ(f().SizeModeText, "标准");
        EXPECT_EQ(f().strTxtYSpS[SheetRow::Division].text(), "16");
        EXPECT_EQ(f().LabK.caption(), "开");
        EXPECT_FALSE(f().strTxtYSpS[SheetRow::CustomHeight].isVisible());
        EXPECT_FALSE(f().LabX[SizeSign::Times].isVisible());

        // The inner pages' paper: the record's size and its price a sheet.
        const SheetSize innerSize = coverApart ? SheetSize::Backing : SheetSize::Paper;
        if (coverApart) pickPaper(Material::Paper, "白卡纸", "250");
        pickPaper(coverApart ? Material::Backing : Material::Paper, "胶版纸", "100");
        NamedControls<PaperRow>& inner = coverApart ? f().strTxtBK : f().strTxtSeet;
        EXPECT_EQ(f().StrSeetGG[innerSize].text(), "1092*787");
        EXPECT_EQ(f().StrSeetGG[innerSize].foreColour(), formColour::WindowText);
        EXPECT_EQ(inner[PaperRow::PerSheet].text(), "0.56");

        {
            QuietFill quietly(f());
            f().StrComYJ[JobCombo::PressColours].setText("四色机");
            f().StrComYJ[JobCombo::CoverPressColours].setText("四色机");
            f().StrComYJ[JobCombo::Prepress].setText("不计");
            f().StrComYJ[JobCombo::Proofing].setText("不计");
        }
        f().StrComBook.setText("简装");
        f().OptPJZ[BindingMethod::PerfectBound].setValue(1);
        prompts.clear();
        calculate();
        EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
        QStringList quoted = f().QuoteItems;
        quoted.sort();
        return quoted << num::plainText(panels().totals().QuoteTotals()[quoteTotals::GrandTotal]);
    }
};

TEST_F(BookSheetTest, ABookAfterACustomSheetIsPricedOnItsOwnSheet)
{
    for (bool coverApart : {false, true}) {
        SCOPED_TRACE(coverApart ? "cover apart" : "cover with the inner pages");
        const QStringList plain = quoteBook(coverApart, QString());
        ASSERT_GT(plain.size(), 1);
        EXPECT_TRUE(plain.join('\n').contains("@胶版纸@")) << plain.join('\n').toStdString();
        for (const char* height : {"787", "1,000"}) {
            SCOPED_TRACE(height);
            EXPECT_EQ(quoteBook(coverApart, QString::fromUtf8(height)), plain);
        }
    }
}

// Back to a single product after such a book, the sheet is a standard one of the book's family: its
// 开 follows the press, and no custom height of before comes back into it.
TEST_F(BookSheetTest, BackToPackagingAfterTheBookTheSheetIsStandard)
{
    quoteBook(false, "787");
    press(f().ImgBox);
    EXPECT_FALSE(f().BookMode);
    EXPECT_EQ(f().labSelKF.caption(), "正度");
    EXPECT_EQ(f().SizeModeText, "标准");
    EXPECT_EQ(f().strTxtYSpS[SheetRow::Division].text(), "2");
    EXPECT_FALSE(f().strTxtYSpS[SheetRow::CustomHeight].isVisible());

    // A custom sheet left for the book window and kept there without a book stays the product's.
    openWithInputs();
    chooseCustomSheet("787");
    shown.onBookWindow = [] {};
    press(f().ImgBook);
    EXPECT_FALSE(f().BookMode);
    EXPECT_EQ(f().labSelKF.caption(), "自定");
    EXPECT_EQ(f().SizeModeText, "定张");
    EXPECT_EQ(f().strTxtYSpS[SheetRow::CustomWidth].text(), "700");
    EXPECT_EQ(f().strTxtYSpS[SheetRow::CustomHeight].text(), "787");
    EXPECT_TRUE(f().strTxtYSpS[SheetRow::CustomHeight].isVisible());
    EXPECT_EQ(f().LabK.caption(), "mm");
}

} // namespace
