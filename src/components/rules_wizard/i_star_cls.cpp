/*
 * Runs the wizard modally on the shared state: iStart takes the input and shows the window, and
 * GetData then returns what finishing or cancelling left as the result.
 */
#include "i_star_cls.h"

#include "frm_opt_wizard.h"
#include "platform/failure_reasons.h"
#include "settings_fields.h"

#include <QApplication>
#include <exception>

namespace tarvex::rulesWizard {

iStarCls::iStarCls(const ComponentContext& context) : m_context(context) {}

ComponentStatus iStarCls::iStart(const QString& iData)
{
    WizardState& state = componentState();
    const ComponentStatus taken = state.takeInput(iData);
    // Refused input shows no window, and ResultData still holds whatever it held before.
    if (!taken.ok()) return taken;
    // Nothing may leave the component as an exception.
    try {
        FrmOptWizard window(state, *m_context.prompts, m_context.today, QApplication::activeWindow());
        window.exec();
    } catch (const std::exception& e) {
        failure::log(QStringLiteral("rules wizard"), QString::fromLocal8Bit(e.what()));
        return ComponentStatus::error(QStringLiteral("计价规则向导未能完成,请关闭后重试。"));
    }
    return ComponentStatus::success();
}

QString iStarCls::GetData() const
{
    return componentState().ResultData;
}

} // namespace tarvex::rulesWizard
