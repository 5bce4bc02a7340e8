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
    tarvex::testing::checkKeyboard({"frmTarvex",
                                    [this] { return std::make_unique<FrmTarvex>(context, &popups); },
                                    {},
                                    "StrComYStype",
                                    {"StrComYStype", "strTxtYS_0", "StrComYJ_2", "StrComYJ_3", "strTxtYS_1",
                                     "strTxtYS_2", "strTxtYS_3", "CheCTP", "StrComYJ_0", "StrComYJ_1", "strTxtYSpS_0",
                                     "strTxtYSpS_2", "StrComCL_0", "strCheYT", "strChe_0", "strChe_1", "SSTab1"},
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
         << "SSTab1";
    EXPECT_EQ(tarvex::testing::tabStops(*find("CheGJ_0")).join(' ').toStdString(), rows.join(' ').toStdString());
}
