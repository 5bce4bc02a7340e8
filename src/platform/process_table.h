#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace tarvex {

// One running process as a snapshot saw it. The start time tells this process apart
// from a later one that happens to get the same id.
struct ProcessEntry {
    qint64 pid = 0;
    QString name; // the executable's name as the system reports it
    quint32 uid = 0;
    quint64 startTime = 0;
};

// The running processes, and ending one exactly.
class ProcessTable {
  public:
    virtual ~ProcessTable() = default;
    // Every process in snapshot order; nothing when no snapshot can be taken.
    virtual std::optional<std::vector<ProcessEntry>> snapshot() const = 0;
    // The user this program runs as.
    virtual quint32 currentUser() const = 0;
    // Ends the process the entry describes, and only that one: when the id now names
    // another process (other name, owner or start time) nothing is ended. True when ended.
    virtual bool terminate(const ProcessEntry& process) = 0;
};

// The processes of this machine, read from /proc.
class ProcProcessTable final : public ProcessTable {
  public:
    std::optional<std::vector<ProcessEntry>> snapshot() const override;
    quint32 currentUser() const override;
    bool terminate(const ProcessEntry& process) override;

    // What /proc says of one process now; nothing when it is gone.
    static std::optional<ProcessEntry> describe(qint64 pid);
};

} // namespace tarvex
