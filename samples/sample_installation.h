#pragma once

// A program folder like the installed one, made from the one the build lays out, whose
// settings name a pricing library (a copy of the factory database) in use. For the
// benchmarks and tools that start windows as a user would find them.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace tarvex::samples {

inline const QString kProgramFolder = QStringLiteral(TARVEX_PROGRAM_DIR);

// Lays the copy out in `home`: installation settings, the factory database, the pictures,
// and CONFIG.ini naming the library, the company and the first-use state `editState`.
inline bool prepareInstallation(const QTemporaryDir& home, const char* editState)
{
    const QString library = home.filePath(QStringLiteral("定价标准库"));
    const QString factory = QStringLiteral("/Vellumkit/AccMdb/DOReviZiri.mdb");
    const QString pictures = QStringLiteral("/Vellumkit/Corelpic/");
    QDir().mkpath(home.filePath(QStringLiteral("Vellumkit/AccMdb")));
    QDir().mkpath(home.path() + pictures);
    QDir().mkpath(library);
    bool copied = QFile::copy(kProgramFolder + QStringLiteral("/installation.ini"),
                              home.filePath(QStringLiteral("installation.ini"))) &&
                  QFile::copy(kProgramFolder + factory, home.path() + factory) &&
                  QFile::copy(kProgramFolder + factory, library + QStringLiteral("/DOReviZiri.mdb"));
    for (const QString& picture : QDir(kProgramFolder + pictures).entryList(QDir::Files))
        copied = QFile::copy(kProgramFolder + pictures + picture, home.path() + pictures + picture) && copied;
    QFile config(home.filePath(QStringLiteral("CONFIG.ini")));
    if (!copied || !config.open(QIODevice::WriteOnly)) return false;
    config.write("[Opt]\nCorp=东方彩印包装有限公司\nImdb=" + library.toUtf8() + "\nmdbEdit=" + editState +
                 "\nmdbTable=1,2,3\n");
    return true;
}

} // namespace tarvex::samples
