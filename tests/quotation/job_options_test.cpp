/*
 * Checks how the job's option boxes act on each other and on a result already shown. The tests
 * write to the form's controls directly and look at the effects straight after, because the
 * handlers run within the setText or setValue call. Two things are shared throughout:
 * InputsChanged, which an accepted change sets, and the result tabs, which it closes. Answers to
 * menus and questions are queued before the entry that raises them.
 */
#include "job_inputs_fixture.h"

using namespace tarvex;
using tarvex::testing::JobInputsFixture;

namespace {

class OptionsTest : public JobInputsFixture {
  protected:
    FormControl& combo(JobCombo which) { return f().StrComYJ[which]; }
};

TEST_F(OptionsTest, ThePressSizeGivesTheDivision)
{
    open();
    const struct {
        const char* press;
        const char* division;
    } table[] = {{"全开机", "1"}, {"对开机", "2"}, {"四开机", "4"}, {"八开机", "8"}};
    // The flag is cleared in each round; left true by the round before, it would prove nothing
    // about this press size.
    for (const auto& row : table) {
        f().InputsChanged = false;
        combo(JobCombo::PressSize).setText(QString::fromUtf8(row.press));
        EXPECT_EQ(f().strTxtYSpS[SheetRow::Division].text(), QString::fromUtf8(row.division)) << row.press;
        EXPECT_TRUE(f().InputsChanged);
    }
    // Also over a custom width: the press decides.
    f().labSelKF.setCaption("自定");
    panel->sheet().LayoutSheetRow("自定");
    f().strTxtYSpS[SheetRow::CustomWidth].setText("600");
    combo(JobCombo::PressSize).setText("对开机");
    // The 600 typed above is replaced by 2, the division of 对开机 in the table.
    EXPECT_EQ(f().strTxtYSpS[SheetRow::CustomWidth].text(), "2");
}

TEST_F(OptionsTest, ASpotColourCountAsksForItsShare)
{
    open();
    // The share starts on the inner pages, so the test can see it cleared there when the product
    // gets the new one.
    f().LabZs[Coverage::InnerPages].setCaption("1/4面积以下");
    popups.setNextChoice("menuMj_1");
    f().strTxtYS[JobRow::SpotColours].setText("1");
    EXPECT_EQ(popups.shown, QStringList{"mzColorMj"});
    EXPECT_EQ(f().LabZs[Coverage::Product].caption(), "2/4面积以下");
    EXPECT_EQ(f().LabZs[Coverage::InnerPages].caption(), "");
    EXPECT_TRUE(f().InputsChanged);

    // A book's quantity is not checked here; a packaging one is.
    f().strTxtYS[JobRow::Quantity].setText("1万");
    EXPECT_EQ(prompts.last().text, "非法字符,请重新输入    ");
    prompts.clear();
    f().BookMode = true;
    // The prompts were cleared after the refusal of 1万, so an empty list shows that 2万 raised
    // none.
    f().strTxtYS[JobRow::Quantity].setText("2万");
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(OptionsTest, ARefusedEntryLeavesTheResultOpenAndAnAcceptedOneClosesIt)
{
    open();
    // The result of a calculation is open.
    for (int tab = 1; tab <= 6; ++tab)
        f().SSTab1Tab.at(tab).setEnabled(true);
    f().InputsChanged = false;
    // True only while all six tabs are enabled; a single closed one makes it false. A refused
    // entry must therefore leave every tab from 1 to 6 alone.
    const auto resultOpen = [this] {
        for (int tab = 1; tab <= 6; ++tab)
            if (!f().SSTab1Tab.at(tab).isEnabled()) return false;
        return true;
    };

    f().strTxtYS[JobRow::Quantity].setText("12a");
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, "非法字符,请重新输入    ");
    EXPECT_TRUE(resultOpen());
    EXPECT_FALSE(f().InputsChanged);

    // Digits alone are accepted, so the result is out of date: its first tab closes and the change
    // is marked.
    f().strTxtYS[JobRow::Quantity].setText("500");
    EXPECT_FALSE(f().SSTab1Tab.at(1).isEnabled());
    EXPECT_TRUE(f().InputsChanged);
}

TEST_F(OptionsTest, VarnishKindsRefineTheFinish)
{
    open();
    // The finishes can be chosen only once this switch is on, so it is set before any of them.
    f().strChe[FinishSwitch::SurfaceFinishing].setValue(1);
    for (int i = 0; i < f().strOpt.size(); ++i)
        EXPECT_TRUE(f().strOpt.at(i).isEnabled());
    f().strOpt[SurfaceFinish::Varnish].setValue(1);
    EXPECT_EQ(f().SurfaceFinishText, "上油");
    EXPECT_TRUE(f().StrComGy.isVisible());

    // Each row holds the kind chosen, the finish it gives and the text left in the kind box. 局部UV
    // empties the box because an area is typed there next. It stands last, as the checks after the
    // loop read the area label it leaves behind.
    const struct {
        const char* kind;
        const char* finish;
        const char* text;
    } table[] = {{"UV油", "上UV油", "UV油"},
                 {"光油", "上光油", "光油"},
                 {"吸塑油", "上吸塑油", "吸塑油"},
                 {"光油磨光", "光油磨光", "光油磨光"},
                 {"局部UV", "局部UV", ""}};
    for (const auto& row : table) {
        f().StrComGy.setText(QString::fromUtf8(row.kind));
        EXPECT_EQ(f().SurfaceFinishText, QString::fromUtf8(row.finish)) << row.kind;
        EXPECT_EQ(f().StrComGy.text(), QString::fromUtf8(row.text)) << row.kind;
    }
    EXPECT_EQ(f().La.caption(), "请输入单个成品要 局部UV 的面积(平方厘米)");
    EXPECT_TRUE(f().La.isVisible());
    // The right edges of the label and the kind box line up, whatever the width of the caption.
    EXPECT_EQ(f().La.left() + f().La.width(), f().StrComGy.left() + f().StrComGy.width());

    // A partial texture asks for its area in the kind box.
    f().strOpt[SurfaceFinish::Texture].setValue(1);
    f().StrComGy.setText("局部");
    EXPECT_EQ(f().StrComGy.text(), "");
    EXPECT_EQ(f().La.caption(), "请输入单个成品要压纹的局部面积(平方厘米),以计算制版费用");
    // A texture over the whole sheet needs no area, so the label goes away again.
    f().StrComGy.setText("整版");
    EXPECT_FALSE(f().La.isVisible());
}

TEST_F(OptionsTest, UntickingTheFinishMarksAChangeOnlyWhenTheResultPricedOne)
{
    open();
    choose(Material::Paper, "铜版纸");
    // Row 3 of the 铜版纸 records is the 1092*787 one under both 正度 and 全部, so the pick gives an
    // exact size and not a family name.
    pick(3);
    f().strChe[FinishSwitch::SurfaceFinishing].setValue(1);
    f().strOpt[SurfaceFinish::Texture].setValue(1);
    // A result is shown with the texture priced, as a calculation leaves it.
    f().InputsChanged = false;
    // The enabled tab and the disabled LabInputOK together stand for a finished calculation,
    // without running one.
    f().SSTab1Tab[QuoteTab::Materials].setEnabled(true);
    f().LabInputOK.setEnabled(false);

    // Unticking also resets the chosen texture to 0 and disables it. The priced result no longer
    // fits the inputs, so LabInputOK opens for a new calculation.
    f().strChe[FinishSwitch::SurfaceFinishing].setValue(0);
    EXPECT_EQ(f().SurfaceFinishText, "");
    EXPECT_FALSE(f().StrComGy.isVisible());
    EXPECT_EQ(f().strOpt[SurfaceFinish::Texture].value(), 0);
    EXPECT_FALSE(f().strOpt[SurfaceFinish::Texture].isEnabled());
    EXPECT_TRUE(f().InputsChanged);
    EXPECT_TRUE(f().LabInputOK.isEnabled());

    // Without a finish in the result, unticking is no change.
    f().strChe[FinishSwitch::SurfaceFinishing].setValue(1);
    // Ticking the switch again chooses no finish, since the texture was reset above. The result
    // therefore holds none, and unticking leaves both the flag and LabInputOK as they are.
    f().InputsChanged = false;
    f().SSTab1Tab[QuoteTab::Materials].setEnabled(true);
    f().LabInputOK.setEnabled(false);
    f().strChe[FinishSwitch::SurfaceFinishing].setValue(0);
    EXPECT_FALSE(f().InputsChanged);
    EXPECT_FALSE(f().LabInputOK.isEnabled());
}

TEST_F(OptionsTest, PartialEmbossingShowsItsAreaUnlessTheFormeIsIncluded)
{
    open();
    f().strCheYT.setValue(1);
    EXPECT_EQ(f().strCheYT.caption(), "压凸面积");
    EXPECT_TRUE(f().strTxtYT.isVisible());
    EXPECT_TRUE(f().Label75[AreaUnit::Embossing].isVisible());
    f().strCheYT.setValue(0);
    EXPECT_EQ(f().strCheYT.caption(), "局部压凸");
    EXPECT_FALSE(f().strTxtYT.isVisible());

    context.options.set(Opt::EmbossingFormeIncluded, "yes");
    // The option is set after open(), so it has to be read at the tick and not just at load. The
    // tick still counts as a change, though no area is asked for.
    f().strCheYT.setValue(1);
    EXPECT_EQ(f().strCheYT.caption(), "局部压凸");
    EXPECT_FALSE(f().strTxtYT.isVisible());
    EXPECT_TRUE(f().InputsChanged);
}

TEST_F(OptionsTest, ABookTakesItsOwnProofingAndTypesetting)
{
    open();
    f().BookMode = true;
    popups.setNextChoice("menuDYSb_1");
    // The refused proofing is replaced by 数码打样, and the book menu then opens once to ask what is
    // proofed.
    combo(JobCombo::Proofing).setText("印刷打样");
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, "书版不支持 印刷打样 建议数码打样    ");
    EXPECT_EQ(combo(JobCombo::Proofing).text(), "数码打样");
    EXPECT_EQ(popups.shown, QStringList{"menuBookDY"});
    // At the right edge of the list, on the window.
    const FormControl& proofing = combo(JobCombo::Proofing);
    const QPoint listAt = f().windowPlace(proofing);
    EXPECT_EQ(popups.lastAt, QPoint(listAt.x() + proofing.width(), listAt.y()));
    // A control's place is relative to its frame, and the frame's to the tab control, so the three
    // offsets are added to get a place on the window.
    EXPECT_EQ(listAt, QPoint(f().SSTab1.left() + f().FraImport[InputFrame::Job].left() + proofing.left(),
                             f().SSTab1.top() + f().FraImport[InputFrame::Job].top() + proofing.top()));
    EXPECT_EQ(f().BookProofText, "封面打样(单色)");

    prompts.clear();
    combo(JobCombo::Proofing).setText("不计");
    EXPECT_TRUE(prompts.shown().empty());
    // The list of menus was not cleared, so a size of 1 means that 不计 opened no second one.
    EXPECT_EQ(popups.shown.size(), 1);

    prompts.setNextAnswer(PromptAnswer::Yes);
    combo(JobCombo::Prepress).setText("文字稿排版");
    EXPECT_EQ(prompts.last().text, "仅内页文字稿排版吗?    ");
    EXPECT_TRUE(f().InnerOnlyTypesetting);
    // Going back to 不计 makes the next 文字稿排版 a new choice, so the question is asked again and can
    // be answered No.
    combo(JobCombo::Prepress).setText("不计");
    prompts.setNextAnswer(PromptAnswer::No);
    combo(JobCombo::Prepress).setText("文字稿排版");
    EXPECT_FALSE(f().InnerOnlyTypesetting);
}

} // namespace
