/*
 * Loads the printing component through ComponentLoader and plays its real Qt windows, the customer
 * prompt and the report, while message boxes and file dialogs are scripted. The windows open
 * inside the call to iStar, so a test queues one action for each expected window beforehand, and
 * each action has to close its window for the call to go on. The tests make a new printer for each
 * print, yet the prompt's texts carry over from one to the next. File names and answers are also
 * queued before the print and used up in order.
 */
#include "components/contracts/quote_list_printer.h"
#include "platform/component_loader.h"
#include "platform/failure_reasons.h"
#include "report_fixture.h"
#include "support/keyboard_driver.h"
#include "support/modal_window.h"
#include "support/scripted_services.h"
#include "support/waits.h"

#include <QAction>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

using namespace tarvex;
using tarvex::testing::ModalWindowSequence;
using tarvex::testing::ReportFolder;
using tarvex::testing::sampleLines;

namespace {

template <class Control> Control* control(QWidget& window, const char* name)
{
    // A missing control is recorded as a failure by name and returned as null. A caller that
    // cannot go on without it stops with ASSERT_TRUE, as the PDF tests do.
    auto* found = window.findChild<Control*>(QString::fromLatin1(name));
    if (!found) ADD_FAILURE() << "no control " << name;
    return found;
}

// Types over the box's whole text as a user would; Chinese comes from the input method.
void typeInto(QWidget& window, const char* name, const QString& text)
{
    QLineEdit* box = control<QLineEdit>(window, name);
    box->setFocus();
    box->selectAll();
    // Deleting first empties the box even when the new text is empty, as in the case that ends in
    // 未命名.
    QTest::keyClick(box, Qt::Key_Delete);
    QInputMethodEvent typed;
    typed.setCommitString(text);
    // sendEvent delivers at once, so the box holds the text when this returns and OK can be
    // clicked straight away.
    QCoreApplication::sendEvent(box, &typed);
}

void clickOk(QWidget& prompt)
{
    QTest::mouseClick(control<QPushButton>(prompt, "CmdOK"), Qt::LeftButton);
}

class QuotePrintingComponent : public ::testing::Test {
  protected:
    // The dialogs have to be set before the first create, which fails without them. In the
    // constructor's body the members exist already, so the address of m_dialogs is good although
    // it is declared after m_loader.
    QuotePrintingComponent() { m_loader.setServices(&m_dialogs, nullptr); }

    Component<QuoteListPrinter> makePrinter()
    {
        auto printer = m_loader.create<QuoteListPrinter>(QStringLiteral("PradnelDll.iStartCls"), m_prompts);
        // A component that did not load tests false and carries the reason in error(). It is
        // returned all the same, so callers check it before use.
        EXPECT_TRUE(printer) << printer.error().toStdString();
        return printer;
    }
    // Prints `lines` through a new object; the prompt and the report are played by the actions.
    void print(const QStringList& lines, std::vector<std::function<void(QWidget&)>> windows)
    {
        auto printer = makePrinter();
        if (!printer) return;
        // Counted before the move below, after which the vector's content is no longer reliable.
        const size_t expected = windows.size();
        // Has to exist before iStar is called, since the windows are answered from within that
        // call.
        ModalWindowSequence sequence(std::move(windows));
        printer->iStar(lines, m_folder.path(), QStringLiteral("岚舟印务"));
        // Catches a window that did not open: with two actions queued and one window shown, the
        // count stays at 1.
        EXPECT_EQ(sequence.acted(), expected);
    }

    ComponentLoader m_loader{QStringLiteral(TARVEX_COMPONENTS_DIR)};
    tarvex::testing::ScriptedPrompts m_prompts;
    tarvex::testing::ScriptedDialogs m_dialogs;
    ReportFolder m_folder;
};

} // namespace

TEST_F(QuotePrintingComponent, ThePromptNamesTheCustomerOfTheReportWindowAndKeepsItsTexts)
{
    QString caption;
    print(sampleLines(), {[](QWidget& prompt) {
                              EXPECT_EQ(prompt.objectName(), QStringLiteral("frmKhInfo"));
                              EXPECT_EQ(prompt.windowTitle(), QStringLiteral("请输入客户信息"));
                              EXPECT_EQ(control<QPushButton>(prompt, "CmdOK")->text(), QStringLiteral("确  定"));
                              typeInto(prompt, "TxtKhName", QStringLiteral("鸿运"));
                              typeInto(prompt, "txtCpName", QStringLiteral("月饼盒"));
                              clickOk(prompt);
                          },
                          [&caption](QWidget& report) {
                              // The title is taken before the close and compared after print has
                              // returned.
                              caption = report.windowTitle();
                              EXPECT_EQ(report.objectName(), QStringLiteral("DataReport1"));
                              report.close();
                          }});
    EXPECT_EQ(caption, QStringLiteral("鸿运公司产品栎价通清单"));

    // A new object: the prompt opens with the texts it was left with; closing it by its
    // close box keeps the customer of the last confirmed prompt.
    print(sampleLines(), {[](QWidget& prompt) {
                              EXPECT_EQ(control<QLineEdit>(prompt, "TxtKhName")->text(), QStringLiteral("鸿运"));
                              EXPECT_EQ(control<QLineEdit>(prompt, "txtCpName")->text(), QStringLiteral("月饼盒"));
                              // Typed but not confirmed: the caption of this print still names 鸿运,
                              // while the next prompt opens with 别家. The box texts and the
                              // confirmed customer are thus kept apart.
                              typeInto(prompt, "TxtKhName", QStringLiteral("别家"));
                              prompt.close();
                          },
                          [&caption](QWidget& report) {
                              caption = report.windowTitle();
                              report.close();
                          }});
    EXPECT_EQ(caption, QStringLiteral("鸿运公司产品栎价通清单"));

    print(sampleLines(), {[](QWidget& prompt) {
                              EXPECT_EQ(control<QLineEdit>(prompt, "TxtKhName")->text(), QStringLiteral("别家"));
                              // OK on an emptied box confirms no name, and the caption falls back
                              // to 未命名 instead of keeping 鸿运.
                              typeInto(prompt, "TxtKhName", QString());
                              clickOk(prompt);
                          },
                          [&caption](QWidget& report) {
                              caption = report.windowTitle();
                              report.close();
                          }});
    EXPECT_EQ(caption, QStringLiteral("未命名公司产品栎价通清单"));
    EXPECT_TRUE(m_prompts.shown().empty());
}

TEST_F(QuotePrintingComponent, SavePdfWritesTheListToTheFileTheUserNames)
{
    QTemporaryDir dir;
    // One answer for each of the three saves below, in the same order: a name without extension, a
    // cancelled dialog and a path into a folder that is not there.
    m_dialogs.setNextFileName(dir.filePath(QStringLiteral("鸿运报价")));
    m_dialogs.setNextFileName(std::nullopt);
    m_dialogs.setNextFileName(dir.filePath(QStringLiteral("no/such/folder/清单.pdf")));
    // clickOk itself is the action for the prompt, as the names do not matter here.
    print(sampleLines(), {clickOk, [](QWidget& report) {
                              QAction* save = control<QAction>(report, "SavePdf");
                              ASSERT_TRUE(save);
                              EXPECT_EQ(save->text(), QStringLiteral("保存PDF"));
                              save->trigger(); // named without its extension
                              save->trigger(); // cancelled
                              save->trigger(); // a folder that does not exist
                              report.close();
                          }});

    ASSERT_EQ(m_dialogs.requests().size(), 3u);
    EXPECT_EQ(m_dialogs.requests()[0].title, QStringLiteral("保存PDF"));
    // The dialog returned 鸿运报价, so the extension was added by the component.
    const QString file = dir.filePath(QStringLiteral("鸿运报价.pdf"));
    ASSERT_TRUE(QFileInfo::exists(file));
    QProcess pdftotext;
    // The "-" sends the extracted text to standard output, so no second file is needed. The
    // poppler tool must be installed where the tests run.
    pdftotext.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(tarvex::testing::kHangMs));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("岚舟印务"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("按纸张的15%提取")));

    // Three saves and one message: the saved file and the cancelled dialog pass without a word.
    ASSERT_EQ(m_prompts.shown().size(), 1u);
    EXPECT_EQ(m_prompts.last().title, QStringLiteral("提示"));
    EXPECT_EQ(m_prompts.last().icon, PromptIcon::Critical);
    // The reason in our words, never the system's.
    EXPECT_EQ(m_prompts.last().text, QStringLiteral("无法保存PDF文件“%1”    \n%2")
                                         .arg(dir.filePath(QStringLiteral("no/such/folder/清单.pdf")),
                                              failure::fileSentence(FailureReason::Missing)));
}

TEST_F(QuotePrintingComponent, ANameWithoutItsExtensionReplacesAnExistingPdfOnlyWhenTheUserSaysSo)
{
    // The dialog asked about "报价", not about the "报价.pdf" the list is written to.
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("报价.pdf"));
    // Reads the file anew at each call, so it can be compared between the two saves while the
    // report is still open. A file that does not open gives an empty array.
    const auto content = [&existing] {
        QFile f(existing);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    {
        // The inner block closes the file, so its bytes are on disk before the component looks at
        // it.
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("last week's list");
    }
    m_dialogs.setNextFileName(dir.filePath(QStringLiteral("报价")));
    m_dialogs.setNextFileName(dir.filePath(QStringLiteral("报价")));
    // The first save is refused and the second accepted. Both go to the same name, so the question
    // has to come again.
    m_prompts.setNextAnswer(PromptAnswer::No);
    m_prompts.setNextAnswer(PromptAnswer::Yes);
    print(sampleLines(), {clickOk, [&](QWidget& report) {
                              QAction* save = control<QAction>(report, "SavePdf");
                              ASSERT_TRUE(save);
                              save->trigger();
                              // After No the old bytes must be untouched; after Yes the same file
                              // starts with a PDF header.
                              EXPECT_EQ(content(), QByteArray("last week's list"));
                              save->trigger();
                              EXPECT_TRUE(content().startsWith("%PDF"));
                              report.close();
                          }});
    // One question for each save and nothing after it, so a successful replacement shows no
    // message of its own.
    ASSERT_EQ(m_prompts.shown().size(), 2u);
    EXPECT_EQ(m_prompts.last().buttons, PromptButtons::YesNo);
    // The question names the file with its extension, which is the one that would be lost.
    EXPECT_EQ(m_prompts.last().text, QStringLiteral("PDF文件“%1”已经存在,要替换吗?    ").arg(existing));
    EXPECT_EQ(m_prompts.last().defaultAnswer, PromptAnswer::No) << "Enter keeps the saved list";
}

TEST_F(QuotePrintingComponent, TheReprintShowsTheStoredListWithoutThePrompt)
{
    print(sampleLines(), {clickOk, [](QWidget& report) { report.close(); }});
    QString caption;
    // One action for one window: if the prompt opened here, this action would close it and record
    // its title as the caption.
    print({}, {[&caption](QWidget& report) {
              caption = report.windowTitle();
              report.close();
          }});
    // Only the ending is compared, because the customer is whatever the prompt held when OK was
    // clicked.
    EXPECT_TRUE(caption.endsWith(QStringLiteral("公司产品栎价通清单"))) << caption.toStdString();
    EXPECT_NE(caption, QStringLiteral("请输入客户信息"));

    auto printer = makePrinter();
    // iStar2 answers with a status: a path that does not exist gives one that is not ok, and no
    // message is shown, whereas iStar tells the user itself.
    const ComponentStatus missing = printer->iStar2(m_folder.path() + QStringLiteral("/none.mdb"), QString());
    EXPECT_FALSE(missing.ok());
    EXPECT_TRUE(m_prompts.shown().empty());
}

TEST_F(QuotePrintingComponent, WithoutTheFileDialogsTheComponentIsNotMade)
{
    // A loader of its own, because the fixture's constructor has already given m_loader its
    // dialogs.
    ComponentLoader bare{QStringLiteral(TARVEX_COMPONENTS_DIR)};
    EXPECT_FALSE(bare.create<QuoteListPrinter>(QStringLiteral("PradnelDll.iStartCls"), m_prompts));
}

// Enter in either box of the customer prompt takes the names as "确  定" does, Tab goes from the
// customer to the product to the button, and Escape closes the prompt keeping what was typed.
TEST_F(QuotePrintingComponent, ThePromptTakesEnterEscapeAndTabAsItReads)
{
    QString caption;
    const auto report = [&caption](QWidget& window) {
        caption = window.windowTitle();
        window.close();
    };
    print(sampleLines(),
          {[](QWidget& prompt) {
               // The window has to be active for its boxes to take the focus and the keys.
               tarvex::testing::activate(prompt);
               typeInto(prompt, "TxtKhName", QStringLiteral("鸿运"));
               // No click on OK follows, so the keyboard check itself has to leave the prompt
               // closed, or the report would not open and the second action would not run.
               tarvex::testing::checkKeyboard(
                   prompt, {"frmKhInfo", {}, {"CmdOK"}, "TxtKhName", {"TxtKhName", "txtCpName", "CmdOK"}, true, {}});
           },
           report});

    print(sampleLines(), {[](QWidget& prompt) {
                              tarvex::testing::activate(prompt);
                              // The name typed in the print before is still in the box, which lets
                              // Enter in the product box confirm a customer this action did not
                              // type.
                              EXPECT_EQ(control<QLineEdit>(prompt, "TxtKhName")->text(), QStringLiteral("鸿运"));
                              control<QLineEdit>(prompt, "txtCpName")->setFocus();
                              tarvex::testing::press(prompt, Qt::Key_Return);
                              // Checked while the action still runs: the key press alone must have
                              // closed the prompt.
                              EXPECT_FALSE(prompt.isVisible());
                          },
                          report});
    EXPECT_EQ(caption, QStringLiteral("鸿运公司产品栎价通清单"));
}
