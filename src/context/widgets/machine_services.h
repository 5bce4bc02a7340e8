#pragma once

#include "context/program_context.h"
#include "platform/component_loader.h"
#include "platform/file_system.h"
#include "platform/process_table.h"
#include "platform/registry_store.h"
#include "platform/window_list.h"
#include "widget_services.h"

namespace tarvex {

// The services of this machine and desktop, owned for the run: message boxes and file
// dialogs, the registry file, the drives, /proc, the component folder and the
// desktop's URL opener.
class MachineServices {
  public:
    MachineServices();
    MachineServices(const MachineServices&) = delete;
    MachineServices& operator=(const MachineServices&) = delete;

    ProgramServices services();

  private:
    MessageBoxPrompts m_prompts;
    FileDialogs m_dialogs;
    RegistryFile m_registry;
    LocalFileSystem m_fileSystem;
    ProcProcessTable m_processes;
    ForeignWindows m_windows;
    ComponentLoader m_components;
};

} // namespace tarvex
