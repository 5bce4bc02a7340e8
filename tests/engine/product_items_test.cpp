/*
 * Checks the list of cost items that BuildItemsProduct derives from a filled-in quotation form, as
 * strings of an item name and a category code joined by a bar. A loaded form is first turned into
 * the plainest label job, then a setup changes a few controls, and the whole list is compared,
 * order included. The finish kind comes in as an argument, not from the form. The last test covers
 * a side effect: building the list also resets the start-up fee controls of that form.
 */
#include "engine/product_items.h"
#include "engine_fixtures.h"

#include <functional>
#include <gtest/gtest.h>

using namespace tarvex;
using namespace tarvex::testing;

namespace {

// The case table leaves these four out and the comparison appends them, so a changed tail needs an
// edit here and in the nine-item test, which spells them out.
const QStringList kClosing{"管理费|CL", "其它|CL", "其它|YS", "其它|GJ"};

// The plainest label job: nothing optional chosen.
void labelJob(QuoteForm& f)
{
    // A case's own setup runs after this, so it can replace any of the three texts. Both combos
    // stand at 不计 so that no design or proofing fee comes before the paper.
    f.StrComYStype.setText("标签广告类");
    f.StrComYJ[JobCombo::Prepress].setText("不计");
    f.StrComYJ[JobCombo::Proofing].setText("不计");
}

} // namespace

TEST(BuildItemsProduct, ThePlainestLabelJobHasExactlyNineItems)
{
    LoadedForm lf;
    labelJob(lf.form);
    EXPECT_EQ(jobLists::BuildItemsProduct(lf.form, lf.options, ""),
              (QStringList{"纸张|CL", "菲林片|BC", "PS  版|BC", "印刷|YS", "切成品|YS", "管理费|CL", "其它|CL",
                           "其它|YS", "其它|GJ"}));
}

TEST(BuildItemsProduct, ItemsFollowTheJobInTheirFixedOrder)
{
    struct Case {
        const char* what;
        std::function<void(QuoteForm&)> setup;
        QString finishKind;
        QStringList expected; // before the four closing items
        OptionArray options = optionsWith();
    };
    // Lists are compared in full, so an item that should be absent is checked as well: the spot
    // count "1a" must give the same list as a job without spot colours.
    const std::vector<Case> cases = {
        {"design and production",
         [](QuoteForm& f) { f.StrComYJ[JobCombo::Prepress].setText("设计制作"); },
         "",
         {"设计费|YQ", "制作费|YQ", "纸张|CL", "菲林片|BC", "PS  版|BC", "印刷|YS", "切成品|YS"}},
        {"design only",
         [](QuoteForm& f) { f.StrComYJ[JobCombo::Prepress].setText("仅设计"); },
         "",
         {"设计费|YQ", "纸张|CL", "菲林片|BC", "PS  版|BC", "印刷|YS", "切成品|YS"}},
        {"typesetting",
         [](QuoteForm& f) { f.StrComYJ[JobCombo::Prepress].setText("文字稿排版"); },
         "",
         {"文字稿排版|YQ", "纸张|CL", "菲林片|BC", "PS  版|BC", "印刷|YS", "切成品|YS"}},
        {"spot proof",
         [](QuoteForm& f) { f.StrComYJ[JobCombo::Proofing].setText("印刷打样(专色)"); },
         "",
         {"打样费|YQ", "纸张|CL", "菲林片|BC", "PS  版|BC", "印刷|YS", "切成品|YS"}},
        {"CTP, cutting charged, spot colours",
         [](QuoteForm& f) {
             // CTP puts the single item CTP版 in place of film and PS plate. Charged cutting goes
             // before the printing, the spot colour run after it.
             f.CheCTP.setValue(1);
             f.strTxtYS[JobRow::SpotColours].setText("1");
         },
         "",
         {"纸张|CL", "CTP版|BC", "开料|YS", "印刷|YS", "专色印|YS", "切成品|YS"},
         optionsWith({{Opt::CuttingFree, "No"}})},
        {"spot count that is no number",
         [](QuoteForm& f) { f.strTxtYS[JobRow::SpotColours].setText("1a"); },
         "",
         {"纸张|CL", "菲林片|BC", "PS  版|BC", "印刷|YS", "切成品|YS"}},
        {"backing, film and foil",
         [](QuoteForm& f) {
             // Each of the three materials brings its own work item right behind it, and foil also
             // brings its forme 烫金版 between the two.
             f.StrComCL[Material::Backing].setText("瓦楞纸");
             f.StrComCL[Material::Film].setText("光膜");
             f.StrComCL[Material::Foil].setText("金色");
         },
         "",
         {"纸张|CL", "菲林片|BC", "PS  版|BC", "印刷|YS", "背纸|CL", "裱背纸|GJ", "覆盖膜|CL", "覆膜|GJ", "电化铝|CL",
          "烫金版|BC", "烫金|GJ", "切成品|YS"}},
        {"empty backing box is no backing",
         [](QuoteForm& f) { f.StrComCL[Material::Backing].setText(""); },
         "",
         {"纸张|CL", "菲林片|BC", "PS  版|BC", "印刷|YS", "切成品|YS"}},
        {"embossing without area",
         [](QuoteForm& f) {
             // The switch alone yields the work item 压凸. The forme 压凸版 depends on the area, and
             // neither "0" nor an empty box counts as one.
             f.strCheYT.setValue(1);
             f.strTxtYT.setText("0");
         },
         "",
         {"纸张|CL", "菲林片|BC", "PS  版|BC", "印刷|YS", "压凸|GJ", "切成品|YS"}},
        {"embossing with an empty area",
         [](QuoteForm& f) { f.strCheYT.setValue(1); },
         "",
         {"纸张|CL", "菲林片|BC", "PS  版|BC", "印刷|YS", "压凸|GJ", "切成品|YS"}},
        {"embossing with area 12",
         [](QuoteForm& f) {
             // A positive area puts the forme before the work. 浮雕 and 压纹 below have the reverse
             // order and get their forme without any area.
             f.strCheYT.setValue(1);
             f.strTxtYT.setText("12");
         },
         "",
         {"纸张|CL", "菲林片|BC", "PS  版|BC", "印刷|YS", "压凸版|BC", "压凸|GJ", "切成品|YS"}},
        {"relief",
         [](QuoteForm&) {},
         "浮雕",
         {"纸张|CL", "菲林片|BC", "PS  版|BC", "印刷|YS", "浮雕|GJ", "浮雕版|BC", "切成品|YS"}},
        {"texture",
         [](QuoteForm&) {},
         "压纹",
         {"纸张|CL", "菲林片|BC", "PS  版|BC", "印刷|YS", "压纹|GJ", "压纹版|BC", "切成品|YS"}},
        {"polish has no forme",
         [](QuoteForm&) {},
         "磨光",
         {"纸张|CL", "菲林片|BC", "PS  版|BC", "印刷|YS", "磨光|GJ", "切成品|YS"}},
        {"spot UV",
         [](QuoteForm&) {},
         "局部UV",
         {"纸张|CL", "菲林片|BC", "PS  版|BC", "印刷|YS", "局部UV|GJ", "切成品|YS"}},
        {"die-cut label",
         [](QuoteForm& f) { f.strChe[FinishSwitch::DieCutting].setValue(1); },
         "",
         {"纸张|CL", "菲林片|BC", "PS  版|BC", "印刷|YS", "钢刀版|BC", "模切|GJ", "切成品|YS"}},
        {"gift bag: die-cutting is priced with the gluing",
         [](QuoteForm& f) {
             // The forme 钢刀版 stays, but neither 模切 nor the trimming item 切成品 may appear beside
             // 粘礼品袋.
             f.StrComYStype.setText("礼品袋");
             f.strChe[FinishSwitch::DieCutting].setValue(1);
         },
         "",
         {"纸张|CL", "菲林片|BC", "PS  版|BC", "印刷|YS", "钢刀版|BC", "粘礼品袋|GJ"}},
        {"wine box",
         [](QuoteForm& f) {
             // Unlike the gift bag, a wine box keeps 模切 as an item of its own before the gluing;
             // 切成品 is dropped here too.
             f.StrComYStype.setText("包装(酒盒)");
             f.strChe[FinishSwitch::DieCutting].setValue(1);
         },
         "",
         {"纸张|CL", "菲林片|BC", "PS  版|BC", "印刷|YS", "钢刀版|BC", "模切|GJ", "粘盒|GJ"}},
        {"plain box",
         [](QuoteForm& f) { f.StrComYStype.setText("包装(复杂)"); },
         "",
         {"纸张|CL", "菲林片|BC", "PS  版|BC", "印刷|YS", "粘盒|GJ"}},
        {"book type trims",
         [](QuoteForm& f) { f.StrComYStype.setText("书版"); },
         "",
         {"纸张|CL", "菲林片|BC", "PS  版|BC", "印刷|YS", "切成品|YS"}},
    };
    for (const Case& c : cases) {
        // A fresh form per case keeps switches set by one setup from leaking into the next.
        LoadedForm lf(c.options);
        labelJob(lf.form);
        c.setup(lf.form);
        EXPECT_EQ(jobLists::BuildItemsProduct(lf.form, lf.options, c.finishKind), c.expected + kClosing) << c.what;
    }
}

TEST(BuildItemsProduct, EveryProofOtherThanNoneAddsOneProofItem)
{
    for (const char* proof : {"印刷打样", "印刷打样(专色)", "数码打样", "喷墨打样"}) {
        LoadedForm lf;
        labelJob(lf.form);
        lf.form.StrComYJ[JobCombo::Proofing].setText(proof);
        const QStringList items = jobLists::BuildItemsProduct(lf.form, lf.options, "");
        EXPECT_EQ(items.count("打样费|YQ"), 1) << proof;
        // With prepress at 不计 nothing precedes the proof, so it must be the first item, ahead of
        // the paper.
        EXPECT_EQ(items.first(), "打样费|YQ") << proof;
    }
}

TEST(BuildItemsProduct, PutsTheStartUpFeeGroupBackToOneRow)
{
    LoadedForm lf;
    RecordingObserver rec;
    lf.form.setObserver(&rec);
    // As a separate book left it.
    lf.form.picFmKF.setHeight(1065);
    lf.form.CheYSopen.setCaption("内页开机费");
    // The two setters above were recorded as well. Without this the checks on the observer would
    // pass even if building the list changed nothing.
    rec.changes.clear();

    jobLists::BuildItemsProduct(lf.form, lf.options, "");
    EXPECT_EQ(lf.form.picFmKF.height(), 360);
    EXPECT_EQ(lf.form.CheYSopen.caption(), "印刷开机费");
    // The reset has to go through the setters, since a window learns of the new height and caption
    // from these notifications.
    EXPECT_TRUE(rec.saw("picFmKF", ControlProperty::Height));
    EXPECT_TRUE(rec.saw("CheYSopen", ControlProperty::Caption));
}
