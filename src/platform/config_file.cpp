#include "config_file.h"

#include "platform/errors.h"
#include "platform/profile_file.h"
#include "platform/program_folder.h"

namespace tarvex::configFile {

QString IniFilePath(const QString& name)
{
    return ProgramFolder::file(name + QStringLiteral(".ini"));
}

QString ReadIni(const QString& section, const QString& key, const QString& defaultValue)
{
    ProfileFile file(IniFilePath(IniName));
    const QString value = file.readString(section, key, QString(), 2000);
    if (!value.isEmpty()) return value;
    // An empty key written empty again changes nothing, and every start reads several of them.
    if (defaultValue.isEmpty() && file.hasKey(section, key)) return defaultValue;
    try {
        file.writeString(section, key, defaultValue);
    } catch (const OperationError&) {
        // A refused write of the default is lost; the default is returned all the same.
    }
    return defaultValue;
}

QString ReadIni(const SettingsKey& key)
{
    return ReadIni(key.section, key.key, key.defaultValue);
}

void WriteIni(const QString& section, const QString& key, const QString& value)
{
    ProfileFile(IniFilePath(IniName)).writeString(section, key, value);
}

void WriteIni(const SettingsKey& key, const QString& value)
{
    WriteIni(key.section, key.key, value);
}

void DeleteIniSection(const QString& section)
{
    ProfileFile(IniFilePath(IniName)).deleteSection(section);
}

void ReplaceIniSection(const QString& section, const QList<std::pair<QString, QString>>& entries)
{
    ProfileFile(IniFilePath(IniName)).replaceSection(section, entries);
}

} // namespace tarvex::configFile
