/*
 * Fills the process-wide state from the caller's arguments and runs the help window over it until
 * that window closes.
 */
#include "help_cls.h"

#include "frm_help.h"
#include "help_topics.h"

#include <QApplication>
#include <exception>

namespace tarvex::helpViewer {

namespace {

HelpState& componentState()
{
    static HelpState state;
    return state;
}

} // namespace

HelpCls::HelpCls(const ComponentContext& context) : m_context(context) {}

void HelpCls::Star(const QString& iPath, const QString& fileName, const QString& proStyle)
{
    // An omitted fileName or proStyle arrives empty and still overwrites, so no topic or style
    // survives from an earlier call.
    HelpState& state = componentState();
    state.HelpFolder = iPath;
    state.TopicKey = fileName;
    state.HelpStyle = proStyle;
    // Nothing may leave the component as an exception.
    try {
        FrmHelp window(state, m_context.openUrl, m_context.prompts, QApplication::activeWindow());
        window.exec();
    } catch (const std::exception&) {
    }
}

} // namespace tarvex::helpViewer
