#pragma once

// The program-wide context as the launcher's enter leaves it for the quotation window, on
// the installed copy of the program folder: the settings read, the pricing library open
// and its rules loaded.

#include "context/program_context.h"
#include "context/widgets/machine_services.h"
#include "platform/install_settings.h"
#include "startup/startup_config.h"

#include <benchmark/benchmark.h>

#include <exception>

namespace tarvex::installed {

// False, with the benchmark skipped, when the library cannot be opened.
inline bool enterContext(ProgramContext& context, benchmark::State& state)
{
    context.quit = [] {};
    try {
        LoadConfig(context);
        context.priceDb.open(context.startup.DbPath, context.installation.databasePassword());
        context.priceDb.LoadOptions(context.options);
        return true;
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return false;
    }
}

} // namespace tarvex::installed
