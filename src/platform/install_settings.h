#pragma once

#include <QString>

namespace tarvex {

// Values supplied with the installation, read from installation.ini in the program
// folder. None of them is written in code, and the passwords are never logged or shown.
class InstallSettings {
  public:
    static QString fileName() { return QStringLiteral("installation.ini"); }
    // Reads the file in the program folder; missing values are empty. A file that
    // exists but cannot be read throws OperationError (kind File).
    static InstallSettings load();
    static InstallSettings loadFrom(const QString& path);

    const QString& databasePassword() const { return m_databasePassword; }
    const QString& defaultEditorPassword() const { return m_defaultEditorPassword; }
    const QString& defaultCompanyName() const { return m_defaultCompanyName; }
    const QString& homePageAddress() const { return m_homePageAddress; }

  private:
    QString m_databasePassword;
    QString m_defaultEditorPassword;
    QString m_defaultCompanyName;
    QString m_homePageAddress;
};

} // namespace tarvex
