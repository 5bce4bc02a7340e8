#pragma once

#include "platform/errors.h"
#include "platform/failure_reasons.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <memory>

// The pricing database file on disk: one SQLite file holding the pricing tables and
// a small table of ours ("tarvex_file") with the file's format mark and the salted
// digest of its password. The file is not encrypted; the password only guards
// opening through this program, as the Jet password did.
struct sqlite3;

namespace tarvex {

// Opening with a password other than the file's.
class WrongPasswordError : public OperationError {
  public:
    WrongPasswordError();
};

// One QtSql connection to one file under a name of its own; closed and removed when
// the object goes. Copies of database() must not outlive it.
class SqlConnection {
  public:
    // The file must exist (SQLite would otherwise create an empty one).
    static std::unique_ptr<SqlConnection> openExisting(const QString& path);
    // Creates the file when it is missing.
    static std::unique_ptr<SqlConnection> openOrCreate(const QString& path);
    ~SqlConnection();
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    QSqlDatabase database() const;
    const QString& path() const { return m_path; }

  private:
    SqlConnection(QString name, QString path);
    QString m_name;
    QString m_path;
};

// A transaction that rolls back unless committed, so a write spanning several
// statements either happens whole or not at all.
class SqlTransaction {
  public:
    explicit SqlTransaction(QSqlDatabase db);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;
    void commit();

  private:
    QSqlDatabase m_db;
    bool m_done = false;
};

namespace pricingFile {

// The Qt driver's own SQLite connection behind `db`; none for a connection of another kind.
sqlite3* engineHandle(const QSqlDatabase& db);

inline const QString kInfoTable = QStringLiteral("tarvex_file");

// Why the engine refused a statement or an open, from its error code (primary or extended).
FailureReason reasonOf(const QSqlError& error);
// The reason as a sentence about the pricing library at `path`, saying what to do.
QString librarySentence(FailureReason reason, const QString& path);
// The error for what the engine refused: `what` failed, then why and what to do. The
// engine's own text goes to the log only, never to the user. The overload with the
// connection reads the reason from the connection's own handle where the driver's error falls
// short (a failed commit carries no code, and a failed write's code does not say that the
// system ran out of room), so it is to be made before anything else runs on the connection: a
// rollback would replace what the handle knows. It also remembers a failed read or write for
// requireSound.
OperationError refused(const QString& what, const QSqlError& error, const QString& path);
OperationError refused(const QString& what, const QSqlError& error, const QSqlDatabase& db);
// The error for a write that found a row of the library no longer as this program read it:
// another program replaced the file, or its rows, since. `detail` goes to the log only.
OperationError replaced(const QString& what, const QSqlDatabase& db, const QString& detail);

// Before this program writes the file: when it cannot be sure the file is sound (a read
// or write failed since it was opened, or the file's size, time or identity changed since
// this program last wrote or checked it), the engine checks the file first. Throws,
// naming `what`, when the file is damaged or cannot be checked now; nothing is written.
void requireSound(QSqlDatabase& db, const QString& what);
// After a write of this program reached the file (not inside a transaction): its size and
// time are now this program's own.
void noteOwnWrite(const QSqlDatabase& db);

// Runs one statement with its values bound in order; throws OperationError (Database)
// naming `what` when the engine refuses it.
void exec(QSqlDatabase& db, const QString& sql, const QVariantList& values, const QString& what);

// Marks a new file as ours. An empty password leaves the file without one: any
// password then opens it, as with a Jet file made without a password.
void writeFileInfo(QSqlDatabase& db, const QString& password);
// Replaces the file's password digest (empty removes the password).
void setPassword(QSqlDatabase& db, const QString& password);
// Throws when the file is not a pricing database of ours, is held by another program,
// or the password is wrong or its record damaged. A password record of an older kind
// is replaced by a fresh digest once the password has matched.
void checkFile(QSqlDatabase& db, const QString& path, const QString& password);

// The tables of the file in creation order, our own bookkeeping left out.
QStringList userTableNames(QSqlDatabase& db);
// Column names of a table in position order; empty when there is no such table. A file
// the engine cannot read now (another program holding it, say) throws, never reads as
// holding no table; the error names `what` when given (the caller's operation), else the
// reading of the columns.
QStringList columnNames(QSqlDatabase& db, const QString& table, const QString& what = {});

} // namespace pricingFile

// A new pricing database file with every template table, SeetTmpTable and the login
// table B_iPass_QZ, all empty, protected by `password`. Fails when the file exists.
// Test fixtures and the factory database start from it.
void createPricingDatabaseFile(const QString& path, const QString& password);

} // namespace tarvex
