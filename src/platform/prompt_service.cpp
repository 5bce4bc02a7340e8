#include "prompt_service.h"

namespace tarvex {

bool PromptService::askYesNo(PromptRequest request)
{
    if (request.icon == PromptIcon::None) request.icon = PromptIcon::Question;
    request.buttons = PromptButtons::YesNo;
    return show(request) == PromptAnswer::Yes;
}

QString programTitle()
{
    return QStringLiteral("Tarvex");
}

} // namespace tarvex
