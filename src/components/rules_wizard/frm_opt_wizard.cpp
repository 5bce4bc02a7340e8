/*
 * Runs the pricing-rules dialog over the shared WizardState, page by page. Loading sets controls
 * whose signals run the connected handlers, so panels open, units are picked and fields are filled
 * as they would be after a user's click. Scheme and unit go into the fields at once, the press
 * parts wait in PressParts, and the other choices are stored when their page is left forward. Page
 * 5 joins everything into ResultData and accepts; cancelling puts the input there instead. Panel
 * heights must be set before the panels are stacked, because stacking reads them back.
 */
#include "frm_opt_wizard.h"

#include "components/widget_twips.h"
#include "option_button.h"
#include "platform/numeric.h"
#include "platform/prompt_service.h"
#include "platform/rule_percent.h"
#include "platform/widgets/window_keys.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace tarvex::rulesWizard {

namespace {

constexpr int kLastPage = 5;
constexpr int kExpandedSchemeHeight = 1350;
constexpr int kSchemeGap = 20;
constexpr int kTaxPanelClosedHeight = 570;

// Positions match the Scheme enum and OptYS, as those of kUnitCodes match UnitOption and OptKJF;
// reordering would change which option a stored text selects.
constexpr QLatin1String kSchemeLetters[] = {QLatin1String("A"), QLatin1String("B"), QLatin1String("C")};
constexpr QLatin1String kUnitCodes[] = {QLatin1String("Seet"), QLatin1String("QyZ"), QLatin1String("QsY")};
// The literal text for a setting that does not apply, such as the unit under scheme A. isSet reads
// it as not set.
constexpr QLatin1String kNull("Null");
const char* const kProcessNames[] = {"覆膜加工费", "压纹.浮雕加工费", "上油.磨光加工费", "烫金.压凸加工费"};

QString stepCaption(int page)
{
    if (page == 0) return QStringLiteral("计价规则设置(共5步)");
    return QStringLiteral("计价规则设置(%1/5)步").arg(page);
}

template <class Options> int indexOf(const Options& options, const QString& text)
{
    for (int i = 0; i < int(std::size(options)); ++i)
        if (options[i] == text) return i;
    return -1;
}

} // namespace

FrmOptWizard::FrmOptWizard(WizardState& state, PromptService& prompts, const QDate& today, QWidget* parent)
    : QDialog(parent), m_state(state), m_prompts(prompts), m_today(today)
{
    buildWindow();
    // Gives the captions their suffix even when loading ticks no box, since an unchanged box sends
    // no toggled signal.
    CheckC_Click();
    connectHandlers();

    showPage(0);
    UpdateWizardButtons();
    // Must come after connectHandlers: loading sets the controls and leaves the scheme panels and
    // the unit to their handlers.
    LoadFieldsIntoControls();
}

void FrmOptWizard::connectHandlers()
{
    connect(CmdNext, &QPushButton::clicked, this, [this] { act([this] { CmdNext_Click(); }); });
    connect(CmdLast, &QPushButton::clicked, this, [this] { act([this] { CmdLast_Click(); }); });
    connect(CmdExit, &QPushButton::clicked, this, [this] { act([this] { CmdExit_Click(); }); });
    // An option's handler acts only when the option becomes selected.
    const auto onSelected = [this](auto& options, void (FrmOptWizard::*handler)(int)) {
        for (int i = 0; i < int(options.size()); ++i)
            connect(options[i], &QAbstractButton::toggled, this, [this, handler, i](bool on) {
                if (on) act([this, handler, i] { (this->*handler)(i); });
            });
    };
    onSelected(OptYS, &FrmOptWizard::OptYS_Click);
    onSelected(OptKJF, &FrmOptWizard::OptKJF_Click);
    onSelected(OptYjKF, &FrmOptWizard::OptYjKF_Click);
    onSelected(OptYjSs, &FrmOptWizard::OptYjSs_Click);
    for (QCheckBox* box : CheckC)
        connect(box, &QCheckBox::toggled, this, [this] { act([this] { CheckC_Click(); }); });
    for (int i = 0; i < int(CheGL.size()); ++i)
        connect(CheGL[i], &QCheckBox::toggled, this, [this, i] { act([this, i] { CheGL_Click(i); }); });
    for (int i = 0; i < int(txtGLF.size()); ++i)
        connect(txtGLF[i], &QLineEdit::textChanged, this, [this, i] { act([this, i] { txtGLF_Change(i); }); });
}

void FrmOptWizard::act(const std::function<void()>& handler)
{
    // Handlers nest: selecting a scheme can select a unit, whose handler passes through here
    // again. The constructor's direct calls do not, so an exception from them travels up to
    // iStart.
    runShowingErrors(m_prompts, handler);
}

void FrmOptWizard::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The welcome page is laid out only now.
    setReadingTabOrder(*this);
}

void FrmOptWizard::reject()
{
    // GetData then returns what came in. OptFields is not rolled back and keeps what pages and
    // handlers have already written.
    m_state.ResultData = m_state.InputData;
    QDialog::reject();
}

int FrmOptWizard::currentPage() const
{
    return m_pages->currentIndex();
}

void FrmOptWizard::showPage(int page)
{
    m_pages->setCurrentIndex(page);
}

void FrmOptWizard::CmdNext_Click()
{
    const int page = currentPage();
    // The welcome page has nothing to store. StorePage answers true only for page 5, after it has
    // filled ResultData, so accept never runs with an older result.
    if (page >= 1 && StorePage(page)) {
        accept();
        return;
    }
    if (page + 1 <= kLastPage) {
        showPage(page + 1);
        setWindowTitle(stepCaption(page + 1));
    }
    UpdateWizardButtons();
}

void FrmOptWizard::CmdLast_Click()
{
    const int page = currentPage();
    // Going back stores nothing; the controls keep their state in the stack and are stored when
    // the page is next left forward.
    if (page > 0) {
        showPage(page - 1);
        setWindowTitle(stepCaption(page - 1));
    }
    UpdateWizardButtons();
}

void FrmOptWizard::CmdExit_Click()
{
    reject();
}

void FrmOptWizard::UpdateWizardButtons()
{
    const int page = currentPage();
    if (page == 0) {
        CmdNext->setText(QStringLiteral("开 始"));
        CmdExit->move(CmdLast->x(), CmdExit->y());
        CmdLast->hide();
    } else if (page <= 4) {
        setLeftTwips(CmdExit, kExitLeftOnSteps);
        CmdLast->show();
        CmdNext->setText(QStringLiteral("下一步"));
    } else {
        // Page 5 is only reached from page 4, so the back and cancel buttons already stand where
        // the steps need them.
        CmdNext->setText(QStringLiteral("完成"));
    }
    // Enter moves on through the steps; "完成" hands the rules over to be stored, and only a
    // click, Space or Enter on it with the focus takes it. The button that has just become
    // "完成" under the focus gives the focus to the step's first control, so that Enter pressed
    // through the steps never stores the rules.
    setDefaultButton(*this, page < kLastPage ? CmdNext : nullptr);
    if (page == kLastPage && focusWidget() == CmdNext) focusNextChild();
    // 退 出 moved with the page.
    requestReadingTabOrder(*this);
}

void FrmOptWizard::OptYS_Click(int index)
{
    // CurrentScheme is the index plus one, 0 for none. Moving from C to A, 3 - 1 = 2 differs from
    // 0, so OptYS[2] is cleared. An OptionButton clears only siblings under its own parent, so
    // options in other panels need this.
    if (CurrentScheme != 0 && CurrentScheme - 1 != index) OptYS[CurrentScheme - 1]->setChecked(false);
    CollapsePanels(1);
    if (index == SchemeA) {
        // Scheme A has no startup unit. Clearing the options writes no field, because their
        // handlers ignore switching off, so "Null" is stored here.
        m_state.OptFields[StartupUnit] = kNull;
        clearUnitOptions();
        setUnitOptionsEnabled(false);
    } else {
        setUnitOptionsEnabled(true);
        // If this option was not selected yet, OptKJF_Click now stores "QsY", replacing a unit
        // picked under another scheme.
        OptKJF[ByThousandImpressions]->setChecked(true);
    }
    setHeightTwips(FraTp[index], kExpandedSchemeHeight);
    FraTp[index]->setFrameShape(QFrame::Box);
    OptYS[index]->setChecked(true);
    StackPanels(1);
    CurrentScheme = index + 1;
    m_state.OptFields[PrintScheme] = kSchemeLetters[index];
}

void FrmOptWizard::OptKJF_Click(int index)
{
    m_state.OptFields[StartupUnit] = kUnitCodes[index];
}

void FrmOptWizard::OptYjKF_Click(int index)
{
    PressParts[0] = OptYjKF[index]->text();
}

void FrmOptWizard::OptYjSs_Click(int index)
{
    PressParts[1] = OptYjSs[index]->text();
}

void FrmOptWizard::CheckC_Click()
{
    for (int i = 0; i < int(CheckC.size()); ++i)
        CheckC[i]->setText(QString::fromUtf8(kProcessNames[i]) +
                           (CheckC[i]->isChecked() ? QStringLiteral(" (按平米算)") : QStringLiteral(" (按开幅算)")));
}

void FrmOptWizard::CheGL_Click(int index)
{
    if (index != TaxBox) return;
    setHeightTwips(FraTpD[0], CheGL[TaxBox]->isChecked() ? kTaxPanelOpenHeight : kTaxPanelClosedHeight);
    // The profit panel follows the tax panel whenever it changes, also while the
    // fields are loaded on the welcome page, so page 4 never shows a gap.
    StackPanels(4);
}

void FrmOptWizard::txtGLF_Change(int index)
{
    QLineEdit* box = txtGLF[index];
    // The fee and the tax rate are priced by: what a quotation would stop at is no figure for
    // them either (below 0, beyond what money holds).
    const bool priced = index == PaperFeeText || index == TaxRateText;
    // The orange and green boxes need only hold a number. The "0" set below runs this handler
    // again, so the replacement must pass this check or the prompt would keep coming back.
    if (num::isNumeric(box->text()) && (!priced || rulePercent::read(box->text()).isSound())) return;
    m_prompts.show({.title = QStringLiteral("输入"),
                    .text = QStringLiteral("非法字符,请重新输入    "),
                    .icon = PromptIcon::Critical});
    box->setText(QStringLiteral("0"));
    box->setFocus();
    box->selectAll();
}

void FrmOptWizard::warn(const QString& text)
{
    m_prompts.show({.title = kNoticeTitle, .text = text, .icon = PromptIcon::Exclamation});
}

bool FrmOptWizard::StorePage(int page)
{
    auto& fields = m_state.OptFields;
    switch (page) {
    case 1: {
        // OptYS_Click has already stored the letter; it tells which panel's boxes count. Scheme B
        // with films ticked and plates not gives "yes", "No" and, having no printing box, "Null".
        // An unknown letter leaves the three fields as they were.
        const int scheme = indexOf(kSchemeLetters, fields[PrintScheme]);
        if (scheme == SchemeA || scheme == SchemeB) {
            const auto& boxes = scheme == SchemeA ? CheA : CheB;
            fields[StartupIncludesFilms] = flagText(boxes[FilmBox]->isChecked());
            fields[StartupIncludesPlates] = flagText(boxes[PlateBox]->isChecked());
            fields[StartupIncludesPrinting] = kNull;
        } else if (scheme == SchemeC) {
            fields[StartupIncludesFilms] = flagText(CheC[FilmBox]->isChecked());
            fields[StartupIncludesPlates] = flagText(CheC[PlateBox]->isChecked());
            fields[StartupIncludesPrinting] = flagText(CheC[PressRunBox]->isChecked());
        }
        return false;
    }
    case 2:
        // Check1[0] to Check1[5] go to fields 1 to 6, so those Field values must stay consecutive.
        for (int i = 0; i < int(Check1.size()); ++i)
            fields[LaminationFilmIncluded + i] = flagText(Check1[i]->isChecked());
        return false;
    case 3:
        fields[LaminationPerArea] = flagText(CheckC[LaminationBox]->isChecked());
        fields[TexturePerArea] = flagText(CheckC[TextureBox]->isChecked());
        fields[VarnishPerArea] = flagText(CheckC[VarnishBox]->isChecked());
        fields[FoilEmbossPerArea] = flagText(CheckC[FoilEmbossBox]->isChecked());
        return false;
    case 4:
        for (QLineEdit* box : txtGLF)
            if (box->text().isEmpty()) box->setText(QStringLiteral("0"));
        fields[PaperFeePercent] = txtGLF[PaperFeeText]->text();
        if (CheGL[TaxBox]->isChecked()) {
            if (!OptShui[AddedValue]->isChecked() && !OptShui[TotalSales]->isChecked()) {
                warn(QStringLiteral(
                    "您选择了提取营业税,但还必须选择一种提取方案,否则请去掉[提取营业税]前面的勾,放弃提取    "));
                return false;
            }
            fields[TaxRule] = OptShui[AddedValue]->isChecked() ? QStringLiteral("A") : QStringLiteral("B");
            if (num::leadingNumber(txtGLF[TaxRateText]->text()) == 0) {
                warn(QStringLiteral(
                    "您选择了提取营业税和提取方案,还必须输入提取比例,否则请去掉[提取营业税]前面的勾,放弃提取    "));
                return false;
            }
            fields[TaxRatePercent] = txtGLF[TaxRateText]->text();
        } else {
            fields[TaxRule] = kNull;
            fields[TaxRatePercent] = QStringLiteral("0");
        }
        fields[YellowWarning] = flagText(CheGL[YellowBox]->isChecked());
        fields[OrangePercent] = txtGLF[OrangeText]->text();
        fields[GreenPercent] = txtGLF[GreenText]->text();
        return false;
    case 5:
        fields[MachineGluing] = flagText(CheGL[GluingBox]->isChecked());
        fields[CuttingFree] = flagText(CheGL[CuttingBox]->isChecked());
        // Joined before finishedResult reads the fields; the preselected parts give "对开机-四色机".
        // LoadDefaultPress splits at the same "-".
        fields[DefaultPress] = PressParts[0] + QLatin1Char('-') + PressParts[1];
        m_state.ResultData = m_state.finishedResult(m_today);
        return true;
    default:
        return false;
    }
}

void FrmOptWizard::LoadFieldsIntoControls()
{
    const auto& fields = m_state.OptFields;
    CollapsePanels(1);
    if (!m_state.HasInput) {
        OptYS[SchemeC]->setChecked(true);
        // This path toggles no tax box, so the tax panel is sized by a direct call.
        CheGL_Click(TaxBox);
        StackPanels(1);
        return;
    }

    // The scheme's handler overwrites the unit, so the stored one is applied after it.
    const QString storedUnit = fields[StartupUnit];
    const int scheme = indexOf(kSchemeLetters, fields[PrintScheme]);
    if (scheme >= 0) {
        OptYS[scheme]->setChecked(true);
        // Each array lists films first, then plates, so FilmBox and PlateBox index it; the fields
        // run the other way, plates in 10 and films in 11.
        const auto boxes = scheme == SchemeA   ? std::array{CheA[FilmBox], CheA[PlateBox]}
                           : scheme == SchemeB ? std::array{CheB[FilmBox], CheB[PlateBox]}
                                               : std::array{CheC[FilmBox], CheC[PlateBox]};
        boxes[FilmBox]->setChecked(isSet(fields[StartupIncludesFilms]));
        boxes[PlateBox]->setChecked(isSet(fields[StartupIncludesPlates]));
        if (scheme == SchemeC) CheC[PressRunBox]->setChecked(isSet(fields[StartupIncludesPrinting]));
    }
    if (scheme != SchemeA) {
        // A stored "QyZ" is found at 1 and selects OptKJF[1]. Unknown text leaves the unit the
        // scheme's handler chose.
        if (const int unit = indexOf(kUnitCodes, storedUnit); unit >= 0) {
            OptKJF[unit]->setChecked(true);
        } else if (storedUnit == kNull) {
            clearUnitOptions();
            setUnitOptionsEnabled(false);
            // The scheme's handler may have put "QsY" here, and clearing the options does not undo
            // that.
            m_state.OptFields[StartupUnit] = kNull;
        }
    }

    for (int i = 0; i < int(Check1.size()); ++i)
        Check1[i]->setChecked(isSet(fields[LaminationFilmIncluded + i]));
    CheckC[LaminationBox]->setChecked(isSet(fields[LaminationPerArea]));
    CheckC[TextureBox]->setChecked(isSet(fields[TexturePerArea]));
    CheckC[VarnishBox]->setChecked(isSet(fields[VarnishPerArea]));
    CheckC[FoilEmbossBox]->setChecked(isSet(fields[FoilEmbossPerArea]));
    // Setting the text runs txtGLF_Change, so an unusable stored figure prompts and becomes 0
    // during loading.
    txtGLF[PaperFeeText]->setText(fields[PaperFeePercent]);

    if (fields[TaxRule] != kNull) {
        CheGL[TaxBox]->setChecked(true);
        // Called directly as well, since setChecked sends no signal when the box is already
        // ticked.
        CheGL_Click(TaxBox);
        if (fields[TaxRule] == QLatin1String("A")) OptShui[AddedValue]->setChecked(true);
        if (fields[TaxRule] == QLatin1String("B")) OptShui[TotalSales]->setChecked(true);
    } else {
        CheGL[TaxBox]->setChecked(false);
    }

    CheGL[YellowBox]->setChecked(isSet(fields[YellowWarning]));
    txtGLF[TaxRateText]->setText(fields[TaxRatePercent]);
    txtGLF[OrangeText]->setText(fields[OrangePercent]);
    txtGLF[GreenText]->setText(fields[GreenPercent]);
    CheGL[GluingBox]->setChecked(isSet(fields[MachineGluing]));
    CheGL[CuttingBox]->setChecked(isSet(fields[CuttingFree]));
    LoadDefaultPress();
    // Needed when no letter matched: the panels were collapsed above, but no scheme handler
    // stacked them.
    StackPanels(1);
}

void FrmOptWizard::LoadDefaultPress()
{
    // A stored part is kept even when no option shows it; a missing part (no "-")
    // takes the option shown, so what is stored is what the user saw.
    const QStringList parts = m_state.OptFields[DefaultPress].split(QLatin1Char('-'));
    // For "对开机" alone, value(1) is empty, so the second part stays as preselected. Selecting a
    // matching option already sets PressParts; the assignment after the loop covers a part with no
    // option.
    const auto apply = [this, &parts](int part, const auto& options) {
        const QString stored = parts.value(part);
        if (stored.isEmpty()) return;
        for (OptionButton* option : options)
            if (option->text() == stored) option->setChecked(true);
        PressParts[part] = stored;
    };
    apply(0, OptYjKF);
    apply(1, OptYjSs);
}

void FrmOptWizard::CollapsePanels(int page)
{
    if (page != 1) return;
    for (QFrame* panel : FraTp) {
        setHeightTwips(panel, kCollapsedSchemeHeight);
        panel->setFrameShape(QFrame::NoFrame);
    }
}

void FrmOptWizard::StackPanels(int page)
{
    if (page == 1) {
        // Runs upwards, as each panel builds on the place its predecessor has just got. With the
        // first at 100 and open, the second lands at 100 + 1350 + 20 = 1470 and the third at 1470
        // + 390 + 20 = 1880, before pixel rounding.
        for (int i = 1; i < int(FraTp.size()); ++i)
            setTopTwips(FraTp[i], topTwips(FraTp[i - 1]) + heightTwips(FraTp[i - 1]) + kSchemeGap);
    } else if (page == 4) {
        // No gap here: with the tax panel at 200, the profit panel goes to 770 when it is closed
        // and to 1955 when it is open.
        setTopTwips(FraTpD[1], topTwips(FraTpD[0]) + heightTwips(FraTpD[0]));
    }
    // The panels below a changed one moved: Tab reaches them where they now stand.
    requestReadingTabOrder(*this);
}

void FrmOptWizard::setUnitOptionsEnabled(bool enabled)
{
    for (OptionButton* option : OptKJF)
        option->setEnabled(enabled);
}

void FrmOptWizard::clearUnitOptions()
{
    for (OptionButton* option : OptKJF)
        option->setChecked(false);
}

} // namespace tarvex::rulesWizard
