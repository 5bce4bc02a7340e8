/*
 * Answers registry queries from a JSON file and turns the raw values into what the program uses.
 * queryValue reads the file again at each call, so a changed file shows at the next query, and it
 * returns type and bytes in the registry's own form. decodeRegistryValue reads such bytes by their
 * type, so the terminators and byte order written by the one must match what the other expects.
 * Variable expansion asks the lookup it is handed and does not itself touch the process
 * environment.
 */
#include "registry_store.h"

#include "program_folder.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

namespace tarvex {

namespace {

// Drops up to `count` NUL characters from the end.
QByteArray withoutTrailingNuls(QByteArray data, int count)
{
    for (int i = 0; i < count && data.endsWith('\0'); ++i)
        data.chop(1);
    return data;
}

// The member of `object` whose name matches `name` without regard to case.
QJsonValue memberIgnoringCase(const QJsonObject& object, const QString& name)
{
    // The exact spelling wins when two members differ only in case; after that the first match in
    // the object's order does.
    const auto exact = object.constFind(name);
    if (exact != object.constEnd()) return *exact;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0) return *it;
    return QJsonValue(QJsonValue::Undefined);
}

} // namespace

std::optional<QString> processEnvironment(const QString& name)
{
    const QByteArray key = name.toLocal8Bit();
    // A variable that is set but empty answers an empty string, not nothing, so expansion replaces
    // its %NAME% by no text at all.
    if (!qEnvironmentVariableIsSet(key.constData())) return std::nullopt;
    return qEnvironmentVariable(key.constData());
}

// With TEMP set to /tmp, "100%%TEMP%" becomes "100%/tmp": the empty name between the first two
// signs is no variable, so one sign is copied and the second opens TEMP. Inserted values are not
// scanned again, so a percent sign in a value expands nothing.
QString expandEnvironmentStrings(const QString& text, const EnvironmentLookup& lookup)
{
    QString result;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype open = text.indexOf(u'%', i);
        if (open < 0) {
            result += text.mid(i);
            break;
        }
        result += text.mid(i, open - i);
        const qsizetype close = text.indexOf(u'%', open + 1);
        if (close < 0) {
            result += text.mid(open);
            break;
        }
        const QString name = text.mid(open + 1, close - open - 1);
        const std::optional<QString> value = name.isEmpty() ? std::nullopt : lookup(name);
        if (value) {
            result += *value;
            i = close + 1;
        } else {
            // Not a variable: keep the text, and let the closing sign open the next name.
            result += text.mid(open, close - open);
            i = close;
        }
    }
    return result;
}

std::optional<QVariant> decodeRegistryValue(const RawRegistryValue& value, const EnvironmentLookup& lookup)
{
    switch (value.type) {
    case REG_SZ:
        return QVariant(QString::fromUtf8(withoutTrailingNuls(value.data, 1)));
    case REG_EXPAND_SZ:
        return QVariant(expandEnvironmentStrings(QString::fromUtf8(withoutTrailingNuls(value.data, 1)), lookup));
    case REG_MULTI_SZ:
        // A list ends in two NULs, its last string's and its own. Taking at most two leaves those
        // between the strings: "a\0b\0\0" becomes "a\0b".
        return QVariant(QString::fromUtf8(withoutTrailingNuls(value.data, 2)));
    case REG_DWORD:
    case REG_DWORD_BIG_ENDIAN: {
        // The conversions below read four bytes without checking; longer data is accepted and its
        // rest ignored.
        if (value.data.size() < 4) return std::nullopt;
        const uchar* bytes = reinterpret_cast<const uchar*>(value.data.constData());
        // The number is signed: four FF bytes give -1.
        const qint32 number =
            value.type == REG_DWORD ? qFromLittleEndian<qint32>(bytes) : qFromBigEndian<qint32>(bytes);
        return QVariant(number);
    }
    default:
        return QVariant(value.data);
    }
}

RegistryFile::RegistryFile(QString path) : m_path(std::move(path)) {}

QString RegistryFile::defaultPath()
{
    return ProgramFolder::file(QStringLiteral("registry.json"));
}

std::optional<RawRegistryValue> RegistryFile::queryValue(const QString& rootKey, const QString& subKey,
                                                         const QString& valueName) const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject()) return std::nullopt;

    // The file is flat: the whole path is one member name, joined here with a single backslash, so
    // `subKey` comes without a leading one.
    const QJsonValue key = memberIgnoringCase(document.object(), rootKey + u'\\' + subKey);
    if (!key.isObject()) return std::nullopt;
    const QJsonValue entry = memberIgnoringCase(key.toObject(), valueName);
    if (!entry.isObject()) return std::nullopt;
    const QJsonObject stored = entry.toObject();

    RawRegistryValue raw;
    const qint64 type = stored.value(QStringLiteral("type")).toInteger(-1);
    // A missing or non-integer type arrives as -1 and is refused. The upper bound is tested before
    // the cast, which would otherwise wrap 4294967297 to 1 and pass it off as REG_SZ.
    if (type < 0 || type > 0xFFFFFFFFLL) return std::nullopt;
    raw.type = static_cast<quint32>(type);
    // The first member present decides, in the order text, number, hex, whatever the type says.
    if (stored.contains(QStringLiteral("text"))) {
        // Stored as the registry holds texts: with the terminating NUL (two for a list).
        raw.data = stored.value(QStringLiteral("text")).toString().toUtf8();
        raw.data.append(raw.type == REG_MULTI_SZ ? QByteArray(2, '\0') : QByteArray(1, '\0'));
    } else if (stored.contains(QStringLiteral("number"))) {
        // The cast keeps the low 32 bits, so a stored -1 becomes FFFFFFFF and decodes to -1 again.
        const auto number = static_cast<quint32>(stored.value(QStringLiteral("number")).toInteger());
        raw.data.resize(4);
        uchar* bytes = reinterpret_cast<uchar*>(raw.data.data());
        // The number 1 is laid out as 00 00 00 01 for the big-endian type and as 01 00 00 00 for
        // all others.
        if (raw.type == REG_DWORD_BIG_ENDIAN)
            qToBigEndian(number, bytes);
        else
            qToLittleEndian(number, bytes);
    } else {
        // With none of the three members the data is empty, which the decoder refuses for a DWORD
        // and gives as an empty text for a string type.
        raw.data = QByteArray::fromHex(stored.value(QStringLiteral("hex")).toString().toLatin1());
    }
    return raw;
}

} // namespace tarvex
