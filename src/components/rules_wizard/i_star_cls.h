#pragma once

#include "components/contracts/rules_wizard.h"
#include "platform/component_plugin.h"

#include <QObject>

namespace tarvex::rulesWizard {

// The wizard's class as callers create it: each object shows the wizard over the
// component's shared state, so fields, input and result carry over between objects.
class iStarCls final : public QObject, public RulesWizard {
    Q_OBJECT
    Q_INTERFACES(tarvex::RulesWizard)

  public:
    explicit iStarCls(const ComponentContext& context);

    ComponentStatus iStart(const QString& iData) override;
    QString GetData() const override;

  private:
    ComponentContext m_context;
};

} // namespace tarvex::rulesWizard
