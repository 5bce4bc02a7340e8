// The book window's strings reach the cost procedures as text. Whatever they hold, reading a
// book job and building its item list end normally or with the engine's own error, never a
// crash; and whatever figures the window writes, the strings composed from them read back, with
// no field below 0 and every count whole.
#include "engine/book_items.h"
#include "engine/book_job_record.h"
#include "engine/engine_state.h"
#include "engine/hand_over_text.h"
#include "platform/errors.h"
#include "pricing/option_array.h"
#include "sample_book.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace tarvex;

namespace {

// The sample book as the main window holds it, designed and digitally proofed so that the
// readers take every box.
QuoteForm& bookForm()
{
    static QuoteForm form;
    static bool filled = false;
    if (!filled) {
        BookHandOver unused;
        samples::fillApartBook(form, unused);
        form.StrComYJ[JobCombo::Prepress].setText(QStringLiteral("设计制作"));
        form.StrComYJ[JobCombo::Proofing].setText(QStringLiteral("数码打样"));
        filled = true;
    }
    return form;
}

void readStrings(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('\n'));
    EngineState state;
    BookHandOver& h = state.bookHandOver;
    QString* strings[] = {&h.BookCoverResult, &h.BookInnerResult, &h.BookExtraPlateResult,
                          &h.BookBlankResult, &h.BookSummary,     &h.BookSize};
    for (int i = 0; i < int(std::size(strings)) && i < parts.size(); ++i)
        *strings[i] = parts[i];

    OptionArray options;
    options.set(Opt::CuttingFree, QStringLiteral("No"));
    for (const char* kind : {"单拼", "混拼"}) {
        const QString impositionKind = QString::fromUtf8(kind);
        for (const char* proof : {"", "全部打样", "封面打样(单色)"}) {
            try {
                jobLists::BuildItemsBook(bookForm(), options, h, QString(), impositionKind == QStringLiteral("混拼"),
                                         QString::fromUtf8(proof));
            } catch (const OperationError&) {
            }
        }
        try {
            bookCost::ReadBookJob(bookForm(), state, impositionKind, QStringLiteral("胶订"), QString());
        } catch (const OperationError&) {
        }
        for (const QString& colours : parts) {
            qint16 back = 0;
            for (const char* item : {"封面打样", "内页打样", ""}) {
                try {
                    handOverText::CountProofSheets(colours, impositionKind, back, QString::fromUtf8(item));
                } catch (const OperationError&) {
                }
            }
        }
    }
}

// A field handed over is never below 0, and a count (sheets, up count, division, colours,
// blank pages) is a whole number.
void checkField(double value, bool count)
{
    if (!(value >= 0.0) || (count && value != std::floor(value))) std::abort();
}

// Every figure from the input, then the strings composed from them must read back whole.
void composeFigures(const uint8_t* data, size_t size)
{
    BookHandOver h;
    float figures[27] = {};
    qint32 printRun = 0;
    if (size < sizeof printRun) return;
    std::memcpy(&printRun, data, sizeof printRun);
    std::memcpy(figures, data + sizeof printRun, std::min(size - sizeof printRun, sizeof figures));
    int i = 0;
    for (std::size_t k = 0; k < 3; ++k)
        h.BookCoverFigures[static_cast<CoverFigure>(k)] = figures[i++];
    for (std::size_t k = 0; k < 4; ++k)
        h.BookCoverPlateFigures[static_cast<PlateFigure>(k)] = figures[i++];
    for (std::size_t k = 0; k < 4; ++k)
        h.BookInnerFigures[static_cast<InnerFigure>(k)] = figures[i++];
    for (std::size_t k = 0; k < 4; ++k)
        h.BookInnerPlateFigures[static_cast<PlateFigure>(k)] = figures[i++];
    for (std::size_t k = 0; k < 10; ++k)
        h.BookExtraPlateFigures[static_cast<ExtraPlateFigure>(k)] = figures[i++];
    for (std::size_t k = 0; k < 2; ++k)
        h.BookBlankFigures[static_cast<BlankFigure>(k)] = figures[i++];

    BookHandOver::Results r;
    try {
        r = h.composeResults(printRun, true);
    } catch (const OperationError&) {
        return; // an overflow the window reports
    }
    try {
        using namespace handOverText;
        const PartResult cover(r.cover, kCoverResult);
        const PartResult inner(r.inner, kInnerResult);
        for (int f = 0; f < 7; ++f) {
            const auto field = static_cast<PartField>(f);
            const bool count = field == PartField::FullSheets || field == PartField::UpCount;
            if (!cover.isEmpty()) checkField(cover.value(field), count);
            if (!inner.isEmpty()) checkField(inner.value(field), count);
        }
        if (r.extraPlateHasPrinting) {
            const ExtraPlateResult extra(r.extraPlate, kExtraPlateResult);
            for (int f = 0; f < 8; ++f) {
                const auto field = static_cast<ExtraPlateField>(f);
                checkField(extra.value(field), field == ExtraPlateField::Division ||
                                                   field == ExtraPlateField::FullSheets ||
                                                   field == ExtraPlateField::Colours);
            }
        }
        const BlankResult blank(r.blank, kBlankResult);
        if (!blank.isEmpty()) {
            checkField(blank.value(BlankField::Pages), true);
            checkField(blank.value(BlankField::FullSheets), true);
        }
    } catch (const OperationError&) {
        std::abort(); // the window wrote something its readers refuse
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    if (data[0] % 2 == 0)
        readStrings(QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1)));
    else
        composeFigures(data + 1, size - 1);
    return 0;
}
