/*
 * Keeps string settings in an ini file named by the changeable global IniName. Each call builds
 * the path afresh, so assigning IniName redirects the calls that follow.
 */
#include "rwini.h"

#include "platform/profile_file.h"
#include "platform/program_folder.h"

namespace tarvex::RWINI {

QString IniName = QStringLiteral("CONFIG");

QString IniFilePath(const QString& name)
{
    return ProgramFolder::file(name + QStringLiteral(".ini"));
}

// Reading may also write: an empty result counts as missing, and the default is then stored under
// the key for later reads to find.
QString ReadIni(const QString& section, const QString& key, const QString& defaultValue)
{
    ProfileFile file(IniFilePath(IniName));
    const QString value = file.readString(section, key, QString(), 2000);
    if (!value.isEmpty()) return value;
    // A refused write is lost silently; the default is returned all the same.
    file.writeString(section, key, defaultValue);
    return defaultValue;
}

bool WriteIni(const QString& section, const QString& key, const QString& value)
{
    return ProfileFile(IniFilePath(IniName)).writeString(section, key, value);
}

bool DeleteIniSection(const QString& section)
{
    return ProfileFile(IniFilePath(IniName)).deleteSection(section);
}

} // namespace tarvex::RWINI
