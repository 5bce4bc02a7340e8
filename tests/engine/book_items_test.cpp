/*
 * Checks which cost rows a book job gets and in what order, each row written as a name, a bar and
 * a group code such as CL or YS. A test puts the fixture's form into one of two states, a book
 * imposed together or a cover apart from its inner pages, then changes options, form boxes or
 * hand-over strings and compares what build() returns. Form, options and hand-over strings are
 * shared by the calls within a test, so a second build() also sees the earlier changes. One test
 * looks at the form instead, because building the list also lays out the start-up fee group.
 */
#include "book_fixture.h"
#include "engine/book_items.h"

#include <functional>

using namespace tarvex;
using namespace tarvex::testing;

namespace {

// The full lists compared here end with these four rows. Only one of them is in group YS and none
// is in BC or YQ, which matters where a test filters by group and counts.
const QStringList kClosing{"管理费|CL", "其它|CL", "其它|YS", "其它|GJ"};

// Shares its name with the function under test, so the call inside has to be qualified with
// jobLists. A test that calls neither mixedBook() nor separateBook() works on a cover apart from
// its inner pages.
struct BuildItemsBook : BookJobFixture {
    QStringList build(const QString& finishKind = "")
    {
        // Whether the book is imposed together is worked out from the form text at each call, so
        // switching the book between two builds is enough to change the list.
        return jobLists::BuildItemsBook(f, lf.options, handOver, finishKind, f.BookImpositionText == "混拼",
                                        f.BookProofText);
    }
};

} // namespace

// Apart, paper, printing, films and plates each split in two while binding stays one row. Paper
// and printing name the inner pages first, films and plates the cover first. The two spaces in the
// plate row of a book imposed together are part of its name.
TEST_F(BuildItemsBook, ThePlainestBooks)
{
    mixedBook();
    EXPECT_EQ(build(), QStringList({"纸张|CL", "印刷|YS", "菲林片|BC", "PS  版|BC", "装订|GJ"}) + kClosing);
    separateBook();
    EXPECT_EQ(build(), QStringList({"内芯纸张|CL", "封面纸张|CL", "内芯印刷|YS", "封面印刷|YS", "封面菲林|BC",
                                    "内芯菲林|BC", "封面PS版|BC", "内芯PS版|BC", "装订|GJ"}) +
                           kClosing);
}

TEST_F(BuildItemsBook, EverythingABookCanHaveInItsOrder)
{
    lf.options.set(Opt::CuttingFree, "No");
    f.StrComYJ[JobCombo::Prepress].setText("设计制作");
    f.StrComYJ[JobCombo::Proofing].setText("数码打样");
    f.BookProofText = "全部打样";
    // The cover's back and a 16-page section are in one colour, which brings the single-colour
    // proof row in beside the full proof.
    handOver.BookSummary = "单拼@2000@16@正度@96@2@4@4@4:4:1:0?80:4:0/16:1:0@0?0@?@No";
    handOver.BookCoverResult = "1000@2@4@4@8@4@2";         // half of it spot colours
    handOver.BookExtraPlateResult = "4@250@0.5@2@4@2@4@4"; // all of it spot colours
    f.StrComCL[Material::Film].setText("光膜");
    f.StrComCL[Material::Foil].setText("金色");
    f.strCheYT.setValue(1);
    f.strTxtYT.setText("10");
    f.strChe[FinishSwitch::DieCutting].setValue(1);
    EXPECT_EQ(build("上光油"),
              QStringList({"设计费|YQ",   "制作费|YQ",     "全部打样|YQ", "单色页打样|YQ", "内芯纸张|CL", "封面纸张|CL",
                           "内芯开料|YS", "封面开料|YS",   "内芯印刷|YS", "封面印刷|YS",   "封面专色|YS", "封面菲林|BC",
                           "内芯菲林|BC", "封面PS版|BC",   "内芯PS版|BC", "另版菲林|BC",   "另版PS版|BC", "另版专色|YS",
                           "覆盖膜|CL",   "封面覆膜|GJ",   "电化铝|CL",   "烫金版|BC",     "封面烫金|GJ", "压凸版|BC",
                           "封面压凸|GJ", "封面上光油|GJ", "钢刀版|BC",   "模切|GJ",       "装订|GJ"}) +
                  kClosing);
}

TEST_F(BuildItemsBook, SpotColoursOfEachPart)
{
    // A part has a plain printing row only while colour impressions remain once the spot colours
    // are taken off. In a cover or inner string these are the fifth and the last field: 8 and 8
    // leave only the spot row, 48 and 12 give both rows. In the extra plate's string they are the
    // fourth and the sixth: 2 and 0.5 give both.
    struct Case {
        const char* what;
        bool mixed;
        std::function<void(BookHandOver&)> setup;
        QStringList printing; // the YS items
    };
    const std::vector<Case> cases = {
        {"a cover all in spot colours",
         false,
         [](BookHandOver& h) { h.BookCoverResult = "1000@2@4@4@8@4@8"; },
         {"内芯印刷|YS", "封面专色|YS"}},
        {"inner pages partly in spot colours",
         false,
         [](BookHandOver& h) { h.BookInnerResult = "6000@12@0@32@48@32@12"; },
         {"内芯印刷|YS", "内芯专色|YS", "封面印刷|YS"}},
        {"a book imposed together",
         true,
         [](BookHandOver& h) { h.BookInnerResult = "3000@6@0@16@24@16@6"; },
         {"印刷|YS", "专色印|YS"}},
        // The extra plate's spot colours have a row of their own, never a second "专色印".
        {"an extra plate with spot colours, together",
         true,
         [](BookHandOver& h) {
             h.BookInnerResult = "3000@6@0@16@24@16@6";
             h.BookExtraPlateResult = "4@250@0.5@2@4@0.5@4@4";
         },
         {"印刷|YS", "专色印|YS", "另版印刷|YS", "另版专色|YS"}},
        {"an extra plate without spot colours",
         false,
         [](BookHandOver& h) { h.BookExtraPlateResult = "4@250@0.5@2@4@0@4@4"; },
         {"内芯印刷|YS", "封面印刷|YS", "另版印刷|YS"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The book is set up afresh for each case and the case's own strings go in afterwards, so
        // nothing carries over from the case before.
        c.mixed ? mixedBook() : separateBook();
        c.setup(handOver);
        EXPECT_EQ(build().filter("|YS").mid(0, c.printing.size()), c.printing);
        // The comparison above looks only at the first rows, so a surplus printing row behind them
        // would pass without this count.
        EXPECT_EQ(build().filter("|YS").size(), c.printing.size() + 1); // and "其它"
    }
}

// An option ending in (单色) gives a row without that ending and no separate single-colour row.
// Without it, the single-colour row appears only if the proof chosen leaves in one-colour pages:
// the inner pages here are in four colours, so proofing them alone adds none.
TEST_F(BuildItemsBook, ProofItems)
{
    struct Case {
        const char* proofOption;
        const char* definition;
        QStringList expected;
    } cases[] = {
        // "4:1:0" is a cover in one colour on its front: two single-colour pages.
        {"全部打样(单色)", "4:1:0?96:4:0", {"全部打样|YQ"}},
        {"全部打样", "4:1:0?96:4:0", {"全部打样|YQ", "单色页打样|YQ"}},
        {"内页打样", "4:1:0?96:4:0", {"内页打样|YQ"}},
        {"封面打样(单色)", "4:1:0?96:4:0", {"封面打样|YQ"}},
        {"", "4:1:0?96:4:0", {"单色页打样|YQ"}},
        {"", "4:4:0?96:4:0", {}},
    };
    f.StrComYJ[JobCombo::Proofing].setText("喷墨打样");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proofOption);
        f.BookProofText = c.proofOption;
        // The page definition is the ninth field between the @ signs; the other fields stay the
        // same in all cases.
        handOver.BookSummary = QString("单拼@2000@16@正度@96@2@4@4@%1@0?0@?@No").arg(c.definition);
        EXPECT_EQ(build().filter("|YQ"), c.expected);
    }
    // With this kind of proofing no proof row is made, even though a full proof is still chosen.
    f.StrComYJ[JobCombo::Proofing].setText("不计");
    f.BookProofText = "全部打样";
    EXPECT_TRUE(build().filter("|YQ").isEmpty());
}

TEST_F(BuildItemsBook, FinishesPlatesAndDieCutting)
{
    f.strChe[FinishSwitch::DieCutting].setValue(1);
    // Eight rows come first: two each for paper, printing, films and plates. The texture's plate
    // follows its finishing row, whereas a foil plate stands before its own.
    EXPECT_EQ(build("压纹").mid(8, 4), QStringList({"封面压纹|GJ", "压纹版|BC", "钢刀版|BC", "模切|GJ"}));
    mixedBook();
    f.strChe[FinishSwitch::DieCutting].setValue(1);
    // Together only four rows come first, and the finishing row loses its cover prefix.
    EXPECT_EQ(build("浮雕").mid(4, 2), QStringList({"浮雕|GJ", "浮雕版|BC"}));

    // Plates made computer-to-plate: no films, and the extra plate's single item ends without 版.
    separateBook();
    f.CheCTP.setValue(1);
    handOver.BookExtraPlateResult = "4@250@0.5@2@4@0@4@4";
    EXPECT_EQ(build().filter("|BC"), QStringList({"封面CTP版|BC", "内芯CTP版|BC", "另版CTP|BC"}));
    mixedBook();
    f.CheCTP.setValue(1);
    EXPECT_EQ(build().filter("|BC"), QStringList({"CTP版|BC"}));
}

TEST_F(BuildItemsBook, CuttingWhenCharged)
{
    // Cutting rows exist only when cutting is not free. They stand between paper and printing, so
    // they would shift the positions other tests rely on.
    lf.options.set(Opt::CuttingFree, "No");
    EXPECT_EQ(build().mid(0, 4), QStringList({"内芯纸张|CL", "封面纸张|CL", "内芯开料|YS", "封面开料|YS"}));
    mixedBook();
    EXPECT_EQ(build().mid(0, 3), QStringList({"纸张|CL", "开料|YS", "印刷|YS"}));
}

TEST_F(BuildItemsBook, StartUpFeeGroupOfEachBook)
{
    RecordingObserver observer;
    // The observer is a local and dies before the fixture's form, so it has to be taken off again
    // at the end of the test.
    f.setObserver(&observer);

    // Scheme B, cover apart: the cover's fee moves up into the place of the plate sets.
    lf.options.set(Opt::PrintScheme, "B");
    build();
    EXPECT_EQ(f.picFmKF.height(), 705);
    EXPECT_FALSE(f.Label10[StartupGroup::Product].isVisible());
    EXPECT_FALSE(f.TxtYSopen[StartupRow::SetUps].isVisible());
    EXPECT_EQ(f.CheYSopenF.top(), 465);
    EXPECT_EQ(f.TxtYSopenF[StartupRow::Fee].top(), 450);
    EXPECT_TRUE(observer.saw("picFmKF", ControlProperty::Height));

    // Scheme A after it: every row back in its place, plate sets shown.
    lf.options.set(Opt::PrintScheme, "A");
    // Built on the same form that scheme B has just rearranged: rows that were moved or hidden
    // must come back, with both tops 405 lower than under B.
    build();
    EXPECT_EQ(f.picFmKF.height(), 1065);
    EXPECT_TRUE(f.Label10[StartupGroup::Product].isVisible());
    EXPECT_TRUE(f.TxtYSopen[StartupRow::SetUps].isVisible());
    EXPECT_EQ(f.CheYSopenF.top(), 870);
    EXPECT_EQ(f.TxtYSopenF[StartupRow::Fee].top(), 855);

    mixedBook();
    build();
    // Scheme A is still set here, so a book imposed together gets the lower group that a cover
    // apart has only under B.
    EXPECT_EQ(f.picFmKF.height(), 705);
    lf.options.set(Opt::PrintScheme, "C");
    build();
    EXPECT_EQ(f.picFmKF.height(), 360);
    f.setObserver(nullptr);
}

TEST_F(BuildItemsBook, ADamagedHandOverStopsTheList)
{
    handOver.BookCoverResult = "";
    EXPECT_EQ(errorKindOf([&] { build(); }), OperationError::Kind::Input);
    // Restores the cover string emptied above, so that the extra plate is the only damage left.
    separateBook();
    // Three fields are what a hand-over holds for an extra plate with paper but no plates yet. The
    // list needs all eight.
    handOver.BookExtraPlateResult = "4@250@0.5";
    EXPECT_EQ(errorKindOf([&] { build(); }), OperationError::Kind::Input);
}
