#include "password_check_queue.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QPointer>
#include <QPromise>
#include <QThreadPool>

#include <sys/resource.h>

namespace tarvex {

namespace {

// The checks' own thread, below the window's: on a busy machine a check shares a processor
// with the window's thread rather than taking it from it for a few milliseconds at a time.
// The application owns it and waits for a check still running when it ends.
QThreadPool* checkThread()
{
    static QPointer<QThreadPool> pool;
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(1);
    }
    return pool;
}

constexpr int kCheckNiceness = 10;

} // namespace

PasswordCheckQueue::PasswordCheckQueue(Answer answer, Checker checker)
    : m_answer(std::move(answer)), m_checker(std::move(checker)),
      m_watcher(std::make_unique<QFutureWatcher<PasswordDigest::Check>>())
{
    QObject::connect(m_watcher.get(), &QFutureWatcherBase::finished, m_watcher.get(), [this] { finished(); });
}

// The watcher goes first and takes its connection with it; a check still running finishes
// into a future that nobody watches, and one still waiting for the thread is not made.
PasswordCheckQueue::~PasswordCheckQueue()
{
    m_gone->store(true);
}

void PasswordCheckQueue::ask(const QString& stored, const QString& password)
{
    const Request request{stored, password};
    if (m_running) {
        m_waiting = request;
        m_wanted = false;
        return;
    }
    start(request);
}

void PasswordCheckQueue::cancel()
{
    m_waiting.reset();
    m_wanted = false;
}

bool PasswordCheckQueue::pending() const
{
    return m_waiting.has_value() || (m_running && m_wanted);
}

void PasswordCheckQueue::start(const Request& request)
{
    auto promise = std::make_shared<QPromise<PasswordDigest::Check>>();
    promise->start();
    const QFuture<PasswordDigest::Check> future = promise->future();
    checkThread()->start([promise, request, checker = m_checker, gone = m_gone] {
        // Its window has closed: dropped, so that the checks asked after it do not wait behind it.
        if (gone->load()) {
            promise->finish();
            return;
        }
        // Lowered for this thread alone; it only ever runs checks.
        setpriority(PRIO_PROCESS, 0, kCheckNiceness);
        // A check that cannot be made lets nobody in.
        PasswordDigest::Check answer = PasswordDigest::Check::DoesNotMatch;
        try {
            answer = checker(request.stored, request.password);
        } catch (...) {
        }
        promise->addResult(answer);
        promise->finish();
    });
    m_running = true;
    m_wanted = true;
    m_watcher->setFuture(future);
}

void PasswordCheckQueue::finished()
{
    m_running = false;
    const PasswordDigest::Check answer =
        m_watcher->future().resultCount() > 0 ? m_watcher->result() : PasswordDigest::Check::DoesNotMatch;
    if (m_waiting) {
        const Request next = *m_waiting;
        m_waiting.reset();
        start(next);
        return;
    }
    if (!m_wanted) return;
    m_wanted = false;
    m_answer(answer);
}

} // namespace tarvex
