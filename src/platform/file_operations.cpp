#include "file_operations.h"

#include "platform/errors.h"
#include "platform/numeric.h"
#include "platform/shell_file_operation.h"

#include <QDir>
#include <QFileInfo>

namespace tarvex::fileOps {

namespace {

const QString kPathNotFound = QStringLiteral("找不到路径  ");

// Position k of the switch text is the last character of its first k characters;
// "1" there sets the flag. A character that is no digit is a conversion error.
unsigned decodeSwitches(const QString& switches)
{
    static const unsigned flags[] = {shell::FOF_SILENT, shell::FOF_NOCONFIRMATION, shell::FOF_RENAMEONCOLLISION,
                                     shell::FOF_NOCONFIRMMKDIR, shell::FOF_FILESONLY};
    unsigned result = 0;
    for (int k = 1; k <= 5; ++k) {
        const QString head = switches.left(k);
        if (num::strictInt16(head.right(1)) == 1) result |= flags[k - 1];
    }
    return result;
}

} // namespace

void FileOperation(PromptService& prompts, int operation, const QString& switches, const QString& source,
                   const QString& destination, bool& failed)
{
    WaitScope busy(prompts);
    shell::Function function = shell::FO_NONE;
    switch (operation) {
    case 0:
        function = shell::FO_COPY;
        break;
    case 1:
        function = shell::FO_MOVE;
        break;
    case 2:
        function = shell::FO_RENAME;
        break;
    case 3:
        function = shell::FO_DELETE;
        break;
    case 4:
        MakeDir(prompts, source);
        return;
    default:
        break;
    }
    unsigned flags = 0;
    try {
        flags = decodeSwitches(switches);
    } catch (const OperationError&) {
        prompts.show({.title = programTitle(), .text = kPathNotFound, .icon = PromptIcon::Critical});
        return;
    }
    const shell::Result result = shell::fileOperation(prompts, function, flags, source, destination);
    if (result.code != 0 || result.aborted) failed = true;
}

void MakeDir(PromptService& prompts, const QString& path)
{
    if (path.isEmpty()) {
        prompts.show(
            {.title = programTitle(), .text = QStringLiteral("请输入创建路径和目录名"), .icon = PromptIcon::Critical});
        return;
    }
    // "D:/a/new/" names the folder "new", as it does to the system's own folder creation.
    QString local = QDir::fromNativeSeparators(path);
    while (local.size() > 1 && local.endsWith(u'/'))
        local.chop(1);
    if (QFileInfo::exists(local)) {
        prompts.show({.title = programTitle(), .text = QStringLiteral("     此目录已存在,请重新命名!     ")});
        return;
    }
    // One folder only: the parent must already be there.
    const QFileInfo info(local);
    if (!QDir(info.absolutePath()).exists() || !QDir().mkdir(local))
        prompts.show({.title = programTitle(), .text = kPathNotFound, .icon = PromptIcon::Critical});
}

QString BrowseFolder(DialogService& dialogs, qint32 /*ownerWindow*/, const QString& title)
{
    const auto folder = dialogs.chooseFolder(title);
    return folder ? QDir::toNativeSeparators(*folder) : QString();
}

} // namespace tarvex::fileOps
