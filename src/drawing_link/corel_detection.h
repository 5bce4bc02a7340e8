#pragma once

#include <QString>

namespace tarvex {

class CorelInstallFinder;
class PromptService;
struct CorelLinkState;
struct CorelSystem;

namespace corel {

enum class DetectionOutcome {
    Done,
    // The user was told to close the running drawing program first; the program ends.
    EndProgram,
};

// Fills CorelInstalls, CorelVersion and CorelFolder from the "CorelDRAW" section of the
// settings file, recording what the registry knows there on the first detection, and
// installs the macro files where they are missing.
DetectionOutcome DetectCorelDraw(CorelSystem& system, CorelLinkState& link, const CorelInstallFinder& finder);

// True when the folder is a usable installation; its missing macro files are installed
// first. The version plays no part.
bool CheckCorelInstall(PromptService& prompts, const QString& version, const QString& folder);

// Copies the program's macro files into the folder's macro folder.
void InstallMacroFiles(PromptService& prompts, const QString& folder);

} // namespace corel
} // namespace tarvex
