#pragma once

#include "components/contracts/quote_list_printer.h"
#include "platform/component_plugin.h"

#include <QObject>

namespace tarvex::quotePrinting {

// The printing class as callers create it: each object prints over the component's
// shared state, so the last customer and the prompt's texts carry over between objects.
class iStartCls final : public QObject, public QuoteListPrinter {
    Q_OBJECT
    Q_INTERFACES(tarvex::QuoteListPrinter)

  public:
    explicit iStartCls(const ComponentContext& context);

    void iStar(const QStringList& mPrintColl, const QString& Path, const QString& CoName) override;
    ComponentStatus iStar2(const QString& pathName, const QString& CoName) override;

  private:
    ComponentContext m_context;
};

} // namespace tarvex::quotePrinting
