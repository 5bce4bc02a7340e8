/*
 * Shows the stored pricing rules as ticks, captions and percent boxes and takes the user's changes
 * back into storage. LoadRulesPage fills the controls from the option fields in memory. The click
 * and change handlers write the grid's settings row through writeField, then call ruleChanged,
 * which enables the store command and closes the table tabs. CmdRef_Click joins that row with '^',
 * saves it and reloads the options, and storedAgain opens the tabs again. CmdGuide_Click replaces
 * the whole string with the wizard's answer instead. The guide functions set the introductory
 * lines and can start the wizard.
 */
#include "rules_page.h"

#include "components/contracts/rules_wizard.h"
#include "context/program_context.h"
#include "platform/component_loader.h"
#include "platform/config_file.h"
#include "platform/failure_reasons.h"
#include "platform/prompt_service.h"
#include "platform/rule_percent.h"
#include "platform/settings_keys.h"
#include "price_grid_model.h"
#include "pricing/schema_names.h"

namespace tarvex {

namespace {

const QString kWizard = QStringLiteral("Selvane.iStarCls");
// Compared exactly when the page is loaded: any text other than "yes" leaves its box unticked, so
// "No" and "Null" read alike there.
const QString kYes = QStringLiteral("yes");
const QString kNo = QStringLiteral("No");
const QString kNull = QStringLiteral("Null");
const QString kPlatesIncluded = QStringLiteral("下述项目不再另外计费");
const QString kStartupFeeIncludes = QStringLiteral("使用开机费时,下列项目不再计费");
// The percent box fills the gap left before the "%" in the tax caption. The caption of rule B is
// shorter, so its box stands further left; a changed caption needs its position changed too.
constexpr int kTaxBoxLeftA = 4060;
constexpr int kTaxBoxLeftB = 3240;
constexpr int kFirstLineLeft = 2025;
constexpr int kFollowingLineLeft = 1700;

// The first three values are also indices into kSchemeTexts, so both must keep the same order.
// NoScheme lies past the end of that array and must never index it.
enum Scheme { SchemeA, SchemeB, SchemeC, NoScheme };

// Works on a bare stored letter as well as on a full caption, since only the first character
// counts: "B" and the text starting "B:" both give SchemeB. An empty text gives NoScheme.
Scheme schemeOfCaption(const QString& caption)
{
    if (caption.startsWith(QLatin1Char('A'))) return SchemeA;
    if (caption.startsWith(QLatin1Char('B'))) return SchemeB;
    if (caption.startsWith(QLatin1Char('C'))) return SchemeC;
    return NoScheme;
}

} // namespace

// The leading letter of each text is data: setScheme stores it in field 15 and schemeOfCaption
// reads it back.
const std::array<QString, 3> RulesPage::kSchemeTexts = {
    QStringLiteral("A:(开机费 + 超过部分千印数) X 印刷套数=印刷费"),
    QStringLiteral("B:按千印算印刷费,是否达到起印点,都加开机费"),
    QStringLiteral("C:不足起印点按开机费算,否则按千印算,不加开机费"),
};

// Position gives the meaning: 0 is stored as "A", 1 as "B", 2 as "Null" in field 14.
// Picture1_Click steps through them in this order.
const std::array<QString, 3> RulesPage::kTaxTexts = {
    QStringLiteral("营销税在剔除原材料剩余部分提取,提取比例      %"),
    QStringLiteral("营销税按销售总价提取,提取比例       %"),
    QStringLiteral("营业税不提"),
};

// Starts on scheme C with the heading that belongs to it. labGuang must hold one line from the
// start, because CreateGuideLabels copies the left position of the last line present.
RulesControls::RulesControls()
    : labySFN(RulesPage::kSchemeTexts[SchemeC]), Label2_0(kStartupFeeIncludes), LabOpt1(RulesPage::kTaxTexts[0]),
      CmdGuide2Caption(QStringLiteral("设置向导")), Label5{QStringLiteral("第一步:设置算价规则"),
                                                           QStringLiteral(
                                                               "设置中如有疑问,请与软件供应商联系,我们乐意为您解答"),
                                                           QStringLiteral("本程序还可以根据您的要求进行修改和定制")},
      labGuang{{QStringLiteral("说明"), 1620}}
{
}

RulesPage::RulesPage(ProgramContext& context, PriceGridModel& grid, std::function<void(bool)> setTableTabsEnabled,
                     bool& rulesPanelShown)
    : m_context(context), m_grid(grid), m_setTableTabsEnabled(std::move(setTableTabsEnabled)),
      m_rulesPanelShown(rulesPanelShown)
{
}

void RulesPage::LoadRulesPage()
{
    // Only the controls change: the grid's row stays the stored row until the user acts.
    RulesControls& c = m_controls;
    const QStringList& fields = m_context.options.OptArr;
    // Box numbers run one below field numbers here: field 1 fills box 0 and field 12 fills box 11.
    // Fields 23 and 24 break the pattern and fill boxes 16 and 17.
    const auto isYes = [&](int field) { return fields.value(field) == kYes; };
    for (int k = 1; k <= 12; ++k)
        c.CheOption[k - 1] = isYes(k);
    c.CheOption[16] = isYes(23);
    c.CheOption[17] = isYes(24);
    const QString scheme = fields.value(15);
    // Any other stored text keeps the caption and heading already shown, and also keeps NoScheme
    // from being used as an index.
    if (scheme == QLatin1String("A") || scheme == QLatin1String("B") || scheme == QLatin1String("C")) {
        const Scheme s = schemeOfCaption(scheme);
        c.labySFN = kSchemeTexts[s];
        c.Label2_0 = s == SchemeC ? kStartupFeeIncludes : kPlatesIncluded;
    }
    c.CheOption[15] = isYes(16);
    // Read from the caption, so it must follow the scheme lines above. Box 15 can be changed under
    // scheme C only.
    c.CheOptionEnabled[15] = schemeOfCaption(c.labySFN) == SchemeC;
    c.txtGLF[0] = fields.value(17);
    const QString tax = fields.value(14);
    // A text that is neither "A" nor "B" nor "Null" still shows the box with the rate of field 18,
    // under the caption and at the position it had before.
    if (tax != kNull) {
        if (tax == QLatin1String("A")) {
            c.LabOpt1 = kTaxTexts[0];
            c.txtGLF1Left = kTaxBoxLeftA;
        } else if (tax == QLatin1String("B")) {
            c.LabOpt1 = kTaxTexts[1];
            c.txtGLF1Left = kTaxBoxLeftB;
        }
        c.txtGLF[1] = fields.value(18);
        c.txtGLF1Visible = true;
    } else {
        c.LabOpt1 = kTaxTexts[2];
        c.txtGLF[1] = QStringLiteral("0");
        c.txtGLF1Visible = false;
    }
    c.CheOption[12] = isYes(13);
    c.txtGLF[2] = fields.value(19);
    c.txtGLF[3] = fields.value(20);
    c.CmdRefEnabled = false;
}

// The grid is shared with the price tables, so the table name is checked as well as the row count.
// Without it a rule's field number would address a column of whichever table is shown.
bool RulesPage::rowLoaded() const
{
    return m_grid.table() == tableNames::A_Opt_QZ && m_grid.recordCount() > 0;
}

// Writes one rule into the grid's current row, not yet into the database. A cursor before the
// first or past the last row is first moved to the first. False means no settings row is loaded or
// the grid refused the text.
bool RulesPage::writeField(int field, const QString& text)
{
    if (!rowLoaded()) return false;
    if (m_grid.position() < 1 || m_grid.pastLast()) m_grid.moveFirst();
    return m_grid.setCellText(field, text);
}

// Call after the row was changed. The tabs stay closed until storedAgain runs, at the end of a
// successful save.
void RulesPage::ruleChanged()
{
    // No price table opens while a rule change is not stored.
    m_controls.CmdRefEnabled = true;
    m_setTableTabsEnabled(false);
}

void RulesPage::CheOption_Click(int index, bool ticked)
{
    // Boxes 13 and 14 would map to fields 14 and 15, which hold the tax rule and the scheme
    // letter; a "yes" there would overwrite them.
    if (index < 0 || index >= RulesControls::kOptionCount || index == 13 || index == 14 || !rowLoaded()) return;
    m_controls.CheOption[index] = ticked;
    const int field = index == 16 ? 23 : index == 17 ? 24 : index + 1;
    writeField(field, ticked ? kYes : kNo);
    ruleChanged();
}

// Returns true only when the text reached the row. Boxes 0 to 3 map to fields 17 to 20. Each
// refusal returns before ruleChanged, so it neither enables the store command nor closes the tabs.
bool RulesPage::txtGLF_Change(int index, const QString& text)
{
    if (index < 0 || index >= RulesControls::kPercentCount || !rowLoaded()) return false;
    if (text.contains(QLatin1Char('^'))) {
        // The settings string is joined with it; one more would shift every later rule.
        m_context.prompts().show({.title = kNoticeTitle,
                                  .text = QStringLiteral("百分比中不能有“^”字符,请重新输入    "),
                                  .icon = PromptIcon::Exclamation});
        return false;
    }
    // An erased box reads 0, and the row holds that 0, as the wizard stores it: the settings
    // row takes no empty rule.
    const QString field = text.trimmed().isEmpty() ? QStringLiteral("0") : text;
    // The paper management fee and the tax rate are priced by: a text a quotation would stop
    // at is not stored.
    if (index == 0 || index == 1) {
        const rulePercent::Fault fault = rulePercent::read(text).fault;
        if (fault != rulePercent::Fault::None) {
            const QString why = fault == rulePercent::Fault::BelowZero   ? QStringLiteral("百分比不能小于0")
                                : fault == rulePercent::Fault::NotNumber ? QStringLiteral("百分比必须是数字")
                                                                         : QStringLiteral("百分比不能大于100");
            m_context.prompts().show({.title = kNoticeTitle,
                                      .text = why + QStringLiteral(",请重新输入    "),
                                      .icon = PromptIcon::Exclamation});
            return false;
        }
    }
    // A text longer than its field is refused (the grid says so) and the box keeps its text.
    if (!writeField(17 + index, field)) return false;
    // The box keeps the text as typed while the row holds the normalized one: an erased box stays
    // empty on screen although its field is "0".
    m_controls.txtGLF[index] = text;
    ruleChanged();
    return true;
}

// Applies a scheme with the rules that depend on it: boxes 9 and 10 are ticked under every scheme,
// box 15 under C alone. The caption must not be empty, as its first character is stored. Field 16
// gets "Null" first, and scheme C then overwrites it with "yes".
void RulesPage::setScheme(const QString& caption)
{
    RulesControls& c = m_controls;
    c.labySFN = caption;
    c.CheOption[15] = false;
    c.CheOptionEnabled[15] = false;
    c.CheOption[10] = true;
    writeField(11, kYes);
    c.CheOption[9] = true;
    writeField(10, kYes);
    writeField(16, kNull);
    const Scheme scheme = schemeOfCaption(caption);
    writeField(15, QString(caption.front()));
    if (scheme == SchemeC) {
        c.Label2_0 = kStartupFeeIncludes;
        c.CheOption[15] = true;
        c.CheOptionEnabled[15] = true;
        writeField(16, kYes);
    } else {
        c.Label2_0 = kPlatesIncluded;
    }
    // The start-up fee's unit follows the scheme when the rules are stored: none under A,
    // else the stored unit when it is one of the three, thousand colour impressions if not.
    QString unit = kNull;
    if (scheme != SchemeA) {
        // Taken from the options in memory, not from the row, where passing through scheme A has
        // already put "Null". With "Seet" in the options, clicking from C to A writes "Null", and
        // the next click to B brings "Seet" back.
        const QString stored = m_context.options[Opt::StartupUnit];
        const bool known =
            stored == QLatin1String("Seet") || stored == QLatin1String("QyZ") || stored == QLatin1String("QsY");
        unit = known ? stored : QStringLiteral("QsY");
    }
    writeField(22, unit);
}

// Changing between the two percentage rules keeps the rate. Choosing no tax sets both the box and
// field 18 to 0, so going on to rule A shows 0 until a new rate is typed.
void RulesPage::setTaxRule(const QString& caption)
{
    RulesControls& c = m_controls;
    c.LabOpt1 = caption;
    if (caption == kTaxTexts[1]) {
        writeField(14, QStringLiteral("B"));
        c.txtGLF1Left = kTaxBoxLeftB;
        c.txtGLF1Visible = true;
    } else if (caption == kTaxTexts[0]) {
        writeField(14, QStringLiteral("A"));
        c.txtGLF1Left = kTaxBoxLeftA;
        c.txtGLF1Visible = true;
    } else if (caption == kTaxTexts[2]) {
        writeField(14, kNull);
        c.txtGLF[1] = QStringLiteral("0");
        writeField(18, c.txtGLF[1]);
        c.txtGLF1Visible = false;
    }
}

// Each click moves on to the next choice and wraps round: from scheme C, (2 + 1) % 3 gives 0,
// scheme A. An unknown caption or index returns before ruleChanged, leaving the page as it was.
void RulesPage::Picture1_Click(int index)
{
    if (!rowLoaded()) return;
    if (index == 0) {
        const Scheme scheme = schemeOfCaption(m_controls.labySFN);
        if (scheme == NoScheme) return;
        setScheme(kSchemeTexts[(scheme + 1) % 3]);
    } else if (index == 1) {
        const auto at = std::find(kTaxTexts.begin(), kTaxTexts.end(), m_controls.LabOpt1);
        if (at == kTaxTexts.end()) return;
        setTaxRule(kTaxTexts[(std::distance(kTaxTexts.begin(), at) + 1) % 3]);
    } else {
        return;
    }
    ruleChanged();
}

// Ends a successful save. The grid is reread only when it shows the settings table, since the
// wizard can store rules while another table is bound.
void RulesPage::storedAgain()
{
    if (m_grid.table() == tableNames::A_Opt_QZ) {
        m_grid.refresh();
        m_grid.moveLast();
    }
    m_controls.CmdRefEnabled = false;
    m_setTableTabsEnabled(true);
}

void RulesPage::CmdRef_Click()
{
    if (!rowLoaded()) {
        m_controls.CmdRefEnabled = false;
        return;
    }
    // The order matters: save, reload the options from the database, then open the tabs. An
    // exception on the way skips storedAgain, so the store command stays enabled and the tabs stay
    // closed.
    runShowingErrors(m_context.prompts(), [this] {
        QStringList fields;
        for (int i = 0; i < OptionArray::kFieldCount; ++i)
            fields << m_grid.cellText(i);
        m_context.priceDb.SaveOptions(fields.join(QLatin1Char('^')));
        m_context.priceDb.LoadOptions(m_context.options);
        storedAgain();
    });
}

// True only when the wizard's answer was saved and loaded again. The flag is set as the last step,
// so a refused answer or an exception leaves it false and the page is not redrawn.
bool RulesPage::CmdGuide_Click()
{
    PromptService& prompts = m_context.prompts();
    const auto unchanged = [&](const QString& why, const QString& detail) {
        failure::log(QStringLiteral("rules wizard: ") + why, detail);
        prompts.show({.title = kNoticeTitle, .text = why, .icon = PromptIcon::Exclamation});
    };
    bool stored = false;
    runShowingErrors(prompts, [&] {
        Component<RulesWizard> wizard = m_context.services.components.create<RulesWizard>(kWizard, prompts);
        if (!wizard)
            return unchanged(QStringLiteral("设置向导未能启动,算价规则没有改变。请重新安装本程序后再试    "),
                             wizard.error());
        const QString settings = m_context.options.OptString;
        const ComponentStatus status = wizard->iStart(settings);
        if (!status.ok()) return unchanged(QStringLiteral("设置向导未能完成,算价规则没有改变    "), status.text);
        // A cancelled wizard answers the string it was given, which is stored again alike.
        const QString answer = wizard->GetData();
        // Fields are found by position, so an answer with a separator too few or too many would
        // shift the rules after it; it is refused before anything is saved.
        if (answer.split(QLatin1Char('^')).size() != OptionArray::kFieldCount)
            return unchanged(QStringLiteral("设置向导送回的算价规则不完整,算价规则没有改变    "), answer);
        m_context.priceDb.SaveOptions(answer);
        m_context.priceDb.LoadOptions(m_context.options);
        stored = true;
    });
    if (!stored) return false;
    LoadRulesPage();
    storedAgain();
    return true;
}

void RulesPage::CreateGuideLabels(int count)
{
    std::vector<RulesControls::GuideLine>& lines = m_controls.labGuang;
    while (static_cast<int>(lines.size()) < count + 1)
        lines.push_back({QString(), lines.back().left});
    for (int i = 1; i <= count; ++i)
        lines[i].text.clear();
}

void RulesPage::ClearGuideLabels()
{
    m_controls.labGuang.resize(1);
}

// Acts on edit state "0" or "1"; any other state leaves the guide unchanged.
void RulesPage::SetGuideTexts(int uneditedTables)
{
    RulesControls& c = m_controls;
    const QString state = m_context.startup.EditState;
    if (state == QLatin1String("0")) {
        c.CmdGuide2Caption = QStringLiteral("设置向导");
        c.Label5[0] = QStringLiteral("第一步:设置算价规则");
        ClearGuideLabels();
        CreateGuideLabels(2);
        const QString lines[3] = {
            QStringLiteral("由于地区.市场环境以及每个公司本身情况的不同,而致使印刷计价方法显得复杂,和多"),
            QStringLiteral("样化,为了保证本软件能最大限度地符合您的实际情况,我们必须首先制定一个符合您当地市"),
            QStringLiteral("场环境的印刷算价规则,请点击 [设置向导] 让我们开始吧!"),
        };
        for (int i = 0; i < 3; ++i)
            c.labGuang[i].text = lines[i];
        c.labGuang[0].left = kFirstLineLeft;
    } else if (state == QLatin1String("1")) {
        c.CmdGuide2Caption = QStringLiteral("显示规则");
        c.Label5[0].clear();
        c.labGuang[0].text = QStringLiteral("您还有") + QString::number(uneditedTables) +
                             QStringLiteral("个价格数据没有编辑,要知道那些数据没编辑,请查看本窗口下端的列表框查看");
        m_setTableTabsEnabled(true);
    }
}

// The button's caption decides its act, so the text compared here must match the one SetGuideTexts
// sets for state "1".
void RulesPage::CmdGuide2_Click()
{
    RulesControls& c = m_controls;
    if (c.CmdGuide2Caption == QStringLiteral("显示规则")) {
        m_rulesPanelShown = true;
        return;
    }
    // A wizard that did not start leaves the guide where it was, to be tried again.
    if (!CmdGuide_Click()) return;
    ClearGuideLabels();
    CreateGuideLabels(8);
    for (const int line : {1, 3, 4, 5, 7})
        c.labGuang[line].left = kFollowingLineLeft;
    for (const int line : {2, 6, 8})
        c.labGuang[line].left = c.labGuang[0].left;
    c.Label5[0] = QStringLiteral("哈哈,您的设置已经完成,就这么简单!");
    const QString lines[9] = {
        QStringLiteral("您现在就可以退出该窗口而进行正常的价格计算了!不!不是计算,是享受,是劳动力被彻"),
        QStringLiteral("底解放的精神享受! 但是请注意:"),
        QStringLiteral("上面六大印刷计价项目如:原材料,制版,印刷,后加工.印前,书版等基础价格数据目前还"),
        QStringLiteral("不是您的,这还只是程序默认数据.用默认数据进行计价是不准确的,您还必须辛苦一下把上面"),
        QStringLiteral("六大项目默认的价格参数全面核实和修订,特别是行情变化较快的纸张等,使之完全符合您当"),
        QStringLiteral("时,当地.市场环境的实际情况,"),
        QStringLiteral("当然你可以立即进行这项编辑工作,也可以先试用,在测试试用过程中发现问题或错误时"),
        QStringLiteral("再有针对性回来编辑,修正,直至您认为没有错误时,才可用于正式计价场合."),
        QStringLiteral("请点击上面任一个项目的标签开始吧!"),
    };
    for (int i = 0; i < 9; ++i)
        c.labGuang[i].text = lines[i];
    c.CmdGuide2Visible = false;
    c.Label5Visible[1] = true;
    c.Label5Visible[2] = true;
    runShowingErrors(m_context.prompts(), [] { configFile::WriteIni(configFile::kOptMdbEdit, QStringLiteral("1")); });
}

} // namespace tarvex
