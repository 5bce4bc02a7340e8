#pragma once

#include "platform/errors.h"

#include <functional>
#include <optional>

namespace tarvex::testing {

// Runs `call` and tells which kind of OperationError it threw; nothing when it returned.
inline std::optional<OperationError::Kind> errorKindOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const OperationError& e) {
        return e.kind();
    }
    return std::nullopt;
}

} // namespace tarvex::testing
