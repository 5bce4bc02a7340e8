#include "checked_save_file.h"

#include <cerrno>

namespace tarvex {

namespace {

// Small writes of the PDF engine are gathered so the file sees few large ones.
constexpr qsizetype kChunk = 64 * 1024;

} // namespace

CheckedSaveFile::CheckedSaveFile(const QString& path) : m_file(path) {}

CheckedSaveFile::~CheckedSaveFile()
{
    if (!m_committed && m_file.isOpen()) m_file.cancelWriting();
}

bool CheckedSaveFile::open(OpenMode mode)
{
    if ((mode & ReadOnly) || !(mode & WriteOnly)) return false;
    // Unbuffered, so a refused write is seen at the call that made it, with its errno.
    errno = 0;
    if (!m_file.open(WriteOnly | Unbuffered)) {
        // The open makes several calls; what the folder tells is surer than the last errno.
        const FailureReason probed = failure::ofWriteTo(m_file.fileName());
        if (probed != FailureReason::Other) m_failure = probed;
        fail(errno);
        failure::log(QStringLiteral("open %1").arg(m_file.fileName()), m_file.errorString());
        return false;
    }
    return QIODevice::open(WriteOnly);
}

void CheckedSaveFile::close()
{
    if (isOpen()) writeBuffer();
    QIODevice::close();
}

qint64 CheckedSaveFile::readData(char*, qint64)
{
    return -1;
}

qint64 CheckedSaveFile::writeData(const char* data, qint64 size)
{
    if (m_failure) return -1;
    m_buffer.append(data, size);
    if (m_buffer.size() >= kChunk && !writeBuffer()) return -1;
    return size;
}

bool CheckedSaveFile::writeBuffer()
{
    if (m_failure) return false;
    if (m_buffer.isEmpty()) return true;
    errno = 0;
    const qint64 written = m_file.write(m_buffer);
    if (written != m_buffer.size()) {
        fail(errno);
        failure::log(QStringLiteral("write %1").arg(m_file.fileName()), m_file.errorString());
        return false;
    }
    m_buffer.clear();
    return true;
}

void CheckedSaveFile::fail(int systemError)
{
    if (m_failure) return;
    const FailureReason reason = failure::ofSystemError(systemError);
    m_failure = reason == FailureReason::Other ? failure::ofWriteTo(m_file.fileName()) : reason;
}

bool CheckedSaveFile::commit()
{
    if (m_committed) return true;
    if (!m_file.isOpen()) {
        if (!m_failure) m_failure = failure::ofWriteTo(m_file.fileName());
        return false;
    }
    if (!writeBuffer()) {
        m_file.cancelWriting();
        m_file.commit(); // ends the cancelled writing: the staged content is removed
        QIODevice::close();
        return false;
    }
    errno = 0;
    if (!m_file.commit()) {
        fail(errno);
        failure::log(QStringLiteral("commit %1").arg(m_file.fileName()), m_file.errorString());
        QIODevice::close();
        return false;
    }
    m_committed = true;
    QIODevice::close();
    return true;
}

} // namespace tarvex
