/*
 * Works out the notice as plain data: which texts show, where they stand and which are red. The
 * constructor lays down the design state, then Form_Load picks a variant from EditState,
 * AutoPriceMode and EditedTables and moves or adds lines relative to that design. It adds to
 * existing positions and appends to the line list, so it runs once per object. The option clicks
 * change the pricing mode in the shared startup state at once, while the checkbox is only
 * remembered until CmdOk_Click turns it into a stored EditState.
 */
#include "first_use_notice.h"

#include "context/program_context.h"
#include "platform/errors.h"
#include "platform/prompt_service.h"
#include "platform/settings_keys.h"

namespace tarvex {

namespace {

constexpr int kIndent = 350;

} // namespace

FirstUseNotice::FirstUseNotice(ProgramContext& context, int lineHeight, int optionHeight)
    : m_context(context), m_lineHeight(lineHeight), m_optionHeight(optionHeight)
{
    m_labTitle = {QStringLiteral("您现在是第一次使用,还没有编辑自己的定价标准库 "), 1770, 765};
    // The fourth value is the red flag, so both option texts are red; visibility keeps its default
    // of true.
    m_option1 = {QStringLiteral("自动报价模式（精确） 推荐"), 810, 1245, true};
    m_option2 = {QStringLiteral("随机定价模式"), 810, 1245 + 2 * optionHeight, true};
    // The first text line is only shown once the notice knows what it says.
    m_labMsg = {
        Label{QStringLiteral("的定价标准数据,以及因地区及市场环境不同而制定的算价规则。"), 1230, 1680, false, false}};
}

void FirstUseNotice::AddMessageLines(int count, int gap)
{
    m_labMsg[0].visible = true;
    for (int i = 1; i <= count; ++i) {
        const Label& previous = m_labMsg[size_t(i - 1)];
        Label line = m_labMsg[0];
        line.left = previous.left;
        line.top = previous.top + m_lineHeight + gap;
        line.text.clear();
        line.visible = true;
        m_labMsg.push_back(line);
    }
}

// The lines must already exist: the index is not checked and nothing is appended here.
void FirstUseNotice::setLines(int first, const std::vector<const char*>& texts)
{
    for (size_t i = 0; i < texts.size(); ++i)
        m_labMsg[size_t(first) + i].text = QString::fromUtf8(texts[i]);
}

void FirstUseNotice::indent(std::initializer_list<int> lines)
{
    for (int i : lines)
        m_labMsg[size_t(i)].left += kIndent;
}

void FirstUseNotice::makeRed(std::initializer_list<int> lines)
{
    for (int i : lines)
        m_labMsg[size_t(i)].red = true;
}

void FirstUseNotice::Form_Load()
{
    // CmdOk_Click reads this flag to tell a first-use confirmation from one with the checkbox.
    m_check1Visible = false;
    const StartupState& s = m_context.startup;
    if (s.EditState == QStringLiteral("0")) {
        m_variant = Variant::FirstUse;
        AddMessageLines(10, 80);
        m_option2.left = m_option1.left;
        m_option2.top = m_labMsg[5].top + m_lineHeight + 100;
        m_labTitle.text = QStringLiteral("您现在是第一次使用,有必要了解本软件提供的两种计价模式： ");
        setLines(0, {"您必须首先根据您当地市场情况制定一套计价规则,同时对印刷所涉及的",
                     "纸张,材料,制版,印刷及各种单项加工项目定义一个收费标准。程序将根据这",
                     "个规则和标准进行自动化精准计算。",
                     "要制定规则和标准,请在进入程序主界面后点击[定价标准库]菜单,将进入",
                     "标准库编辑器.然后按提示进行。要编辑该数据库十分简单, 除变动较大的纸",
                     "张及一些材料需要及时更新外，其它只需要在第一次使用时定义一次即可。"});
        indent({0, 3});
        // The free mode's lines follow the second option button wherever it ended up.
        m_labMsg[6].top = m_option2.top + m_optionHeight + 100;
        m_labMsg[7].top = m_labMsg[6].top + m_lineHeight + 80;
        m_labMsg[8].top = m_labMsg[7].top + m_lineHeight + 80;
        setLines(6, {"随机定价模式不需要制定规则，程序只负责计算印品所涉及的所有材料",
                     "及用工数量，您可要随意和自由地输入单价或变动数量或取消计价项目。",
                     "    此模式随意性较大,如对印刷价格没有特别把握能力的用户不推荐使用。"});
        indent({6});
        // The reminder stays just above the separator, whatever the font's height.
        Label& reminder = m_labMsg[9];
        reminder.red = true;
        reminder.top = kFrame1Top - 180 - m_lineHeight;
        reminder.left = m_labMsg[8].left - kIndent;
        reminder.text = QStringLiteral("特别提醒：在使用自动计价模式计价时，也具有随机模式的所有调整功能,具体详见帮助");
        return;
    }

    m_option1.visible = false;
    m_option2.visible = false;
    m_check1Visible = true;
    if (!s.AutoPriceMode) {
        m_variant = Variant::FreeMode;
        return;
    }
    if (s.EditedTables.isEmpty()) {
        m_variant = Variant::Unedited;
        m_labTitle.top += 100;
        // Moved before AddMessageLines, so that the nine lines stacked under it follow.
        m_labMsg[0].top += 100;
        AddMessageLines(9, 100);
        m_labTitle.text = QStringLiteral("您选择了“自动计价模式”但还从没有制定规则和定价标准");
        setLines(0, {"定价标准库是记录算价所需的纸张,材料,制版,印刷及各种单项加工费",
                     "的定价标准数据,以及因地区及市场环境不同而制定的算价规则。", "",
                     "现在您仍然是用默认数据在运行，这是不可靠的，只能作为熟悉本软件",
                     "的功能之用。若要进行正式的计价操作，必须全面核实和修正价格库中的价", "格数据。", "",
                     "    如您认为未被编辑和修正的数据都是正确的,或者您不想制定任何规则而",
                     "喜欢由自己临场发挥，那么请在主界面的‘计价模式’菜单中选择‘随机定’。", "价模式’。"});
        makeRed({3, 4, 5});
        indent({0, 3});
        m_labTitle.left += 500;
        return;
    }
    m_variant = Variant::PartlyEdited;
    m_labTitle.top += 300;
    m_labTitle.left += 400;
    m_labMsg[0].top += 430;
    m_labTitle.text = QStringLiteral("您选择了自动计价模式,但标准库中尚有部分价格数据未被编辑和修正");
    AddMessageLines(4, 150);
    setLines(0, {"如您认为未被编辑和修正的数据都是正确的,或者您心中有数而不想每",
                 "次启动都出现该提示,那么请勾选下面的复选框。", "",
                 "要知道那个数据表未被编辑,在进入数据库界面时有一个列表框可供您", "随时检索."});
    makeRed({3, 4});
    indent({0, 3});
}

void FirstUseNotice::Option1_Click()
{
    m_context.startup.AutoPriceMode = true;
}

void FirstUseNotice::Option2_Click()
{
    // For this run only; the main window's pricing-mode commands record the mode.
    m_context.startup.AutoPriceMode = false;
}

void FirstUseNotice::Check1_Click(bool ticked)
{
    m_check1Ticked = ticked;
    m_context.prompts().show({.text = QStringLiteral("如要改变模式，您仍然可以在主界面的的‘计价模式’菜单中进行选择")});
}

// Stores "9" for a ticked box and "1" for a confirmed first use; an unticked box stores nothing,
// so the notice can return.
void FirstUseNotice::CmdOk_Click()
{
    StartupState& s = m_context.startup;
    QString next;
    if (m_check1Visible) {
        if (m_check1Ticked) next = QStringLiteral("9");
    } else if (s.EditState == QStringLiteral("0")) {
        next = QStringLiteral("1");
    }
    if (next.isEmpty()) return;
    try {
        // The file is written first: if that throws, EditState in memory keeps its old value too.
        configFile::WriteIni(configFile::kOptMdbEdit, next);
        s.EditState = next;
    } catch (const OperationError& e) {
        // Not recorded: the notice comes again at the next start, and the user is told why.
        m_context.prompts().show({.text = e.message(), .icon = PromptIcon::Critical});
    }
}

} // namespace tarvex
