#include "cost_panels_fixture.h"
#include "quotation/widgets/form_view.h"
#include "quotation/widgets/frm_tarvex.h"
#include "recording_printer.h"
#include "support/waits.h"
#include "support/window_driver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabBar>
#include <QTest>
#include <QTimer>

using namespace tarvex;

namespace {

class CostPanelWidgetsTest : public tarvex::testing::QuotationFixture, public tarvex::testing::WindowDriver<FrmTarvex> {
  protected:
    TarvexForm& f() { return window->logic().form(); }
    // The sample packaging job entered and Done clicked.
    void quoteSampleJob()
    {
        openWindow(context, &popups);
        // Focus moves only in the active window.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), tarvex::testing::kHangMs));
        samples::fillPackagingJob(f());
        f().StrSeetGG[SheetSize::Paper].addItem("1092*787");
        f().StrSeetGG[SheetSize::Paper].setListIndex(0);
        window->logic().shell().MarkChanged();
        auto* done = find<QLabel>("LabInputOK");
        QTest::mousePress(done, Qt::LeftButton);
        QTest::mouseRelease(done, Qt::LeftButton);
    }
    void selectTab(QuoteTab tab) { find<TabControlWidget>("SSTab1")->tabBar()->setCurrentIndex(int(tab)); }
    static void retype(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
};

TEST_F(CostPanelWidgetsTest, TheRowsOfACalculationAreWidgetsThatTakeTheUsersEdits)
{
    quoteSampleJob();
    ASSERT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    ASSERT_TRUE(find<TabControlWidget>("SSTab1")->tabBar()->isTabEnabled(int(QuoteTab::Printing)));
    selectTab(QuoteTab::Printing);
    EXPECT_EQ(find<QCheckBox>("CheYS_2")->text(), "专色印");
    EXPECT_EQ(find<QLineEdit>("txtYSD_2")->text(), "180.60");
    EXPECT_TRUE(visible("txtYSD_2"));
    EXPECT_EQ(find("CheYS_2")->geometry().top(), f().CheYS.at(2).top() / 15);
    EXPECT_EQ(find<QLineEdit>("TxtYSopen_0")->text(), f().TxtYSopen[StartupRow::Fee].text());
    EXPECT_TRUE(find<QLabel>("LabStyleSum_2")->text().startsWith("印刷费用合计:"));

    // A unit price typed and left is formatted; the amount and the sum follow at once.
    selectTab(QuoteTab::Finishing);
    const int gluing = int(f().CheGJ.size()) - 2; // 粘盒, before 其它
    ASSERT_EQ(f().CheGJ.at(gluing).caption(), "粘盒");
    auto* price = find<QLineEdit>(QStringLiteral("txtGJC_%1").arg(gluing));
    retype(price, "450");
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("txtGJD_%1").arg(gluing))->text(), "450.00");
    find<QLineEdit>(QStringLiteral("txtGJA_%1").arg(gluing))->setFocus();
    EXPECT_EQ(price->text(), "450.00");
    EXPECT_EQ(find<QLabel>("LabStyleSum_3")->text(), f().LabStyleSum[CostCategory::Finishing].caption());

    // Unticked, the row's boxes go.
    QTest::mouseClick(find<QCheckBox>(QStringLiteral("CheGJ_%1").arg(gluing)), Qt::LeftButton, Qt::NoModifier,
                      QPoint(5, 10));
    EXPECT_FALSE(f().CheGJ.at(gluing).isTicked());
    EXPECT_FALSE(visible(QStringLiteral("txtGJC_%1").arg(gluing)));
    EXPECT_TRUE(f().CancelledItems.contains("粘盒-项目被取消"));
    EXPECT_TRUE(find<QLabel>("StatusBar2_0")->text().contains("合计金额(元):"));

    // Calculated again, the rows come back on the widgets of the last ones, bound anew.
    window->logic().shell().MarkChanged();
    auto* done = find<QLabel>("LabInputOK");
    QTest::mousePress(done, Qt::LeftButton);
    QTest::mouseRelease(done, Qt::LeftButton);
    selectTab(QuoteTab::Finishing);
    EXPECT_TRUE(find<QCheckBox>(QStringLiteral("CheGJ_%1").arg(gluing))->isChecked());
    EXPECT_TRUE(visible(QStringLiteral("txtGJC_%1").arg(gluing)));
    retype(find<QLineEdit>(QStringLiteral("txtGJC_%1").arg(gluing)), "500");
    EXPECT_EQ(f().txtGJC.at(gluing).text(), "500");
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("txtGJD_%1").arg(gluing))->text(), "500.00");
}

TEST_F(CostPanelWidgetsTest, AMaterialRowKeepsTheKindItWasPricedWithAndOneRecord)
{
    quoteSampleJob();
    selectTab(QuoteTab::Materials);
    auto* kind = find<QLineEdit>("txtCLE_0");
    const QString priced = kind->text();
    ASSERT_FALSE(priced.isEmpty());
    // The kind names the row's record: typing over it would leave the record behind.
    retype(kind, "X");
    EXPECT_EQ(f().txtCLE.at(0).text(), priced);

    retype(find<QLineEdit>("txtCLC_0"), "3");
    const QStringList paperRecords = f().QuoteItems.filter(QRegularExpression("^原材料@.*@0$"));
    ASSERT_EQ(paperRecords.size(), 1) << paperRecords.join('\n').toStdString();
    EXPECT_TRUE(paperRecords.first().startsWith("原材料@" + priced + "@"));
}

TEST_F(CostPanelWidgetsTest, AThinMarginBlinksAndLongListsScroll)
{
    quoteSampleJob();
    auto* blink = window->findChild<QTimer*>("Timer3");
    ASSERT_NE(blink, nullptr);
    EXPECT_EQ(blink->interval(), 500);
    EXPECT_FALSE(blink->isActive()); // the sample job's margin is comfortable
    CostPanels& panels = window->logic().costPanels();
    panels.panel(CostCategory::Materials).setSum(100000);
    panels.SumQuotation();
    EXPECT_TRUE(blink->isActive());

    // Twenty printing rows do not fit the page: it scrolls to the last one.
    f().InputsChanged = true;
    QStringList names;
    for (int i = 0; i < 20; ++i)
        names << QStringLiteral("项目%1").arg(i);
    panels.panel(CostCategory::Printing).fillRows(names, false, [](const QString&) {
        return costRows::AmountResult();
    });
    selectTab(QuoteTab::Printing);
    QApplication::processEvents();
    QWidget* page = find("SSTab1Tab_3");
    auto* area = qobject_cast<QScrollArea*>(page->parentWidget()->parentWidget()->parentWidget());
    ASSERT_NE(area, nullptr);
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
    QWidget* last = find("CheYS_19");
    EXPECT_EQ(last->parentWidget(), page);
    EXPECT_LE(last->geometry().bottom(), page->height());
    // The first row stands where it is placed, counted from the tab control's top.
    EXPECT_EQ(find("CheYS_0")->mapTo(find("SSTab1"), QPoint(0, 0)).y(), 970 / 15);
}

} // namespace

TEST_F(CostPanelWidgetsTest, DoneStopsAtAPriceNoPriceCanBeAndNamesTheCellToMend)
{
    // Another program writes the library while the window is open: a money column of ours
    // takes a REAL below 0 or infinite (a NaN it stores as NULL, which the column refuses).
    const QString tool = QStringLiteral("other-tool");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), tool);
        db.setDatabaseName(library);
        ASSERT_TRUE(db.open());
    }
    const struct {
        const char* table;
        const char* column;
        QVariant figure;
        const char* message;
    } cases[] = {
        {"A_YQsj_QZ", "包装类(元)", -800,
         "定价标准库“设计制作”表(A_YQsj_QZ)中“设计、默认执行”一行的“包装类(元)”是“-800”,不能小于0。"},
        {"A_BCfL_QZ", "元/P(16开)", std::numeric_limits<double>::infinity(),
         "定价标准库“菲林”表(A_BCfL_QZ)中第一行的“元/P(16开)”是“inf”,不是数字。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        QSqlQuery query(QSqlDatabase::database(tool));
        const QString column = QStringLiteral("[%1]").arg(QString::fromUtf8(c.column));
        const QString table = QStringLiteral("[%1]").arg(QString::fromUtf8(c.table));
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT rowid, %1 FROM %2").arg(column, table)));
        std::vector<std::pair<QVariant, QVariant>> kept;
        while (query.next())
            kept.emplace_back(query.value(0), query.value(1));
        ASSERT_TRUE(query.prepare(QStringLiteral("UPDATE %1 SET %2 = ?").arg(table, column)));
        query.addBindValue(c.figure);
        ASSERT_TRUE(query.exec());

        prompts.clear();
        quoteSampleJob();
        ASSERT_EQ(prompts.shown().size(), 1u) << prompts.shownTexts().join('\n').toStdString();
        EXPECT_EQ(prompts.last().text, QString::fromUtf8(c.message) + "计算已停止,请在定价标准库中改正这个价格。");
        EXPECT_EQ(prompts.last().title, "提示");
        EXPECT_EQ(prompts.last().icon, PromptIcon::Critical);
        // Nothing of the job is priced: no result to look at, no line to print.
        for (QuoteTab tab : {QuoteTab::Materials, QuoteTab::Prepress, QuoteTab::Profit})
            EXPECT_FALSE(find<TabControlWidget>("SSTab1")->tabBar()->isTabEnabled(int(tab)));
        EXPECT_TRUE(f().QuoteItems.isEmpty());
        // Nor a total of the rows priced before the stop, nor a half-filled panel.
        EXPECT_EQ(find<TabControlWidget>("SSTab1")->tabBar()->currentIndex(), int(QuoteTab::Input));
        EXPECT_FALSE(visible("labLadPrice"));
        EXPECT_FALSE(find<QLabel>("StatusBar2_0")->text().contains("合计金额"));

        for (const auto& [rowid, value] : kept) {
            ASSERT_TRUE(query.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(table, column)));
            query.addBindValue(value);
            query.addBindValue(rowid);
            ASSERT_TRUE(query.exec());
        }
        window.reset();
    }
    QSqlDatabase::removeDatabase(tool);
}

TEST_F(CostPanelWidgetsTest, ARefusedFeeOrFreeAmountGoesBackToTheLastOneTakenSelected)
{
    quoteSampleJob();
    ASSERT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();

    // The free row of the finishing panel takes 1500; a minus sign typed over it is no figure a
    // clerk writes, and is refused at once.
    selectTab(QuoteTab::Finishing);
    const int other = int(f().CheGJ.size()) - 1;
    ASSERT_EQ(f().CheGJ.at(other).caption(), "其它");
    auto* free = find<QLineEdit>(QStringLiteral("txtGJD_%1").arg(other));
    retype(free, "1500");
    const QString finishingSum = find<QLabel>("LabStyleSum_3")->text();
    const QString record = "后加工@其它@0@@0.00@1500@" + QString::number(other);
    ASSERT_TRUE(f().QuoteItems.contains(record));
    retype(free, "-");
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, "非法字符,请重新输入    ");
    EXPECT_EQ(free->text(), "1500");
    EXPECT_EQ(free->selectedText(), "1500");
    EXPECT_EQ(find<QLabel>("LabStyleSum_3")->text(), finishingSum);
    EXPECT_TRUE(f().QuoteItems.contains(record));

    // The start-up fee the same: typed key by key through "1," it takes 1,200; an exponent typed
    // after it is refused at once.
    selectTab(QuoteTab::Printing);
    auto* fee = find<QLineEdit>("TxtYSopen_0");
    prompts.clear();
    retype(fee, "1,200");
    EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    EXPECT_EQ(fee->text(), "1,200");
    EXPECT_TRUE(f().QuoteItems.contains("印刷@印刷开机费@0@0@0@1200@0"));
    const QString printingSum = find<QLabel>("LabStyleSum_2")->text();
    QTest::keyClick(fee, Qt::Key_End);
    QTest::keyClicks(fee, "e");
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, "非法字符,请重新输入    ");
    EXPECT_EQ(fee->text(), "1,200");
    EXPECT_EQ(fee->selectedText(), "1,200");
    EXPECT_EQ(find<QLabel>("LabStyleSum_2")->text(), printingSum);

    // Backspaced to empty, past the comma, without a word: the fee counts as 0 on the way.
    QTest::keyClick(fee, Qt::Key_End);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(fee, Qt::Key_Backspace);
    EXPECT_EQ(fee->text(), "");
    EXPECT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(f().QuoteItems.contains("印刷@印刷开机费@0@0@0@0@0"));
    QTest::keyClicks(fee, "750");
    EXPECT_EQ(fee->text(), "750");
    EXPECT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(f().QuoteItems.contains("印刷@印刷开机费@0@0@0@750@0"));
}

// A comma typed where the point belongs ("12,5" for 12.5) is on its way to "12,500" while the
// box is being typed into, and counts as 0 then; Tab or a click away leaves it no figure the
// clerk meant: refused, the box back at its figure, the focus back in it, its text selected.
TEST_F(CostPanelWidgetsTest, AFigureLeftHalfTypedIsRefusedAndTheBoxTakesTheFocusBack)
{
    quoteSampleJob();
    ASSERT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    selectTab(QuoteTab::Printing);
    auto* quantity = find<QLineEdit>("txtYSA_0");
    auto* amount = find<QLineEdit>("txtYSD_0");
    // Typed key by key, "12" is a figure the box takes on the way.
    retype(quantity, "12");
    const QString heldAmount = amount->text();
    const QString printingSum = find<QLabel>("LabStyleSum_2")->text();

    QTest::keyClicks(quantity, ",5");
    EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    EXPECT_EQ(amount->text(), "0.00");
    QTest::keyClick(quantity, Qt::Key_Tab);
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, "非法字符,请重新输入    ");
    EXPECT_EQ(quantity->text(), "12");
    EXPECT_EQ(amount->text(), heldAmount);
    EXPECT_EQ(find<QLabel>("LabStyleSum_2")->text(), printingSum);
    EXPECT_TRUE(tarvex::testing::waitUntil([&] { return quantity->hasFocus() && quantity->selectedText() == "12"; }));

    // Typed on to a figure, it is taken and Tab moves on.
    prompts.clear();
    QTest::keyClicks(quantity, "12,500");
    QTest::keyClick(quantity, Qt::Key_Tab);
    EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    EXPECT_EQ(quantity->text(), "12,500");
    EXPECT_FALSE(quantity->hasFocus());
    EXPECT_NE(amount->text(), heldAmount);

    // The unit price left by a click on another box, the same; pasted whole, it goes back to
    // the price it held.
    auto* price = find<QLineEdit>("txtYSC_0");
    const QString heldPrice = price->text();
    price->setFocus();
    price->selectAll();
    price->insert("2,29");
    EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    QTest::mouseClick(quantity, Qt::LeftButton);
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(price->text(), heldPrice);
    EXPECT_TRUE(tarvex::testing::waitUntil([&] { return price->hasFocus(); }));
}

// 打印清单 in the menu bar takes no focus: a box still being typed into is never left. The
// command settles it first as leaving it would, so a figure half typed, which counted as 0, is
// refused with its message, the box back at the figure it took, and no list goes to the printer.
TEST_F(CostPanelWidgetsTest, PrintingTheListSettlesTheBoxBeingTypedIntoFirst)
{
    std::vector<tarvex::testing::RecordingPrinter::Call> printed;
    tarvex::testing::installRecordingPrinter(loader, printed);
    quoteSampleJob();
    ASSERT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    const int other = int(f().CheGJ.size()) - 1;
    ASSERT_EQ(f().CheGJ.at(other).caption(), "其它");
    selectTab(QuoteTab::Finishing);
    retype(find<QLineEdit>(QStringLiteral("txtGJD_%1").arg(other)), "1500");

    const struct {
        QuoteTab tab;
        QString box;
    } boxes[] = {{QuoteTab::Printing, "txtYSA_0"},
                 {QuoteTab::Printing, "txtYSC_0"},
                 {QuoteTab::Finishing, QStringLiteral("txtGJD_%1").arg(other)},
                 {QuoteTab::Printing, "TxtYSopen_0"}};
    QAction* print = window->view().action(f().modFrint);
    ASSERT_NE(print, nullptr);
    for (const auto& b : boxes) {
        for (const char* typed : {"12,5", "1,"}) {
            SCOPED_TRACE(b.box.toStdString() + " \"" + typed + "\"");
            selectTab(b.tab);
            auto* box = find<QLineEdit>(b.box);
            box->setFocus();
            const QString held = box->text();
            // Typed key by key, the box takes the digits before the comma on the way.
            const QString settled = QString::fromUtf8(typed).section(u',', 0, 0);
            retype(box, settled);
            const QString total = f().StatusBar2[StatusPanel::First].caption();
            QTest::keyClicks(box, QString::fromUtf8(typed).mid(settled.size()));
            ASSERT_EQ(box->text(), QString::fromUtf8(typed));
            ASSERT_TRUE(box->hasFocus());
            EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
            EXPECT_NE(f().StatusBar2[StatusPanel::First].caption(), total) << "counted as 0 while typed";

            print->trigger();
            ASSERT_EQ(prompts.shown().size(), 1u);
            EXPECT_EQ(prompts.last().text, "非法字符,请重新输入    ");
            EXPECT_EQ(box->text(), settled);
            EXPECT_EQ(f().StatusBar2[StatusPanel::First].caption(), total);
            EXPECT_TRUE(printed.empty());
            retype(box, held);
            prompts.clear();
        }
    }

    // A figure typed whole is printed as it shows, the totals with it.
    auto* fee = find<QLineEdit>("TxtYSopen_0");
    selectTab(QuoteTab::Printing);
    retype(fee, "1,200");
    print->trigger();
    EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_TRUE(printed[0].lines.contains("印刷@印刷开机费@0@0@0@1200@0"));
}

// Typed with the keys after Done, the embossing area and a spot-UV area in the finish's box take the
// result away and offer Done again, which prices them; a key that makes no figure is refused as typed.
TEST_F(CostPanelWidgetsTest, AnAreaTypedWithTheKeysAfterDoneIsPricedByTheNextDone)
{
    quoteSampleJob();
    ASSERT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    QTabBar* tabs = find<TabControlWidget>("SSTab1")->tabBar();
    auto* done = find<QLabel>("LabInputOK");
    const auto pressDone = [done] {
        QTest::mousePress(done, Qt::LeftButton);
        QTest::mouseRelease(done, Qt::LeftButton);
    };
    const auto formeAmount = [this] {
        for (int i = 0; i < f().CheBC.size(); ++i)
            if (f().CheBC.at(i).caption() == "压凸版") return f().txtBCD.at(i).text();
        return QString();
    };
    ASSERT_EQ(formeAmount(), "60.00");

    selectTab(QuoteTab::Input);
    auto* area = find<QLineEdit>("strTxtYT");
    retype(area, "800");
    EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    EXPECT_FALSE(tabs->isTabEnabled(int(QuoteTab::Materials)));
    EXPECT_TRUE(done->isEnabled());
    QTest::keyClick(area, Qt::Key_Tab);
    EXPECT_FALSE(area->hasFocus());
    pressDone();
    EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    EXPECT_TRUE(tabs->isTabEnabled(int(QuoteTab::Materials)));
    EXPECT_EQ(formeAmount(), "800.00");

    // Spot UV chosen from the finish's list, its area typed where the kind showed.
    selectTab(QuoteTab::Input);
    auto* finish = find<QComboBox>("StrComGy");
    ASSERT_TRUE(finish->isEditable());
    const int spotUv = finish->findText("局部UV");
    ASSERT_GE(spotUv, 0);
    finish->setCurrentIndex(spotUv);
    emit finish->activated(spotUv);
    EXPECT_EQ(finish->currentText(), "");
    finish->setFocus();
    QTest::keyClicks(finish->lineEdit(), "10");
    pressDone();
    EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    const QString priced = f().StatusBar2[StatusPanel::First].caption();
    ASSERT_TRUE(tabs->isTabEnabled(int(QuoteTab::Materials)));

    selectTab(QuoteTab::Input);
    finish->setFocus();
    finish->lineEdit()->selectAll();
    QTest::keyClicks(finish->lineEdit(), "8o");
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, "非法字符,请重新输入    ");
    prompts.clear();
    finish->lineEdit()->selectAll();
    QTest::keyClicks(finish->lineEdit(), "800");
    EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    EXPECT_FALSE(tabs->isTabEnabled(int(QuoteTab::Materials)));
    pressDone();
    EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    EXPECT_TRUE(tabs->isTabEnabled(int(QuoteTab::Materials)));
    EXPECT_NE(f().StatusBar2[StatusPanel::First].caption(), priced);
}
