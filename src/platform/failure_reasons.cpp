/*
 * Sorts file failures into a few reasons and words them for the user. A caller with an errno value
 * has it mapped directly; one without a usable number has the target path examined instead. Either
 * reason can then be turned into a sentence, while raw error text goes to the log.
 */
#include "failure_reasons.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace tarvex::failure {

FailureReason ofSystemError(int code)
{
    switch (code) {
    case EBUSY:
    case ETXTBSY:
    case EAGAIN:
        return FailureReason::InUse;
    case ENOSPC:
    case EDQUOT:
    // A file over the size limit shares this reason, so the DiskFull sentence names both causes.
    case EFBIG:
        return FailureReason::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return FailureReason::NoPermission;
    case ENOENT:
    case ENOTDIR:
        return FailureReason::Missing;
    case EIO:
        return FailureReason::Damaged;
    default:
        return FailureReason::Other;
    }
}

FailureReason ofWriteTo(const QString& path)
{
    // The folder comes first because a file not yet made has no permissions to test: for
    // "/a/b/new.txt" this is "/a/b".
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.isDir()) return FailureReason::Missing;
    if (!folder.isWritable()) return FailureReason::NoPermission;
    const QFileInfo file(path);
    if (file.exists() && !file.isDir() && !file.isWritable()) return FailureReason::NoPermission;
    return FailureReason::Other;
}

QString fileSentence(FailureReason reason)
{
    switch (reason) {
    case FailureReason::InUse:
        return QStringLiteral("文件正被另一个程序使用,请关闭那个程序后再试。");
    case FailureReason::Damaged:
        return QStringLiteral("磁盘读写出错,文件可能已损坏,请检查磁盘后再试。");
    case FailureReason::NotPricingLibrary:
        return QStringLiteral("这不是本程序的定价标准库文件,请另选文件。");
    case FailureReason::DiskFull:
        return QStringLiteral("磁盘空间不足(或文件超过了允许的大小),请腾出空间或换一个位置后再试。");
    case FailureReason::NoPermission:
        return QStringLiteral("没有在这个位置读写文件的权限,请换一个位置,或请管理员开放权限。");
    case FailureReason::Missing:
        return QStringLiteral("文件或它所在的文件夹不存在,请检查位置是否正确。");
    case FailureReason::Moved:
        return QStringLiteral("文件在使用中被移动、删除或替换了,请重新打开它后再试。");
    case FailureReason::ValueRefused: // only a table refuses a value; no plain file does
    case FailureReason::Other:
        // Falls out to the general sentence below, which also covers a value outside the enum.
        break;
    }
    return QStringLiteral("系统拒绝了这次读写,请稍后再试,或换一个位置。");
}

void log(const QString& what, const QString& detail)
{
    qWarning().noquote() << what << ':' << detail;
}

} // namespace tarvex::failure
