/*
 * Defines the "version@folder" text in which installations are passed around, and the paths
 * expected below an install folder. Detection, drive scan and settings window all build and split
 * entries here, so the format and the folder layout have to change in this place.
 */
#include "corel_link.h"

#include "platform/program_folder.h"

#include <QDir>
#include <QFileInfo>

namespace tarvex::corel {

QString versionOf(const QString& install)
{
    // "14@D:\Corel\" gives "14"; a text without "@" comes back whole, while folderOf returns empty
    // for it.
    return install.section(u'@', 0, 0);
}

QString folderOf(const QString& install)
{
    // Everything after the first "@", so a folder holding "@" stays whole.
    const qsizetype at = install.indexOf(u'@');
    return at < 0 ? QString() : install.mid(at + 1);
}

QString installText(const QString& version, const QString& folder)
{
    return version + u'@' + folder;
}

QString withTrailingSeparator(const QString& folder)
{
    // Either kind of slash counts as an ending, so none is doubled.
    if (folder.endsWith(QDir::separator()) || folder.endsWith(u'/')) return folder;
    return folder + QDir::separator();
}

QString programFileOf(const QString& folder)
{
    return joinPath(folder, QStringLiteral("Programs/CorelDRW.exe"));
}

QString macroFolderOf(const QString& folder)
{
    return joinPath(folder, QStringLiteral("Draw/GMS"));
}

QString macroMarkerOf(const QString& folder)
{
    return joinPath(folder, QStringLiteral("Draw/GMS/Quillmar.gms"));
}

bool isUsableInstall(const QString& folder)
{
    // An empty folder would make the paths relative to wherever the program runs.
    if (folder.isEmpty()) return false;
    return QFileInfo(programFileOf(folder)).isFile() && QFileInfo::exists(macroFolderOf(folder));
}

QString macroSourceFolder()
{
    return ProgramFolder::vellumkit(QStringLiteral("iStupFile/GMSFile"));
}

} // namespace tarvex::corel
