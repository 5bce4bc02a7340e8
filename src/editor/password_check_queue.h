#pragma once

#include "pricingdb/password_digest.h"

#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

template <typename T> class QFutureWatcher;

namespace tarvex {

// Checks what is typed into a password box against the stored record off the window's
// thread: a digest takes tens of milliseconds, and a keystroke must not wait for it. One
// check runs at a time; a text asked for meanwhile waits for it, replacing any text that was
// waiting, so a burst of keystrokes costs at most two checks. The answer comes back through
// the event loop of the thread that asked, and only for the text asked for last.
//
// Destroyed, it is never called back. Its check still waiting for the checks' thread (behind
// another window's) is not made at all, so a window opened after many quick closes waits at
// most for the one check running; that one ends on its own on the checks' thread, which the
// application waits for before it ends.
class PasswordCheckQueue {
  public:
    using Answer = std::function<void(PasswordDigest::Check)>;
    // Compares a password with a stored record, on the checks' thread.
    using Checker = std::function<PasswordDigest::Check(const QString& stored, const QString& password)>;

    explicit PasswordCheckQueue(Answer answer, Checker checker = &PasswordDigest::check);
    ~PasswordCheckQueue();
    PasswordCheckQueue(const PasswordCheckQueue&) = delete;
    PasswordCheckQueue& operator=(const PasswordCheckQueue&) = delete;

    // Checks `password` against `stored`; whatever was asked before gets no answer.
    void ask(const QString& stored, const QString& password);
    // Nothing asked so far gets an answer.
    void cancel();
    // A text asked for has not been answered yet.
    bool pending() const;

  private:
    struct Request {
        QString stored;
        QString password;
    };
    void start(const Request& request);
    void finished();

    Answer m_answer;
    Checker m_checker;
    // Set when the queue goes; a check of its own not yet started then is dropped.
    std::shared_ptr<std::atomic<bool>> m_gone = std::make_shared<std::atomic<bool>>(false);
    std::unique_ptr<QFutureWatcher<PasswordDigest::Check>> m_watcher;
    bool m_running = false;
    // The running check is for the text asked for last.
    bool m_wanted = false;
    std::optional<Request> m_waiting;
};

} // namespace tarvex
