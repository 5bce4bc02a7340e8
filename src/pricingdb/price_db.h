#pragma once

#include "password_digest.h"
#include "platform/errors.h"
#include "pricing/option_array.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <memory>

namespace tarvex {

class SqlConnection;

// The editor login record: the first row of B_iPass_QZ, four texts by position.
// Fields 1 and 2 are stored as salted digests, never as the password's text.
struct PassRecord {
    QString field0;         // read and passed back, never written
    QString newPassword;    // field 1
    QString storedPassword; // field 2, the password in force
    QString remember;       // field 3, "是"/"否", with "?" once marked
};

// Reading the login record failed because the record itself cannot be read: its table is
// missing or has fewer than its four columns, or the password in force holds no text. A
// library another program holds fails with a plain OperationError instead, so that the
// caller can tell "try again" from "restore a backup".
class DamagedPassRecordError : public OperationError {
  public:
    explicit DamagedPassRecordError(const QString& detail);
};

// The open pricing database. One object per caller that needs the database (the
// program keeps one and passes it around); each holds its own connection. Every
// operation throws OperationError on a failure of the database, except
// WritePassRecord, which reports failure through its result.
class PriceDb {
  public:
    PriceDb();
    ~PriceDb();
    PriceDb(const PriceDb&) = delete;
    PriceDb& operator=(const PriceDb&) = delete;

    // Opens the file with the database password, replacing any open one. A missing
    // file, a file that is not a pricing database or a wrong password fails
    // (WrongPasswordError for the password); nothing stays open then.
    void open(const QString& path, const QString& password);
    // The same with the password from the installation settings.
    void open(const QString& path);
    void close();
    bool isOpen() const;
    QString path() const;
    // The connection for queries of the lookups, the editor and the browsers; an
    // invalid one while closed. Copies must be dropped before close() or the next open().
    QSqlDatabase database() const;

    // The file's tables in creation order (our bookkeeping left out).
    QStringList tableNames() const;
    // Deletes the table of exactly that name; false when there is none.
    bool deleteTable(const QString& name);

    // Reads the first row of A_Opt_QZ into `options` (all 25 fields, "^"-joined) and
    // records the start-up fee unit of field 22. When the row cannot be read or the
    // unit cannot be recorded, the error names the cause and `options` keeps what it held.
    void LoadOptions(OptionArray& options);
    // Writes a settings string of exactly 25 fields into the first row of A_Opt_QZ.
    // Any other count is refused and the row stays as it was.
    void SaveOptions(const QString& settings);
    // Writes the default of every field into the first row, then loads the options.
    void RestoreDefaultOptions(OptionArray& options);
    // Writes the unit name of the code into column 7 of the first row of A_YSkJ_QZ, unless
    // the row holds it already.
    void SetStartupUnit(const QString& code);
    // Rebuilds SeetTmpTable from the rows of A_CLseet_QZ followed by those of
    // D_CLseet_QZ, in one transaction: a failure leaves the previous table.
    void BuildSeetTmpTable();

    // How long a read waits for another program that holds the file: the usual while, or
    // not at all for a read the user is typing through.
    enum class LockWait { Usual, None };
    // Fills `record` from the first row of B_iPass_QZ; false (record untouched) when
    // the table has no row. Throws DamagedPassRecordError when the record cannot be read,
    // and OperationError when the library cannot be read now.
    bool ReadPassRecord(PassRecord& record, LockWait wait = LockWait::Usual);
    // What fields 1 and 2 of a record to write hold.
    enum class PassFields {
        Typed,  // passwords as the user typed them: each stored as a fresh digest
        Stored, // the record's own fields as read or renewed: a digest is kept as it is
    };
    // Writes fields 1 to 3 into the first row and `record` then holds what was written. A
    // typed field 1 or 2 is always digested, whatever it looks like; a stored one only when
    // it is not a digest yet (a record of plain text). An empty field stays empty. False
    // when any step fails.
    bool WritePassRecord(PassRecord& record, PassFields passwords);
    // The login check: compares the typed password (the caller lowercases it) with the
    // password in force, field 2. When a record of an older kind (a plain password or
    // an earlier digest) matches, fields 1 and 2 are replaced by a fresh digest of the
    // typed text (field 1 only when it held the same password) and `record` holds what
    // was written; a failed replacement does not fail the login and is tried again at
    // the next one.
    PasswordDigest::Check checkLogin(PassRecord& record, const QString& typed);

    // The 25 default fields of the settings row, field 0 being `today` as text.
    static QStringList defaultOptionFields(const QDate& today);
    // "Seet" "全张纸(令)", "QyZ" "千印张", "QsY" "千色印", "Null" "千印次"; any
    // other code "全张纸(令)".
    static QString startupUnitName(const QString& code);

  private:
    QSqlDatabase requireOpen() const;

    std::unique_ptr<SqlConnection> m_connection;
};

} // namespace tarvex
