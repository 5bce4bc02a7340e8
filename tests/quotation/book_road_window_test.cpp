#include "book/widgets/frm_nx_input.h"
#include "quotation/widgets/frm_tarvex.h"
#include "quotation_fixture.h"
#include "support/modal_window.h"
#include "support/window_driver.h"

#include <QLabel>
#include <QLineEdit>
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

} // namespace
