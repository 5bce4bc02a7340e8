#include "cost_panels_fixture.h"
#include "platform/numeric.h"
#include "quotation/job_input_panel.h"
#include "recording_printer.h"
#include "support/qt_printers.h"

#include <functional>

using namespace tarvex;
using tarvex::testing::CostPanelsFixture;

// Every box of a job is read one way, the clerk's figure ("10,000" is 10000): what its check
// takes while it is typed is what Done checks, what the job is priced by, what the unit price
// divides by and what the list prints. A text that is no figure, or a count that is no whole
// one, is refused with a message naming the box; nothing is priced from part of it.
namespace {

class JobFiguresTest : public CostPanelsFixture {
  protected:
    void SetUp() override { tarvex::testing::installRecordingPrinter(loader, printed); }
    // The window's logic with its own job inputs and cost panels, and the plain packaging job
    // entered, nothing priced yet.
    void openJob()
    {
        openWithJobInputs();
        fillPackagingJob();
        prompts.clear();
    }
    // A box typed into key by key, as the clerk types it.
    static void typeKeys(FormControl& box, const QString& text)
    {
        box.setText(QString());
        for (qsizetype i = 1; i <= text.size(); ++i)
            box.setText(text.left(i));
    }
    bool resultOpen() { return f().SSTab1Tab[QuoteTab::Materials].isEnabled(); }
    // What the quotation came to: the totals, the records and the summary line of the list.
    QStringList quoted()
    {
        const quoteTotals::Totals& t = panels().totals().QuoteTotals();
        QStringList shown;
        for (float total : t)
            shown << num::plainText(total);
        QStringList records = f().QuoteItems;
        records.sort();
        return shown + records;
    }
    QString printedSummary()
    {
        printed.clear();
        quotation->raise(f().modFrint, UserEvent::Click);
        return printed.empty() ? QString() : printed.back().lines.last();
    }
    const ProductJob& job() { return context.engine.productJob; }
    // The sample packaging job whole (laminated, foiled, embossed over 10 cm², varnished, die-cut,
    // designed and press-proofed), entered through the window's own job inputs.
    void openFullJob()
    {
        openJob();
        samples::fillPackagingJob(f());
        prompts.clear();
    }
    // Done pressed and released as the clerk does it, nothing marked changed beforehand.
    void pressDone()
    {
        quotation->shell().LabInputOK_MouseDown();
        quotation->shell().LabInputOK_MouseUp();
    }
    // A change accepted after Done: the result it took away, Done offered again and pressed, the
    // job priced anew.
    void expectPricedAgainAfter(const std::function<void()>& change)
    {
        quotation->guarded(change);
        EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
        EXPECT_FALSE(resultOpen());
        EXPECT_TRUE(f().LabInputOK.isEnabled());
        pressDone();
        EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
        EXPECT_TRUE(resultOpen());
    }
    // The grand total as the status bar shows it.
    QString grandTotal()
    {
        return num::formatPattern(panels().totals().QuoteTotals()[quoteTotals::GrandTotal], u"#,##0.00");
    }
    // The amount of the first row of that caption, on whichever panel it stands.
    QString amountOf(const QString& caption)
    {
        for (int category = 0; category < 5; ++category) {
            const int r = rowOf(CostCategory(category), caption);
            if (r >= 0) return panel(CostCategory(category)).rows().D.at(r).text();
        }
        return {};
    }

    std::vector<tarvex::testing::RecordingPrinter::Call> printed;
};

TEST_F(JobFiguresTest, ThePrintRunPricedDividedAndPrintedIsOneFigure)
{
    openJob();
    f().strTxtYS[JobRow::Quantity].setText("10000");
    calculate();
    ASSERT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    const QStringList priced = quoted();
    const quoteTotals::Totals totals = panels().totals().QuoteTotals();
    ASSERT_EQ(totals[quoteTotals::UnitPrice],
              static_cast<float>(num::roundHalfEven(double(totals[quoteTotals::GrandTotal]) / 10000.0, 5)));
    const QString summary = printedSummary();
    ASSERT_TRUE(summary.startsWith("统计@包装(普通)@10000@")) << summary.toStdString();

    const struct {
        const char* what;
        const char16_t* text;
        bool keyByKey;
    } cases[] = {
        {"typed key by key", u"10,000", true},
        {"typed whole", u"10,000", false},
        {"full width", u"１０，０００", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openJob();
        FormControl& box = f().strTxtYS[JobRow::Quantity];
        if (c.keyByKey)
            typeKeys(box, QString::fromUtf16(c.text));
        else
            box.setText(QString::fromUtf16(c.text));
        EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
        EXPECT_EQ(box.text(), QString::fromUtf16(c.text));
        // The sheets shown while typing are those of 10000 copies.
        EXPECT_EQ(f().SheetCounts.FullSheets, 644);
        calculate();
        EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
        EXPECT_EQ(job().PrintQuantity, 10000);
        EXPECT_EQ(quoted(), priced);
        EXPECT_EQ(printedSummary(), summary);
    }

    // Left on its way to a figure, the box is no print run: Done names it and prices nothing.
    openJob();
    typeKeys(f().strTxtYS[JobRow::Quantity], "10,");
    EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    calculate();
    ASSERT_EQ(prompts.shown().size(), 1u) << prompts.shownTexts().join('\n').toStdString();
    EXPECT_EQ(prompts.last().text, "印刷数量“10,”不是有效的数字    ");
    ASSERT_TRUE(f().focusRequest().has_value());
    EXPECT_EQ(f().focusRequest()->name, "strTxtYS");
    EXPECT_EQ(f().focusRequest()->index, 0);
    EXPECT_TRUE(f().QuoteItems.isEmpty());
    EXPECT_FALSE(resultOpen());
}

// The boxes of the job, one row per box and text: priced as the figure the box shows, or refused
// naming the box, the calculation stopped before anything is priced.
TEST_F(JobFiguresTest, EachBoxIsPricedAsTheFigureItShowsOrRefusedNamingIt)
{
    using F = TarvexForm&;
    struct Case {
        const char* what;
        std::function<void(F)> type;
        const char* refusal; // nullptr: priced
        std::function<void()> priced = {};
    };
    const std::vector<Case> cases = {
        {"ups grouped", [](F f) { f.strTxtYSpS[SheetRow::Ups].setText("1,000"); }, nullptr,
         [this] {
             EXPECT_EQ(job().Ups, 1000);
             EXPECT_EQ(job().PiecesPerFullSheet, 4000);
         }},
        {"ups a fraction", [](F f) { f.strTxtYSpS[SheetRow::Ups].setText("2.5"); }, "拼数必须是整数"},
        {"ups half typed", [](F f) { f.strTxtYSpS[SheetRow::Ups].setText("1,0"); }, "拼数“1,0”不是有效的数字"},
        {"ups emptied", [](F f) { f.strTxtYSpS[SheetRow::Ups].setText(""); }, "拼数不能为0或空"},
        {"back colours grouped", [](F f) { f.strTxtYS[JobRow::BackColours].setText("1,000"); }, nullptr,
         [this] { EXPECT_EQ(job().BackColours, 1000); }},
        {"back colours a fraction", [](F f) { f.strTxtYS[JobRow::BackColours].setText("1.5"); }, "反面色数必须是整数"},
        {"spot colours with a word", [](F f) { f.strTxtYS[JobRow::SpotColours].setText("1个"); },
         "专色或金银墨色数“1个”不是有效的数字"},
        {"spot colours a fraction", [](F f) { f.strTxtYS[JobRow::SpotColours].setText("0.5"); },
         "专色或金银墨色数必须是整数"},
        {"spot colours counted and printed", [](F f) { f.strTxtYS[JobRow::SpotColours].setText("1"); }, nullptr,
         [this] {
             EXPECT_EQ(job().SpotColours, 1);
             EXPECT_GE(rowOf(CostCategory::Printing, "专色印"), 0);
         }},
        {"spoilage a word", [](F f) { f.strTxtSeet[PaperRow::Spoilage].setText("abc"); },
         "纸张损耗“abc”不是有效的数字"},
        {"spoilage a comma for the point", [](F f) { f.strTxtSeet[PaperRow::Spoilage].setText("2,5"); },
         "纸张损耗“2,5”不是有效的数字"},
        {"spoilage emptied", [](F f) { f.strTxtSeet[PaperRow::Spoilage].setText(""); }, nullptr,
         [this] {
             EXPECT_EQ(f().strTxtSeet[PaperRow::Spoilage].text(), "0");
             EXPECT_EQ(job().FullSheets, 625); // 10000 / 4 / 4, nothing spoilt
         }},
        {"spoilage with its sign", [](F f) { f.strTxtSeet[PaperRow::Spoilage].setText("5%"); }, nullptr,
         [this] { EXPECT_EQ(job().FullSheets, 656); }}, // 625 × 1.05 = 656.25
        {"weight a comma for the point", [](F f) { f.strTxtSeet[PaperRow::Weight].setText("3,50"); },
         "纸张克数“3,50”不是有效的数字"},
        {"weight emptied", [](F f) { f.strTxtSeet[PaperRow::Weight].setText(""); }, "纸张克数不能空 "},
        {"backing weight beyond a count",
         [](F f) {
             f.StrComCL[Material::Backing].setText("白板纸");
             f.StrSeetGG[SheetSize::Backing].addItem(samples::kFullSheet);
             f.StrSeetGG[SheetSize::Backing].setText(samples::kFullSheet);
             samples::setRow(f.strTxtBK, samples::kBackingBoardRow);
             f.strTxtBK[PaperRow::Weight].setText("32768");
         },
         "背纸克数不能大于32767"},
        {"colours a press proof cannot count",
         [](F f) {
             f.StrComYJ[JobCombo::Proofing].setText("印刷打样");
             f.strTxtYS[JobRow::FrontColours].setText("1,000");
         },
         "色数太大,印刷打样的页数超出了可以计算的范围(最多 32767),请重新输入"},
        {"weight a fraction", [](F f) { f.strTxtSeet[PaperRow::Weight].setText("157.5"); }, "纸张克数必须是整数"},
        {"partial texture area mistyped",
         [](F f) {
             f.strChe[FinishSwitch::SurfaceFinishing].setValue(1);
             f.strOpt[SurfaceFinish::Texture].setValue(1);
             f.StrComGy.setText("12,5");
         },
         "局部压纹面积“12,5”不是有效的数字"},
        {"price per tonne grouped", [](F f) { f.strTxtSeet[PaperRow::PerTonne].setText("7,600"); }, nullptr,
         [this] { EXPECT_EQ(job().PaperGsm, 350); }},
        {"price per tonne a word", [](F f) { f.strTxtSeet[PaperRow::PerTonne].setText("七千"); },
         "纸张吨价“七千”不是有效的数字"},
    };

    // The paper row's priced line with the plain figures, to hold the grouped ones to.
    openJob();
    calculate();
    ASSERT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    const QString paperLine = row(CostCategory::Materials, 0);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openJob();
        quotation->guarded([&] { c.type(f()); });
        prompts.clear();
        f().clearFocusRequest();
        calculate();
        if (c.refusal == nullptr) {
            EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
            EXPECT_TRUE(resultOpen());
            c.priced();
            continue;
        }
        EXPECT_EQ(prompts.shown().size(), 1u) << prompts.shownTexts().join('\n').toStdString();
        if (prompts.shown().empty()) continue;
        EXPECT_EQ(prompts.last().text, QString::fromUtf8(c.refusal) + "    ");
        EXPECT_EQ(prompts.last().title, "输入检查");
        EXPECT_TRUE(f().focusRequest().has_value());
        EXPECT_TRUE(f().QuoteItems.isEmpty());
        EXPECT_FALSE(resultOpen());
    }

    // "7,600" a tonne prices the sheet as 7600 does.
    openJob();
    f().strTxtSeet[PaperRow::PerTonne].setText("7,600");
    calculate();
    EXPECT_EQ(row(CostCategory::Materials, 0), paperLine);
}

// Typed into, a box of the job takes a figure and one on its way, and refuses anything else at
// once; a paper row's spoilage takes its percent sign.
TEST_F(JobFiguresTest, TheBoxesRefuseWhatIsNoFigureAsItIsTyped)
{
    openJob();
    const struct {
        FormControl* box;
        const char* text;
        bool refused;
    } cases[] = {
        {&f().strTxtYSpS[SheetRow::Ups], "1,000", false},        {&f().strTxtYSpS[SheetRow::Ups], "1,", false},
        {&f().strTxtYS[JobRow::SpotColours], "1个", true},       {&f().strTxtYS[JobRow::BackColours], "-1", true},
        {&f().strTxtSeet[PaperRow::Spoilage], "abc", true},      {&f().strTxtSeet[PaperRow::Spoilage], "2,5", false},
        {&f().strTxtSeet[PaperRow::Spoilage], "5%", false},      {&f().strTxtSeet[PaperRow::Weight], "3,50", false},
        {&f().strTxtSeet[PaperRow::Weight], "350g", true},       {&f().strTxtBK[PaperRow::PerTonne], "4,800", false},
        {&f().strTxtBK[PaperRow::PerTonne], "1e3", true},        {&f().strTxtFM[FilmRow::Loss], "5%", true},
        {&f().strTxtTJ[FoilRow::PerSquareMetre], "1.8元", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->name().toStdString() + " " + c.text);
        prompts.clear();
        c.box->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(prompts.shown().size(), c.refused ? 1u : 0u) << prompts.shownTexts().join('\n').toStdString();
        if (c.refused) {
            EXPECT_EQ(prompts.last().text, "非法字符,请重新输入    ");
        }
        EXPECT_EQ(c.box->text(), QString::fromUtf8(c.text));
    }

    // A spoilage or price emptied and left shows the 0 it counts as; a weight left empty is one
    // still missing.
    for (FormControl* box :
         {&f().strTxtSeet[PaperRow::Spoilage], &f().strTxtBK[PaperRow::PerTonne], &f().strTxtSeet[PaperRow::Weight]}) {
        box->setText("");
        quotation->raise(*box, UserEvent::LostFocus);
        EXPECT_EQ(box->text(), box->index() == int(PaperRow::Weight) ? "" : "0") << box->name().toStdString();
    }
}

// Choosing the paper size works the row's prices out from its figures; a box holding none is no
// price to convert: the clerk is told which, and nothing is rewritten from part of it.
TEST_F(JobFiguresTest, TheSizePickConvertsOnlyFigures)
{
    openJob();
    FormControl& sizes = f().StrSeetGG[SheetSize::Paper];
    NamedControls<PaperRow>& row = f().strTxtSeet;
    row[PaperRow::PerTonne].setText("7,600");
    quotation->raise(sizes, UserEvent::Click);
    EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    const QStringList converted{row[PaperRow::PerTonne].text(), row[PaperRow::PerSheet].text(),
                                row[PaperRow::PerSquareMetre].text()};
    EXPECT_EQ(converted.first(), "7600");
    EXPECT_NE(converted.at(1), "0");

    const struct {
        PaperRow box;
        const char* what;
        const char* typed;
    } refused[] = {{PaperRow::PerTonne, "吨价", "0,350"},
                   {PaperRow::PerTonne, "吨价", "12,5"},
                   {PaperRow::PerSquareMetre, "每平方米价格", "12,5"}};
    for (const auto& c : refused) {
        SCOPED_TRACE(std::string(c.what) + " " + c.typed);
        // Left in the box as typed ("0,350" refused as it was typed, "12,5" on its way).
        FormControl& box = row[c.box];
        const QString held = box.text();
        box.setText(QString::fromUtf8(c.typed));
        prompts.clear();
        f().clearFocusRequest();
        quotation->raise(sizes, UserEvent::Click);
        ASSERT_EQ(prompts.shown().size(), 1u) << prompts.shownTexts().join('\n').toStdString();
        EXPECT_EQ(prompts.last().text,
                  QStringLiteral("纸张%1“%2”不是有效的数字,纸张价格没有按所选规格换算,请改正后再选择规格    ")
                      .arg(QString::fromUtf8(c.what), QString::fromUtf8(c.typed)));
        EXPECT_EQ(box.text(), QString::fromUtf8(c.typed));
        EXPECT_EQ(row[PaperRow::PerSheet].text(), converted.at(1));
        ASSERT_TRUE(f().focusRequest().has_value());
        EXPECT_EQ(f().focusRequest()->index, int(c.box));
        box.setText(held);
    }

    // A row priced by area keeps its price per square metre and has the other two from it.
    row[PaperRow::PerTonne].setText("0");
    row[PaperRow::PerSheet].setText("0");
    row[PaperRow::PerSquareMetre].setText("1.5");
    prompts.clear();
    quotation->raise(sizes, UserEvent::Click);
    EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    EXPECT_EQ(row[PaperRow::PerSquareMetre].text(), "1.5");
    EXPECT_NE(row[PaperRow::PerSheet].text(), "0");

    // The refusal names the row the size is for: the backing, in a book the inner pages.
    FormControl& backingSizes = f().StrSeetGG[SheetSize::Backing];
    backingSizes.setText("1092*787");
    f().strTxtBK[PaperRow::PerTonne].setText("12,5");
    for (const auto& [book, paper] : {std::pair{false, "背纸"}, std::pair{true, "内页纸张"}}) {
        SCOPED_TRACE(paper);
        f().BookMode = book;
        prompts.clear();
        quotation->raise(backingSizes, UserEvent::Click);
        ASSERT_EQ(prompts.shown().size(), 1u) << prompts.shownTexts().join('\n').toStdString();
        EXPECT_TRUE(prompts.last().text.startsWith(QString::fromUtf8(paper) + "吨价“12,5”不是有效的数字"))
            << prompts.last().text.toStdString();
    }
}

// Changed after Done, every box and option of the input tab takes the result away and offers Done
// again; the next Done prices what the box shows now.
TEST_F(JobFiguresTest, AChangeAfterDoneIsPricedByTheNextDone)
{
    using F = TarvexForm&;
    const std::vector<std::pair<const char*, std::function<void(F)>>> changes = {
        {"印刷数量", [](F f) { f.strTxtYS[JobRow::Quantity].setText("20000"); }},
        {"色数: 正", [](F f) { f.strTxtYS[JobRow::FrontColours].setText("3"); }},
        {"反", [](F f) { f.strTxtYS[JobRow::BackColours].setText("1"); }},
        {"专色", [](F f) { f.strTxtYS[JobRow::SpotColours].setText("0"); }},
        {"开", [](F f) { f.strTxtYSpS[SheetRow::Division].setText("2"); }},
        {"拼数", [](F f) { f.strTxtYSpS[SheetRow::Ups].setText("2"); }},
        {"印机开幅", [](F f) { f.StrComYJ[JobCombo::PressSize].setText("四开机"); }},
        {"印机色数", [](F f) { f.StrComYJ[JobCombo::PressColours].setText("双色机"); }},
        {"印前选项", [](F f) { f.StrComYJ[JobCombo::Prepress].setText("仅设计"); }},
        {"打样选项", [](F f) { f.StrComYJ[JobCombo::Proofing].setText("数码打样"); }},
        {"CTP", [](F f) { f.CheCTP.setValue(1); }},
        {"模切", [](F f) { f.strChe[FinishSwitch::DieCutting].setValue(0); }},
        {"纸面处理", [](F f) { f.strChe[FinishSwitch::SurfaceFinishing].setValue(0); }},
        {"压纹", [](F f) { f.strOpt[SurfaceFinish::Texture].setValue(1); }},
        {"上油的种类", [](F f) { f.StrComGy.setText("UV油"); }},
        {"局部压凸", [](F f) { f.strCheYT.setValue(0); }},
        {"压凸面积", [](F f) { f.strTxtYT.setText("800"); }},
        {"背纸", [](F f) { f.StrComCL[Material::Backing].setText("无"); }},
        {"覆膜", [](F f) { f.StrComCL[Material::Film].setText("无"); }},
        {"印刷纸规格",
         [](F f) {
             f.StrSeetGG[SheetSize::Paper].addItem("1194*889");
             f.StrSeetGG[SheetSize::Paper].setText("1194*889");
         }},
        {"纸张损耗", [](F f) { f.strTxtSeet[PaperRow::Spoilage].setText("5"); }},
        {"纸张吨价", [](F f) { f.strTxtSeet[PaperRow::PerTonne].setText("8000"); }},
        {"背纸吨价", [](F f) { f.strTxtBK[PaperRow::PerTonne].setText("5000"); }},
        {"烫金面积", [](F f) { f.strTxtTJ[FoilRow::Area].setText("30"); }},
        {"双面覆膜", [](F f) { f.CheTwoFlim.setValue(1); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        openFullJob();
        pressDone();
        ASSERT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
        ASSERT_TRUE(resultOpen());
        const QStringList before = quoted();

        expectPricedAgainAfter([&] { change(f()); });
        EXPECT_NE(quoted().join('\n').toStdString(), before.join('\n').toStdString());
    }
}

// An embossing area, and a spot-UV area typed into the finish's box, typed after Done: checked as
// they are typed, and priced at the next Done as the boxes show them.
TEST_F(JobFiguresTest, AnAreaTypedAfterDoneIsPricedAtTheNextDone)
{
    openFullJob();
    pressDone();
    ASSERT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    EXPECT_EQ(amountOf("压凸版"), "60.00");
    EXPECT_EQ(grandTotal(), "7,881.18");

    // A text that makes no figure is refused as it is typed; the area typed then takes the result
    // away, and Done prices it.
    const auto retypeAndPrice = [this](FormControl& box, const QString& refused, const QString& area) {
        prompts.clear();
        box.setText(refused);
        ASSERT_EQ(prompts.shownTexts(), QStringList{"非法字符,请重新输入    "});
        prompts.clear();
        expectPricedAgainAfter([&] { typeKeys(box, area); });
    };
    retypeAndPrice(f().strTxtYT, "8o", "800");
    EXPECT_EQ(amountOf("压凸版"), "800.00");
    EXPECT_EQ(grandTotal(), "8,746.98");

    // Spot UV: its area is typed where its kind was chosen.
    openFullJob();
    FormControl& finish = f().StrComGy;
    finish.setText("局部UV");
    EXPECT_EQ(finish.text(), "");
    typeKeys(finish, "10");
    pressDone();
    ASSERT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    EXPECT_EQ(grandTotal(), "7,895.22");
    retypeAndPrice(finish, "-8", "800");
    EXPECT_EQ(grandTotal(), "8,683.80");

    // Unticking the finish when the result priced none still leaves Done as it was.
    openJob();
    pressDone();
    f().strChe[FinishSwitch::SurfaceFinishing].setValue(1);
    f().strChe[FinishSwitch::SurfaceFinishing].setValue(0);
    EXPECT_TRUE(resultOpen());
}

} // namespace
