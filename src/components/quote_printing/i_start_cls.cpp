/*
 * Connects the component's public calls to QuoteListPrinting, giving it one static state, the
 * host's prompt service and an object that opens the real dialogs. Each call builds its printing
 * object afresh on the stack, so what lasts between calls is the static state and the stored
 * table. iStar leaves telling of errors to QuoteListPrinting, while iStar2 turns them into a
 * ComponentStatus.
 */
#include "i_start_cls.h"

#include "components/quote_printing/report/quote_list_printing.h"
#include "frm_kh_info.h"
#include "platform/errors.h"
#include "platform/failure_reasons.h"
#include "platform/prompt_service.h"
#include "report_preview.h"

#include <QApplication>

namespace tarvex::quotePrinting {

namespace {

quoteReport::PrintingState& componentState()
{
    static quoteReport::PrintingState state;
    return state;
}

// The prompt and the report as windows of this component.
class ComponentWindows final : public quoteReport::ReportWindows {
  public:
    explicit ComponentWindows(const ComponentContext& context) : m_context(context) {}

    void askCustomer(quoteReport::PrintingState& state) override
    {
        FrmKhInfo prompt(state, *m_context.prompts, QApplication::activeWindow());
        prompt.exec();
    }
    void showReport(const quoteReport::Report& report, const QString& caption) override
    {
        ReportPreview preview(report, caption, *m_context.dialogs, *m_context.prompts, QApplication::activeWindow());
        preview.exec();
    }

  private:
    // A reference, not a copy: this object must not outlive the iStartCls that owns the context.
    // Both calls keep it on their own stack.
    const ComponentContext& m_context;
};

} // namespace

iStartCls::iStartCls(const ComponentContext& context) : m_context(context) {}

void iStartCls::iStar(const QStringList& mPrintColl, const QString& Path, const QString& CoName)
{
    ComponentWindows windows(m_context);
    quoteReport::QuoteListPrinting printing(componentState(), *m_context.prompts, windows, m_context.today);
    printing.iStar(mPrintColl, Path, CoName);
}

ComponentStatus iStartCls::iStar2(const QString& pathName, const QString& CoName)
{
    // Nothing may leave the component as an exception.
    try {
        ComponentWindows windows(m_context);
        quoteReport::QuoteListPrinting printing(componentState(), *m_context.prompts, windows, m_context.today);
        printing.iStar2(pathName, CoName);
    } catch (const OperationError& e) {
        // Caught first so that the error's own message reaches the caller; other exceptions are
        // logged and answered with a fixed text.
        return ComponentStatus::error(e.message());
    } catch (const std::exception& e) {
        failure::log(QStringLiteral("quotation list"), QString::fromLocal8Bit(e.what()));
        return ComponentStatus::error(QStringLiteral("报价清单未能打印出来,请关闭后重试。"));
    }
    return ComponentStatus::success();
}

} // namespace tarvex::quotePrinting
