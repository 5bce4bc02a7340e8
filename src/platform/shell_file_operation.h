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

} // namespace shell
} // namespace tarvex
