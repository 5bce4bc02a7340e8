#include "book/widgets/frm_nx_input.h"
#include "quotation/widgets/form_view.h"
#include "quotation/widgets/frm_tarvex.h"
#include "quotation_fixture.h"
#include "support/keyboard_driver.h"
#include "support/modal_window.h"
#include "support/window_driver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTabBar>
#include <QTableView>
#include <QTest>

#include "sample_jobs.h"

using namespace tarvex;
using tarvex::testing::KeyboardRow;

namespace {

class QuotationKeysTest : public tarvex::testing::QuotationFixture, public tarvex::testing::WindowDriver<FrmTarvex> {
  protected:
    // The window as the clerk finds it; for a book, with the default book handed over by the
    // book window (imposed together, its colours chosen).
    FrmTarvex& openFor(bool book)
    {
        if (!book) {
            FrmTarvex& w = openWindow(context, &popups);
            tarvex::testing::activate(w);
            return w;
        }
        installBookWindow(context);
        FrmTarvex& w = openWindow(context, &popups);
        tarvex::testing::activate(w);
        tarvex::testing::NextModalWindow bookWindow([](QWidget& bookForm) {
            for (const char* name : {"CmdTest", "LabColorB", "labSok_0", "labColorOk"}) {
                QWidget* label = bookForm.findChild<QWidget*>(QString::fromLatin1(name));
                QTest::mousePress(label, Qt::LeftButton);
                QTest::mouseRelease(label, Qt::LeftButton, {}, label->rect().center());
            }
            QTest::mouseClick(bookForm.findChild<QWidget*>(QStringLiteral("CmdNoOk")), Qt::LeftButton);
        });
        QWidget* bookPicture = find("ImgBook_1");
        QTest::mousePress(bookPicture, Qt::LeftButton);
        QTest::mouseRelease(bookPicture, Qt::LeftButton, {}, bookPicture->rect().center());
        EXPECT_TRUE(bookWindow.acted());
        tarvex::testing::activate(w);
        return w;
    }
    // Chooses a kind with the keyboard: the list opened with F4, its entries walked with the
    // arrow keys, the kind taken with Enter. The focus stays on the list.
    void chooseKind(const QString& listName, const QString& kind)
    {
        auto* list = find<QComboBox>(listName);
        list->setFocus(Qt::TabFocusReason);
        tarvex::testing::press(*window, Qt::Key_F4);
        QAbstractItemView* entries = list->view();
        ASSERT_TRUE(entries->isVisible());
        const int wanted = list->findText(kind);
        ASSERT_GE(wanted, 0) << kind.toStdString();
        for (int i = 0; i < list->count() && entries->currentIndex().row() != wanted; ++i)
            QTest::keyClick(entries, entries->currentIndex().row() < wanted ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(entries, Qt::Key_Return);
        // The desktop hands the window its focus back once the list has closed.
        tarvex::testing::activate(*window);
        EXPECT_EQ(list->currentText(), kind);
        EXPECT_EQ(tarvex::testing::focusName(), listName);
    }
    // Tab from the focus until it reaches `name`: the controls on the way, `name` last.
    static QStringList tabTo(QWidget& window, const QString& name)
    {
        QStringList stops;
        for (int i = 0; i < 40 && tarvex::testing::focusName() != name; ++i) {
            tarvex::testing::press(window, Qt::Key_Tab);
            stops << tarvex::testing::focusName();
        }
        return stops;
    }
};

} // namespace

// The quotation window presses no button on Enter and stays on Escape; Tab reads its job
// inputs row by row, the paper rows before the finishing boxes below them.
TEST_F(QuotationKeysTest, TheQuotationWindowTakesEnterEscapeAndTabAsItsLayoutReads)
{
    tarvex::testing::checkKeyboard(
        {"frmTarvex",
         [this] { return std::make_unique<FrmTarvex>(context, &popups); },
         {},
         "StrComYStype",
         {"StrComYStype", "strTxtYS_0", "StrComYJ_2", "StrComYJ_3", "strTxtYS_1", "strTxtYS_2",
          "strTxtYS_3",   "CheCTP",     "StrComYJ_0", "StrComYJ_1", "labSelKF",   "strTxtYSpS_0",
          "strTxtYSpS_2", "StrComCL_0", "strCheYT",   "strChe_0",   "strChe_1",   "SSTab1",
          "ImgBook_1",    "ImgPB_1",    "ImgAcc_1",   "ImgminPc"},
         false,
         {}});
}

// The rows a calculation makes take the Tab order of where they stand, and their buttons take
// Enter when they have the focus.
TEST_F(QuotationKeysTest, TheRowsOfACalculationAreReadRowByRow)
{
    FrmTarvex& w = openWindow(context, &popups);
    tarvex::testing::activate(w);
    TarvexForm& f = w.logic().form();
    samples::fillPackagingJob(f);
    f.StrSeetGG[SheetSize::Paper].addItem("1092*787");
    f.StrSeetGG[SheetSize::Paper].setListIndex(0);
    w.logic().shell().MarkChanged();
    auto* done = find<QLabel>("LabInputOK");
    QTest::mousePress(done, Qt::LeftButton);
    QTest::mouseRelease(done, Qt::LeftButton);
    QApplication::processEvents();
    find<TabControlWidget>("SSTab1")->tabBar()->setCurrentIndex(int(QuoteTab::Finishing));
    QStringList rows;
    for (int row = 0; row < 7; ++row)
        for (const char* box : {"CheGJ", "txtGJA", "txtGJB", "txtGJC", "txtGJD", "CmdGJSel"})
            rows << QStringLiteral("%1_%2").arg(QLatin1StringView(box)).arg(row);
    // The last row, "其它", has no quantity or price of its own; then the tab bar and its page.
    rows << "CheGJ_7"
         << "txtGJD_7"
         << "SSTab1"
         << "ImgminPc"
         << "SSTab1";
    EXPECT_EQ(tarvex::testing::tabStops(*find("CheGJ_0")).join(' ').toStdString(), rows.join(' ').toStdString());

    // Enter on a row's focused reference-price button opens its prices, as a click does; Escape
    // in their grid closes it.
    tarvex::testing::checkEnterOnFocusedButton(w, "CmdGJSel_0");
    auto* prices = find<QTableView>("GridAll");
    ASSERT_TRUE(prices->isVisible()) << prompts.shownTexts().join('\n').toStdString();
    prices->setFocus(Qt::TabFocusReason);
    tarvex::testing::press(w, Qt::Key_Escape);
    EXPECT_FALSE(prices->isVisible());
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(QApplication::focusWidget()->isVisible());
}

// 完  成, reached by Tab and pressed with Space or Enter, quotes the job as a click on it does.
TEST_F(QuotationKeysTest, DoneTakesSpaceAndEnterAsAClick)
{
    FrmTarvex& w = openWindow(context, &popups);
    tarvex::testing::activate(w);
    TarvexForm& f = w.logic().form();
    samples::fillPackagingJob(f);
    f.StrSeetGG[SheetSize::Paper].addItem("1092*787");
    f.StrSeetGG[SheetSize::Paper].setListIndex(0);
    enum class Way { Mouse, Space, Enter };
    QStringList quotes;
    for (const Way way : {Way::Mouse, Way::Space, Way::Enter}) {
        SCOPED_TRACE(int(way));
        find<TabControlWidget>("SSTab1")->tabBar()->setCurrentIndex(int(QuoteTab::Input));
        w.logic().shell().MarkChanged();
        f.QuoteItems.clear();
        auto* done = find<QLabel>("LabInputOK");
        ASSERT_TRUE(done->isEnabled() && done->isVisible());
        if (way == Way::Mouse) {
            QTest::mousePress(done, Qt::LeftButton);
            QTest::mouseRelease(done, Qt::LeftButton);
        } else {
            for (int i = 0; i < 60 && tarvex::testing::focusName() != "LabInputOK"; ++i)
                tarvex::testing::press(w, Qt::Key_Tab);
            ASSERT_EQ(tarvex::testing::focusName(), "LabInputOK");
            tarvex::testing::press(w, way == Way::Space ? Qt::Key_Space : Qt::Key_Return);
        }
        QApplication::processEvents();
        EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
        quotes << f.QuoteItems.join('\n') + "\n" + f.labLadPrice.caption();
    }
    EXPECT_FALSE(f.QuoteItems.isEmpty());
    EXPECT_EQ(quotes.value(1).toStdString(), quotes.value(0).toStdString());
    EXPECT_EQ(quotes.value(2).toStdString(), quotes.value(0).toStdString());
}

// Every record grid from the keyboard: a kind chosen opens its grid, Tab reaches it after the
// boxes of the list's own row, the arrow keys move the highlight and take nothing; Space takes
// the highlighted record as a click does and leaves the grid open, Enter takes it and closes the
// grid, Escape closes it taking nothing more. The focus goes on to the next control below.
TEST_F(QuotationKeysTest, ARecordGridIsTakenWithSpaceAndEnterAndClosedWithEscape)
{
    const struct {
        const char* name;
        bool book;
        std::vector<Qt::Key> keys; // in the grid, in turn
        int taken;                 // the grid row whose record the paper boxes hold; 0 for none
        const char* focusAfter;    // VewFixGrid: the grid is still open
    } cases[] = {
        {"Space", false, {Qt::Key_Down, Qt::Key_Space}, 2, "VewFixGrid"},
        {"Enter", false, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, 3, "StrComCL_1"},
        {"Escape after Space", false, {Qt::Key_Space, Qt::Key_Down, Qt::Key_Escape}, 1, "StrComCL_1"},
        {"book cover, Enter", true, {Qt::Key_Down, Qt::Key_Enter}, 2, "StrComCL_2"},
        {"book cover, Escape", true, {Qt::Key_Down, Qt::Key_Escape}, 0, "strCheYT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.clear();
        FrmTarvex& w = openFor(c.book);
        chooseKind("StrComCL_0", "白卡纸");
        auto* grid = find<QTableView>("VewFixGrid");
        ASSERT_TRUE(grid->isVisible());
        const QStringList boxes = {"strTxtSeet_0", "strTxtSeet_1", "strTxtSeet_3", "strTxtSeet_4",
                                   "strTxtSeet_5", "strTxtSeet_6", "strTxtSeet_7"};
        EXPECT_EQ(tabTo(w, "VewFixGrid").join(' ').toStdString(), (boxes.join(' ') + " VewFixGrid").toStdString());
        for (const Qt::Key key : c.keys) {
            tarvex::testing::press(w, key);
            // The highlight is on the row an arrow key moved to, the row Space or Enter takes.
            if (key == Qt::Key_Down) {
                QSet<int> highlighted;
                for (const QModelIndex& cell : grid->selectionModel()->selectedIndexes())
                    highlighted << cell.row();
                EXPECT_EQ(highlighted, QSet<int>{grid->currentIndex().row()});
            }
        }
        QApplication::processEvents();
        EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();

        // Category, brand, grammage and spoilage, as the grid shows them (the boxes show the
        // prices as figures of their own).
        QStringList held;
        QStringList record{"", "", "", "0"};
        const int columns[] = {3, 4, 6, 10};
        for (int i = 0; i < 4; ++i) {
            held << find<QLineEdit>(boxes.at(i))->text();
            if (c.taken > 0) record[i] = grid->model()->index(c.taken, columns[i]).data().toString();
        }
        EXPECT_EQ(held.join('|').toStdString(), record.join('|').toStdString());
        EXPECT_EQ(grid->isVisible(), QString::fromLatin1(c.focusAfter) == "VewFixGrid");
        EXPECT_EQ(tarvex::testing::focusName().toStdString(), c.focusAfter);
        window.reset();
    }
}

// While a record grid is open, Tab and Shift+Tab never stop on a control it covers: from the
// grid the focus goes on to 完  成 beside it, and back to the grid and the boxes above it. Once
// the grid is closed, Tab reaches the finishing boxes it covered.
TEST_F(QuotationKeysTest, TabPassesOverWhatAnOpenRecordGridCovers)
{
    FrmTarvex& w = openFor(false);
    chooseKind("StrComCL_0", "白卡纸");
    tabTo(w, "VewFixGrid");
    tarvex::testing::press(w, Qt::Key_Space);
    QStringList stops;
    tarvex::testing::press(w, Qt::Key_Tab);
    stops << tarvex::testing::focusName();
    for (int i = 0; i < 2; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        stops << tarvex::testing::focusName();
    }
    EXPECT_EQ(stops.join(' ').toStdString(), "LabInputOK VewFixGrid strTxtSeet_7");
    EXPECT_TRUE(find("VewFixGrid")->isVisible());

    tabTo(w, "VewFixGrid");
    tarvex::testing::press(w, Qt::Key_Escape);
    EXPECT_FALSE(find("VewFixGrid")->isVisible());
    EXPECT_EQ(tabTo(w, "strChe_1").join(' ').toStdString(), "StrComCL_2 StrComCL_3 strCheYT strChe_0 strChe_1");
}
