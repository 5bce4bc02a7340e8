#include "quotation/widgets/form_view.h"
#include "quotation/widgets/frm_tarvex.h"
#include "quotation_fixture.h"
#include "sample_book.h"
#include "support/window_driver.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

using namespace tarvex;

namespace {

// The book window as the user ends it with "完 成": the sample book handed over.
class CompletingBookWindow final : public BookWindow {
  public:
    // The loaded flag goes up on construction, before the window is shown; the second test expects
    // the packaging button to clear it again.
    CompletingBookWindow(ProgramContext& context, int& shows) : m_context(context), m_shows(shows)
    {
        m_context.startup.BookFormLoaded = true;
    }
    // Returns at once instead of waiting for a user. The scratch form only helps to fill the book;
    // what outlives the call is bookHandOver in the context.
    void showModal() override
    {
        ++m_shows;
        QuoteForm scratch;
        samples::fillApartBook(scratch, m_context.engine.bookHandOver);
    }
    bool queryUnload() override { return true; }

  private:
    ProgramContext& m_context;
    int& m_shows;
};

class ProductModesWindowTest : public tarvex::testing::QuotationFixture,
                               public tarvex::testing::WindowDriver<FrmTarvex> {
  protected:
    FrmTarvex& open() { return openWindow(context, &popups); }
    TarvexForm& f() { return window->logic().form(); }
    void pressToolbar(const QString& name)
    {
        QLabel* button = find<QLabel>(name);
        QTest::mousePress(button, Qt::LeftButton);
        QTest::mouseRelease(button, Qt::LeftButton);
    }
};

// Neither the fixture nor this test sets context.loadBookWindow, so the press must end in one
// prompt with the packaging kind still selected.
TEST_F(ProductModesWindowTest, WithoutABookWindowTheBookRoadSaysSoAndStaysWithPackaging)
{
    open();
    pressToolbar("ImgBook_1");
    // Fatal on purpose: last() is only meaningful once a prompt has been recorded.
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, "书版计算窗口未能打开,本次不能计算书版    ");
    EXPECT_EQ(find<QComboBox>("StrComYStype")->currentText(), "包装(普通)");
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(f().BookMode);
}

TEST_F(ProductModesWindowTest, ABookHandedOverShowsInTheInputsAndThePackagingButtonFreesThem)
{
    open();
    int shows = 0;
    context.loadBookWindow = [&shows](ProgramContext& c) -> std::unique_ptr<BookWindow> {
        return std::make_unique<CompletingBookWindow>(c, shows);
    };
    pressToolbar("ImgBook_1");
    ASSERT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(find<TabControlWidget>("SSTab1")->tabBar()->tabText(0), "画册基本参数");
    // The same box is checked in both modes: "4/0" and read-only while the book is shown, then "4"
    // and editable after ImgBox_1.
    QLineEdit* colours = find<QLineEdit>("strTxtYS_1");
    EXPECT_EQ(colours->text(), "4/0");
    EXPECT_TRUE(colours->isReadOnly());
    EXPECT_EQ(colours->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
    EXPECT_EQ(find<QLineEdit>("strTxtNx_0")->text(), "96");
    EXPECT_EQ(find<QComboBox>("StrComYJ_4")->currentText(), "四开机");
    EXPECT_FALSE(visible("ImgPB_1"));

    pressToolbar("ImgBox_1");
    EXPECT_FALSE(context.startup.BookFormLoaded);
    EXPECT_EQ(colours->text(), "4");
    EXPECT_FALSE(colours->isReadOnly());
    EXPECT_EQ(find<QComboBox>("StrComYStype")->currentText(), "包装(普通)");
    EXPECT_TRUE(visible("ImgPB_1"));
    // The pressed button disappears once its own mode is active, while ImgPB_1, hidden for the
    // book, returns.
    EXPECT_FALSE(visible("ImgBox_1"));
}

} // namespace
