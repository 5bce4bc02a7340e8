#pragma once

#include "pricingdb/password_digest.h"

#include <QString>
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
// Destroyed with a check running, it is never called back: the check ends on its own on the
// checks' thread, which the application waits for before it ends.
class PasswordCheckQueue {
  public:
    using Answer = std::function<void(PasswordDigest::Check)>;

    explicit PasswordCheckQueue(Answer answer);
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
    std::unique_ptr<QFutureWatcher<PasswordDigest::Check>> m_watcher;
    bool m_running = false;
    // The running check is for the text asked for last.
    bool m_wanted = false;
    std::optional<Request> m_waiting;
};

} // namespace tarvex
