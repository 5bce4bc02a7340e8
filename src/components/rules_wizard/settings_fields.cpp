/*
 * Splits a "^"-separated settings string into the component's one shared state and joins that
 * state back into such a string.
 */
#include "settings_fields.h"

#include "platform/date_text.h"

#include <QStringList>

namespace tarvex::rulesWizard {

ComponentStatus WizardState::takeInput(const QString& iData)
{
    if (!iData.isEmpty()) {
        const QStringList parts = iData.split(QLatin1Char('^'));
        for (int k = 0; k < parts.size(); ++k) {
            if (k >= kFieldCount) return ComponentStatus::subscriptOutOfRange();
            OptFields[k] = parts.at(k);
        }
    }
    HasInput = !iData.isEmpty();
    InputData = iData;
    return ComponentStatus::success();
}

QString WizardState::finishedResult(const QDate& today) const
{
    QString result = settingsDateText(today);
    // Starts at 1 because today's date takes the place of field 0; 24 separators give the 25 parts
    // takeInput splits.
    for (int i = 1; i < kFieldCount; ++i)
        result += QLatin1Char('^') + OptFields[i];
    return result;
}

WizardState& componentState()
{
    static WizardState state;
    return state;
}

} // namespace tarvex::rulesWizard
