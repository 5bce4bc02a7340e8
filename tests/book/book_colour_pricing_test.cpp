/*
 * Takes one book from the colour panels through to its priced rows. The imposition's figures are
 * set by hand, the paper totals are built from them, and the panels then add plates and colours
 * and complete the book. The resulting strings lie in the engine's state, where the quote is run
 * against the factory database. Each step builds on the texts of the one before, so their order
 * matters.
 */
#include "book/book_colour_panel.h"
#include "book/book_window.h"
#include "engine/book_pricing.h"
#include "engine/engine_fixtures.h"
#include "engine/factory_database.h"
#include "sample_book.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tarvex;
using namespace tarvex::testing;

namespace {

// A book whose strings come from the colour panels, priced against the factory database.
struct PanelBook : ::testing::Test, FactoryDatabase, FormObserver {
    void SetUp() override
    {
        // A failed open ends the set-up here, before the form is loaded or the panel is connected
        // to the window.
        ASSERT_NO_FATAL_FAILURE(open());
        form = std::make_unique<LoadedForm>(options);
        window.setObserver(this);
    }
    void controlChanged(FormControl& control, ControlProperty property) override
    {
        panel.controlChanged(control, property);
    }

    std::unique_ptr<LoadedForm> form;
    EngineState state;
    // Refers to the engine's own hand-over, so what the panel writes is part of the state later
    // passed to the quote.
    BookHandOver& handOver = state.bookHandOver;
    BookWindowForm window;
    BookWindowState book;
    ColourPanelModel panel{window, book, handOver, prompts};
};

// 2000 copies of a 16开 book of 36 inner pages on 对开 sheets (16 pages a sheet) and a cover
// of 4 pages 4 up on 4开 sheets, imposed apart: 32 pages on 2 sheets and the 4 leftover pages
// on an eighth sheet of their own, all in four colours.
TEST_F(PanelBook, LeftoverOnAnEighthSheetIsPricedOnItsOwnPress)
{
    book.PrintRun = 2000;
    book.ProductKai = 16;
    book.InnerSheetKai = 2;
    book.CoverSheetKai = 4;
    book.CoverPages = 4;
    book.MixedImposition = false;
    book.LeftoverCode = "B1";
    book.LeftoverPages = 4;
    book.ExtraSheetKai = 8;
    window.Option1[Imposition::Separate].setValue(1);
    window.TxtYsSL.setText("2000");
    window.ComCpKF.setText("16");
    window.LabCpWH[ProductSize::Width].setCaption("196");
    window.LabCpWH[ProductSize::Height].setCaption("273");
    window.txtBookInput[InnerInput::Pages].setText("36");
    window.txtBookInput[InnerInput::SheetKai].setText("2");
    window.TxtFm[CoverInput::Pages].setText("4");
    window.TxtFm[CoverInput::SheetKai].setText("4");

    // The imposition's figures.
    handOver.BookCoverFigures[CoverFigure::UpCount] = 4;
    // Four covers share a 4开 sheet, so a copy takes 0.25 of one and 0.25 / 4 = 0.0625 full sheets.
    handOver.BookCoverFigures[CoverFigure::PrintingSheets] = 0.25f;
    handOver.BookCoverFigures[CoverFigure::FullSheets] = 0.0625f;
    handOver.BookInnerFigures[InnerFigure::PagesPlaced] = 32;
    handOver.BookInnerFigures[InnerFigure::PrintingSheets] = 2;
    handOver.BookInnerFigures[InnerFigure::FullSheets] = 1;
    auto& e = handOver.BookExtraPlateFigures;
    e[ExtraPlateFigure::PagesPlaced] = 4;
    // An 8开 sheet takes 2 pages a side, so the 4 leftover pages fill one sheet, an eighth of a
    // full one.
    e[ExtraPlateFigure::PrintingSheets] = 1;
    e[ExtraPlateFigure::FullSheets] = 0.125f;
    book.InnerFiguresSnapshot[SnapshotFigure::PagesPlaced] = 32;
    book.InnerFiguresSnapshot[SnapshotFigure::PrintingSheets] = 2;
    book.InnerFiguresSnapshot[SnapshotFigure::FullSheets] = 1;
    // Must run before the panels, whose plate step continues the paper texts stored here.
    bookWindow::ShowPaperTotals(2000, BookPart::Inner, book, handOver);
    bookWindow::ShowPaperTotals(2000, BookPart::Cover, book, handOver);

    panel.LabColorA_Click();
    panel.TxtFmS[CoverColourBox::Back].setText("0");
    panel.labSok_Click(RowButton::Cover);
    panel.LabColorB_Click();
    panel.labSok_Click(RowButton::A);
    panel.labSok_Click(RowButton::C);
    panel.labColorOk_Click();
    ASSERT_TRUE(panel.CmdNoOk_Click()) << prompts.shownTexts().join('|').toStdString();
    // 0.125 × 2000 = 250 full sheets and 2 thousand printing sheets; 2 sides in 4 colours are 8
    // plates, which make 8 × 2 = 16 thousand impressions.
    EXPECT_EQ(handOver.BookExtraPlateResult, "8@250@2@16@8@0@4@4");
    EXPECT_EQ(handOver.BookInnerResult, "2000@4@0@16@32@32@0");
    // Rows A and C agree in colours, so their 32 and 4 pages appear as one entry, 36:4:0.
    EXPECT_EQ(handOver.BookSummary, "单拼@2000@16@正度@36@2@4@4@4:4:0:0?36:4:0@0?0@?@No");

    // The main window holds the same book.
    QuoteForm& m = form->form;
    samples::fillApartBook(m, handOver);
    // The sample's strings give way to the panels' again.
    setRow(m.strTxtNx, {"36", "2", "4"});
    // Runs the completion a second time, because fillApartBook was given the same hand-over.
    panel.CmdNoOk_Click();
    costRows::AmountContext ctx{m, state, options, *lookups, prompts};
    const std::optional<std::vector<costRows::PricedRow>> rows = bookCost::quoteBookJob(ctx, QString());
    ASSERT_TRUE(rows) << prompts.shownTexts().join('\n').toStdString();
    EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    // Without this flag the loop would pass even if the quote had no row for printing the extra
    // plate.
    bool extraPrinted = false;
    for (const costRows::PricedRow& row : *rows)
        if (row.item == "另版印刷") {
            extraPrinted = true;
            EXPECT_EQ(row.result.unit, "千色印(8开)");
            EXPECT_GT(row.amount, num::Money());
        }
    EXPECT_TRUE(extraPrinted);
}

} // namespace
