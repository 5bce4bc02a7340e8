#pragma once

#include "editor/price_table_editor.h"

#include <QTabWidget>
#include <array>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tarvex {

// The converter panel SSTab2 below the editor's grid: the paper price converter and the
// roll converter of film and foil. Shows the logic's converter controls and hands it the
// user's acts through `act`, which runs a handler and redraws the window.
class ConverterPanel final : public QTabWidget {
    Q_OBJECT

  public:
    using Act = std::function<void(const std::function<void()>&)>;

    ConverterPanel(PriceTableEditor& logic, Act act, QWidget* parent);

    void showControls();

  private:
    void buildPaperTab(QWidget* page);
    void buildRollTab(QWidget* page);
    void layOutRollRow();

    PriceTableEditor& m_logic;
    Act m_act;
    QComboBox* m_comEdit = nullptr;
    std::array<QLineEdit*, 2> m_text1{};
    std::array<QRadioButton*, 3> m_option1{};
    QFrame* m_fraMove = nullptr;
    std::array<QLabel*, 2> m_labJE{};
    std::array<QLineEdit*, 3> m_txtJE{};
    std::array<QLabel*, 4> m_labM{};
    std::array<QLineEdit*, 4> m_txtInputM{};
};

} // namespace tarvex
