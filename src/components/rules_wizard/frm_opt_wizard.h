#pragma once

#include "settings_fields.h"

#include <QDate>
#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace tarvex {
class PromptService;
}

namespace tarvex::rulesWizard {

class OptionButton;

// The five-step pricing-rules wizard over the component's settings fields. Page 0
// welcomes, pages 1 to 5 are the steps; pages change only through the buttons, and
// leaving a page forward stores its controls into the fields. The handlers run on
// every change of a control, by the user or by code, as loading the fields relies on.
class FrmOptWizard : public QDialog {
    Q_OBJECT

  public:
    FrmOptWizard(WizardState& state, PromptService& prompts, const QDate& today, QWidget* parent = nullptr);

    // The cancel button, Esc and the close box all hand the input back unchanged.
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;

    // Slots of the control arrays, by what they hold.
    enum Scheme { SchemeA, SchemeB, SchemeC };
    enum SchemeBox { FilmBox, PlateBox, PressRunBox };
    enum UnitOption { ByReams, ByThousandSheets, ByThousandImpressions };
    enum ProcessBox { LaminationBox, TextureBox, VarnishBox, FoilEmbossBox };
    enum GeneralBox { TaxBox, YellowBox, GluingBox, CuttingBox };
    enum NumberBox { PaperFeeText, TaxRateText, OrangeText, GreenText };
    enum TaxBasis { AddedValue, TotalSales };

  private:
    // Where the cancel button stands on the steps; on the welcome page it takes the back button's place.
    static constexpr int kExitLeftOnSteps = 3255;
    // A scheme panel shows its option alone until it is chosen.
    static constexpr int kCollapsedSchemeHeight = 390;
    // The tax panel shows its options only while the tax is ticked.
    static constexpr int kTaxPanelOpenHeight = 1755;

    // Building the window (frm_opt_pages.cpp): the controls in their built-in states.
    void buildWindow();
    void buildButtons();
    QWidget* buildWelcomePage();
    QWidget* buildSchemePage();
    QWidget* buildMaterialPage();
    QWidget* buildProcessPage();
    QWidget* buildProfitPage();
    QWidget* buildPressPage();
    void connectHandlers();
    // Runs one handler inside the window's error boundary; the panels it moved keep the Tab
    // order of where they now stand.
    void act(const std::function<void()>& handler);

    void CmdNext_Click();
    void CmdLast_Click();
    void CmdExit_Click();
    void OptYS_Click(int index);
    void OptKJF_Click(int index);
    void OptYjKF_Click(int index);
    void OptYjSs_Click(int index);
    void CheckC_Click();
    void CheGL_Click(int index);
    void txtGLF_Change(int index);

    void UpdateWizardButtons();
    void LoadFieldsIntoControls();
    void LoadDefaultPress();
    // Stores page `page` into the fields; true when that finished the wizard.
    bool StorePage(int page);
    void StackPanels(int page);
    void CollapsePanels(int page);

    int currentPage() const;
    void showPage(int page);
    void setUnitOptionsEnabled(bool enabled);
    void clearUnitOptions();
    void warn(const QString& text);

    WizardState& m_state;
    PromptService& m_prompts;
    QDate m_today;

    int CurrentScheme = 0;
    // The press shown preselected until the fields or the user choose another.
    std::array<QString, 2> PressParts{QStringLiteral("对开机"), QStringLiteral("四色机")};

    QStackedWidget* m_pages = nullptr;
    QPushButton* CmdLast = nullptr;
    QPushButton* CmdNext = nullptr;
    QPushButton* CmdExit = nullptr;
    QPushButton* CmdHelp = nullptr;
    std::array<QLabel*, 6> Labmsg{};
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label6 = nullptr;
    std::array<QLabel*, 4> Label3{};
    std::array<QLabel*, 4> LabOpt{};
    std::array<QFrame*, 3> FraTp{};
    std::array<OptionButton*, 3> OptYS{};
    std::array<QCheckBox*, 2> CheA{};
    std::array<QCheckBox*, 2> CheB{};
    std::array<QCheckBox*, 3> CheC{};
    std::array<OptionButton*, 3> OptKJF{};
    std::array<QCheckBox*, 6> Check1{};
    std::array<QCheckBox*, 4> CheckC{};
    std::array<QFrame*, 2> FraTpD{};
    std::array<QCheckBox*, 4> CheGL{};
    std::array<OptionButton*, 2> OptShui{};
    std::array<QLineEdit*, 4> txtGLF{};
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    std::array<OptionButton*, 4> OptYjKF{};
    std::array<OptionButton*, 5> OptYjSs{};
};

} // namespace tarvex::rulesWizard
