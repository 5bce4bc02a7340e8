// Writes the fuzzers' seeds that come from the shared samples, so that a seed follows its
// sample instead of being a copy of it. scripts/fuzz runs it before fuzzing.
//
//   fuzz_seeds <folder>     writes <folder>/<harness>/<seed>

#include "engine/book_hand_over.h"
#include "engine/quote_form.h"
#include "sample_book.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdio>

using namespace tarvex;

namespace {

// The hand-over as book_hand_over_fuzzer reads its strings: an even first byte, then the six
// strings a line each, in the order of its reader.
QByteArray handOverSeed(const BookHandOver& h)
{
    const QStringList strings{h.BookCoverResult, h.BookInnerResult, h.BookExtraPlateResult,
                              h.BookBlankResult, h.BookSummary,     h.BookSize};
    return QByteArray(1, '\0') + strings.join(QLatin1Char('\n')).toUtf8();
}

bool write(const QString& folder, const char* name, const QByteArray& bytes)
{
    QFile file(folder + QLatin1Char('/') + QLatin1String(name));
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <folder>\n");
        return 2;
    }
    const QString bookSeeds = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/book_hand_over");
    if (!QDir().mkpath(bookSeeds)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(bookSeeds));
        return 1;
    }

    QuoteForm form;
    BookHandOver book;
    samples::fillApartBook(form, book);
    bool ok = write(bookSeeds, "separate_book", handOverSeed(book));
    // The same book with 16 of its inner pages on an extra plate and 4 blank pages, so that
    // the readers of those strings start from one too.
    book.BookSummary = QStringLiteral("单拼@2000@16@正度@96@2@4@4@4:4:1:0?80:4:0/16:1:0@0?0@?@No");
    book.BookExtraPlateResult = QStringLiteral("4@250@0.5@2@4@0.4@4@4");
    book.BookBlankResult = QStringLiteral("4@100");
    ok = write(bookSeeds, "separate_book_extra_plate", handOverSeed(book)) && ok;
    return ok ? 0 : 1;
}
