#pragma once

#include "component_status.h"

#include <QObject>
#include <QString>

namespace tarvex {

// The pricing-rules wizard ("Selvane.iStarCls"): edits the 25-field settings
// string, text in and text out. Create one object per use, call iStart, then
// GetData, and store what it answers.
class RulesWizard {
  public:
    virtual ~RulesWizard() = default;
    // Shows the wizard modally over the settings string and returns when it closes.
    // More than 25 fields answer subscript out of range and show nothing.
    [[nodiscard]] virtual ComponentStatus iStart(const QString& iData) = 0;
    // The edited string when the wizard was finished, else the string that came in.
    virtual QString GetData() const = 0;
};

} // namespace tarvex

Q_DECLARE_INTERFACE(tarvex::RulesWizard, "org.tarvex.RulesWizard/1")
