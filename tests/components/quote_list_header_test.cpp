/*
 * Prints a quote list and checks its header, the path offered for the PDF and the date.
 * printAndSave() runs the printing object from the component loader: one callback fills in the
 * prompt for customer and product, the next saves the report window as PDF, and pdfText() turns
 * the saved file back into text for the header checks. The save dialog is scripted: it answers a
 * preset file name and records the path it was offered. The date test goes round the loader and
 * real windows and hands a fixed day to the printing class.
 */
#include "components/contracts/quote_list_printer.h"
#include "platform/component_loader.h"
#include "report_fixture.h"
#include "support/modal_window.h"
#include "support/scripted_services.h"
#include "support/waits.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QTest>

using namespace tarvex;
using tarvex::testing::ModalWindowSequence;
using tarvex::testing::RecordingWindows;
using tarvex::testing::ReportFolder;
using tarvex::testing::sampleLines;

namespace {

QString pdfText(const QString& file)
{
    QProcess process;
    // With -layout, words that stand side by side on the page stay on one line of text, which the
    // header test relies on; the final "-" sends the text to standard output.
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    // A tool that is not installed ends here too, since waitForFinished() returns false for a
    // process that did not start.
    if (!process.waitForFinished(tarvex::testing::kHangMs) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext (poppler-utils) failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// HOME (and the desktop's folder settings) in a temporary folder for the test's lifetime.
class TemporaryHome {
  public:
    // The old values are read in the initialisers, before the body overwrites them.
    // XDG_CONFIG_HOME has to move too: Qt reads the user's folder settings there, and they could
    // put Documents somewhere other than under HOME.
    TemporaryHome() : m_home(qgetenv("HOME")), m_config(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", m_dir.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral(".config")).toUtf8());
    }
    ~TemporaryHome()
    {
        qputenv("HOME", m_home);
        // qgetenv() gives an empty result for an unset variable, so an empty old value is put back
        // by unsetting it.
        if (m_config.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_config);
    }
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

  private:
    QTemporaryDir m_dir;
    QByteArray m_home;
    QByteArray m_config;
};

class QuoteListHeader : public ::testing::Test {
  protected:
    QuoteListHeader() { m_loader.setServices(&m_dialogs, nullptr); }

    // Prints the sample list for `customer` and `product` typed into the prompt and saves it
    // as PDF under `file` from the report window.
    void printAndSave(const QString& customer, const QString& product, const QString& file)
    {
        auto printer = m_loader.create<QuoteListPrinter>(QStringLiteral("PradnelDll.iStartCls"), m_prompts);
        ASSERT_TRUE(printer) << printer.error().toStdString();
        // Set before iStar(), because the dialog is asked while iStar() is still running. The
        // sequence must be in place by then too: it handles the prompt, then the report, whose
        // closing lets iStar() return.
        m_dialogs.setNextFileName(file);
        ModalWindowSequence sequence({[&](QWidget& prompt) {
                                          prompt.findChild<QLineEdit*>(QStringLiteral("TxtKhName"))->setText(customer);
                                          prompt.findChild<QLineEdit*>(QStringLiteral("txtCpName"))->setText(product);
                                          QTest::mouseClick(prompt.findChild<QPushButton*>(QStringLiteral("CmdOK")),
                                                            Qt::LeftButton);
                                      },
                                      [](QWidget& report) {
                                          report.findChild<QAction*>(QStringLiteral("SavePdf"))->trigger();
                                          report.close();
                                      }});
        printer->iStar(sampleLines(), m_folder.path(), QStringLiteral("岚舟印务"));
        EXPECT_EQ(sequence.acted(), 2u);
    }

    ComponentLoader m_loader{QStringLiteral(TARVEX_COMPONENTS_DIR)};
    tarvex::testing::ScriptedPrompts m_prompts;
    tarvex::testing::ScriptedDialogs m_dialogs;
    ReportFolder m_folder;
    TemporaryHome m_home;
};

} // namespace

TEST_F(QuoteListHeader, ThePdfNamesTheCustomerAndTheProductBesideTheCompany)
{
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("list.pdf"));
    printAndSave(QStringLiteral("鸿运"), QStringLiteral("月饼盒"), file);
    const QString text = pdfText(file);
    // One line of the header holds the customer and the product, the line after it the type.
    const QStringList lines = text.split(u'\n');
    // Gives the index of the first line holding the word, or -1. The ASSERT_GE below stops the
    // test at -1, which is no valid index into lines.
    const auto lineOf = [&lines](const QString& word) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].contains(word)) return i;
        return -1;
    };
    const int customer = lineOf(QStringLiteral("客户:"));
    ASSERT_GE(customer, 0) << text.toStdString();
    EXPECT_TRUE(lines[customer].contains(QStringLiteral("鸿运")));
    EXPECT_TRUE(lines[customer].contains(QStringLiteral("产品名称:")));
    EXPECT_TRUE(lines[customer].contains(QStringLiteral("月饼盒")));
    EXPECT_GT(customer, lineOf(QStringLiteral("岚舟印务")));
    EXPECT_LT(customer, lineOf(QStringLiteral("产品种类:")));
    EXPECT_TRUE(m_prompts.shown().empty());

    // Without a product name only the customer is shown.
    printAndSave(QStringLiteral("东方"), QString(), file);
    const QString second = pdfText(file);
    EXPECT_TRUE(second.contains(QStringLiteral("客户:"))) << second.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral("东方")));
    // The caption goes with its value: a product left empty must not leave a bare "产品名称" in the
    // header.
    EXPECT_FALSE(second.contains(QStringLiteral("产品名称")));
}

// The same list is printed with Documents present and then with it removed, so the folder has to
// be looked up anew. The offered name starts with the customer typed in, 鸿运; the file written is
// the preset one, and the offered path is what gets compared.
TEST_F(QuoteListHeader, SavePdfStartsInTheDocumentsFolderOrElseAtHome)
{
    QTemporaryDir out;
    const QString caption = QStringLiteral("鸿运公司产品栎价通清单.pdf");
    ASSERT_TRUE(QDir().mkpath(m_home.file(QStringLiteral("Documents"))));
    printAndSave(QStringLiteral("鸿运"), QString(), out.filePath(QStringLiteral("a.pdf")));
    ASSERT_TRUE(QDir(m_home.file(QStringLiteral("Documents"))).removeRecursively());
    printAndSave(QStringLiteral("鸿运"), QString(), out.filePath(QStringLiteral("b.pdf")));

    ASSERT_EQ(m_dialogs.requests().size(), 2u);
    EXPECT_EQ(m_dialogs.requests()[0].initial, QDir(m_home.file(QStringLiteral("Documents"))).filePath(caption));
    EXPECT_EQ(m_dialogs.requests()[1].initial, QDir(m_home.path()).filePath(caption));
}

// ctest runs the tests with no language set (LC_ALL=C.UTF-8), as on a fresh machine: the
// list's date is then Chinese.
TEST(QuoteListDate, WithNoLanguageSetTheDateReadsChinese)
{
    // The date's form depends on the system locale, so the test stops here when a language is set,
    // instead of failing further down with a puzzling date.
    ASSERT_EQ(QLocale::system().language(), QLocale::C) << QLocale::system().name().toStdString();
    ReportFolder folder;
    quoteReport::PrintingState state;
    tarvex::testing::ScriptedPrompts prompts;
    RecordingWindows windows;
    quoteReport::QuoteListPrinting(state, prompts, windows, QDate(2026, 12, 17))
        .iStar(sampleLines(), folder.path(), QStringLiteral("岚舟印务"));
    ASSERT_EQ(windows.reports.size(), 1u);
    EXPECT_EQ(windows.reports.front().first.printDate, QStringLiteral("2026/12/17"));
}
