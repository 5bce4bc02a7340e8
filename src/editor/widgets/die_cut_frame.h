#pragma once

#include "editor/price_table_editor.h"

#include <QFrame>
#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvex {

// The die-cut panel FraGDTp on the plates tab: class and print size, the three
// parameters and the ups to try, the worked fee and "确定修改". Shows the logic's
// die-cut controls and hands it the user's acts through `act`.
class DieCutFrame final : public QFrame {
    Q_OBJECT

  public:
    using Act = std::function<void(const std::function<void()>&)>;

    DieCutFrame(PriceTableEditor& logic, Act act, QWidget* parent);

    void showControls();

  private:
    PriceTableEditor& m_logic;
    Act m_act;
    std::array<QComboBox*, 2> m_comGD{};
    std::array<QLineEdit*, 4> m_txtGd{};
    QLabel* m_labGd5 = nullptr;
    QPushButton* m_cmdGDSave = nullptr;
};

} // namespace tarvex
