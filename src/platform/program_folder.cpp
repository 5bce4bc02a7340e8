/*
 * Finds the folder the program's files lie under and builds paths below it. path() decides afresh
 * at each call, and the other members go through it, so TARVEX_HOME moves them all together.
 * joinPath works on forward slashes and converts to native ones on the way out.
 */
#include "program_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace tarvex {

QString ProgramFolder::path()
{
    const QString home = qEnvironmentVariable("TARVEX_HOME");
    if (!home.isEmpty()) return QDir::toNativeSeparators(QDir::cleanPath(home));
    // applicationDirPath needs the application object; before there is one, the current directory
    // serves.
    if (QCoreApplication::instance()) return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    return QDir::toNativeSeparators(QDir::currentPath());
}

QString ProgramFolder::file(const QString& relative)
{
    return joinPath(path(), relative);
}

QString ProgramFolder::vellumkit(const QString& subfolder)
{
    return joinPath(joinPath(path(), QStringLiteral("Vellumkit")), subfolder);
}

bool ProgramFolder::ensureLayout()
{
    static const char* const folders[] = {"AccMdb", "Corelpic", "pHelp", "Seet", "temp", "iStupFile/GMSFile"};
    bool ok = true;
    // mkpath stands before `&& ok`, so one failure does not keep the remaining folders from being
    // made. It also succeeds for a folder that exists.
    for (const char* f : folders)
        ok = QDir().mkpath(vellumkit(QString::fromLatin1(f))) && ok;
    ok = QDir().mkpath(file(QStringLiteral("components"))) && ok;
    return ok;
}

QString joinPath(const QString& first, const QString& second)
{
    if (second.isEmpty()) return QDir::toNativeSeparators(first);
    if (first.isEmpty()) return QDir::toNativeSeparators(second);
    QString a = QDir::fromNativeSeparators(first);
    QString b = QDir::fromNativeSeparators(second);
    b.replace(u'\\', u'/');
    while (a.endsWith(u'/') && a.size() > 1)
        a.chop(1);
    // Leading separators go, so the second part cannot restart at the root: "/opt/" and "/temp"
    // give "/opt/temp".
    while (b.startsWith(u'/'))
        b.remove(0, 1);
    return QDir::toNativeSeparators(a + u'/' + b);
}

} // namespace tarvex
