#include "prompt_service.h"

#include "errors.h"
#include "failure_reasons.h"

namespace tarvex {

bool PromptService::askYesNo(PromptRequest request)
{
    if (request.icon == PromptIcon::None) request.icon = PromptIcon::Question;
    request.buttons = PromptButtons::YesNo;
    return show(request) == PromptAnswer::Yes;
}

QString programTitle()
{
    // The name the windows' captions carry, so an untitled message reads as the program's own.
    return QStringLiteral("栎价通");
}

bool runShowingErrors(PromptService& prompts, const std::function<void()>& action, const QString& title)
{
    try {
        action();
        return true;
    } catch (const OperationError& e) {
        prompts.show({.title = title, .text = e.message(), .icon = PromptIcon::Critical});
    } catch (const std::exception& e) {
        // Not a failure the program foresaw: what it says is for the log.
        failure::log(QStringLiteral("handler"), QString::fromLocal8Bit(e.what()));
        prompts.show(
            {.title = title, .text = QStringLiteral("操作未能完成,请关闭窗口后重试。"), .icon = PromptIcon::Critical});
    }
    return false;
}

} // namespace tarvex
