#include "editor/password_check_queue.h"
#include "support/waits.h"

#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <optional>

using namespace tarvex;

namespace {

// Checks that count themselves, where the one for "held" stays on the checks' thread until the
// test lets it go: every check asked meanwhile waits behind it, whatever the machine's speed.
class HeldChecks {
  public:
    PasswordCheckQueue::Checker checker()
    {
        return [self = m_self](const QString& stored, const QString& password) {
            std::unique_lock lock(self->mutex);
            ++self->made;
            if (password == QLatin1String("held")) {
                self->holding = true;
                self->changed.notify_all();
                self->changed.wait(lock, [&self] { return self->released; });
            }
            return stored == password ? PasswordDigest::Check::Matches : PasswordDigest::Check::DoesNotMatch;
        };
    }
    [[nodiscard]] bool waitUntilHolding()
    {
        std::unique_lock lock(m_self->mutex);
        return m_self->changed.wait_for(lock, std::chrono::milliseconds(tarvex::testing::kHangMs),
                                        [this] { return m_self->holding; });
    }
    void release()
    {
        const std::lock_guard lock(m_self->mutex);
        m_self->released = true;
        m_self->changed.notify_all();
    }
    int made() const
    {
        const std::lock_guard lock(m_self->mutex);
        return m_self->made;
    }
    // Never leaves the checks' thread held, whatever the test did.
    ~HeldChecks() { release(); }

  private:
    // Shared with the checks, which may outlive a test that failed early.
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool holding = false;
        bool released = false;
        int made = 0;
    };
    std::shared_ptr<State> m_self = std::make_shared<State>();
};

// Thirty login windows opened and closed while another window's check runs: the next window's
// answer waits for that check alone, not behind thirty checks nobody waits for any more.
TEST(PasswordCheckQueueTest, AClosedWindowsCheckThatHasNotStartedIsNeverMade)
{
    HeldChecks checks;
    const auto noAnswer = [](PasswordDigest::Check) { ADD_FAILURE() << "a closed window was answered"; };
    {
        PasswordCheckQueue running(noAnswer, checks.checker());
        running.ask(QStringLiteral("held"), QStringLiteral("held"));
        ASSERT_TRUE(checks.waitUntilHolding());
    }
    for (int i = 0; i < 30; ++i) {
        PasswordCheckQueue closed(noAnswer, checks.checker());
        closed.ask(QStringLiteral("tarvx"), QStringLiteral("tarvx"));
    }
    checks.release();

    std::optional<PasswordDigest::Check> answer;
    PasswordCheckQueue next([&answer](PasswordDigest::Check check) { answer = check; }, checks.checker());
    next.ask(QStringLiteral("tarvx"), QStringLiteral("tarvx"));
    ASSERT_TRUE(tarvex::testing::waitUntil([&answer] { return answer.has_value(); }));
    EXPECT_EQ(*answer, PasswordDigest::Check::Matches);
    EXPECT_EQ(checks.made(), 2) << "only the check running and the next window's are made";
}

} // namespace
