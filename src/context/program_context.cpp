/*
 * Sets up the services and settings shared for one run, and handles the request to end it.
 */
#include "program_context.h"

#include <QCoreApplication>

namespace tarvex {

// corelSystem must read the services member, as the parameter is already moved from.
ProgramContext::ProgramContext(ProgramServices services_, InstallSettings installation_)
    : services(std::move(services_)),
      installation(std::move(installation_)), corelSystem{services.registry, services.fileSystem, services.processes,
                                                          services.windows,  services.components, services.prompts},
      quit([] { QCoreApplication::exit(0); })
{
}

void ProgramContext::endProgram()
{
    m_endRequested = true;
    if (quit) quit();
}

} // namespace tarvex
