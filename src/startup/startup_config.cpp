#include "startup_config.h"

#include "context/program_context.h"
#include "drawing_link/corel_install_finder.h"
#include "platform/errors.h"
#include "platform/numeric.h"
#include "platform/program_folder.h"
#include "platform/settings_keys.h"
#include "platform/shell_file_operation.h"
#include "pricingdb/price_db.h"
#include "pricingdb/schema.h"

#include <QFileInfo>

#include <utility>

namespace tarvex {

namespace {

// The pricing mode as the settings file spells it: True or False in any letter case, or
// a number (0 is False). Anything else is a damaged value and counts as automatic, as
// an empty one does.
bool automaticPricing(const QString& text)
{
    if (text.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return false;
    if (text.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
    if (num::isNumeric(text)) return num::strictNumber(text) != 0;
    return true;
}

// Adds the tables the editor has recorded as saved ("1,2,3"), each once. An element
// that names no table, or is no whole 16-bit number, is skipped.
void addEditedTables(QStringList& edited, const QString& tableList)
{
    for (const QString& element : tableList.split(u',')) {
        qint16 index = 0;
        try {
            index = num::strictInt16(element);
        } catch (const OperationError&) {
            continue;
        }
        const QString name = TableNameByIndex(index);
        if (!name.isEmpty() && !edited.contains(name)) edited << name;
    }
}

QStringList tablesEndingIn(const PriceDb& db, const QString& suffix)
{
    QStringList names;
    for (const QString& name : db.tableNames())
        if (name.endsWith(suffix, Qt::CaseSensitive)) names << name;
    return names;
}

QStringList tablesEndingIn(const QString& databasePath, const QString& suffix)
{
    PriceDb db;
    db.open(databasePath);
    return tablesEndingIn(db, suffix);
}

// A library that is there but cannot be opened is treated as no library, and the launcher
// says why. It stays open for the pricing rules the launcher reads next: checking the
// password once is enough.
void openLibrary(ProgramContext& context, const QString& library)
{
    StartupState& s = context.startup;
    const QString path = joinPath(library, kDatabaseFileName);
    try {
        context.priceDb.open(path, context.installation.databasePassword());
        s.TableNames = tablesEndingIn(context.priceDb, QStringLiteral("_QZ"));
        s.DbFolder = library;
        s.DbPath = path;
    } catch (const OperationError& e) {
        s.LibraryError = e.message();
        context.priceDb.close();
    }
}

} // namespace

void OpenLibrary(ProgramContext& context)
{
    const QString library = std::exchange(context.startup.PendingLibrary, QString());
    if (!library.isEmpty()) openLibrary(context, library);
}

corel::DetectionOutcome LoadConfig(ProgramContext& context, LibraryCheck check)
{
    StartupState& s = context.startup;
    s.CompanyName = configFile::ReadIni(configFile::kOptCorp);
    const QString library = configFile::ReadIni(configFile::kOptImdb);
    s.BackupFolder = configFile::ReadIni(configFile::kOptCopy);
    const QString mode = configFile::ReadIni(configFile::kRunModBuer);
    s.AutoPriceMode = mode.isEmpty() || automaticPricing(mode);

    // An import or backup ended midway leaves its staged copy beside the library or the
    // backup; this start-up clears them away.
    for (const QString& folder : {library, s.BackupFolder.isEmpty() ? QString() : QFileInfo(s.BackupFolder).path()})
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) shell::removeStagedLeftovers(folder);

    s.TableNames.clear();
    s.DbFolder.clear();
    s.DbPath.clear();
    s.LibraryError.clear();
    s.PendingLibrary.clear();
    // Until it opens, no library is held open: one the settings no longer name is let go.
    context.priceDb.close();
    if (!library.isEmpty() && QFileInfo(joinPath(library, kDatabaseFileName)).isFile()) {
        if (check == LibraryCheck::Later)
            s.PendingLibrary = library;
        else
            openLibrary(context, library);
    }

    context.CorelFinder = std::make_unique<CorelInstallFinder>(context.services.registry, context.services.fileSystem);
    if (corel::DetectCorelDraw(context.corelSystem, context.corelLink, *context.CorelFinder) ==
        corel::DetectionOutcome::EndProgram)
        return corel::DetectionOutcome::EndProgram;
    if (context.corelLink.CorelInstalls->isEmpty())
        context.corelLink.CorelSimpleInstalls = std::make_shared<QStringList>(context.CorelFinder->InputReg2());

    const QString editState = configFile::ReadIni(configFile::kOptMdbEdit);
    const QString tableList = configFile::ReadIni(configFile::kOptMdbTable);
    if (!editState.isEmpty()) {
        s.EditState = editState;
        if (tableList.isEmpty()) return corel::DetectionOutcome::Done;
        addEditedTables(s.EditedTables, tableList);
    } else {
        // First use holds for this run even when the settings file refuses to record it.
        try {
            configFile::WriteIni(configFile::kOptMdbEdit, QStringLiteral("0"));
        } catch (const OperationError&) {
        }
        s.EditState = QStringLiteral("0");
    }
    // Once most of the library has been edited the first-use notice has nothing left to say.
    if (s.EditedTables.size() >= 21) s.EditState = QStringLiteral("9");
    return corel::DetectionOutcome::Done;
}

QString DataBankPath(QString& baseName)
{
    baseName = kDatabaseBaseName;
    return joinPath(ProgramFolder::vellumkit(QStringLiteral("AccMdb")), kDatabaseFileName);
}

qint16 LoadTableNames(QStringList& tableNames, const QString& databasePath)
{
    tableNames.clear();
    if (!QFileInfo(databasePath).isFile()) return -1;
    tableNames = tablesEndingIn(databasePath, QStringLiteral("QZ"));
    return 0;
}

QStringList ListPricingTables(const QString& databasePath)
{
    return tablesEndingIn(databasePath, QStringLiteral("_QZ"));
}

} // namespace tarvex
