/*
 * Fills the installation values from one section of an ini file, either the one in the program
 * folder or one at a given path.
 */
#include "install_settings.h"

#include "profile_file.h"
#include "program_folder.h"

namespace tarvex {

InstallSettings InstallSettings::load()
{
    return loadFrom(ProgramFolder::file(fileName()));
}

InstallSettings InstallSettings::loadFrom(const QString& path)
{
    const ProfileFile file(path);
    const QString section = QStringLiteral("Installation");
    // The class has no setters, so this static member fills the private fields directly.
    InstallSettings s;
    s.m_databasePassword = file.readString(section, QStringLiteral("DatabasePassword"));
    s.m_defaultEditorPassword = file.readString(section, QStringLiteral("DefaultEditorPassword"));
    s.m_defaultCompanyName = file.readString(section, QStringLiteral("DefaultCompanyName"));
    s.m_homePageAddress = file.readString(section, QStringLiteral("HomePageAddress"));
    return s;
}

} // namespace tarvex
