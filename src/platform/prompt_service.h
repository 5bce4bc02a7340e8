#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace tarvex {

enum class PromptIcon { None, Critical, Question, Exclamation, Information };
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class PromptAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

// A message box. Callers name the fields, so that a title and a text cannot change places
// unnoticed: prompts.show({.title = ..., .text = ..., .icon = PromptIcon::Critical}).
struct PromptRequest {
    QString title = {}; // empty: the program's title
    QString text = {};  // shown exactly as given, trailing blanks included
    PromptIcon icon = PromptIcon::None;
    PromptButtons buttons = PromptButtons::Ok;
    // The button that Enter presses; none named: the first of the box. A question before a
    // step that cannot be undone names No, so that a second Enter never takes it.
    std::optional<PromptAnswer> defaultAnswer = std::nullopt;
};

// A one-line input box.
struct TextRequest {
    QString title = {}; // empty: the program's title
    QString text = {};
    QString initial = {};
};

// Message boxes and questions. Windows show them through the QMessageBox
// implementation; tests use the scripted one and read back what was shown.
class PromptService {
  public:
    virtual ~PromptService() = default;
    // The answer matters only for a box with more than one button; a plain message
    // may drop it.
    virtual PromptAnswer show(const PromptRequest& request) = 0;
    // Nothing when the user cancels.
    [[nodiscard]] virtual std::optional<QString> askText(const TextRequest& request) = 0;

    // A question with the Yes and No buttons and, unless the request names another icon,
    // the question icon; true only for Yes.
    [[nodiscard]] bool askYesNo(PromptRequest request);

    // A long operation starts (the wait cursor shows) and ends again; calls nest. Without a
    // screen there is nothing to show.
    virtual void beginWait() {}
    virtual void endWait() {}
};

// Shows the wait cursor of `prompts` for as long as it lives, whichever way the scope ends.
class WaitScope {
  public:
    explicit WaitScope(PromptService& prompts) : m_prompts(prompts) { m_prompts.beginWait(); }
    ~WaitScope() { m_prompts.endWait(); }
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;

  private:
    PromptService& m_prompts;
};

// The caption used where a message names none.
QString programTitle();

// The title of a notice, a refusal or a question that has none of its own.
inline const QString kNoticeTitle = QStringLiteral("提示");

// Runs one user action: the boundary of every handler of every window, which no exception
// leaves. An OperationError that ends it is shown through `prompts` as a critical message, its
// sentence under `title` (empty: the program's title); any other exception as the sentence that
// the step was not finished, its own text only logged. True when the action ran to its end.
bool runShowingErrors(PromptService& prompts, const std::function<void()>& action, const QString& title = {});

// File and folder choice. Cancelling answers nothing.
class DialogService {
  public:
    virtual ~DialogService() = default;
    virtual std::optional<QString> chooseOpenFile(const QString& title, const QString& filter,
                                                  const QString& initialFile) = 0;
    virtual std::optional<QString> chooseSaveFile(const QString& title, const QString& filter,
                                                  const QString& initialFile) = 0;
    virtual std::optional<QString> chooseFolder(const QString& title) = 0;
};

} // namespace tarvex
