#include "price_db.h"

#include "database_file.h"
#include "lookup_indexes.h"
#include "password_digest.h"
#include "platform/date_text.h"
#include "platform/errors.h"
#include "platform/install_settings.h"
#include "schema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <optional>

namespace tarvex {

using namespace tableNames;

namespace {

constexpr int kOptionFieldCount = OptionArray::kFieldCount;
constexpr int kStartupUnitColumn = 7;

QString firstRowCondition(const QString& table)
{
    return QStringLiteral("rowid = (SELECT rowid FROM %1 ORDER BY rowid LIMIT 1)").arg(quotedName(table));
}

// Runs "SELECT * ... first row"; false when the table has no row. Throws when the
// table cannot be read at all.
bool readFirstRow(QSqlDatabase& db, const QString& table, QSqlQuery& query, const QString& what)
{
    query = QSqlQuery(db);
    if (!query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid LIMIT 1").arg(quotedName(table))))
        throw pricingFile::refused(what, query.lastError(), db);
    return query.next();
}

// Updates columns of the first row by position; throws when the table has no row.
void updateFirstRow(QSqlDatabase& db, const QString& table, const QStringList& columns, const QVariantList& values,
                    const QString& what, const QString& noRow)
{
    QStringList assignments;
    for (const auto& c : columns)
        assignments << quotedName(c) + QStringLiteral(" = ?");
    pricingFile::requireSound(db, what);
    QSqlQuery query(db);
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                            .arg(quotedName(table), assignments.join(QStringLiteral(", ")), firstRowCondition(table));
    if (!query.prepare(sql)) throw pricingFile::refused(what, query.lastError(), db);
    for (const auto& v : values)
        query.addBindValue(v);
    if (!query.exec()) throw pricingFile::refused(what, query.lastError(), db);
    pricingFile::noteOwnWrite(db);
    if (query.numRowsAffected() < 1) throw OperationError::database(noRow);
}

// A table that cannot be read now (another program holding the file) is never taken for
// a missing one: columnNames throws then, saying why. One the opened library lacks was lost
// from the file (cut short, say), which a backup mends.
QStringList requireColumns(QSqlDatabase& db, const QString& table, int count, const QString& what)
{
    const QStringList columns = pricingFile::columnNames(db, table, what);
    if (columns.isEmpty())
        throw OperationError::database(
            QStringLiteral("%1:数据库中没有数据表 %2。%3")
                .arg(what, table, pricingFile::librarySentence(FailureReason::Damaged, db.databaseName())));
    if (columns.size() < count)
        throw OperationError::database(
            QStringLiteral("%1:数据表 %2 只有 %3 个字段,应有 %4 个。").arg(what, table).arg(columns.size()).arg(count));
    return columns;
}

// While it lives, the connection's reads fail at once on a file another program holds
// instead of waiting for it; the usual wait comes back afterwards.
class BusyWaitSuspended {
  public:
    explicit BusyWaitSuspended(QSqlDatabase& db) : m_db(db)
    {
        QSqlQuery query(m_db);
        if (!query.exec(QStringLiteral("PRAGMA busy_timeout")) || !query.next()) return;
        m_usual = query.value(0).toInt();
        query.finish();
        m_suspended = query.exec(QStringLiteral("PRAGMA busy_timeout = 0"));
    }
    ~BusyWaitSuspended()
    {
        if (m_suspended) QSqlQuery(m_db).exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(m_usual));
    }
    BusyWaitSuspended(const BusyWaitSuspended&) = delete;
    BusyWaitSuspended& operator=(const BusyWaitSuspended&) = delete;

  private:
    QSqlDatabase& m_db;
    int m_usual = 0;
    bool m_suspended = false;
};

} // namespace

DamagedPassRecordError::DamagedPassRecordError(const QString& detail) : OperationError(OperationError::database(detail))
{
}

PriceDb::PriceDb() = default;
PriceDb::~PriceDb() = default;

void PriceDb::open(const QString& path, const QString& password)
{
    m_connection.reset();
    auto connection = SqlConnection::openExisting(path);
    QSqlDatabase db = connection->database();
    pricingFile::checkFile(db, path, password);
    addMissingLookupIndexes(db);
    pricingFile::noteOwnWrite(db);
    m_connection = std::move(connection);
}

void PriceDb::open(const QString& path)
{
    open(path, InstallSettings::load().databasePassword());
}

void PriceDb::close()
{
    m_connection.reset();
}

bool PriceDb::isOpen() const
{
    return m_connection != nullptr;
}

QString PriceDb::path() const
{
    return m_connection ? m_connection->path() : QString();
}

QSqlDatabase PriceDb::database() const
{
    return m_connection ? m_connection->database() : QSqlDatabase();
}

QSqlDatabase PriceDb::requireOpen() const
{
    if (!m_connection) throw OperationError::database(QStringLiteral("定价标准库没有打开。"));
    return m_connection->database();
}

QStringList PriceDb::tableNames() const
{
    QSqlDatabase db = requireOpen();
    return pricingFile::userTableNames(db);
}

bool PriceDb::deleteTable(const QString& name)
{
    QSqlDatabase db = requireOpen();
    if (!pricingFile::userTableNames(db).contains(name)) return false;
    pricingFile::exec(db, QStringLiteral("DROP TABLE %1").arg(quotedName(name)), {},
                      QStringLiteral("无法删除数据表 %1").arg(name));
    return true;
}

void PriceDb::LoadOptions(OptionArray& options)
{
    QSqlDatabase db = requireOpen();
    const QString what = QStringLiteral("无法载入定价设置");
    // A missing table or one with too few columns is named as such, not as an engine error.
    requireColumns(db, A_Opt_QZ, kOptionFieldCount, what);
    QSqlQuery query;
    // Restoring the defaults needs the row too, and the editor cannot open without it,
    // so the way out is a backup of the library.
    if (!readFirstRow(db, A_Opt_QZ, query, what))
        throw OperationError::database(
            QStringLiteral("定价设置表 %1 中没有设置记录,无法载入定价设置。请在“基本设置”中导入备份的定价标准库。")
                .arg(A_Opt_QZ));
    QStringList fields;
    for (int i = 0; i < kOptionFieldCount; ++i)
        fields << query.value(i).toString();
    query.finish();
    // The start-up fee unit is written first, so a write that fails leaves the option
    // array as it was.
    SetStartupUnit(fields.at(static_cast<int>(Opt::StartupUnit)));
    options.setFromString(fields.join(QLatin1Char('^')));
}

void PriceDb::SaveOptions(const QString& settings)
{
    QSqlDatabase db = requireOpen();
    const QStringList fields = settings.split(QLatin1Char('^'));
    const QString what = QStringLiteral("无法保存定价设置");
    if (fields.size() != kOptionFieldCount)
        throw OperationError(
            OperationError::Kind::Input,
            QStringLiteral("定价设置应有 %1 项,收到 %2 项,没有保存。").arg(kOptionFieldCount).arg(fields.size()));
    const QStringList columns = requireColumns(db, A_Opt_QZ, kOptionFieldCount, what).mid(0, kOptionFieldCount);
    QVariantList values;
    for (const auto& f : fields)
        values << f;
    updateFirstRow(db, A_Opt_QZ, columns, values, what,
                   QStringLiteral("%1:数据表 %2 中没有设置记录。").arg(what, A_Opt_QZ));
}

void PriceDb::RestoreDefaultOptions(OptionArray& options)
{
    QSqlDatabase db = requireOpen();
    const QString what = QStringLiteral("无法恢复默认设置");
    const QStringList columns = requireColumns(db, A_Opt_QZ, kOptionFieldCount, what).mid(0, kOptionFieldCount);
    QVariantList values;
    for (const auto& f : defaultOptionFields(QDate::currentDate()))
        values << f;
    updateFirstRow(db, A_Opt_QZ, columns, values, what,
                   QStringLiteral("%1:数据表 %2 中没有设置记录。").arg(what, A_Opt_QZ));
    LoadOptions(options);
}

void PriceDb::SetStartupUnit(const QString& code)
{
    QSqlDatabase db = requireOpen();
    const QString what = QStringLiteral("无法记录印刷开机费的起印点单位");
    const QStringList columns = requireColumns(db, A_YSkJ_QZ, kStartupUnitColumn + 1, what);
    // A row that holds the unit already is left alone, so that a library the program may only
    // read still loads its pricing rules.
    QSqlQuery current;
    if (readFirstRow(db, A_YSkJ_QZ, current, what) &&
        current.value(kStartupUnitColumn).toString() == startupUnitName(code))
        return;
    current.finish();
    updateFirstRow(db, A_YSkJ_QZ, {columns.at(kStartupUnitColumn)}, {startupUnitName(code)}, what,
                   QStringLiteral("%1:数据表 %2 中没有记录。").arg(what, A_YSkJ_QZ));
}

void PriceDb::BuildSeetTmpTable()
{
    QSqlDatabase db = requireOpen();
    const QString what = QStringLiteral("无法重建纸张临时表 %1").arg(SeetTmpTable);
    const QString tmp = quotedName(SeetTmpTable);
    pricingFile::requireSound(db, what);
    SqlTransaction transaction(db);
    pricingFile::exec(db, QStringLiteral("DROP TABLE IF EXISTS %1").arg(tmp), {}, what);
    pricingFile::exec(
        db, QStringLiteral("CREATE TABLE %1 AS SELECT * FROM %2 ORDER BY rowid").arg(tmp, quotedName(A_CLseet_QZ)), {},
        what);
    pricingFile::exec(
        db, QStringLiteral("INSERT INTO %1 SELECT * FROM %2 ORDER BY rowid").arg(tmp, quotedName(D_CLseet_QZ)), {},
        what);
    transaction.commit();
}

bool PriceDb::ReadPassRecord(PassRecord& record, LockWait wait)
{
    QSqlDatabase db = requireOpen();
    const QString what = QStringLiteral("无法读取登录密码记录");
    std::optional<BusyWaitSuspended> noWait;
    if (wait == LockWait::None) noWait.emplace(db);
    QSqlQuery query(db);
    // The engine names a missing table as such; a library another program holds is in use. The
    // refusal is made either way: a read that met damaged bytes has the next write check the file.
    const auto refuse = [&] {
        const QSqlError error = query.lastError();
        const OperationError refusal = pricingFile::refused(what, error, db);
        if (pricingFile::reasonOf(error) == FailureReason::Damaged)
            throw DamagedPassRecordError(QStringLiteral("%1:数据库中没有数据表 %2。").arg(what, B_iPass_QZ));
        throw refusal;
    };
    if (!query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid LIMIT 1").arg(quotedName(B_iPass_QZ)))) refuse();
    if (query.record().count() < 4)
        throw DamagedPassRecordError(QStringLiteral("%1:数据表 %2 只有 %3 个字段,应有 4 个。")
                                         .arg(what, B_iPass_QZ)
                                         .arg(query.record().count()));
    if (!query.next()) {
        // A row the engine could not read is no missing row.
        if (query.lastError().isValid()) refuse();
        return false;
    }
    // No text at all is not the empty password of a record that has none.
    if (query.value(2).isNull())
        throw DamagedPassRecordError(QStringLiteral("%1:数据表 %2 的密码字段没有内容。").arg(what, B_iPass_QZ));
    record.field0 = query.value(0).toString();
    record.newPassword = query.value(1).toString();
    record.storedPassword = query.value(2).toString();
    record.remember = query.value(3).toString();
    return true;
}

bool PriceDb::WritePassRecord(PassRecord& record, PassFields passwords)
{
    try {
        QSqlDatabase db = requireOpen();
        const QString what = QStringLiteral("无法写入登录密码记录");
        const QStringList columns = requireColumns(db, B_iPass_QZ, 4, what);
        // A typed text that happens to look like a digest is still a password: stored as
        // typed, nobody could log in with it.
        auto protect = [passwords](const QString& text) {
            if (text.isEmpty()) return text;
            if (passwords == PassFields::Stored && PasswordDigest::isDigest(text)) return text;
            return PasswordDigest::make(text);
        };
        const QString newDigest = protect(record.newPassword);
        // One password typed into both fields needs one digest, not two.
        const QString storedDigest =
            record.storedPassword == record.newPassword ? newDigest : protect(record.storedPassword);
        updateFirstRow(db, B_iPass_QZ, columns.mid(1, 3), {newDigest, storedDigest, record.remember}, what,
                       QStringLiteral("%1:数据表 %2 中没有记录。").arg(what, B_iPass_QZ));
        record.newPassword = newDigest;
        record.storedPassword = storedDigest;
        return true;
    } catch (const OperationError&) {
        return false;
    }
}

PasswordDigest::Check PriceDb::checkLogin(PassRecord& record, const QString& typed)
{
    const PasswordDigest::Check result = PasswordDigest::check(record.storedPassword, typed);
    if (result != PasswordDigest::Check::Matches || !PasswordDigest::needsRehash(record.storedPassword)) return result;
    PassRecord renewed = record;
    const QString digest = PasswordDigest::make(typed);
    renewed.storedPassword = digest;
    if (record.newPassword == record.storedPassword ||
        PasswordDigest::check(record.newPassword, typed) == PasswordDigest::Check::Matches)
        renewed.newPassword = digest;
    if (WritePassRecord(renewed, PassFields::Stored)) record = renewed;
    return result;
}

QStringList PriceDb::defaultOptionFields(const QDate& today)
{
    QStringList fields(kOptionFieldCount);
    fields[static_cast<int>(Opt::EffectiveDate)] = settingsDateText(today);
    for (const auto& [slot, value] : kOptionDefaults)
        fields[static_cast<int>(slot)] = value.toString();
    return fields;
}

QString PriceDb::startupUnitName(const QString& code)
{
    if (code == QLatin1String("QyZ")) return QStringLiteral("千印张");
    if (code == QLatin1String("QsY")) return QStringLiteral("千色印");
    if (code == QLatin1String("Null")) return QStringLiteral("千印次");
    return QStringLiteral("全张纸(令)");
}

} // namespace tarvex
