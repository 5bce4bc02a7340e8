#include "quotation/widgets/form_view.h"
#include "quotation/widgets/frm_tarvex.h"
#include "quotation_fixture.h"
#include "support/keyboard_driver.h"
#include "support/window_driver.h"

#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <QTest>

#include "sample_jobs.h"

using namespace tarvex;
using tarvex::testing::KeyboardRow;

namespace {

class QuotationKeysTest : public tarvex::testing::QuotationFixture, public tarvex::testing::WindowDriver<FrmTarvex> {};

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
         false});
}

// The rows a calculation makes take the Tab order of where they stand.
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
