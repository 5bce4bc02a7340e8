#pragma once

#include "startup/corel_install_finder.h"
#include "startup/corel_link.h"
#include "support/fake_machine.h"

#include <QDir>
#include <gtest/gtest.h>

namespace tarvex::testing {

// A program folder holding two macro files, a machine made of fakes, and the link
// state, for the tests of the drawing-program link.
class CorelFixture : public ::testing::Test, protected FakeMachine {
  protected:
    CorelFixture();

    // Makes a usable installation below the program folder: the program file (reporting
    // `version` as its file version, none when empty) and the macro folder, which already
    // holds the macro marker when `withMacros`. Returns the folder with a trailing separator.
    QString makeInstall(const QString& relative, const QString& version, bool withMacroFolder = true,
                        bool withMacros = false);
    // Records an installation's folder in the registry, as the version's uninstall entry does.
    void registerInstall(const QString& version, const QString& folder);
    // A main window of that version is open (and nothing else is listed).
    void setRunning(const QString& version)
    {
        windows.addClass(QStringLiteral("CorelDRAW ") + version + QStringLiteral(".1"));
    }
    // The files in an installation's macro folder.
    QStringList macroFilesIn(const QString& folder) const;
    // The settings file's value, without creating the key.
    QString setting(const QString& section, const QString& key) const;

    CorelSystem system{registry, fileSystem, processes, windows, loader, prompts};
    CorelInstallFinder finder{registry, fileSystem};
    CorelLinkState link;
};

} // namespace tarvex::testing
