/*
 * Runs the quotation window's shell on a real form and checks what loading leaves on it, when Done
 * is offered, what pressing Done does to the records and result tabs, and what closing does. A
 * test prepares the startup values or pricing options, calls load(), fills in a job and then makes
 * the shell calls that a user's actions would lead to. The results, inputs and shown members keep
 * lists of the calls that reached them, so order can be compared as well as the form's state.
 * Edits made in a test count for Done once MarkChanged() has run, hence that call between editing
 * and pressing.
 */
#include "engine/fixed_lists.h"
#include "platform/errors.h"
#include "quotation_fixture.h"
#include "sample_book.h"

#include <QFile>

using namespace tarvex;
using tarvex::testing::QuotationFixture;

namespace {

class ShellTest : public QuotationFixture {
  protected:
    // Looked up through quotation on each call, because a test may reset and load again. A
    // reference kept from before quotation.reset() must not be used after it.
    TarvexForm& f() { return quotation->form(); }
    // True as soon as one of the tabs 1 to 6 is enabled. Expecting false therefore demands that
    // all six are closed, while expecting true is met by a single open one.
    bool resultTabsEnabled()
    {
        bool any = false;
        for (int tab = 1; tab <= 6; ++tab)
            any = any || f().SSTab1Tab.at(tab).isEnabled();
        return any;
    }
    // Done pressed and released, as the label forwards them.
    void pressDone()
    {
        quotation->shell().LabInputOK_MouseDown();
        quotation->shell().LabInputOK_MouseUp();
    }
};

TEST_F(ShellTest, TheCaptionFollowsThePricingModeAndTheFirstUseState)
{
    const QString title = QStringLiteral("栎价通 (Tarvex)");
    const QString practice = QStringLiteral("---您尚未对定价标准据库进行编辑,目前仅限练习.试用*");
    // The practice notice takes the place of the mode suffix rather than following it. It needs
    // automatic pricing and state "1" together: the first case has state "1" too, but with free
    // pricing it gets the plain suffix and no notice window.
    struct Case {
        bool automatic;
        const char* editState;
        QString caption;
        QStringList windows;
    } cases[] = {
        {false, "1", title + "--随机算价模式", {}},
        {true, "9", title + "--自动算价模式", {}},
        // The window shows itself first, then the notice over it.
        {true, "1", title + practice, {"self", "notice"}},
    };
    for (const Case& c : cases) {
        context.startup.AutoPriceMode = c.automatic;
        context.startup.EditState = QString::fromLatin1(c.editState);
        // load() runs once per case in the same test, so the windows recorded for the case before
        // have to go first.
        shown.calls.clear();
        load();
        EXPECT_EQ(f().frmTarvex.caption(), c.caption) << c.editState;
        EXPECT_EQ(shown.calls, c.windows) << c.editState;
        // The two mode switches are complementary: whichever mode is on, one reads 1 and the other
        // 0.
        EXPECT_EQ(f().modAuto.value(), int(c.automatic));
        EXPECT_EQ(f().modNoAuto.value(), int(!c.automatic));
    }

    // A caption that already ends with the practice notice is left as it is.
    f().frmTarvex.setCaption(QStringLiteral("Earlier caption*"));
    // The context still holds the last case, automatic pricing with state "1", which would call
    // for the practice caption. The text set here shares just its closing asterisk with that
    // notice, so the asterisk alone is enough to keep it.
    quotation->shell().SetFormCaption();
    EXPECT_EQ(f().frmTarvex.caption(), "Earlier caption*");
}

TEST_F(ShellTest, TheNoticeMaySwitchToFreePricingBeforeTheCaptionIsSet)
{
    context.startup.EditState = QStringLiteral("1");
    // The callback runs inside load(), while the notice is up, and turns automatic pricing off.
    // The expectations hold only if the mode is read again after the notice returns; a value
    // remembered from before it would give the wrong caption and switch.
    shown.onNotice = [this] { context.startup.AutoPriceMode = false; };
    load();
    EXPECT_TRUE(f().frmTarvex.caption().endsWith("--随机算价模式"));
    EXPECT_EQ(f().modNoAuto.value(), 1);
}

TEST_F(ShellTest, LoadingLeavesTheDesignDefaultsAndAClosedResult)
{
    load();
    TarvexForm& form = f();
    EXPECT_EQ(form.strTxtYS[JobRow::Quantity].text(), "10000");
    EXPECT_EQ(form.strTxtYS[JobRow::FrontColours].text(), "4");
    EXPECT_EQ(form.strTxtYS[JobRow::BackColours].text(), "0");
    EXPECT_EQ(form.strTxtYS[JobRow::SpotColours].text(), "0");
    EXPECT_EQ(form.StrComYJ[JobCombo::PressSize].text(), "对开机");
    EXPECT_EQ(form.StrComYJ[JobCombo::PressColours].text(), "四色机");
    EXPECT_EQ(form.strTxtYSpS[SheetRow::Division].text(), "2");
    EXPECT_EQ(form.labSelKF.caption(), "正度");
    EXPECT_EQ(form.strTxtYSpS[SheetRow::Ups].text(), "16");
    EXPECT_FALSE(resultTabsEnabled());
    EXPECT_EQ(form.SSTab1.value(), int(QuoteTab::Input));
    EXPECT_EQ(form.SSTab1Tab[QuoteTab::Input].caption(), "包装基本参数");
    for (FormControl* item : {&form.menuTA, &form.menuTB, &form.menuGB})
        EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
    EXPECT_TRUE(form.menuCust.isEnabled());
    // Without a link to the drawing program there is no picture and no imposition command.
    EXPECT_FALSE(form.ImgCD.isVisible());
    EXPECT_FALSE(form.menuQovn.isEnabled());
    // Loading changes no input as far as Done is concerned.
    EXPECT_FALSE(form.InputsChanged);
    EXPECT_FALSE(form.LabInputOK.isEnabled());
    // The loading flag has to be down again by the time load() returns.
    EXPECT_FALSE(form.FormLoading);
    // The packaging toolbar: the packaging button is the current mode, book and imposition available.
    EXPECT_FALSE(form.ImgBox[ImagePair::Clickable].isVisible());
    EXPECT_TRUE(form.ImgBook[ImagePair::Clickable].isVisible());
    EXPECT_TRUE(form.ImgPB[ImagePair::Clickable].isVisible());
    for (Material m : {Material::Backing, Material::Film, Material::Foil})
        EXPECT_FALSE(form.StrComCL[m].isEnabled());
    // The sheet row is laid out twice, first for 标准 and, after the kind combos are loaded, for 正度,
    // the size labSelKF ends up showing. The list comparison fixes this order.
    EXPECT_EQ(inputs.calls, (QStringList{"LayoutSheetRow:标准", "LoadKindCombos", "LayoutSheetRow:正度"}));
    // The wait notice stands at the tab control's top right corner.
    EXPECT_EQ(form.PicMsgTp.top(), form.SSTab1.top());
    // Right edges are compared as left plus width, so the check does not depend on either
    // control's width.
    EXPECT_EQ(form.PicMsgTp.left() + form.PicMsgTp.width(), form.SSTab1.left() + form.SSTab1.width());
}

TEST_F(ShellTest, TheDefaultPressComesFromThePricingRules)
{
    // One option holds press size and colours joined by a hyphen, and loading splits it over two
    // combos: 四开机-双色机 becomes 四开机 and 双色机. It must be stored before load(), which otherwise leaves
    // 对开机 and 四色机.
    setLibraryOption(Opt::DefaultPress, QStringLiteral("四开机-双色机"));
    load();
    EXPECT_EQ(f().StrComYJ[JobCombo::PressSize].text(), "四开机");
    EXPECT_EQ(f().StrComYJ[JobCombo::PressColours].text(), "双色机");
    EXPECT_EQ(context.options[Opt::DefaultPress], "四开机-双色机");
}

TEST_F(ShellTest, ALinkedDrawingProgramShowsItsPictureAndOffersTheImposition)
{
    // QFile::copy creates no folders, so the target folder has to exist before the picture is
    // copied. The picture is named after the program version, 13.gif for version "13".
    QDir().mkpath(home.file(QStringLiteral("Vellumkit/Corelpic")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TARVEX_DATA_DIR "/corelpic/13.gif"),
                            home.file(QStringLiteral("Vellumkit/Corelpic/13.gif"))));
    context.corelLink.CorelVersion = QStringLiteral("13");
    context.corelLink.CorelFolder = home.file(QStringLiteral("corel/"));
    load();
    EXPECT_TRUE(f().menuQovn.isEnabled());
    EXPECT_TRUE(f().ImgCD.isVisible());
    EXPECT_TRUE(f().ImgCD.picture().endsWith(QStringLiteral("13.gif")));
    EXPECT_EQ(f().ImgCD.toolTip(), "CorelDRAW 13");
}

TEST_F(ShellTest, AnUnreadablePricingLibraryKeepsTheWindowFromOpening)
{
    // Nothing here creates the folder "missing", so the library cannot be opened, and load()
    // passes the failure to its caller as an OperationError.
    context.startup.DbPath = home.file(QStringLiteral("missing/DOReviZiri.mdb"));
    EXPECT_THROW(load(), OperationError);
}

TEST_F(ShellTest, DoneIsOfferedOnlyForCompleteInputs)
{
    load();
    fillPackagingJob();
    // Each case starts from a complete job and changes one point, so a wrong result names its
    // cause. A placeholder such as 无 or 请选择 counts as no choice, just like an empty text or a list
    // index of -1. Binding matters in book mode, where 无 makes the job incomplete.
    struct Case {
        const char* what;
        std::function<void(TarvexForm&)> change;
        bool complete;
    } cases[] = {
        {"complete", [](TarvexForm&) {}, true},
        {"paper 无", [](TarvexForm& f) { f.StrComCL[Material::Paper].setText("无"); }, false},
        {"no paper", [](TarvexForm& f) { f.StrComCL[Material::Paper].setText(""); }, false},
        {"size to choose", [](TarvexForm& f) { f.StrSeetGG[SheetSize::Paper].setText(" 请选择"); }, false},
        {"no size", [](TarvexForm& f) { f.StrSeetGG[SheetSize::Paper].setListIndex(-1); }, false},
        {"no quantity", [](TarvexForm& f) { f.strTxtYS[JobRow::Quantity].setText(""); }, false},
        {"no colours", [](TarvexForm& f) { f.strTxtYS[JobRow::FrontColours].setText(""); }, false},
        {"book without binding",
         [](TarvexForm& f) {
             f.BookMode = true;
             f.StrComBook.setText("无");
         },
         false},
        {"book with binding",
         [](TarvexForm& f) {
             f.BookMode = true;
             f.StrComBook.setText("骑马装");
         },
         true},
    };
    for (const Case& c : cases) {
        // Drops the form of the case before, so that its spoiled field or its BookMode cannot leak
        // into this one.
        quotation.reset();
        load();
        fillPackagingJob();
        c.change(f());
        EXPECT_EQ(quotation->shell().InputsComplete(), c.complete) << c.what;
        quotation->shell().MarkChanged();
        // The change is noted whether or not the inputs are complete; completeness decides just
        // whether the Done label is enabled.
        EXPECT_TRUE(f().InputsChanged);
        EXPECT_EQ(f().LabInputOK.isEnabled(), c.complete) << c.what;
        EXPECT_FALSE(resultTabsEnabled());
    }
}

TEST_F(ShellTest, DoneWithNothingChangedOnlyLiftsThePressedLook)
{
    load();
    fillPackagingJob();
    f().LabInputOK.setEnabled(true); // as the record grid's double click offers it
    // Pressing moves the border from FraOk to LabInputOK and releasing moves it back.
    // MarkChanged() has not been called, so the release finds nothing to calculate, and the label
    // stays enabled, unlike after a real calculation.
    quotation->shell().LabInputOK_MouseDown();
    EXPECT_TRUE(f().LabInputOK.hasBorder());
    EXPECT_FALSE(f().FraOk.hasBorder());
    quotation->shell().LabInputOK_MouseUp();
    EXPECT_TRUE(results.calls.isEmpty());
    EXPECT_FALSE(f().LabInputOK.hasBorder());
    EXPECT_TRUE(f().FraOk.hasBorder());
    EXPECT_TRUE(f().LabInputOK.isEnabled());
    EXPECT_TRUE(f().SSTab1.isVisible());
}

TEST_F(ShellTest, ACalculationOpensTheResultWithTheMaterialsTab)
{
    load();
    fillPackagingJob();
    f().strChe[FinishSwitch::SurfaceFinishing].setValue(1);
    f().strOpt[SurfaceFinish::Varnish].setValue(1);
    // Starts as the general 上油; after Done it must read 上光油, in keeping with the 光油 chosen below,
    // and the cost item must carry that same name.
    f().SurfaceFinishText = QStringLiteral("上油");
    jobLists::InitVarnish(f(), 2);
    f().StrComGy.setText(QStringLiteral("光油"));
    // Leftovers as from an earlier result. Without them the empty lists expected after Done would
    // prove nothing.
    f().QuoteItems = QStringList{"原材料@纸张@1@全张@1@1.00@0"};
    f().CancelledItems = QStringList{"印刷-项目被取消"};
    quotation->shell().MarkChanged();
    ASSERT_TRUE(f().LabInputOK.isEnabled());

    pressDone();
    EXPECT_EQ(f().LabZs[Coverage::Product].caption(), "3/4面积以下");
    EXPECT_EQ(f().SurfaceFinishText, "上光油");
    EXPECT_TRUE(results.sortedItems.contains("上光油|GJ")) << results.sortedItems.join(' ').toStdString();
    EXPECT_GT(f().SheetCounts.FullSheets, 0);
    // The old records went before the new calculation's; the panels make their own.
    EXPECT_TRUE(f().QuoteItems.isEmpty());
    EXPECT_TRUE(f().CancelledItems.isEmpty());
    EXPECT_EQ(f().SSTab1.value(), int(QuoteTab::Materials));
    EXPECT_TRUE(resultTabsEnabled());
    // A successful calculation uses up the change: the flag falls and the label is disabled, so
    // the same inputs are not calculated twice.
    EXPECT_FALSE(f().InputsChanged);
    EXPECT_FALSE(f().Label5.isVisible());
    EXPECT_FALSE(f().LabInputOK.isEnabled());
    EXPECT_TRUE(f().SSTab1.isVisible());
    // Selecting the materials tab totals the result; the driver then shows the profit and
    // the cancellations and settles the records.
    EXPECT_EQ(results.calls, (QStringList{"SortCostItems", "SumQuotation", "ShowGrossProfit", "ShowCancelledList",
                                          "RebuildQuoteItems"}));
    // In automatic mode the first result tab explains where its prices come from.
    EXPECT_TRUE(f().FraSm.isVisible());
    EXPECT_TRUE(f().LabSm[ModeHelpLine::Text].caption().contains("自动(精确)计价"));
}

TEST_F(ShellTest, ARefusedCheckKeepsTheRecordsAndWaitsForTheNextChange)
{
    load();
    fillPackagingJob();
    // A quantity of 0 is not an empty box, so it gets past the completeness test and is caught by
    // the check made at Done.
    f().strTxtYS[JobRow::Quantity].setText(QStringLiteral("0"));
    f().QuoteItems = QStringList{"印刷@印刷@1@千色印@1@1.00@0"};
    quotation->shell().MarkChanged();
    pressDone();
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().title, "输入检查");
    EXPECT_TRUE(results.calls.isEmpty());
    // The check comes before the old records are cleared, so a refusal leaves them in place. An
    // engine error, tested next, comes after that point and finds them gone.
    EXPECT_EQ(f().QuoteItems.size(), 1);
    EXPECT_FALSE(resultTabsEnabled());
    // Done is withdrawn although InputsChanged stays true: the same refused inputs cannot be
    // pressed again, and the next edit offers it anew.
    EXPECT_FALSE(f().LabInputOK.isEnabled());
    EXPECT_TRUE(f().InputsChanged);
    EXPECT_TRUE(f().SSTab1.isVisible());
}

TEST_F(ShellTest, AnEngineErrorIsShownAndLeavesNoRecords)
{
    load();
    fillPackagingJob();
    // More pieces than the job record can hold.
    f().strTxtYS[JobRow::Quantity].setText(QStringLiteral("99999999999"));
    f().QuoteItems = QStringList{"印刷@印刷@1@千色印@1@1.00@0"};
    quotation->shell().MarkChanged();
    pressDone();
    ASSERT_FALSE(prompts.shown().empty());
    EXPECT_EQ(prompts.last().icon, PromptIcon::Critical);
    EXPECT_TRUE(f().QuoteItems.isEmpty());
    EXPECT_FALSE(resultTabsEnabled());
    EXPECT_FALSE(f().LabInputOK.isEnabled());
    EXPECT_TRUE(f().InputsChanged);
    EXPECT_TRUE(f().SSTab1.isVisible());
}

TEST_F(ShellTest, RulesThatCannotBeReadAtDoneStopTheCalculation)
{
    load();
    fillPackagingJob();
    f().QuoteItems = QStringList{"印刷@印刷@1@千色印@1@1.00@0"};
    quotation->shell().MarkChanged();
    // The lookups and the connection are released before the file is removed, since an open file
    // may resist deletion and an open connection could still answer. Done then has to read the
    // rules from a library that is no longer there.
    quotation->releasePriceLookups();
    context.priceDb.close();
    QFile::remove(library);
    pressDone();
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().icon, PromptIcon::Critical);
    EXPECT_TRUE(results.calls.isEmpty());
    EXPECT_TRUE(f().QuoteItems.isEmpty());
    EXPECT_FALSE(resultTabsEnabled());
    EXPECT_FALSE(f().LabInputOK.isEnabled());
}

// The sample book as the book window hands it over: 2000 copies, a cover of 4 pages on 白卡纸
// imposed apart from 96 inner pages on 胶版纸, 简装 with 胶订.
TEST_F(ShellTest, TheBookRoadChecksReadsAndListsTheBook)
{
    load();
    TarvexForm& form = f();
    form.BookMode = true;
    // The sizes as the window's lists offer them.
    for (int i = 0; i < 2; ++i)
        form.StrSeetGG.at(i).addItem(samples::kFullSheet);
    {
        // As the book road leaves it; choosing the type from here would run that road.
        QuietFill quietly(form);
        // The guard lasts for this block and ends before MarkChanged() and Done, which run as they
        // would for a user.
        samples::fillApartBook(form, context.engine.bookHandOver);
    }

    quotation->shell().MarkChanged();
    pressDone();
    EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    EXPECT_TRUE(results.sortedItems.contains("封面印刷|YS")) << results.sortedItems.join(' ').toStdString();
    EXPECT_TRUE(results.sortedItems.contains("内芯纸张|CL"));
    EXPECT_TRUE(resultTabsEnabled());

    // A hard-cover book is refused by the book check: no list, the result stays closed.
    results.calls.clear();
    // The same form has just shown a good result, so this also proves that a refusal closes tabs
    // that were open. The recorded calls were emptied above for the same reason.
    form.StrComBook.setText(QStringLiteral("精装"));
    quotation->shell().MarkChanged();
    pressDone();
    EXPECT_FALSE(prompts.shown().empty());
    EXPECT_TRUE(results.calls.isEmpty());
    EXPECT_FALSE(resultTabsEnabled());
}

TEST_F(ShellTest, ClosingEmptiesTheImpositionFileAndEndsTheProgram)
{
    int quits = 0;
    // Replaces the program's quit with a counter, so closing can be tested without ending the test
    // process.
    context.quit = [&] { ++quits; };
    home.writeFile(QStringLiteral("Vellumkit/Seet/iData"), "正16开^1092*787^500*300^8^^0*0@Sbox.jpg\n");
    load();
    quotation->shell().Form_Unload();
    // Emptied means one newline, not a file of zero length.
    EXPECT_EQ(home.readFile(QStringLiteral("Vellumkit/Seet/iData")), "\n");
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(context.endRequested());
}

} // namespace
