#pragma once

#include <QString>
#include <ctime>
#include <optional>
#include <sys/stat.h>
#include <sys/types.h>

namespace tarvex {

// What tells one version of a file from the next: a save of ours renames a new file over
// the old one (a new inode), and an edit in place changes the size or the times. A tool can
// put the time of last change back after writing; the status time moves with every write and
// no program can set it.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileStamp& o) const
    {
        return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
               changed.tv_nsec == o.changed.tv_nsec;
    }
};

// The file as the system sees it now; nothing when it cannot be seen (renamed or deleted).
std::optional<FileStamp> stampOf(const QString& path);

} // namespace tarvex
