/*
 * Bundles this object's platform members with a URL opener that uses Qt's desktop services; the
 * registry member starts from its default path.
 */
#include "machine_services.h"

#include <QDesktopServices>

namespace tarvex {

MachineServices::MachineServices() : m_registry(RegistryFile::defaultPath()) {}

ProgramServices MachineServices::services()
{
    return {m_prompts,   m_dialogs, m_registry,   m_fileSystem,
            m_processes, m_windows, m_components, [](const QUrl& url) { return QDesktopServices::openUrl(url); }};
}

} // namespace tarvex
