#pragma once

#include <QRadioButton>

namespace tarvex::rulesWizard {

// An option button as the wizard's handlers expect it: selecting one clears the
// other option buttons of the same panel, a click never clears the selected one,
// and code may clear any of them (Qt's exclusive radio buttons refuse that, and a
// panel's only option could never be cleared).
class OptionButton : public QRadioButton {
    Q_OBJECT

  public:
    OptionButton(const QString& text, QWidget* parent);

  protected:
    void nextCheckState() override;
};

} // namespace tarvex::rulesWizard
