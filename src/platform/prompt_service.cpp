#include "prompt_service.h"

namespace tarvex {

void PromptService::message(const QString& text, const QString& title, PromptIcon icon)
{
    show({title, text, icon, PromptButtons::Ok});
}

bool PromptService::askYesNo(const QString& text, const QString& title)
{
    return show({title, text, PromptIcon::Question, PromptButtons::YesNo}) == PromptAnswer::Yes;
}

QString programTitle()
{
    return QStringLiteral("Tarvex");
}

} // namespace tarvex
