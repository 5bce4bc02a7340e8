#include "components/quote_printing/report/report_numbers.h"
#include "components/quote_printing/report/report_rows.h"
#include "cost_panels_fixture.h"
#include "platform/numeric.h"
#include "platform/program_folder.h"
#include "quotation/quote_list_hand_over.h"
#include "recording_printer.h"
#include "sample_book.h"

#include <QObject>

using namespace tarvex;
using tarvex::testing::CostPanelsFixture;
using tarvex::testing::RecordingPrinter;

namespace {

TEST(PrintList, PricedRecordsByCategoryAndRowThenTheSummary)
{
    const QStringList records{
        "印刷@印刷@7.72@千色印@55@424.60@3", "后加工@覆膜@554@平米@0.4@221.60@0",
        "印刷@开料@1@按最低@30@30.00@1",     "原材料@白卡纸@644@全张@2.29@1,474.76@0",
        "印刷@印刷开机费@0@0@0@600@0",       "版材@菲林片@4@P@8@0.00@0",
        "统计@包装(普通)@1@2@3@4@5@6",       "版材@钢刀版@1@块@165.8@165.80@2",
        "印前@设计费@1@个@800@800.00@0",     "杂项@x@1@个@1@1.00@0",
    };
    EXPECT_EQ(quoteList::printList(records, "统计@S"),
              (QStringList{"原材料@白卡纸@644@全张@2.29@1,474.76@0", "版材@钢刀版@1@块@165.8@165.80@2",
                           "印刷@印刷开机费@0@0@0@600@0", "印刷@开料@1@按最低@30@30.00@1",
                           "印刷@印刷@7.72@千色印@55@424.60@3", "后加工@覆膜@554@平米@0.4@221.60@0",
                           "印前@设计费@1@个@800@800.00@0", "统计@S"}));
    // Only amounts of 0: the summary alone.
    EXPECT_EQ(quoteList::printList({"版材@菲林片@4@P@8@0.00@0", "后加工@其它@0@@0@abc@1"}, "统计@S"),
              QStringList{"统计@S"});
}

class QuoteListTest : public CostPanelsFixture {
  protected:
    void installPrinter() { tarvex::testing::installRecordingPrinter(loader, calls); }
    void print() { quotation->raise(f().modFrint, UserEvent::Click); }

    std::vector<RecordingPrinter::Call> calls;
};

TEST_F(QuoteListTest, TheListEndsWithTheSummaryOfTheTotals)
{
    open();
    installPrinter();
    context.startup.CompanyName = "东方彩印";
    f().StrComYStype.setText("包装(普通)");
    f().PricedCopies = 1000;
    // The box changed since the calculation: the list keeps the copies priced.
    f().strTxtYS[JobRow::Quantity].setText("20000");
    context.options.set(Opt::TaxRatePercent, "5");
    const double sums[] = {1000, 200, 300, 100, 50};
    for (int i = 0; i < 5; ++i)
        panel(CostCategory(i)).setSum(sums[i]);
    panels().SumQuotation();
    f().QuoteItems = QStringList{"印刷@开料@1@按最低@30@30.00@1", "原材料@白卡纸@644@全张@2.29@1,474.76@0"};

    print();
    ASSERT_EQ(calls.size(), 1u);
    const QStringList expected{"原材料@白卡纸@644@全张@2.29@1,474.76@0", "印刷@开料@1@按最低@30@30.00@1",
                               "统计@包装(普通)@1000@1200@450@32.5@1682.5@1.6825"};
    EXPECT_EQ(calls[0].lines, expected);
    EXPECT_EQ(calls[0].folder, ProgramFolder::path());
    EXPECT_EQ(calls[0].company, "东方彩印");
    EXPECT_EQ(f().QuoteItems, expected);

    // Printed again, the same list with one summary.
    print();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].lines, expected);

    // A book's list names the product a book whatever the product type shows.
    f().BookMode = true;
    print();
    EXPECT_EQ(calls[2].lines.last(), "统计@书版@1000@1200@450@32.5@1682.5@1.6825");
}

TEST_F(QuoteListTest, WithoutAQuotationTheLastListIsPrintedOnlyWhenAskedFor)
{
    open();
    int made = 0;
    loader.registerFactory(QStringLiteral("PradnelDll.iStartCls"), [&](const QString&, const ComponentContext&) {
        ++made;
        return std::make_unique<RecordingPrinter>(calls);
    });
    prompts.setNextAnswer(PromptAnswer::No);
    print();
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, "您还没有计算,要打印上次的记录吗?    ");
    EXPECT_EQ(prompts.last().title, "提示");
    EXPECT_EQ(prompts.last().buttons, PromptButtons::YesNo);
    EXPECT_EQ(prompts.last().icon, PromptIcon::Question);
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(f().QuoteItems.isEmpty());

    prompts.setNextAnswer(PromptAnswer::Yes);
    print();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].lines.isEmpty());
}

// Another product type chosen after Done, the book road among them: the records of the last result
// are not printed under it; the list printed last is offered, as before any calculation.
TEST_F(QuoteListTest, AResultIsNotPrintedUnderAnotherProductType)
{
    QuoteForm scratch;
    BookHandOver sample;
    samples::fillApartBook(scratch, sample);
    shown.onBookWindow = [&] { context.engine.bookHandOver = sample; };
    for (const char* type : {"礼品袋", "书版"}) {
        SCOPED_TRACE(type);
        open();
        installPrinter();
        calls.clear();
        fillFullPackagingJob();
        calculate();
        ASSERT_FALSE(f().QuoteItems.isEmpty());
        f().StrComYStype.setText(QString::fromUtf8(type));
        prompts.clear();
        prompts.setNextAnswer(PromptAnswer::No);
        print();
        EXPECT_EQ(prompts.shownTexts(), QStringList{"您还没有计算,要打印上次的记录吗?    "});
        EXPECT_TRUE(calls.empty());
    }
}

TEST_F(QuoteListTest, AComponentThatCannotBeMadeIsToldInOneSentence)
{
    open();
    f().QuoteItems = QStringList{"印刷@开料@1@按最低@30@30.00@1"};
    print();
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, "不能打印清单:找不到部件 PradnelDll.iStartCls。");
    EXPECT_EQ(prompts.last().icon, PromptIcon::Exclamation);
}

TEST_F(QuoteListTest, AFreePricedQuotationPrintsItsSummaryAlone)
{
    context.startup.AutoPriceMode = false;
    open();
    installPrinter();
    fillFullPackagingJob();
    calculate();
    print();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].lines, QStringList{"统计@包装(普通)@10000@0@0@0@0@0"});
}

TEST_F(QuoteListTest, APriceTypedOnAPanelIsThePricePrinted)
{
    open();
    installPrinter();
    fillFullPackagingJob();
    calculate();
    const int gluing = rowOf(CostCategory::Finishing, "粘盒");
    f().txtGJC.at(gluing).setText("450");
    print();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].lines.contains(QStringLiteral("后加工@粘盒@1@万个@450@450.00@%1").arg(gluing)))
        << calls[0].lines.join('\n').toStdString();
}

// Priced, then a figure whose row or sum goes beyond what money holds: refused as a figure beyond
// money is, the box back and the result as it was, so that the list prints the lines its totals
// are made of. A stop from a box (a rule no quotation is priced by) leaves no lines behind
// cleared totals: the list printed is the last one, and only when asked for.
TEST_F(QuoteListTest, AFigureBeyondMoneyIsRefusedAndAStopLeavesNoListBehindItsTotals)
{
    open();
    installPrinter();
    fillFullPackagingJob();
    calculate();
    ASSERT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    const auto shownResult = [this] {
        QStringList records = f().QuoteItems;
        records.sort();
        QStringList shown{f().StatusBar2[StatusPanel::First].caption(), f().labLadPrice.caption(),
                          f().LabmLl[ProfitLabel::Profit].caption()};
        for (int c = 0; c < 5; ++c)
            shown << f().LabStyleSum[CostCategory(c)].caption();
        for (int tab = int(QuoteTab::Materials); tab <= int(QuoteTab::Profit); ++tab)
            shown << (f().SSTab1Tab.at(tab).isEnabled() ? "open" : "closed");
        return (shown + records).join(u'\n').toStdString();
    };
    const std::string priced = shownResult();
    ASSERT_NE(priced.find("合计金额"), std::string::npos);
    const int finishingOther = rowOf(CostCategory::Finishing, "其它");
    const int materialsOther = rowOf(CostCategory::Materials, "其它");
    ASSERT_GE(finishingOther, 0);
    ASSERT_GE(materialsOther, 0);
    FormControl& quantity = f().txtCLA.at(0);
    FormControl& other = f().txtGJD.at(finishingOther);
    FormControl& secondOther = f().txtCLD.at(materialsOther);
    const QString heldQuantity = quantity.text();
    other.setText("0");
    secondOther.setText("0");
    f().CheYSopen.setValue(1);
    FormControl& fee = f().TxtYSopen[StartupRow::Fee];
    const QString heldFee = fee.text();
    const std::string before = shownResult();

    const struct {
        const char* what;
        FormControl* box;
        const char* typed;
        QString held;
    } cases[] = {
        {"a quantity whose amount is beyond money", &quantity, "922337203685477", heldQuantity},
        {"an other amount at the limit, its sum beyond", &other, "922337203685477", "0"},
        {"an other amount whose sum with the rest is beyond", &other, "922,337,203,600,000", "0"},
        {"a ticked start-up fee whose sum with the rest is beyond", &fee, "922337203685477", heldFee},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.clear();
        std::string atMessage;
        prompts.onShow = [&](const PromptRequest&) { atMessage = shownResult(); };
        quotation->guarded([&] { c.box->setText(QString::fromUtf8(c.typed)); });
        prompts.onShow = nullptr;
        ASSERT_EQ(prompts.shown().size(), 1u) << prompts.shownTexts().join('\n').toStdString();
        EXPECT_EQ(prompts.last().text, "非法字符,请重新输入    ");
        EXPECT_EQ(c.box->text(), c.held);
        EXPECT_EQ(shownResult(), before);
        EXPECT_EQ(atMessage, before) << "the box is back before the message shows";
    }

    // Two other amounts, each within money, whose sum is not: the second is refused, and the
    // money summary shows the first.
    prompts.clear();
    other.setText("500000000000000");
    ASSERT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    const std::string withFirst = shownResult();
    ASSERT_NE(withFirst.find("合计金额"), std::string::npos);
    quotation->guarded([&] { secondOther.setText("500000000000000"); });
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(secondOther.text(), "0");
    EXPECT_EQ(shownResult(), withFirst);
    other.setText("0");
    EXPECT_EQ(shownResult(), before);

    print();
    ASSERT_EQ(calls.size(), 1u);
    const quoteTotals::Totals& totals = panels().totals().QuoteTotals();
    EXPECT_NE(totals[quoteTotals::GrandTotal], 0.0f);
    EXPECT_EQ(calls[0].lines.last().split(u'@').mid(3),
              (QStringList{num::plainText(totals[0]), num::plainText(totals[1]), num::plainText(totals[2]),
                           num::plainText(totals[3]), num::plainText(totals[4])}));
    EXPECT_GT(calls[0].lines.size(), 10);

    // The rules changed since (the editor stored a tax rate no quotation is priced by): the next
    // figure typed stops at it. No record, total or result tab stays behind the message.
    calculate();
    context.options.set(Opt::TaxRatePercent, "abc");
    prompts.clear();
    std::string atStop;
    prompts.onShow = [&](const PromptRequest&) { atStop = shownResult(); };
    quotation->guarded([&] { quantity.setText("2000"); });
    prompts.onShow = nullptr;
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(prompts.last().text.startsWith("定价标准库的算价规则")) << prompts.last().text.toStdString();
    EXPECT_TRUE(f().QuoteItems.isEmpty());
    for (const std::string& state : {atStop, shownResult()}) {
        EXPECT_EQ(state.find("合计金额"), std::string::npos) << state;
        EXPECT_EQ(state.find("open"), std::string::npos) << state;
    }
    EXPECT_EQ(f().SSTab1.value(), int(QuoteTab::Input));
    prompts.clear();
    prompts.setNextAnswer(PromptAnswer::No);
    print();
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, "您还没有计算,要打印上次的记录吗?    ");
    EXPECT_EQ(calls.size(), 1u);
}

// Typed as an input method types them ("1，000"), a row's figures are charged as the clerk's figure;
// the list is handed that figure too, in a form the list component reads back as it. Every figure of
// every line is read by the component's own reading and held to the box or total it came from.
TEST_F(QuoteListTest, TheListIsHandedTheFiguresTheBoxesCharged)
{
    const auto panelOf = [this](const QString& category) -> CostPanel* {
        for (int c = 0; c < 5; ++c)
            if (panel(CostCategory(c)).spec().quoteCategory == category) return &panel(CostCategory(c));
        return nullptr;
    };
    // Each figure of each printed line, as the component reads it, against what the window charged.
    const auto expectListReadsBack = [&] {
        ASSERT_FALSE(calls.empty());
        const QStringList& lines = calls.back().lines;
        EXPECT_NO_THROW(quoteReport::reportRowsOf(lines, "2026/12/18")) << lines.join('\n').toStdString();
        for (const QString& line : lines) {
            SCOPED_TRACE(line.toStdString());
            const QStringList p = line.split(u'@');
            const auto read = [&p](int field) { return quoteReport::readLineNumber(p.at(field)); };
            if (p[0] == "统计") {
                const quoteTotals::Totals& t = panels().totals().QuoteTotals();
                EXPECT_EQ(read(2), double(f().PricedCopies));
                for (int i = 0; i < 5; ++i)
                    EXPECT_EQ(read(3 + i), num::shownDecimal(t[std::size_t(i)])) << "total " << i;
                continue;
            }
            if (p[1].endsWith("开机费")) {
                const FormControl& fee =
                    p[1] == "封面开机费" ? f().TxtYSopenF[StartupRow::Fee] : f().TxtYSopen[StartupRow::Fee];
                EXPECT_EQ(read(5), num::writtenFigure(fee.text()).value());
                continue;
            }
            const CostPanel* owner = panelOf(p[0]);
            ASSERT_NE(owner, nullptr);
            const PanelRows& r = owner->rows();
            const int i = p[6].toInt();
            EXPECT_EQ(float(read(2)), float(num::writtenFigure(r.A.at(i).text()).value_or(0.0)));
            EXPECT_EQ(read(4), num::writtenFigure(r.C.at(i).text()).value_or(0.0));
            EXPECT_EQ(read(5), num::writtenFigure(r.D.at(i).text()).value_or(0.0));
        }
    };

    const struct {
        const char* what;
        const char16_t* typed;
    } cases[] = {
        {"a full-width comma", u"1，000"},
        {"full-width digits and comma", u"１，０００"},
        {"full-width digits", u"１０００"},
        {"grouped", u"1,000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        installPrinter();
        calls.clear();
        fillFullPackagingJob();
        calculate();
        ASSERT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
        const QString typed = QString::fromUtf16(c.typed);
        f().txtCLA.at(0).setText(typed);
        f().txtCLC.at(0).setText(typed);
        ASSERT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
        EXPECT_EQ(f().txtCLD.at(0).text(), "1,000,000.00");
        // A fee with more digits than a single holds goes over as charged.
        f().CheYSopen.setValue(1);
        f().TxtYSopen[StartupRow::Fee].setText("123,456.78");
        print();
        ASSERT_EQ(calls.size(), 1u);
        const QStringList paper = calls.back().lines.filter(QStringLiteral("原材料@白卡纸@"));
        ASSERT_EQ(paper.size(), 1) << calls.back().lines.join('\n').toStdString();
        const quoteReport::ReportLines rows = quoteReport::reportRowsOf(paper, "2026/12/18");
        EXPECT_EQ(rows.rows.at(0)[quoteReport::Quantity], "1000");
        EXPECT_EQ(rows.rows.at(0)[quoteReport::UnitPrice], "1000");
        expectListReadsBack();
    }

    // A book's cover printing priced by a unit price typed so.
    open();
    installPrinter();
    calls.clear();
    QuoteForm scratch;
    BookHandOver sample;
    samples::fillApartBook(scratch, sample);
    shown.onBookWindow = [&] { context.engine.bookHandOver = sample; };
    f().StrComYStype.setText("书版");
    ASSERT_TRUE(f().BookMode);
    for (int i = 0; i < 2; ++i)
        f().StrSeetGG.at(i).addItem(samples::kFullSheet);
    samples::setRow(f().StrComCL, {"白卡纸", "胶版纸", "无", "无"});
    samples::setRow(f().StrSeetGG, {samples::kFullSheet, samples::kFullSheet});
    samples::setRow(f().strTxtSeet, samples::kCoverBoardRow);
    samples::setRow(f().strTxtBK, samples::kInnerPaperRow);
    f().StrComYJ[JobCombo::Prepress].setText("不计");
    f().StrComYJ[JobCombo::Proofing].setText("不计");
    f().StrComBook.setText("简装");
    f().OptPJZ[BindingMethod::PerfectBound].setValue(1);
    f().CheYSopenF.setValue(1);
    prompts.clear();
    calculate();
    ASSERT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    const int cover = rowOf(CostCategory::Printing, "封面印刷");
    ASSERT_GE(cover, 0);
    f().txtYSC.at(cover).setText(QStringLiteral("1，000"));
    print();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls.back().lines.filter(QStringLiteral("印刷@封面印刷@")).size(), 1);
    expectListReadsBack();
}

} // namespace
