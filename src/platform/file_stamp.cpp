/*
 * Reads a file's stamp with one stat call, which follows symbolic links; any failure gives
 * nothing.
 */
#include "file_stamp.h"

#include <QFile>

namespace tarvex {

std::optional<FileStamp> stampOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
    return FileStamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

} // namespace tarvex
