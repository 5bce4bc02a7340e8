#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace tarvex::testing {

// Runs `body` in a forked copy of the test process and answers its exit code (a
// thrown exception counts as 99). Used where a test must change what only a process
// as a whole can change: its user or its resource limits.
int runInChild(const std::function<int()>& body);

// The same, with files limited to `bytes`: a write beyond it fails as on a full disk
// (the signal that would end the process is ignored).
int runWithFileSizeLimit(long bytes, const std::function<int()>& body);

// The same as an unprivileged user ("nobody") when the tests run as root, who would
// ignore file modes; nothing when there is no such user.
std::optional<int> runUnprivileged(const std::function<int()>& body);

// Sets the mode bits of a file or folder (chmod); false on failure.
bool setMode(const QString& path, unsigned mode);

} // namespace tarvex::testing
