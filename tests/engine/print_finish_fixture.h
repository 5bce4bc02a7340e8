#pragma once

#include "engine/amount_context.h"
#include "engine/job_record.h"
#include "engine/print_finish_amounts.h"
#include "engine_fixtures.h"
#include "fake_price_lookups.h"
#include "platform/errors.h"
#include "pricing/paper_sheets.h"
#include "support/error_kind.h"
#include "support/scripted_services.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>

namespace tarvex::testing {

// A read job for the printing and finishing rows: 10000 pieces, 4 + 0 colours, 16 up on a
// 4开 sheet of 1092*787 (sheet area 0.2149 m2) at 250 g, 3 % spoilage, no backing, on a
// 对开 four-colour press. That gives 161 full sheets, 0.644 thousand printing sheets and
// 2.58 thousand colour impressions.
struct PrintFinishFixture : ::testing::Test {
    PrintFinishFixture()
    {
        useOptions({});
        f.strTxtYS[JobRow::Quantity].setText("10000");
        f.strTxtYS[JobRow::FrontColours].setText("4");
        f.strTxtYS[JobRow::BackColours].setText("0");
        f.strTxtYS[JobRow::SpotColours].setText("0");
        f.strTxtYSpS[SheetRow::Division].setText("4");
        f.strTxtYSpS[SheetRow::Ups].setText("16");
        f.StrSeetGG[SheetSize::Paper].setText("1092*787");
        f.strTxtSeet[PaperRow::Weight].setText("250");
        f.strTxtSeet[PaperRow::Spoilage].setText("3");
        f.StrComCL[Material::Paper].setText("白卡纸");
        f.StrComCL[Material::Backing].setText("无");
        f.StrComYJ[JobCombo::PressSize].setText("对开机");
        f.StrComYJ[JobCombo::PressColours].setText("四色机");
        f.LabZs[Coverage::Product].setCaption("3/4面积以下");
        read();
    }

    // The rules of a typical shop (scheme B, threshold in thousands of printing sheets,
    // cutting charged, everything priced per square metre) with some fields overridden.
    void useOptions(std::initializer_list<std::pair<Opt, QString>> fields)
    {
        lf.options = optionsWith({{Opt::LaminationPerArea, "yes"},
                                  {Opt::TexturePerArea, "yes"},
                                  {Opt::VarnishPerArea, "yes"},
                                  {Opt::MachineGluing, "yes"},
                                  {Opt::PrintScheme, "B"},
                                  {Opt::StartupUnit, "QyZ"},
                                  {Opt::FoilPerArea, "yes"},
                                  {Opt::CuttingFree, "No"}});
        for (const auto& [slot, value] : fields)
            lf.options.set(slot, value);
    }

    void read(const QString& mode = "标准")
    {
        JobSheetCounts counts;
        productCost::ReadJob(f, state, counts, mode);
    }

    costRows::AmountResult price(const QString& item) { return productCost::PrintAndFinishAmount(ctx, item); }

    ProductJob& job() { return state.productJob; }

    LoadedForm lf;
    QuoteForm& f = lf.form;
    EngineState state;
    FakePriceLookups lookups;
    ScriptedPrompts prompts;
    costRows::AmountContext ctx{f, state, lf.options, lookups, prompts};
};

} // namespace tarvex::testing
