#include "option_button.h"

namespace tarvex::rulesWizard {

OptionButton::OptionButton(const QString& text, QWidget* parent) : QRadioButton(text, parent)
{
    setAutoExclusive(false);
    // Connected first, so the siblings are clear before any handler of the option runs.
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (!on) return;
        for (auto* sibling : parentWidget()->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly))
            if (sibling != this) sibling->setChecked(false);
    });
}

void OptionButton::nextCheckState()
{
    if (!isChecked()) setChecked(true);
}

} // namespace tarvex::rulesWizard
