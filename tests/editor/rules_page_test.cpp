/*
 * Tests the page that edits the pricing rules, which are one row of A_Opt_QZ. The row is loaded
 * into the grid and shown in the page's controls; a click or a typed text changes the controls and
 * the grid's row, and CmdRef_Click then stores the row and brings context.options up to date.
 * While such a change waits, the table tabs are locked. The wizard works differently: it gets the
 * rules as one string joined by "^", and its answer is stored at once. The checks therefore look
 * at three places, the controls c(), the grid's gridField() and the database's stored().
 */
#include "components/contracts/rules_wizard.h"
#include "editor/rules_page.h"
#include "editor_fixture.h"
#include "support/stored_rows.h"

#include <QObject>
#include <functional>
#include <memory>

using namespace tarvex;
using namespace tarvex::editortest;

namespace {

const QString kRules = QStringLiteral("A_Opt_QZ");

// The wizard as the tests see it: it answers what the test tells it.
class StandInWizard final : public QObject, public RulesWizard {
    Q_OBJECT
    Q_INTERFACES(tarvex::RulesWizard)

  public:
    using Answer = std::function<QString(const QString&)>;
    // given is a reference to the fixture's list, so what the page passed in can be read after the
    // page has let the wizard go. The list has to outlive every wizard made here.
    StandInWizard(Answer answer, ComponentStatus status, QStringList& given)
        : m_answer(std::move(answer)), m_status(std::move(status)), m_given(given)
    {
    }
    // The answer is worked out even when the status is an error. A test can thus offer a complete
    // string together with a failure and see that the page goes by the status.
    ComponentStatus iStart(const QString& iData) override
    {
        m_given << iData;
        m_data = m_answer(iData);
        return m_status;
    }
    QString GetData() const override { return m_data; }

  private:
    Answer m_answer;
    ComponentStatus m_status;
    QStringList& m_given;
    QString m_data;
};

class RulesPageTest : public EditorTest {
  protected:
    RulesPage& page() { return editor->rules(); }
    RulesControls& c() { return page().controls(); }
    // The settings row as stored, and as the grid holds it.
    QStringList stored()
    {
        // Reads the database by the grid's field names, so entry k here is the same field as
        // gridField(k). Without a row, value(0) gives an empty string for each name and the list
        // keeps its length.
        QStringList fields;
        for (const QString& name : editor->grid().fields())
            fields << column(kRules, name).value(0);
        return fields;
    }
    QString gridField(int k) { return editor->grid().cellText(k); }
    // True only if all six are enabled, so EXPECT_FALSE on it is met by one locked tab. Tab 6, the
    // rules page itself, is left out.
    bool tableTabsEnabled()
    {
        for (int tab = 0; tab < 6; ++tab)
            if (!editor->controls().tabEnabled[tab]) return false;
        return true;
    }
    void installWizard(StandInWizard::Answer answer, ComponentStatus status = ComponentStatus::success())
    {
        // The factory holds its own copies of answer and status and makes a new wizard at each
        // request. Installing again under the same name puts the later answer in force, which the
        // failure cases rely on.
        loader.registerFactory(QStringLiteral("Selvane.iStarCls"),
                               [this, answer, status](const QString&, const ComponentContext&) {
                                   return std::make_unique<StandInWizard>(answer, status, given);
                               });
    }

    QStringList given;
};

TEST_F(RulesPageTest, LoadingShowsTheStoredRowAndWritesNothing)
{
    setLibraryOption(Opt::PrintScheme, "B");
    setLibraryOption(Opt::TaxRule, "Null");
    setLibraryOption(Opt::TaxRatePercent, "6");
    setLibraryOption(Opt::StartupIncludesPlates, "No");
    setLibraryOption(Opt::StartupIncludesPrinting, "yes");
    setLibraryOption(Opt::FilmIncluded, "Yes");
    setLibraryOption(Opt::FoilPerArea, "yes");
    load();
    EXPECT_EQ(c().labySFN, "B:按千印算印刷费,是否达到起印点,都加开机费");
    EXPECT_EQ(c().Label2_0, "下述项目不再另外计费");
    EXPECT_EQ(c().LabOpt1, "营业税不提");
    EXPECT_FALSE(c().txtGLF1Visible);
    // Without a tax the rate box is hidden and shows 0 although 6 is stored. Loading must not
    // carry that 0 back into the row, which is why field 18 is compared further down.
    EXPECT_EQ(c().txtGLF[1], "0");
    EXPECT_FALSE(c().CheOption[0]) << "\"Yes\" is not \"yes\"";
    EXPECT_FALSE(c().CheOption[9]);
    EXPECT_TRUE(c().CheOption[15]) << "field 16 as stored";
    EXPECT_FALSE(c().CheOptionEnabled[15]) << "only scheme C lets it change";
    EXPECT_TRUE(c().CheOption[16]);
    EXPECT_EQ(c().txtGLF[0], "15");
    EXPECT_EQ(c().txtGLF[2], "15");
    EXPECT_EQ(c().txtGLF[3], "50");
    EXPECT_FALSE(c().CmdRefEnabled);
    EXPECT_TRUE(tableTabsEnabled());
    EXPECT_FALSE(editor->grid().hasPendingChanges());
    EXPECT_EQ(gridField(18), "6") << "the row keeps the stored rate";

    // A box loaded cleared from "Yes" writes the two words the rules read.
    page().CheOption_Click(0, true);
    EXPECT_EQ(gridField(1), "yes");
    page().CheOption_Click(0, false);
    EXPECT_EQ(gridField(1), "No");
}

TEST_F(RulesPageTest, EachControlWritesItsFieldAndTheChangeWaitsForRefresh)
{
    load();
    const QStringList before = stored();
    struct Change {
        std::function<void(RulesPage&)> act;
        int field;
        QString value;
    };
    // The low boxes write the field one above their number, 3 to 4 and 12 to 13, but boxes 16 and
    // 17 go to fields 23 and 24. Text box k writes field 17 + k, so 0 goes to 17 and 3 to 20.
    const std::vector<Change> changes = {
        {[](RulesPage& p) { p.CheOption_Click(16, true); }, 23, "yes"},
        {[](RulesPage& p) { p.CheOption_Click(17, true); }, 24, "yes"},
        {[](RulesPage& p) { p.CheOption_Click(12, false); }, 13, "No"},
        {[](RulesPage& p) { p.CheOption_Click(3, true); }, 4, "yes"},
        {[](RulesPage& p) { EXPECT_TRUE(p.txtGLF_Change(0, "12.5")); }, 17, "12.5"},
        {[](RulesPage& p) { EXPECT_TRUE(p.txtGLF_Change(3, "abc")); }, 20, "abc"},
    };
    for (const Change& change : changes) {
        change.act(page());
        if (change.field == 23) {
            EXPECT_EQ(gridField(17), "15") << "CheOption 16 is not field 17";
        }
        EXPECT_EQ(gridField(change.field), change.value) << change.field;
        EXPECT_TRUE(c().CmdRefEnabled);
        EXPECT_FALSE(tableTabsEnabled());
    }
    EXPECT_EQ(stored(), before) << "nothing stored before 刷 新";
    // The tables and the rules share one grid, so choosing a table now would replace the row that
    // holds the change. The switch is refused while the change waits and allowed again once it is
    // stored.
    EXPECT_FALSE(editor->SSTab1_Click(0));

    // A "^" would shift every later field of the settings string.
    EXPECT_FALSE(page().txtGLF_Change(2, "1^2"));
    EXPECT_EQ(prompts.last().text, "百分比中不能有“^”字符,请重新输入    ");
    EXPECT_EQ(c().txtGLF[2], "15");
    EXPECT_EQ(gridField(19), "15");
    // Nor does a text longer than its field go in, to fail at 刷 新.
    EXPECT_FALSE(page().txtGLF_Change(3, "123456789"));
    // Nine characters were typed against the field's eight; box and row both keep "abc", the last
    // text taken.
    EXPECT_EQ(prompts.last().text, "[绿色] 最多只能输入 8 个字符,请重新输入    ");
    EXPECT_EQ(prompts.last().icon, PromptIcon::Exclamation);
    EXPECT_EQ(c().txtGLF[3], "abc");
    EXPECT_EQ(gridField(20), "abc");

    page().CmdRef_Click();
    const QStringList after = stored();
    EXPECT_EQ(after.value(23), "yes");
    EXPECT_EQ(after.value(24), "yes");
    EXPECT_EQ(after.value(13), "No");
    EXPECT_EQ(after.value(17), "12.5");
    EXPECT_EQ(after.value(20), "abc");
    EXPECT_EQ(context.options[Opt::CuttingFree], "yes");
    EXPECT_FALSE(c().CmdRefEnabled);
    EXPECT_TRUE(tableTabsEnabled());
    EXPECT_FALSE(editor->grid().hasPendingChanges());
    EXPECT_TRUE(editor->SSTab1_Click(0));
}

TEST_F(RulesPageTest, EachRateBoxTakesWhatItsRuleTakesAndAnErasedBoxIsZero)
{
    load();
    // One typed text and the refusal expected from the fee and tax boxes. The text must first be a
    // number and then lie from 0 to 100: 17,5 is no number, while 1,000 is read as 1000 and fails
    // at the upper limit. The ends 0 and 100 are taken.
    const struct {
        const char* text;
        const char* message; // empty: taken
    } cases[] = {
        {"-90", "百分比不能小于0,请重新输入    "},
        {"-200", "百分比不能小于0,请重新输入    "},
        {"-50", "百分比不能小于0,请重新输入    "},
        {"-", "百分比必须是数字,请重新输入    "},
        {"abc", "百分比必须是数字,请重新输入    "},
        {"inf", "百分比必须是数字,请重新输入    "},
        {"nan", "百分比必须是数字,请重新输入    "},
        {"1e400", "百分比必须是数字,请重新输入    "},
        // A rate is read as amounts are: no exponent, no sign, no comma but between thousands;
        // and a share of its base is at most the whole of it.
        {"1e3", "百分比必须是数字,请重新输入    "},
        {"1e10", "百分比必须是数字,请重新输入    "},
        {"1e30", "百分比必须是数字,请重新输入    "},
        {"+5", "百分比必须是数字,请重新输入    "},
        {"17,5", "百分比必须是数字,请重新输入    "},
        {"150", "百分比不能大于100,请重新输入    "},
        {"900", "百分比不能大于100,请重新输入    "},
        {"100.01", "百分比不能大于100,请重新输入    "},
        {"1,000", "百分比不能大于100,请重新输入    "},
        {"", ""},
        {" ", ""},
        {"12.5", ""},
        {"０.５", ""},
        {"100", ""},
        {"0", ""},
        {"17.5", ""},
    };
    for (const int box : {0, 1, 2, 3}) {
        // The fee and the tax rate refuse what a quotation would stop at; the warning
        // thresholds are not priced by and take any text.
        const bool priced = box < 2;
        for (const auto& typed : cases) {
            SCOPED_TRACE(QStringLiteral("txtGLF(%1) \"%2\"").arg(box).arg(typed.text).toStdString());
            // Stored again, so that a refused text leaves no change waiting and a taken one,
            // erased boxes too, is stored without a word.
            prompts.clear();
            page().CmdRef_Click();
            ASSERT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
            ASSERT_FALSE(c().CmdRefEnabled);
            const QString held = c().txtGLF[box];
            // Fields 17 to 20 belong to boxes 0 to 3. Both the box and its field are noted before
            // typing, since a refusal must leave both as they were.
            const QString heldField = gridField(17 + box);
            prompts.clear();
            const bool taken = page().txtGLF_Change(box, QString::fromUtf8(typed.text));
            if (*typed.message == '\0' || !priced) {
                EXPECT_TRUE(taken);
                EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
                // An erased box is a rate of 0, which the row holds: it takes no empty rule.
                const QString field = QString::fromUtf8(typed.text);
                EXPECT_EQ(gridField(17 + box), field.trimmed().isEmpty() ? QStringLiteral("0") : field);
                EXPECT_EQ(c().txtGLF[box], field) << "the box shows what was typed";
                EXPECT_TRUE(c().CmdRefEnabled);
                continue;
            }
            EXPECT_FALSE(taken);
            ASSERT_EQ(prompts.shown().size(), 1u);
            EXPECT_EQ(prompts.last().text, QString::fromUtf8(typed.message));
            EXPECT_EQ(prompts.last().title, "提示");
            EXPECT_EQ(prompts.last().icon, PromptIcon::Exclamation);
            EXPECT_EQ(c().txtGLF[box], held) << "the box keeps its text";
            EXPECT_EQ(gridField(17 + box), heldField) << "nothing written into the row";
            EXPECT_FALSE(c().CmdRefEnabled);
        }
    }
}

TEST_F(RulesPageTest, TheRedRectanglesCycleTheSchemeAndTheTaxRule)
{
    setLibraryOption(Opt::StartupIncludesFilms, "No");
    setLibraryOption(Opt::StartupUnit, "QyZ");
    load();
    ASSERT_TRUE(c().labySFN.startsWith(QLatin1Char('C')));
    const QStringList unitNames = column("A_YSkJ_QZ", "起印点单位");
    struct Step {
        char scheme;
        QString field16;
        QString field22;
        bool printing;
    };
    // From C the clicks go to A, B and back to C. Scheme A puts Null in field 22, yet B shows QyZ
    // again, so the unit in use before has to be remembered outside the row. Of the three, only C
    // has the printing box ticked and open to change.
    const Step steps[] = {{'A', "Null", "Null", false}, {'B', "Null", "QyZ", false}, {'C', "yes", "QyZ", true}};
    for (const Step& step : steps) {
        page().Picture1_Click(0);
        SCOPED_TRACE(step.scheme);
        EXPECT_EQ(c().labySFN.front(), QChar(step.scheme));
        EXPECT_EQ(gridField(15), QString(QChar(step.scheme)));
        EXPECT_EQ(gridField(10), "yes");
        EXPECT_EQ(gridField(11), "yes");
        EXPECT_TRUE(c().CheOption[9] && c().CheOption[10]);
        EXPECT_EQ(gridField(16), step.field16);
        EXPECT_EQ(gridField(22), step.field22);
        EXPECT_EQ(c().CheOption[15], step.printing);
        EXPECT_EQ(c().CheOptionEnabled[15], step.printing);
    }
    EXPECT_EQ(c().Label2_0, "使用开机费时,下列项目不再计费");
    EXPECT_EQ(stored().value(11), "No") << "the database waits for 刷 新";
    EXPECT_EQ(column("A_YSkJ_QZ", "起印点单位"), unitNames) << "the start-up unit too";

    // The tax rule: A, B, none, A again; the rate box follows its text.
    const std::pair<QString, int> taxes[] = {{"B", 3240}, {"Null", -1}, {"A", 4060}};
    // The second number is the expected left edge of the rate box, and -1 stands for a hidden box.
    for (const auto& [rule, left] : taxes) {
        page().Picture1_Click(1);
        SCOPED_TRACE(rule.toStdString());
        EXPECT_EQ(gridField(14), rule);
        EXPECT_EQ(c().txtGLF1Visible, left > 0);
        if (left > 0) {
            EXPECT_EQ(c().txtGLF1Left, left);
        }
    }
    // The rule is A again here, but the rate set to 0 by the step without a tax is not brought
    // back.
    EXPECT_EQ(gridField(18), "0") << "no tax leaves the rate 0";
    page().CmdRef_Click();
    EXPECT_EQ(context.options[Opt::StartupIncludesFilms], "yes");
    EXPECT_EQ(context.options[Opt::StartupUnit], "QyZ");
    EXPECT_EQ(context.options[Opt::TaxRatePercent], "0");

    // A stored unit that is none of the three codes gives way to thousand colour impressions.
    setLibraryOption(Opt::StartupUnit, "Qsy");
    load();
    // The scheme stored last was C, so two clicks lead by way of A to B, where a unit is needed.
    // Qsy differs from the known code QsY only in the case of one letter, and still does not count
    // as it.
    page().Picture1_Click(0);
    page().Picture1_Click(0);
    ASSERT_EQ(c().labySFN.front(), QLatin1Char('B'));
    EXPECT_EQ(gridField(22), "QsY");
}

TEST_F(RulesPageTest, TheWizardsAnswerIsStoredAndItsFailuresChangeNothing)
{
    load();
    const QString start = context.options.OptString;
    // Not to be had at all.
    EXPECT_FALSE(page().CmdGuide_Click());
    EXPECT_EQ(prompts.last().text, "设置向导未能启动,算价规则没有改变。请重新安装本程序后再试    ");

    struct Case {
        const char* name;
        StandInWizard::Answer answer;
        ComponentStatus status;
        QString message;
    };
    // One failure returns a complete string with an error, the other reports success with a string
    // cut short: section('^', 0, 23) keeps fields 0 to 23 and drops the rest. Status and length
    // are thus tested apart.
    const Case failures[] = {
        {"an error", [](const QString& s) { return s; }, ComponentStatus::error("坏了"),
         "设置向导未能完成,算价规则没有改变    "},
        {"24 fields", [](const QString& s) { return s.section('^', 0, 23); }, ComponentStatus::success(),
         "设置向导送回的算价规则不完整,算价规则没有改变    "},
    };
    for (const Case& c : failures) {
        // Inside this loop c is the failure case and hides the fixture's c(), so the controls
        // cannot be reached by that name here.
        SCOPED_TRACE(c.name);
        installWizard(c.answer, c.status);
        EXPECT_FALSE(page().CmdGuide_Click());
        EXPECT_EQ(prompts.last().text, c.message);
        EXPECT_EQ(context.options.OptString, start);
    }
    EXPECT_EQ(given, QStringList({start, start}));

    page().CheOption_Click(5, false);
    // The answer keeps the field count and alters only fields 14 and 15. It is built from the
    // stored rules and not from the page, so the change just made to box 5 is not in it and field
    // 6 is yes afterwards.
    installWizard([](const QString& s) {
        QStringList fields = s.split('^');
        fields[15] = "A";
        fields[14] = "B";
        return fields.join('^');
    });
    EXPECT_TRUE(page().CmdGuide_Click());
    EXPECT_EQ(stored().value(15), "A");
    EXPECT_EQ(stored().value(6), "yes") << "the unsaved change gives way to the wizard";
    EXPECT_EQ(c().labySFN.front(), QLatin1Char('A'));
    EXPECT_EQ(c().LabOpt1, RulesPage::kTaxTexts[1]);
    EXPECT_FALSE(c().CmdRefEnabled);
    EXPECT_TRUE(tableTabsEnabled());
    EXPECT_FALSE(editor->grid().hasPendingChanges());
}

TEST_F(RulesPageTest, TheFirstUseGuide)
{
    // The state is set before load() because it decides what the page opens with: "0" brings up
    // the guide, "1" in a later test the normal page.
    context.startup.EditState = "0";
    load();
    EXPECT_FALSE(editor->controls().PicGZShowHide);
    EXPECT_EQ(c().CmdGuide2Caption, "设置向导");
    EXPECT_EQ(c().Label5[0], "第一步:设置算价规则");
    // Asserted before the lines are indexed; a shorter list would make the [2] below read past its
    // end.
    ASSERT_EQ(c().labGuang.size(), 3u);
    EXPECT_EQ(c().labGuang[2].text, "场环境的印刷算价规则,请点击 [设置向导] 让我们开始吧!");
    EXPECT_EQ(c().labGuang[0].left, 2025);
    EXPECT_EQ(c().labGuang[1].left, 1620);

    // A wizard that cannot start leaves the guide where it was.
    page().CmdGuide2_Click();
    EXPECT_EQ(c().labGuang.size(), 3u);
    // The note in the settings is written once a wizard has run, even one that was cancelled; here
    // none could start, and the key stays unset.
    EXPECT_EQ(setting("Opt", "mdbEdit"), "");

    // Cancelled: the same string back, stored alike, and the guide ends.
    installWizard([](const QString& s) { return s; });
    page().CmdGuide2_Click();
    EXPECT_EQ(setting("Opt", "mdbEdit"), "1");
    ASSERT_EQ(c().labGuang.size(), 9u);
    EXPECT_EQ(c().labGuang[8].text, "请点击上面任一个项目的标签开始吧!");
    EXPECT_EQ(c().labGuang[3].left, 1700);
    EXPECT_EQ(c().labGuang[6].left, 2025);
    EXPECT_EQ(c().Label5[0], "哈哈,您的设置已经完成,就这么简单!");
    EXPECT_FALSE(c().CmdGuide2Visible);
    EXPECT_TRUE(c().Label5Visible[1] && c().Label5Visible[2]);
    EXPECT_FALSE(editor->controls().PicGZShowHide) << "the guide's end leaves the panel hidden";
}

TEST_F(RulesPageTest, AnUnwritableSettingsFileIsToldAtTheGuidesEnd)
{
    context.startup.EditState = "0";
    load();
    // A folder where the settings file belongs: the guide's end cannot be noted.
    ASSERT_TRUE(QDir().mkpath(home.file("CONFIG.ini")));
    installWizard([](const QString& s) {
        QStringList fields = s.split('^');
        fields[15] = "A";
        return fields.join('^');
    });
    prompts.clear();
    page().CmdGuide2_Click();
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_FALSE(prompts.last().text.isEmpty());
    EXPECT_EQ(stored().value(15), "A") << "the wizard's rules are stored all the same";
}

TEST_F(RulesPageTest, AfterTheGuideTheButtonShowsTheRules)
{
    context.startup.EditState = "1";
    load();
    EXPECT_EQ(c().CmdGuide2Caption, "显示规则");
    EXPECT_EQ(c().Label5[0], "");
    const int unedited = editor->uneditedCount();
    ASSERT_GT(unedited, 0);
    EXPECT_EQ(c().labGuang[0].text, QStringLiteral("您还有%1个价格数据没有编辑,要知道那些数据没编辑,请查看本窗口下端的"
                                                   "列表框查看")
                                        .arg(unedited));
    // The same button that ran the wizard in the guide now opens the rules panel, and starts no
    // wizard.
    page().CmdGuide2_Click();
    EXPECT_TRUE(editor->controls().PicGZShowHide);
    EXPECT_TRUE(given.isEmpty());
}

TEST_F(RulesPageTest, UnderALockThePageTakesNothingUntilTheTabReadsItsRow)
{
    // The settings row out of reach as the tab is chosen: another program holding the library,
    // or a settings table without a row.
    struct Case {
        const char* name;
        std::function<void()> takeRowAway;
        std::function<void()> giveRowBack;
        const char* told; // a part of the one message shown; none when empty
        QString rate;     // the paper management fee typed once the row is read
    };
    // Declared ahead of cases because both lambdas of the lock case hold it by reference: one
    // creates the lock, the other releases it.
    std::unique_ptr<LibraryLock> lock;
    const Case cases[] = {
        {"a lock", [&] { lock = std::make_unique<LibraryLock>(library); }, [&] { lock->release(); },
         "正被另一个程序使用", "5"},
        {"no row",
         [&] {
             // A temporary table lives as long as its connection, so the row can be taken out of
             // the settings table and later put back with the same values.
             exec("CREATE TEMP TABLE kept AS SELECT * FROM [A_Opt_QZ]");
             exec("DELETE FROM [A_Opt_QZ]");
         },
         [&] { exec("INSERT INTO [A_Opt_QZ] SELECT * FROM kept"); }, "", "6"},
    };
    for (const Case& fault : cases) {
        SCOPED_TRACE(fault.name);
        load();
        show(0, "纸张");
        const QStringList storedBefore = tarvex::testing::storedRows(context.priceDb.database(), kRules);
        fault.takeRowAway();
        prompts.clear();
        editor->SSTab1_Click(6);
        if (*fault.told != '\0') {
            ASSERT_EQ(prompts.shown().size(), 1u);
            EXPECT_TRUE(prompts.last().text.contains(QString::fromUtf8(fault.told)))
                << prompts.last().text.toStdString();
        } else {
            EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
        }
        EXPECT_FALSE(editor->controls().picButtons) << "no record buttons of the paper table";

        // Each rule control refuses, and nothing is shown as changed or offered to be stored.
        const RulesControls before = c();
        // before is a copy, so it can show what moved. The box is sent the opposite of what it
        // shows, and text box 2 a value it takes at other times; a refusal then points to the row
        // that was not read.
        page().CheOption_Click(0, !before.CheOption[0]);
        EXPECT_FALSE(page().txtGLF_Change(0, "5"));
        EXPECT_FALSE(page().txtGLF_Change(2, "30"));
        page().Picture1_Click(0);
        page().Picture1_Click(1);
        EXPECT_EQ(c().CheOption, before.CheOption);
        EXPECT_EQ(c().txtGLF, before.txtGLF);
        EXPECT_EQ(c().labySFN, before.labySFN);
        EXPECT_EQ(c().LabOpt1, before.LabOpt1);
        EXPECT_FALSE(c().CmdRefEnabled);
        EXPECT_FALSE(editor->grid().hasPendingChanges());
        EXPECT_TRUE(tableTabsEnabled()) << "the user may leave the tab";
        prompts.clear();
        // Called although its button is off: with no row read it must neither store nor complain.
        page().CmdRef_Click();
        EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();

        // The row back, the tab chosen again reads it and the page works.
        fault.giveRowBack();
        EXPECT_EQ(tarvex::testing::storedRows(context.priceDb.database(), kRules), storedBefore);
        prompts.clear();
        editor->SSTab1_Click(6);
        EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
        // A rate equal to the stored one would be no change. The first case stores 5, hence the 6
        // in the second.
        ASSERT_NE(gridField(17), fault.rate);
        EXPECT_TRUE(page().txtGLF_Change(0, fault.rate));
        EXPECT_TRUE(c().CmdRefEnabled);
        // Chosen once more, the row read: the change waiting for 刷 新 is kept.
        editor->SSTab1_Click(6);
        EXPECT_TRUE(c().CmdRefEnabled);
        EXPECT_EQ(c().txtGLF[0], fault.rate);
        EXPECT_EQ(gridField(17), fault.rate);
        EXPECT_FALSE(tableTabsEnabled());
        page().CmdRef_Click();
        EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
        EXPECT_EQ(stored().value(17), fault.rate);
        EXPECT_TRUE(tableTabsEnabled());
    }
}

TEST_F(RulesPageTest, AValueTheSettingsTableRefusesIsToldAsSuchNotAsADiskFault)
{
    load();
    // This click gives the page a change to store and enables CmdRef; the date emptied next goes
    // straight into the grid, past the page's own checks.
    page().CheOption_Click(0, !c().CheOption[0]);
    // The date, which no control of the page writes, emptied in the row: the table takes no
    // empty rule.
    ASSERT_TRUE(editor->grid().setCellText(0, QString()));
    const QStringList storedBefore = tarvex::testing::storedRows(context.priceDb.database(), kRules);
    prompts.clear();
    page().CmdRef_Click();
    ASSERT_EQ(prompts.shown().size(), 1u);
    const QString told = prompts.last().text;
    EXPECT_TRUE(told.contains("无法保存定价设置:")) << told.toStdString();
    // The message has to carry the sentence for a refused value. The word 磁盘, "disk", may not
    // appear, as it would send the user looking for a fault elsewhere.
    EXPECT_TRUE(told.contains(pricingFile::librarySentence(FailureReason::ValueRefused, library)))
        << told.toStdString();
    EXPECT_FALSE(told.contains("磁盘")) << told.toStdString();
    EXPECT_EQ(tarvex::testing::storedRows(context.priceDb.database(), kRules), storedBefore);
    EXPECT_TRUE(c().CmdRefEnabled) << "to be stored once mended";
}

} // namespace

#include "rules_page_test.moc"
