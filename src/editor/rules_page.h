#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

namespace tarvex {

class PriceGridModel;
class ProgramContext;

// The controls of the pricing-rules page (tab 6 of the editor) that the logic sets and
// the window shows.
struct RulesControls {
    static constexpr int kOptionCount = 18;
    static constexpr int kPercentCount = 4;

    std::array<bool, kOptionCount> CheOption{};
    std::array<bool, kOptionCount> CheOptionEnabled = [] {
        std::array<bool, kOptionCount> enabled{};
        enabled.fill(true);
        return enabled;
    }();
    QString labySFN;  // the printing scheme
    QString Label2_0; // what the start-up fee includes under it
    QString LabOpt1;  // the tax rule
    std::array<QString, kPercentCount> txtGLF;
    bool txtGLF1Visible = true;
    int txtGLF1Left = 4060; // twips
    bool CmdRefEnabled = false;

    // The first-use guide beside the panel.
    QString CmdGuide2Caption;
    bool CmdGuide2Visible = true;
    std::array<QString, 3> Label5;
    std::array<bool, 3> Label5Visible{true, false, false};
    struct GuideLine {
        QString text;
        int left = 1620; // twips
    };
    std::vector<GuideLine> labGuang;

    RulesControls();
};

// The pricing-rules page without its widgets. It shows the settings row of A_Opt_QZ,
// which the editor's grid holds while the page is up: every rule control writes its field
// into the grid's row (column k is field k) and "刷 新" stores the row as the settings
// string. The wizard (Selvane.iStarCls) and the first-use guide live here too.
class RulesPage {
  public:
    // The scheme and tax texts the two red rectangles cycle through.
    static const std::array<QString, 3> kSchemeTexts; // A, B, C
    static const std::array<QString, 3> kTaxTexts;    // A, B, none

    // `setTableTabsEnabled` switches tabs 0 to 5 of the editor; `rulesPanelShown` is the
    // editor's PicGZShowHide.
    RulesPage(ProgramContext& context, PriceGridModel& grid, std::function<void(bool)> setTableTabsEnabled,
              bool& rulesPanelShown);

    RulesControls& controls() { return m_controls; }
    // The settings row is in the grid. Until the tab has read it (another program holding the
    // library, say), the page takes no change and offers no "刷 新": there is no row to write.
    bool rowLoaded() const;

    // Shows the rules in force in the controls; writes nothing.
    void LoadRulesPage();
    // The user's acts on the page.
    void CheOption_Click(int index, bool ticked);
    // False when the text was refused (the box keeps its former text): a "^", a text longer than
    // its field, and in the boxes of the paper management fee and the tax rate a text that a
    // quotation would stop at (rulePercent::read). An erased box writes "0" into the row.
    bool txtGLF_Change(int index, const QString& text);
    void Picture1_Click(int index);
    void CmdRef_Click();
    // True when the wizard ran and its answer was stored.
    bool CmdGuide_Click();
    void CmdGuide2_Click();
    // The guide as the first-use state has it; `uneditedTables` is the count the
    // editor's list of never-edited tables shows.
    void SetGuideTexts(int uneditedTables);

  private:
    // False when the row's field cannot hold the text.
    bool writeField(int field, const QString& text);
    void setScheme(const QString& caption);
    void setTaxRule(const QString& caption);
    void ruleChanged();
    void storedAgain();
    void CreateGuideLabels(int count);
    void ClearGuideLabels();

    ProgramContext& m_context;
    PriceGridModel& m_grid;
    std::function<void(bool)> m_setTableTabsEnabled;
    bool& m_rulesPanelShown;
    RulesControls m_controls;
};

} // namespace tarvex
