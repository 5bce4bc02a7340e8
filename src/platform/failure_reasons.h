#pragma once

#include <QString>

namespace tarvex {

// Why a file or the pricing library could not be used. The user is told the reason in a
// sentence of ours that says what to do; the system's or the database engine's own text is
// only logged, for whoever looks into it. Moved: the file open was renamed, deleted or
// replaced by another since it was opened. ValueRefused: the file is sound, but a table's own
// rules (a value required, a length, a kind) refused what was to be written.
enum class FailureReason {
    InUse,
    Damaged,
    NotPricingLibrary,
    DiskFull,
    NoPermission,
    Missing,
    Moved,
    ValueRefused,
    Other
};

namespace failure {

// The reason behind a system error number (errno); 0 and numbers of no known kind are Other.
FailureReason ofSystemError(int code);

// The reason a file at `path` could not be made or written when the system gave no usable
// number: a missing folder, a folder we may not write to, or Other.
FailureReason ofWriteTo(const QString& path);

// The reason as a sentence about a file (the caller names the file): the cause and what to do.
QString fileSentence(FailureReason reason);

// Logs the system's or the engine's own text of a failure, never shown to the user.
void log(const QString& what, const QString& detail);

} // namespace failure
} // namespace tarvex
