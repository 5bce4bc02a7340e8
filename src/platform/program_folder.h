#pragma once

#include <QString>

namespace tarvex {

// The program folder: where the executable lies, unless TARVEX_HOME names another.
// Everything the installation supplies and the settings file live below it.
class ProgramFolder {
  public:
    static QString path();
    // A path below the program folder, the parts joined with the native separator.
    static QString file(const QString& relative);
    // The program folder's Vellumkit subfolder of that name ("AccMdb", "iStupFile/GMSFile").
    static QString vellumkit(const QString& subfolder);
    // Creates the Vellumkit folders that are missing; false when one cannot be made.
    static bool ensureLayout();
};

// Joins path parts with the native separator, whatever separators the parts carry.
QString joinPath(const QString& first, const QString& second);

} // namespace tarvex
