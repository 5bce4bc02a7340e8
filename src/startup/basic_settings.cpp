/*
 * Decides what the settings window does and keeps what it displays in m_controls, while the values
 * in force live in the context's StartupState and in the settings file. Both a plain save and an
 * import go through save and saveSteps; a non-empty ImportSource is all that makes the second copy
 * a backup instead of the factory database. Form_Load comes first, since it fills the boxes and
 * sets the buttons from the recorded state. CmdSave2Enabled doubles as the mark for unsaved edits,
 * which CmdExit_Click reads before it lets the window close.
 */
#include "basic_settings.h"

#include "context/program_context.h"
#include "platform/errors.h"
#include "platform/file_operations.h"
#include "platform/file_system.h"
#include "platform/program_folder.h"
#include "platform/prompt_service.h"
#include "platform/settings_keys.h"
#include "pricingdb/price_db.h"
#include "startup_config.h"

#include <QDir>
#include <QFileInfo>

namespace tarvex {

namespace {

const QString kChooseFolder = QStringLiteral("请选择一个目录.");
const QString kBackupAt = QStringLiteral("备份位置:");
const QString kSaveFailed = QStringLiteral("输入有错,不能保存,请检查后继续.    ");

// The folder offered when none is set: 定价标准库 in the program folder.
QString defaultLibraryFolder()
{
    return joinPath(ProgramFolder::path(), QStringLiteral("定价标准库"));
}

bool endsWithSeparator(const QString& path)
{
    return path.endsWith(u'/') || path.endsWith(u'\\');
}

// True when the folder lies on the drive whose root is `root`: a drive named by its
// letter ("C:") matches the folder's first two characters, letter case included; a
// mounted root ("/", "/data") matches an absolute folder below it.
bool isOnDrive(const QString& folder, const QString& root)
{
    QString drive = root;
    while (endsWithSeparator(drive))
        drive.chop(1);
    // A root made of separators only, such as "/", is now empty and accepts any absolute folder.
    if (drive.isEmpty()) return folder.startsWith(u'/');
    if (!folder.startsWith(drive, Qt::CaseSensitive)) return false;
    if (drive.endsWith(u':') || folder.size() == drive.size()) return true;
    // The character after the root must be a separator: with root "/data", "/data/lib" matches but
    // "/database" does not.
    const QChar next = folder.at(drive.size());
    return next == u'/' || next == u'\\';
}

// mkdir creates one level only and also fails when the folder exists, so the parent must be there
// and callers test isDir first. The error is of kind Input, for which save shows its general
// message instead of this text.
void makeFolder(const QString& folder)
{
    if (!QDir().mkdir(folder))
        throw OperationError(OperationError::Kind::Input, QStringLiteral("无法建立目录 %1").arg(folder));
}

} // namespace

// The index of a text is the index of its labShuoming element, so the order here must follow the
// window's.
const QStringList BasicSettings::kHelpTexts = {
    QStringLiteral("    如第一次安装:请点击 [浏览] "
                   "找到一个您认为安全的位置保存您的定价标准库(不要放在系统盘),标准库是您保存计价规则.材料."
                   "和制定加工费的重要资料仓库."),
    QStringLiteral("    [备份] 当您重装系统或系统遭到破坏, 您的资料库数据可能会随之消失, 所以点击 [备份标准库] "
                   "及时备份. 或最好不要把标准库安装在系统盘."),
    QStringLiteral("     [导入] 如您已经备份过标准库,那么当您重装系统或需要改变标准库的位置时,请点击 "
                   "[导入备份标准库]."),
};

BasicSettings::BasicSettings(ProgramContext& context) : m_context(context) {}

void BasicSettings::Form_Load()
{
    const StartupState& s = m_context.startup;
    // Only the recorded path counts here; whether the backup file still exists is tested when an
    // import starts.
    const bool hasBackup = !s.BackupFolder.isEmpty();
    m_controls.LabPathCopy = hasBackup ? kBackupAt + s.BackupFolder : QStringLiteral("没有备份");
    m_controls.CmdImExEnabled = hasBackup;

    txtCorp_Change(s.CompanyName.isEmpty() ? m_context.installation.defaultCompanyName() : s.CompanyName);
    if (!s.DbFolder.isEmpty()) {
        txtAccMdb_Change(s.DbFolder);
        // Filling the boxes through the change handlers has just enabled the button, so it is
        // switched off afterwards; otherwise an untouched window would ask about saving on exit.
        m_controls.CmdSave2Enabled = false;
    } else {
        // Without a saved library there is nothing for the password step to open. A successful
        // save enables the button again.
        m_controls.CmdPessEnabled = false;
        txtAccMdb_Change(defaultLibraryFolder());
        m_controls.CmdSave2Enabled = true;
    }
    m_controls.highlightedHelpItem = 0;
    m_controls.Label3 = kHelpTexts[0].chopped(1); // the opening text lacks the final stop
}

void BasicSettings::txtCorp_Change(const QString& text)
{
    m_controls.txtCorp = text;
    m_controls.CmdSave2Enabled = true;
}

void BasicSettings::txtAccMdb_Change(const QString& text)
{
    m_controls.txtAccMdb = text;
    m_controls.CmdSave2Enabled = true;
}

void BasicSettings::CmdImEx1_Click()
{
    const QString folder = fileOps::BrowseFolder(m_context.dialogs(), 0, kChooseFolder);
    if (!folder.isEmpty()) txtAccMdb_Change(folder);
}

void BasicSettings::CmdSave2_Click()
{
    save();
}

// The checks in saveSteps report their own refusals and simply return; only exceptions arrive
// here. A File error shows its own message, and any other exception gets the general one.
void BasicSettings::save()
{
    try {
        saveSteps();
    } catch (const OperationError& e) {
        // What was written before the failure (the company name first of all) stays. The
        // settings file says itself why it could not be written.
        if (e.kind() == OperationError::Kind::File)
            m_context.prompts().show({.text = e.message(), .icon = PromptIcon::Critical});
        else
            m_context.prompts().show({.text = kSaveFailed});
    } catch (const std::exception&) {
        m_context.prompts().show({.text = kSaveFailed});
    }
}

void BasicSettings::saveSteps()
{
    PromptService& prompts = m_context.prompts();
    StartupState& s = m_context.startup;
    const QString company =
        m_controls.txtCorp.isEmpty() ? m_context.installation.defaultCompanyName() : m_controls.txtCorp;
    // The name goes to the settings file before the folder is checked, but StartupState receives
    // it only after a successful copy. A save given up in between leaves the new name on disk and
    // the old one in the running program.
    configFile::WriteIni(configFile::kOptCorp, company);

    QString folder = m_controls.txtAccMdb;
    if (!folder.isEmpty()) {
        if (!CheckDriveLetter(folder)) return;
        // The program's own AccMdb folder is refused as the home of the user's library.
        if (folder == ProgramFolder::vellumkit(QStringLiteral("AccMdb"))) {
            prompts.show({.title = QStringLiteral("错误"),
                          .text = QStringLiteral("程序目录,不能保存,请寻找另一位置    "),
                          .icon = PromptIcon::Critical});
            return;
        }
        if (!QFileInfo(folder).isDir() &&
            !offerToCreate(folder, QStringLiteral("目标文件目录不存在,要自动建立该文件目录吗?    ")))
            return;
    } else {
        if (!ask(QStringLiteral("您没有输入定价标准库保存路径,如不输入则程序将自动为您建立这个路径,"
                                "继续吗?    ")))
            return;
        folder = defaultLibraryFolder();
        if (!QFileInfo(folder).isDir()) makeFolder(folder);
    }

    QString baseName;
    // The source is taken and the member emptied before the next checks, so a later plain save
    // copies the factory file again even if this import is turned down.
    const bool importing = !ImportSource.isEmpty();
    const QString source = importing ? ImportSource : DataBankPath(baseName);
    ImportSource.clear();
    // The imported file is tried before the overwrite question and before the copy, so a rejected
    // one leaves the present library as it was.
    if (importing && !isPricingLibrary(source)) return;
    if (!ConfirmOverwrite(folder)) return;
    if (!QFileInfo(folder).isDir() &&
        !offerToCreate(folder, QStringLiteral("目的的文件目录不存在,要自动建立该文件目录吗?    ")))
        return;

    // The copy lands under the library's file name whatever the source is called, and
    // nothing is recorded unless it arrived whole (the file operation said why not).
    const QString target = joinPath(folder, kDatabaseFileName);
    // If the library about to be replaced is the one the program has open, its connection is
    // closed first, so that the copy does not overwrite a file in use. Nothing in this method
    // opens it again.
    if (m_context.priceDb.path() == target) m_context.priceDb.close();
    bool failed = false;
    fileOps::FileOperation(prompts, 0, QStringLiteral("01010"), source, target, failed);
    if (failed || !QFileInfo(target).isFile()) return;

    // The settings file comes before StartupState: if this write throws, the running program keeps
    // its old folder and path, although the file has already been copied.
    configFile::WriteIni(configFile::kOptImdb, folder);
    s.DbPath = target;
    m_controls.CmdPessEnabled = true;
    s.CompanyName = company;
    s.DbFolder = folder;
    m_controls.CmdSave2Enabled = false;
}

bool BasicSettings::ask(const QString& question)
{
    return m_context.prompts().askYesNo({.title = kNoticeTitle, .text = question});
}

bool BasicSettings::askBeforeReplacing(const QString& question)
{
    return m_context.prompts().askYesNo({.title = kNoticeTitle, .text = question, .defaultAnswer = PromptAnswer::No});
}

bool BasicSettings::offerToCreate(const QString& folder, const QString& question)
{
    if (!ask(question)) return false;
    makeFolder(folder);
    return true;
}

// The comparison respects letter case, so "c:\lib" is refused when the root is "C:\". A relative
// path matches no root and is refused as well. The message quotes the first two characters of the
// input as the drive.
bool BasicSettings::CheckDriveLetter(const QString& folder)
{
    for (const QString& root : m_context.services.fileSystem.driveRoots())
        if (isOnDrive(folder, root)) return true;
    m_context.prompts().show({.title = kNoticeTitle,
                              .text = QStringLiteral("盘符输入非法,或当前系统中找不到 ") + folder.left(2) +
                                      QStringLiteral(" 盘，请注意盘符的大小写    "),
                              .icon = PromptIcon::Critical});
    return false;
}

bool BasicSettings::isPricingLibrary(const QString& file)
{
    try {
        // A local PriceDb keeps the trial apart from the context's own connection. Only
        // OperationError is handled here; any other exception goes on to the handler in save.
        PriceDb db;
        db.open(file, m_context.installation.databasePassword());
        return true;
    } catch (const OperationError& e) {
        m_context.prompts().show(
            {.title = kNoticeTitle,
             .text = QStringLiteral("所选文件不是可用的定价标准库,不能导入:%1    ").arg(e.message()),
             .icon = PromptIcon::Critical});
        return false;
    }
}

bool BasicSettings::ConfirmOverwrite(const QString& folder)
{
    if (!QFileInfo::exists(joinPath(folder, kDatabaseFileName))) return true;
    if (askBeforeReplacing(
            QStringLiteral("目标位置已存在一个同名文件(注意:如目标中的文件比现在的文件要新,那么覆盖后新数据将全部丢失),"
                           "确认要覆盖吗?    ")))
        return true;
    // Declining counts as settling the matter: with the button off, CmdExit_Click asks nothing
    // until one of the boxes is edited again.
    m_controls.CmdSave2Enabled = false;
    return false;
}

void BasicSettings::CmdCopyMdb_Click()
{
    PromptService& prompts = m_context.prompts();
    QString target = fileOps::BrowseFolder(m_context.dialogs(), 0, kChooseFolder);
    if (target.isEmpty()) return;
    // The final separator is needed because the file name is appended directly when the finished
    // backup is looked up below.
    if (!endsWithSeparator(target)) target += QDir::separator();

    // The source is the folder in the box, saved or not, so the library file must really be there
    // before anything is copied.
    const QString box = m_controls.txtAccMdb;
    const QString source = box.isEmpty() ? QString() : joinPath(box, kDatabaseFileName);
    if (source.isEmpty() || !QFileInfo(source).isFile()) {
        prompts.show({.title = kNoticeTitle,
                      .text = QStringLiteral("没有数据可备份,请先设置并保存后再备份    "),
                      .icon = PromptIcon::Critical});
        return;
    }
    bool failed = false;
    fileOps::FileOperation(prompts, 0, QStringLiteral("10010"), source, target, failed);
    if (failed) return;

    // A copy that reports no failure is still checked: only a file found at this path is recorded
    // as the backup.
    const QString backup = target + kDatabaseFileName;
    if (!QFileInfo(backup).isFile()) {
        prompts.show({.title = kNoticeTitle,
                      .text = QStringLiteral("备份失败,请检查您的备份位置是否被允许,或者请另选一个位置备份    "),
                      .icon = PromptIcon::Critical});
        return;
    }
    // Despite its name, BackupFolder holds the full path of the backup file, which is why
    // CmdImEx_Click can test it with isFile. It is set before the settings file is written, so a
    // failed write costs only the record for later runs, not the backup known to this one.
    m_context.startup.BackupFolder = backup;
    m_controls.LabPathCopy = kBackupAt + backup;
    prompts.show(
        {.title = kNoticeTitle, .text = QStringLiteral("已成功备份到: ") + backup, .icon = PromptIcon::Exclamation});
    try {
        configFile::WriteIni(configFile::kOptCopy, backup);
    } catch (const OperationError& e) {
        prompts.show({.title = kNoticeTitle, .text = e.message(), .icon = PromptIcon::Critical});
    }
}

// The recorded backup is offered first if its file still exists. Answering No leads to the file
// dialog, and cancelling that ends the import with nothing changed.
void BasicSettings::CmdImEx_Click()
{
    const QString recorded = m_context.startup.BackupFolder;
    QString chosen;
    if (!recorded.isEmpty() && QFileInfo(recorded).isFile() &&
        askBeforeReplacing(QStringLiteral("在 ") + recorded +
                           QStringLiteral(" 中有一个备份文件,是否直接把这个备份文件导入?    ")))
        chosen = recorded;
    if (chosen.isEmpty()) chosen = ChooseImportFile();
    if (chosen.isEmpty()) return;
    ImportSource = chosen;
    save();
    // The choice belongs to this import only, however far its save got.
    ImportSource.clear();
}

QString BasicSettings::ChooseImportFile()
{
    const auto file = m_context.dialogs().chooseOpenFile(
        QStringLiteral("打开"), QStringLiteral("工价数据库文件 (DOReviZiri.mdb)"), m_context.startup.BackupFolder);
    return file ? QDir::toNativeSeparators(*file) : QString();
}

void BasicSettings::CmdPess_Click()
{
    if (m_controls.txtAccMdb.isEmpty()) {
        m_context.prompts().show({.text = QStringLiteral("请先确认定价标准库保存路径")});
        return;
    }
    try {
        // What is opened is the path of the last successful save, not the text in the box, which
        // only has to be non-empty.
        m_context.priceDb.open(m_context.startup.DbPath, m_context.installation.databasePassword());
    } catch (const OperationError& e) {
        m_context.prompts().show({.title = kNoticeTitle, .text = e.message(), .icon = PromptIcon::Critical});
        return;
    }
    // The context is set before the window is shown so that it is in place when the password
    // window starts, and only once the library has opened.
    m_context.startup.PassContext = QStringLiteral("Opt");
    if (m_context.showPasswordWindow) m_context.showPasswordWindow(m_context);
}

// With no edits pending the window just closes. If no library was ever saved, answering No keeps
// the window open; if one exists, the question is only whether to save first, and the window
// closes after either answer.
void BasicSettings::CmdExit_Click()
{
    if (m_controls.CmdSave2Enabled) {
        if (m_context.startup.DbFolder.isEmpty()) {
            if (!ask(QStringLiteral("您的定价标准库没有被建立和保存,如退出,印刷计价将不可用,确定要退出吗？    ")))
                return;
        } else if (ask(QStringLiteral("定价标准库路径已被修改,需要保存吗？    "))) {
            save();
        }
    }
    m_closeRequested = true;
}

void BasicSettings::labShuoming_MouseMove(int index)
{
    // An index outside the texts leaves the last help text and its highlight in place.
    if (index < 0 || index >= kHelpTexts.size()) return;
    m_controls.highlightedHelpItem = index;
    m_controls.Label3 = kHelpTexts[index];
}

} // namespace tarvex
