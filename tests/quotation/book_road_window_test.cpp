#include "book/widgets/frm_nx_input.h"
#include "quotation/cost_panels.h"
#include "quotation/widgets/form_view.h"
#include "quotation/widgets/frm_tarvex.h"
#include "quotation_fixture.h"
#include "sample_book.h"
#include "support/modal_window.h"
#include "support/window_driver.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

using namespace tarvex;

namespace {

// The quotation window with the program's own book window, both driven through their widgets.
class BookRoadTest : public tarvex::testing::QuotationFixture, public tarvex::testing::WindowDriver<FrmTarvex> {
  protected:
    // A label-button pressed and released over itself.
    static void press(QWidget& root, const char* name)
    {
        QWidget* label = root.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        QTest::mousePress(label, Qt::LeftButton);
        QTest::mouseRelease(label, Qt::LeftButton, {}, label->rect().center());
    }
};

TEST_F(BookRoadTest, TheBookWindowHandsItsBookToTheQuotationWindow)
{
    installBookWindow(context);
    openWindow(context, &popups);

    // In the book window: the default book imposed together, its colours, "完 成".
    tarvex::testing::NextModalWindow book([](QWidget& window) {
        for (const char* label : {"CmdTest", "LabColorB", "labSok_0", "labColorOk"})
            press(window, label);
        QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("CmdNoOk")), Qt::LeftButton);
    });
    press(*window, "ImgBook_1");
    EXPECT_TRUE(book.acted());
    ASSERT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('|').toStdString();

    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(context.startup.BookFormLoaded);
    QLineEdit* quantity = find<QLineEdit>("strTxtYS_0");
    EXPECT_EQ(quantity->text(), "10000");
    EXPECT_TRUE(quantity->isReadOnly());
    EXPECT_EQ(find<QLineEdit>("strTxtYS_1")->text(), "4");
    EXPECT_EQ(find<QLineEdit>("strTxtFNx_0")->text(), "16");
    EXPECT_EQ(find<QLineEdit>("strTxtFNx_1")->text(), "2");
    EXPECT_EQ(find<QLineEdit>("strTxtYSpS_0")->text(), "16");

    // 包装计算 unloads the book window and frees the inputs.
    press(*window, "ImgBox_1");
    EXPECT_FALSE(context.startup.BookFormLoaded);
    EXPECT_FALSE(quantity->isReadOnly());
}

TEST_F(BookRoadTest, LeftoverPagesOnAnEighthSheetArePricedOnTheirOwnPress)
{
    installBookWindow(context);
    openWindow(context, &popups);

    // 36 pages imposed apart: 32 on two 对开 sheets, the 4 left over on an 八开 sheet of their own.
    tarvex::testing::NextModalWindow book([](QWidget& window) {
        window.findChild<QRadioButton*>(QStringLiteral("Option1_1"))->click();
        QLineEdit* pages = window.findChild<QLineEdit*>(QStringLiteral("txtBookInput_0"));
        pages->selectAll();
        QTest::keyClicks(pages, QStringLiteral("36"));
        press(window, "CmdTest");
        QRadioButton* eighth = window.findChild<QRadioButton*>(QStringLiteral("OptSel_2"));
        ASSERT_NE(eighth, nullptr);
        EXPECT_EQ(eighth->text(), "剩余页码用 八 开机印刷 ");
        eighth->click();
        for (const char* label : {"LabColorA", "labSok_3", "LabColorB", "labSok_0", "labSok_2", "labColorOk"})
            press(window, label);
        QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("CmdNoOk")), Qt::LeftButton);
    });
    press(*window, "ImgBook_1");
    ASSERT_TRUE(book.acted());
    ASSERT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('|').toStdString();
    const BookHandOver& handOver = context.engine.bookHandOver;
    ASSERT_EQ(handOver.BookExtraPlateResult.split('@').size(), 8) << handOver.BookExtraPlateResult.toStdString();
    EXPECT_EQ(find<QLineEdit>("strTxtNx_0")->text(), "36");

    // The extra plate's production parameters under the inputs, before any spoilage.
    const auto plateLines = [this] {
        QStringList lines;
        for (int i = 0; i < 5; ++i)
            lines << find<QLabel>(QStringLiteral("labPBTitle_%1").arg(i))->text();
        return lines.join('|').toStdString();
    };
    EXPECT_EQ(plateLines(), "附加八开版参数|纸张:1250(全张)|千印张:10个千印张|千色印:80个千色印|菲林片:4P")
        << handOver.BookExtraPlateResult.toStdString();

    // What the book window leaves to the user: presses, papers and binding.
    TarvexForm& f = window->logic().form();
    {
        QuietFill quietly(f);
        f.StrComYJ[JobCombo::PressColours].setText(QStringLiteral("四色机"));
        f.StrComYJ[JobCombo::CoverPressColours].setText(QStringLiteral("四色机"));
        f.StrComYJ[JobCombo::Prepress].setText(QStringLiteral("不计"));
        f.StrComYJ[JobCombo::Proofing].setText(QStringLiteral("不计"));
        samples::setRow(f.StrComCL, {"白卡纸", "胶版纸", "无", "无"});
        for (int i = 0; i < 2; ++i) {
            f.StrSeetGG.at(i).addItem(samples::kFullSheet);
            f.StrSeetGG.at(i).setText(samples::kFullSheet);
        }
        samples::setRow(f.strTxtSeet, samples::kCoverBoardRow);
        samples::setRow(f.strTxtBK, samples::kInnerPaperRow);
        f.StrComBook.setText(QStringLiteral("简装"));
    }
    find<QRadioButton>("OptPJZ_0")->click();
    press(*window, "LabInputOK");
    ASSERT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('|').toStdString();

    // 80 千色印 of the extra plate with the inner paper's 3 % spoilage, at the 八开 press's price;
    // no start-up fee governs it, so its impressions are charged.
    const PanelRows& rows = window->logic().costPanels().panel(CostCategory::Printing).rows();
    int extra = -1;
    for (int i = 0; i < rows.Che.size(); ++i)
        if (rows.Che.at(i).caption() == "另版印刷") extra = i;
    ASSERT_GE(extra, 0);
    EXPECT_EQ(QStringList(
                  {rows.A.at(extra).text(), rows.B.at(extra).text(), rows.C.at(extra).text(), rows.D.at(extra).text()}),
              QStringList({"82.4", "千色印(8开)", "25.00", "2,060.00"}));
    EXPECT_TRUE(rows.Che.at(extra).isEnabled());
    EXPECT_TRUE(f.QuoteItems.contains("印刷@另版印刷@82.4@千色印(8开)@25.00@2,060.00@4"))
        << f.QuoteItems.join('\n').toStdString();
    EXPECT_TRUE(f.QuoteItems.contains("版材@另版PS版@8@块@12.00@96.00@5"));
    // The inner paper counts the extra plate's sheets: (10000 + 1250) × 1.03.
    EXPECT_EQ(f.QuoteItems.filter("原材料@胶版纸@11588@全张@").size(), 1);

    // Back on the inputs, the lines carry the spoilage now entered.
    QTabBar* tabs = find<TabControlWidget>("SSTab1")->tabBar();
    tabs->setCurrentIndex(int(QuoteTab::Printing));
    tabs->setCurrentIndex(int(QuoteTab::Input));
    EXPECT_EQ(plateLines(), "附加八开版参数|纸张:1288(全张)|千印张:10.3个千印张|千色印:82.4个千色印|菲林片:4P");
}

} // namespace
