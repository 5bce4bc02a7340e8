// Builds the factory pricing database that the installation ships: every template
// table, the login table and SeetTmpTable, filled from the seed rows in data/factory
// (one CSV file per table, named after it, header = column names). The database
// password and the default editor password come from the installation settings
// file; the seed files hold only the token {{DefaultEditorPassword}} where the
// editor password's digest goes.
//
//   make_factory_db --seed <folder> --installation <installation.ini> --out <file>

#include "platform/errors.h"
#include "platform/install_settings.h"
#include "pricingdb/database_file.h"
#include "pricingdb/password_digest.h"
#include "pricingdb/price_db.h"
#include "pricingdb/schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QStringList>
#include <cstdio>

namespace {

using tarvex::OperationError;

// Fills a new pricing database from a folder of CSV files and puts it in place of the output file
// once it is complete. main reads three named options and passes them to build, which takes the
// passwords from the installation settings, creates a work file beside the output and runs
// loadSeed for each CSV file inside one transaction. loadSeed gets its rows from readCsv and
// checks them against the table's real columns before inserting. Problems found on the way are
// thrown through fail, and main turns them into a message and exit code 1.
const QString kEditorPasswordToken = QStringLiteral("{{DefaultEditorPassword}}");

[[noreturn]] void fail(const QString& message)
{
    throw OperationError(OperationError::Kind::Input, message);
}

// RFC 4180 records: fields separated by commas, quoted fields may hold commas,
// doubled quotes and line breaks.
std::vector<QStringList> readCsv(const QString& path)
{
    // One pass over the characters with two flags: quoted means inside quotes, where commas and
    // line breaks are plain text; any means the current line has shown something, even an empty
    // field. For example, a,,"b ""c""" gives three fields: a, an empty one, and b "c".
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) fail(QStringLiteral("cannot read %1").arg(path));
    const QString text = QString::fromUtf8(file.readAll());
    std::vector<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    bool any = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // A doubled quote inside quotes stands for one quote character; the extra step of
                // i keeps the second from closing the field.
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            any = true;
        } else if (c == QLatin1Char(',')) {
            record << field;
            field.clear();
            any = true;
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            // Takes CR LF as one line end; a lone CR or LF ends a record too.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) ++i;
            // A blank line gives no record, while a line holding only "" gives one empty field,
            // because the opening quote has set any.
            if (any || !field.isEmpty()) {
                record << field;
                records.push_back(record);
            }
            record.clear();
            field.clear();
            any = false;
        } else {
            field += c;
            any = true;
        }
    }
    if (quoted) fail(QStringLiteral("%1: unterminated quoted field").arg(path));
    // The last record counts even when the file does not end in a line break.
    if (any || !field.isEmpty()) {
        record << field;
        records.push_back(record);
    }
    return records;
}

void loadSeed(QSqlDatabase& db, const QString& table, const QString& csvPath, const QString& editorDigest)
{
    const auto records = readCsv(csvPath);
    if (records.empty()) fail(QStringLiteral("%1: no header").arg(csvPath));
    const QStringList header = records.front();
    const QStringList columns = tarvex::pricingFile::columnNames(db, table);
    if (columns.isEmpty()) fail(QStringLiteral("%1: the database has no table %2").arg(csvPath, table));
    QStringList quoted;
    // The header may name the columns in another order than the table or leave some out, but each
    // name must match exactly, case included.
    for (const auto& name : header) {
        if (!columns.contains(name)) fail(QStringLiteral("%1: %2 has no column \"%3\"").arg(csvPath, table, name));
        quoted << tarvex::quotedName(name);
    }
    // Names cannot be bound as parameters, so they go in quoted; the values are bound. A header of
    // three columns ends in VALUES (?, ?, ?).
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(tarvex::quotedName(table), quoted.join(QStringLiteral(", ")),
                                 QStringList(header.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    // Record 0 is the header, so a file with nothing else adds no rows.
    for (size_t r = 1; r < records.size(); ++r) {
        const QStringList& row = records[r];
        if (row.size() != header.size())
            fail(QStringLiteral("%1, line %2: %3 fields, the header has %4")
                     .arg(csvPath)
                     .arg(r + 1)
                     .arg(row.size())
                     .arg(header.size()));
        QVariantList values;
        for (const auto& cell : row) {
            // The token counts only when it is the whole cell; inside longer text it is stored as
            // written.
            if (cell == kEditorPasswordToken)
                values << editorDigest;
            else if (cell.isEmpty())
                values << QVariant(); // an empty cell is no value
            else
                values << cell;
        }
        tarvex::pricingFile::exec(db, sql, values, QStringLiteral("%1, line %2").arg(csvPath).arg(r + 1));
    }
}

void build(const QString& seedDir, const QString& installationFile, const QString& outPath)
{
    // Both passwords are checked before any file is touched.
    const auto settings = tarvex::InstallSettings::loadFrom(installationFile);
    if (settings.databasePassword().isEmpty())
        fail(QStringLiteral("%1 names no DatabasePassword").arg(installationFile));
    if (settings.defaultEditorPassword().isEmpty())
        fail(QStringLiteral("%1 names no DefaultEditorPassword").arg(installationFile));
    // The login window compares lowercased passwords, so the digest is of the lowercase text.
    const QString editorDigest = tarvex::PasswordDigest::make(settings.defaultEditorPassword().toLower());

    QDir().mkpath(QFileInfo(outPath).absolutePath());
    const QString work = outPath + QStringLiteral(".building");
    // Clears what an interrupted earlier run may have left under the work name.
    QFile::remove(work);
    try {
        tarvex::createPricingDatabaseFile(work, settings.databasePassword());
        tarvex::PriceDb priceDb;
        priceDb.open(work, settings.databasePassword());
        {
            // This scope ends the database handle and the transaction before priceDb is used again
            // and closed.
            QSqlDatabase db = priceDb.database();
            tarvex::SqlTransaction transaction(db);
            const QDir seeds(seedDir);
            const QStringList files = seeds.entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
            if (files.isEmpty()) fail(QStringLiteral("no seed files in %1").arg(seedDir));
            for (const auto& file : files) {
                const QString table = QFileInfo(file).completeBaseName();
                // The file name without .csv must be a table name; B_iPass_QZ is accepted by name
                // beside the tables findTableSpec knows.
                const bool known = tarvex::findTableSpec(table) != nullptr || table == tarvex::tableNames::B_iPass_QZ;
                if (!known) fail(QStringLiteral("%1: not a table of the pricing database").arg(file));
                loadSeed(db, table, seeds.filePath(file), editorDigest);
            }
            // Reached only when every seed file has loaded.
            transaction.commit();
        }
        priceDb.BuildSeetTmpTable();
        // The shipped database must load: the settings row and the start-up fee row exist.
        tarvex::OptionArray options;
        // The loaded options are not used further; an exception here stops the build before the
        // output is replaced.
        priceDb.LoadOptions(options);
        priceDb.close();
    } catch (...) {
        // Until this point an existing output file is untouched. Unwinding has already destroyed
        // priceDb when the work file is removed.
        QFile::remove(work);
        throw;
    }
    // QFile::rename does not overwrite an existing file, so the old output has to go first.
    QFile::remove(outPath);
    if (!QFile::rename(work, outPath)) fail(QStringLiteral("cannot write %1").arg(outPath));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Gives the argument after the name, or an empty string when the name is absent or comes last,
    // which leads to the usage text and exit code 2.
    auto option = [&](const QString& name) {
        const qsizetype i = args.indexOf(name);
        return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : QString();
    };
    const QString seed = option(QStringLiteral("--seed"));
    const QString installation = option(QStringLiteral("--installation"));
    const QString out = option(QStringLiteral("--out"));
    if (seed.isEmpty() || installation.isEmpty() || out.isEmpty()) {
        std::fputs("usage: make_factory_db --seed <folder> --installation <installation.ini> --out <file>\n", stderr);
        return 2;
    }
    try {
        build(seed, installation, out);
    } catch (const OperationError& e) {
        std::fprintf(stderr, "make_factory_db: %s\n", e.message().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
