#include "lookup_indexes.h"

#include "database_file.h"
#include "schema.h"

#include <QSet>
#include <QSqlQuery>
#include <vector>

namespace tarvex {

void addMissingLookupIndexes(QSqlDatabase& db) noexcept
{
    try {
        QSet<QString> indexes;
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'"))) return;
        while (query.next())
            indexes.insert(query.value(0).toString().toLower());
        query.finish();

        const QStringList tables = pricingFile::userTableNames(db);
        std::vector<const TableSpec*> missing;
        for (const TableSpec& spec : pricingSchema()) {
            if (spec.lookupKey.isEmpty() || !tables.contains(spec.name)) continue;
            if (indexes.contains(lookupIndexName(spec.name).toLower())) continue;
            // A table of another layout, without a key column, is not looked up by it either.
            const QStringList columns = pricingFile::columnNames(db, spec.name);
            bool keyed = true;
            for (const QString& column : spec.lookupKey)
                keyed = keyed && columns.contains(column);
            if (keyed) missing.push_back(&spec);
        }
        if (missing.empty()) return;

        // Quietly: a library that cannot be written is no fault worth a word, even in the log.
        if (!db.transaction()) return;
        for (const TableSpec* spec : missing) {
            if (!query.exec(createLookupIndexSql(spec->name, spec->lookupKey))) {
                // The file stays as it was; the next open that may write tries again.
                db.rollback();
                return;
            }
        }
        if (!db.commit()) db.rollback();
    } catch (...) {
        // The table list could not be read: the open that follows says what is wrong.
    }
}

} // namespace tarvex
