/*
 * Gives a test a writable copy of the factory database in a temporary folder, and helpers that
 * read a column or run a statement on a given connection. A failed statement marks the test as
 * failed and lets it go on, so a failed read gives an empty list. The file and its connection last
 * as long as the FactoryCopy.
 */
#pragma once

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

namespace tarvex::editortest {

// One column of every row in stored order, as texts ("<null>" for nothing).
inline QStringList storedColumn(const QSqlDatabase& db, const QString& table, const QString& field)
{
    QSqlQuery query(db);
    EXPECT_TRUE(query.exec(QStringLiteral("SELECT [%1] FROM [%2] ORDER BY rowid").arg(field, table)))
        << query.lastError().text().toStdString();
    QStringList values;
    while (query.next())
        values << (query.isNull(0) ? QStringLiteral("<null>") : query.value(0).toString());
    return values;
}

inline void execSql(const QSqlDatabase& db, const QString& sql)
{
    QSqlQuery query(db);
    EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
}

// A fresh copy of the factory pricing database on a connection of its own.
class FactoryCopy {
  public:
    // Qt looks connections up by name, so a random one lets several copies be open at once.
    FactoryCopy() : m_name(QUuid::createUuid().toString())
    {
        m_path = m_dir.filePath(QStringLiteral("DOReviZiri.mdb"));
        EXPECT_TRUE(QFile::copy(QStringLiteral(TARVEX_FACTORY_DB), m_path));
        // QFile::copy takes over the permissions of the source, so a read-only source would leave
        // a copy that refuses writes.
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(m_path);
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
    }
    ~FactoryCopy()
    {
        // The temporary handle is gone at the end of this statement, as removeDatabase wants none
        // in use. The close also comes before m_dir deletes the file.
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    FactoryCopy(const FactoryCopy&) = delete;
    FactoryCopy& operator=(const FactoryCopy&) = delete;

    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }
    QString path() const { return m_path; }
    QString dir() const { return m_dir.path(); }

    QStringList column(const QString& table, const QString& field) const { return storedColumn(db(), table, field); }
    int count(const QString& table) const { return static_cast<int>(column(table, QStringLiteral("rowid")).size()); }
    void exec(const QString& sql) const { execSql(db(), sql); }

  private:
    QTemporaryDir m_dir;
    QString m_name;
    QString m_path;
};

} // namespace tarvex::editortest
