/*
 * Checks the refusals and questions that come before a quote is worked out, for a single product,
 * for a book and for one box as it is typed. The check functions return true when the work must
 * stop; a refusal shows one message box and, where a box can be corrected, asks for the focus on
 * it, and expectRefusal compares all of that together. The fixtures and sample jobs start from
 * input that passes, so the changed field accounts for the refusal. Checks stop at the first fault
 * they meet, and several tests pin that order. Shown prompts and the focus request outlast a
 * check, so tests that check twice clear them in between.
 */
#include "engine/input_checks.h"
#include "engine/product_pricing.h"
#include "engine_fixtures.h"
#include "fake_price_lookups.h"
#include "sample_book.h"
#include "support/scripted_services.h"

#include <functional>
#include <gtest/gtest.h>

using namespace tarvex;
using namespace tarvex::testing;
using inputChecks::CheckBookInput;
using inputChecks::CheckNumericText;
using inputChecks::CheckProductInput;

namespace {

// A single product that passes every check.
struct ProductFixture : ::testing::Test {
    // Only the paper's kind, size and weight have to be added. Division, ups, quantity and colours
    // come from LoadedForm, which already fills them with values that pass.
    ProductFixture()
    {
        f.StrComCL[Material::Paper].setText("白卡纸");
        f.StrSeetGG[SheetSize::Paper].setText("1092*787");
        f.strTxtSeet[PaperRow::Weight].setText("250");
    }
    // True means that the job is stopped, so a passing job is an EXPECT_FALSE. The finish kind is
    // the name of the chosen surface finish and is handed over separately, not read from the form.
    bool check(const QString& finishKind = "") { return CheckProductInput(f, lf.options, prompts, finishKind); }

    // The reference below points into this member, so it has to be declared first.
    LoadedForm lf;
    QuoteForm& f = lf.form;
    ScriptedPrompts prompts;
};

// What one refusal must look like: the message box and the control that is to get the focus.
struct Refusal {
    QString text;
    QString title;
    PromptIcon icon;
    QString focusName; // empty: the focus is not moved
    // Stays -1 for a control that does not belong to an array, such as StrComGy or strTxtYT.
    int focusIndex = -1;
};

// Compares a refusal as a whole. The caller must hand over prompts and a focus request that hold
// nothing from an earlier check: a single message is allowed, and a refusal without a focus name
// demands that no focus was asked for.
void expectRefusal(bool stopped, const ScriptedPrompts& prompts, const QuoteForm& f, const Refusal& r, const char* what)
{
    SCOPED_TRACE(what);
    EXPECT_TRUE(stopped);
    // An assertion, because last() below needs a prompt to read. A second message would mean that
    // the check went on after its first refusal.
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, r.text);
    EXPECT_EQ(prompts.last().title, r.title);
    EXPECT_EQ(prompts.last().icon, r.icon);
    EXPECT_EQ(prompts.last().buttons, PromptButtons::Ok);
    if (r.focusName.isEmpty()) {
        EXPECT_FALSE(f.focusRequest().has_value());
    } else {
        ASSERT_TRUE(f.focusRequest().has_value());
        EXPECT_EQ(f.focusRequest()->name, r.focusName);
        EXPECT_EQ(f.focusRequest()->index, r.focusIndex);
        // The whole text is selected, so that the next key typed replaces it.
        EXPECT_TRUE(f.focusRequest()->selectAll);
    }
}

const QString kCheck = "输入检查";
const QString kNotice = "提示";

} // namespace

// This check runs while a figure is being typed, so it has to let through texts that are not
// figures yet but can still become one, such as "10," or ".". It returns true on a refusal.
TEST(CheckNumericText, TakesAClerksFigureOnItsWayAndRefusesAnythingElseLeavingItSelected)
{
    QuoteForm f;
    ScriptedPrompts prompts;
    FormControl& box = f.strTxtYS[JobRow::Quantity];
    // "10,000" typed key by key passes every key: "10," is on its way to a group of thousands.
    for (const char* ok : {"", "12", "12.5", " 7 ", "1", "10", "10,", "10,0", "10,00", "10,000", "１０，０００", "."}) {
        box.setText(ok);
        EXPECT_FALSE(CheckNumericText(box, prompts)) << ok;
    }
    EXPECT_TRUE(prompts.shown().empty());

    // "1,0000" has run past a group of three digits and "0,350" opens its groups with a 0, so
    // neither is the start of a grouped figure. "5%" is refused here because this call does not
    // say that the box takes a percent sign.
    for (const char* refused : {"12a", "-3", "1e3", "1个", "1,0000", "0,350", "+5", "5%"}) {
        prompts.clear();
        f.clearFocusRequest();
        box.setText(refused);
        EXPECT_TRUE(CheckNumericText(box, prompts)) << refused;
        expectRefusal(true, prompts, f, {"非法字符,请重新输入    ", "输入", PromptIcon::Critical, "strTxtYS", 0},
                      refused);
        // The refused text stays in the box, selected, and is not put back to an earlier one as
        // TakeTypedFigure does.
        EXPECT_EQ(box.text(), refused);
    }

    // A spoilage takes its percent sign after the figure.
    FormControl& spoilage = f.strTxtSeet[PaperRow::Spoilage];
    prompts.clear();
    for (const char* ok : {"5%", "2.5 %", "5％", "3"}) {
        spoilage.setText(ok);
        // The percent sign is accepted because the caller names the kind of box; the check does
        // not find that out from the control.
        EXPECT_FALSE(CheckNumericText(spoilage, prompts, inputChecks::TypedBox::Percent)) << ok;
    }
    EXPECT_TRUE(prompts.shown().empty());
    // The sign has to follow the figure, so one in front is refused even in a percent box.
    spoilage.setText("%5");
    EXPECT_TRUE(CheckNumericText(spoilage, prompts, inputChecks::TypedBox::Percent));
}

// The other tests of this fixture rest on this one: if the starting job were refused, they could
// not tell their own fault from that one.
TEST_F(ProductFixture, ACompleteJobPasses)
{
    EXPECT_FALSE(check());
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(ProductFixture, UnchosenPressColoursStopBeforeAnythingElse)
{
    // Three faults are set at once: no press colours, no quantity and no paper. Just the message
    // about the colours may appear, which shows that this step comes first and ends the check.
    f.StrComYJ[JobCombo::PressColours].setText("未选择");
    f.strTxtYS[JobRow::Quantity].setText("");
    f.StrComCL[Material::Paper].setText("无");
    expectRefusal(check(), prompts, f, {"请在界面左侧选择印机色数    ", kNotice, PromptIcon::Exclamation, ""},
                  "colours");
}

// The check writes to the form: empty back and spot colours are filled in with "0" and do not stop
// the job, unlike empty front colours.
TEST_F(ProductFixture, EmptyBackAndSpotColoursBecomeZero)
{
    f.strTxtYS[JobRow::BackColours].setText("");
    f.strTxtYS[JobRow::SpotColours].setText("");
    EXPECT_FALSE(check());
    EXPECT_EQ(f.strTxtYS[JobRow::BackColours].text(), "0");
    EXPECT_EQ(f.strTxtYS[JobRow::SpotColours].text(), "0");
}

// Each case spoils a job that would pass and expects the matching message. Where a later step is
// meant, the setup also fills what the earlier steps ask for, since the first fault found ends the
// check.
TEST(CheckProductInput, EachMissingInputStopsWithItsMessage)
{
    struct Case {
        const char* what;
        std::function<void(QuoteForm&)> setup;
        Refusal refusal;
        QString finishKind = "";
    };
    const std::vector<Case> cases = {
        {"division",
         [](QuoteForm& f) { f.strTxtYSpS[SheetRow::Division].setText("0"); },
         {"印张开幅不能为0或空    ", kCheck, PromptIcon::Critical, "strTxtYSpS", 0}},
        {"ups",
         [](QuoteForm& f) { f.strTxtYSpS[SheetRow::Ups].setText(""); },
         {"拼数不能为0或空    ", kCheck, PromptIcon::Critical, "strTxtYSpS", 2}},
        {"ups no figure",
         [](QuoteForm& f) { f.strTxtYSpS[SheetRow::Ups].setText("x"); },
         {"拼数“x”不是有效的数字    ", kCheck, PromptIcon::Critical, "strTxtYSpS", 2}},
        {"custom height",
         [](QuoteForm& f) {
             // With this caption the sheet is given by its size: the division box holds the width,
             // 546, and the height box beside it must be filled too.
             f.labSelKF.setCaption("自定");
             f.strTxtYSpS[SheetRow::Division].setText("546");
             f.strTxtYSpS[SheetRow::CustomHeight].setText("");
         },
         {"割纸尺寸不能有0或空    ", kCheck, PromptIcon::Critical, "strTxtYSpS", 1}},
        {"quantity",
         [](QuoteForm& f) { f.strTxtYS[JobRow::Quantity].setText(""); },
         {"印刷数量不能为0或空    ", kCheck, PromptIcon::Critical, "strTxtYS", 0}},
        {"front colours",
         [](QuoteForm& f) { f.strTxtYS[JobRow::FrontColours].setText("0"); },
         {"色数不能为0或空    ", kCheck, PromptIcon::Critical, "strTxtYS", 1}},
        {"finishing without an option",
         [](QuoteForm& f) { f.strChe[FinishSwitch::SurfaceFinishing].setValue(1); },
         {"您选择了纸面处理,请选择一个处理选项!    ", kCheck, PromptIcon::Critical, ""}},
        {"no paper",
         [](QuoteForm& f) { f.StrComCL[Material::Paper].setText("无"); },
         {"没有纸张,所有计算不能继续    ", kCheck, PromptIcon::Critical, ""}},
        {"no paper size",
         [](QuoteForm& f) { f.StrSeetGG[SheetSize::Paper].setText(" 请选择"); },
         {"您还没有确定纸张规格!   ", kCheck, PromptIcon::Critical, ""}},
        {"no paper weight",
         [](QuoteForm& f) { f.strTxtSeet[PaperRow::Weight].setText(""); },
         {"纸张克数不能空     ", kCheck, PromptIcon::Critical, "strTxtSeet", 3}},
        {"no backing size",
         [](QuoteForm& f) { f.StrComCL[Material::Backing].setText("白板纸"); },
         {"您还没有确定背张规格!   ", kCheck, PromptIcon::Critical, ""}},
        {"no backing weight",
         [](QuoteForm& f) {
             // The backing size is filled in because it is asked for before the weight; without it
             // the case above would answer.
             f.StrComCL[Material::Backing].setText("白板纸");
             f.StrSeetGG[SheetSize::Backing].setText("1092*787");
         },
         {"背纸克数不能空     ", kCheck, PromptIcon::Critical, "strTxtBK", 3}},
        {"film without its size",
         [](QuoteForm& f) { f.StrComCL[Material::Film].setText("光膜"); },
         {"覆膜规格不能0,如你数据库没有这个参数,你必须修改数据库    ", kCheck, PromptIcon::Critical, "strTxtFM", 0}},
        {"foil without its area",
         [](QuoteForm& f) { f.StrComCL[Material::Foil].setText("金色"); },
         {"您选择了烫金,请输入单个产品的烫金面积(平方厘米)    ", kCheck, PromptIcon::Critical, "strTxtTJ", 0}},
        {"foil without its record",
         [](QuoteForm& f) {
             // Foil is checked in steps: area, then loss, then price. This case and the next fill
             // one box more each time, and the focus moves on from index 0 to 1 and 2.
             f.StrComCL[Material::Foil].setText("金色");
             f.strTxtTJ[FoilRow::Area].setText("20");
         },
         {"您选择了烫金,请点选一条电化铝记录,以取得它的损耗和单价    ", kCheck, PromptIcon::Critical, "strTxtTJ", 1}},
        {"foil record without its price",
         [](QuoteForm& f) {
             f.StrComCL[Material::Foil].setText("金色");
             f.strTxtTJ[FoilRow::Area].setText("20");
             // The loss alone is not enough. The message is the same as for a missing loss, but
             // the focus goes to the price box.
             f.strTxtTJ[FoilRow::Loss].setText("10");
         },
         {"您选择了烫金,请点选一条电化铝记录,以取得它的损耗和单价    ", kCheck, PromptIcon::Critical, "strTxtTJ", 2}},
        {"spot UV without its area",
         [](QuoteForm& f) {
             // The switch alone would bring the refusal about a missing option. The finish kind
             // handed over with the case says that spot UV was picked, so the area is asked for.
             f.strChe[FinishSwitch::SurfaceFinishing].setValue(1);
             f.StrComGy.setText("");
         },
         {"您选择了局部UV,请输入单个产品的局部UV面积(平方厘米)    ", kCheck, PromptIcon::Critical, "StrComGy", -1},
         "局部UV"},
        {"book type: quantity",
         [](QuoteForm& f) {
             // A job of the type "书版" goes through questions of its own: quantity, product
             // division, pages and then the inner colours. For that type the quantity has its own
             // wording as well.
             f.StrComYStype.setText("书版");
             f.strTxtYS[JobRow::Quantity].setText("0");
         },
         {"请输入印刷数量(本)    ", kCheck, PromptIcon::Critical, "strTxtYS", 0}},
        {"book type: product division",
         [](QuoteForm& f) {
             f.StrComYStype.setText("书版");
             f.strTxtYSpS[SheetRow::Ups].setText("");
         },
         {"请输入产品开幅    ", kCheck, PromptIcon::Critical, "strTxtYSpS", 2}},
        {"book type: pages",
         [](QuoteForm& f) { f.StrComYStype.setText("书版"); },
         {"请输入书版的页码总数    ", kCheck, PromptIcon::Critical, "strTxtNx", 0}},
        {"book type never priced here",
         [](QuoteForm& f) {
             // Even with quantity, division and pages in place the check stops with the request
             // for inner colours, so a book type does not get past this function with these
             // inputs.
             f.StrComYStype.setText("书版");
             f.strTxtNx[InnerRow::Pages].setText("32");
         },
         {"请输入内页的色数    ", kCheck, PromptIcon::Critical, ""}},
    };
    for (const Case& c : cases) {
        // A new form and new prompts for each case, as the setups would otherwise pile up. The
        // next lines fill in the same paper as ProductFixture.
        LoadedForm lf;
        QuoteForm& f = lf.form;
        f.StrComCL[Material::Paper].setText("白卡纸");
        f.StrSeetGG[SheetSize::Paper].setText("1092*787");
        f.strTxtSeet[PaperRow::Weight].setText("250");
        c.setup(f);
        ScriptedPrompts prompts;
        expectRefusal(CheckProductInput(f, lf.options, prompts, c.finishKind), prompts, f, c.refusal, c.what);
    }
}

// Self-adhesive paper and corrugated backing may go without a weight, while the other kinds tried
// in this file are refused for it. A text that is present still has to be a figure.
TEST_F(ProductFixture, WeightMayBeMissingForSelfAdhesivePaperAndCorrugatedBacking)
{
    f.StrComCL[Material::Paper].setText("不干胶纸");
    f.strTxtSeet[PaperRow::Weight].setText("");
    f.StrComCL[Material::Backing].setText("瓦楞纸");
    f.StrSeetGG[SheetSize::Backing].setText("1092*787");
    EXPECT_FALSE(check());
    EXPECT_TRUE(prompts.shown().empty());

    // A weight that may be missing is still no word: each box refused by its name.
    for (const auto& [box, what] : {std::pair{&f.strTxtSeet, "纸张克数"}, std::pair{&f.strTxtBK, "背纸克数"}}) {
        // Both arrays use the same row numbers, so one index serves the paper box and the backing
        // box.
        FormControl& weight = (*box)[PaperRow::Weight];
        weight.setText("abc");
        prompts.clear();
        // The focus request of the previous round would otherwise still be there and could pass
        // for this one's.
        f.clearFocusRequest();
        expectRefusal(check(), prompts, f,
                      {QString::fromUtf8(what) + "“abc”不是有效的数字    ", kCheck, PromptIcon::Critical, weight.name(),
                       int(PaperRow::Weight)},
                      what);
        // Emptied again, because the paper is checked before the backing: an "abc" left there
        // would be refused first and hide the second round's message.
        weight.setText("");
    }
}

TEST_F(ProductFixture, SpotUvWithItsAreaPasses)
{
    f.strChe[FinishSwitch::SurfaceFinishing].setValue(1);
    f.StrComGy.setText("12");
    EXPECT_FALSE(check("局部UV"));
}

// Embossing without an area is a question, not an error: No stops the job and Yes goes on. It is
// asked only when the option says that the embossing forme is not included in the price.
TEST_F(ProductFixture, EmbossingWithoutAreaAsksOnlyWhenMaterialIsSeparate)
{
    f.strCheYT.setValue(1);
    // "0" counts as an area left out, just as an empty box would.
    f.strTxtYT.setText("0");
    const QString question = "您选择了压凸!请输入压凸范围的面积(平方厘米),如不输入将不计算压凸版材料费,要继续吗?    ";

    // Option field 4 "yes": the material is in the labour price, nothing to ask.
    EXPECT_FALSE(check());
    EXPECT_TRUE(prompts.shown().empty());

    lf.options = optionsWith({{Opt::EmbossingFormeIncluded, "No"}});
    prompts.setNextAnswer(PromptAnswer::No);
    // On No the check reports a stop and the focus goes to the area box, ready for the figure.
    EXPECT_TRUE(check());
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, question);
    EXPECT_EQ(prompts.last().title, kCheck);
    EXPECT_EQ(prompts.last().icon, PromptIcon::Question);
    EXPECT_EQ(prompts.last().buttons, PromptButtons::YesNo);
    ASSERT_TRUE(f.focusRequest().has_value());
    EXPECT_EQ(f.focusRequest()->name, "strTxtYT");

    prompts.setNextAnswer(PromptAnswer::Yes);
    EXPECT_FALSE(check());

    // A word is an area mistyped, not one left out: refused, never asked about.
    prompts.clear();
    // The focus request from the answer No is still set, and expectRefusal has to see the one this
    // check makes.
    f.clearFocusRequest();
    f.strTxtYT.setText("abc");
    expectRefusal(check(), prompts, f, {"压凸面积“abc”不是有效的数字    ", kCheck, PromptIcon::Critical, "strTxtYT"},
                  "a word");

    prompts.clear();
    // With an area typed there is nothing to ask, although the option still says "No".
    f.strTxtYT.setText("12");
    EXPECT_FALSE(check());
    EXPECT_TRUE(prompts.shown().empty());
}

// Texture and relief share one box that holds either "整版" or an area in figures. An area that is
// empty or 0 leads to a question, and the answer decides what the box holds afterwards.
TEST_F(ProductFixture, PartialTextureWithoutAreaFallsBackToTheWholeSurfaceOnYes)
{
    f.strChe[FinishSwitch::SurfaceFinishing].setValue(1);
    // Fills the list for texture and selects "整版", which the check accepts without an area.
    jobLists::InitVarnish(f, 0);
    EXPECT_FALSE(check("压纹")); // "整版"
    EXPECT_TRUE(prompts.shown().empty());

    f.StrComGy.setText("12");
    EXPECT_FALSE(check("压纹"));
    EXPECT_TRUE(prompts.shown().empty());

    for (const char* area : {"", "0"}) {
        // Set anew in each round, since Yes in the round before has written "整版" into the box.
        f.StrComGy.setText(area);
        prompts.setNextAnswer(PromptAnswer::Yes);
        EXPECT_FALSE(check("压纹")) << area;
        EXPECT_EQ(prompts.last().text, "您选择了局部压纹! 则必须输入局部面积,如不输入则会按整版压纹计算,继续吗?    ");
        EXPECT_EQ(prompts.last().icon, PromptIcon::Question);
        // Yes changes the form itself, so whatever reads the box later finds the whole surface.
        EXPECT_EQ(f.StrComGy.text(), "整版");
    }

    jobLists::InitVarnish(f, 1);
    f.StrComGy.setText("");
    prompts.setNextAnswer(PromptAnswer::No);
    // On No the box keeps its empty text and gets the focus. The message names the finish that was
    // handed over, here "浮雕" in place of "压纹".
    EXPECT_TRUE(check("浮雕"));
    EXPECT_EQ(prompts.last().text, "您选择了局部浮雕! 则必须输入局部面积,如不输入则会按整版浮雕计算,继续吗?    ");
    EXPECT_EQ(f.StrComGy.text(), "");
    ASSERT_TRUE(f.focusRequest().has_value());
    EXPECT_EQ(f.focusRequest()->name, "StrComGy");
}

// ---------------------------------------------------------------------------------------------
// Books

namespace {

// A separate book ("单拼") that passes every check.
struct BookFixture : ::testing::Test {
    // A book uses the form's rows in its own way: the paper row describes the cover's paper and
    // the backing row the paper of the inner pages. The cover's division is in strTxtFNx and the
    // inner division in strTxtNx.
    BookFixture()
    {
        f.StrComYStype.setText("书版");
        f.strTxtFNx[CoverRow::Pages].setText("4");
        f.strTxtFNx[CoverRow::Division].setText("4");
        f.strTxtNx[InnerRow::Pages].setText("32");
        f.strTxtNx[InnerRow::Division].setText("2");
        f.StrComCL[Material::Paper].setText("白卡纸");
        f.StrSeetGG[SheetSize::Paper].setText("1092*787");
        f.strTxtSeet[PaperRow::Weight].setText("250");
        f.StrComCL[Material::Backing].setText("胶版纸");
        f.StrSeetGG[SheetSize::Backing].setText("1092*787");
        f.strTxtBK[PaperRow::Weight].setText("80");
        f.StrComBook.setText("骑马装");
    }
    // "单拼" prints cover and inner pages on sheets of their own, so both presses and both papers
    // are checked. "混拼" puts them on one sheet, for which the cover's division is the one that
    // counts.
    bool check(const QString& imposition = "单拼", const QString& finishKind = "")
    {
        return CheckBookInput(f, lf.options, prompts, finishKind, imposition);
    }

    LoadedForm lf;
    QuoteForm& f = lf.form;
    ScriptedPrompts prompts;
};

} // namespace

TEST_F(BookFixture, ACompleteBookPasses)
{
    EXPECT_FALSE(check());
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(BookFixture, AMixedBookNeedsAPressAsLargeAsItsSheet)
{
    // A division counts the sheets cut from a full one, so a larger number is a smaller sheet. The
    // "四开机" therefore refuses division 2 and takes 4 and 8.
    f.StrComYJ[JobCombo::PressSize].setText("四开机");
    f.StrComCL[Material::Backing].setText("无"); // the inner paper is not looked at for a mixed book
    f.strTxtFNx[CoverRow::Division].setText("2");
    expectRefusal(check("混拼"), prompts, f,
                  {"印机开幅小于印张开幅,不能印刷,请调整后再继续!    ", kNotice, PromptIcon::Exclamation, ""}, "2");
    for (const char* division : {"4", "8"}) {
        prompts.clear();
        f.strTxtFNx[CoverRow::Division].setText(division);
        EXPECT_FALSE(check("混拼")) << division;
    }
    // No division handed over: the press cannot be judged, so nothing is priced.
    prompts.clear();
    f.strTxtFNx[CoverRow::Division].setText("");
    // Just the stop is checked here, not the message that goes with it.
    EXPECT_TRUE(check("混拼"));
}

// The counterpart of the table for single products, with the imposition as a further input. Apart
// from the changed field each book is complete, and the wording tells cover, inner pages and the
// whole book apart.
TEST(CheckBookInput, EachRefusalHasItsMessage)
{
    struct Case {
        const char* what;
        QString imposition;
        std::function<void(QuoteForm&)> setup;
        Refusal refusal;
        QString finishKind = "";
    };
    const std::vector<Case> cases = {
        {"mixed, no colours",
         "混拼",
         [](QuoteForm& f) { f.StrComYJ[JobCombo::PressColours].setText("未选择"); },
         {"请在界面左侧选择印机色数    ", kNotice, PromptIcon::Exclamation, ""}},
        {"cover press too small",
         "单拼",
         [](QuoteForm& f) {
             // Only the cover's press and division change. The inner press keeps its size, so the
             // message has to name the cover.
             f.StrComYJ[JobCombo::CoverPressSize].setText("四开机");
             f.strTxtFNx[CoverRow::Division].setText("2");
         },
         {"封面印机开幅小于印张开幅,不能印刷,请调整后再继续!    ", kNotice, PromptIcon::Exclamation, ""}},
        {"inner press too small",
         "单拼",
         [](QuoteForm& f) { f.StrComYJ[JobCombo::PressSize].setText("四开机"); },
         {"内页印机开幅小于印张开幅,不能印刷,请调整后再继续!    ", kNotice, PromptIcon::Exclamation, ""}},
        {"both colours unchosen",
         "单拼",
         [](QuoteForm& f) {
             // When both are unchosen, one message names both parts; the user does not get two in
             // a row. The next two cases each leave one of them out.
             f.StrComYJ[JobCombo::PressColours].setText("未选择");
             f.StrComYJ[JobCombo::CoverPressColours].setText("未选择");
         },
         {"请在界面左侧选择封面和内芯的印机色数    ", kNotice, PromptIcon::Exclamation, ""}},
        {"inner colours unchosen",
         "单拼",
         [](QuoteForm& f) { f.StrComYJ[JobCombo::PressColours].setText("未选择"); },
         {"请在界面左侧选择内芯印机色数    ", kNotice, PromptIcon::Exclamation, ""}},
        {"cover colours unchosen",
         "单拼",
         [](QuoteForm& f) { f.StrComYJ[JobCombo::CoverPressColours].setText("未选择"); },
         {"请在界面左侧选择封面印机色数    ", kNotice, PromptIcon::Exclamation, ""}},
        {"hardcover before materials",
         "单拼",
         [](QuoteForm& f) {
             // The missing cover paper is a second fault, set on purpose: the hardcover refusal
             // has to win, which shows that the binding is looked at before the materials.
             f.StrComBook.setText("精装");
             f.StrComCL[Material::Paper].setText("无");
         },
         {"目前不支持精装计算,如您需要可以定制,定制价格优惠    ", kNotice, PromptIcon::Exclamation, ""}},
        {"cover finishing without an option",
         "单拼",
         [](QuoteForm& f) { f.strChe[FinishSwitch::SurfaceFinishing].setValue(1); },
         {"您选择了封面处理,请选择一个处理选项!    ", kCheck, PromptIcon::Critical, ""}},
        {"self-adhesive cover needs its weight",
         "单拼",
         [](QuoteForm& f) {
             // A single product may leave out the weight of self-adhesive paper, but a book may
             // not. An exemption shared by both checks would break this case.
             f.StrComCL[Material::Paper].setText("不干胶纸");
             f.strTxtSeet[PaperRow::Weight].setText("");
         },
         {"纸张克数不能空     ", kCheck, PromptIcon::Critical, "strTxtSeet", 3}},
        {"no inner paper",
         "单拼",
         [](QuoteForm& f) { f.StrComCL[Material::Backing].setText("无"); },
         {"不能没有内页纸张!    ", kNotice, PromptIcon::Critical, ""}},
        {"no inner size",
         "单拼",
         [](QuoteForm& f) { f.StrSeetGG[SheetSize::Backing].setText(""); },
         {"您还没有确定内页纸张规格!   ", kCheck, PromptIcon::Critical, ""}},
        {"no inner weight",
         "单拼",
         [](QuoteForm& f) { f.strTxtBK[PaperRow::Weight].setText("0"); },
         {"内页纸张克数不能空     ", kCheck, PromptIcon::Critical, "strTxtBK", 3}},
        {"foil without area",
         "单拼",
         [](QuoteForm& f) { f.StrComCL[Material::Foil].setText("红色"); },
         {"您选择了烫金,请输入单个产品的烫金面积(平方厘米)    ", kCheck, PromptIcon::Critical, "strTxtTJ", 0}},
        {"no binding",
         "单拼",
         [](QuoteForm& f) { f.StrComBook.setText("无"); },
         {"请选择一个装订类型!    ", kNotice, PromptIcon::Critical, ""}},
        {"paperback without a method",
         "单拼",
         [](QuoteForm& f) { f.StrComBook.setText("简装"); },
         {"您选择了'简装' 但起码还必须选择一种具体装订方法!    ", kNotice, PromptIcon::Critical, ""}},
        {"imitation hardcover without a method",
         "单拼",
         [](QuoteForm& f) { f.StrComBook.setText("假精装"); },
         {"您选择了'假精装' 但起码还必须选择一种具体装订方法!    ", kNotice, PromptIcon::Critical, ""}},
        {"spot UV without its area",
         "单拼",
         [](QuoteForm& f) { f.strChe[FinishSwitch::SurfaceFinishing].setValue(1); },
         {"您选择了局部UV,请输入单个产品的局部UV面积(平方厘米)    ", kCheck, PromptIcon::Critical, "StrComGy", -1},
         "局部UV"},
    };
    for (const Case& c : cases) {
        LoadedForm lf;
        QuoteForm& f = lf.form;
        // The book type and the page counts that BookFixture sets are left out, as no refusal in
        // this table is about them.
        f.strTxtFNx[CoverRow::Division].setText("4");
        f.strTxtNx[InnerRow::Division].setText("2");
        f.StrComCL[Material::Paper].setText("白卡纸");
        f.StrSeetGG[SheetSize::Paper].setText("1092*787");
        f.strTxtSeet[PaperRow::Weight].setText("250");
        f.StrComCL[Material::Backing].setText("胶版纸");
        f.StrSeetGG[SheetSize::Backing].setText("1092*787");
        f.strTxtBK[PaperRow::Weight].setText("80");
        f.StrComBook.setText("骑马装");
        c.setup(f);
        ScriptedPrompts prompts;
        expectRefusal(CheckBookInput(f, lf.options, prompts, c.finishKind, c.imposition), prompts, f, c.refusal,
                      c.what);
    }
}

// "简装" and "假精装" are refused while no method is picked, as the table above shows. Each has its own
// set of options, OptPJZ for the first and OptJJZ for the second, and one pick in the matching set
// is enough.
TEST_F(BookFixture, OneBindingMethodIsEnough)
{
    f.StrComBook.setText("简装");
    f.OptPJZ[BindingMethod::SideStitched].setValue(1);
    EXPECT_FALSE(check());
    f.StrComBook.setText("假精装");
    f.OptJJZ[BindingMethod::ThreadSewn].setValue(1);
    EXPECT_FALSE(check());
}

// ---------------------------------------------------------------------------------------------
// Values below 0 and spot colours beyond the colours printed

namespace {

// A job with one spoiled field and the refusal it must lead to. The finish defaults to the one the
// sample job is checked with, so cases that are not about the finish leave it alone.
struct NegativeCase {
    const char* what;
    std::function<void(QuoteForm&)> setup;
    Refusal refusal;
    QString finishKind = "上光油";
};

// The messages built with this constant end in four blanks, which are part of the text compared.
const QString kTail = "    ";

// The sample packaging job, readied by `prepare`, passes the check; with the case's change it is
// refused before anything is read or priced: no lookup is asked, and nothing divides by a count
// later.
void expectPackagingJobRefused(const NegativeCase& c, const std::function<void(QuoteForm&)>& prepare = {})
{
    SCOPED_TRACE(c.what);
    AmountHarness h;
    samples::fillPackagingJob(h.frm);
    // Runs before the check below, so that a job changed by it is also proved to pass before the
    // case spoils it.
    if (prepare) prepare(h.frm);
    // Guards the meaning of the test: if the sample were refused already, the refusal further down
    // would prove nothing about the changed field. It also has to pass without a prompt, as
    // expectRefusal allows one in total.
    ASSERT_FALSE(CheckProductInput(h.frm, h.lf.options, h.prompts, "上光油")) << "the sample job passes";
    c.setup(h.frm);
    h.frm.clearFocusRequest();
    // Goes through the pricing entry point and not the check alone, so the test shows that pricing
    // itself is held back. An empty result is the refusal.
    const auto rows = productCost::quoteProductJob(h.ctx, c.finishKind);
    expectRefusal(!rows.has_value(), h.prompts, h.frm, c.refusal, c.what);
    EXPECT_TRUE(h.lookups.calls().empty());
}

} // namespace

TEST(NegativeValues, EveryBoxThePackagingJobReadsRefusesANumberBelowZero)
{
    using F = QuoteForm&;
    // Builds the refusal most cases share: the critical icon and the input check's title, with the
    // focus on the box in question.
    const auto field = [](const char* text, const char* name, int index) {
        return Refusal{QString::fromUtf8(text) + kTail, kCheck, PromptIcon::Critical, name, index};
    };
    // There are two wordings. Sizes, counts and weights the job cannot do without must be above 0,
    // while losses, prices, back colours and spot colours may be 0 and are refused only below it.
    const std::vector<NegativeCase> cases = {
        {"division", [](F f) { f.strTxtYSpS[SheetRow::Division].setText("-4"); },
         field("印张开幅必须大于0", "strTxtYSpS", 0)},
        {"ups", [](F f) { f.strTxtYSpS[SheetRow::Ups].setText("-4"); }, field("拼数必须大于0", "strTxtYSpS", 2)},
        {"custom height",
         [](F f) {
             // The width is valid, so the negative height is the one fault and has to be named at
             // index 1.
             f.labSelKF.setCaption("自定");
             f.strTxtYSpS[SheetRow::Division].setText("546");
             f.strTxtYSpS[SheetRow::CustomHeight].setText("-393");
         },
         field("割纸尺寸必须大于0", "strTxtYSpS", 1)},
        {"quantity", [](F f) { f.strTxtYS[JobRow::Quantity].setText("-5"); },
         field("印刷数量必须大于0", "strTxtYS", 0)},
        {"quantity typed full width", [](F f) { f.strTxtYS[JobRow::Quantity].setText("－５"); },
         field("印刷数量必须大于0", "strTxtYS", 0)},
        // A text that is no figure is no quantity at all, whatever its sign.
        {"quantity with a unit", [](F f) { f.strTxtYS[JobRow::Quantity].setText("-5个"); },
         field("印刷数量“-5个”不是有效的数字", "strTxtYS", 0)},
        {"front colours", [](F f) { f.strTxtYS[JobRow::FrontColours].setText("-4"); },
         field("色数必须大于0", "strTxtYS", 1)},
        {"back colours", [](F f) { f.strTxtYS[JobRow::BackColours].setText("-1"); },
         field("反面色数不能为负数", "strTxtYS", 2)},
        {"spot colours", [](F f) { f.strTxtYS[JobRow::SpotColours].setText("-1"); },
         field("专色或金银墨色数不能为负数", "strTxtYS", 3)},
        {"partial texture area", [](F f) { f.StrComGy.setText("-12"); }, field("局部压纹面积必须大于0", "StrComGy", -1),
         "压纹"},
        {"spot UV area", [](F f) { f.StrComGy.setText("-12"); }, field("局部UV面积必须大于0", "StrComGy", -1),
         "局部UV"},
        {"embossing area", [](F f) { f.strTxtYT.setText("-10"); }, field("压凸面积必须大于0", "strTxtYT", -1)},
        {"paper weight", [](F f) { f.strTxtSeet[PaperRow::Weight].setText("-350"); },
         field("纸张克数必须大于0", "strTxtSeet", 3)},
        {"paper spoilage", [](F f) { f.strTxtSeet[PaperRow::Spoilage].setText("-3"); },
         field("纸张损耗不能为负数", "strTxtSeet", 4)},
        {"paper per tonne", [](F f) { f.strTxtSeet[PaperRow::PerTonne].setText("-7600"); },
         field("纸张吨价不能为负数", "strTxtSeet", 6)},
        {"paper per square metre", [](F f) { f.strTxtSeet[PaperRow::PerSquareMetre].setText("-0.5"); },
         field("纸张每平方米价格不能为负数", "strTxtSeet", 7)},
        {"backing weight", [](F f) { f.strTxtBK[PaperRow::Weight].setText("-300"); },
         field("背纸克数必须大于0", "strTxtBK", 3)},
        {"backing spoilage", [](F f) { f.strTxtBK[PaperRow::Spoilage].setText("-200"); },
         field("背纸损耗不能为负数", "strTxtBK", 4)},
        {"backing per tonne", [](F f) { f.strTxtBK[PaperRow::PerTonne].setText("-4800"); },
         field("背纸吨价不能为负数", "strTxtBK", 6)},
        {"backing per square metre", [](F f) { f.strTxtBK[PaperRow::PerSquareMetre].setText("-1"); },
         field("背纸每平方米价格不能为负数", "strTxtBK", 7)},
        {"film thickness", [](F f) { f.strTxtFM[FilmRow::Thickness].setText("-1.5"); },
         field("覆膜规格必须大于0", "strTxtFM", 0)},
        {"film loss", [](F f) { f.strTxtFM[FilmRow::Loss].setText("-5"); }, field("覆膜损耗不能为负数", "strTxtFM", 1)},
        {"film price", [](F f) { f.strTxtFM[FilmRow::PerKg].setText("-16"); },
         field("覆膜每公斤价格不能为负数", "strTxtFM", 2)},
        {"film weight", [](F f) { f.strTxtFM[FilmRow::KgPerSquareMetre].setText("-0.0137"); },
         field("覆膜每平方米重量不能为负数", "strTxtFM", 3)},
        {"foil area", [](F f) { f.strTxtTJ[FoilRow::Area].setText("-20"); }, field("烫金面积必须大于0", "strTxtTJ", 0)},
        {"foil loss", [](F f) { f.strTxtTJ[FoilRow::Loss].setText("-10"); },
         field("烫金损耗不能为负数", "strTxtTJ", 1)},
        {"foil price", [](F f) { f.strTxtTJ[FoilRow::PerSquareMetre].setText("-1.8"); },
         field("电化铝每平方米价格不能为负数", "strTxtTJ", 2)},
        {"book type quantity",
         [](F f) {
             // An empty or zero quantity of a book type has its own message, but a negative one is
             // refused in the same words as for any other product.
             f.StrComYStype.setText("书版");
             f.strTxtYS[JobRow::Quantity].setText("-5");
         },
         field("印刷数量必须大于0", "strTxtYS", 0)},
    };
    for (const NegativeCase& c : cases)
        expectPackagingJobRefused(c);
}

TEST(NegativeValues, EveryFigureOfABookRefusesANumberBelowZero)
{
    using F = QuoteForm&;
    const auto field = [](const char* text, const char* name, int index) {
        return Refusal{QString::fromUtf8(text) + kTail, kCheck, PromptIcon::Critical, name, index};
    };
    // The press step refuses a division too small for the press, 0 included; it refuses one
    // below 0 with its own title and icon.
    const auto pressStep = [](const char* text, const char* name, int index) {
        return Refusal{QString::fromUtf8(text) + kTail, kNotice, PromptIcon::Exclamation, name, index};
    };
    // The cover's colours may be typed as front and back with a slash. In "4/-1" the front is
    // valid, so the case shows that the half after the slash is checked too.
    const std::vector<NegativeCase> cases = {
        {"cover division", [](F f) { f.strTxtFNx[CoverRow::Division].setText("-4"); },
         pressStep("封面印张开幅必须大于0", "strTxtFNx", 1)},
        {"inner division", [](F f) { f.strTxtNx[InnerRow::Division].setText("-2"); },
         pressStep("内页印张开幅必须大于0", "strTxtNx", 1)},
        {"print run", [](F f) { f.strTxtYS[JobRow::Quantity].setText("-2000"); },
         field("印数不能为负数", "strTxtYS", 0)},
        {"book division", [](F f) { f.strTxtYSpS[SheetRow::Division].setText("-16"); },
         field("画册开幅不能为负数", "strTxtYSpS", 0)},
        {"cover pages", [](F f) { f.strTxtFNx[CoverRow::Pages].setText("-4"); },
         field("封面页码不能为负数", "strTxtFNx", 0)},
        {"inner pages", [](F f) { f.strTxtNx[InnerRow::Pages].setText("-96"); },
         field("内页页码不能为负数", "strTxtNx", 0)},
        {"cover colours", [](F f) { f.strTxtYS[JobRow::FrontColours].setText("4/-1"); },
         field("封面色数不能为负数", "strTxtYS", 1)},
        {"cover spots", [](F f) { f.strTxtYS[JobRow::SpotColours].setText("-1"); },
         field("封面专色数不能为负数", "strTxtYS", 3)},
        {"inner colours", [](F f) { f.strTxtNx[InnerRow::Colours].setText("-4"); },
         field("内页色数不能为负数", "strTxtNx", 2)},
        {"inner spots", [](F f) { f.strTxtNx[InnerRow::SpotColours].setText("-1"); },
         field("内页专色数不能为负数", "strTxtNx", 3)},
        {"cover paper weight", [](F f) { f.strTxtSeet[PaperRow::Weight].setText("-250"); },
         field("纸张克数必须大于0", "strTxtSeet", 3)},
        {"cover paper spoilage", [](F f) { f.strTxtSeet[PaperRow::Spoilage].setText("-5"); },
         field("纸张损耗不能为负数", "strTxtSeet", 4)},
        {"inner paper weight", [](F f) { f.strTxtBK[PaperRow::Weight].setText("-80"); },
         field("内页纸张克数必须大于0", "strTxtBK", 3)},
        {"inner paper per tonne", [](F f) { f.strTxtBK[PaperRow::PerTonne].setText("-6500"); },
         field("内页纸张吨价不能为负数", "strTxtBK", 6)},
        {"cover foil area",
         [](F f) {
             // The foil has to be chosen first for its area to matter in this sample book.
             f.StrComCL[Material::Foil].setText("金色");
             f.strTxtTJ[FoilRow::Area].setText("-20");
         },
         field("烫金面积必须大于0", "strTxtTJ", 0)},
    };
    for (const NegativeCase& c : cases) {
        SCOPED_TRACE(c.what);
        LoadedForm lf;
        // Needed because fillApartBook fills it along with the form; the check itself is given
        // only the form.
        BookHandOver handOver;
        samples::fillApartBook(lf.form, handOver);
        ScriptedPrompts prompts;
        ASSERT_FALSE(CheckBookInput(lf.form, lf.options, prompts, "", "单拼")) << "the sample book passes";
        c.setup(lf.form);
        // Drops any request made before this point, so that a refusal found afterwards belongs to
        // the check that follows.
        lf.form.clearFocusRequest();
        expectRefusal(CheckBookInput(lf.form, lf.options, prompts, "", "单拼"), prompts, lf.form, c.refusal, c.what);
    }

    // A book imposed together has one sheet, the cover's division, judged at the press step.
    LoadedForm lf;
    BookHandOver handOver;
    samples::fillApartBook(lf.form, handOver);
    // The inner division stays as the sample has it. The message speaks of the sheet without
    // naming cover or inner pages, since both are on it.
    lf.form.strTxtFNx[CoverRow::Division].setText("-4");
    ScriptedPrompts prompts;
    expectRefusal(CheckBookInput(lf.form, lf.options, prompts, "", "混拼"), prompts, lf.form,
                  pressStep("印张开幅必须大于0", "strTxtFNx", 1), "mixed division");
}

// A figure between 0 and 1 is above 0 and yet no whole piece, sheet or colour. It is refused as "0
// or empty" at the box it was typed in, so that it cannot end up as a count of 0 further on.
TEST(SmallReadings, ACountAbove0ButBelow1IsRefusedAtItsOwnStep)
{
    using F = QuoteForm&;
    const auto field = [](const char* text, const char* name, int index) {
        return Refusal{QString::fromUtf8(text) + kTail, kCheck, PromptIcon::Critical, name, index};
    };
    // Two kinds of refusal meet here. "０．５" is a figure, only too small, whereas "1e-320" is
    // written with an exponent and is refused as no figure, however a number parser might read it.
    const std::vector<NegativeCase> cases = {
        {"quantity typed full width", [](F f) { f.strTxtYS[JobRow::Quantity].setText("０．５"); },
         field("印刷数量不能为0或空", "strTxtYS", 0)},
        {"quantity next to nothing", [](F f) { f.strTxtYS[JobRow::Quantity].setText("1e-320"); },
         field("印刷数量“1e-320”不是有效的数字", "strTxtYS", 0)},
        {"division", [](F f) { f.strTxtYSpS[SheetRow::Division].setText("0.5"); },
         field("印张开幅不能为0或空", "strTxtYSpS", 0)},
        {"ups", [](F f) { f.strTxtYSpS[SheetRow::Ups].setText("0.5"); }, field("拼数不能为0或空", "strTxtYSpS", 2)},
        // The front box answers for itself, not the spot-colour box after it.
        {"front colours", [](F f) { f.strTxtYS[JobRow::FrontColours].setText("０．５"); },
         field("色数不能为0或空", "strTxtYS", 1)},
        // A sheet of its own size is read whole, as the job reads it: "546mm" is no width.
        {"custom width with a unit",
         [](F f) {
             // The text has a minus sign and a unit. It is refused as no valid figure and not as a
             // negative one, so the reading of the whole text comes before the test of its sign.
             f.labSelKF.setCaption("自定");
             f.strTxtYSpS[SheetRow::Division].setText("-546mm");
             f.strTxtYSpS[SheetRow::CustomHeight].setText("393");
         },
         field("印张开幅“-546mm”不是有效的数字", "strTxtYSpS", 0)},
    };
    // One spot colour is set in advance. With the front colours at 0.5 the spot colours could then
    // be too many as well, and the case shows that the front box is refused first.
    for (const NegativeCase& c : cases)
        expectPackagingJobRefused(c, [](QuoteForm& f) { f.strTxtYS[JobRow::SpotColours].setText("1"); });

    // A count is read as the clerk's figure, as the job reads it: "5个" is none, and named so.
    LoadedForm lf;
    samples::fillPackagingJob(lf.form);
    ScriptedPrompts prompts;
    lf.form.strTxtYS[JobRow::Quantity].setText("5个");
    EXPECT_TRUE(CheckProductInput(lf.form, lf.options, prompts, "上光油"));
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, "印刷数量“5个”不是有效的数字" + kTail);
}

// A book words these refusals differently: the run and the book's division have a message for
// figures between 0 and 1, in place of the "0 or empty" of a single product.
TEST(SmallReadings, ABookCountOrDivisionBelow1IsRefusedAtItsOwnStep)
{
    using F = QuoteForm&;
    const std::vector<NegativeCase> cases = {
        // A division below 1 is a sheet larger than a full one: no press prints it.
        {"cover division on a full-sheet press",
         [](F f) {
             // Set to the full-sheet press so that a smaller press is not the reason for the
             // refusal: 0.7 is below 1, the division of a full sheet. The message is the ordinary
             // one about the press and moves no focus.
             f.StrComYJ[JobCombo::CoverPressSize].setText("全开机");
             f.strTxtFNx[CoverRow::Division].setText("0.7");
         },
         {"封面印机开幅小于印张开幅,不能印刷,请调整后再继续!" + kTail, kNotice, PromptIcon::Exclamation, "", -1}},
        {"print run",
         [](F f) { f.strTxtYS[JobRow::Quantity].setText("0.5"); },
         {"印数不能是0和1之间的小数" + kTail, kCheck, PromptIcon::Critical, "strTxtYS", 0}},
        {"book division",
         [](F f) { f.strTxtYSpS[SheetRow::Division].setText("０．５"); },
         {"画册开幅不能是0和1之间的小数" + kTail, kCheck, PromptIcon::Critical, "strTxtYSpS", 0}},
    };
    for (const NegativeCase& c : cases) {
        SCOPED_TRACE(c.what);
        LoadedForm lf;
        BookHandOver handOver;
        samples::fillApartBook(lf.form, handOver);
        c.setup(lf.form);
        lf.form.clearFocusRequest();
        ScriptedPrompts prompts;
        expectRefusal(CheckBookInput(lf.form, lf.options, prompts, "", "单拼"), prompts, lf.form, c.refusal, c.what);
    }
}

TEST_F(ProductFixture, SpotColoursBeyondFrontAndBackAreRefused)
{
    // 10 spot colours stand against 4 + 0 = 4 printed ones. The message quotes all four figures,
    // and the focus goes to the spot colours, not to the front or back box.
    f.strTxtYS[JobRow::FrontColours].setText("4");
    f.strTxtYS[JobRow::BackColours].setText("0");
    f.strTxtYS[JobRow::SpotColours].setText("10");
    expectRefusal(check(), prompts, f,
                  {"其中含专色或金银墨色数 10 多于正反面的色数之和 4(正 4 + 反 0),请改正后再计算    ", kCheck,
                   PromptIcon::Critical, "strTxtYS", 3},
                  "10 over 4 + 0");

    // Every colour printed may be a spot colour; full-width figures count as they show.
    for (const auto& [back, spots] : {std::pair{"1", "5"}, std::pair{"４", "８"}, std::pair{"0", "4"}}) {
        prompts.clear();
        f.strTxtYS[JobRow::BackColours].setText(back);
        f.strTxtYS[JobRow::SpotColours].setText(spots);
        EXPECT_FALSE(check()) << back << " " << spots;
        EXPECT_TRUE(prompts.shown().empty()) << back << " " << spots;
    }
}

// In a book the spot colours are held against the part they belong to, cover or inner pages, and
// not against the sum of both.
TEST(CheckBookInput, APartHasNoMoreSpotColoursThanItPrints)
{
    const struct {
        const char* what;
        QString imposition;
        std::function<void(QuoteForm&)> setup;
        QString refusal; // empty: the book passes
        const char* focusName;
        int focusIndex;
    } cases[] = {
        {"cover", "单拼", [](QuoteForm& f) { f.strTxtYS[JobRow::SpotColours].setText("5"); },
         "封面其中含专色数 5 多于封面的色数 4,请改正后再计算    ", "strTxtYS", 3},
        {"cover printed on both sides", "单拼",
         [](QuoteForm& f) {
             // "4/1" counts as 4 + 1 = 5 colours, so 5 spot colours just fit. Reading the front
             // half alone would give 4 and refuse the book.
             f.strTxtYS[JobRow::FrontColours].setText("4/1");
             f.strTxtYS[JobRow::SpotColours].setText("5");
         },
         "", "", -1},
        {"inner pages", "单拼", [](QuoteForm& f) { f.strTxtNx[InnerRow::SpotColours].setText("5"); },
         "内页其中含专色数 5 多于内页的色数 4,请改正后再计算    ", "strTxtNx", 3},
        {"together: the inner row is the book's", "混拼",
         [](QuoteForm& f) { f.strTxtNx[InnerRow::SpotColours].setText("6"); },
         "内页其中含专色数 6 多于内页的色数 4,请改正后再计算    ", "strTxtNx", 3},
        {"together: the cover's row is not shown", "混拼",
         [](QuoteForm& f) { f.strTxtYS[JobRow::SpotColours].setText("9"); }, "", "", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoadedForm lf;
        BookHandOver handOver;
        samples::fillApartBook(lf.form, handOver);
        c.setup(lf.form);
        ScriptedPrompts prompts;
        const bool stopped = CheckBookInput(lf.form, lf.options, prompts, "", c.imposition);
        // An empty refusal marks a case that must pass, and then there must be no message either.
        if (c.refusal.isEmpty()) {
            EXPECT_FALSE(stopped);
            EXPECT_TRUE(prompts.shown().empty());
        } else {
            expectRefusal(stopped, prompts, lf.form,
                          {c.refusal, kCheck, PromptIcon::Critical, c.focusName, c.focusIndex}, c.what);
        }
    }
}

// Unlike CheckNumericText this check also remembers: lastTaken is read and written by the call. A
// complete figure is stored there, a half-typed one passes without being stored, and a refused one
// is replaced in the box by the text stored last.
TEST(TakeTypedFigure, TakesAClerksFigureOnlyAndGoesBackToTheLastOneTaken)
{
    QuoteForm f;
    ScriptedPrompts prompts;
    FormControl& box = f.strTxtYS[JobRow::Quantity];
    // Starts with a figure, so that there is something to go back to before the first one is
    // taken.
    QString lastTaken = "600";
    const struct {
        const char16_t* text;
        // Splits the texts that pass. ".5" and "3." already are figures, while ".", "1," and an
        // empty box are only on their way to one.
        bool taken; // a figure to return to; otherwise half typed
    } passing[] = {
        {u"0", true},
        {u"12.5", true},
        {u"1,250.00", true},
        {u"９９", true},
        {u"１，０００．５", true},
        {u" 7 ", true},
        {u".5", true},
        {u"3.", true},
        {u"922337203685477", true},
        {u"", false},
        {u"1,", false},
        {u".", false},
        {u"  ", false},
        {u"１，", false},
    };
    for (const auto& c : passing) {
        const QString text = QString::fromUtf16(c.text);
        // Copied before the call, which may overwrite lastTaken. For a half-typed text the old
        // value must still be there afterwards.
        const QString before = lastTaken;
        box.setText(text);
        EXPECT_FALSE(inputChecks::TakeTypedFigure(box, prompts, lastTaken)) << text.toStdString();
        // The text is stored as typed, with its blanks, separators and full-width digits, and not
        // as a tidied number.
        EXPECT_EQ(lastTaken, c.taken ? text : before) << text.toStdString();
        EXPECT_EQ(box.text(), text);
    }
    EXPECT_TRUE(prompts.shown().empty());

    // An exponent, a sign, a word or a figure beyond what money holds: the box goes back.
    lastTaken = "600";
    // The last entry, 922337203685478, is one more than the largest figure accepted above, so the
    // two together pin the upper bound.
    for (const char* refused : {"1e3", "1e308", "1e400", "1E3", "2D2", "inf", "-Infinity", "nan", "-0.01", "+5", "－５",
                                "12a", "一千", "1,,000", ",500", "1 000", "1.2.3", "922337203685478"}) {
        prompts.clear();
        f.clearFocusRequest();
        box.setText(refused);
        expectRefusal(inputChecks::TakeTypedFigure(box, prompts, lastTaken), prompts, f,
                      {"非法字符,请重新输入    ", "输入", PromptIcon::Critical, "strTxtYS", 0}, refused);
        // The box shows the last figure again, and lastTaken is not touched by the refusal. As it
        // stays "600", every round starts from the same state.
        EXPECT_EQ(box.text(), "600") << refused;
        EXPECT_EQ(lastTaken, "600") << refused;
    }
}
