#include "database_file.h"

#include "password_digest.h"
#include "platform/file_stamp.h"
#include "schema.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>
#include <optional>
#include <sqlite3.h>

namespace tarvex {

namespace {

const QString kFormatKey = QStringLiteral("format");
const QString kFormatValue = QStringLiteral("tarvex-pricing-1");
const QString kPasswordKey = QStringLiteral("password");

QString nextConnectionName()
{
    static std::atomic<quint64> counter{0};
    // Components link their own copy of this library; the counter's address keeps
    // their connection names apart from the program's in Qt's one registry.
    return QStringLiteral("tarvex-pricingdb-%1-%2").arg(reinterpret_cast<quintptr>(&counter), 0, 16).arg(++counter);
}

// How long an open waits for another program's short write before calling the file in use.
constexpr int kBusyWaitMs = 1000;

OperationError unrecognised(const QString& path)
{
    return OperationError::database(QStringLiteral("无法识别的数据库格式“%1”。").arg(path));
}

// The engine's answer when the file info cannot be read: held by another program, not
// a database of ours, or unreadable for another reason.
OperationError unreadable(const QString& path, const QSqlError& error)
{
    const FailureReason reason = pricingFile::reasonOf(error);
    // "No such table" (our info table missing) is a database, but not one of ours.
    if (reason == FailureReason::NotPricingLibrary || error.nativeErrorCode().isEmpty() ||
        error.nativeErrorCode() == QLatin1String("1")) {
        failure::log(QStringLiteral("check %1").arg(path), error.text());
        return unrecognised(path);
    }
    if (reason == FailureReason::InUse) {
        failure::log(QStringLiteral("check %1").arg(path), error.text());
        return OperationError::database(
            QStringLiteral("定价标准库“%1”正被另一个程序使用,现在无法打开。请关闭正在使用它的程序(或等它完成)后再试。")
                .arg(path));
    }
    return pricingFile::refused(QStringLiteral("无法读取数据库文件“%1”").arg(path), error, path);
}

// The engine's code of a failure, extended where known, and the system's error number
// behind a failed read or write (0 when none).
struct EngineCode {
    std::optional<int> code;
    int systemError = 0;
};

EngineCode engineCode(const QSqlError& error, const QSqlDatabase& db)
{
    EngineCode result;
    bool known = false;
    const int reported = error.nativeErrorCode().toInt(&known);
    if (known) result.code = reported;
    sqlite3* handle = pricingFile::engineHandle(db);
    if (!handle) return result;
    const int own = sqlite3_extended_errcode(handle);
    const int primary = own & 0xff;
    // The handle speaks of the failure reported only when it holds a failure whose primary
    // code agrees, or when the driver passed on no code at all (a failed commit).
    if (primary <= SQLITE_OK || primary >= SQLITE_NOTICE) return result;
    if (known && primary != (reported & 0xff)) return result;
    result.code = own;
    if (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN) result.systemError = sqlite3_system_errno(handle);
    return result;
}

FailureReason reasonOfCode(const EngineCode& engine)
{
    if (!engine.code) return FailureReason::Other;
    const int code = *engine.code;
    // Renamed, deleted or replaced by another file while open: the engine refuses to write
    // into a file the library's name no longer leads to.
    if (code == SQLITE_READONLY_DBMOVED) return FailureReason::Moved;
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return FailureReason::InUse;
    case SQLITE_ERROR: // a table or column the library should hold is not there
    case SQLITE_CORRUPT:
        return FailureReason::Damaged;
    case SQLITE_NOTADB:
        return FailureReason::NotPricingLibrary;
    case SQLITE_CONSTRAINT: // the table's own checks: nothing wrong with the file or the disk
        return FailureReason::ValueRefused;
    case SQLITE_FULL:
        return FailureReason::DiskFull;
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_AUTH:
        return FailureReason::NoPermission;
    case SQLITE_CANTOPEN:
        return FailureReason::Missing;
    case SQLITE_IOERR: {
        // A write the system refused for want of room (or beyond the size a file may have)
        // comes as an I/O error; only the system's number tells it.
        const FailureReason system = failure::ofSystemError(engine.systemError);
        return system == FailureReason::DiskFull || system == FailureReason::NoPermission ? system
                                                                                          : FailureReason::Other;
    }
    default:
        return FailureReason::Other;
    }
}

// Where a connection keeps what it knows of its file: the file as this program last wrote
// or checked it, and whether a read or write has failed since.
const char* const kFileMarkProperty = "tarvexFileMark";
const char* const kFileInDoubtProperty = "tarvexFileInDoubt";

} // namespace

WrongPasswordError::WrongPasswordError()
    : OperationError(Kind::Database, QStringLiteral("不是有效的密码。无法打开定价标准库。"))
{
}

SqlConnection::SqlConnection(QString name, QString path) : m_name(std::move(name)), m_path(std::move(path)) {}

std::unique_ptr<SqlConnection> SqlConnection::openExisting(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        throw OperationError::database(QStringLiteral("找不到数据库文件“%1”。").arg(path));
    return openOrCreate(path);
}

std::unique_ptr<SqlConnection> SqlConnection::openOrCreate(const QString& path)
{
    std::unique_ptr<SqlConnection> connection(new SqlConnection(nextConnectionName(), path));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection->m_name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyWaitMs));
        if (!db.open())
            throw pricingFile::refused(QStringLiteral("无法打开数据库文件“%1”").arg(path), db.lastError(), path);
    }
    return connection;
}

SqlConnection::~SqlConnection()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isOpen()) db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase SqlConnection::database() const
{
    return QSqlDatabase::database(m_name, false);
}

SqlTransaction::SqlTransaction(QSqlDatabase db) : m_db(std::move(db))
{
    if (!m_db.transaction()) throw pricingFile::refused(QStringLiteral("无法开始事务"), m_db.lastError(), m_db);
}

SqlTransaction::~SqlTransaction()
{
    if (!m_done) m_db.rollback();
}

void SqlTransaction::commit()
{
    if (!m_db.commit()) {
        // Told before the rollback, which would replace the engine's account of the failure.
        const OperationError error = pricingFile::refused(QStringLiteral("无法保存更改"), m_db.lastError(), m_db);
        m_db.rollback();
        m_done = true;
        throw error;
    }
    m_done = true;
    pricingFile::noteOwnWrite(m_db);
}

namespace pricingFile {

sqlite3* engineHandle(const QSqlDatabase& db)
{
    const QSqlDriver* driver = db.driver();
    if (!driver) return nullptr;
    const QVariant handle = driver->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

FailureReason reasonOf(const QSqlError& error)
{
    return reasonOfCode(engineCode(error, QSqlDatabase()));
}

QString librarySentence(FailureReason reason, const QString& path)
{
    switch (reason) {
    case FailureReason::InUse:
        return QStringLiteral("定价标准库“%1”正被另一个程序使用,请关闭正在使用它的程序(或等它完成)后再试。").arg(path);
    case FailureReason::Damaged:
        return QStringLiteral("定价标准库“%1”已损坏,请在“基本设置”中导入备份的定价标准库。").arg(path);
    case FailureReason::NotPricingLibrary:
        return QStringLiteral("“%1”不是本程序的定价标准库,请在“基本设置”中重新选择或导入定价标准库。").arg(path);
    case FailureReason::DiskFull:
        return QStringLiteral("定价标准库“%1”所在的磁盘已满,请腾出磁盘空间后再试。").arg(path);
    case FailureReason::NoPermission:
        return QStringLiteral("没有读写定价标准库“%1”的权限,请检查它和它所在文件夹的权限。").arg(path);
    case FailureReason::Missing:
        return QStringLiteral("找不到定价标准库“%1”或它所在的文件夹,请在“基本设置”中重新选择定价标准库的位置。")
            .arg(path);
    case FailureReason::Moved:
        return QStringLiteral(
                   "定价标准库“%1”在打开后被移动、删除或替换了,更改没有保存。请关闭定价标准库窗口后重新打开。")
            .arg(path);
    case FailureReason::ValueRefused:
        return QStringLiteral("定价标准库“%1”的数据表不接受要保存的内容(有一项是空的,或不是该项能保存的值),"
                              "请检查输入的内容后再试。")
            .arg(path);
    case FailureReason::Other:
        break;
    }
    // Nothing says the file itself is damaged: a backup would cost the edits made since.
    return QStringLiteral("定价标准库“%1”读写出错,请再试一次;如仍出错,请检查它所在的磁盘后再试。").arg(path);
}

OperationError refused(const QString& what, const QSqlError& error, const QString& path)
{
    failure::log(what, QStringLiteral("%1 (%2)").arg(error.text(), error.nativeErrorCode()));
    return OperationError::database(QStringLiteral("%1:%2").arg(what, librarySentence(reasonOf(error), path)));
}

OperationError refused(const QString& what, const QSqlError& error, const QSqlDatabase& db)
{
    const EngineCode engine = engineCode(error, db);
    failure::log(what, QStringLiteral("%1 (%2, %3)")
                           .arg(error.text())
                           .arg(engine.code ? QString::number(*engine.code) : QStringLiteral("-"))
                           .arg(engine.systemError));
    // A failed read or write may have met damaged bytes: the next write checks the file first.
    if (engine.code) {
        const int primary = *engine.code & 0xff;
        if (primary == SQLITE_IOERR || primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
            if (QSqlDriver* driver = db.driver()) driver->setProperty(kFileInDoubtProperty, true);
    }
    return OperationError::database(
        QStringLiteral("%1:%2").arg(what, librarySentence(reasonOfCode(engine), db.databaseName())));
}

OperationError replaced(const QString& what, const QSqlDatabase& db, const QString& detail)
{
    failure::log(what, detail);
    return OperationError::database(
        QStringLiteral("%1:%2").arg(what, librarySentence(FailureReason::Moved, db.databaseName())));
}

void requireSound(QSqlDatabase& db, const QString& what)
{
    QSqlDriver* driver = db.driver();
    if (!driver) return;
    const QString path = db.databaseName();
    const QVariant known = driver->property(kFileMarkProperty);
    const std::optional<FileStamp> now = stampOf(path);
    if (!driver->property(kFileInDoubtProperty).toBool() && known.isValid() && now && known.value<FileStamp>() == *now)
        return;
    // The engine keeps the pages it read before; the check must read what the file holds now.
    if (sqlite3* handle = pricingFile::engineHandle(db)) sqlite3_db_release_memory(handle);
    const OperationError damaged =
        OperationError::database(QStringLiteral("%1:%2").arg(what, librarySentence(FailureReason::Damaged, path)));
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA quick_check(1)"))) {
        const QSqlError error = query.lastError();
        // A file the engine no longer takes for a database was one when it opened: damaged.
        const bool notADatabase = reasonOfCode(engineCode(error, db)) == FailureReason::NotPricingLibrary;
        const OperationError refusal = refused(what, error, db);
        throw notADatabase ? damaged : refusal;
    }
    const QString verdict = query.next() ? query.value(0).toString() : QString();
    query.finish();
    if (verdict != QLatin1String("ok")) {
        failure::log(what, verdict);
        driver->setProperty(kFileInDoubtProperty, true);
        throw damaged;
    }
    driver->setProperty(kFileInDoubtProperty, false);
    noteOwnWrite(db);
}

void noteOwnWrite(const QSqlDatabase& db)
{
    QSqlDriver* driver = db.driver();
    sqlite3* handle = pricingFile::engineHandle(db);
    // Inside a transaction the file has not changed yet; its commit notes it.
    if (!driver || !handle || !sqlite3_get_autocommit(handle)) return;
    const std::optional<FileStamp> stamp = stampOf(db.databaseName());
    driver->setProperty(kFileMarkProperty, stamp ? QVariant::fromValue(*stamp) : QVariant());
}

void exec(QSqlDatabase& db, const QString& sql, const QVariantList& values, const QString& what)
{
    QSqlQuery query(db);
    if (!query.prepare(sql)) throw refused(what, query.lastError(), db);
    for (const QVariant& v : values)
        query.addBindValue(v);
    if (!query.exec()) throw refused(what, query.lastError(), db);
}

void writeFileInfo(QSqlDatabase& db, const QString& password)
{
    const QString what = QStringLiteral("无法写入数据库文件信息");
    exec(db,
         QStringLiteral("CREATE TABLE %1 (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)")
             .arg(quotedName(kInfoTable)),
         {}, what);
    exec(db, QStringLiteral("INSERT INTO %1 (key, value) VALUES (?, ?)").arg(quotedName(kInfoTable)),
         {kFormatKey, kFormatValue}, what);
    setPassword(db, password);
}

void setPassword(QSqlDatabase& db, const QString& password)
{
    const QString what = QStringLiteral("无法设置数据库密码");
    const QString table = quotedName(kInfoTable);
    // One statement either way, so a failure never leaves the file without its password.
    if (password.isEmpty())
        exec(db, QStringLiteral("DELETE FROM %1 WHERE key = ?").arg(table), {kPasswordKey}, what);
    else
        exec(db, QStringLiteral("INSERT OR REPLACE INTO %1 (key, value) VALUES (?, ?)").arg(table),
             {kPasswordKey, PasswordDigest::make(password)}, what);
}

void checkFile(QSqlDatabase& db, const QString& path, const QString& password)
{
    QSqlQuery query(db);
    if (!query.prepare(QStringLiteral("SELECT key, value FROM %1").arg(quotedName(kInfoTable))) || !query.exec())
        throw unreadable(path, query.lastError());
    QString format;
    QString digest;
    while (query.next()) {
        const QString key = query.value(0).toString();
        if (key == kFormatKey)
            format = query.value(1).toString();
        else if (key == kPasswordKey)
            digest = query.value(1).toString();
    }
    query.finish();
    if (format != kFormatValue) throw unrecognised(path);
    if (digest.isEmpty()) return;
    switch (PasswordDigest::check(digest, password)) {
    case PasswordDigest::Check::Matches:
        break;
    case PasswordDigest::Check::DoesNotMatch:
        throw WrongPasswordError();
    case PasswordDigest::Check::Damaged:
        throw OperationError::database(
            QStringLiteral("定价标准库“%1”中的密码记录已损坏,无法验证密码。请改用备份的定价标准库。").arg(path));
    }
    // A record of an older kind is replaced now that the password is known; a file we
    // may not write keeps it until an open that can.
    if (PasswordDigest::needsRehash(digest)) {
        try {
            setPassword(db, password);
        } catch (const OperationError&) {
        }
    }
}

QStringList userTableNames(QSqlDatabase& db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid")))
        throw refused(QStringLiteral("无法读取数据表列表"), query.lastError(), db);
    QStringList names;
    while (query.next()) {
        const QString name = query.value(0).toString();
        if (name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive)) continue;
        if (name.compare(kInfoTable, Qt::CaseInsensitive) == 0) continue;
        names << name;
    }
    return names;
}

QStringList columnNames(QSqlDatabase& db, const QString& table, const QString& what)
{
    // Asked directly: the driver's own record() mangles names that hold quotes.
    QSqlQuery query(db);
    QStringList names;
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quotedName(table))))
        throw refused(what.isEmpty() ? QStringLiteral("无法读取数据表 %1 的字段").arg(table) : what, query.lastError(),
                      db);
    while (query.next())
        names << query.value(1).toString();
    return names;
}

} // namespace pricingFile

void createPricingDatabaseFile(const QString& path, const QString& password)
{
    if (QFileInfo::exists(path)) throw OperationError::database(QStringLiteral("数据库文件“%1”已经存在。").arg(path));
    try {
        auto connection = SqlConnection::openOrCreate(path);
        QSqlDatabase db = connection->database();
        SqlTransaction transaction(db);
        pricingFile::writeFileInfo(db, password);
        for (const auto& spec : pricingSchema())
            createTableFromSpec(db, spec);
        createTable(db, tableNames::B_iPass_QZ, passTableFields());
        pricingFile::exec(db,
                          QStringLiteral("CREATE TABLE %1 AS SELECT * FROM %2")
                              .arg(quotedName(tableNames::SeetTmpTable), quotedName(tableNames::A_CLseet_QZ)),
                          {}, QStringLiteral("无法创建纸张临时表"));
        transaction.commit();
    } catch (const OperationError&) {
        // Leave no half-made file behind for a later open to trip on.
        QFile::remove(path);
        throw;
    }
}

} // namespace tarvex
