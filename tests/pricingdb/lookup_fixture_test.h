#pragma once

#include "pricing/option_array.h"
#include "pricingdb/sql_price_lookups.h"
#include "support/price_printers.h"
#include "support/scripted_services.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace tarvex::testing {

using Cells = std::vector<std::pair<QString, QVariant>>;

// A small pricing database made by the tests: the price tables from the creation
// template, holding only the rows that show the lookups' edge cases. Built once per
// test program and opened read-only by every test that uses it.
class LookupDatabase {
  public:
    // The shared fixture with the edge-case rows.
    static QSqlDatabase priced();
    // The same tables without a single row.
    static QSqlDatabase empty();
    // A database without any table.
    static QSqlDatabase bare();
    // Path of the file behind priced(), for tests that need a second connection.
    static QString pricedPath();

    // Creates every price table of the template on `db`.
    static void createPriceTables(QSqlDatabase& db);
    // Appends one row; required columns not given get a filler value.
    static void addRow(QSqlDatabase& db, const QString& table, const Cells& cells);
};

// Lookups on the fixture with scripted prompts and default pricing rules.
class LookupTest : public ::testing::Test {
  protected:
    LookupTest();

    // Settings slots as the default rules have them, changed per test.
    void setOption(Opt slot, const QString& value) { m_options.set(slot, value); }
    SqlPriceLookups& lookups() { return *m_lookups; }
    void useDatabase(QSqlDatabase db);

    ScriptedPrompts m_prompts;
    OptionArray m_options;
    std::unique_ptr<SqlPriceLookups> m_lookups;
};

inline num::Money money(double value)
{
    return num::Money::fromDouble(value);
}

// A price found with its minimum charge.
inline FoundPrice priced(double price, float minimum)
{
    return {money(price), minimum};
}

// What a lookup answers when its table holds no price.
inline const std::optional<num::Money> noPrice;
inline const std::optional<FoundPrice> noRow;

} // namespace tarvex::testing
