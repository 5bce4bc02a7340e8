#pragma once

#include <QTest>

#include <utility>

namespace tarvex::testing {

// How long a test waits for a thread, a timer, a child process or the window system before it
// calls the work hung. Only a hang reaches it: the sanitizer build on a machine busy with other
// builds takes seconds for what a quiet one does in milliseconds (two Argon2id checks under
// AddressSanitizer took 4.7 s at a load of 18), so a limit near the work's own time fails a
// sound program.
constexpr int kHangMs = 60 * 1000;

// Runs the event loop until `done` holds; false only when it still does not after kHangMs.
template <typename Predicate> [[nodiscard]] bool waitUntil(Predicate done)
{
    return QTest::qWaitFor(std::move(done), kHangMs);
}

} // namespace tarvex::testing
