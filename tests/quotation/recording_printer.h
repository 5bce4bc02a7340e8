#pragma once

#include "components/contracts/quote_list_printer.h"
#include "platform/component_loader.h"

#include <QObject>
#include <QStringList>
#include <memory>
#include <vector>

namespace tarvex::testing {

// The quotation-list component as the tests see it: the calls it was given.
class RecordingPrinter final : public QObject, public QuoteListPrinter {
    Q_OBJECT
    Q_INTERFACES(tarvex::QuoteListPrinter)

  public:
    struct Call {
        QStringList lines;
        QString folder;
        QString company;
    };
    explicit RecordingPrinter(std::vector<Call>& calls) : m_calls(calls) {}
    void iStar(const QStringList& lines, const QString& folder, const QString& company) override
    {
        m_calls.push_back({lines, folder, company});
    }
    ComponentStatus iStar2(const QString&, const QString&) override { return ComponentStatus::success(); }

  private:
    std::vector<Call>& m_calls;
};

// The recording printer in place of the quotation-list component, each one made recording into
// `calls`.
inline void installRecordingPrinter(ComponentLoader& loader, std::vector<RecordingPrinter::Call>& calls)
{
    loader.registerFactory(QStringLiteral("PradnelDll.iStartCls"), [&calls](const QString&, const ComponentContext&) {
        return std::make_unique<RecordingPrinter>(calls);
    });
}

} // namespace tarvex::testing
