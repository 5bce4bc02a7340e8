#pragma once

#include "drawing_link/corel_detection.h"

#include <QString>
#include <QStringList>

namespace tarvex {

class ProgramContext;

// The pricing database's file name, in the library folder and in the factory copy.
inline const QString kDatabaseFileName = QStringLiteral("DOReviZiri.mdb");
inline const QString kDatabaseBaseName = QStringLiteral("DOReviZiri");

// Whether the start-up load opens the pricing library it finds (checking its password) or
// leaves that to OpenLibrary, so that the launcher can show itself first.
enum class LibraryCheck { Now, Later };

// The start-up load: reads the settings file, locates the pricing library and lists
// its tables, finds the drawing program's installations and loads the first-use state
// into the context. EndProgram when the drawing-program detection asks the program to
// end (the user was told why). A settings file that cannot be read throws
// OperationError, and the load stops there. With LibraryCheck::Later a library whose
// database file is there is only noted in `PendingLibrary`; OpenLibrary opens it.
corel::DetectionOutcome LoadConfig(ProgramContext& context, LibraryCheck check = LibraryCheck::Now);

// Opens the library the last load left pending, as LoadConfig would have: its folder and
// path and its table list when it opens, the reason in `LibraryError` when it does not.
// Nothing when none is pending.
void OpenLibrary(ProgramContext& context);

// The factory pricing database below the program folder; `baseName` becomes its base name.
QString DataBankPath(QString& baseName);

// Fills `tableNames` with the database's tables whose names end in "QZ", in the file's
// order: 0, or -1 with the list left empty when there is no such file. Throws
// OperationError when the file cannot be opened.
qint16 LoadTableNames(QStringList& tableNames, const QString& databasePath);

// The database's tables whose names end in "_QZ", in the file's order. Throws
// OperationError when the file cannot be opened.
QStringList ListPricingTables(const QString& databasePath);

} // namespace tarvex
