#pragma once

#include "config_file.h"

// Every section and key of the settings file, named once. Read and write them through
// configFile::ReadIni and configFile::WriteIni by these names.
namespace tarvex::configFile {

inline const QString kSectionOpt = QStringLiteral("Opt");
inline const QString kSectionRunMod = QStringLiteral("RunMod");
inline const QString kSectionCorelDraw = QStringLiteral("CorelDRAW");

// The company name shown on quotations.
inline const SettingsKey kOptCorp{kSectionOpt, QStringLiteral("Corp"), QString()};
// The folder that holds the pricing library.
inline const SettingsKey kOptImdb{kSectionOpt, QStringLiteral("Imdb"), QString()};
// The last backup file of the pricing library.
inline const SettingsKey kOptCopy{kSectionOpt, QStringLiteral("Copy"), QString()};
// The first-use state: "0" first use, "1" the notice was seen, "9" it is not shown again.
inline const SettingsKey kOptMdbEdit{kSectionOpt, QStringLiteral("mdbEdit"), QString()};
// The tables the library editor has saved, as table numbers "1,2,3".
inline const SettingsKey kOptMdbTable{kSectionOpt, QStringLiteral("mdbTable"), QString()};
// The pricing mode: True automatic, False by hand; empty counts as automatic.
inline const SettingsKey kRunModBuer{kSectionRunMod, QStringLiteral("Buer"), QString()};
// The drawing-program version linked to ("12".."15").
inline const SettingsKey kCorelDrawSel{kSectionCorelDraw, QStringLiteral("Sel"), QString()};

// The install folder of one drawing-program version: the key is the version itself.
inline SettingsKey corelDrawFolder(const QString& version)
{
    return {kSectionCorelDraw, version, QString()};
}

} // namespace tarvex::configFile
