#pragma once

#include "context/program_context.h"
#include "drawing_link/fixture/corel_fixture.h"

#include <QList>
#include <QUrl>

class QLineEdit;

namespace tarvex::testing {

// A program folder with the installation settings, the machine as fakes and the
// program-wide context over them, for the tests of the start-up windows.
class StartupFixture : public CorelFixture {
  protected:
    StartupFixture();

    // Puts the factory pricing database where the installation keeps it.
    void installFactoryDatabase();
    // A pricing library (a copy of the factory database) in that folder below the program
    // folder; returns the folder.
    QString makeLibrary(const QString& relative);
    // Writes the settings file.
    void writeConfig(const QByteArray& text) { home.writeFile(QStringLiteral("CONFIG.ini"), text); }
    // The settings file names this library and company.
    void configure(const QString& library, const QString& company = QString());
    // The drawing program's main window is open (so a first detection ends the program).
    void setCorelRunning() { setRunning(QStringLiteral("13")); }
    // Replaces the box's text as typing does (Chinese included), so its edit handler runs.
    static void typeInto(QLineEdit* box, const QString& text);

    ScriptedDialogs dialogs;
    QList<QUrl> openedUrls;
    bool urlOpens = true;
    int quits = 0;
    ProgramContext context;
};

} // namespace tarvex::testing
