/*
 * Runs QuoteListPrinting against a real report database in a temporary folder, with scripted
 * prompts and recorded windows in place of the user interface. The tests feed "@"-separated lines
 * through the fixture's print and then look at three places: the rows stored in the table, the
 * messages shown and the reports handed to the windows. A print with lines replaces the stored
 * list, while an empty list shows what an earlier print stored, so the order of calls inside a
 * test matters. The prompt state, the folder and the recorders belong to the fixture and last for
 * one test.
 */
#include "platform/date_text.h"
#include "platform/prompt_service.h"
#include "report_fixture.h"
#include "support/scripted_services.h"

using namespace tarvex;
using namespace tarvex::quoteReport;
using tarvex::testing::RecordingWindows;
using tarvex::testing::ReportFolder;
using tarvex::testing::sampleLines;

namespace {

// The trailing blanks belong to the message, because expectOnlyMessage compares the whole text.
const QString kNothingToPrint = QStringLiteral("没有任何打印数据,请先计算    ");
const QString kNoReportFile = QStringLiteral("找不到报表文件,不能打印    ");

// One row as text, columns joined by "|", an unwritten column as "~".
QString rowText(const ReportRow& row)
{
    // The marker keeps a column that was not written apart from one written as empty text. A fee
    // row reads 管理费||||127.50: unit, quantity and price are there but empty.
    QStringList texts;
    for (const auto& column : row)
        texts << column.value_or(QStringLiteral("~"));
    return texts.join(u'|');
}

class QuoteListPrintingTest : public ::testing::Test {
  protected:
    void print(const QStringList& lines, const QString& path)
    {
        // A new object for each call over the same m_state, so whatever one print passes on to the
        // next has to go through the state or the database. The fixed date makes the date column
        // predictable.
        QuoteListPrinting printing(m_state, m_prompts, m_windows, kToday);
        printing.iStar(lines, path, QStringLiteral("岚舟印务"));
    }
    void print(const QStringList& lines) { print(lines, m_folder.path()); }
    QStringList storedRows() const
    {
        QStringList texts;
        for (const auto& row : m_folder.rows())
            texts << rowText(row);
        return texts;
    }
    void expectOnlyMessage(const QString& text, PromptIcon icon) const
    {
        // The count comes first so that last() is not read when nothing was shown. It also means a
        // test has to clear m_prompts between two expected messages.
        ASSERT_EQ(m_prompts.shown().size(), 1u);
        EXPECT_EQ(m_prompts.last().text, text);
        EXPECT_EQ(m_prompts.last().title, QStringLiteral("提示"));
        EXPECT_EQ(m_prompts.last().icon, icon);
    }

    const QDate kToday{2024, 3, 15};
    // Members are initialised in order of declaration, so this has to stay below kToday.
    const QString kDate = shortDateText(kToday);
    ReportFolder m_folder;
    PrintingState m_state;
    tarvex::testing::ScriptedPrompts m_prompts;
    RecordingWindows m_windows;
};

} // namespace

TEST_F(QuoteListPrintingTest, LinesReplaceWhateverTheTableHeldSummaryLast)
{
    // Three rows that have to disappear: if the second print added to the table instead of
    // replacing it, seven rows would come back rather than four.
    print({QStringLiteral("印刷@旧行@1@张@1@1.00@0"), QStringLiteral("印刷@旧行二@1@张@1@1.00@0"),
           QStringLiteral("统计@旧@1@1@1@1@1@1")});
    print(sampleLines());

    const QString d = kDate;
    // A record leaves the seven summary columns unwritten, and the summary row leaves the record
    // columns unwritten apart from its date and the item 空白行. The rate 0.15 becomes 15% in the
    // remark, 12.125 rounds to the even 12.12 and 0.108756 to 0.11.
    EXPECT_EQ(storedRows(),
              QStringList({d + QStringLiteral("|纸张|张|1000|0.85|850.00|~|~|~|~|~|~|~|~"),
                           d + QStringLiteral("|管理费||||127.50|按纸张的15%提取|~|~|~|~|~|~|~"),
                           d + QStringLiteral("|平印|千印|4|12.12|48.50|~|~|~|~|~|~|~|~"),
                           d + QStringLiteral("|空白行|~|~|~|~|~|彩盒|10000|977.5|48.5|61.56|1087.56|0.11")}));
    EXPECT_TRUE(m_prompts.shown().empty());
    EXPECT_EQ(m_windows.promptsShown, 2);
}

TEST_F(QuoteListPrintingTest, QuoteRecordColumnsFollowTheItem)
{
    struct Case {
        const char* line;
        const char* stored; // 加工类 to 备注
    };
    // The zeros of a start-up fee become empty text, so its amount stands alone. The rate of a 管理费
    // line moves into the remark as a percentage, 0.05 giving 5%. A unit price loses its grouping
    // comma, 6,800 giving 6800, while the amount is stored as it came, 3,400.00. A field after the
    // seventh is ignored, as "extra" shows.
    const Case cases[] = {
        {"印刷@平印@4@千印@12.375@49.50@1", "平印|千印|4|12.38|49.50|~"},
        {"印刷@印刷开机费@0@0@0@300.00@0", "印刷开机费||||300.00|~"},
        {"印刷@内页开机费@0@0@0@600@0", "内页开机费||||600|~"},
        {"印刷@封面开机费@0@0@0@400@0", "封面开机费||||400|~"},
        {"原材料@管理费@1000@提取率@0.1@100.00@3", "管理费||||100.00|按纸张的10%提取"},
        {"原材料@管理费@1000@提取率@0.05@50.00@3", "管理费||||50.00|按纸张的5%提取"},
        {"原材料@管理费@1000@提取率@1@1,000.00@3", "管理费||||1,000.00|按纸张的100%提取"},
        {"原材料@纸张@0.5@吨@6,800@3,400.00@0", "纸张|吨|0.5|6800|3,400.00|~"},
        {"印前@设计费@1@款@1.001@1.00@0@extra", "设计费|款|1|1|1.00|~"},
    };
    for (const Case& c : cases) {
        // The summary line has to come along, because a list without one ends in an error message
        // instead of a report.
        print({QString::fromUtf8(c.line), sampleLines().last()});
        const auto rows = m_folder.rows();
        ASSERT_EQ(rows.size(), 2u) << c.line;
        const QString text = rowText(rows.front());
        // Section 0 is the print date. Sections 1 to 6 are compared with the case, and those from
        // 7 on are the summary columns, which a record must leave unwritten.
        EXPECT_EQ(text.section(u'|', 1, 6), QString::fromUtf8(c.stored)) << c.line;
        EXPECT_EQ(text.section(u'|', 7), QStringLiteral("~|~|~|~|~|~|~")) << c.line;
    }
    EXPECT_TRUE(m_prompts.shown().empty());
}

TEST_F(QuoteListPrintingTest, TheReportShowsTheRowsLabelsAndCaption)
{
    // Set before print, because the prompt is asked inside iStar and the caption is built from the
    // customer it confirms.
    m_windows.answerPrompt = [](PrintingState& s) {
        s.confirmCustomer(QStringLiteral("鸿运"), QStringLiteral("月饼盒"));
    };
    print(sampleLines());

    ASSERT_EQ(m_windows.reports.size(), 1u);
    const auto& [report, caption] = m_windows.reports.front();
    EXPECT_EQ(caption, QStringLiteral("鸿运公司产品栎价通清单"));
    EXPECT_EQ(report.title, QStringLiteral("印刷产品工价清单报表"));
    EXPECT_EQ(report.printDate, kDate);
    const ReportLabels& l = report.labels;
    // The company comes from the third argument of iStar, the other seven from the summary line in
    // its own order.
    EXPECT_EQ(QStringList({l.LabCo, l.LabType, l.LabSL, l.LabCL, l.LabGJ, l.LabShui, l.LabSum, l.LabPrice}),
              QStringList({QStringLiteral("岚舟印务"), QStringLiteral("彩盒"), QStringLiteral("10000"),
                           QStringLiteral("977.5"), QStringLiteral("48.5"), QStringLiteral("61.56"),
                           QStringLiteral("1087.56"), QStringLiteral("0.11")}));
    ASSERT_EQ(report.details.size(), 4u);
    // The unwritten remark is expected as empty text. The summary row counts as the fourth detail
    // and carries nothing but its item.
    EXPECT_EQ(report.details[0],
              (std::array<QString, 6>{QStringLiteral("纸张"), QStringLiteral("张"), QStringLiteral("1000"),
                                      QStringLiteral("0.85"), QStringLiteral("850.00"), QString()}));
    EXPECT_EQ(report.details[1][5], QStringLiteral("按纸张的15%提取"));
    EXPECT_EQ(report.details[3], (std::array<QString, 6>{QStringLiteral("空白行"), QString(), QString(), QString(),
                                                         QString(), QString()}));
    // The product name goes into the state and does not appear in the caption.
    EXPECT_EQ(m_state.ReportProduct, QStringLiteral("月饼盒"));
}

TEST_F(QuoteListPrintingTest, AnEmptiedOrUntouchedPromptNamesTheCustomer未命名)
{
    m_windows.answerPrompt = [](PrintingState& s) { s.confirmCustomer(QString(), QString()); };
    print(sampleLines());
    m_windows.answerPrompt = nullptr; // confirms what the prompt shows: "未命名" at first, then the emptied box
    // A second state whose boxes nobody has edited, since m_state already holds the empty names
    // confirmed above.
    PrintingState fresh;
    QuoteListPrinting untouched(fresh, m_prompts, m_windows, kToday);
    untouched.iStar(sampleLines(), m_folder.path(), QString());

    ASSERT_EQ(m_windows.reports.size(), 2u);
    EXPECT_EQ(m_windows.reports[0].second, QStringLiteral("未命名公司产品栎价通清单"));
    EXPECT_EQ(m_windows.reports[1].second, QStringLiteral("未命名公司产品栎价通清单"));
}

TEST_F(QuoteListPrintingTest, APathWithOrWithoutItsSeparatorUsesTheSameFile)
{
    print(sampleLines(), m_folder.path() + u'/');
    // Both spellings have to lead to the one file the folder holds. Two items left out of four
    // stored before show that this list replaced the first one.
    print({QStringLiteral("印刷@平印@4@千印@12@48.00@1"), sampleLines().last()}, m_folder.path());
    EXPECT_EQ(m_folder.items(), QStringList({QStringLiteral("平印"), QStringLiteral("空白行")}));
    EXPECT_TRUE(m_prompts.shown().empty());
}

TEST_F(QuoteListPrintingTest, AnEmptyListShowsTheStoredListWithoutAskingOrSaysThereIsNothing)
{
    // Nothing is stored yet, so there is no list to show again. The exclamation icon sets this
    // apart from the critical one used for failures.
    print({});
    expectOnlyMessage(kNothingToPrint, PromptIcon::Exclamation);
    EXPECT_TRUE(m_windows.reports.empty());
    m_prompts.clear();

    m_windows.answerPrompt = [](PrintingState& s) { s.confirmCustomer(QStringLiteral("鸿运"), QString()); };
    print(sampleLines());
    // The empty list brings no totals and no customer: the totals have to come from the stored
    // summary row and the customer from the state the print before left behind.
    print({}, m_folder.path() + u'/');

    EXPECT_TRUE(m_prompts.shown().empty());
    EXPECT_EQ(m_windows.promptsShown, 1);
    ASSERT_EQ(m_windows.reports.size(), 2u);
    const auto& [reprint, caption] = m_windows.reports.back();
    EXPECT_EQ(caption, QStringLiteral("鸿运公司产品栎价通清单"));
    EXPECT_EQ(reprint.details.size(), 4u);
    EXPECT_EQ(reprint.labels.LabSum, QStringLiteral("1087.56"));
    EXPECT_EQ(reprint.labels.LabPrice, QStringLiteral("0.11"));
    EXPECT_EQ(m_folder.items().size(), 4);
}

TEST_F(QuoteListPrintingTest, AStoredListWithoutItsSummaryRowIsNotShownAgain)
{
    // A record row alone, without the 空白行 row that holds the totals. The empty list then ends
    // quietly, with neither a message nor a report.
    m_folder.exec(QStringLiteral("INSERT INTO B_RepTable_QZ ([加工类]) VALUES ('纸张')"));
    print({});
    EXPECT_TRUE(m_prompts.shown().empty());
    EXPECT_TRUE(m_windows.reports.empty());
}

TEST_F(QuoteListPrintingTest, ABadLineOrAMissingFileIsToldAndTheStoredListStays)
{
    print(sampleLines());
    const QStringList before = storedRows();
    // Each list pairs a bad line with a good one, so the refusal has to cover the whole list: in
    // the second case the good record comes first and still must not be stored.
    const QStringList bad[] = {
        {QStringLiteral("印刷@平印@4@千印@12"), sampleLines().last()},          // a record short of its amount
        {sampleLines().first(), QStringLiteral("统计@彩盒@10000@1@2@3@4")},     // a summary short of its unit price
        {QStringLiteral("印刷@平印@四@千印@12@48.00@1"), sampleLines().last()}, // a quantity that is no number
        {QStringLiteral("原材料@管理费@850@提取率@@127.50@2"), sampleLines().last()}, // no fee rate
    };
    for (const QStringList& lines : bad) {
        m_prompts.clear();
        print(lines);
        expectOnlyMessage(kNoReportFile, PromptIcon::Critical);
        EXPECT_EQ(storedRows(), before) << lines.first().toStdString();
    }
    EXPECT_EQ(m_windows.reports.size(), 1u);

    QTemporaryDir empty;
    // With lines and without, a folder that has no report file gives the same message.
    for (const QStringList& lines : {sampleLines(), QStringList()}) {
        m_prompts.clear();
        print(lines, empty.path());
        expectOnlyMessage(kNoReportFile, PromptIcon::Critical);
    }
    // SQLite by default creates a database when it opens a name that does not exist, so a plain
    // open would leave a file here.
    EXPECT_FALSE(QFileInfo::exists(reportDatabaseFile(empty.path()))) << "a missing report file is never created";
}

TEST_F(QuoteListPrintingTest, AWriteRefusedHalfwayLeavesTheTableAsItWas)
{
    print(sampleLines());
    const QStringList before = storedRows();
    // 纸张 and 管理费 go in before the trigger refuses the third row. ABORT takes back just the failing
    // statement, so the old rows return only if clearing and filling the table share one
    // transaction that is rolled back.
    m_folder.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON B_RepTable_QZ WHEN NEW.[加工类] = '平印' "
                                 "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    print(sampleLines());
    expectOnlyMessage(kNoReportFile, PromptIcon::Critical);
    EXPECT_EQ(storedRows(), before);

    // Now the file is there but its table is not, which has to end in the same message.
    m_folder.exec(QStringLiteral("DROP TABLE B_RepTable_QZ"));
    m_prompts.clear();
    print(sampleLines());
    expectOnlyMessage(kNoReportFile, PromptIcon::Critical);
}

TEST_F(QuoteListPrintingTest, AFailureAfterTheTableIsWrittenKeepsTheNewList)
{
    // Unlike the bad lines of the test above, these rows can be stored. The failure comes later,
    // when the totals are read for the labels, and by then the new list has replaced the old.
    const QStringList cases[] = {
        {QStringLiteral("印刷@平印@4@千印@12@48.00@1")}, // no summary line
        {QStringLiteral("印刷@平印@4@千印@12@48.00@1"),
         QStringLiteral("统计@彩盒@一万@1@2@3@4@5")}, // a label that does not read
    };
    for (const QStringList& lines : cases) {
        m_prompts.clear();
        print(lines);
        expectOnlyMessage(kNoReportFile, PromptIcon::Critical);
        EXPECT_EQ(m_folder.items().first(), QStringLiteral("平印"));
        EXPECT_EQ(m_folder.items().size(), lines.size());
    }
    // The labels are built before the customer is asked, so a failure there opens no window.
    EXPECT_EQ(m_windows.promptsShown, 0);
    EXPECT_TRUE(m_windows.reports.empty());
}
