/*
 * Redirects TARVEX_HOME to a temporary folder while the object lives, and reads and writes test
 * files below it. The variable belongs to the whole process, so nested objects must end in reverse
 * order for each to restore what it found.
 */
#include "temp_program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tarvex::testing {

QString builtProgramFile(const QString& relative)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../program/") + relative);
}

TempProgramFolder::TempProgramFolder()
{
    // qgetenv alone cannot tell a variable set to empty from an unset one.
    m_hadPrevious = qEnvironmentVariableIsSet("TARVEX_HOME");
    m_previous = qgetenv("TARVEX_HOME");
    qputenv("TARVEX_HOME", m_dir.path().toUtf8());
}

TempProgramFolder::~TempProgramFolder()
{
    if (m_hadPrevious)
        qputenv("TARVEX_HOME", m_previous);
    else
        qunsetenv("TARVEX_HOME");
}

QString TempProgramFolder::file(const QString& relative) const
{
    return m_dir.filePath(relative);
}

void TempProgramFolder::writeFile(const QString& relative, const QByteArray& content) const
{
    const QString p = file(relative);
    // QFile::open creates no missing folders.
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    if (f.open(QIODevice::WriteOnly)) f.write(content);
}

QByteArray TempProgramFolder::readFile(const QString& relative) const
{
    QFile f(file(relative));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

} // namespace tarvex::testing
