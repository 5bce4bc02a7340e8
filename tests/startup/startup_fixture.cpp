/*
 * Builds the start-up tests' program context over fakes and puts copies of the factory files into
 * the temporary program folder. The callbacks given to the context write back into the fixture,
 * where tests read the opened addresses and the number of quits.
 */
#include "startup_fixture.h"

#include "platform/install_settings.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>

namespace tarvex::testing {

namespace {

// The installation settings the build lays out, copied into the program folder first.
InstallSettings installSettingsIn(const TempProgramFolder& home)
{
    QFile::copy(QStringLiteral(TARVEX_DATA_DIR "/installation.ini"), home.file(InstallSettings::fileName()));
    return InstallSettings::load();
}

// Returns nothing because ASSERT_TRUE needs a void function; a failure leaves only this helper and
// the caller goes on. QFile::copy does not overwrite, so each target can be filled once. It takes
// over the source's permissions, so write access is set afterwards in case the original is
// read-only.
void copyWritable(const QString& from, const QString& to)
{
    QDir().mkpath(QFileInfo(to).absolutePath());
    ASSERT_TRUE(QFile::copy(from, to)) << to.toStdString();
    QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace

StartupFixture::StartupFixture()
    : context({prompts, dialogs, registry, fileSystem, processes, windows, loader,
               [this](const QUrl& url) {
                   // Recorded before the answer, so an address counts as opened even when urlOpens
                   // is false.
                   openedUrls << url;
                   return urlOpens;
               }},
              installSettingsIn(home))
{
    context.quit = [this] { ++quits; };
}

void StartupFixture::typeInto(QLineEdit* box, const QString& text)
{
    box->selectAll();
    // Deleting has its own key event, so an empty text still clears the box.
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(box, &erase);
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(box, &typed);
}

void StartupFixture::installFactoryDatabase()
{
    copyWritable(QStringLiteral(TARVEX_FACTORY_DB), home.file(QStringLiteral("Vellumkit/AccMdb/DOReviZiri.mdb")));
}

QString StartupFixture::makeLibrary(const QString& relative)
{
    copyWritable(QStringLiteral(TARVEX_FACTORY_DB), home.file(relative + QStringLiteral("/DOReviZiri.mdb")));
    return QDir::toNativeSeparators(home.file(relative));
}

void StartupFixture::configure(const QString& library, const QString& company)
{
    writeConfig((QStringLiteral("[Opt]\nCorp=") + company + QStringLiteral("\nImdb=") + library +
                 QStringLiteral("\nmdbEdit=1\n"))
                    .toUtf8());
}

} // namespace tarvex::testing
