#pragma once

#include "context/program_context.h"
#include "editor/price_table_editor.h"
#include "editor/widgets/converter_panel.h"
#include "editor/widgets/die_cut_frame.h"
#include "platform/widgets/window_keys.h"

#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QModelIndex;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QWidget;

namespace tarvex {

class RulesPageView;

// The pricing-database editor window ("定价标准库"): shows the controls of its logic and
// hands it every act of the user. Made (and its tables read) before the login; shown
// modally once the login is accepted. Escape, the close box and "关 闭" all run its unload
// step, which asks about unsaved edits.
class FrmAccEdit final : public UnloadingDialog, public PriceEditor {
    Q_OBJECT

  public:
    explicit FrmAccEdit(ProgramContext& context, QWidget* parent = nullptr);
    ~FrmAccEdit() override;

    void showModal() override;
    PriceTableEditor& logic() { return m_logic; }

  protected:
    void showEvent(QShowEvent* event) override;
    bool queryClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Runs one handler inside the window's error boundary, then shows its outcome.
    void act(const std::function<void()>& handler);
    void showControls();
    // True when buttons were made for the group.
    bool showTableButtons(int group);
    void followCursor(int position);
    // The grid's focus back on a cell that refused what was typed.
    void returnToCell(const QModelIndex& cell);
    void showCellCombo();

    PromptService& m_prompts;
    PriceTableEditor m_logic;
    bool m_showing = false;
    QTabWidget* m_tabs = nullptr;
    std::array<QWidget*, editorCatalogue::kGroupCount> m_groupFrames{};
    std::array<std::vector<QRadioButton*>, editorCatalogue::kGroupCount> m_tableButtons;
    QTableView* m_grid = nullptr;
    QComboBox* m_combo1 = nullptr; // the pick list laid over a cell
    ConverterPanel* m_ssTab2 = nullptr;
    DieCutFrame* m_dieCutFrame = nullptr;
    QFrame* m_fraTitTp = nullptr;
    std::array<QLabel*, 2> m_labHelp{};
    QLabel* m_label9Hint = nullptr;
    QWidget* m_picButtons = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdUpdate = nullptr;
    QPushButton* m_cmdDelete = nullptr;
    QPushButton* m_cmdRevocation = nullptr;
    QPushButton* m_cmdClose = nullptr;
    QPushButton* m_cmdNollSeet = nullptr;
    QCheckBox* m_cheAutoOk = nullptr;
    QPushButton* m_cmdflexible = nullptr;
    QFrame* m_fraGDTp = nullptr;
    RulesPageView* m_rulesPage = nullptr;
    QLabel* m_record = nullptr;
    QComboBox* m_comTable = nullptr;
};

} // namespace tarvex
