#include "database_file.h"

#include "password_digest.h"
#include "schema.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>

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
    const QString code = error.nativeErrorCode();
    // SQLITE_BUSY and SQLITE_LOCKED: another program holds the file.
    if (code == QLatin1String("5") || code == QLatin1String("6"))
        return OperationError::database(
            QStringLiteral("定价标准库“%1”正被另一个程序使用,现在无法打开。请关闭正在使用它的程序(或等它完成)后再试。")
                .arg(path));
    // SQLITE_ERROR (no such table) and SQLITE_NOTADB: not a pricing database of ours.
    if (code.isEmpty() || code == QLatin1String("1") || code == QLatin1String("26")) return unrecognised(path);
    return OperationError::database(QStringLiteral("无法读取数据库文件“%1”:%2").arg(path, error.text()));
}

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
            throw OperationError::database(
                QStringLiteral("无法打开数据库文件“%1”:%2").arg(path, db.lastError().text()));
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
    if (!m_db.transaction())
        throw OperationError::database(QStringLiteral("无法开始事务:%1").arg(m_db.lastError().text()));
}

SqlTransaction::~SqlTransaction()
{
    if (!m_done) m_db.rollback();
}

void SqlTransaction::commit()
{
    if (!m_db.commit()) {
        const QString detail = m_db.lastError().text();
        m_db.rollback();
        m_done = true;
        throw OperationError::database(QStringLiteral("无法保存更改:%1").arg(detail));
    }
    m_done = true;
}

namespace pricingFile {

void exec(QSqlDatabase& db, const QString& sql, const QVariantList& values, const QString& what)
{
    QSqlQuery query(db);
    if (!query.prepare(sql))
        throw OperationError::database(QStringLiteral("%1:%2").arg(what, query.lastError().text()));
    for (const QVariant& v : values)
        query.addBindValue(v);
    if (!query.exec()) throw OperationError::database(QStringLiteral("%1:%2").arg(what, query.lastError().text()));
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
        throw OperationError::database(QStringLiteral("无法读取数据表列表:%1").arg(query.lastError().text()));
    QStringList names;
    while (query.next()) {
        const QString name = query.value(0).toString();
        if (name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive)) continue;
        if (name.compare(kInfoTable, Qt::CaseInsensitive) == 0) continue;
        names << name;
    }
    return names;
}

QStringList columnNames(QSqlDatabase& db, const QString& table)
{
    // Asked directly: the driver's own record() mangles names that hold quotes.
    QSqlQuery query(db);
    QStringList names;
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quotedName(table)))) return names;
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
        createTable(db, kPassTable, passTableFields());
        pricingFile::exec(db,
                          QStringLiteral("CREATE TABLE %1 AS SELECT * FROM %2")
                              .arg(quotedName(kSeetTmpTable), quotedName(QStringLiteral("A_CLseet_QZ"))),
                          {}, QStringLiteral("无法创建纸张临时表"));
        transaction.commit();
    } catch (const OperationError&) {
        // Leave no half-made file behind for a later open to trip on.
        QFile::remove(path);
        throw;
    }
}

} // namespace tarvex
