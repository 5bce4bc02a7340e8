#pragma once

#include "failure_reasons.h"

#include <QByteArray>
#include <QIODevice>
#include <QSaveFile>

#include <optional>

namespace tarvex {

// A file that replaces its target whole or not at all, for writers that never look at the
// results of their writes (QPdfWriter drops them). Every write and the final flush are
// checked; the first failure is kept with its reason, and commit() puts the new file in
// place only when all of it arrived. Until then the target stays as it was, and the content
// waits in a file of QSaveFile's own beside it that no name of the user's can meet.
class CheckedSaveFile : public QIODevice {
  public:
    explicit CheckedSaveFile(const QString& path);
    // Discards whatever was written unless commit() succeeded.
    ~CheckedSaveFile() override;

    // Opens for writing only; false, with failure() set, when the new file cannot be made.
    bool open(OpenMode mode) override;
    // Writers that close their device when done leave the content waiting for commit().
    void close() override;
    bool isSequential() const override { return true; }

    // Writes what is left, syncs it and replaces the target. False when this or any
    // earlier write failed; the target is then untouched and nothing is left beside it.
    bool commit();
    // True once a write failed; failure() then says why.
    bool hasFailed() const { return m_failure.has_value(); }
    // Why the file could not be written, once open() or commit() answered false.
    FailureReason failure() const { return m_failure.value_or(FailureReason::Other); }

  protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

  private:
    bool writeBuffer();
    // Keeps the first failure: the system's number where it names a cause, else what the
    // folder tells.
    void fail(int systemError);

    QSaveFile m_file;
    QByteArray m_buffer;
    std::optional<FailureReason> m_failure;
    bool m_committed = false;
};

} // namespace tarvex
