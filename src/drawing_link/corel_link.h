#pragma once

#include "components/contracts/corel_application.h"
#include "platform/component_loader.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace tarvex {

class FileSystem;
class ProcessTable;
class PromptService;
class RegistryStore;
class WindowList;

// The program-wide state of the link to the drawing program.
struct CorelLinkState {
    // Usable installations, each a version, "@" and the install folder. The lists are
    // shared objects: the link settings window may make CorelInstalls refer to the very
    // list CorelSimpleInstalls, and "emptying" a list gives it a fresh one.
    std::shared_ptr<QStringList> CorelInstalls = std::make_shared<QStringList>();
    // What the drive scan found when nothing else was.
    std::shared_ptr<QStringList> CorelSimpleInstalls = std::make_shared<QStringList>();
    QString CorelVersion; // the selected major version, "12" to "15", or empty
    QString CorelFolder;  // its install folder, ending in a separator
    Component<CorelApplication> CorelApp;
};

// The parts of the machine the link works with; tests fill them with fakes.
struct CorelSystem {
    RegistryStore& registry;
    FileSystem& fileSystem;
    ProcessTable& processes;
    WindowList& windows;
    ComponentLoader& components;
    PromptService& prompts;
};

namespace corel {

inline const QStringList kMajorVersions = {QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14"),
                                           QStringLiteral("15")};

// The version field and the folder field of an installation text.
QString versionOf(const QString& install);
QString folderOf(const QString& install);
QString installText(const QString& version, const QString& folder);

// The folder with a separator at its end.
QString withTrailingSeparator(const QString& folder);

// Below an install folder: the program file, the macro folder and the file that shows
// the program's macros are installed.
QString programFileOf(const QString& folder);
QString macroFolderOf(const QString& folder);
QString macroMarkerOf(const QString& folder);

// An install folder holding both the program file and the macro folder.
bool isUsableInstall(const QString& folder);

// Where the installation keeps the program's macro files.
QString macroSourceFolder();

} // namespace corel
} // namespace tarvex
