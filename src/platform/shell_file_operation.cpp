#include "shell_file_operation.h"

#include "failure_reasons.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <optional>
#include <signal.h>
#include <sys/resource.h>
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

// Absolute, without "." and ".." parts and without a trailing separator; a relative
// path is taken from `base`.
fs::path normalised(const fs::path& p, const fs::path& base)
{
    fs::path result = (p.is_relative() ? base / p : p).lexically_normal();
    if (!result.has_filename() && result != result.root_path()) result = result.parent_path();
    return result;
}

// What lies at the path itself, a symbolic link never followed.
fs::file_status statusOf(const fs::path& p)
{
    std::error_code ec;
    return fs::symlink_status(p, ec);
}

bool isFolder(const fs::path& p)
{
    return fs::is_directory(statusOf(p));
}

bool existsHere(const fs::path& p)
{
    return fs::exists(statusOf(p));
}

// True when `inner` lies below `outer`, links in the existing parts of both resolved.
bool isBelow(const fs::path& inner, const fs::path& outer)
{
    std::error_code ec;
    const fs::path a = fs::weakly_canonical(inner, ec);
    if (ec) return false;
    const fs::path b = fs::weakly_canonical(outer, ec);
    if (ec) return false;
    const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return ib == b.end() && ia != a.end();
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
        if (!existsHere(p)) return p;
    }
}

// A name beside `target` for content on its way in; nothing else uses it. The name
// carries the process id, so that a copy left behind by a process that was ended midway
// is known as such later (see removeStagedLeftovers).
fs::path stagingName(const fs::path& target)
{
    static std::atomic<unsigned> counter{0};
    for (;;) {
        const fs::path p = target.parent_path() /
                           (".~" + target.filename().string() + ".tarvex-" +
                            std::to_string(QCoreApplication::applicationPid()) + "-" + std::to_string(++counter));
        if (!existsHere(p)) return p;
    }
}

// The process id in a name stagingName made; nothing for any other name.
std::optional<qint64> stagingProcess(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^\\.~.+\\.tarvex-([1-9][0-9]{0,9})-[0-9]{1,10}$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch()) return std::nullopt;
    return match.captured(1).toLongLong();
}

bool isRunning(qint64 pid)
{
    if (pid == QCoreApplication::applicationPid()) return true;
    if (pid > std::numeric_limits<pid_t>::max()) return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// A copy cut short is told as an input/output error. When the file cannot fit, in the
// room left on the disk or under the file-size limit this process runs with, the disk
// is full, which the user can mend.
std::error_code copyFailure(std::error_code ec, const fs::path& from, const fs::path& target)
{
    if (ec != std::errc::io_error) return ec;
    std::error_code sizeError;
    const std::uintmax_t size = fs::file_size(from, sizeError);
    if (sizeError) return ec;
    std::error_code spaceError;
    const fs::space_info space = fs::space(target.parent_path(), spaceError);
    rlimit limit{};
    const bool limited = getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
    if ((!spaceError && space.available < size) || (limited && limit.rlim_cur < size))
        return std::make_error_code(std::errc::no_space_on_device);
    return ec;
}

// The user is told why in our words; the system's own text goes to the log.
QString failureText(const std::error_code& ec)
{
    failure::log(QStringLiteral("file operation"), QString::fromLocal8Bit(ec.message().c_str()));
    return failure::fileSentence(failure::ofSystemError(ec.value()));
}

// Copies files and folders so that nothing at the target is replaced until every new
// file has been written whole beside it: each file is written under a staging name in
// its target folder, and only then are the staged files renamed over their targets.
// A failure before that leaves the target as it was. Links are copied as links.
class StagedCopy {
  public:
    ~StagedCopy() { rollback(); }

    // Writes `from` (a file, a link or a whole folder) for `target`. False with
    // `error` set when something cannot be written; nothing at the target is touched.
    bool stage(const fs::path& from, const fs::path& target, QString& error)
    {
        std::error_code ec;
        const fs::file_status source = statusOf(from);
        const fs::file_status existing = statusOf(target);
        if (fs::is_directory(source)) {
            if (fs::exists(existing) && !fs::is_directory(existing)) {
                error = QStringLiteral("“%1”已存在,且不是文件夹。").arg(toText(target));
                return false;
            }
            if (!fs::exists(existing)) {
                if (!fs::create_directory(target, from, ec)) return failed(target, ec, error);
                m_createdFolders.push_back(target);
            }
            for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec))
                if (!stage(it->path(), target / it->path().filename(), error)) return false;
            return ec ? failed(from, ec, error) : true;
        }
        if (fs::is_directory(existing)) {
            // A file never replaces a folder: that would throw away its contents.
            error = QStringLiteral("“%1”是一个文件夹,不能用文件替换它。").arg(toText(target));
            return false;
        }
        const fs::path temp = stagingName(target);
        if (fs::is_symlink(source))
            fs::copy_symlink(from, temp, ec);
        else if (fs::is_regular_file(source))
            fs::copy_file(from, temp, fs::copy_options::none, ec);
        else
            ec = std::make_error_code(std::errc::not_supported);
        if (ec) {
            std::error_code ignored;
            fs::remove(temp, ignored);
            return failed(from, copyFailure(ec, from, target), error);
        }
        m_staged.push_back({temp, target});
        return true;
    }

    // Puts every staged file in place.
    bool commit(QString& error)
    {
        std::error_code ec;
        for (auto& [temp, target] : m_staged) {
            fs::rename(temp, target, ec);
            if (ec) return failed(target, ec, error);
            temp.clear();
        }
        m_staged.clear();
        m_createdFolders.clear();
        return true;
    }

  private:
    static bool failed(const fs::path& where, const std::error_code& ec, QString& error)
    {
        failure::log(QStringLiteral("staged copy"), toText(where));
        error = failureText(ec);
        return false;
    }

    void rollback()
    {
        std::error_code ec;
        for (const auto& staged : m_staged)
            if (!staged.first.empty()) fs::remove(staged.first, ec);
        for (auto it = m_createdFolders.rbegin(); it != m_createdFolders.rend(); ++it)
            fs::remove(*it, ec); // only while empty
    }

    std::vector<std::pair<fs::path, fs::path>> m_staged;
    std::vector<fs::path> m_createdFolders;
};

class Operation {
  public:
    Operation(PromptService& prompts, unsigned flags) : m_prompts(prompts), m_flags(flags) {}

    Result fail(const QString& text)
    {
        if (!(m_flags & FOF_NOERRORUI))
            m_prompts.show({.title = QStringLiteral("文件操作"), .text = text, .icon = PromptIcon::Critical});
        return {1, false};
    }

    // Before a file is replaced or deleted: Enter answers No.
    bool confirm(const QString& text)
    {
        if (m_flags & FOF_NOCONFIRMATION) return true;
        return m_prompts.askYesNo({.title = QStringLiteral("确认"), .text = text, .defaultAnswer = PromptAnswer::No});
    }

    bool makeFolder(const fs::path& folder)
    {
        if (isFolder(folder)) return true;
        if (!(m_flags & FOF_NOCONFIRMMKDIR)) {
            const QString q = QStringLiteral("文件夹“%1”不存在。\n要创建它吗?").arg(toText(folder));
            if (!m_prompts.askYesNo({.title = QStringLiteral("确认创建文件夹"), .text = q})) {
                m_aborted = true;
                return false;
            }
        }
        std::error_code ec;
        fs::create_directories(folder, ec);
        return !ec;
    }

    // Copies or moves one entry to `target`. False on an error, with both sides as
    // they were; a refused replacement is skipped (the operation then counts as aborted),
    // not an error.
    bool transfer(const fs::path& from, fs::path target, bool move, QString& error)
    {
        std::error_code ec;
        if (existsHere(target)) {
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
                if (!confirm(q)) {
                    // The file is skipped, and the operation reports that it did not complete.
                    m_aborted = true;
                    return true;
                }
            }
        }
        const QString verb = move ? QStringLiteral("移动") : QStringLiteral("复制");
        const bool fromFolder = isFolder(from);
        // A file renamed over a file, or a folder to a free name, moves in one step that
        // replaces the old target only as a whole.
        if (move && (!existsHere(target) || (!fromFolder && !isFolder(target)))) {
            fs::rename(from, target, ec);
            if (!ec) return true;
            if (ec != std::errc::cross_device_link) {
                error = QStringLiteral("无法%1“%2”: %3").arg(verb, toText(from), failureText(ec));
                return false;
            }
        }
        // Folders merge: what the target holds beyond the moved folder stays.
        StagedCopy copy;
        QString detail;
        if (!copy.stage(from, target, detail) || !copy.commit(detail)) {
            error = QStringLiteral("无法%1“%2”: %3").arg(verb, toText(from), detail);
            return false;
        }
        if (move) {
            fs::remove_all(from, ec);
            if (ec) {
                error = QStringLiteral("已复制“%1”,但无法删除原来的文件: %2").arg(toText(from), failureText(ec));
                return false;
            }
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

    std::error_code ec;
    const fs::path src = normalised(toPath(source), fs::current_path(ec));
    const QString pattern = QString::fromStdString(src.filename().string());

    // The entries the source names.
    std::vector<fs::path> entries;
    const bool wildcard = hasWildcard(pattern);
    if (wildcard) {
        const fs::path folder = src.parent_path();
        if (!isFolder(folder)) return op.fail(QStringLiteral("找不到“%1”。").arg(toText(folder)));
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            if ((flags & FOF_FILESONLY) && isFolder(entry.path())) continue;
            if (matches(pattern, QString::fromStdString(entry.path().filename().string())))
                entries.push_back(entry.path());
        }
        if (entries.empty()) return op.fail(QStringLiteral("找不到与“%1”相符的文件。").arg(toText(src)));
        std::sort(entries.begin(), entries.end());
    } else {
        if (!existsHere(src)) return op.fail(QStringLiteral("找不到“%1”。").arg(source));
        entries.push_back(src);
    }

    if (function == FO_DELETE) {
        for (const auto& e : entries) {
            if (!op.confirm(QStringLiteral("确实要删除“%1”吗?").arg(toText(e)))) return {0, true};
            fs::remove_all(e, ec);
            if (ec) return op.fail(QStringLiteral("无法删除“%1”: %2").arg(toText(e), failureText(ec)));
        }
        return {};
    }

    if (destination.isEmpty()) return op.fail(QStringLiteral("没有指定目标位置。"));
    fs::path dest = normalised(toPath(destination), src.parent_path());
    if (fs::is_symlink(statusOf(dest)))
        return op.fail(QStringLiteral("目标“%1”是一个符号链接,不会写入。").arg(toText(dest)));

    if (function == FO_RENAME) {
        if (existsHere(dest)) {
            if (!(flags & FOF_RENAMEONCOLLISION))
                return op.fail(QStringLiteral("无法重命名“%1”: 已存在同名的文件。").arg(source));
            dest = collisionName(dest);
        }
        fs::rename(src, dest, ec);
        if (ec) return op.fail(QStringLiteral("无法重命名“%1”: %2").arg(source, failureText(ec)));
        return {};
    }

    // Copy or move: into the destination folder, or to the destination name when one
    // entry goes to a path that is not a folder.
    const bool move = function == FO_MOVE;
    // A destination ending in a separator names a folder, whether it exists yet or not.
    const bool namedAsFolder = QDir::fromNativeSeparators(destination).endsWith(u'/');
    const bool intoFolder = wildcard || entries.size() != 1 || namedAsFolder || isFolder(dest);
    const fs::path folder = intoFolder ? dest : dest.parent_path();
    for (const auto& e : entries) {
        const fs::path target = intoFolder ? dest / e.filename() : dest;
        if (isFolder(e) && isBelow(target, e))
            return op.fail(QStringLiteral("无法%1“%2”: 目标文件夹位于源文件夹之内。")
                               .arg(move ? QStringLiteral("移动") : QStringLiteral("复制"), toText(e)));
    }
    if (!folder.empty() && !op.makeFolder(folder)) {
        if (op.aborted()) return {0, true};
        return op.fail(QStringLiteral("无法创建文件夹“%1”。").arg(toText(folder)));
    }
    // What an earlier copy into this folder left behind when it was ended goes first.
    removeStagedLeftovers(toText(folder));
    for (const auto& e : entries) {
        QString error;
        const fs::path target = intoFolder ? dest / e.filename() : dest;
        if (!op.transfer(e, target, move, error)) return op.fail(error);
    }
    return {0, op.aborted()};
}

int removeStagedLeftovers(const QString& folder)
{
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(toPath(folder), ec), end; !ec && it != end; it.increment(ec)) {
        const std::optional<qint64> pid = stagingProcess(QString::fromStdString(it->path().filename().string()));
        if (!pid || isRunning(*pid)) continue;
        // Staged files and links only; a folder of that name is not one of ours.
        const fs::file_status status = statusOf(it->path());
        if (!fs::is_regular_file(status) && !fs::is_symlink(status)) continue;
        std::error_code removal;
        if (fs::remove(it->path(), removal)) ++removed;
    }
    return removed;
}

} // namespace tarvex::shell
