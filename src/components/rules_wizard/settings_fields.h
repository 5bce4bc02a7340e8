#pragma once

#include "components/contracts/component_status.h"

#include <QDate>
#include <QString>
#include <array>

namespace tarvex::rulesWizard {

// The 25 fields of the settings string, by what they hold.
enum Field {
    EffectiveDate = 0,
    LaminationFilmIncluded = 1, // 1 to 6: material priced into the labour, by Check1 0 to 5
    CorrugatedIncluded,
    HotFoilIncluded,
    EmbossFormeIncluded,
    TextureFormeIncluded,
    ReliefFormeIncluded,
    LaminationPerArea = 7,
    TexturePerArea,
    VarnishPerArea,
    StartupIncludesPlates = 10,
    StartupIncludesFilms = 11,
    MachineGluing = 12,
    YellowWarning = 13,
    TaxRule = 14,
    PrintScheme = 15,
    StartupIncludesPrinting = 16,
    PaperFeePercent = 17,
    TaxRatePercent = 18,
    OrangePercent = 19,
    GreenPercent = 20,
    DefaultPress = 21,
    StartupUnit = 22,
    FoilEmbossPerArea = 23,
    CuttingFree = 24,
};
constexpr int kFieldCount = 25;

// A flag is set only by the exact text "yes".
inline bool isSet(const QString& flag)
{
    return flag == QLatin1String("yes");
}
inline QString flagText(bool set)
{
    return set ? QStringLiteral("yes") : QStringLiteral("No");
}

// The component's working state, kept once per loaded component and shared by
// every object of it, so it carries over from one use to the next in a run.
struct WizardState {
    std::array<QString, kFieldCount> OptFields;
    bool HasInput = false;
    QString InputData;
    QString ResultData;

    // Takes the settings string handed in: a non-empty one is split into the
    // fields (fields it does not reach keep what they held). More than 25 fields
    // answer subscript out of range after the first 25 were copied, and nothing
    // else changes.
    ComponentStatus takeInput(const QString& iData);
    // The finished settings string: `today` as field 0, then fields 1 to 24.
    QString finishedResult(const QDate& today) const;
};

// The one state of this component.
WizardState& componentState();

} // namespace tarvex::rulesWizard
