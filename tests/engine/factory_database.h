#pragma once

#include "pricing/option_array.h"
#include "pricingdb/price_db.h"
#include "pricingdb/sql_price_lookups.h"
#include "support/scripted_services.h"
#include "support/temp_program_folder.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <memory>

namespace tarvex::testing {

// A copy of the factory database the build lays out, opened with its own pricing rules,
// and its lookups. Call open() from SetUp under ASSERT_NO_FATAL_FAILURE.
struct FactoryDatabase {
    void open()
    {
        const QString factory = builtProgramFile("Vellumkit/AccMdb/DOReviZiri.mdb");
        const QString installation = builtProgramFile("installation.ini");
        ASSERT_TRUE(QFileInfo::exists(factory)) << "no factory database at " << factory.toStdString();
        ASSERT_TRUE(QFileInfo::exists(installation));

        // A copy, so that nothing here can touch the file the program ships.
        ASSERT_TRUE(QFile::copy(installation, folder.file("installation.ini")));
        const QString copy = folder.file("DOReviZiri.mdb");
        ASSERT_TRUE(QFile::copy(factory, copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        db.open(copy);
        db.LoadOptions(options);
        lookups = std::make_unique<SqlPriceLookups>(db.database(), prompts, options);
    }

    TempProgramFolder folder;
    PriceDb db;
    OptionArray options;
    ScriptedPrompts prompts;
    std::unique_ptr<SqlPriceLookups> lookups;
};

} // namespace tarvex::testing
