#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace tarvex::testing {

// A file of the program folder the build lays out (the factory database, the
// installation settings): test programs live in <build>/tests, the folder is <build>/program.
QString builtProgramFile(const QString& relative);

// A fresh program folder for one test: TARVEX_HOME points at a temporary folder
// for the object's lifetime and is restored afterwards.
class TempProgramFolder {
  public:
    TempProgramFolder();
    ~TempProgramFolder();
    TempProgramFolder(const TempProgramFolder&) = delete;
    TempProgramFolder& operator=(const TempProgramFolder&) = delete;

    QString path() const { return m_dir.path(); }
    QString file(const QString& relative) const;
    // Writes a text file (UTF-8) below the folder, creating its folders.
    void writeFile(const QString& relative, const QByteArray& content) const;
    QByteArray readFile(const QString& relative) const;

  private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious = false;
};

} // namespace tarvex::testing
