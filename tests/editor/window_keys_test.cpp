#include "context/widgets/widget_services.h"
#include "editor/widgets/frm_acc_edit.h"
#include "editor/widgets/frm_pass_word.h"
#include "editor_fixture.h"
#include "support/keyboard_driver.h"
#include "support/modal_window.h"
#include "support/window_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>

using namespace tarvex;
using namespace tarvex::editortest;
using tarvex::testing::activate;
using tarvex::testing::KeyboardRow;
using tarvex::testing::press;

namespace {

constexpr int kTonnePrice = 7; // "元/吨" of the paper table

class EditorKeysTest : public EditorTest {
  protected:
    ~EditorKeysTest() override { QSqlDatabase::removeDatabase(kOther); }

    // The editor on the paper table, its grid focused on the first row's price per tonne.
    FrmAccEdit& openOnPaper()
    {
        FrmAccEdit& window = driver.openWindow(context);
        activate(window);
        driver.find<QTabWidget>("SSTab1")->setCurrentIndex(0);
        grid()->setCurrentIndex(grid()->model()->index(0, kTonnePrice));
        grid()->setFocus();
        return window;
    }
    QTableView* grid() const { return driver.find<QTableView>("DataGrid1"); }
    QString cell(int row, int column) const { return grid()->model()->index(row, column).data().toString(); }
    // Types over the focused cell's text and commits it, with the keyboard alone.
    void typeIntoCell(const QString& text)
    {
        press(*driver.window, Qt::Key_Return);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr) << "Enter opens the cell's editor";
        editor->selectAll();
        QTest::keyClicks(editor, text);
        press(*driver.window, Qt::Key_Return);
        // The editor hands its text over once the key has been handled.
        QApplication::processEvents();
    }
    // Rows of the table whose price per tonne is `price`.
    int rowsPriced(const QString& table, double price)
    {
        int rows = 0;
        for (const QString& value : column(table, "元/吨"))
            rows += value.toDouble() == price ? 1 : 0;
        return rows;
    }
    // Another program takes the library for itself, or lets it go.
    void holdLibrary(bool held)
    {
        if (!QSqlDatabase::contains(kOther)) {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kOther);
            db.setDatabaseName(library);
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
            ASSERT_TRUE(db.open());
        }
        QSqlQuery query(QSqlDatabase::database(kOther));
        ASSERT_TRUE(query.exec(held ? QStringLiteral("BEGIN EXCLUSIVE") : QStringLiteral("ROLLBACK")));
    }

    static inline const QString kOther = QStringLiteral("other-program");
    tarvex::testing::WindowDriver<FrmAccEdit> driver;
};

} // namespace

// Enter presses only a button that stores and deletes nothing, or the push button that has the
// focus; Tab follows the reading order (the change-password boxes from the old password down),
// and Escape leaves a window with nothing pending.
TEST_F(EditorKeysTest, TheEditorAndItsLoginTakeEnterEscapeAndTabAsTheirLayoutReads)
{
    const auto login = [this](const QString& passContext) {
        context.startup.PassContext = passContext;
        return std::make_unique<FrmPassWord>(context);
    };
    const KeyboardRow rows[] = {
        {"frmAccEdit",
         [this] {
             auto window = std::make_unique<FrmAccEdit>(context);
             window->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(0);
             return window;
         },
         {},
         "SSTab1",
         {"SSTab1", "OptCL_0", "OptCL_1", "OptCL_2", "OptCL_3", "CheAutoOk", "CmdNollSeet", "Cmdflexible", "DataGrid1",
          "cmdAdd", "cmdClose", "ComTable"},
         true,
         "cmdClose"},
        {"frmAccEdit (rules)",
         [this] {
             auto window = std::make_unique<FrmAccEdit>(context);
             window->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(6);
             return window;
         },
         {},
         "SSTab1",
         {"SSTab1",       "CheOption_0",  "CheOption_1", "CheOption_2",  "CheOption_3",  "CheOption_4", "CheOption_5",
          "CheOption_6",  "CheOption_7",  "CheOption_8", "CheOption_16", "Picture1_0",   "CheOption_9", "CheOption_10",
          "CheOption_15", "txtGLF_0",     "Picture1_1",  "txtGLF_1",     "CheOption_12", "txtGLF_2",    "txtGLF_3",
          "CheOption_11", "CheOption_17", "CmdGuide",    "CmdGuide2",    "ComTable"},
         true,
         {}},
        {"FrmPassWord (login)",
         [&] { return login("GJ"); },
         {"CmdOk"},
         "TxtPassWord",
         {"TxtPassWord", "Check1", "CmdOk", "CmdChangPess", "CmdExit"},
         true,
         "CmdExit"},
        {"FrmPassWord (password settings)",
         [&] { return login("Opt"); },
         {"CmdOk"},
         "Text1_3",
         {"Text1_3", "Text1_1", "Text1_2", "LabXGPess_0", "LabXGPess_1", "CmdExit"},
         true,
         "CmdExit"},
    };
    for (const KeyboardRow& row : rows)
        tarvex::testing::checkKeyboard(row);
    EXPECT_FALSE(context.startup.PassAccepted);
}

// Enter on the grid opens the cell, and Enter again commits it: nothing reaches a button, so
// no question comes and no row goes, however a question would be answered.
TEST_F(EditorKeysTest, EnterInTheGridEditsACellAndNeverDeletes)
{
    const int rows = count("A_CLseet_QZ");
    openOnPaper();
    for (int i = 0; i < 3; ++i)
        prompts.setNextAnswer(PromptAnswer::Yes);
    press(*driver.window, Qt::Key_Return);
    press(*driver.window, Qt::Key_Return);
    QApplication::processEvents();
    typeIntoCell("5871");
    EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    EXPECT_EQ(count("A_CLseet_QZ"), rows);
    EXPECT_EQ(grid()->model()->rowCount(), rows);
    EXPECT_EQ(cell(0, kTonnePrice).toDouble(), 5871);
    EXPECT_TRUE(driver.window->isVisible());
    EXPECT_TRUE(driver.window->logic().GridModified());
}

// A cell that refuses what was typed says why in a message box; once Enter has answered it, the
// focus is back on that cell (not on the window's first control), and the next keys edit it.
TEST_F(EditorKeysTest, ARefusedCellHasTheFocusOnceItsMessageIsAnswered)
{
    FrmAccEdit& window = openOnPaper();
    MessageBoxPrompts boxes;
    prompts.onShow = [&boxes](const PromptRequest& request) {
        // The box comes to the front with the focus, as on the desktop, and Enter answers it.
        tarvex::testing::NextModalWindow answer([](QWidget& box) {
            activate(box);
            press(box, Qt::Key_Return);
        });
        boxes.show(request);
        EXPECT_TRUE(answer.acted());
    };
    typeIntoCell("abc");
    prompts.onShow = nullptr;
    ASSERT_EQ(prompts.shown().size(), 1u) << prompts.shownTexts().join('\n').toStdString();
    EXPECT_TRUE(prompts.last().text.startsWith(QStringLiteral("[元/吨] 只能输入")))
        << prompts.last().text.toStdString();
    // The desktop brings the window back to the front once the box has gone.
    activate(window);
    EXPECT_EQ(tarvex::testing::focusName(), "DataGrid1");
    EXPECT_EQ(grid()->currentIndex(), grid()->model()->index(0, kTonnePrice));
    typeIntoCell("5871");
    EXPECT_EQ(cell(0, kTonnePrice).toDouble(), 5871);
    EXPECT_EQ(prompts.shown().size(), 1u);
}

// Escape with a price typed runs the window's unload step, as its close box and "关 闭" do:
// it asks, stores on Yes (the saved tables recorded, the paper list rebuilt), drops on No, and
// keeps the window with the edit when the save is refused.
TEST_F(EditorKeysTest, EscapeAsksAboutATypedPriceAndStaysWhenTheSaveFails)
{
    const struct {
        PromptAnswer answer;
        bool locked;
        double price;
        bool closes;
        int stored;
    } cases[] = {
        {PromptAnswer::Yes, true, 5871, false, 0},
        {PromptAnswer::No, false, 5872, true, 0},
        {PromptAnswer::Yes, false, 5873, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        prompts.clear();
        openOnPaper();
        typeIntoCell(QString::number(c.price));
        if (c.locked) holdLibrary(true);
        prompts.setNextAnswer(c.answer);
        press(*driver.window, Qt::Key_Escape);
        ASSERT_FALSE(prompts.shown().empty());
        EXPECT_EQ(prompts.shown().front().text, "您已修改记录,需要保存吗？");
        EXPECT_EQ(!driver.window->isVisible(), c.closes);
        if (c.locked) {
            EXPECT_EQ(prompts.shown().size(), 2u) << "the refused save is told";
            EXPECT_TRUE(driver.window->logic().grid().hasPendingChanges());
            holdLibrary(false);
        }
        EXPECT_EQ(rowsPriced("A_CLseet_QZ", c.price), c.stored);
        if (c.closes) {
            EXPECT_EQ(rowsPriced("SeetTmpTable", c.price), c.stored) << "the paper list rebuilt";
        }
        EXPECT_EQ(setting("Opt", "mdbTable").toStdString(), c.stored ? "1" : "");
        driver.window.reset();
    }
}

// Escape, Escape with a typed price: the question before the editor goes offers only 是 and 否,
// so neither Escape nor the question's close box answers it (they once answered 否 and the price
// was gone); the editor waits for a button, and 是 stores the price.
TEST_F(EditorKeysTest, EscapeOnTheSaveQuestionLeavesItUpAndTheTypedPriceWaiting)
{
    MessageBoxPrompts boxes;
    prompts.shownBy = &boxes;
    openOnPaper();
    typeIntoCell("5000");
    bool questionStayed = false;
    bool editorStayed = false;
    bool stillPending = false;
    tarvex::testing::NextModalWindow question([&](QWidget& box) {
        QTest::keyClick(&box, Qt::Key_Escape);
        box.close();
        QApplication::processEvents();
        questionStayed = box.isVisible();
        editorStayed = driver.window->isVisible();
        stillPending = driver.window->logic().grid().hasPendingChanges();
        if (questionStayed) QTest::mouseClick(box.findChild<QAbstractButton*>("Yes"), Qt::LeftButton);
    });
    press(*driver.window, Qt::Key_Escape);
    ASSERT_TRUE(question.acted());
    EXPECT_EQ(prompts.shownTexts(), QStringList{"您已修改记录,需要保存吗？"});
    EXPECT_TRUE(questionStayed) << "Escape or the close box answered the question";
    EXPECT_TRUE(editorStayed);
    EXPECT_TRUE(stillPending);
    EXPECT_FALSE(driver.window->isVisible()) << "是 stores and the editor goes";
    EXPECT_EQ(rowsPriced("A_CLseet_QZ", 5000), 1);
}

// Escape in an open cell drops what was typed there and nothing else; the next Escape is the
// window's, which asks about the edits still pending.
TEST_F(EditorKeysTest, EscapeInAnOpenCellDropsItsTextAndTheNextAsksAboutThePendingEdits)
{
    openOnPaper();
    typeIntoCell("5871");
    grid()->setCurrentIndex(grid()->model()->index(1, kTonnePrice));
    const QString kept = cell(1, kTonnePrice);
    press(*driver.window, Qt::Key_Return);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "9999");
    press(*driver.window, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_TRUE(driver.window->isVisible());
    EXPECT_EQ(cell(1, kTonnePrice), kept);
    EXPECT_EQ(cell(0, kTonnePrice).toDouble(), 5871);

    prompts.setNextAnswer(PromptAnswer::No);
    press(*driver.window, Qt::Key_Escape);
    EXPECT_EQ(prompts.shownTexts(), QStringList{"您已修改记录,需要保存吗？"});
    EXPECT_FALSE(driver.window->isVisible());
    EXPECT_EQ(rowsPriced("A_CLseet_QZ", 9999), 0);
}

// A record command that the library refuses part way (another program holds it) is told in
// a message; nothing leaves the handler, and the table keeps its rows.
TEST_F(EditorKeysTest, ADeletionUnderAnotherProgramsLockIsToldAndDeletesNothing)
{
    const int rows = count("A_CLseet_QZ");
    openOnPaper();
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
                      grid()->visualRect(grid()->model()->index(3, 1)).center());
    ASSERT_TRUE(driver.enabled("cmdDelete"));
    holdLibrary(true);
    prompts.setNextAnswer(PromptAnswer::Yes);
    driver.click("cmdDelete");
    holdLibrary(false);
    ASSERT_EQ(prompts.shown().size(), 2u) << prompts.shownTexts().join('\n').toStdString();
    EXPECT_EQ(prompts.shown().front().text, "确定要删除该条数据?   ");
    EXPECT_TRUE(prompts.last().text.contains(QStringLiteral("正被另一个程序使用")))
        << prompts.last().text.toStdString();
    EXPECT_TRUE(driver.window->isVisible());
    EXPECT_EQ(count("A_CLseet_QZ"), rows);
}

// The questions before a deletion that cannot be undone leave No to Enter.
TEST_F(EditorKeysTest, TheQuestionsBeforeADeletionDefaultToNo)
{
    PriceTableEditor& e = load();
    show(0, "特种纸张");
    e.grid().setPosition(3);
    e.cmdDelete_Click();
    e.CmdNollSeet_Click();
    ASSERT_EQ(prompts.shownTexts(), (QStringList{"确定要删除该条数据?   ", "删除后不能恢复！确定要删除所有记录?   "}));
    for (const PromptRequest& question : prompts.shown())
        EXPECT_EQ(question.defaultAnswer, PromptAnswer::No) << question.text.toStdString();
    EXPECT_GT(count("D_CLseet_QZ"), 3);
}
