#pragma once

#include "prompt_service.h"

#include <QString>

namespace tarvex {

// Our stand-in for the shell's file operation: copy, move, rename or delete files and
// folders, the source possibly ending in a wildcard ("*.*"). The flags keep the
// shell's values so the callers' switch decoding stays as it is.
namespace shell {

enum Function { FO_NONE = 0, FO_MOVE = 1, FO_COPY = 2, FO_DELETE = 3, FO_RENAME = 4 };

enum Flag : unsigned {
    FOF_SILENT = 0x4,
    FOF_RENAMEONCOLLISION = 0x8,
    FOF_NOCONFIRMATION = 0x10,
    FOF_FILESONLY = 0x80,
    FOF_NOCONFIRMMKDIR = 0x200,
    FOF_NOERRORUI = 0x400,
};

struct Result {
    int code = 0; // 0 when the operation completed
    // The user said no to a question: the operation stopped, or skipped a file it was to replace.
    bool aborted = false;
};

// Questions (replace, create a folder, delete) and errors go through `prompts`
// unless the flags silence them.
Result fileOperation(PromptService& prompts, Function function, unsigned flags, const QString& source,
                     const QString& destination);

// A copy or move writes each file first under a hidden staging name beside its target
// (".~<name>.tarvex-<process id>-<n>") and renames it into place when all have arrived. A
// process ended midway (killed, or the machine off) leaves its staged files behind. This
// removes from `folder` the staged files of processes no longer running, and nothing else:
// not a staged file of a running copy of the program, not a folder, not any other name.
// A copy or move into a folder does it first; the start-up does it for the library's and
// the backup's folders. Answers how many were removed.
int removeStagedLeftovers(const QString& folder);

} // namespace shell
} // namespace tarvex
