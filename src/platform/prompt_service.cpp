#include "prompt_service.h"

#include "errors.h"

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

void runShowingErrors(PromptService& prompts, const std::function<void()>& action)
{
    try {
        action();
    } catch (const OperationError& e) {
        prompts.show({.text = e.message(), .icon = PromptIcon::Critical});
    }
}

} // namespace tarvex
