/*
 * Answers the menus, the pricing mode buttons and the tab changes by setting the form's controls
 * and calling the window's other parts. Both mode buttons end in switchMode, which sets
 * startup.AutoPriceMode; ShowModeHelp reads that flag to choose its text. SSTab1_Click keeps its
 * state in LastResultTab: 0 means the next result tab has to be summed, and a return to the input
 * tab sets it back to 0. Opening the price editor follows a fixed order: login, release of the
 * price lookups, editing, then reloading of options, database and material kinds.
 */
#include "pricing_modes.h"

#include "context/program_context.h"
#include "drawing_link/corel_automation.h"
#include "platform/program_folder.h"
#include "platform/prompt_service.h"
#include "platform/settings_keys.h"
#include "quotation_controller.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace tarvex {

namespace {

// The operating guide, a page the desktop's browser shows.
const QString kGuideFile = QStringLiteral("栎价通操作指南.html");

// The explanation of the printing tab under automatic pricing, by the start-up fee scheme.
QString printingSchemeHelp(const QString& scheme)
{
    // A scheme other than A, B or C gets this opening and its own name, with no explanation after
    // it.
    QString text = QStringLiteral("    你当前选择了") + scheme;
    if (scheme == QStringLiteral("A"))
        text += QStringLiteral("类印刷和开机费方案,该方案是用开机费+超过印数X装版套数计算印刷费用, 详情见帮助");
    else if (scheme == QStringLiteral("B"))
        text += QStringLiteral("类印刷和开机费方案,该方案可以在正常印刷费的基础上累加开机费,当然也可去除,详情见帮助");
    else if (scheme == QStringLiteral("C"))
        text += QStringLiteral("类印刷和开机费方案,该方案印刷费和开机费是互为排斥的,详情见帮助");
    return text;
}

} // namespace

// The callback holds the window by reference and m_window is a reference too, so the window must
// outlive this object.
PricingModes::PricingModes(QuotationController& window)
    : m_window(window),
      m_corelLinkSettings(window.context().corelSystem, window.context().dialogs(), window.context().corelLink,
                          [&window] { window.form().menuQovn.setEnabled(true); })
{
}

void PricingModes::modAuto_Click()
{
    switchMode(true);
}

void PricingModes::modNoAuto_Click()
{
    switchMode(false);
}

void PricingModes::switchMode(bool automatic)
{
    TarvexForm& f = m_window.form();
    ProgramContext& context = m_window.context();
    // Both buttons are written whichever was clicked, so exactly one of them is set.
    f.modAuto.setValue(automatic ? 1 : 0);
    f.modNoAuto.setValue(automatic ? 0 : 1);
    // The mode changes for this run whatever the settings file does; the user is told when
    // it will not be remembered.
    m_window.guarded([automatic] {
        configFile::WriteIni(configFile::kRunModBuer, automatic ? QStringLiteral("True") : QStringLiteral("False"));
    });
    context.startup.AutoPriceMode = automatic;
    m_window.shell().SetFormCaption();
    ShowModeHelp(0);
    f.InputsChanged = true;
    m_window.shell().InvalidateResult();
}

void PricingModes::modHelp_Click()
{
    m_window.windows().showModeHelp();
}

void PricingModes::menudbEdit_Click()
{
    ProgramContext& context = m_window.context();
    TarvexForm& f = m_window.form();
    context.startup.PassContext = QStringLiteral("GJ");
    // Cleared before the login opens, so an acceptance left from an earlier login cannot open the
    // editor. The flag is read again once the password window's call returns.
    context.startup.PassAccepted = false;
    // main() gives the context both windows; without them there is no editor to open.
    if (!context.loadPriceEditor || !context.showPasswordWindow) return;
    std::unique_ptr<PriceEditor> editor = context.loadPriceEditor(context);
    context.showPasswordWindow(context);
    // However the login closed, the tabs come back (a collapsed window too) with the frame of
    // the tab shown: the toolbar over a result would cover its unit price and margin.
    f.SSTab1.setVisible(true);
    showFrameOfTab();
    // A refused login unloads the editor and leaves the window as it was.
    if (!context.startup.PassAccepted || !editor) return;

    m_window.shell().InvalidateResult();
    for (int i = 0; i < f.StrComCL.size(); ++i)
        f.StrComCL.at(i).setText(QStringLiteral("无"));
    // The lookups are released before the editor opens; openPriceDb runs only after it has closed.
    // Keep this order when adding anything that reads prices.
    m_window.releasePriceLookups();
    editor->showModal();
    // Destroyed here and not at the end of the function, so the editor is gone before the options
    // and the database are read again.
    editor.reset();
    f.SSTab1.setValue(int(QuoteTab::Input));
    // A step that throws skips the ones after it: when the options fail to load, the presses, the
    // database and the kinds are not touched.
    m_window.guarded([&] {
        m_window.loadOptions();
        // The default press is one text split at "-": "X-Y" puts X in both size lists and Y in
        // both colour lists. Without a "-" the colour lists get an empty text.
        const QStringList press = context.options[Opt::DefaultPress].split(u'-');
        for (JobCombo size : {JobCombo::PressSize, JobCombo::CoverPressSize})
            f.StrComYJ[size].setText(press.value(0));
        for (JobCombo colours : {JobCombo::PressColours, JobCombo::CoverPressColours})
            f.StrComYJ[colours].setText(press.value(1));
        m_window.openPriceDb();
        // The kinds the user may have added or removed.
        m_window.jobInputs().ReloadMaterialKinds(f.BookMode);
    });
    m_window.shell().SetFormCaption();
}

void PricingModes::ImgAcc_MouseDown()
{
    m_window.form().ImgAcc[ImagePair::Clickable].setBorder(true);
}

void PricingModes::ImgAcc_MouseUp()
{
    // The border comes off first, because the call below returns only after the login, and the
    // editor if it was opened, have closed.
    m_window.form().ImgAcc[ImagePair::Clickable].setBorder(false);
    menudbEdit_Click();
}

void PricingModes::menuCDOpt_Click()
{
    m_window.windows().showCorelLinkSettings(m_corelLinkSettings);
    // Runs after the settings window's call, so the picture and the command follow the link state
    // as it then stands.
    showCorelLink();
}

void PricingModes::showCorelLink()
{
    TarvexForm& f = m_window.form();
    const CorelLinkState& link = m_window.context().corelLink;
    // Hidden first, so the early return shows no picture for a link that lacks its version or its
    // folder.
    f.ImgCD.setVisible(false);
    if (link.CorelVersion.isEmpty() || link.CorelFolder.isEmpty()) return;
    f.menuQovn.setEnabled(true);
    f.ImgCD.setVisible(true);
    corel::ShowCorelVersionIcon(f.ImgCD, link.CorelVersion);
}

void PricingModes::menuReg_Click()
{
    m_window.windows().setTopMost(false);
    m_window.windows().showAbout(QuotationShell::productTitle() + QStringLiteral(" 版本 ") +
                                 QCoreApplication::applicationVersion());
}

void PricingModes::menuHelp_Click()
{
    ProgramContext& context = m_window.context();
    const QString guide = joinPath(ProgramFolder::vellumkit(QStringLiteral("pHelp")), kGuideFile);
    // Stays empty on success. A missing page and a failed opening get different messages, and the
    // opener is tested for being set before it is called.
    QString problem;
    if (!QFileInfo::exists(guide))
        problem = QStringLiteral("找不到操作指南“%1”,请重新安装本程序    ").arg(QDir::toNativeSeparators(guide));
    else if (!context.services.openUrl || !context.services.openUrl(QUrl::fromLocalFile(guide)))
        problem = QStringLiteral("无法打开操作指南,请检查是否设置了打开网页的默认程序    ");
    if (!problem.isEmpty())
        context.prompts().show({.title = kNoticeTitle, .text = problem, .icon = PromptIcon::Exclamation});
}

void PricingModes::Check1_Click()
{
    m_window.context().prompts().show(
        {.title = kNoticeTitle,
         .text = QStringLiteral("启用盈亏即时报警,需要根据您公司的情况来定制,定制价格优惠    "),
         .icon = PromptIcon::Exclamation});
}

void PricingModes::showFrameOfTab()
{
    TarvexForm& f = m_window.form();
    const bool input = f.SSTab1.value() == int(QuoteTab::Input);
    f.FraWav.setVisible(!input);
    f.FraTub.setVisible(input);
}

void PricingModes::SSTab1_Click()
{
    TarvexForm& f = m_window.form();
    const int tab = f.SSTab1.value();
    f.GridAll.setVisible(false);
    showFrameOfTab();
    // Hidden on every tab change. Only the ShowModeHelp call further down shows it again, and the
    // input and profit tabs return before reaching it.
    f.FraSm.setVisible(false);
    if (tab == int(QuoteTab::Input)) {
        f.modAuto.setEnabled(true);
        f.modNoAuto.setEnabled(true);
        // Non-zero only when a result tab has been summed since the last visit here, so the plate
        // parameters are switched once per return.
        if (f.LastResultTab != 0) {
            m_window.results().ShowPlateParams(false);
            f.LastResultTab = 0;
        }
        return;
    }
    // The pricing mode cannot change while a result is shown.
    f.modAuto.setEnabled(false);
    f.modNoAuto.setEnabled(false);
    // Leaves before LastResultTab is touched: going from input to profit and then to materials
    // still sums the quotation at materials.
    if (tab == int(QuoteTab::Profit)) {
        m_window.results().ShowCancelledList();
        return;
    }
    ShowModeHelp(tab);
    // Only the first result tab after the input tab sums. Going from materials to plates finds
    // LastResultTab set and does not run SumQuotation again.
    if (f.LastResultTab == 0) {
        m_window.results().SumQuotation();
        f.LastResultTab = tab;
    }
}

void PricingModes::SSTab1_MouseMove()
{
    m_window.form().ImgCD.setBorder(false);
}

void PricingModes::ShowModeHelp(int tab)
{
    TarvexForm& f = m_window.form();
    f.FraSm.setWidth(10095);
    f.FraSm.setVisible(true);
    FormControl& text = f.LabSm[ModeHelpLine::Text];
    // Relies on the order of QuoteTab: the tabs with an explanation must be numbered between Input
    // and Profit, and a new result tab has to go there too.
    if (tab <= int(QuoteTab::Input) || tab >= int(QuoteTab::Profit)) {
        f.FraSm.setVisible(false);
        return;
    }
    // One text serves every result tab when prices are free, so the texts by tab below belong to
    // automatic pricing alone.
    if (!m_window.context().startup.AutoPriceMode) {
        text.setCaption(QStringLiteral("    当前为‘随机计价模式’所有单价，数量都可任意调整，甚至取消某个项目的计算"));
        return;
    }
    switch (QuoteTab(tab)) {
    case QuoteTab::Materials:
        text.setCaption(QStringLiteral("    当前为‘自动(精确)计价’模式，计算规则和单项收费单价均来源您的定价标准，"
                                       "如有误差请修改您的定价标准库"));
        break;
    case QuoteTab::Plates:
        text.setCaption(QStringLiteral("    当一些项目是灰色时,是因为您在设置规则中对它进行了控制,"
                                       "如要改变这种控制,请进入定价档案库重新设置即可"));
        break;
    case QuoteTab::Printing:
        // Read from the options at each call, so a scheme changed in the price editor shows once
        // menudbEdit_Click has reloaded them.
        text.setCaption(printingSchemeHelp(m_window.context().options[Opt::PrintScheme]));
        break;
    // Takes the remaining result tabs, including one added later without a text of its own.
    default:
        text.setCaption(QStringLiteral("    你可任意调整数量和单价,或者去掉左侧的勾而取消该项目的计算,"
                                       "要查看定价标准,请点击右侧[< ]按钮"));
        break;
    }
}

} // namespace tarvex
