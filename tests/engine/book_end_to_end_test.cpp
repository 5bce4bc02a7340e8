#include "engine/book_amounts.h"
#include "engine/book_geometry.h"
#include "engine/book_job_record.h"
#include "engine/book_pricing.h"
#include "engine_fixtures.h"
#include "factory_database.h"
#include "sample_book.h"
#include "support/price_printers.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tarvex;
using namespace tarvex::testing;
using costRows::PricedRow;

// Books quoted from the book window's figures to priced rows against the factory database.
namespace {

struct FactoryBook : ::testing::Test, FactoryDatabase {
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(open());
        form = std::make_unique<LoadedForm>(options);
        f().StrComYStype.setText("书版");
    }

    QuoteForm& f() { return form->form; }
    BookHandOver& handOver() { return state.bookHandOver; }

    // The sample book with more work: 2000 copies of a 16开 book of 196*273 on 正度 sheets. The
    // cover, 4 pages, 4 up on a 4开 sheet in four colours and a spot colour; the inner pages, 80
    // on 5 对开 sheets in four colours, 8 more on an extra 4开 plate, and 8 blank pages.
    // Laminated, gold foil, embossed, varnished, die-cut, perfect bound; designed, made and
    // proofed.
    void separateBook()
    {
        // What the main window holds, and what the user chose there.
        QuoteForm& m = f();
        BookHandOver& h = handOver();
        samples::fillApartBook(m, h);
        m.strTxtYS[JobRow::SpotColours].setText("1");
        m.LabZs[Coverage::Product].setCaption("1/4面积以下");
        m.labSelKF.setCaption("正度");
        m.StrComYJ[JobCombo::Prepress].setText("设计制作");
        m.StrComYJ[JobCombo::Proofing].setText("数码打样");
        m.StrComCL[Material::Film].setText("光膜");
        m.StrComCL[Material::Foil].setText("金色");
        setRow(m.strTxtFM, samples::kFilmRow);
        setRow(m.strTxtTJ, samples::kFoilRow);
        m.strCheYT.setValue(1);
        m.strTxtYT.setText("10");
        m.strChe[FinishSwitch::DieCutting].setValue(1);
        m.strChe[FinishSwitch::SurfaceFinishing].setValue(1);
        m.BookProofText = "全部打样";
        finishKind = "上光油";

        // The book window's figures for it, whose hand-over replaces the sample's.
        h.BookCoverFigures[CoverFigure::UpCount] = 4;
        h.BookCoverFigures[CoverFigure::PrintingSheets] = 0.25f;
        h.BookCoverFigures[CoverFigure::FullSheets] = 0.0625f;
        h.BookCoverPlateFigures[PlateFigure::Plates] = 5;
        h.BookCoverPlateFigures[PlateFigure::ColourImpressions] = 1.25f;
        h.BookCoverPlateFigures[PlateFigure::Films] = 5;
        h.BookCoverPlateFigures[PlateFigure::SpotImpressions] = 0.25f;
        innerPages(5, 2.5f, 40, 160);
        extraPlate(4, 0.25f, 4, 8, 0, 32);
        h.BookBlankFigures[BlankFigure::Pages] = 8;
        h.BookBlankFigures[BlankFigure::FullSheets] = 0.25f;
        ASSERT_EQ(h.complete(2000, true, false,
                             {"单拼", "2000", "16", "正度", "96", "2", "4", "4", "4:4:0:1?80:4:0/8:1:0", "1?0",
                              "1/4面积以下?", false},
                             samples::kBookSize),
                  BookHandOver::Completion::HandedOver);
    }

    // 3000 copies of a 16开 book of 222*298 on 大度 sheets, 100 pages imposed together: 96 on 6
    // 对开 sheets in four colours, 4 on an extra 8开 plate in four colours and a spot colour, and
    // 2 blank pages. Laminated, textured, saddle stitched; typeset, cover proofed in one colour;
    // plates made computer-to-plate.
    void mixedBook()
    {
        BookHandOver& h = handOver();
        innerPages(6, 3, 48, 192);
        extraPlate(8, 0.125f, 5, 10, 2, 20);
        h.BookBlankFigures[BlankFigure::Pages] = 2;
        h.BookBlankFigures[BlankFigure::FullSheets] = 0.0625f;
        ASSERT_EQ(h.complete(
                      3000, false, false,
                      {"混拼", "3000", "16", "大度", "96", "2", "4", "2", "96:4:0/4:5:1", "0/1", "2/4面积以下?", false},
                      "222*298"),
                  BookHandOver::Completion::HandedOver);

        QuoteForm& m = f();
        m.BookImpositionText = "混拼";
        setRow(m.strTxtYS, {"3000", "4/5", "0", "1"});
        m.LabZs[Coverage::Product].setCaption("2/4面积以下");
        m.strTxtYSpS[SheetRow::Division].setText("16");
        m.labSelKF.setCaption("大度");
        setRow(m.strTxtFNx, {"100", "2"});
        setRow(m.StrComYJ, {"对开机", "四色机", "文字稿排版", "喷墨打样", "对开机", "四色机"});
        setRow(m.StrComCL, {"高光泽", "无", "亚膜", "无"});
        setRow(m.StrSeetGG, {"1194*889", " 请选择"});
        setRow(m.strTxtSeet, {"", "", "", "157", "3", "", "7200", "0"});
        setRow(m.strTxtFM, {"1.5", "5", "21", "0.0137"});
        m.CheCTP.setValue(1);
        m.strChe[FinishSwitch::SurfaceFinishing].setValue(1);
        m.StrComGy.setText("整版");
        m.StrComBook.setText("骑马装");
        m.InnerOnlyTypesetting = true;
        m.BookProofText = "封面打样(单色)";
        finishKind = "压纹";
    }

    void innerPages(float printingSheets, float fullSheets, float plates, float films)
    {
        BookHandOver& h = handOver();
        h.BookInnerFigures[InnerFigure::PagesPlaced] = printingSheets * 16;
        h.BookInnerFigures[InnerFigure::PrintingSheets] = printingSheets;
        h.BookInnerFigures[InnerFigure::FullSheets] = fullSheets;
        h.BookInnerPlateFigures[PlateFigure::Plates] = plates;
        h.BookInnerPlateFigures[PlateFigure::ColourImpressions] = plates;
        h.BookInnerPlateFigures[PlateFigure::Films] = films;
    }

    void extraPlate(float division, float fullSheets, float colours, float impressions, float spot, float films)
    {
        auto& e = handOver().BookExtraPlateFigures;
        e[ExtraPlateFigure::PagesPlaced] = 16 / division * 2;
        e[ExtraPlateFigure::PrintingSheets] = 1;
        e[ExtraPlateFigure::FullSheets] = fullSheets;
        e[ExtraPlateFigure::Division] = division;
        e[ExtraPlateFigure::Colours] = colours;
        e[ExtraPlateFigure::SpotImpressions] = spot;
        e[ExtraPlateFigure::Plates] = impressions;
        e[ExtraPlateFigure::ColourImpressions] = impressions;
        e[ExtraPlateFigure::Films] = films;
    }

    std::vector<PricedRow> quote()
    {
        costRows::AmountContext ctx{f(), state, options, *lookups, prompts};
        std::optional<std::vector<PricedRow>> rows = bookCost::quoteBookJob(ctx, finishKind);
        EXPECT_TRUE(rows.has_value()) << prompts.shownTexts().join('\n').toStdString();
        return rows.value_or(std::vector<PricedRow>());
    }

    // Every row carries a quantity, a unit, a price and an amount; the laminating film only
    // where the rules keep it out of the lamination price, and a start-up fee only where the
    // run stays within its start point (scheme C).
    void expectEveryRowPriced(const std::vector<PricedRow>& rows)
    {
        EXPECT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
        for (const PricedRow& row : rows) {
            SCOPED_TRACE((row.category + ":" + row.item).toStdString());
            if (row.item == "其它") continue;
            if (row.item.endsWith("开机费")) {
                const bool cover = row.item == "封面开机费";
                const FormControl& feeSwitch = cover ? f().CheYSopenF : f().CheYSopen;
                EXPECT_EQ(row.amount > num::Money(), feeSwitch.isEnabled());
                continue;
            }
            EXPECT_GT(row.result.quantity, 0.0f);
            EXPECT_FALSE(row.result.unit.isEmpty());
            if (row.item == "覆盖膜" && options.isYes(Opt::FilmIncluded)) continue;
            EXPECT_GT(row.result.unitPrice, num::Money());
            EXPECT_GT(row.amount, num::Money());
        }
    }

    static QStringList names(const std::vector<PricedRow>& rows)
    {
        QStringList list;
        for (const PricedRow& row : rows)
            list << row.category + ":" + row.item;
        return list;
    }

    static const PricedRow& row(const std::vector<PricedRow>& rows, const QString& item)
    {
        for (const PricedRow& r : rows)
            if (r.item == item) return r;
        throw std::runtime_error("no row " + item.toStdString());
    }

    std::unique_ptr<LoadedForm> form;
    EngineState state;
    QString finishKind;
};

} // namespace

TEST_F(FactoryBook, ACoverApartIsPricedInEveryRow)
{
    ASSERT_NO_FATAL_FAILURE(separateBook());
    const std::vector<PricedRow> rows = quote();
    expectEveryRowPriced(rows);
    EXPECT_EQ(names(rows), QStringList({"YQ:设计费",   "YQ:制作费",     "YQ:全部打样",   "YQ:单色页打样", "GJ:封面覆膜",
                                        "GJ:封面烫金", "GJ:封面压凸",   "GJ:封面上光油", "GJ:模切",       "GJ:装订",
                                        "GJ:其它",     "YS:封面开机费", "YS:内页开机费", "YS:内芯开料",   "YS:封面开料",
                                        "YS:内芯印刷", "YS:封面印刷",   "YS:封面专色",   "YS:另版印刷",   "YS:其它",
                                        "BC:封面菲林", "BC:内芯菲林",   "BC:封面PS版",   "BC:内芯PS版",   "BC:另版菲林",
                                        "BC:另版PS版", "BC:烫金版",     "BC:压凸版",     "BC:钢刀版",     "CL:内芯纸张",
                                        "CL:封面纸张", "CL:覆盖膜",     "CL:电化铝",     "CL:管理费",     "CL:其它"}));

    // 2.5 full sheets a copy are 5000, with 3 % 5150; the extra plate's 500 become 515 and the
    // blank pages take 500 more, all on the inner pages' paper.
    EXPECT_FLOAT_EQ(row(rows, "内芯纸张").result.quantity, 5150 + 515 + 500);
    EXPECT_FLOAT_EQ(row(rows, "封面纸张").result.quantity, 131); // 125 with 5 %: 131.25
    // 25 signatures of 4 pages at 0.05 a signature.
    EXPECT_EQ(row(rows, "装订").result.unit, "本(25贴简装胶订)");
    EXPECT_EQ(row(rows, "装订").result.unitPrice, num::Money::fromDouble(1.25));
    // The extra plate on its 4开 sheet: 8 thousand impressions with 3 % spoilage.
    EXPECT_EQ(row(rows, "另版印刷").result.unit, "千色印(4开)");
    EXPECT_FLOAT_EQ(row(rows, "另版印刷").result.quantity, 16.48f);
    // Scheme C: the inner pages run beyond their start point, the cover stays within its own.
    EXPECT_TRUE(row(rows, "内页开机费").amount.isZero());
    EXPECT_EQ(row(rows, "封面开机费").amount, num::Money::fromDouble(400));
}

TEST_F(FactoryBook, ABookImposedTogetherIsPricedInEveryRow)
{
    ASSERT_NO_FATAL_FAILURE(mixedBook());
    const std::vector<PricedRow> rows = quote();
    expectEveryRowPriced(rows);
    EXPECT_EQ(names(rows),
              QStringList({"YQ:文字稿排版", "YQ:封面打样", "GJ:覆膜", "GJ:压纹", "GJ:装订", "GJ:其它", "YS:印刷开机费",
                           "YS:开料", "YS:印刷", "YS:另版印刷", "YS:另版专色", "YS:其它", "BC:CTP版", "BC:另版CTP",
                           "BC:压纹版", "CL:纸张", "CL:覆盖膜", "CL:管理费", "CL:其它"}));
    // The extra plate's CTP plates at the eighth-sheet price.
    EXPECT_FLOAT_EQ(row(rows, "另版CTP").result.quantity, 10);
    EXPECT_EQ(row(rows, "另版CTP").result.unitPrice, num::Money::fromDouble(18));
    EXPECT_EQ(row(rows, "封面打样").result.unit, "P(单色)");
    EXPECT_EQ(row(rows, "装订").result.unit, "本(25贴骑马装)");
}

// The extra plate's division goes where the plate and printing prices expect a press size: the
// window writes the 开 code of a press sheet, each of which has its press class.
TEST_F(FactoryBook, EveryExtraPlateDivisionTheWindowWritesHasItsPrices)
{
    const struct {
        qint16 division;
        double plate;
        double ctpPlate;
        double printing;
    } cases[] = {{1, 60, 90, 60}, {2, 35, 50, 40}, {4, 20, 30, 30}, {8, 12, 18, 25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.division);
        EXPECT_EQ(lookups->GetPlatePrice(c.division, false), num::Money::fromDouble(c.plate));
        EXPECT_EQ(lookups->GetPlatePrice(c.division, true), num::Money::fromDouble(c.ctpPlate));
        EXPECT_EQ(lookups->GetPrintPrice("胶版纸", 80, 4, c.division), num::Money::fromDouble(c.printing));
        EXPECT_TRUE(lookups->GetSpotPrintPrice(c.division, "1/4面积以下").has_value());
    }
    EXPECT_TRUE(prompts.shown().empty());

    // A division no press class takes is still reported.
    EXPECT_EQ(lookups->GetPlatePrice(16, false), num::Money());
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, "找不到0开的PS版记录    ");
}

// Varnish by sheet size is priced by the division of the cover spread, half the book's: every
// division the book window offers halves to a row of the factory's by-size table.
TEST_F(FactoryBook, VarnishBySizeForEveryOfferedDivision)
{
    options.set(Opt::VarnishPerArea, "No");
    ASSERT_NO_FATAL_FAILURE(separateBook());
    costRows::AmountContext ctx{f(), state, options, *lookups, prompts};
    bookCost::ReadBookJob(f(), state, "单拼", "胶订", "");
    const struct {
        qint16 kai;
        double price; // 光油 of the row
    } cases[] = {{6, 0.043},   {8, 0.0322},  {16, 0.0161}, {32, 0.0081}, {64, 0.004},  {12, 0.0215}, {24, 0.0107},
                 {48, 0.0054}, {10, 0.0258}, {14, 0.0184}, {18, 0.0143}, {20, 0.0129}, {22, 0.0117}, {28, 0.0092},
                 {30, 0.0086}, {34, 0.0076}, {36, 0.0072}, {40, 0.0064}, {42, 0.0061}, {44, 0.0059}, {50, 0.0052},
                 {54, 0.0048}, {56, 0.0046}, {60, 0.0043}, {66, 0.0039}, {70, 0.0037}, {72, 0.0036}};
    ASSERT_EQ(std::size(cases), bookGeometry::kKaiNumbers.size());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kai);
        state.bookJob.ProductKai = c.kai;
        const costRows::AmountResult r = bookCost::BookFinishAmount(ctx, "封面上光油", "单拼");
        EXPECT_EQ(r.unitPrice, num::Money::fromDouble(c.price));
        EXPECT_FALSE(r.priceMissing);
    }
    EXPECT_TRUE(prompts.shown().empty());

    // A typed 15开 halves to 7.5, which the table has no row for.
    state.bookJob.ProductKai = 15;
    EXPECT_TRUE(bookCost::BookFinishAmount(ctx, "封面上光油", "单拼").unitPrice.isZero());
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, "没有 7.5 开的 上光油 记录,如必要,请在数据库中添加后再继续    ");
}
