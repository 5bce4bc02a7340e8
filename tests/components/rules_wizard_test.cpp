/*
 * Drives the rules wizard's window with mouse and keyboard and compares the caret-separated
 * settings string it hands back with one built here. Tests call run(), which creates a wizard,
 * sets up a watcher that acts on the modal window, starts the wizard and reads GetData() once the
 * window is gone. Expected strings mostly come from kStored through finished(), which puts today's
 * date in field 0 and then applies the differences a test names by field index. The wizard's
 * fields and its last result outlive a wizard object, so the order of run() calls within a test
 * matters.
 */
#include "components/contracts/rules_wizard.h"
#include "platform/component_loader.h"
#include "platform/date_text.h"
#include "support/keyboard_driver.h"
#include "support/modal_window.h"
#include "support/scripted_services.h"
#include "wizard_window.h"

#include <QApplication>
#include <QFrame>
#include <QStackedWidget>
#include <functional>
#include <gtest/gtest.h>

using namespace tarvex;
using tarvex::testing::NextModalWindow;
using tarvex::testing::WizardWindow;

namespace {

using Changes = std::vector<std::pair<int, const char*>>;

// A settings string whose fields differ from the built-in ones wherever they can,
// so a field stored into the wrong place shows.
const QStringList kStored = QString::fromUtf8("2020-01-01^yes^No^yes^No^yes^No^No^yes^No^No^yes^No^yes^B^C^yes^3^6^12^"
                                              "40^全开机-单色机^QyZ^No^yes")
                                .split(QLatin1Char('^'));

// Takes the list by value, so kStored stays as it is when passed in. An index must already exist,
// 0 to 24 for kStored, because assigning through operator[] replaces a field and never appends
// one. A later pair for the same index wins.
QString joined(QStringList fields, const Changes& changes)
{
    for (const auto& [index, value] : changes)
        fields[index] = QString::fromUtf8(value);
    return fields.join(QLatin1Char('^'));
}

// GoogleTest builds a new fixture for each test, so m_prompts starts fresh there; within one test
// it goes on collecting over several run() calls until clear() is called.
class RulesWizardTest : public ::testing::Test {
  protected:
    // Records a failed creation but still returns the result, since an ASSERT macro cannot be used
    // in a function that returns a value. Callers must test the result before they use it.
    Component<RulesWizard> makeWizard()
    {
        auto wizard = m_loader.create<RulesWizard>(QStringLiteral("Selvane.iStarCls"), m_prompts, kToday);
        EXPECT_TRUE(wizard) << wizard.error().toStdString();
        return wizard;
    }
    // Runs a new wizard object over `input`; `drive` acts on the window and ends it.
    QString run(const QString& input, const std::function<void(const WizardWindow&)>& drive)
    {
        auto wizard = makeWizard();
        // The empty string returned here also fails a caller that compares the result with its
        // expected settings.
        if (!wizard) return {};
        // The watcher must be in place before iStart(), because that call returns only when the
        // modal window has ended, and drive runs in the middle of it. A drive that left the window
        // open would keep iStart() from returning.
        NextModalWindow watch([&](QWidget& window) { drive(WizardWindow(window)); });
        const ComponentStatus status = wizard->iStart(input);
        EXPECT_TRUE(status.ok()) << status.text.toStdString();
        // Without this check, a wizard that returned at once would pass in the tests that ignore
        // the result, as none of the expectations inside drive would have run.
        EXPECT_TRUE(watch.acted()) << "the wizard did not open";
        return wizard->GetData();
    }
    QString today() const { return settingsDateText(kToday); }
    // The stored string as finishing it untouched returns it.
    QString finished(const Changes& input, const Changes& output) const
    {
        // Input changes are applied first and output changes last, so an output pair overrides an
        // input pair at the same index: with {22, "QsY"} stored and {22, "Null"} expected, field
        // 22 ends as Null. The date is replaced whatever the input held, because finishing stamps
        // the current day.
        QStringList fields = kStored;
        for (const auto& [index, value] : input)
            fields[index] = QString::fromUtf8(value);
        fields[0] = today();
        return joined(fields, output);
    }

    // A fixed day handed to the wizard on creation, so the expected date does not depend on when
    // the tests run.
    const QDate kToday{2024, 3, 15};
    ComponentLoader m_loader{QStringLiteral(TARVEX_COMPONENTS_DIR)};
    tarvex::testing::ScriptedPrompts m_prompts;
};

} // namespace

TEST_F(RulesWizardTest, EmptyInputFinishedGivesTheBuiltInRulesAndTheStepsCaptions)
{
    const QString result = run(QString(), [](const WizardWindow& w) {
        QAbstractButton* next = w.button(QStringLiteral("CmdNext"));
        EXPECT_EQ(w.window().windowTitle(), QStringLiteral("计价规则设置(共5步)"));
        EXPECT_EQ(next->text(), QStringLiteral("开 始"));
        EXPECT_FALSE(w.button(QStringLiteral("CmdLast"))->isVisible());
        // While CmdLast is hidden, CmdExit stands in its place. Once CmdLast shows on step 1,
        // CmdExit has to make room and moves to x = 3255 / 15 = 217.
        EXPECT_EQ(w.button(QStringLiteral("CmdExit"))->x(), w.button(QStringLiteral("CmdLast"))->x());

        w.next();
        EXPECT_EQ(w.window().windowTitle(), QStringLiteral("计价规则设置(1/5)步"));
        EXPECT_EQ(next->text(), QStringLiteral("下一步"));
        EXPECT_TRUE(w.button(QStringLiteral("CmdLast"))->isVisible());
        EXPECT_EQ(w.button(QStringLiteral("CmdExit"))->x(), 3255 / 15);
        w.click(QStringLiteral("CmdLast"));
        EXPECT_EQ(w.window().windowTitle(), QStringLiteral("计价规则设置(共5步)"));
        EXPECT_EQ(next->text(), QStringLiteral("开 始"));

        // The first click leads from the opening page to step 1, so three clicks give 3/5 and two
        // more give 5/5. The click after the help button is the sixth and ends the wizard.
        w.next(3);
        EXPECT_EQ(w.window().windowTitle(), QStringLiteral("计价规则设置(3/5)步"));
        w.next(2);
        EXPECT_EQ(w.window().windowTitle(), QStringLiteral("计价规则设置(5/5)步"));
        EXPECT_EQ(next->text(), QStringLiteral("完成"));
        w.click(QStringLiteral("CmdHelp"));
        EXPECT_TRUE(w.window().isVisible()) << "help does nothing";
        w.next();
    });
    // Nothing was changed on the way, but leaving a page stores its controls, so this also shows
    // that the built-in values survive being displayed and read back.
    EXPECT_EQ(result, today() + QString::fromUtf8("^yes^yes^No^No^yes^yes^yes^yes^yes^No^No^yes^yes^A^C^yes^0^15^15^50^"
                                                  "对开机-四色机^QsY^yes^yes"));
    EXPECT_TRUE(m_prompts.shown().empty());
}

TEST_F(RulesWizardTest, StoredFieldsShowInTheControlsAndComeBackWhenFinished)
{
    struct Case {
        const char* name;
        // Replaces values of kStored before the wizard sees them.
        Changes input;
        // Lists what the wizard itself rewrites on finishing. Field 16 becomes Null under schemes
        // A and B, field 22 under scheme A, field 18 becomes 0 when field 14 is Null, and a flag
        // that is not exactly "yes" in lower case becomes No.
        Changes output; // besides today's date in field 0
        // Object names with the checked state expected as the window opens; controls not named
        // here are not looked at.
        std::vector<std::pair<const char*, bool>> shown;
    };
    // The boxes ending in _0 and _1 of CheA, CheB and CheC show fields 10 and 11 inverted: kStored
    // has No in 10 and yes in 11, so CheC_0 is checked and CheC_1 is not. CheC_2 follows field 16
    // directly. Field 22 picks the unit option: Seet is OptKJF_0, QyZ is OptKJF_1 and QsY is
    // OptKJF_2.
    const Case cases[] = {
        {"as stored, scheme C with No, yes, yes",
         {},
         {},
         {{"OptYS_2", true},   {"OptYS_0", false},   {"CheC_0", true},    {"CheC_1", false},   {"CheC_2", true},
          {"OptKJF_1", true},  {"OptKJF_2", false},  {"Check1_0", true},  {"Check1_1", false}, {"Check1_2", true},
          {"Check1_5", false}, {"CheckC_0", false},  {"CheckC_1", true},  {"CheckC_3", false}, {"CheGL_0", true},
          {"OptShui_1", true}, {"OptShui_0", false}, {"CheGL_1", true},   {"CheGL_2", false},  {"CheGL_3", true},
          {"OptYjKF_0", true}, {"OptYjKF_1", false}, {"OptYjSs_0", true}, {"OptYjSs_2", false}}},
        {"scheme C boxes the other way",
         {{10, "yes"}, {11, "No"}, {16, "No"}},
         {},
         {{"CheC_0", false}, {"CheC_1", true}, {"CheC_2", false}}},
        {"scheme B keeps the unit by reams",
         {{15, "B"}, {22, "Seet"}, {10, "yes"}, {11, "No"}},
         {{16, "Null"}},
         {{"OptYS_1", true},
          {"OptYS_2", false},
          {"OptKJF_0", true},
          {"OptKJF_2", false},
          {"CheB_0", false},
          {"CheB_1", true}}},
        {"scheme A has no unit",
         {{15, "A"}, {22, "QsY"}, {10, "yes"}, {11, "No"}},
         {{16, "Null"}, {22, "Null"}},
         {{"OptYS_0", true},
          {"OptKJF_0", false},
          {"OptKJF_1", false},
          {"OptKJF_2", false},
          {"CheA_0", false},
          {"CheA_1", true}}},
        {"unit Null under scheme C",
         {{22, "Null"}},
         {},
         {{"OptKJF_0", false}, {"OptKJF_1", false}, {"OptKJF_2", false}}},
        {"unknown scheme selects none and keeps its fields",
         {{15, "X"}},
         {},
         {{"OptYS_0", false}, {"OptYS_1", false}, {"OptYS_2", false}, {"OptKJF_1", true}}},
        {"flag Yes is not set",
         {{1, "Yes"}, {24, "YES"}},
         {{1, "No"}, {24, "No"}},
         {{"Check1_0", false}, {"CheGL_3", false}}},
        {"business tax on added value",
         {{14, "A"}},
         {},
         {{"CheGL_0", true}, {"OptShui_0", true}, {"OptShui_1", false}}},
        {"no business tax", {{14, "Null"}, {18, "6"}}, {{18, "0"}}, {{"CheGL_0", false}}},
        {"press four-up, five colours",
         {{21, "四开机-五色机"}},
         {},
         {{"OptYjKF_2", true}, {"OptYjSs_3", true}, {"OptYjSs_2", false}}},
        {"press without colour takes the one shown",
         {{21, "四开机"}},
         {{21, "四开机-四色机"}},
         {{"OptYjKF_2", true}, {"OptYjSs_2", true}}},
        {"empty press takes the one shown",
         {{21, ""}},
         {{21, "对开机-四色机"}},
         {{"OptYjKF_1", true}, {"OptYjSs_2", true}}},
        {"unknown press parts are kept", {{21, "大对开-八色机"}}, {}, {{"OptYjKF_1", true}, {"OptYjSs_2", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString result = run(joined(kStored, c.input), [&](const WizardWindow& w) {
            // Read before the first click, so this sees the controls as iStart() filled them,
            // including those on pages not yet shown.
            for (const auto& [name, on] : c.shown)
                EXPECT_EQ(w.isChecked(QString::fromUtf8(name)), on) << name;
            // Finishing passes all five steps, so untouched controls are read back too. That is
            // how 四开机, which lacks a colour, returns as 四开机-四色机, while 大对开-八色机, whose two parts
            // match no option exactly, returns unchanged.
            w.finish();
        });
        EXPECT_EQ(result, finished(c.input, c.output));
        // The prompts are not cleared between cases, so one prompt makes the cases after it fail
        // here as well; the first failing trace names the cause.
        EXPECT_TRUE(m_prompts.shown().empty());
    }
}

TEST_F(RulesWizardTest, CancelHandsTheInputBackOnEveryPageAndEveryWayOut)
{
    // Both inputs hold text that finishing would rewrite: an old date with a trailing blank, a
    // flag spelled "Yes", scheme A with a unit, and a string of only two fields. Any rewriting on
    // a cancelled run would show.
    const QString inputs[] = {joined(kStored, {{0, "1999/1/2 "}, {1, "Yes"}, {15, "A"}}), QStringLiteral("x^yes")};
    const std::pair<const char*, std::function<void(const WizardWindow&)>> exits[] = {
        {"cancel button", [](const WizardWindow& w) { w.click(QStringLiteral("CmdExit")); }},
        {"close box", [](const WizardWindow& w) { w.window().close(); }},
        {"Esc", [](const WizardWindow& w) { QTest::keyClick(&w.window(), Qt::Key_Escape); }},
    };
    for (const QString& input : inputs) {
        for (const auto& [way, leave] : exits) {
            // Page 0 is the opening page and 5 the last step, which gives 2 inputs x 3 exits x 6
            // pages = 36 windows.
            for (int page = 0; page <= 5; ++page) {
                SCOPED_TRACE(::testing::Message() << way << " on page " << page << " of " << input.toStdString());
                const QString result = run(input, [&](const WizardWindow& w) {
                    // Every page passed stores its controls into the fields.
                    w.next(page);
                    leave(w);
                });
                // The comparison includes field 0, as a cancelled run must not stamp today's date
                // the way a finished one does.
                EXPECT_EQ(result, input);
            }
        }
    }
}

TEST_F(RulesWizardTest, CloseBoxAfterAnEarlierFinishReturnsTheNewInput)
{
    // This finished run leaves both a result and a full set of fields behind, which the two runs
    // after it start from.
    const QString first = joined(kStored, {});
    EXPECT_EQ(run(first, [](const WizardWindow& w) { w.finish(); }), finished({}, {}));

    // Another object shares the fields: a shorter input keeps the rest of them.
    EXPECT_EQ(run(QStringLiteral("2000-1-1^No"), [](const WizardWindow& w) { w.finish(); }), finished({{1, "No"}}, {}));

    // Fields 13 and 19 differ from what the earlier runs returned, yes and 12, so handing back an
    // old result instead of this input would be noticed.
    const QString second = joined(kStored, {{13, "No"}, {19, "9"}});
    EXPECT_EQ(run(second,
                  [](const WizardWindow& w) {
                      // Passes steps 1 to 3, which stores their controls, and closes on step 4
                      // before finishing.
                      w.next(4);
                      w.window().close();
                  }),
              second);
}

TEST_F(RulesWizardTest, TooManyFieldsAnswerSubscriptOutOfRangeAndShowNothing)
{
    // The cancelled run sets a known last result, which the failing call further down must leave
    // alone.
    const QString kept = QStringLiteral("a^b");
    run(kept, [](const WizardWindow& w) { w.click(QStringLiteral("CmdExit")); });

    auto wizard = makeWizard();
    ASSERT_TRUE(wizard);
    // Should a window open after all, closing it lets iStart() return, so the test fails at
    // acted() and does not hang.
    NextModalWindow watch([](QWidget& window) { window.close(); });
    // kStored has 25 fields, so the appended one is the 26th, one more than the wizard takes.
    const ComponentStatus status = wizard->iStart(joined(kStored, {}) + QStringLiteral("^extra"));
    EXPECT_EQ(status.code, ComponentStatus::Code::SubscriptOutOfRange);
    EXPECT_EQ(status.text, QStringLiteral("下标越界"));
    EXPECT_FALSE(watch.acted());
    // This wizard object never completed a run, yet it returns "a^b" from the object before it:
    // the last result is shared, and a refused input does not replace it.
    EXPECT_EQ(wizard->GetData(), kept);
}

TEST_F(RulesWizardTest, SchemeChangesDeselectTheOldSchemeAndResetTheUnit)
{
    // Fields 10 and 11 are still No and yes from kStored; only the scheme and the unit are
    // changed.
    const QString result = run(joined(kStored, {{15, "B"}, {22, "Seet"}}), [](const WizardWindow& w) {
        w.next();
        w.click(QStringLiteral("OptYS_0"));
        EXPECT_FALSE(w.isChecked(QStringLiteral("OptYS_1")));
        // Scheme A has no unit, so the three unit options are both cleared and disabled, which
        // matches the Null that finishing under scheme A puts in field 22.
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(w.isChecked(QStringLiteral("OptKJF_%1").arg(i)));
            EXPECT_FALSE(w.button(QStringLiteral("OptKJF_%1").arg(i))->isEnabled());
        }
        w.click(QStringLiteral("OptYS_2"));
        EXPECT_FALSE(w.isChecked(QStringLiteral("OptYS_0")));
        // Going to scheme C selects OptKJF_2 by itself. The Seet that came in, shown as OptKJF_0,
        // is not restored.
        EXPECT_TRUE(w.isChecked(QStringLiteral("OptKJF_2")));
        EXPECT_TRUE(w.button(QStringLiteral("OptKJF_0"))->isEnabled());
        // A click on the selected option keeps it; another unit clears it.
        w.click(QStringLiteral("OptYS_2"));
        EXPECT_TRUE(w.isChecked(QStringLiteral("OptYS_2")));
        w.click(QStringLiteral("OptKJF_1"));
        EXPECT_FALSE(w.isChecked(QStringLiteral("OptKJF_2")));
        w.click(QStringLiteral("OptKJF_2"));
        w.setChecked(QStringLiteral("CheC_2"), false);
        w.setChecked(QStringLiteral("CheC_1"), true);
        w.finish();
    });
    // The unchecked CheC_0 gives yes in field 10 and the checked CheC_1 gives No in field 11,
    // because these two are stored inverted. CheC_2 is stored directly, so unchecked gives No in
    // field 16.
    EXPECT_EQ(result, finished({}, {{10, "yes"}, {11, "No"}, {15, "C"}, {16, "No"}, {22, "QsY"}}));
}

TEST_F(RulesWizardTest, UserChoicesOnEveryPageReachTheirFields)
{
    // Starts from the built-in rules and moves choices away from them, so a changed field in the
    // result can be traced to a click or a typed text.
    const QString result = run(QString(), [](const WizardWindow& w) {
        w.next();
        w.click(QStringLiteral("OptYS_1"));
        w.setChecked(QStringLiteral("CheB_0"), false);
        w.click(QStringLiteral("OptKJF_0"));
        w.next();
        w.setChecked(QStringLiteral("Check1_2"), true);
        w.setChecked(QStringLiteral("Check1_5"), false);
        w.next();
        // The caption follows the box at once: unchecked reads 按开幅算, checked reads 按平米算. This box
        // ends up checked as it began, while CheckC_1 is left unchecked and turns field 8 to No.
        w.setChecked(QStringLiteral("CheckC_3"), false);
        EXPECT_EQ(w.button(QStringLiteral("CheckC_3"))->text(), QStringLiteral("烫金.压凸加工费 (按开幅算)"));
        w.setChecked(QStringLiteral("CheckC_3"), true);
        EXPECT_EQ(w.button(QStringLiteral("CheckC_3"))->text(), QStringLiteral("烫金.压凸加工费 (按平米算)"));
        w.setChecked(QStringLiteral("CheckC_1"), false);
        EXPECT_EQ(w.button(QStringLiteral("CheckC_1"))->text(), QStringLiteral("压纹.浮雕加工费 (按开幅算)"));
        w.next();
        w.type(QStringLiteral("txtGLF_0"), QStringLiteral("2.5"));
        w.click(QStringLiteral("OptShui_1"));
        w.type(QStringLiteral("txtGLF_1"), QStringLiteral("5"));
        w.setChecked(QStringLiteral("CheGL_1"), false);
        w.type(QStringLiteral("txtGLF_2"), QStringLiteral("10"));
        w.type(QStringLiteral("txtGLF_3"), QStringLiteral("45"));
        w.next();
        w.click(QStringLiteral("OptYjKF_3"));
        w.click(QStringLiteral("OptYjSs_4"));
        // This box is stored in field 12, next to field 13 for CheGL_1 of step 4, so two
        // neighbouring No values come from different pages.
        w.setChecked(QStringLiteral("CheGL_2"), false);
        w.next();
    });
    // Scheme B brings Null in field 16 although nothing was typed there, and unchecking CheB_0
    // gives yes in field 10, as that box is stored inverted.
    EXPECT_EQ(result, today() + QString::fromUtf8("^yes^yes^yes^No^yes^No^yes^No^yes^yes^No^No^No^B^B^Null^2.5^5^10^45^"
                                                  "八开机-六色机^Seet^yes^yes"));
}

TEST_F(RulesWizardTest, NumberBoxesRefuseWhatIsNotANumber)
{
    run(QString(), [this](const WizardWindow& w) {
        w.next(4);
        QLineEdit* rate = w.box(QStringLiteral("txtGLF_1"));
        // Empty text counts as not a number. The box falls back to "0" with the text selected, so
        // the next key typed replaces the zero.
        w.type(QStringLiteral("txtGLF_1"), QString());
        ASSERT_EQ(m_prompts.shown().size(), 1u);
        EXPECT_EQ(m_prompts.last().title, QStringLiteral("输入"));
        EXPECT_EQ(m_prompts.last().text, QStringLiteral("非法字符,请重新输入    "));
        EXPECT_EQ(m_prompts.last().icon, PromptIcon::Critical);
        EXPECT_EQ(rate->text(), QStringLiteral("0"));
        EXPECT_EQ(rate->selectedText(), QStringLiteral("0"));

        // The "1" is accepted and the "x" then makes the text invalid, so one more prompt appears,
        // two in total, and the whole text is lost, not just the last character.
        w.type(QStringLiteral("txtGLF_2"), QStringLiteral("1x"));
        EXPECT_EQ(m_prompts.shown().size(), 2u);
        EXPECT_EQ(w.box(QStringLiteral("txtGLF_2"))->text(), QStringLiteral("0"));

        // The box stops at eight characters and drops the 9 and the 0 without a prompt.
        w.type(QStringLiteral("txtGLF_3"), QStringLiteral("1234567890"));
        EXPECT_EQ(w.box(QStringLiteral("txtGLF_3"))->text(), QStringLiteral("12345678"));
        w.click(QStringLiteral("CmdExit"));
    });
}

TEST_F(RulesWizardTest, TheFeeAndTaxRateBoxesRefuseWhatAQuotationWouldStopAt)
{
    const QString refused = QStringLiteral("非法字符,请重新输入    ");
    // Here drive runs after the fields have been put into the boxes, so the two prompts from
    // loading are already recorded.
    run(joined(kStored, {{17, "-50"}, {18, "150"}}), [&](const WizardWindow& w) {
        // Stored so by another program: refused as the window opens.
        EXPECT_EQ(m_prompts.shownTexts(), QStringList({refused, refused}));
        EXPECT_EQ(w.box(QStringLiteral("txtGLF_0"))->text(), QStringLiteral("0"));
        EXPECT_EQ(w.box(QStringLiteral("txtGLF_1"))->text(), QStringLiteral("0"));
        // Goes to step 4, where the boxes are. The test never moves on from there, since leaving
        // with a tax rate of 0 would raise a different prompt.
        w.next(4);
        for (const char* name : {"txtGLF_0", "txtGLF_1"}) {
            QLineEdit* box = w.box(QString::fromUtf8(name));
            // Pasted whole, as a minus sign typed first is refused already.
            // A rate is read as amounts are read, and is a share of its base: 100 at most.
            for (const char* text :
                 {"-5", "-0.5", "1e30", "1e400", "nan", "1e3", "1e10", "150", "+5", "100.5", "17,5"}) {
                SCOPED_TRACE(std::string(name) + " " + text);
                // Clearing first makes the count below belong to this text alone. It also shows
                // that putting "0" back into the box raises no second prompt.
                m_prompts.clear();
                box->setText(QString::fromUtf8(text));
                ASSERT_EQ(m_prompts.shown().size(), 1u);
                EXPECT_EQ(m_prompts.last().text, refused);
                EXPECT_EQ(box->text(), QStringLiteral("0"));
            }
            // Both limits, 0 and 100, are accepted, and an accepted text stays exactly as it was
            // entered.
            for (const char* text : {"12.5", "100", "0", "17.5"}) {
                m_prompts.clear();
                box->setText(QString::fromUtf8(text));
                EXPECT_TRUE(m_prompts.shown().empty()) << name << " " << text;
                EXPECT_EQ(box->text(), QString::fromUtf8(text));
            }
        }
        // The warning thresholds are not priced by.
        w.box(QStringLiteral("txtGLF_2"))->setText(QStringLiteral("-5"));
        // The same "-5" that the two rate boxes refuse passes here without a prompt.
        EXPECT_TRUE(m_prompts.shown().empty());
        w.click(QStringLiteral("CmdExit"));
    });
}

TEST_F(RulesWizardTest, TaxRateZeroWarnsMovesOnAndKeepsTheRestOfPageFour)
{
    const QString input = joined(kStored, {});
    const QString result = run(input, [this](const WizardWindow& w) {
        w.next(4);
        w.type(QStringLiteral("txtGLF_1"), QStringLiteral("0"));
        w.setChecked(QStringLiteral("CheGL_1"), false);
        w.type(QStringLiteral("txtGLF_0"), QStringLiteral("7"));
        w.type(QStringLiteral("txtGLF_2"), QStringLiteral("20"));
        w.type(QStringLiteral("txtGLF_3"), QStringLiteral("60"));
        w.click(QStringLiteral("OptShui_0"));
        // A rate of 0 is a valid number, so typing it is silent; the warning comes only on leaving
        // the page.
        EXPECT_TRUE(m_prompts.shown().empty());
        w.next();
        ASSERT_EQ(m_prompts.shown().size(), 1u);
        EXPECT_EQ(m_prompts.last().title, QStringLiteral("提示"));
        EXPECT_EQ(m_prompts.last().text,
                  QStringLiteral(
                      "您选择了提取营业税和提取方案,还必须输入提取比例,否则请去掉[提取营业税]前面的勾,放弃提取    "));
        EXPECT_EQ(m_prompts.last().icon, PromptIcon::Exclamation);
        // The warning does not hold the user back: the button already reads 完成, so the last step
        // is showing.
        EXPECT_EQ(w.button(QStringLiteral("CmdNext"))->text(), QStringLiteral("完成"));
        w.next();
    });
    // The paper fee and the basis were stored before the warning; 13, 18, 19, 20 were not.
    EXPECT_EQ(result, finished({}, {{14, "A"}, {17, "7"}}));
}

TEST_F(RulesWizardTest, PanelsNeverOverlapWhateverSchemeOrTaxIsChosen)
{
    // Gives the first row below the widget, unlike QRect::bottom(), which is one less. Two widgets
    // that touch therefore have bottom(upper) equal to the lower one's y.
    const auto bottom = [](const QWidget* w) { return w->y() + w->height(); };
    const auto checkSchemePage = [&](const WizardWindow& w) {
        QWidget* panels[] = {w.find(QStringLiteral("FraTp_0")), w.find(QStringLiteral("FraTp_1")),
                             w.find(QStringLiteral("FraTp_2"))};
        EXPECT_LT(bottom(panels[0]), panels[1]->y());
        EXPECT_LT(bottom(panels[1]), panels[2]->y());
        EXPECT_LT(bottom(panels[2]), w.find(QStringLiteral("OptKJF_0"))->y());
        for (QWidget* panel : panels) {
            // The button directly inside a panel is taken as its scheme option. Only the panel of
            // the chosen scheme has to contain all its children; in the others they may reach past
            // the edge.
            auto* option = panel->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
            if (!option->isChecked()) continue;
            for (QWidget* child : panel->findChildren<QWidget*>())
                EXPECT_TRUE(panel->rect().contains(child->geometry())) << child->objectName().toStdString();
        }
    };
    const auto checkProfitPage = [&](const WizardWindow& w) {
        QWidget* tax = w.find(QStringLiteral("FraTpD_0"));
        QWidget* profit = w.find(QStringLiteral("FraTpD_1"));
        // The profit panel must sit flush under the tax panel, so it has to move whenever the tax
        // panel changes height.
        EXPECT_EQ(profit->y(), bottom(tax));
        EXPECT_LE(bottom(profit), w.find(QStringLiteral("pages"))->height());
        // Ties the height to the box: above 100 with the tax on, 100 or less with it off.
        EXPECT_EQ(w.isChecked(QStringLiteral("CheGL_0")), tax->height() > 100);
        // A child that starts below the panel's edge is clipped away completely and may be
        // ignored. One that starts above the edge must also end within the panel, or it would be
        // shown cut off.
        for (QWidget* child : tax->findChildren<QWidget*>())
            if (child->y() < tax->height()) {
                EXPECT_LE(bottom(child), tax->height()) << child->objectName().toStdString();
            }
    };
    for (const char* taxRule : {"A", "Null"}) {
        run(joined(kStored, {{14, taxRule}}), [&](const WizardWindow& w) {
            w.next();
            checkSchemePage(w);
            // From the stored scheme C the clicks go to A, B, C, A, C and B, so panels grow and
            // shrink both above and below the one chosen before.
            for (const char* scheme : {"OptYS_0", "OptYS_1", "OptYS_2", "OptYS_0", "OptYS_2", "OptYS_1"}) {
                w.click(QString::fromUtf8(scheme));
                checkSchemePage(w);
            }
            w.next(3);
            checkProfitPage(w);
            // Three clicks switch the tax both on and off whichever state the stored rule began
            // with.
            for (int i = 0; i < 3; ++i) {
                w.click(QStringLiteral("CheGL_0"));
                checkProfitPage(w);
            }
            w.click(QStringLiteral("CmdExit"));
        });
    }
}

// Enter moves on through the steps from "开 始", where the window opens, and Tab reads each step
// from the top, its buttons last; on the last step, where "完成" hands the rules over to be
// stored, Enter presses nothing: the button that became "完成" under the focus has handed the
// focus to the step's first control. Escape hands the input back.
TEST_F(RulesWizardTest, EnterMovesOnThroughTheStepsButNeverFinishes)
{
    const QString input = joined(kStored, {});
    const QString result = run(input, [](const WizardWindow& w) {
        QWidget& window = w.window();
        // The window has to be active, or QApplication::focusWidget() would give null below.
        tarvex::testing::activate(window);
        QStringList pages;
        for (int page = 0; page <= 5; ++page) {
            // Enter is pressed where the last Enter left the focus: the window opens on "开 始".
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            pages << QStringLiteral("%1: %2 | %3")
                         .arg(page)
                         .arg(tarvex::testing::enterButtons(window).join(u' '))
                         .arg(tarvex::testing::tabStops(*w.button(QStringLiteral("CmdHelp"))).join(u' '));
            // Puts the focus back on the widget noted before the two helpers ran, so the Enter
            // press does not depend on whether they moved it.
            focus->setFocus();
            tarvex::testing::press(window, Qt::Key_Return);
            // Lets pending events of the page change run before the next round reads the focus.
            QApplication::processEvents();
        }
        // The tab order is a ring and is listed from CmdHelp on, which is why the buttons come
        // first here although they follow the step's controls for the user. Page 0 has its own
        // list because CmdLast is hidden there.
        const QString buttons = QStringLiteral("CmdHelp CmdExit CmdLast CmdNext");
        const QStringList expected = {
            "0: CmdNext | CmdHelp CmdExit CmdNext",
            "1: CmdNext | " + buttons +
                " OptYS_0 CheA_0 CheA_1 OptYS_1 CheB_0 CheB_1 OptYS_2 CheC_0 CheC_1 CheC_2 OptKJF_0 OptKJF_1 OptKJF_2",
            "2: CmdNext | " + buttons + " Check1_0 Check1_1 Check1_2 Check1_3 Check1_4 Check1_5",
            "3: CmdNext | " + buttons + " CheckC_0 CheckC_1 CheckC_2 CheckC_3",
            "4: CmdNext | " + buttons + " txtGLF_0 CheGL_0 OptShui_0 OptShui_1 txtGLF_1 CheGL_1 txtGLF_2 txtGLF_3",
            "5:  | " + buttons +
                " OptYjKF_0 OptYjKF_1 OptYjKF_2 OptYjKF_3 OptYjSs_0 OptYjSs_1 OptYjSs_2 OptYjSs_3 OptYjSs_4 CheGL_2 "
                "CheGL_3",
        };
        // The loop presses Enter six times, yet the window is still on step 5 afterwards, as the
        // last press finds no button to trigger.
        EXPECT_EQ(pages.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
        // Enter on "上一步" with the focus goes back a step, where Enter moves on again.
        tarvex::testing::checkEnterOnFocusedButton(window, QStringLiteral("CmdLast"));
        QApplication::processEvents();
        EXPECT_EQ(tarvex::testing::enterButtons(window).join(u' ').toStdString(), "CmdNext");
        EXPECT_TRUE(window.isVisible());
        tarvex::testing::press(window, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
    });
    // Escape is pressed after all steps have been passed and their controls stored, and the input
    // still comes back unchanged.
    EXPECT_EQ(result, input);
}
