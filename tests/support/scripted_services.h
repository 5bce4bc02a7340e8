#pragma once

#include "platform/prompt_service.h"

#include <QStringList>
#include <QUrl>
#include <deque>
#include <functional>
#include <vector>

namespace tarvex::testing {

// Answers prompts from a queue and records every prompt shown. With the queue
// empty, an OK box answers Ok and a question answers No, so a forgotten answer
// never proceeds on its own.
class ScriptedPrompts final : public PromptService {
  public:
    PromptAnswer show(const PromptRequest& request) override;
    std::optional<QString> askText(const TextRequest& request) override;

    void setNextAnswer(PromptAnswer answer) { m_answers.push_back(answer); }
    // Nothing queued answers the input box as a cancel.
    void setNextText(std::optional<QString> text) { m_texts.push_back(std::move(text)); }

    const std::vector<PromptRequest>& shown() const { return m_shown; }
    QStringList shownTexts() const;
    // The last prompt shown; none shown fails the test and answers an empty prompt.
    const PromptRequest& last() const;
    void clear() { m_shown.clear(); }
    // Runs as each prompt is shown, while the code that shows it waits for the answer.
    std::function<void(const PromptRequest&)> onShow;
    // When set, each prompt is recorded and then shown by this service, whose answer counts
    // (the real message boxes, for a test that presses their keys).
    PromptService* shownBy = nullptr;

    // The wait cursor: how many waits began, and how many are still open.
    void beginWait() override
    {
        ++waitsBegun;
        ++openWaits;
    }
    void endWait() override { --openWaits; }
    int waitsBegun = 0;
    int openWaits = 0;

  private:
    std::deque<PromptAnswer> m_answers;
    std::deque<std::optional<QString>> m_texts;
    std::vector<PromptRequest> m_shown;
};

// Answers file and folder choices from queues; an empty queue is a cancel.
class ScriptedDialogs final : public DialogService {
  public:
    std::optional<QString> chooseOpenFile(const QString& title, const QString& filter,
                                          const QString& initialFile) override;
    std::optional<QString> chooseSaveFile(const QString& title, const QString& filter,
                                          const QString& initialFile) override;
    std::optional<QString> chooseFolder(const QString& title) override;

    void setNextFileName(std::optional<QString> name) { m_files.push_back(std::move(name)); }
    void setNextFolder(std::optional<QString> folder) { m_folders.push_back(std::move(folder)); }

    struct Request {
        QString title;
        QString filter;
        QString initial;
    };
    const std::vector<Request>& requests() const { return m_requests; }

  private:
    std::deque<std::optional<QString>> m_files;
    std::deque<std::optional<QString>> m_folders;
    std::vector<Request> m_requests;
};

// Records what the desktop was asked to open and answers that it opened it.
class RecordingUrlOpener {
  public:
    // The opener to hand over; this object must outlive it.
    std::function<bool(const QUrl&)> opener()
    {
        return [this](const QUrl& url) {
            m_opened.push_back(url);
            return true;
        };
    }
    const std::vector<QUrl>& opened() const { return m_opened; }

  private:
    std::vector<QUrl> m_opened;
};

} // namespace tarvex::testing
