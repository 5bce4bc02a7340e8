#pragma once

#include "engine/amount_context.h"
#include "engine/book_job_record.h"
#include "engine_fixtures.h"
#include "fake_price_lookups.h"
#include "sample_book.h"
#include "support/error_kind.h"
#include "support/qt_printers.h"
#include "support/scripted_services.h"

#include <gtest/gtest.h>

namespace tarvex::testing {

// A book as the window holds it once the book window has handed it over.
//
// Apart ("单拼", the default): the book of fillApartBook(), with nothing else: no extra plate,
// no blank pages, no proofs, no further work.
//
// Together ("混拼", `mixedBook()`): 3000 copies of the same size, 100 pages on 2开 sheets of
// 157 g 高光泽 (3 % spoilage) on a 对开 four-colour press; its result 3000@6@0@16@24@16@0.
struct BookJobFixture : ::testing::Test {
    BookJobFixture() { separateBook(); }

    void separateBook()
    {
        samples::fillApartBook(f, handOver);
        f.BookProofText = "";
        f.CheCTP.setValue(0);
        f.CheTwoFlim.setValue(0);
        f.strCheYT.setValue(0);
        f.strChe[FinishSwitch::DieCutting].setValue(0);
        handOver.BookExtraPlateResult = "";
        handOver.BookBlankResult = "";
    }

    void mixedBook()
    {
        separateBook();
        f.BookImpositionText = "混拼";
        setRow(f.strTxtYS, {"3000", "4", "0", "0"});
        setRow(f.StrComYJ, {"对开机", "四色机", "不计", "不计", "对开机", "四色机"});
        setRow(f.StrComCL, {"高光泽", "无", "无", "无"});
        setRow(f.strTxtSeet, {"", "", "", "157", "3", "", "7200", "0"});
        setRow(f.strTxtFNx, {"100", "2"});
        handOver.BookCoverResult = "";
        handOver.BookInnerResult = "3000@6@0@16@24@16@0";
        handOver.BookSummary = "混拼@3000@16@正度@96@2@4@2@100:4:0@0@?@No";
    }

    void read() { bookCost::ReadBookJob(f, state, f.BookImpositionText, f.BindingMethodText, f.BookProofText); }

    LoadedForm lf;
    QuoteForm& f = lf.form;
    EngineState state;
    BookHandOver& handOver = state.bookHandOver;
    BookJob& job = state.bookJob;
    FakePriceLookups lookups;
    ScriptedPrompts prompts;
    costRows::AmountContext ctx{f, state, lf.options, lookups, prompts};
};

// Quantity, unit and unit price of a priced row.
inline void expectRow(const costRows::AmountResult& r, float quantity, const QString& unit, double unitPrice)
{
    EXPECT_FLOAT_EQ(r.quantity, quantity);
    EXPECT_EQ(r.unit, unit);
    EXPECT_EQ(r.unitPrice, num::Money::fromDouble(unitPrice));
}

} // namespace tarvex::testing
