#pragma once

#include "components/contracts/help_viewer.h"
#include "platform/component_plugin.h"

#include <QObject>

namespace tarvex::helpViewer {

// The help class as callers create it: each object shows the help window over the
// component's shared state, which every call to Star overwrites.
class HelpCls final : public QObject, public HelpViewer {
    Q_OBJECT
    Q_INTERFACES(tarvex::HelpViewer)

  public:
    explicit HelpCls(const ComponentContext& context);

    void Star(const QString& iPath, const QString& fileName = QString(), const QString& proStyle = QString()) override;

  private:
    ComponentContext m_context;
};

} // namespace tarvex::helpViewer
