#pragma once

#include "pricingdb/price_db.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarvex::dbtest {

// The password the fixture databases are made with.
inline const QString kFixturePassword = QStringLiteral("fixture7pw2");

// A pricing database with every table, built once per test program: one settings
// row of defaults (dated 2024-01-01), two A_YSkJ_QZ rows, one login row, two paper
// rows and one special-paper row. Tests work on copies of it.
const QString& templateDatabasePath();

// A private copy of the template database for one test.
class DatabaseCopy {
  public:
    DatabaseCopy();
    QString path() const { return m_path; }
    QString dir() const { return m_dir.path(); }

  private:
    QTemporaryDir m_dir;
    QString m_path;
};

// A test with its own copy, opened.
class PriceDbTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Runs one statement on the open database; fails the test on an error.
    void execSql(const QString& sql, const QVariantList& values = {});
    // Every row of a table in rowid order, each row's cells as texts joined by "|".
    QStringList rowsOf(const QString& table);

    DatabaseCopy m_copy;
    PriceDb m_db;
};

} // namespace tarvex::dbtest
