#include "shell_file_operation.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <filesystem>
#include <system_error>

namespace tarvex::shell {

namespace {

namespace fs = std::filesystem;

fs::path toPath(const QString& s)
{
    return fs::path(QDir::fromNativeSeparators(s).toStdString());
}

QString toText(const fs::path& p)
{
    return QDir::toNativeSeparators(QString::fromStdString(p.string()));
}

bool hasWildcard(const QString& name)
{
    return name.contains(u'*') || name.contains(u'?');
}

// Windows matches "*.*" against every name, dotted or not.
bool matches(const QString& pattern, const QString& name)
{
    if (pattern == QStringLiteral("*.*") || pattern == QStringLiteral("*")) return true;
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern),
                                QRegularExpression::CaseInsensitiveOption);
    return re.match(name).hasMatch();
}

// A free name beside `target` for a copy that must not overwrite ("复件 a.txt", "复件 (2) a.txt").
fs::path collisionName(const fs::path& target)
{
    const QString name = QString::fromStdString(target.filename().string());
    for (int n = 1;; ++n) {
        const QString candidate =
            n == 1 ? QStringLiteral("复件 %1").arg(name) : QStringLiteral("复件 (%1) %2").arg(n).arg(name);
        const fs::path p = target.parent_path() / candidate.toStdString();
        std::error_code ec;
        if (!fs::exists(p, ec)) return p;
    }
}

// Copies one file so that the target is either the old file or the whole new one: the
// copy goes to a temporary name beside the target and takes the target's name at the end.
void copyWhole(const fs::path& from, const fs::path& target, std::error_code& ec)
{
    fs::path partial = target;
    partial += ".partial";
    fs::copy_file(from, partial, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(partial, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(partial, ignored);
    }
}

// Copies a file, or a folder with everything in it, file by file as copyWhole does.
void copyTree(const fs::path& from, const fs::path& target, std::error_code& ec)
{
    if (!fs::is_directory(from, ec)) {
        if (!ec) copyWhole(from, target, ec);
        return;
    }
    fs::create_directories(target, ec);
    if (ec) return;
    for (const auto& entry : fs::directory_iterator(from, ec)) {
        copyTree(entry.path(), target / entry.path().filename(), ec);
        if (ec) return;
    }
}

class Operation {
  public:
    Operation(PromptService& prompts, unsigned flags) : m_prompts(prompts), m_flags(flags) {}

    Result fail(const QString& text)
    {
        if (!(m_flags & FOF_NOERRORUI))
            m_prompts.show({QStringLiteral("文件操作"), text, PromptIcon::Critical, PromptButtons::Ok});
        return {1, false};
    }

    bool confirm(const QString& text)
    {
        if (m_flags & FOF_NOCONFIRMATION) return true;
        return m_prompts.askYesNo(text, QStringLiteral("确认"));
    }

    bool makeFolder(const fs::path& folder)
    {
        std::error_code ec;
        if (fs::is_directory(folder, ec)) return true;
        if (!(m_flags & FOF_NOCONFIRMMKDIR)) {
            const QString q = QStringLiteral("文件夹“%1”不存在。\n要创建它吗?").arg(toText(folder));
            if (!m_prompts.askYesNo(q, QStringLiteral("确认创建文件夹"))) {
                m_aborted = true;
                return false;
            }
        }
        fs::create_directories(folder, ec);
        return !ec;
    }

    // Copies or moves one entry to `target`. False on an error; a refused replacement
    // is skipped, not an error.
    bool transfer(const fs::path& from, fs::path target, bool move, QString& error)
    {
        std::error_code ec;
        if (fs::exists(target, ec)) {
            if (fs::equivalent(from, target, ec)) {
                if (!(m_flags & FOF_RENAMEONCOLLISION)) {
                    error = QStringLiteral("无法复制“%1”: 源文件和目标文件相同。").arg(toText(from));
                    return false;
                }
                target = collisionName(target);
            } else if (m_flags & FOF_RENAMEONCOLLISION) {
                target = collisionName(target);
            } else {
                const QString q = QStringLiteral("此位置已经存在“%1”。\n要替换它吗?").arg(toText(target));
                if (!confirm(q)) return true;
            }
        }
        const bool fromFolder = fs::is_directory(from, ec);
        const bool targetFolder = fs::is_directory(target, ec);
        ec.clear();
        if (move && fs::exists(target, ec) && fromFolder != targetFolder) {
            // A file never replaces a folder (nor a folder a file): that would throw away its contents.
            ec = std::make_error_code(std::errc::file_exists);
        } else if (move && fromFolder && targetFolder) {
            // Folders merge: what the target holds beyond the moved folder stays.
            fs::copy(from, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
            if (!ec) fs::remove_all(from, ec);
        } else if (move) {
            fs::remove(target, ec);
            ec.clear();
            fs::rename(from, target, ec);
            if (ec) { // another file system: copy, then remove
                ec.clear();
                fs::copy(from, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
                if (!ec) fs::remove_all(from, ec);
            }
        } else {
            copyTree(from, target, ec);
        }
        if (ec) {
            error = QStringLiteral("无法%1“%2”: %3")
                        .arg(move ? QStringLiteral("移动") : QStringLiteral("复制"), toText(from),
                             QString::fromStdString(ec.message()));
            return false;
        }
        return true;
    }

    bool aborted() const { return m_aborted; }

  private:
    PromptService& m_prompts;
    unsigned m_flags;
    bool m_aborted = false;
};

} // namespace

Result fileOperation(PromptService& prompts, Function function, unsigned flags, const QString& source,
                     const QString& destination)
{
    if (function < FO_MOVE || function > FO_RENAME) return {1, false};
    Operation op(prompts, flags);
    if (source.isEmpty()) return op.fail(QStringLiteral("没有指定要操作的文件。"));

    const fs::path src = toPath(source);
    const QString pattern = QString::fromStdString(src.filename().string());
    std::error_code ec;

    // The entries the source names.
    std::vector<fs::path> entries;
    const bool wildcard = hasWildcard(pattern);
    if (wildcard) {
        const fs::path folder = src.parent_path();
        if (!fs::is_directory(folder, ec)) return op.fail(QStringLiteral("找不到“%1”。").arg(toText(folder)));
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            if ((flags & FOF_FILESONLY) && entry.is_directory()) continue;
            if (matches(pattern, QString::fromStdString(entry.path().filename().string())))
                entries.push_back(entry.path());
        }
        std::sort(entries.begin(), entries.end());
    } else {
        if (!fs::exists(src, ec)) return op.fail(QStringLiteral("找不到“%1”。").arg(source));
        entries.push_back(src);
    }

    if (function == FO_DELETE) {
        for (const auto& e : entries) {
            if (!op.confirm(QStringLiteral("确实要删除“%1”吗?").arg(toText(e)))) return {0, true};
            fs::remove_all(e, ec);
            if (ec)
                return op.fail(QStringLiteral("无法删除“%1”: %2").arg(toText(e), QString::fromStdString(ec.message())));
        }
        return {};
    }

    if (destination.isEmpty()) return op.fail(QStringLiteral("没有指定目标位置。"));
    fs::path dest = toPath(destination);

    if (function == FO_RENAME) {
        if (dest.parent_path().empty()) dest = src.parent_path() / dest;
        if (fs::exists(dest, ec)) {
            if (!(flags & FOF_RENAMEONCOLLISION))
                return op.fail(QStringLiteral("无法重命名“%1”: 已存在同名的文件。").arg(source));
            dest = collisionName(dest);
        }
        fs::rename(src, dest, ec);
        if (ec) return op.fail(QStringLiteral("无法重命名“%1”: %2").arg(source, QString::fromStdString(ec.message())));
        return {};
    }

    // Copy or move: into the destination folder, or to the destination name when one
    // entry goes to a path that is not a folder.
    const bool move = function == FO_MOVE;
    const bool intoFolder = wildcard || entries.size() != 1 || fs::is_directory(dest, ec);
    const fs::path folder = intoFolder ? dest : dest.parent_path();
    if (!folder.empty() && !op.makeFolder(folder)) {
        if (op.aborted()) return {0, true};
        return op.fail(QStringLiteral("无法创建文件夹“%1”。").arg(toText(folder)));
    }
    for (const auto& e : entries) {
        QString error;
        const fs::path target = intoFolder ? dest / e.filename() : dest;
        if (!op.transfer(e, target, move, error)) return op.fail(error);
    }
    return {};
}

} // namespace tarvex::shell
