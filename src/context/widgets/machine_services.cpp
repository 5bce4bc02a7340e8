#include "machine_services.h"

#include <QDesktopServices>

namespace tarvex {

namespace {

bool openWithDesktop(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace

MachineServices::MachineServices() : m_registry(RegistryFile::defaultPath())
{
    // Components save files and open documents through the same services as the windows.
    m_components.setServices(&m_dialogs, openWithDesktop);
}

ProgramServices MachineServices::services()
{
    return {m_prompts, m_dialogs, m_registry, m_fileSystem, m_processes, m_windows, m_components, openWithDesktop};
}

} // namespace tarvex
