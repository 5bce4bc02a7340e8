#pragma once

#include "platform/component_loader.h"
#include "support/fake_system.h"
#include "support/scripted_services.h"
#include "support/temp_program_folder.h"

namespace tarvex::testing {

// A fresh program folder and the machine around it as fakes: registry, drives, processes,
// windows, the components of the folder's components/, and prompts answered by script.
struct FakeMachine {
    TempProgramFolder home;
    FakeRegistry registry;
    FakeFileSystem fileSystem;
    FakeProcessTable processes;
    FakeWindows windows;
    ComponentLoader loader{home.file(QStringLiteral("components"))};
    ScriptedPrompts prompts;
};

} // namespace tarvex::testing
