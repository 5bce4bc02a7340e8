/*
 * Runs the window in which the user picks the installation to link, with the display held in
 * m_controls and the progress in m_linkState. Form_Load derives the state from the installations
 * known so far. Installations from the registry can be saved at once, while those from the drive
 * scan or from browsing must first pass CmdTest_Click. Saving checks the path, rewrites the
 * settings section, updates the link and copies the macros. The handlers do not close the window
 * or move the focus themselves; they only raise m_closeRequested and m_focusRequest.
 */
#include "corel_link_settings.h"

#include "components/contracts/help_viewer.h"
#include "corel_automation.h"
#include "corel_detection.h"
#include "corel_link.h"
#include "platform/file_operations.h"
#include "platform/file_system.h"
#include "platform/list_routines.h"
#include "platform/program_folder.h"
#include "platform/prompt_service.h"
#include "platform/settings_keys.h"

#include <QFileInfo>

namespace tarvex {

namespace {

const QString kPathNotFound = QStringLiteral("路径不对,找不到CD程序    ");
const QString kVersionUnknown = QStringLiteral("无法识别该路径中 CorelDRAW 程序的版本号,不能使用    ");

} // namespace

// The system, dialogs and link are kept as references and must outlive this object. The callback
// may be empty; save checks it before calling.
CorelLinkSettings::CorelLinkSettings(CorelSystem& system, DialogService& dialogs, CorelLinkState& link,
                                     std::function<void()> enableImpositionMenu)
    : m_system(system), m_dialogs(dialogs), m_link(link), m_enableImpositionMenu(std::move(enableImpositionMenu))
{
}

bool CorelLinkSettings::takeFocusRequest()
{
    // Reading the request also clears it, so one refused path moves the focus once.
    return std::exchange(m_focusRequest, false);
}

void CorelLinkSettings::Form_Load()
{
    // Everything is reset first, so a window opened again shows nothing from its last use.
    m_controls = Controls{};
    m_focusRequest = false;
    m_closeRequested = false;
    m_linkState = LinkState::LinkOfficial;
    if (m_link.CorelInstalls->isEmpty()) {
        // The drive scan's finds stand in for the list, as the very same list object.
        m_linkState = LinkState::LinkSimplified;
        // Until replaceByDeduplicatedList or CmdExit_Click assigns a new list, every change made
        // through CorelInstalls also shows in CorelSimpleInstalls.
        m_link.CorelInstalls = m_link.CorelSimpleInstalls;
        if (m_link.CorelInstalls->isEmpty()) m_linkState = LinkState::LinkNone;
    }
    // The buttons must exist before SelectVersionButton can look for the saved version among their
    // captions.
    ShowLinkState();
    if (!m_link.CorelInstalls->isEmpty())
        SelectVersionButton(m_link.CorelVersion);
    else
        m_controls.CmdSaveExitEnabled = false;
    // Selecting version 14 or 15 just above turned this label on; hiding it last keeps it out of
    // sight until the user clicks a version.
    m_controls.Label2Visible = false;
}

void CorelLinkSettings::ShowLinkState()
{
    // These values suit the official state; the other cases overwrite what differs for them.
    m_controls.Label3 = QStringLiteral("    您电脑中安装有 CorelDRAW 的 ") +
                        QString::number(m_link.CorelInstalls->size()) +
                        QStringLiteral(" 个版本,请选择您经常使用的版本,然后点击'保存'");
    m_controls.Frame1 = QStringLiteral("您系统中存在的 CorelDRAW 版本 ");
    m_controls.CmdTestVisible = false;
    m_controls.CmdFindEnabled = false;
    switch (m_linkState) {
    case LinkState::LinkOfficial:
        BuildVersionButtons();
        break;
    case LinkState::LinkSimplified:
        m_controls.Label3 =
            QStringLiteral("    您的系统中未发现 CorelDRAW "
                           "的任何一个正式版本,下面发现的是疑似简化版,请先点击[测试运行],以确保这个版本可用");
        m_controls.Frame1 = QStringLiteral("疑似 CorelDRAW [简化版] ");
        m_controls.CmdTestVisible = true;
        BuildVersionButtons();
        break;
    default:
        m_controls.Label3 = QStringLiteral(
            "    您的系统中未发现 CorelDRAW "
            "的任何一个版本,如确认已安装或安装的是简化版,则请点击[浏览]以获得路径,否则请先安装 CorelDRAW ");
        m_controls.Frame1 = QStringLiteral("没有发现 CorelDRAW 任何版本 ");
        m_controls.CmdTestVisible = false;
        m_controls.CmdFindEnabled = true;
        break;
    }
}

// Makes one button per entry of CorelInstalls, in list order, so a button's index is also its
// entry's index; OptVer_Click relies on that. Button 0 is never removed, only blanked and hidden
// when the list is empty.
void CorelLinkSettings::BuildVersionButtons()
{
    auto& buttons = m_controls.OptVer;
    buttons.resize(1);
    buttons[0].caption.clear();
    buttons[0].visible = false;
    // Buttons above 0 have just been removed, so a selection pointing at one of them is dropped.
    if (m_controls.selectedButton > 0) m_controls.selectedButton = -1;
    const QStringList& installs = *m_link.CorelInstalls;
    if (installs.isEmpty()) return;
    buttons[0].caption = corel::versionOf(installs[0]);
    buttons[0].visible = true;
    for (qsizetype k = 1; k < installs.size(); ++k) {
        const VersionButton& previous = buttons.back();
        VersionButton button;
        button.caption = corel::versionOf(installs[k]);
        // Each button starts 150 units after the end of the one before it. A two-character caption
        // such as "14" gets a width of (2 + 1) * 220 = 660.
        button.left = previous.left + previous.width + 150;
        button.width = static_cast<int>(button.caption.size() + 1) * 220;
        button.visible = true;
        buttons.push_back(button);
    }
}

// Shows the initial choice when the window opens. With a saved version the matching button is
// selected and saving stays off, since nothing has changed yet. Without one the first button is
// proposed and saving is on, so the proposal can be accepted directly.
void CorelLinkSettings::SelectVersionButton(const QString& version)
{
    if (!version.isEmpty()) {
        for (size_t i = 0; i < m_controls.OptVer.size(); ++i) {
            if (m_controls.OptVer[i].caption == version) {
                selectButton(static_cast<int>(i));
                SelectedVersion = version;
                break;
            }
        }
        // Has to follow the loop, because selectButton ends in OptVer_Click, which turns saving
        // on. It also applies when no caption matches and nothing is selected.
        m_controls.CmdSaveExitEnabled = false;
    } else {
        selectButton(0);
        m_controls.CmdSaveExitEnabled = true;
    }
}

void CorelLinkSettings::selectButton(int index)
{
    m_controls.selectedButton = index;
    OptVer_Click(index);
}

// Takes over a version: fills in its path, enables saving and, after a passed test, demands a new
// one. An index outside the buttons changes nothing.
void CorelLinkSettings::OptVer_Click(int index)
{
    if (index < 0 || index >= static_cast<int>(m_controls.OptVer.size())) return;
    m_controls.selectedButton = index;
    setPathText(QString());
    SelectedVersion = m_controls.OptVer[static_cast<size_t>(index)].caption;
    // A drive scan can find the same version in two folders, so in the other states the folder is
    // taken by button position; a lookup by version would give the first folder for both buttons.
    if (m_linkState == LinkState::LinkOfficial || m_linkState == LinkState::LinkNone)
        setPathText(FolderOfVersion(SelectedVersion));
    else
        setPathText(corel::folderOf(m_link.CorelInstalls->value(index)));
    m_controls.CmdSaveExitEnabled = true;
    m_controls.Label2Visible = SelectedVersion == QStringLiteral("14") || SelectedVersion == QStringLiteral("15");
    if (m_linkState == LinkState::LinkTested) {
        // A passed test counts only for the version that was tested.
        m_linkState = LinkState::LinkSimplified;
        m_controls.CmdTestEnabled = true;
    }
}

void CorelLinkSettings::setPathText(const QString& text)
{
    // Assigning the field triggers nothing by itself, so the change handler is called by hand to
    // enable saving.
    m_controls.txtPath = text;
    txtPath_Change();
}

void CorelLinkSettings::txtPath_Change()
{
    m_controls.CmdSaveExitEnabled = true;
}

QString CorelLinkSettings::FolderOfVersion(const QString& version) const
{
    // The first entry of that version wins; a version that is not listed gives an empty folder.
    for (const QString& install : *m_link.CorelInstalls)
        if (corel::versionOf(install) == version) return corel::folderOf(install);
    return {};
}

QString CorelLinkSettings::ExeMajorVersion(const QString& path) const
{
    // A missing program and one without version information both give an empty text;
    // ValidateCorelPath tells them apart for its message.
    if (!QFileInfo(path).isFile()) return {};
    return m_system.fileSystem.fileVersion(path).left(2);
}

void CorelLinkSettings::replaceByDeduplicatedList()
{
    // The duplicates are removed from a copy, which then takes the list's place. From here on
    // CorelInstalls no longer shares its object with CorelSimpleInstalls.
    auto unique = std::make_shared<QStringList>(*m_link.CorelInstalls);
    listRoutines::DedupeCollection(*unique);
    m_link.CorelInstalls = unique;
}

// Adds an installation the user points at. The folder must hold the program file, the macro folder
// and a readable version, checked in that order, and each refusal leaves list and path as they
// were.
void CorelLinkSettings::CmdFind_Click()
{
    runShowingErrors(m_system.prompts, [this] {
        QString folder = fileOps::BrowseFolder(m_dialogs, 0, QStringLiteral("请选择一个目录."));
        if (folder.isEmpty()) return;
        // Done before the folder is stored, so that choosing it with or without the final
        // separator gives the same entry text for the duplicate check.
        folder = corel::withTrailingSeparator(folder);
        PromptService& prompts = m_system.prompts;
        if (!QFileInfo(corel::programFileOf(folder)).isFile()) {
            prompts.show({.title = QString(), .text = kPathNotFound});
            return;
        }
        if (!QFileInfo::exists(corel::macroFolderOf(folder))) {
            prompts.show({.title = QString(), .text = QStringLiteral("该路径中的版本不具备VBA组件,不能使用    ")});
            return;
        }
        const QString version = ExeMajorVersion(corel::programFileOf(folder));
        // Without a version the installation could neither be started nor saved.
        if (version.isEmpty()) {
            prompts.show({.title = QString(), .text = kVersionUnknown});
            return;
        }
        bool listed = false;
        if (!m_link.CorelInstalls->isEmpty())
            for (const VersionButton& button : m_controls.OptVer)
                listed = listed || button.caption == version;

        if (listed) {
            // A version that already has a button is accepted only while that button is selected.
            // With 14 selected, browsing to a listed 15 is refused, as the path would not belong
            // to the selected version.
            if (SelectedVersion != version) {
                prompts.show({.title = QStringLiteral("错误"),
                              .text = folder + QStringLiteral(" 不是您定位的 CorelDRAW") + SelectedVersion +
                                      QStringLiteral(" 的程序根目录,请重新选择   "),
                              .icon = PromptIcon::Critical});
                return;
            }
            setPathText(folder);
            m_link.CorelInstalls->append(corel::installText(SelectedVersion, folder));
            replaceByDeduplicatedList();
        } else {
            setPathText(folder);
            m_link.CorelInstalls->append(corel::installText(version, folder));
            replaceByDeduplicatedList();
            BuildVersionButtons();
            // The new entry was appended at the end, so its button is expected to be the last one.
            selectButton(static_cast<int>(m_controls.OptVer.size()) - 1);
            SelectedVersion = version;
            m_controls.Label3 = m_controls.OptVer.size() < 4 ? QStringLiteral("   已设置 CorelDRAW") + version +
                                                                   QStringLiteral(" 您还可以连续增加设置存在的版本")
                                                             : QStringLiteral("请选择一个版本作为默认使用的版本");
            m_controls.Frame1 = QStringLiteral("找到 CorelDRAW 版本");
            // Set after selectButton, so in the LinkNone state the click handler still looks the
            // path up by version and finds the entry just added. From now on save asks for a test
            // first.
            m_linkState = LinkState::LinkSimplified;
            m_controls.CmdTestVisible = true;
            m_controls.CmdTestEnabled = true;
        }
        m_controls.CmdSaveExitEnabled = true;
    });
}

// A pass moves the state to LinkTested, which save accepts, and turns the test button off until
// another version is clicked. The test also leaves CorelApp empty, whatever the result.
void CorelLinkSettings::CmdTest_Click()
{
    runShowingErrors(m_system.prompts, [this] {
        if (corel::TestCorelConnection(m_system, m_link, SelectedVersion)) {
            m_system.prompts.show({.title = kNoticeTitle,
                                   .text = QStringLiteral("测试通过,请重新关闭打开的CD,然后点击【保存】    "),
                                   .icon = PromptIcon::Exclamation});
            m_linkState = LinkState::LinkTested;
            m_controls.CmdTestEnabled = false;
            m_controls.CmdSaveExitEnabled = true;
        } else {
            m_controls.CmdSaveExitEnabled = false; // the failure was already reported
        }
    });
}

// Checks the path against the selected version and, when it fits, makes it that version's entry in
// CorelInstalls. The caller's folder gets its final separator here, and save later stores it in
// that form as CorelFolder. A refused path disables saving until the path or the selection
// changes.
bool CorelLinkSettings::ValidateCorelPath(QString& folder)
{
    PromptService& prompts = m_system.prompts;
    if (folder.isEmpty()) {
        prompts.show({.title = kNoticeTitle,
                      .text = QStringLiteral("请选择 CorelDRAW 版本路径    "),
                      .icon = PromptIcon::Critical});
        return false;
    }
    folder = corel::withTrailingSeparator(folder);
    const QString version = ExeMajorVersion(corel::programFileOf(folder));
    QString refusal;
    if (version.isEmpty()) {
        // No version to save under: no program there, or one that tells none.
        refusal = QFileInfo(corel::programFileOf(folder)).isFile() ? kVersionUnknown : kPathNotFound;
    } else if (version != SelectedVersion) {
        refusal = QStringLiteral("您选择的 CorelDRAW 版本号为:") + SelectedVersion +
                  QStringLiteral(" 而文本框输入的路径指向的版本为:") + version + QStringLiteral(" 路径无效    ");
    }
    if (!refusal.isEmpty()) {
        prompts.show({.title = kNoticeTitle, .text = refusal, .icon = PromptIcon::Critical});
        m_focusRequest = true;
        m_controls.CmdSaveExitEnabled = false;
        return false;
    }
    QStringList& installs = *m_link.CorelInstalls;
    // The search runs from the end and stops at the first match, so at most one entry is removed:
    // the last one of that version.
    for (qsizetype i = installs.size() - 1; i >= 0; --i) {
        if (corel::versionOf(installs[i]) == SelectedVersion) {
            installs.removeAt(i);
            break;
        }
    }
    installs.append(corel::installText(SelectedVersion, folder));
    // The entry was appended at the end, so the list is put back into ascending version order.
    listRoutines::SortKeyedCollection(installs, 0, listRoutines::SortOrder::Ascending, QStringLiteral("@"));
    return true;
}

void CorelLinkSettings::CmdSaveExit_Click()
{
    runShowingErrors(m_system.prompts, [this] { save(); });
}

// Both the save button and the question in CmdExit_Click end here. Every early return leaves
// m_closeRequested unset, so the window stays open for the user to correct the choice.
void CorelLinkSettings::save()
{
    if (m_linkState == LinkState::LinkSimplified) {
        m_system.prompts.show({.title = QStringLiteral("保存"),
                               .text = QStringLiteral("您现在选择的是简化版(") + SelectedVersion +
                                       QStringLiteral("),请先点击[测试运行],确保能用后,再点击[保存]    "),
                               .icon = PromptIcon::Exclamation});
        return;
    }
    QString folder = m_controls.txtPath;
    if (!ValidateCorelPath(folder)) return;

    // This is a copy, so the loops below keep to the same entries even if the callback changes the
    // link's list.
    const QStringList installs = *m_link.CorelInstalls;
    if (!installs.isEmpty()) {
        // The whole section is written anew, so versions no longer listed disappear.
        QList<std::pair<QString, QString>> entries;
        for (const QString& install : installs)
            entries.append({configFile::corelDrawFolder(corel::versionOf(install)).key,
                            corel::withTrailingSeparator(corel::folderOf(install))});
        // The selection lives in the same section as the folders and would be lost with the
        // rewrite if it were not added here.
        entries.append({configFile::kCorelDrawSel.key, SelectedVersion});
        configFile::ReplaceIniSection(configFile::kSectionCorelDraw, entries);
    }
    // While the drawing program runs, the running version stays linked for this run.
    if (corel::RunningCorelVersion(m_system.windows).isEmpty()) {
        m_link.CorelVersion = SelectedVersion;
        m_link.CorelFolder = folder;
    }
    if (m_enableImpositionMenu) m_enableImpositionMenu();
    // Unlike CheckCorelInstall, this copies the macros even where they are already present, and
    // into every listed installation, not just the selected one.
    for (const QString& install : installs)
        corel::InstallMacroFiles(m_system.prompts, corel::withTrailingSeparator(corel::folderOf(install)));
    // Raised last, so an exception in any step before it also keeps the window open.
    m_closeRequested = true;
}

PromptService& CorelLinkSettings::prompts() const
{
    return m_system.prompts;
}

void CorelLinkSettings::CmdExit_Click()
{
    runShowingErrors(m_system.prompts, [this] {
        // Without an official or tested installation there is nothing worth keeping, so the link
        // ends up with no version and no installations. The list is replaced, not cleared, which
        // leaves the drive scan's finds in CorelSimpleInstalls for the next opening.
        if (m_linkState != LinkState::LinkTested && m_linkState != LinkState::LinkOfficial) {
            m_link.CorelVersion.clear();
            m_link.CorelInstalls = std::make_shared<QStringList>();
            m_closeRequested = true;
        } else if (m_controls.CmdSaveExitEnabled) {
            if (m_system.prompts.show({.title = QStringLiteral("保存提示"),
                                       .text = QStringLiteral("您修改了设置,需要保存吗?    "),
                                       .icon = PromptIcon::Question,
                                       .buttons = PromptButtons::YesNo}) == PromptAnswer::Yes)
                save();
            else
                m_closeRequested = true;
        } else {
            m_closeRequested = true;
        }
    });
}

void CorelLinkSettings::CmdHelp_Click()
{
    runShowingErrors(m_system.prompts, [this] {
        auto help = m_system.components.create<HelpViewer>(QStringLiteral("Hodrin.HelpCls"), m_system.prompts);
        if (!help) {
            // The window stays open; only the help is missing.
            m_system.prompts.show({.title = kNoticeTitle,
                                   .text = QStringLiteral("帮助组件未能启动,暂时无法显示帮助    "),
                                   .icon = PromptIcon::Exclamation});
            return;
        }
        help->Star(ProgramFolder::vellumkit(QStringLiteral("pHelp")), QStringLiteral("iOpt"));
    });
}

} // namespace tarvex
