#pragma once

#include <QList>
#include <QString>
#include <utility>

// Access to the program's settings file CONFIG.ini in the program folder.
namespace tarvex::configFile {

// Base name of the settings file.
inline constexpr QLatin1StringView IniName{"CONFIG"};

// One key of the settings file: where it lives and what a read writes when it is
// missing or empty. settings_keys.h lists them all.
struct SettingsKey {
    QString section;
    QString key;
    QString defaultValue;
};

// The program folder, the name and ".ini".
QString IniFilePath(const QString& name);

// The key's value; a key that is missing or empty is written with the default,
// which is then returned. A settings file that cannot be read throws OperationError
// (kind File) and is left alone.
QString ReadIni(const QString& section, const QString& key, const QString& defaultValue);
QString ReadIni(const SettingsKey& key);
// Writes one key, creating the section and the file when missing. A write that
// cannot complete throws OperationError (kind File) saying why; the file is unchanged.
void WriteIni(const QString& section, const QString& key, const QString& value);
void WriteIni(const SettingsKey& key, const QString& value);
// Removes a whole section with its keys; fails as WriteIni does.
void DeleteIniSection(const QString& section);
// Writes a section anew with exactly these (key, value) entries in one write: on a
// failure the old section stays whole.
void ReplaceIniSection(const QString& section, const QList<std::pair<QString, QString>>& entries);

} // namespace tarvex::configFile
