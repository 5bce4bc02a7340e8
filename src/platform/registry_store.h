#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace tarvex {

// Value types as the registry records them; the numbers are the registry's own.
enum RegistryType : quint32 {
    REG_NONE = 0,
    REG_SZ = 1,
    REG_EXPAND_SZ = 2,
    REG_BINARY = 3,
    REG_DWORD = 4,
    REG_DWORD_BIG_ENDIAN = 5,
    REG_MULTI_SZ = 7,
};

// One stored value: its type and its bytes exactly as held (texts in UTF-8 with their
// terminating NUL characters).
struct RawRegistryValue {
    quint32 type = REG_NONE;
    QByteArray data;
};

// The registry, read only: what other programs recorded about themselves. Keys are
// full paths below a root key ("HKEY_LOCAL_MACHINE", "SOFTWARE\\...") and match without
// regard to case, as the registry's own keys do.
class RegistryStore {
  public:
    virtual ~RegistryStore() = default;
    // The value, or nothing when the key or the value is missing.
    virtual std::optional<RawRegistryValue> queryValue(const QString& rootKey, const QString& subKey,
                                                       const QString& valueName) const = 0;
};

inline const QString kLocalMachine = QStringLiteral("HKEY_LOCAL_MACHINE");

// Looks up one environment variable; nothing when it is not set.
using EnvironmentLookup = std::function<std::optional<QString>(const QString& name)>;

// The process environment.
std::optional<QString> processEnvironment(const QString& name);

// Replaces every %NAME% whose variable is set by its value; a name that is not set
// stays as written, percent signs included.
QString expandEnvironmentStrings(const QString& text, const EnvironmentLookup& lookup);

// A stored value as the program sees it: a text (less its terminating NUL, expanded
// for REG_EXPAND_SZ, the strings of REG_MULTI_SZ still separated by NUL characters), a
// 32-bit integer for the two DWORD types, the bytes for any other type. Nothing when the
// value cannot be read (a DWORD shorter than four bytes).
std::optional<QVariant> decodeRegistryValue(const RawRegistryValue& value, const EnvironmentLookup& lookup);

// The registry of this machine: the file registry.json in the program folder, which an
// installation fills. It maps full key paths ("HKEY_LOCAL_MACHINE\\SOFTWARE\\...") to
// objects of named values, each {"type": n} with "text" (the string types), "number"
// (the DWORD types) or "hex" (the bytes of any type). A missing or unreadable file
// holds no keys.
class RegistryFile final : public RegistryStore {
  public:
    explicit RegistryFile(QString path);
    // registry.json in the program folder.
    static QString defaultPath();

    std::optional<RawRegistryValue> queryValue(const QString& rootKey, const QString& subKey,
                                               const QString& valueName) const override;

  private:
    QString m_path;
};

} // namespace tarvex
