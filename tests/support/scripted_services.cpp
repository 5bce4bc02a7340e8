/*
 * Stands in for message boxes, the input box and file choices: each request is recorded first,
 * then answered from the front of a queue. Answers are used up in the order the test queued them,
 * so they must be queued before the code that asks runs. Button answers, input texts, file names
 * and folders wait in separate queues.
 */
#include "scripted_services.h"

#include <gtest/gtest.h>

namespace tarvex::testing {

PromptAnswer ScriptedPrompts::show(const PromptRequest& request)
{
    m_shown.push_back(request);
    if (onShow) onShow(request);
    // Takes precedence over the queue, whose answers stay unused.
    if (shownBy != nullptr) return shownBy->show(request);
    if (!m_answers.empty()) {
        const PromptAnswer a = m_answers.front();
        m_answers.pop_front();
        return a;
    }
    switch (request.buttons) {
    case PromptButtons::Ok:
        return PromptAnswer::Ok;
    case PromptButtons::YesNo:
    case PromptButtons::YesNoCancel:
        return PromptAnswer::No;
    default:
        return PromptAnswer::Cancel;
    }
}

std::optional<QString> ScriptedPrompts::askText(const TextRequest& request)
{
    // Kept in the same list as the message boxes, so last() and shownTexts() cover both.
    m_shown.push_back({.title = request.title, .text = request.text, .buttons = PromptButtons::OkCancel});
    if (m_texts.empty()) return std::nullopt;
    auto t = m_texts.front();
    m_texts.pop_front();
    return t;
}

const PromptRequest& ScriptedPrompts::last() const
{
    if (m_shown.empty()) {
        ADD_FAILURE() << "no message was shown";
        // Static, because a reference to it is returned.
        static const PromptRequest kNone;
        return kNone;
    }
    return m_shown.back();
}

QStringList ScriptedPrompts::shownTexts() const
{
    QStringList texts;
    for (const auto& r : m_shown)
        texts << r.text;
    return texts;
}

namespace {

std::optional<QString> takeFront(std::deque<std::optional<QString>>& queue)
{
    // A queued nullopt and an empty queue look alike to the caller: both cancel.
    if (queue.empty()) return std::nullopt;
    auto v = queue.front();
    queue.pop_front();
    return v;
}

} // namespace

std::optional<QString> ScriptedDialogs::chooseOpenFile(const QString& title, const QString& filter,
                                                       const QString& initialFile)
{
    m_requests.push_back({title, filter, initialFile});
    // Open and save choices draw from the one queue.
    return takeFront(m_files);
}

std::optional<QString> ScriptedDialogs::chooseSaveFile(const QString& title, const QString& filter,
                                                       const QString& initialFile)
{
    m_requests.push_back({title, filter, initialFile});
    return takeFront(m_files);
}

std::optional<QString> ScriptedDialogs::chooseFolder(const QString& title)
{
    m_requests.push_back({title, QString(), QString()});
    return takeFront(m_folders);
}

} // namespace tarvex::testing
