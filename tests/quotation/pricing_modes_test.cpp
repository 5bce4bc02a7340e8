#include "quotation_fixture.h"

#include <QDir>
#include <QFile>
#include <QUrl>

using namespace tarvex;
using tarvex::testing::QuotationFixture;
using tarvex::testing::RecordingUrlOpener;

namespace {

class ModesTest : public QuotationFixture {
  protected:
    TarvexForm& f() { return quotation->form(); }
    PricingModes& modes() { return quotation->modes(); }
    QString help() { return f().LabSm[ModeHelpLine::Text].caption(); }
    // Enables the result tabs without pricing a job, so a test can see them closed again. Tab 0,
    // the inputs, is left alone.
    void openResult()
    {
        for (int tab = 1; tab <= 6; ++tab)
            f().SSTab1Tab.at(tab).setEnabled(true);
    }
};

TEST_F(ModesTest, SwitchingTheModeWritesItAndClosesTheResult)
{
    load();
    openResult();
    modes().modNoAuto_Click();
    // The choice is kept in three places that must agree: the settings file, the running context
    // and the pair of mode controls, where exactly one has the value 1.
    EXPECT_EQ(setting("RunMod", "Buer"), "False");
    EXPECT_FALSE(context.startup.AutoPriceMode);
    EXPECT_EQ(f().modAuto.value(), 0);
    EXPECT_EQ(f().modNoAuto.value(), 1);
    EXPECT_TRUE(f().frmTarvex.caption().endsWith("--随机算价模式"));
    EXPECT_TRUE(f().InputsChanged);
    // A result priced under the other mode no longer holds, so its tabs close and the inputs count
    // as changed.
    EXPECT_FALSE(f().SSTab1Tab[QuoteTab::Materials].isEnabled());
    EXPECT_FALSE(f().FraSm.isVisible());

    modes().modAuto_Click();
    EXPECT_EQ(setting("RunMod", "Buer"), "True");
    EXPECT_TRUE(context.startup.AutoPriceMode);
    EXPECT_EQ(f().modAuto.value(), 1);
    EXPECT_EQ(f().modNoAuto.value(), 0);
    EXPECT_TRUE(f().frmTarvex.caption().endsWith("--自动算价模式"));
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(ModesTest, ASettingsFileThatCannotBeWrittenIsReportedAndTheModeChangesAnyway)
{
    load();
    // A directory at the file's path makes the write fail whatever the user's rights are.
    QDir().mkpath(home.file(QStringLiteral("CONFIG.ini"))); // a folder where the file should be
    modes().modNoAuto_Click();
    ASSERT_EQ(prompts.shown().size(), 1u);
    // The mode in memory does not depend on the write: the user is told once and works on in the
    // new mode.
    EXPECT_FALSE(context.startup.AutoPriceMode);
    EXPECT_EQ(f().modNoAuto.value(), 1);
}

TEST_F(ModesTest, TheExplanationFollowsTheModeAndTheTab)
{
    const QString automatic1 =
        "    当前为‘自动(精确)计价’模式，计算规则和单项收费单价均来源您的定价标准，如有误差请修改您的定价标准库";
    const QString automatic2 =
        "    当一些项目是灰色时,是因为您在设置规则中对它进行了控制,如要改变这种控制,请进入定价档案库重新设置即可";
    const QString automatic45 =
        "    你可任意调整数量和单价,或者去掉左侧的勾而取消该项目的计算,要查看定价标准,请点击右侧[< ]按钮";
    const QString schemeB =
        "    你当前选择了B类印刷和开机费方案,该方案可以在正常印刷费的基础上累加开机费,当然也可去除,详情见帮助";
    const QString freeMode = "    当前为‘随机计价模式’所有单价，数量都可任意调整，甚至取消某个项目的计算";
    // The text depends on three things. In free mode the inner tabs share one text; in automatic
    // mode the tab decides, and only tab 3 looks at the scheme letter. "D" has no explanation, so
    // just the common beginning with the letter remains. Tabs 0 and 6 show nothing in either mode.
    struct Case {
        bool automatic;
        const char* scheme;
        int tab;
        QString text; // empty: the panel stays hidden
    } cases[] = {
        {true, "C", 0, {}},
        {true, "C", 1, automatic1},
        {true, "C", 2, automatic2},
        {true, "B", 3, schemeB},
        {true, "A", 3,
         "    你当前选择了A类印刷和开机费方案,该方案是用开机费+超过印数X装版套数计算印刷费用, 详情见帮助"},
        {true, "C", 3, "    你当前选择了C类印刷和开机费方案,该方案印刷费和开机费是互为排斥的,详情见帮助"},
        {true, "D", 3, "    你当前选择了D"},
        {true, "C", 4, automatic45},
        {true, "C", 5, automatic45},
        {true, "C", 6, {}},
        {false, "B", 0, {}},
        {false, "B", 3, freeMode},
        {false, "B", 5, freeMode},
        {false, "B", 6, {}},
    };
    load();
    for (const Case& c : cases) {
        // Set directly in the context, because switching through the mode commands would also
        // write settings and close tabs.
        context.startup.AutoPriceMode = c.automatic;
        context.options.set(Opt::PrintScheme, QString::fromLatin1(c.scheme));
        // Blanked before each case, so the text of the case before cannot pass for this one's.
        f().LabSm[ModeHelpLine::Text].setCaption(QString());
        modes().ShowModeHelp(c.tab);
        EXPECT_EQ(f().FraSm.isVisible(), !c.text.isEmpty()) << c.tab;
        if (!c.text.isEmpty()) {
            EXPECT_EQ(help(), c.text) << c.tab << c.scheme;
        }
        // Holds for hidden cases too: the width does not depend on the text.
        EXPECT_EQ(f().FraSm.width(), 10095);
    }
}

TEST_F(ModesTest, ResultTabsLockTheModeAndTotalOnlyWhenComingFromTheInputs)
{
    load();
    openResult();
    // Coming from the inputs, the first result tab locks the mode, swaps the frames and adds up
    // the total.
    f().SSTab1.setValue(1);
    EXPECT_FALSE(f().modAuto.isEnabled());
    EXPECT_FALSE(f().modNoAuto.isEnabled());
    EXPECT_TRUE(f().FraWav.isVisible());
    EXPECT_FALSE(f().FraTub.isVisible());
    EXPECT_EQ(results.count("SumQuotation"), 1);
    EXPECT_EQ(f().LastResultTab, 1);

    f().SSTab1.setValue(3);
    f().SSTab1.setValue(6);
    // Going from tab 1 to 3 and 6 adds nothing up again. LastResultTab stays 1 meanwhile, so it
    // holds the tab by which the results were entered and not the one now shown.
    EXPECT_EQ(results.count("SumQuotation"), 1);
    EXPECT_EQ(results.count("ShowCancelledList"), 1);
    EXPECT_EQ(f().LastResultTab, 1);
    EXPECT_FALSE(f().FraSm.isVisible());
    EXPECT_FALSE(f().modAuto.isEnabled());

    // Shown by hand, so that its hiding on the way back can be seen.
    f().GridAll.setVisible(true);
    f().SSTab1.setValue(0);
    EXPECT_TRUE(f().modAuto.isEnabled());
    EXPECT_TRUE(f().modNoAuto.isEnabled());
    EXPECT_FALSE(f().FraWav.isVisible());
    EXPECT_TRUE(f().FraTub.isVisible());
    EXPECT_FALSE(f().GridAll.isVisible());
    EXPECT_EQ(results.count("ShowPlateParams:0"), 1);
    // Back at 0, the next result tab counts as a new entry, which is why the sum is taken a second
    // time below.
    EXPECT_EQ(f().LastResultTab, 0);

    f().SSTab1.setValue(2);
    EXPECT_EQ(results.count("SumQuotation"), 2);
}

TEST_F(ModesTest, TheProfitAlarmBoxOnlyTellsItIsMadeToMeasure)
{
    load();
    f().Check1.setValue(1);
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, "启用盈亏即时报警,需要根据您公司的情况来定制,定制价格优惠    ");
    EXPECT_EQ(prompts.last().title, "提示");
    EXPECT_EQ(prompts.last().icon, PromptIcon::Exclamation);
    // The tick stays although nothing was switched on.
    EXPECT_EQ(f().Check1.value(), 1);
}

// The editor as the tests see it: whether it was shown, and a change of the rules it makes.
struct FakeEditor final : PriceEditor {
    explicit FakeEditor(std::function<void()> onShow) : onShow(std::move(onShow)) {}
    // Counts destruction, which is how a test sees that the editor was released.
    ~FakeEditor() override { ++unloaded; }
    void showModal() override
    {
        ++shownTimes;
        if (onShow) onShow();
    }
    std::function<void()> onShow;
    // Static, because the editor belongs to the code that loaded it and is gone when the test
    // looks. The counts outlive a test, so each test using them sets them to 0 first.
    static inline int shownTimes = 0;
    static inline int unloaded = 0;
};

TEST_F(ModesTest, ARefusedLoginChangesNothing)
{
    load();
    f().StrComCL[Material::Paper].setText(QStringLiteral("白卡纸"));
    FakeEditor::shownTimes = FakeEditor::unloaded = 0;
    QString context_;
    context.loadPriceEditor = [](ProgramContext&) { return std::make_unique<FakeEditor>(nullptr); };
    // Notes the context text at the moment the password window opens and leaves PassAccepted
    // unset, which amounts to a refusal.
    context.showPasswordWindow = [&](ProgramContext& c) { context_ = c.startup.PassContext; };
    modes().ImgAcc_MouseDown();
    EXPECT_TRUE(f().ImgAcc[ImagePair::Clickable].hasBorder());
    modes().ImgAcc_MouseUp();
    EXPECT_FALSE(f().ImgAcc[ImagePair::Clickable].hasBorder());
    EXPECT_EQ(context_, "GJ");
    EXPECT_EQ(FakeEditor::shownTimes, 0);
    // The editor is loaded even for a refused login, so it must be released without ever being
    // shown.
    EXPECT_EQ(FakeEditor::unloaded, 1);
    EXPECT_EQ(f().StrComCL[Material::Paper].text(), "白卡纸");
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(ModesTest, AnAcceptedLoginShowsTheEditorAndTakesItsRulesAfterwards)
{
    load();
    openResult();
    // Starts on a result tab, so the return to the inputs below is a real move.
    f().SSTab1.setValue(2);
    f().StrComCL[Material::Paper].setText(QStringLiteral("白卡纸"));
    FakeEditor::shownTimes = FakeEditor::unloaded = 0;
    context.loadPriceEditor = [this](ProgramContext&) {
        // The rule changes while the editor is on show, as a user's edit would; values read before
        // showModal() returns would miss it.
        return std::make_unique<FakeEditor>([this] { setLibraryOption(Opt::DefaultPress, "全开机-五色机"); });
    };
    context.showPasswordWindow = [](ProgramContext& c) { c.startup.PassAccepted = true; };
    modes().menudbEdit_Click();
    EXPECT_EQ(FakeEditor::shownTimes, 1);
    EXPECT_EQ(FakeEditor::unloaded, 1);
    // The edited library may no longer hold the chosen kinds, so the four material lists fall back
    // to "无" and Done goes off until the inputs are complete again.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(f().StrComCL.at(i).text(), "无") << i;
    EXPECT_FALSE(f().SSTab1Tab[QuoteTab::Materials].isEnabled());
    EXPECT_EQ(f().SSTab1.value(), int(QuoteTab::Input));
    // The option is one text, split at the hyphen: "全开机" goes to the press size and "五色机" to the
    // colours, for the product and the cover alike.
    EXPECT_EQ(f().StrComYJ[JobCombo::PressSize].text(), "全开机");
    EXPECT_EQ(f().StrComYJ[JobCombo::CoverPressSize].text(), "全开机");
    EXPECT_EQ(f().StrComYJ[JobCombo::PressColours].text(), "五色机");
    EXPECT_EQ(f().StrComYJ[JobCombo::CoverPressColours].text(), "五色机");
    EXPECT_FALSE(f().LabInputOK.isEnabled());
    EXPECT_TRUE(prompts.shown().empty());
    // The material kinds as the edited library holds them, the papers for the product mode.
    EXPECT_EQ(inputs.calls.last(), "ReloadMaterialKinds:0");
}

TEST_F(ModesTest, TheLoginLeftGivesTheTabsBackWithTheFrameOfTheTabShown)
{
    load();
    fillPackagingJob();
    quotation->shell().MarkChanged();
    quotation->shell().LabInputOK_MouseDown();
    quotation->shell().LabInputOK_MouseUp();
    ASSERT_TRUE(f().SSTab1Tab[QuoteTab::Printing].isEnabled()) << "a priced job";
    context.loadPriceEditor = [](ProgramContext&) { return std::make_unique<FakeEditor>(nullptr); };
    // Left by 退 出 or refused alike: the password window closes without accepting.
    context.showPasswordWindow = [](ProgramContext&) {};
    // The cases run on one window, each starting from what the last one left. Both input cases and
    // one result tab are needed with the preview held, since collapsing hides what the login must
    // give back.
    const struct {
        QuoteTab tab;
        bool collapsed; // as the held preview leaves the window
    } cases[] = {
        {QuoteTab::Input, true},    {QuoteTab::Input, false},  {QuoteTab::Materials, false},
        {QuoteTab::Printing, true}, {QuoteTab::Profit, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "tab " << int(c.tab) << (c.collapsed ? " collapsed" : ""));
        f().SSTab1.setValue(int(c.tab));
        // Pressed and not released, so the window is still collapsed when the login opens.
        if (c.collapsed) quotation->layout().PicBox_MouseDown();
        prompts.clear();
        modes().menudbEdit_Click();
        // The frame follows the tab: the toolbar with the inputs, the unit price and margin with
        // results. Giving back both or neither would fail here.
        const bool input = c.tab == QuoteTab::Input;
        EXPECT_TRUE(f().SSTab1.isVisible());
        EXPECT_EQ(f().SSTab1.value(), int(c.tab));
        EXPECT_EQ(f().FraTub.isVisible(), input) << "the toolbar";
        EXPECT_EQ(f().FraWav.isVisible(), !input) << "the unit price and margin";
        EXPECT_FALSE(context.startup.PassAccepted);
        EXPECT_TRUE(prompts.shown().empty());
    }
}

TEST_F(ModesTest, TheLinkSettingsDecideTheImpositionCommandAndThePicture)
{
    load();
    // Made visible first, so the check proves that an empty link hides the picture.
    f().ImgCD.setVisible(true);
    modes().menuCDOpt_Click(); // nothing linked
    EXPECT_EQ(shown.calls.last(), "corelLink");
    EXPECT_FALSE(f().ImgCD.isVisible());
    EXPECT_FALSE(f().menuQovn.isEnabled());

    // Plays the user filling in the link window; the command and the picture are updated only
    // after it closes.
    shown.onCorelLink = [this] {
        context.corelLink.CorelVersion = QStringLiteral("14");
        context.corelLink.CorelFolder = home.file(QStringLiteral("corel/"));
    };
    modes().menuCDOpt_Click();
    EXPECT_TRUE(f().ImgCD.isVisible());
    EXPECT_TRUE(f().menuQovn.isEnabled());
    EXPECT_EQ(f().ImgCD.toolTip(), "CorelDRAW 14");

    // The settings window's own save enables the command through the link settings.
    f().menuQovn.setEnabled(false);
    shown.onCorelLink = {};
    // Loading the settings form by itself must not enable the command.
    modes().corelLinkSettings().Form_Load();
    EXPECT_FALSE(f().menuQovn.isEnabled());
}

TEST_F(ModesTest, AboutAndModeHelp)
{
    load();
    modes().menuReg_Click();
    // The size is asserted first, because the next check reaches back two entries.
    ASSERT_GE(shown.calls.size(), 2);
    // The order matters: the main window gives up its topmost place before the about window opens.
    EXPECT_EQ(shown.calls[shown.calls.size() - 2], "topMost:0");
    EXPECT_TRUE(shown.calls.last().startsWith("about:栎价通 (Tarvex) 版本"));

    modes().modHelp_Click();
    EXPECT_EQ(shown.calls.last(), "modeHelp");
}

TEST_F(ModesTest, HelpOpensTheOperatingGuideThroughTheDesktopOrSaysWhyNot)
{
    const QString guide = home.file(QStringLiteral("Vellumkit/pHelp/栎价通操作指南.html"));
    RecordingUrlOpener urls;
    const std::function<bool(const QUrl&)> refusing = [](const QUrl&) { return false; };
    // A missing guide is told apart from a guide that cannot be opened. No opener at all and an
    // opener that returns false end in the same message.
    struct Case {
        const char* name;
        bool guidePresent;
        std::function<bool(const QUrl&)> opener;
        const char* message; // the start of the message; none when the guide opens
    } cases[] = {
        {"opened", true, urls.opener(), nullptr},
        {"no guide", false, urls.opener(), "找不到操作指南"},
        {"no opener", true, nullptr, "无法打开操作指南"},
        {"the desktop refuses", true, refusing, "无法打开操作指南"},
    };
    load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed before each case, or the guide written for the first case would still be there
        // for "no guide".
        QFile::remove(guide);
        if (c.guidePresent) home.writeFile(QStringLiteral("Vellumkit/pHelp/栎价通操作指南.html"), "<html></html>");
        context.services.openUrl = c.opener;
        prompts.clear();
        // The recorder is shared by the cases, so each compares with the number opened before it.
        const std::size_t opened = urls.opened().size();
        modes().menuHelp_Click();
        if (!c.message) {
            EXPECT_TRUE(prompts.shown().empty());
            ASSERT_EQ(urls.opened().size(), opened + 1);
            EXPECT_EQ(urls.opened().back(), QUrl::fromLocalFile(guide));
            continue;
        }
        EXPECT_EQ(urls.opened().size(), opened);
        ASSERT_EQ(prompts.shown().size(), 1u);
        EXPECT_EQ(prompts.last().title, "提示");
        EXPECT_EQ(prompts.last().icon, PromptIcon::Exclamation);
        EXPECT_TRUE(prompts.last().text.startsWith(QString::fromUtf8(c.message))) << prompts.last().text.toStdString();
    }
}

// Needs no window. It looks in the built program folder for the same relative path the help
// command uses, because the test above writes its own guide and would pass even if the build laid
// none out.
TEST(OperatingGuide, TheBuildLaysItOutWhereHelpLooks)
{
    QFile guide(tarvex::testing::builtProgramFile(QStringLiteral("Vellumkit/pHelp/栎价通操作指南.html")));
    ASSERT_TRUE(guide.open(QIODevice::ReadOnly)) << guide.fileName().toStdString();
    EXPECT_TRUE(QString::fromUtf8(guide.readAll()).contains(QStringLiteral("<title>栎价通操作指南</title>")));
}

} // namespace
