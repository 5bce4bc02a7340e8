/*
 * Lists the running processes from /proc and kills one with SIGKILL after checking that it is
 * still the one meant. A single description step reads three small files of a process; the
 * snapshot applies it to each numeric directory name, and ending a process applies it again to
 * compare with the caller's entry. Nothing is kept between calls, so an entry is only as current
 * as the moment it was read.
 */
#include "process_table.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <sys/syscall.h>
#include <unistd.h>

namespace tarvex {

namespace {

QByteArray readProcFile(qint64 pid, const char* name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1StringView(name)));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// Field 22 of /proc/<pid>/stat, counted after the parenthesised name (which may hold blanks).
std::optional<quint64> startTimeOf(const QByteArray& stat)
{
    // The last parenthesis counts, since the name may hold one too: in "12 (a) b) S 1" the fields
    // start at "S".
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0) return std::nullopt;
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    // After the name come field 3 (state) onwards, so field 22 is at index 19.
    if (fields.size() < 20) return std::nullopt;
    bool ok = false;
    const quint64 value = fields[19].toULongLong(&ok);
    return ok ? std::optional<quint64>(value) : std::nullopt;
}

std::optional<quint32> realUidOf(const QByteArray& status)
{
    for (const QByteArray& line : status.split('\n')) {
        if (!line.startsWith("Uid:")) continue;
        // Tabs become single blanks, and the first number is the real user id.
        const QList<QByteArray> fields = line.mid(4).simplified().split(' ');
        bool ok = false;
        const quint32 uid = fields.value(0).toUInt(&ok);
        if (ok) return uid;
    }
    return std::nullopt;
}

bool sameProcess(const ProcessEntry& a, const ProcessEntry& b)
{
    // A process that has since started another program keeps its id and start time, but its
    // changed name makes it differ.
    return a.pid == b.pid && a.name == b.name && a.uid == b.uid && a.startTime == b.startTime;
}

} // namespace

std::optional<ProcessEntry> ProcProcessTable::describe(qint64 pid)
{
    const QByteArray comm = readProcFile(pid, "comm");
    const auto uid = realUidOf(readProcFile(pid, "status"));
    const auto start = startTimeOf(readProcFile(pid, "stat"));
    // A process that ends between the three reads leaves one of them empty and is dropped whole.
    if (comm.isEmpty() || !uid || !start) return std::nullopt;
    return ProcessEntry{pid, QString::fromUtf8(comm.endsWith('\n') ? comm.chopped(1) : comm), *uid, *start};
}

std::optional<std::vector<ProcessEntry>> ProcProcessTable::snapshot() const
{
    const QDir proc(QStringLiteral("/proc"));
    if (!proc.exists()) return std::nullopt;
    std::vector<qint64> pids;
    for (const QString& name : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const qint64 pid = name.toLongLong(&ok);
        if (ok && pid > 0) pids.push_back(pid);
    }
    // The directory listing sorts as text, "10" before "9".
    std::sort(pids.begin(), pids.end());
    std::vector<ProcessEntry> entries;
    for (qint64 pid : pids)
        if (auto entry = describe(pid)) entries.push_back(*entry); // a process may end meanwhile
    return entries;
}

quint32 ProcProcessTable::currentUser() const
{
    return static_cast<quint32>(getuid());
}

bool ProcProcessTable::terminate(const ProcessEntry& process)
{
    // To kill(), 0 means the caller's own process group and -1 every process it may signal.
    if (process.pid <= 0) return false;
    // A process descriptor pins the process: once it is open and the process checked,
    // the signal cannot reach another process that reused the id.
    const int fd = static_cast<int>(syscall(SYS_pidfd_open, static_cast<pid_t>(process.pid), 0));
    // Without kernel support the descriptor stays negative, which selects plain kill() below.
    if (fd < 0 && errno != ENOSYS) return false;
    const auto now = describe(process.pid);
    bool ended = false;
    if (now && sameProcess(*now, process)) {
        if (fd >= 0)
            ended = syscall(SYS_pidfd_send_signal, fd, SIGKILL, nullptr, 0) == 0;
        else
            ended = kill(static_cast<pid_t>(process.pid), SIGKILL) == 0;
    }
    if (fd >= 0) close(fd);
    // True means the signal was accepted; the process may still be exiting.
    return ended;
}

} // namespace tarvex
