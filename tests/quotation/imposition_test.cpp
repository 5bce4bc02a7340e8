/*
 * Follows a finished imposition from the macro's exchange file to the quotation form. The macro
 * leaves one line in Vellumkit/Seet/iData: sheet format, sheet size, layout size, up count, roll
 * width and gap between ^ signs, then @ and the preview's file name. The first tests call
 * parseImposeResult and gapText alone. The others load the form, then write the file and call
 * ReadImposeResult, or raise control events that lead through the link check and the run. An
 * accepted line fills the sheet row, captions and previews and locks the sheet boxes; a refused
 * one leaves the form as it was.
 */
#include "platform/program_folder.h"
#include "platform/settings_keys.h"
#include "quotation/imposition_exchange.h"
#include "quotation_fixture.h"

#include <QDir>
#include <QFile>
#include <QImage>

using namespace tarvex;

namespace {

TEST(ImposeResultLine, ReadsTheSixFieldsAndThePreview)
{
    // The two ^ signs in a row hold an empty roll width, which still counts as a field. The line
    // break at the end must not end up in the file name.
    const std::optional<ImposeResult> r = parseImposeResult("大16开^297*210^285*200^8^^0*0@P1.jpg\r\n");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->SheetFormat, "大16开");
    EXPECT_EQ(r->SheetSize, "297*210");
    EXPECT_EQ(r->LayoutSize, "285*200");
    EXPECT_EQ(r->UpCount, 8);
    EXPECT_EQ(r->RollWidth, "");
    EXPECT_EQ(r->Gap, "0*0");
    EXPECT_EQ(r->PreviewFile, "P1.jpg");
    EXPECT_EQ(r->division(), 16);
    EXPECT_FALSE(r->isCustomSheet());

    // The division is the number in the format name, past an optional T: 正T8开 gives 8. The two
    // custom names carry no number and give 0, so isCustomSheet has to be asked before the
    // division is used.
    const struct {
        const char* format;
        int division;
        bool custom;
    } formats[] = {{"正T8开", 8, false},
                   {"大T32开", 32, false},
                   {"正4开", 4, false},
                   {"自定尺寸", 0, true},
                   {"卷筒纸分切", 0, true}};
    for (const auto& c : formats) {
        const auto parsed = parseImposeResult(QString::fromUtf8(c.format) + "^420*297^400*280^6^787÷2^0*0@a.jpg");
        ASSERT_TRUE(parsed) << c.format;
        EXPECT_EQ(parsed->division(), c.division) << c.format;
        EXPECT_EQ(parsed->isCustomSheet(), c.custom) << c.format;
    }
}

TEST(ImposeResultLine, LinesThatAreNoResultGiveNothing)
{
    // After the two blank lines, each line spoils one part of a good one: no preview part, five
    // fields for six, a count of 8.5, -8, nothing or 99999, a family sign that is wrong or absent,
    // a missing 开 or number, or a space after 开. One bad field refuses the whole line, so a
    // half-read result cannot reach the form.
    for (const char* line : {"", "   \r\n", "大16开^297*210^285*200^8^^0*0", "大16开^297*210^285*200^8^0*0@P1.jpg",
                             "大16开^297*210^285*200^8.5^^0*0@P1.jpg", "大16开^297*210^285*200^-8^^0*0@P1.jpg",
                             "大16开^297*210^285*200^^^0*0@P1.jpg", "大16开^297*210^285*200^99999^^0*0@P1.jpg",
                             "中16开^297*210^285*200^8^^0*0@P1.jpg", "大16^297*210^285*200^8^^0*0@P1.jpg",
                             "大T开^297*210^285*200^8^^0*0@P1.jpg", "大16开 ^297*210^285*200^8^^0*0@P1.jpg",
                             "16开^297*210^285*200^8^^0*0@P1.jpg"})
        EXPECT_FALSE(parseImposeResult(QString::fromUtf8(line))) << line;
}

TEST(ImposeResultLine, ThePreviewIsOnlyABareFileName)
{
    const struct {
        const char* name;
        const char* preview;
    } cases[] = {{"Bbox.jpg", "Bbox.jpg"}, {"../Bbox.jpg", ""}, {"..", ""},       {"/etc/passwd", ""},
                 {"sub/a.jpg", ""},        {"C:\\a.jpg", ""},   {"a\\b.jpg", ""}, {"", ""}};
    // A bad name empties the preview but keeps the line, since its sizes and count are still
    // usable. The name is later looked up under the temp folder, where a slash, a drive or ..
    // would lead elsewhere.
    for (const auto& c : cases) {
        const auto r = parseImposeResult(QStringLiteral("大16开^297*210^285*200^8^^0*0@") + QString::fromUtf8(c.name));
        ASSERT_TRUE(r) << c.name;
        EXPECT_EQ(r->PreviewFile, c.preview) << c.name;
    }
}

TEST(ImposeResultLine, GapTexts)
{
    const struct {
        const char* gap;
        const char* text;
    } cases[] = {{"3*0", "横间距设置了3mm, 竖间距为0"},
                 {"0*2", "横间距设置了0  竖间距设置了2mm"},
                 {"3*2", "横间距设置了3mm, 竖间距设置了2mm"},
                 {"1.5*2", "横间距设置了1.5mm, 竖间距设置了2mm"},
                 {"0*0", "没有设置拼版间距(双刀)"},
                 {"0.0*0", ""},
                 {"", ""}};
    // A plain 0 is told apart by its text: 0*0 has its own wording, while 0.0*0 gives nothing.
    // Other numbers appear as written, 1.5 as 1.5mm.
    for (const auto& c : cases)
        EXPECT_EQ(gapText(QString::fromUtf8(c.gap)), QString::fromUtf8(c.text)) << c.gap;
}

class ImpositionTest : public tarvex::testing::QuotationFixture {
  protected:
    // The program folder's own folders, the macro's temp and exchange folders among them.
    ImpositionTest() { EXPECT_TRUE(ProgramFolder::ensureLayout()); }
    TarvexForm& f() { return quotation->form(); }
    ImpositionRun& run() { return quotation->imposition(); }
    void writeResult(const QString& line) { home.writeFile(QStringLiteral("Vellumkit/Seet/iData"), line.toUtf8()); }
    // Reads every loaded line, blank ones too, so a comparison also checks how many there are.
    QStringList captionLines()
    {
        QStringList lines;
        for (int i = 0; i < f().labPBTitle.size(); ++i)
            lines << f().labPBTitle.at(i).caption();
        return lines;
    }
    // The lock has three signs that must agree: read-only boxes, their light yellow colour and the
    // form's ImposeLocked flag. One box lacking either of the first two is enough for false.
    bool sheetBoxesLocked()
    {
        for (int i = 0; i < f().strTxtYSpS.size(); ++i) {
            const FormControl& box = f().strTxtYSpS.at(i);
            if (!box.isReadOnly() || box.backColour() != formColour::LightYellow) return false;
        }
        return f().ImposeLocked;
    }
    // The drawing program's link as the settings window leaves it.
    void linkTo(const QString& version)
    {
        context.corelLink.CorelVersion = version;
        context.corelLink.CorelFolder = home.file(QStringLiteral("corel/"));
    }
    void pressImposeButton()
    {
        quotation->raise(f().ImgPB[ImagePair::Clickable], UserEvent::MouseDown);
        quotation->raise(f().ImgPB[ImagePair::Clickable], UserEvent::MouseUp);
    }
};

TEST_F(ImpositionTest, AnOrdinaryResultFillsTheSheetRowAndItsCaptionLines)
{
    load();
    // The picture has to exist under the name in the line before the result is read. No small
    // preview is written, which the checks at the end of this result rely on.
    QImage(300, 200, QImage::Format_RGB32).save(home.file(QStringLiteral("Vellumkit/temp/P1.jpg")), "JPG");
    writeResult("大16开^297*210^285*200^8^^0*0@P1.jpg\r\n");
    run().ReadImposeResult();

    EXPECT_EQ(f().labSelKF.caption(), "大度");
    EXPECT_TRUE(inputs.calls.contains("LayoutSheetRow:大度"));
    EXPECT_EQ(f().strTxtYSpS[SheetRow::Division].text(), "16");
    EXPECT_EQ(f().strTxtYSpS[SheetRow::Ups].text(), "8");
    // Four lines are loaded even where the last has nothing to say; a roll paper result puts its
    // roll width there.
    EXPECT_EQ(captionLines(), (QStringList{"共 8 拼  没有设置拼版间距(双刀)", "实际拼版尺寸 285*200 mm",
                                           "印张开幅: 大16开(297*210)", ""}));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(f().labPBTitle.at(i).isVisible()) << i;
    // An ordinary sheet leaves room for three line heights above the 1500 mark, less a margin of
    // 100, although four lines are loaded. A custom sheet reserves four, even when its roll line
    // is blank.
    EXPECT_EQ(f().labPBTitle.at(0).top(), 1500 - 3 * f().labPBTitle.at(0).height() - 100);
    EXPECT_TRUE(sheetBoxesLocked());
    EXPECT_TRUE(f().InputsChanged);

    // The large preview sized to its picture and centred in its panel; the small one missing.
    const FormControl& large = f().ImgmaxPc;
    EXPECT_EQ(large.picture(), ProgramFolder::vellumkit(QStringLiteral("temp/P1.jpg")));
    // Fifteen twips to a pixel: 300 pixels give 4500.
    EXPECT_EQ(large.width(), 300 * 15);
    EXPECT_EQ(large.left(), (f().PicBoxPBshow.width() - large.width()) / 2);
    EXPECT_EQ(large.top(), (f().PicBoxPBshow.height() - large.height()) / 2);
    EXPECT_TRUE(large.isVisible());
    // With no small picture on disk the control gets an empty path but is still shown.
    EXPECT_EQ(f().ImgminPc.picture(), QString());
    EXPECT_TRUE(f().ImgminPc.isVisible());

    // A second result replaces the lines rather than adding to them.
    writeResult("正T8开^546*393^500*380^4^^3*0@P1.jpg");
    run().ReadImposeResult();
    EXPECT_EQ(f().labSelKF.caption(), "正度");
    EXPECT_EQ(f().strTxtYSpS[SheetRow::Division].text(), "8");
    EXPECT_EQ(captionLines().value(0), "共 4 拼  横间距设置了3mm, 竖间距为0");
    EXPECT_EQ(f().labPBTitle.size(), 4);
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(ImpositionTest, CustomSheetsAndRollPaperGiveTheirSizes)
{
    load();
    writeResult("自定尺寸^420*297^400*280^6^^0*2@x.jpg");
    run().ReadImposeResult();
    EXPECT_EQ(f().labSelKF.caption(), "自定");
    EXPECT_TRUE(inputs.calls.contains("LayoutSheetRow:自定"));
    // A custom format has no division to show, so its size 420*297 is split between the two custom
    // boxes.
    EXPECT_EQ(f().strTxtYSpS[SheetRow::CustomWidth].text(), "420");
    EXPECT_EQ(f().strTxtYSpS[SheetRow::CustomHeight].text(), "297");
    EXPECT_EQ(f().strTxtYSpS[SheetRow::Ups].text(), "6");
    EXPECT_EQ(captionLines(), (QStringList{"共 6 拼  横间距设置了0  竖间距设置了2mm", "实际拼版尺寸 400*280 mm",
                                           "开幅: 自定尺寸 定义尺寸: 420*297 mm(可调整)", ""}));
    EXPECT_EQ(f().labPBTitle.at(0).top(), 1500 - 4 * f().labPBTitle.at(0).height() - 100);
    EXPECT_TRUE(sheetBoxesLocked());

    // The family is laid out once: already "自定", the row stays as it is.
    inputs.calls.clear();
    writeResult("卷筒纸分切^787*600^760*580^12^787÷2^3*2@x.jpg");
    run().ReadImposeResult();
    EXPECT_FALSE(inputs.calls.contains("LayoutSheetRow:自定"));
    EXPECT_EQ(f().strTxtYSpS[SheetRow::CustomWidth].text(), "787");
    EXPECT_EQ(captionLines().value(2), "开幅: 卷筒纸分切 定义尺寸: 787*600 mm(可调整)");
    EXPECT_EQ(captionLines().value(3), "采用的卷筒纸幅宽为:787,印张以幅宽切开一分为二");
    // Without ÷2 the caption stops at the roll width and says nothing of cutting it in two.
    writeResult("卷筒纸分切^787*600^760*580^12^787^3*2@x.jpg");
    run().ReadImposeResult();
    EXPECT_EQ(captionLines().value(3), "采用的卷筒纸幅宽为:787");
}

TEST_F(ImpositionTest, EmptyAndMalformedResultsChangeNothing)
{
    load();
    const QString division = f().strTxtYSpS[SheetRow::Division].text();
    const QString family = f().labSelKF.caption();
    for (const char* line : {"", "\r\n", "大16开^297*210^285*200^8@P1.jpg", "大16开^297*210^285*200^x^^0*0@P1.jpg",
                             "特16开^297*210^285*200^8^^0*0@P1.jpg"}) {
        writeResult(QString::fromUtf8(line));
        run().ReadImposeResult();
        EXPECT_EQ(f().labSelKF.caption(), family) << line;
        EXPECT_EQ(f().strTxtYSpS[SheetRow::Division].text(), division) << line;
        // The form starts with one caption line; an applied result would have made it four.
        EXPECT_EQ(f().labPBTitle.size(), 1) << line;
        EXPECT_FALSE(f().ImposeLocked) << line;
    }
    // A missing file has to be taken like an empty one.
    QFile::remove(imposeDataPath());
    run().ReadImposeResult();
    EXPECT_FALSE(f().ImposeLocked);
}

TEST_F(ImpositionTest, TheToolbarAsksForALinkAndRefusesABook)
{
    load();
    // No link: the question, and Yes opens the link settings.
    pressImposeButton();
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, "您还没有进行 CorelDRAW 的链接设置,栎图宝暂不可用,要立即进行链接设置吗？    ");
    EXPECT_EQ(prompts.last().title, "提示");
    EXPECT_FALSE(shown.calls.contains("corelLink"));
    // The question is asked and answered inside the press, so the answer is set before it.
    prompts.setNextAnswer(PromptAnswer::Yes);
    pressImposeButton();
    EXPECT_TRUE(shown.calls.contains("corelLink"));
    EXPECT_FALSE(f().ImgPB[ImagePair::Clickable].hasBorder());

    // A book: refused, and nothing runs.
    linkTo("14");
    // The link is in place by now, so the refusal below comes from the book mode and not from a
    // missing link.
    f().BookMode = true;
    prompts.clear();
    pressImposeButton();
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, "这是包装拼版,画册不能用!    ");
    EXPECT_EQ(prompts.last().icon, PromptIcon::Critical);
    // No wait was begun, so the refusal comes before the run starts its work.
    EXPECT_EQ(prompts.waitsBegun, 0);

    // Only the left button starts anything.
    prompts.clear();
    quotation->raise(f().ImgPB[ImagePair::Clickable], UserEvent::MouseUp, MouseInput{.leftButton = false, .at = {}});
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(ImpositionTest, TheVersionImageTellsOfAnOpenProgram)
{
    load();
    linkTo("14");
    // The open program is recognised by its window class, which carries the version: 14.0 for the
    // linked 14.
    windows.addClass(QStringLiteral("CorelDRAW 14.0"));
    quotation->raise(f().ImgCD, UserEvent::MouseUp);
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, "CorelDRAW 14 已经打开    ");
    EXPECT_EQ(prompts.last().icon, PromptIcon::Exclamation);
    // An open program is reported and not started again, so the window's topmost placement is left
    // alone.
    EXPECT_FALSE(shown.calls.contains("topMost:1"));

    quotation->raise(f().ImgCD, UserEvent::MouseMove);
    EXPECT_TRUE(f().ImgCD.hasBorder());
    quotation->raise(f().SSTab1, UserEvent::MouseMove);
    EXPECT_FALSE(f().ImgCD.hasBorder());
}

TEST_F(ImpositionTest, WithNothingInstalledTheRunCannotConnectAndChangesOnlyThePapers)
{
    load();
    linkTo("14");
    // Anything but 无, so that the reset by the run can be seen.
    f().StrComCL[Material::Paper].setText("铜版纸");
    writeResult("大16开^297*210^285*200^8^^0*0@P1.jpg");
    quotation->raise(f().menuQovn, UserEvent::Click);

    EXPECT_EQ(f().StrComCL[Material::Paper].text(), "无");
    EXPECT_EQ(f().StrComCL[Material::Backing].text(), "无");
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_TRUE(prompts.last().text.contains("CorelDRAW14")) << prompts.last().text.toStdString();
    // The stale result was emptied before the run, so nothing is applied.
    EXPECT_EQ(home.readFile(QStringLiteral("Vellumkit/Seet/iData")), "\n");
    EXPECT_FALSE(f().ImposeLocked);
    EXPECT_EQ(f().labPBTitle.size(), 1);
    EXPECT_FALSE(f().PicMsgTp.isVisible());
    EXPECT_TRUE(shown.calls.contains("topMost:0"));
    EXPECT_EQ(prompts.waitsBegun, 1);
    // One wait begun and none open: a run that fails to connect still has to end its wait.
    EXPECT_EQ(prompts.openWaits, 0);
    EXPECT_FALSE(context.corelLink.CorelApp);
}

TEST_F(ImpositionTest, StrayProcessesStopTheRunBeforeAnything)
{
    load();
    linkTo("14");
    // Two programs run, one window shows: the guard warns and the run does not start.
    processes.add(100, QStringLiteral("CorelDRW.exe"));
    processes.add(101, QStringLiteral("CorelDRW.exe"));
    windows.addWindow(QStringLiteral("CorelDRAW X4 - 未命名"));
    f().StrComCL[Material::Paper].setText("铜版纸");
    writeResult("大16开^297*210^285*200^8^^0*0@P1.jpg");
    quotation->raise(f().menuQovn, UserEvent::Click);
    EXPECT_EQ(prompts.shown().size(), 1u);
    // Still the old paper, unlike in the test before: the guard stands ahead of the paper reset
    // and of the wait.
    EXPECT_EQ(f().StrComCL[Material::Paper].text(), "铜版纸");
    EXPECT_EQ(prompts.waitsBegun, 0);
}

// The drawing program's stand-in in the components folder runs the macro, which writes the
// exchange file and the previews; the window applies them.
TEST_F(ImpositionTest, TheStandInRunsTheMacroAndTheResultIsApplied)
{
    QDir standIn(QStringLiteral(TARVEX_COREL_STAND_IN_DIR));
    QDir().mkpath(home.file(QStringLiteral("components")));
    for (const QString& file : standIn.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(standIn.filePath(file), home.file(QStringLiteral("components/") + file)));
    load();
    linkTo("14");
    // 13 runs: the run connects to it, for this run only.
    windows.addClass(QStringLiteral("CorelDRAW 13.1"));
    // The saved choice is 14 while 13 is running, so the checks below can tell the version in use
    // from the one saved.
    configFile::WriteIni(configFile::kCorelDrawSel, QStringLiteral("14"));

    f().Label5.setVisible(true);
    pressImposeButton();
    ASSERT_TRUE(prompts.shown().empty()) << prompts.shownTexts().join('\n').toStdString();
    // The running 13 replaces 14 in memory, while the settings file keeps 14.
    EXPECT_EQ(context.corelLink.CorelVersion, "13");
    EXPECT_EQ(setting(configFile::kCorelDrawSel.section, configFile::kCorelDrawSel.key), "14");
    EXPECT_FALSE(f().Label5.isVisible());
    EXPECT_FALSE(context.corelLink.CorelApp);
    EXPECT_EQ(prompts.openWaits, 0);

    // These values come through the file the macro wrote, as this test writes no result line
    // itself.
    EXPECT_EQ(f().labSelKF.caption(), "大度");
    EXPECT_EQ(f().strTxtYSpS[SheetRow::Division].text(), "16");
    EXPECT_EQ(f().strTxtYSpS[SheetRow::Ups].text(), "8");
    EXPECT_EQ(captionLines().value(0), "共 8 拼  横间距设置了3mm, 竖间距设置了3mm");
    EXPECT_EQ(f().ImgmaxPc.picture(), ProgramFolder::vellumkit(QStringLiteral("temp/Bbox.jpg")));
    EXPECT_EQ(f().ImgminPc.picture(), ProgramFolder::vellumkit(QStringLiteral("temp/Sbox.jpg")));
    EXPECT_TRUE(sheetBoxesLocked());
}

TEST_F(ImpositionTest, TheVersionImageStartsTheProgramOrSaysWhyNot)
{
    load();
    linkTo("14");
    // Nothing installed: told, and the window stays where it is.
    quotation->raise(f().ImgCD, UserEvent::MouseUp);
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.last().text, "无法启动 CorelDRAW 14,请在 CorelDRAW 链接设置中检查它的安装    ");
    EXPECT_FALSE(shown.calls.contains("topMost:1"));
    // A failed start keeps no drawing program object and has to end its wait too.
    EXPECT_FALSE(context.corelLink.CorelApp);
    EXPECT_EQ(prompts.openWaits, 0);
}

} // namespace
