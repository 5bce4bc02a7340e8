/*
 * Lays out under the test's home folder, in the fake file system and in the fake registry what an
 * installed drawing program leaves on a machine, and reads macro folders and settings back for the
 * tests. The folder that makeInstall returns goes on to registerInstall or macroFilesIn; the
 * latter appends to it directly and so needs its trailing separator.
 */
#include "corel_fixture.h"

#include "platform/profile_file.h"
#include "platform/registry_store.h"

namespace tarvex::testing {

CorelFixture::CorelFixture()
{
    home.writeFile(QStringLiteral("Vellumkit/iStupFile/GMSFile/Quillmar.gms"), "macro project");
    home.writeFile(QStringLiteral("Vellumkit/iStupFile/GMSFile/QuillmarParts.gms"), "more macros");
}

QString CorelFixture::makeInstall(const QString& relative, const QString& version, bool withMacroFolder,
                                  bool withMacros)
{
    home.writeFile(relative + QStringLiteral("/Programs/CorelDRW.exe"), "program");
    if (withMacroFolder) QDir().mkpath(home.file(relative + QStringLiteral("/Draw/GMS")));
    if (withMacros) home.writeFile(relative + QStringLiteral("/Draw/GMS/Quillmar.gms"), "installed earlier");
    if (!version.isEmpty())
        fileSystem.setVersion(home.file(relative + QStringLiteral("/Programs/CorelDRW.exe")),
                              version + QStringLiteral(".0.0.458"));
    return QDir::toNativeSeparators(home.file(relative)) + QDir::separator();
}

void CorelFixture::registerInstall(const QString& version, const QString& folder)
{
    static const QMap<QString, QString> keys = {
        {"12", "{505AFDC0-5E72-4928-8368-5DEA385E3647}"},
        {"13", "{7C5123A9-30A8-4C44-89CA-A8C87A1FCC91}"},
        {"14", "{7F05E704-30A6-421A-97A7-8EEB1C7FF010}"},
        {"15", "_{CE54DCE1-E00A-4D91-ACB9-A2D916C24051}"},
    };
    // The version must be 12, 13, 14 or 15: any other finds no key, and the path would end at
    // Uninstall.
    registry.setText(kLocalMachine,
                     QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\") + keys.value(version),
                     QStringLiteral("InstallLocation"), folder);
}

QStringList CorelFixture::macroFilesIn(const QString& folder) const
{
    // Sorted by name so that a test can compare with a fixed list; a missing folder gives an empty
    // one.
    return QDir(folder + QStringLiteral("Draw/GMS")).entryList(QDir::Files, QDir::Name);
}

QString CorelFixture::setting(const QString& section, const QString& key) const
{
    return ProfileFile(home.file(QStringLiteral("CONFIG.ini"))).readString(section, key);
}

} // namespace tarvex::testing
