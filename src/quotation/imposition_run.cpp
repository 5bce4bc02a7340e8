/*
 * Carries an imposition from the drawing program into the quotation window. A left click released
 * on the image leads to menuQovn_Click, which empties the exchange file, runs the macro through
 * the automation link and then has the file read back; the parsed result fills the previews, the
 * caption lines and the sheet boxes. The file is the only way the result travels, so it must be
 * emptied before the macro starts and read after it returns. The link state in the program context
 * is shared: a macro run drops its automation object at the end, while starting the program from
 * its image keeps it.
 */
#include "imposition_run.h"

#include "context/program_context.h"
#include "drawing_link/corel_automation.h"
#include "drawing_link/corel_process_guard.h"
#include "imposition_exchange.h"
#include "platform/failure_reasons.h"
#include "platform/numeric.h"
#include "platform/program_folder.h"
#include "platform/prompt_service.h"
#include "platform/twips.h"
#include "quotation_controller.h"

#include <QFileInfo>
#include <QImageReader>

namespace tarvex {

namespace {

// A picture of Vellumkit/temp, or none when the name is empty or the file missing.
QString tempPicture(const QString& name)
{
    if (name.isEmpty()) return {};
    const QString path = ProgramFolder::vellumkit(QStringLiteral("temp/") + name);
    // A folder of that name also counts as missing. The caller gets either the path of an existing
    // file or an empty string, which showCentred takes as no picture.
    return QFileInfo(path).isFile() ? path : QString();
}

// Shows `picture` in the image, sized to the picture (no larger than its container) and
// centred in the container. An empty picture keeps the image's size.
void showCentred(FormControl& image, const FormControl& container, const QString& picture)
{
    // Hidden until size and position are final, so the picture does not appear at the place and
    // size of the previous one.
    image.setVisible(false);
    image.setPicture(picture);
    if (!picture.isEmpty()) {
        // The reader takes the dimensions without decoding the picture. For an unreadable file
        // they are invalid and the image keeps the size it had.
        const QSize size = QImageReader(picture).size();
        if (size.isValid()) {
            image.setWidth(std::min(size.width() * kTwipsPerPixel, container.width()));
            image.setHeight(std::min(size.height() * kTwipsPerPixel, container.height()));
        }
    }
    // Must follow the sizing, since it uses the final width and height: an image 2000 wide in a
    // container of 3000 gets a left of 500.
    image.setLeft((container.width() - image.width()) / 2);
    image.setTop((container.height() - image.height()) / 2);
    image.setVisible(true);
}

} // namespace

// Each early return comes before the paper choices are touched. From there on the run goes through
// to the reading of the file, whether or not the connection and the macro succeed.
void ImpositionRun::menuQovn_Click()
{
    TarvexForm& f = m_window.form();
    ProgramContext& context = m_window.context();
    PromptService& prompts = context.prompts();
    // True means that the run must not go on. Asked first, so that a refusal leaves the exchange
    // file and the form as they were.
    if (corel::CheckCorelProcesses(context.services.processes, context.services.windows, prompts)) return;
    if (!ClearImposeData()) {
        // A result left from an earlier run must not be taken for this one's.
        prompts.show(
            {.title = kNoticeTitle,
             .text =
                 QStringLiteral("无法清空拼版交换文件“%1”,请检查程序文件夹的写入权限后再试    ").arg(imposeDataPath()),
             .icon = PromptIcon::Critical});
        return;
    }
    // Both paper choices are reset before the macro runs, so they stay at "无" even when no result
    // comes back.
    f.StrComCL[Material::Paper].setText(QStringLiteral("无"));
    f.StrComCL[Material::Backing].setText(QStringLiteral("无"));

    CorelLinkState& link = context.corelLink;
    m_window.windows().setTopMost(false);
    // Dropped before connecting, so that the test below sees only an object obtained by this run.
    link.CorelApp = {};
    {
        // Lasts to the end of the block, so the wait also covers the reading and showing of the
        // result.
        WaitScope wait(prompts);
        f.Label5.setVisible(false);
        if (corel::RunningCorelVersion(context.services.windows).isEmpty()) f.PicMsgTp.setVisible(true);
        // Connecting to the version given makes a running one of another version the
        // selected one for this run.
        const bool connected = corel::ConnectCorelDraw(context.corelSystem, link, link.CorelVersion);
        f.PicMsgTp.setVisible(false);
        if (connected && link.CorelApp) {
            // The result is read right after this call, which relies on the call returning only
            // once the macro has finished.
            const ComponentStatus ran =
                link.CorelApp->runMacro(QStringLiteral("Quillmar"), QStringLiteral("Start.StarBoxPB3"));
            // A failed macro is reported but does not end the run: the reading below still
            // follows.
            if (!ran.ok()) {
                failure::log(QStringLiteral("imposition macro"), ran.text);
                prompts.show(
                    {.title = kNoticeTitle,
                     .text = QStringLiteral("栎图宝没有正常结束,拼版结果未能取回,请在 CorelDRAW 中检查后重试    "),
                     .icon = PromptIcon::Exclamation});
            }
        }
        // Also reached when the connection or the macro failed. Unless the macro has written
        // something, the file then holds just the line break left by ClearImposeData, which parses
        // to no result and leaves the form unchanged.
        ReadImposeResult();
    }
    link.CorelApp = {};
}

void ImpositionRun::ImgPB_MouseDown()
{
    m_window.form().ImgPB[ImagePair::Clickable].setBorder(true);
}

// The hint and the pressed border are taken back for whichever button was released; the left
// button alone goes on to the imposition.
void ImpositionRun::ImgPB_MouseUp(const MouseInput& input)
{
    TarvexForm& f = m_window.form();
    ProgramContext& context = m_window.context();
    f.Label5.setVisible(false);
    f.ImgPB[ImagePair::Clickable].setBorder(false);
    if (!input.leftButton) return;
    // Agreeing opens the link settings only. The imposition is not started afterwards and needs
    // another click.
    if (context.corelLink.CorelFolder.isEmpty()) {
        if (context.prompts().askYesNo(
                {.title = kNoticeTitle,
                 .text =
                     QStringLiteral("您还没有进行 CorelDRAW 的链接设置,栎图宝暂不可用,要立即进行链接设置吗？    ")}))
            m_window.modes().menuCDOpt_Click();
    } else if (f.BookMode) {
        context.prompts().show({.title = kNoticeTitle,
                                .text = QStringLiteral("这是包装拼版,画册不能用!    "),
                                .icon = PromptIcon::Critical});
    } else {
        menuQovn_Click();
    }
}

// Starts the linked version unless its window is already open. On success the automation object
// stays in the link state after this method returns.
void ImpositionRun::ImgCD_Click()
{
    ProgramContext& context = m_window.context();
    CorelLinkState& link = context.corelLink;
    PromptService& prompts = context.prompts();
    if (corel::IsCorelWindowOpen(context.services.windows, link.CorelVersion)) {
        prompts.show({.title = kNoticeTitle,
                      .text = QStringLiteral("CorelDRAW ") + link.CorelVersion + QStringLiteral(" 已经打开    "),
                      .icon = PromptIcon::Exclamation});
        return;
    }
    {
        WaitScope wait(prompts);
        // The program is its automation object: made, shown in a normal window and kept
        // while it runs.
        link.CorelApp = context.corelSystem.components.create<CorelApplication>(
            QStringLiteral("CorelDRAW.Application.") + link.CorelVersion, prompts);
        // The conditions stop at the first failure, so nothing is called on an object that was not
        // created. The window state is set before the window is made visible.
        const bool started =
            link.CorelApp && link.CorelApp->setWindowState(1).ok() && link.CorelApp->setVisible(true).ok();
        if (!started) {
            // The error text is read from the object before the next line drops it.
            failure::log(QStringLiteral("start CorelDRAW ") + link.CorelVersion, link.CorelApp.error());
            link.CorelApp = {};
            prompts.show({.title = kNoticeTitle,
                          .text = QStringLiteral("无法启动 CorelDRAW ") + link.CorelVersion +
                                  QStringLiteral(",请在 CorelDRAW 链接设置中检查它的安装    "),
                          .icon = PromptIcon::Exclamation});
            return;
        }
    }
    m_window.windows().setTopMost(true);
}

void ImpositionRun::ImgCD_MouseMove()
{
    m_window.form().ImgCD.setBorder(true);
}

void ImpositionRun::ReadImposeResult()
{
    // The line is parsed completely before the form is touched, so a malformed one cannot leave
    // the boxes half filled.
    const std::optional<ImposeResult> result = parseImposeResult(readImposeLine());
    if (result) applyImposeResult(*result);
}

void ImpositionRun::applyImposeResult(const ImposeResult& r)
{
    TarvexForm& f = m_window.form();
    f.ImgminPc.setVisible(false);
    f.ImgmaxPc.setVisible(false);
    // The large preview's name comes from the result line, the small one's is fixed. Either may be
    // missing; its image is then shown without a picture.
    showCentred(f.ImgmaxPc, f.PicBoxPBshow, tempPicture(r.PreviewFile));
    showCentred(f.ImgminPc, f.PicBox, tempPicture(QStringLiteral("Sbox.jpg")));

    // The caption lines above the tabs: up-count and gaps, the imposed size, the sheet, and
    // for slit roll paper the roll.
    m_window.layout().ClearPlateParams();
    ControlArray& lines = f.labPBTitle;
    FormControl& first = lines.at(0);
    first.setVisible(true);
    const bool special = r.SheetFormat == QStringLiteral("自定尺寸") || r.SheetFormat == QStringLiteral("卷筒纸分切");
    const int count = special ? 4 : 3;
    first.setTop(1500 - count * first.height() - 100);
    for (int i = 1; i <= 3; ++i) {
        const FormControl& above = lines.at(i - 1);
        // ClearPlateParams above has unloaded the lines after the first, so they are loaded anew
        // here. All three are loaded for every format; a fourth line without text simply stays
        // blank.
        FormControl& line = lines.load(i);
        line.setLeft(above.left());
        line.setTop(above.top() + above.height() + 25);
        line.setCaption(QString());
        line.setVisible(true);
    }
    first.setCaption(QStringLiteral("共 ") + QString::number(r.UpCount) + QStringLiteral(" 拼  ") + gapText(r.Gap));
    lines.at(1).setCaption(QStringLiteral("实际拼版尺寸 ") + r.LayoutSize + QStringLiteral(" mm"));
    if (special)
        lines.at(2).setCaption(QStringLiteral("开幅: ") + r.SheetFormat + QStringLiteral(" 定义尺寸: ") + r.SheetSize +
                               QStringLiteral(" mm(可调整)"));
    else
        lines.at(2).setCaption(QStringLiteral("印张开幅: ") + r.SheetFormat + u'(' + r.SheetSize + u')');
    if (r.SheetFormat == QStringLiteral("卷筒纸分切")) {
        const QString roll = QStringLiteral("采用的卷筒纸幅宽为:");
        // The part before the sign is the roll width: "880÷2" shows 880 and adds that the sheet is
        // slit in two.
        if (r.RollWidth.contains(u'÷'))
            lines.at(3).setCaption(roll + r.RollWidth.section(u'÷', 0, 0) + QStringLiteral(",印张以幅宽切开一分为二"));
        else
            lines.at(3).setCaption(roll + r.RollWidth);
    }

    // The sheet inputs, filled as the program's and locked.
    {
        QuietFill quietly(f);
        // "787*1092" gives 787 as the width and 1092 as the height. Only the custom branch below
        // uses them; an ordinary format is entered by its division.
        const QString width = num::plainText(num::leadingNumber(r.SheetSize.section(u'*', 0, 0)));
        const QString height = num::plainText(num::leadingNumber(r.SheetSize.section(u'*', 1)));
        f.strTxtYSpS[SheetRow::Ups].setText(QString::number(r.UpCount));
        if (!r.isCustomSheet()) {
            // "大16开" becomes the family "大度" and the division 16. The row is laid out for the
            // family before the division is written into it.
            const QString family = r.SheetFormat.left(1) + u'度';
            f.labSelKF.setCaption(family);
            m_window.jobInputs().LayoutSheetRow(family);
            f.strTxtYSpS[SheetRow::Division].setText(QString::number(r.division()));
        } else {
            const QString custom = QStringLiteral("自定");
            // A row already captioned as custom is not laid out again; only its two sizes are
            // replaced.
            if (f.labSelKF.caption() != custom) {
                f.labSelKF.setCaption(custom);
                m_window.jobInputs().LayoutSheetRow(custom);
            }
            f.strTxtYSpS[SheetRow::CustomWidth].setText(width);
            f.strTxtYSpS[SheetRow::CustomHeight].setText(height);
        }
        for (SheetRow row : {SheetRow::Division, SheetRow::CustomHeight, SheetRow::Ups}) {
            f.strTxtYSpS[row].setBackColour(formColour::LightYellow);
            f.strTxtYSpS[row].setReadOnly(true);
        }
        f.ImposeLocked = true;
    }
    m_window.shell().MarkChanged();
}

} // namespace tarvex
