// Lays out the report database that the installation ships: "Pradnel.mdb" with the
// empty report table of the quotation list. An existing file is replaced.
//
//   make_report_db --out <file>

#include "components/quote_printing/report/report_table.h"
#include "platform/errors.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("the database file to write"),
                                       QStringLiteral("file"));
    parser.addOption(outOption);
    parser.process(app);
    const QString out = parser.value(outOption);
    if (out.isEmpty()) parser.showHelp(2);
    try {
        if (QFile::exists(out) && !QFile::remove(out))
            throw tarvex::OperationError::database(QStringLiteral("cannot replace %1").arg(out));
        tarvex::quoteReport::createReportDatabase(out);
    } catch (const tarvex::OperationError& e) {
        std::fprintf(stderr, "make_report_db: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
