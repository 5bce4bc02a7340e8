#pragma once

#include <QString>
#include <optional>

namespace tarvex {

enum class PromptIcon { None, Critical, Question, Exclamation, Information };
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class PromptAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct PromptRequest {
    QString title; // empty: the program's title
    QString text;  // shown exactly as given, trailing blanks included
    PromptIcon icon = PromptIcon::None;
    PromptButtons buttons = PromptButtons::Ok;
};

// Message boxes and questions. Windows show them through the QMessageBox
// implementation; tests use the scripted one and read back what was shown.
class PromptService {
  public:
    virtual ~PromptService() = default;
    virtual PromptAnswer show(const PromptRequest& request) = 0;
    // A one-line input box; nothing when the user cancels.
    virtual std::optional<QString> askText(const QString& title, const QString& text, const QString& initial) = 0;

    // Conveniences for the common shapes.
    void message(const QString& text, const QString& title = QString(), PromptIcon icon = PromptIcon::None);
    // A Yes/No question with the question icon; true only for Yes.
    bool askYesNo(const QString& text, const QString& title);
};

// The caption used where a message names none.
QString programTitle();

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
