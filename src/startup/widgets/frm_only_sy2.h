#pragma once

#include "startup/first_use_notice.h"

#include <QDialog>

#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QRadioButton;

namespace tarvex {

class ProgramContext;

// The first-use notice ("栎价通"): explains the pricing modes at the very first use and
// later reminds the user that the pricing library is still unedited. The main window
// opens it modally while it starts.
class FrmOnlySy2 final : public QDialog {
    Q_OBJECT

  public:
    explicit FrmOnlySy2(ProgramContext& context, QWidget* parent = nullptr);

    const FirstUseNotice& logic() const { return *m_logic; }

  private:
    void place(QWidget* widget, const FirstUseNotice::Label& label);

    ProgramContext& m_context;
    std::unique_ptr<FirstUseNotice> m_logic;
    QLabel* m_labTitle = nullptr;
    QRadioButton* m_option1 = nullptr;
    QRadioButton* m_option2 = nullptr;
    QCheckBox* m_check1 = nullptr;
    std::vector<QLabel*> m_labMsg;
};

} // namespace tarvex
