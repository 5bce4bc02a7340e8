#include "corel_detection.h"

#include "corel_automation.h"
#include "corel_install_finder.h"
#include "corel_link.h"
#include "platform/errors.h"
#include "platform/file_operations.h"
#include "platform/list_routines.h"
#include "platform/program_folder.h"
#include "platform/prompt_service.h"
#include "platform/settings_keys.h"

#include <QFileInfo>

namespace tarvex::corel {

namespace {

// One pass of the detection. A first detection writes the registry's installations to
// the settings file and runs the detection again, which reads them back. When the
// settings file could not keep them, that second pass would find the same empty state:
// it takes the registry's installations for this run instead of starting over.
DetectionOutcome detect(CorelSystem& system, CorelLinkState& link, const CorelInstallFinder& finder, bool firstPass)
{
    const QString running = RunningCorelVersion(system.windows);
    link.CorelInstalls = std::make_shared<QStringList>();
    link.CorelVersion = configFile::ReadIni(configFile::kCorelDrawSel);

    QString runningFolder;
    bool runningFound = false;
    for (const QString& version : kMajorVersions) {
        const QString folder = configFile::ReadIni(configFile::corelDrawFolder(version));
        if (!CheckCorelInstall(system.prompts, version, folder)) continue;
        link.CorelInstalls->append(installText(version, folder));
        if (link.CorelVersion == version) link.CorelFolder = folder;
        if (running == version) {
            runningFolder = folder;
            runningFound = true;
        }
    }

    if (link.CorelInstalls->isEmpty()) {
        if (!running.isEmpty()) {
            // The macro files cannot be installed while the program runs: nothing is written.
            system.prompts.show({.title = QStringLiteral("岚舟栎价通"),
                                 .text = QStringLiteral("第一次运行,程序需要初始化,请先关闭 CorelDRAW") + running +
                                         QStringLiteral(" 再重新运行本程序    "),
                                 .icon = PromptIcon::Exclamation});
            return DetectionOutcome::EndProgram;
        }
        finder.InputReg(link);
        if (link.CorelInstalls->isEmpty()) return DetectionOutcome::Done;
        // A settings file that refuses the writes leaves them to the rerun below.
        auto record = [](const configFile::SettingsKey& key, const QString& value) {
            try {
                configFile::WriteIni(key, value);
            } catch (const OperationError&) {
            }
        };
        if (firstPass) {
            for (const QString& install : *link.CorelInstalls)
                record(configFile::corelDrawFolder(versionOf(install)), folderOf(install));
        }
        listRoutines::SortKeyedCollection(*link.CorelInstalls, 0, listRoutines::SortOrder::Ascending,
                                          QStringLiteral("@"));
        const QString lowest = versionOf(link.CorelInstalls->first());
        if (firstPass) {
            record(configFile::kCorelDrawSel, lowest);
            return detect(system, link, finder, false);
        }
        // What the settings file should have given back: the lowest version selected and
        // the macro files in every installation.
        for (const QString& install : *link.CorelInstalls)
            CheckCorelInstall(system.prompts, versionOf(install), folderOf(install));
        link.CorelVersion = lowest;
        link.CorelFolder = folderOf(link.CorelInstalls->first());
        return DetectionOutcome::Done;
    }

    // A running version is the one linked for this run; the settings file keeps "Sel".
    if (runningFound) {
        link.CorelVersion = running;
        link.CorelFolder = runningFolder;
    }
    return DetectionOutcome::Done;
}

} // namespace

DetectionOutcome DetectCorelDraw(CorelSystem& system, CorelLinkState& link, const CorelInstallFinder& finder)
{
    return detect(system, link, finder, true);
}

bool CheckCorelInstall(PromptService& prompts, const QString& /*version*/, const QString& folder)
{
    if (!isUsableInstall(folder)) return false;
    if (!QFileInfo::exists(macroMarkerOf(folder))) InstallMacroFiles(prompts, folder);
    return true;
}

void InstallMacroFiles(PromptService& prompts, const QString& folder)
{
    // Older copies are replaced without asking; a failed copy is left to the file
    // operation's own messages.
    bool failed = false;
    fileOps::FileOperation(prompts, 0, QStringLiteral("01010"), joinPath(macroSourceFolder(), QStringLiteral("*.*")),
                           macroFolderOf(folder), failed);
}

} // namespace tarvex::corel
