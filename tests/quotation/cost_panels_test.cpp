#include "cost_panels_fixture.h"
#include "engine/product_items.h"
#include "engine/product_pricing.h"
#include "platform/numeric.h"
#include "recording_printer.h"
#include "sample_book.h"

#include <QRegularExpression>
#include <map>

using namespace tarvex;
using tarvex::testing::CostPanelsFixture;

namespace {

costRows::AmountResult priced(float quantity, const char* unit, double unitPrice, const char* note = "")
{
    costRows::AmountResult r;
    r.quantity = quantity;
    r.unit = QString::fromUtf8(unit);
    r.unitPrice = num::Money::fromDouble(unitPrice);
    r.note = QString::fromUtf8(note);
    return r;
}

class CostPanelsTest : public CostPanelsFixture {
  protected:
    // Fills a panel as a calculation does, every row priced by `price`.
    void fill(CostCategory category, const QStringList& names, const CostPanel::Pricer& price, bool bookMode = false)
    {
        f().InputsChanged = true;
        panel(category).fillRows(names, bookMode, price);
        panel(category).placeHeadings();
        f().InputsChanged = false;
    }
    static QStringList items(int count)
    {
        QStringList names;
        for (int i = 0; i < count; ++i)
            names << QStringLiteral("项目%1").arg(i);
        return names;
    }
    static costRows::AmountResult unpriced(const QString&) { return {}; }
    const PanelRows& rows(CostCategory category) { return panel(category).rows(); }
    QStringList recordsOf(const QString& category)
    {
        return f().QuoteItems.filter(QRegularExpression(QStringLiteral("^%1@").arg(category)));
    }
    // Every category sum and the totals: the status bar's 合计金额 and the unit price.
    QStringList sums()
    {
        QStringList shown;
        for (CostCategory c : {CostCategory::Materials, CostCategory::Plates, CostCategory::Printing,
                               CostCategory::Finishing, CostCategory::Prepress})
            shown << f().LabStyleSum[c].caption();
        return shown << f().StatusBar2[StatusPanel::First].caption() << f().labLadPrice.caption();
    }
    // What a refused entry must leave as it was: the sums, the totals and every record (in any
    // order: the list is sorted when it is printed).
    std::string result()
    {
        QStringList records = f().QuoteItems;
        records.sort();
        return (sums() + records).join(u'\n').toStdString();
    }
    // A box of the cost panels, typed into as a whole (pasted, or an input method's commit):
    // an exponent, a sign, a word or a figure beyond money is refused as illegal text and the
    // box goes back to the figure it held, which the sums, 合计 and the records still charge;
    // a figure grouped or full width charges what its digits do; a figure half typed counts as
    // 0 and is no figure to go back to.
    void expectClerksFiguresOnly(const std::vector<FormControl*>& boxes)
    {
        // A comma past any grouping of thousands is no figure at once.
        const char* const refused[] = {
            "1e3",     "1e308",  "1e400", "1,000e3",   "inf",   "-INF",   "nan",    "abc",    "一千",
            "-700",    "+7",     "－２",  "-1,250.00", "1 000", "1,,000", ",500",   "1.2.3",  "922337203685478",
            "1,0,0,0", "1,0000", "1,.5",  "1,000.5,0", "0,350", "0,035",  "00,001", "01,000", "0,"};
        const char16_t* const grouped[] = {u"1,000", u"１，０００", u" 1,000.00 "};
        for (FormControl* box : boxes) {
            SCOPED_TRACE(box->name().toStdString());
            const QString shown = box->text();
            const std::string before = result();
            for (const char* typed : refused) {
                SCOPED_TRACE(typed);
                prompts.clear();
                box->setText(QString::fromUtf8(typed));
                ASSERT_EQ(prompts.shown().size(), 1u);
                EXPECT_EQ(prompts.last().text, "非法字符,请重新输入    ");
                EXPECT_EQ(prompts.last().title, "输入");
                EXPECT_EQ(prompts.last().icon, PromptIcon::Critical);
                EXPECT_EQ(box->text(), shown);
                EXPECT_EQ(result(), before);
            }

            prompts.clear();
            box->setText("1000");
            const QStringList thousand = sums();
            for (const char16_t* typed : grouped) {
                box->setText(QString::fromUtf16(typed));
                EXPECT_EQ(box->text(), QString::fromUtf16(typed));
                EXPECT_EQ(sums(), thousand) << QString::fromUtf16(typed).toStdString();
            }
            for (const auto& [typed, figure] :
                 {std::pair{"12,345.5", 12345.5}, {"123,456", 123456.0}, {"0.350", 0.35}, {"1,000", 1000.0}}) {
                box->setText(QString::fromUtf8(typed));
                EXPECT_EQ(boxNumber(*box), figure) << typed;
            }
            box->setText("0");
            const QStringList zero = sums();
            box->setText(shown);
            EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
            EXPECT_EQ(result(), before);

            // A comma where the point belongs ("12,5" for 12.5) is a figure half typed while the
            // box has the focus (on its way to "12,500"), charged as 0; left so, it is no figure
            // the clerk meant: refused, the box back at the figure it held, and its charge too.
            for (const char* typed : {"12,5", "1,00", "2,29", "1,000,0", "1,"}) {
                SCOPED_TRACE(std::string("left \"") + typed + "\"");
                box->setText(QString::fromUtf8(typed));
                EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
                EXPECT_EQ(sums(), zero);
                quotation->raise(*box, UserEvent::LostFocus);
                ASSERT_EQ(prompts.shown().size(), 1u);
                EXPECT_EQ(prompts.last().text, "非法字符,请重新输入    ");
                EXPECT_EQ(box->text(), shown);
                EXPECT_EQ(result(), before);
                ASSERT_TRUE(f().focusRequest().has_value());
                EXPECT_EQ(f().focusRequest()->name, box->name());
                EXPECT_EQ(f().focusRequest()->index, box->index());
                prompts.clear();
            }
            // Left without a digit in it, the box shows the 0 it counts as.
            for (const char* typed : {".", " "}) {
                box->setText(QString::fromUtf8(typed));
                quotation->raise(*box, UserEvent::LostFocus);
                EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
                EXPECT_EQ(boxNumber(*box), 0.0) << typed;
                EXPECT_TRUE(box->text().startsWith(u'0')) << box->text().toStdString();
                EXPECT_EQ(sums(), zero);
                box->setText(shown);
            }
            EXPECT_EQ(result(), before);

            for (const char* typed : {"1,", ".", "", " "}) {
                SCOPED_TRACE(std::string("\"") + typed + "\"");
                box->setText(QString::fromUtf8(typed));
                EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
                EXPECT_EQ(sums(), zero);
                if (*typed == '\0' && box->text() == "0") {
                    // A row's quantity or unit price emptied shows 0, a figure it took.
                    box->setText(shown);
                    continue;
                }
                EXPECT_EQ(box->text(), QString::fromUtf8(typed));
                box->setText("1e3");
                EXPECT_EQ(prompts.shown().size(), 1u);
                EXPECT_EQ(box->text(), shown);
                EXPECT_EQ(result(), before);
                prompts.clear();
            }
        }
    }
};

TEST_F(CostPanelsTest, RowsStandWhereTheirNumberPutsThem)
{
    open();
    const struct {
        CostCategory category;
        int rows;
        int firstTop;
    } cases[] = {
        {CostCategory::Printing, 12, 700},
        {CostCategory::Printing, 13, 970},
        {CostCategory::Prepress, 1, 4000},
        {CostCategory::Prepress, 4, 3100},
        {CostCategory::Materials, 6, 2200},
        {CostCategory::Plates, 6, 2500},
        {CostCategory::Finishing, 8, 1900},
        {CostCategory::Printing, 14, 820},
        // Rows that do not fit the panel's area start where 13 do, and scroll.
        {CostCategory::Printing, 15, 970},
        {CostCategory::Prepress, 15, 970},
    };
    for (const auto& c : cases) {
        fill(c.category, items(c.rows), unpriced);
        const PanelRows& r = rows(c.category);
        ASSERT_EQ(r.Che.size(), c.rows);
        EXPECT_EQ(r.Che.at(0).top(), c.firstTop) << int(c.category) << " " << c.rows;
        for (int i = 1; i < c.rows; ++i)
            EXPECT_EQ(r.Che.at(i).top(), c.firstTop + 345 * i);
        for (ControlArray* box : {&r.A, &r.B, &r.C, &r.D, &r.Sel})
            EXPECT_EQ(box->at(c.rows - 1).top(), r.Che.at(c.rows - 1).top());
        const FormControl& sum = f().LabStyleSum[c.category];
        EXPECT_GE(sum.top(), r.Che.at(c.rows - 1).top() + r.Che.at(c.rows - 1).height());
        EXPECT_EQ(sum.left() + sum.width(), r.Sel.at(0).left());
    }
    // One prepress row: the headings above it; the row placed from its button leftwards.
    fill(CostCategory::Prepress, items(1), unpriced);
    EXPECT_EQ(f().FraTitle[CostCategory::Prepress].top(), 3465);
    EXPECT_TRUE(f().FraTitle[CostCategory::Prepress].isVisible());
    EXPECT_EQ(f().FraTitle[CostCategory::Prepress].left(), f().txtYQA.at(0).left());
    EXPECT_EQ(f().txtYQD.at(0).left(), 8240);
    EXPECT_EQ(f().txtYQA.at(0).left(), 5150);
    EXPECT_EQ(f().CheYQ.at(0).left(), 3820);
    EXPECT_EQ(f().LabStyleSum[CostCategory::Prepress].top(), 5295);

    // A book's printing check boxes are wider.
    fill(CostCategory::Printing, items(2), unpriced, true);
    EXPECT_EQ(f().CheYS.at(0).width(), 1230);
    EXPECT_EQ(f().CheYS.at(1).width(), 1230);
    fill(CostCategory::Printing, items(2), unpriced);
    EXPECT_EQ(f().CheYS.at(1).width(), 1065);
}

TEST_F(CostPanelsTest, PanelsAgreeRowByRowWithTheEngine)
{
    open();
    fillFullPackagingJob();
    calculate();
    ASSERT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();

    costRows::AmountContext ctx = quotation->amountContext();
    const QStringList listed = jobLists::BuildItemsProduct(f(), context.options, f().SurfaceFinishText);
    std::map<QString, int> next;
    int compared = 0;
    for (const costRows::PricedRow& row : productCost::priceProductJob(ctx, listed)) {
        if (row.item == f().CheYSopen.caption()) continue; // the fee box, not a row
        CostPanel* p = panels().panelOf(row.category);
        ASSERT_NE(p, nullptr);
        const int i = next[row.category]++;
        const PanelRows& r = p->rows();
        ASSERT_LT(i, r.Che.size()) << row.item.toStdString();
        const QString at = row.category + QString::number(i);
        EXPECT_EQ(r.Che.at(i).caption(), row.item) << at.toStdString();
        if (row.item == QStringLiteral("其它")) continue;
        EXPECT_EQ(r.A.at(i).text(), num::plainText(row.result.quantity)) << at.toStdString();
        EXPECT_EQ(r.B.at(i).text(), row.result.unit) << at.toStdString();
        EXPECT_EQ(r.C.at(i).text(), row.result.unitPrice.formatGrouped()) << at.toStdString();
        if (r.E != nullptr) {
            EXPECT_EQ(r.E->at(i).text(), row.result.note) << at.toStdString();
        }
        const QString amount = r.Che.at(i).isEnabled() ? row.amount.formatGrouped() : QStringLiteral("0.00");
        EXPECT_EQ(r.D.at(i).text(), amount) << at.toStdString();
        ++compared;
    }
    EXPECT_GE(compared, 20);
    for (auto [code, count] : next)
        EXPECT_EQ(panels().panelOf(code)->rowCount(), count) << code.toStdString();

    // Each charged row has its record, as its boxes show it; rows switched off have none.
    for (CostCategory category : {CostCategory::Materials, CostCategory::Plates, CostCategory::Printing,
                                  CostCategory::Finishing, CostCategory::Prepress}) {
        CostPanel& p = panel(category);
        for (int i = 0; i < p.rowCount(); ++i)
            EXPECT_EQ(f().QuoteItems.count(p.recordOf(i)), p.isCharged(i) ? 1 : 0) << p.recordOf(i).toStdString();
    }
    // Films and plates that the start-up fee includes are switched off.
    EXPECT_FALSE(f().CheBC.at(0).isEnabled());
    EXPECT_EQ(f().txtBCD.at(0).text(), "0.00");
}

TEST_F(CostPanelsTest, FreePricingLeavesEveryPriceToTheUser)
{
    context.startup.AutoPriceMode = false;
    open();
    fillFullPackagingJob();
    calculate();
    for (CostCategory category : {CostCategory::Materials, CostCategory::Plates, CostCategory::Printing,
                                  CostCategory::Finishing, CostCategory::Prepress}) {
        const PanelRows& r = rows(category);
        for (int i = 0; i < r.Che.size(); ++i) {
            EXPECT_EQ(r.C.at(i).text(), "0") << row(category, i).toStdString();
            EXPECT_EQ(r.D.at(i).text(), "0.00") << row(category, i).toStdString();
            // No pricing rule switches a row off.
            EXPECT_TRUE(r.Che.at(i).isEnabled()) << row(category, i).toStdString();
        }
        EXPECT_EQ(panel(category).sum(), 0.0);
    }
    EXPECT_EQ(f().TxtYSopen[StartupRow::Fee].text(), "0");
    EXPECT_EQ(f().LabStyleSum[CostCategory::Prepress].caption(), "印前费用合计:0元");
    // The records are the rows as shown, so the quotation list prints none of them.
    for (const QString& record : f().QuoteItems)
        EXPECT_EQ(num::groupedNumber(record.section(u'@', 5, 5)), 0.0) << record.toStdString();
}

TEST_F(CostPanelsTest, TheFreeRowTakesATypedAmount)
{
    open();
    fillPackagingJob();
    f().StrComYStype.setText(QStringLiteral("标签广告类"));
    calculate();
    ASSERT_EQ(captions(CostCategory::Finishing), QStringList{"其它"});
    const PanelRows& r = rows(CostCategory::Finishing);
    EXPECT_EQ(row(CostCategory::Finishing, 0), "其它|0||0.00|0.00");
    for (ControlArray* hidden : {&r.A, &r.B, &r.C, &r.Sel})
        EXPECT_FALSE(hidden->at(0).isVisible());
    EXPECT_TRUE(r.D.at(0).isVisible());
    EXPECT_FALSE(r.D.at(0).isReadOnly());

    r.D.at(0).setText("1500");
    EXPECT_EQ(r.D.at(0).text(), "1500"); // formatted only when the box is left
    EXPECT_EQ(f().LabStyleSum[CostCategory::Finishing].caption(), "后加工费用合计:1500元");
    quotation->raise(r.D.at(0), UserEvent::LostFocus);
    EXPECT_EQ(r.D.at(0).text(), "1,500.00");
    EXPECT_TRUE(f().QuoteItems.contains("后加工@其它@0@@0.00@1,500.00@0"));

    // Unticked it hides and locks its amount; ticked again it is open at 0.
    r.Che.at(0).setValue(0);
    EXPECT_FALSE(r.D.at(0).isVisible());
    EXPECT_TRUE(r.D.at(0).isReadOnly());
    EXPECT_EQ(r.D.at(0).text(), "0");
    EXPECT_TRUE(recordsOf("后加工").isEmpty());
    r.Che.at(0).setValue(1);
    EXPECT_TRUE(r.D.at(0).isVisible());
    EXPECT_FALSE(r.D.at(0).isReadOnly());
    EXPECT_EQ(f().QuoteItems.last(), "后加工@其它@0@@0.00@0@0");
}

TEST_F(CostPanelsTest, AFreeRowZeroShowsItsAmountAloneAfterAPricedOne)
{
    // The last calculation left a priced item on row 0 with all its boxes shown.
    open();
    fillPackagingJob();
    calculate();
    const PanelRows& r = rows(CostCategory::Finishing);
    ASSERT_NE(r.Che.at(0).caption(), "其它");
    ASSERT_TRUE(r.A.at(0).isVisible());

    f().StrComYStype.setText(QStringLiteral("标签广告类"));
    calculate();
    ASSERT_EQ(captions(CostCategory::Finishing), QStringList{"其它"});
    for (ControlArray* hidden : {&r.A, &r.B, &r.C, &r.Sel})
        EXPECT_FALSE(hidden->at(0).isVisible()) << hidden->at(0).name().toStdString();
    EXPECT_TRUE(r.D.at(0).isVisible());
    EXPECT_FALSE(r.D.at(0).isReadOnly());
}

TEST_F(CostPanelsTest, TypedNumbersAreCheckedAndThePrintedLineFollowsThem)
{
    open();
    fillFullPackagingJob();
    calculate();
    const PanelRows& r = rows(CostCategory::Prepress);
    ASSERT_EQ(r.Che.at(0).caption(), "设计费");
    prompts.clear();

    r.C.at(0).setText("1,250");
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(r.D.at(0).text(), "1,250.00");
    EXPECT_TRUE(f().QuoteItems.contains("印前@设计费@1@个@1,250@1,250.00@0"))
        << recordsOf("印前").join('\n').toStdString();
    quotation->raise(r.C.at(0), UserEvent::LostFocus);
    EXPECT_EQ(r.C.at(0).text(), "1,250.00");

    r.C.at(0).setText("abc");
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, "非法字符,请重新输入    ");
    EXPECT_EQ(prompts.last().title, "输入");
    EXPECT_EQ(prompts.last().icon, PromptIcon::Critical);
    EXPECT_EQ(r.D.at(0).text(), "1,250.00");
    ASSERT_TRUE(f().focusRequest().has_value());
    EXPECT_EQ(f().focusRequest()->name, "txtYQC");

    r.C.at(0).setText("");
    EXPECT_EQ(r.C.at(0).text(), "0");
    EXPECT_EQ(r.D.at(0).text(), "0.00");

    // A prepress sum adds single-precision amounts.
    r.C.at(0).setText("33.33");
    for (int i = 1; i < r.Che.size(); ++i)
        r.Che.at(i).setValue(0);
    EXPECT_EQ(f().LabStyleSum[CostCategory::Prepress].caption(), "印前费用合计:33.3300018310547元");
}

TEST_F(CostPanelsTest, EveryFigureBoxTakesAClerksFigureOnlyAndARefusedOneGoesBack)
{
    open();
    fillFullPackagingJob();
    calculate();
    const PanelRows& prepress = rows(CostCategory::Prepress);
    const int other = rowOf(CostCategory::Finishing, "其它");
    ASSERT_GE(other, 0);
    FormControl& free = rows(CostCategory::Finishing).D.at(other);
    FormControl& fee = f().TxtYSopen[StartupRow::Fee];
    ASSERT_TRUE(f().CheYSopen.isTicked());
    const QString feeShown = fee.text();
    free.setText("50");
    ASSERT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    const QStringList records = f().QuoteItems;
    ASSERT_TRUE(records.contains("后加工@其它@0@@0.00@50@" + QString::number(other))) << result();
    ASSERT_TRUE(records.contains("印刷@印刷开机费@0@0@0@" + feeShown + "@0"));

    // The quantity and unit price of a row, the start-up fee and the free row's amount.
    expectClerksFiguresOnly({&prepress.A.at(0), &prepress.C.at(0), &fee, &free});

    // Left, the free row's amount shows as every amount does.
    prompts.clear();
    quotation->raise(free, UserEvent::LostFocus);
    EXPECT_EQ(free.text(), "50.00");
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(panel(CostCategory::Finishing).amountsTotal(), panel(CostCategory::Finishing).sum());
}

TEST_F(CostPanelsTest, ABooksCoverFeeTakesAClerksFigureOnlyAsTheInnerFeeDoes)
{
    setLibraryOption(Opt::PrintScheme, "B"); // both fees charged
    open();
    f().BookMode = true;
    {
        // As the book road leaves it; choosing the type from here would run that road.
        QuietFill quietly(f());
        samples::fillApartBook(f(), context.engine.bookHandOver);
    }
    calculate();
    ASSERT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    ASSERT_TRUE(f().CheYSopenF.isTicked());
    ASSERT_NE(f().TxtYSopenF[StartupRow::Fee].text(), "0");

    // The plate sets of the cover and of the inner pages, each taking a figure of its own: a
    // refused one goes back to its own box's last figure, never to the other's.
    FormControl& coverSets = f().TxtYSopenF[StartupRow::SetUps];
    FormControl& innerSets = f().TxtYSopen[StartupRow::SetUps];
    coverSets.setText("2");
    innerSets.setText("3");
    ASSERT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    expectClerksFiguresOnly(
        {&f().TxtYSopenF[StartupRow::Fee], &f().TxtYSopen[StartupRow::Fee], &coverSets, &innerSets});
    EXPECT_EQ(coverSets.text(), "2");
    EXPECT_EQ(innerSets.text(), "3");

    // 打印清单 settles the cover fee still being typed into, as leaving it would: half typed, it
    // is refused, back at its last figure, and no list is printed.
    std::vector<tarvex::testing::RecordingPrinter::Call> printed;
    tarvex::testing::installRecordingPrinter(loader, printed);
    FormControl& coverFee = f().TxtYSopenF[StartupRow::Fee];
    const QString held = coverFee.text();
    coverFee.setText("12,5");
    shown.focused = &coverFee;
    prompts.clear();
    quotation->raise(f().modFrint, UserEvent::Click);
    EXPECT_EQ(prompts.shown().size(), 1u) << prompts.shownTexts().join('\n').toStdString();
    EXPECT_EQ(prompts.last().text, "非法字符,请重新输入    ");
    EXPECT_EQ(coverFee.text(), held);
    EXPECT_TRUE(printed.empty());
}

TEST_F(CostPanelsTest, UntickingARowCancelsItAndTickingItRecordsItOnceAtTheEnd)
{
    open();
    fillFullPackagingJob();
    calculate();
    const PanelRows& r = rows(CostCategory::Finishing);
    const int film = rowOf(CostCategory::Finishing, "覆膜");
    ASSERT_GE(film, 0);
    const double before = panel(CostCategory::Finishing).sum();
    const QString record = panel(CostCategory::Finishing).recordOf(film);

    r.Che.at(film).setValue(0);
    for (ControlArray* box : {&r.A, &r.B, &r.C, &r.D, &r.Sel})
        EXPECT_FALSE(box->at(film).isVisible());
    EXPECT_EQ(r.D.at(film).text(), "0.00");
    EXPECT_LT(panel(CostCategory::Finishing).sum(), before);
    EXPECT_FALSE(f().QuoteItems.contains(record));
    EXPECT_EQ(f().CancelledItems, QStringList{"覆膜-项目被取消"});

    r.Che.at(film).setValue(1);
    EXPECT_EQ(f().QuoteItems.last(), record);
    EXPECT_EQ(f().QuoteItems.count(record), 1);
    EXPECT_EQ(panel(CostCategory::Finishing).sum(), before);
    EXPECT_TRUE(f().CancelledItems.isEmpty());

    // Once the job changes, the result no longer keeps its records; cancelling still counts.
    quotation->shell().MarkChanged();
    const QStringList records = f().QuoteItems;
    r.Che.at(film).setValue(0);
    EXPECT_EQ(f().QuoteItems, records);
    EXPECT_EQ(f().CancelledItems, QStringList{"覆膜-项目被取消"});
}

TEST_F(CostPanelsTest, AMaterialRecordCarriesItsKindWithoutTheFieldSeparator)
{
    open();
    fillPackagingJob();
    f().StrComCL[Material::Paper].setText("A@B");
    calculate();
    const PanelRows& r = rows(CostCategory::Materials);
    EXPECT_EQ(r.E->at(0).text(), "A@B");
    ASSERT_FALSE(recordsOf("原材料").isEmpty());
    EXPECT_TRUE(recordsOf("原材料").first().startsWith("原材料@A＠B@644@全张@"));

    // Unticking the paper removes its record by the kind's key and hides the whole row.
    r.Che.at(0).setValue(0);
    EXPECT_TRUE(recordsOf("原材料").filter("原材料@A＠B@").isEmpty());
    for (ControlArray* box : {r.E, &r.A, &r.B, &r.C, &r.D, &r.Sel})
        EXPECT_FALSE(box->at(0).isVisible());
    EXPECT_EQ(f().CancelledItems, QStringList{"纸张-项目被取消"});
}

TEST_F(CostPanelsTest, TheManagementFeeIsAShareOfThePaperAsShown)
{
    open();
    const struct {
        const char* rate;
        const char* unitPrice;
        const char* amount;
    } cases[] = {{"5", "0.05", "50.00"}, {"1.234", "0.01", "10.00"}};
    for (const auto& c : cases) {
        context.options.set(Opt::PaperFeePercent, c.rate);
        costRows::AmountContext ctx = quotation->amountContext();
        costRows::MaterialRowPricer pricer(ctx, [](const QString&) { return priced(500, "全张", 2, "白卡纸"); });
        fill(CostCategory::Materials, {"纸张", "管理费", "其它"},
             [&](const QString& name) { return pricer.next(name); });
        EXPECT_EQ(row(CostCategory::Materials, 1),
                  QStringLiteral("管理费|1000|提取率|%1|%2").arg(c.unitPrice, c.amount));
        EXPECT_EQ(f().txtCLE.at(1).text(), "管理费");
        EXPECT_EQ(f().txtCLE.at(2).text(), "其它");
    }
}

TEST_F(CostPanelsTest, MaterialRowsFollowTheFeeAndTheCorrugatedRule)
{
    open();
    fillPackagingJob();
    calculate();
    const int withFee = f().CheCL.at(0).top();
    EXPECT_EQ(captions(CostCategory::Materials), (QStringList{"纸张", "管理费", "其它"}));

    setLibraryOption(Opt::PaperFeePercent, "0");
    calculate();
    EXPECT_EQ(captions(CostCategory::Materials), (QStringList{"纸张", "其它"}));
    EXPECT_EQ(f().CheCL.at(0).top(), withFee + 300);

    // Corrugated board is mounted at a price that includes it, unless the rules say otherwise.
    f().StrComCL[Material::Backing].setText("瓦楞纸");
    f().StrSeetGG[SheetSize::Backing].setText("自定");
    samples::setRow(f().strTxtBK, samples::kBackingBoardRow);
    for (const char* included : {"yes", "No"}) {
        setLibraryOption(Opt::CorrugatedIncluded, included);
        calculate();
        const int backing = rowOf(CostCategory::Materials, "背纸");
        ASSERT_GE(backing, 0);
        const bool charged = QString(included) == "No";
        EXPECT_EQ(f().CheCL.at(backing).isEnabled(), charged) << included;
        EXPECT_EQ(f().txtCLD.at(backing).text() != "0.00", charged) << included;
        EXPECT_EQ(recordsOf("原材料").filter("@瓦楞纸@").size(), charged ? 1 : 0) << included;
    }
}

TEST_F(CostPanelsTest, ARowsButtonAsksForTheReferencePricesOfItsItem)
{
    open();
    fillFullPackagingJob();
    calculate();
    inputs.calls.clear();
    quotation->raise(f().CmdCLSel.at(0), UserEvent::Click);
    quotation->raise(f().CmdGJSel.at(rowOf(CostCategory::Finishing, "上光油")), UserEvent::Click);
    EXPECT_EQ(inputs.calls, (QStringList{"ShowReferencePrices:纸张", "ShowReferencePrices:上光油"}));
}

TEST_F(CostPanelsTest, AnEmptyPrepressListHidesItsRowAndCountsNothing)
{
    open();
    fillFullPackagingJob();
    calculate();
    ASSERT_GT(panel(CostCategory::Prepress).sum(), 0.0);
    f().StrComYJ[JobCombo::Prepress].setText("不计");
    f().StrComYJ[JobCombo::Proofing].setText("不计");
    calculate();
    EXPECT_EQ(f().CheYQ.size(), 1);
    EXPECT_FALSE(f().CheYQ.at(0).isVisible());
    EXPECT_FALSE(f().txtYQD.at(0).isVisible());
    EXPECT_FALSE(f().FraTitle[CostCategory::Prepress].isVisible());
    EXPECT_EQ(panel(CostCategory::Prepress).sum(), 0.0);
    EXPECT_TRUE(recordsOf("印前").isEmpty());
}

} // namespace
