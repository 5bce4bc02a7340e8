#include "password_digest.h"

#include "platform/errors.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRegularExpression>
#include <QStringList>

#include <sodium.h>

namespace tarvex {

namespace {

const QString kArgonPrefix = QStringLiteral("$argon2id$");
const QString kPbkdf2Scheme = QStringLiteral("pbkdf2-sha256");

// The cost of new digests: Argon2id over 19 MiB in 2 passes, the least the usual advice accepts
// for it. The launcher checks the library password with it at every start, and 19 MiB keeps
// the program's peak memory there low; the 64 MiB of earlier versions doubled it.
constexpr unsigned long long kPasses = 2;
constexpr size_t kMemoryBytes = size_t(19) * 1024 * 1024;

// Costs accepted from a stored Argon2id digest: from what this program writes up to a stronger
// setting (the 64 MiB digests of earlier versions, up to 256 MiB and 4 passes), nothing weaker
// than it writes and nothing that would take the window seconds or gigabytes.
constexpr quint64 kMinMemoryKiB = kMemoryBytes / 1024;
constexpr quint64 kMaxMemoryKiB = 256 * 1024;
constexpr quint64 kMinPasses = kPasses;
constexpr quint64 kMaxPasses = 4;
// Iteration counts accepted from an older PBKDF2 record (those were written with 20000).
constexpr int kMinIterations = 1000;
constexpr int kMaxIterations = 1000000;

void ensureSodium()
{
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw OperationError(OperationError::Kind::Other, QStringLiteral("无法初始化密码摘要的程序库。"));
}

bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    return a.size() == b.size() && sodium_memcmp(a.constData(), b.constData(), static_cast<size_t>(a.size())) == 0;
}

bool argonCostAccepted(const QString& stored)
{
    static const QRegularExpression form(
        QStringLiteral("^\\$argon2id\\$v=19\\$m=(\\d{1,10}),t=(\\d{1,10}),p=(\\d{1,3})\\$"));
    const auto m = form.match(stored);
    if (!m.hasMatch()) return false;
    const quint64 memory = m.captured(1).toULongLong();
    const quint64 passes = m.captured(2).toULongLong();
    return memory >= kMinMemoryKiB && memory <= kMaxMemoryKiB && passes >= kMinPasses && passes <= kMaxPasses &&
           m.captured(3) == QLatin1String("1");
}

PasswordDigest::Check checkArgon(const QString& stored, const QString& password)
{
    if (!argonCostAccepted(stored)) return PasswordDigest::Check::Damaged;
    ensureSodium();
    const QByteArray record = stored.toLatin1();
    const QByteArray secret = password.toUtf8();
    if (crypto_pwhash_str_verify(record.constData(), secret.constData(),
                                 static_cast<unsigned long long>(secret.size())) == 0)
        return PasswordDigest::Check::Matches;
    // A record libsodium cannot read at all is damaged, not a wrong password.
    return crypto_pwhash_str_needs_rehash(record.constData(), kPasses, kMemoryBytes) < 0
               ? PasswordDigest::Check::Damaged
               : PasswordDigest::Check::DoesNotMatch;
}

PasswordDigest::Check checkPbkdf2(const QString& stored, const QString& password)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    bool ok = false;
    const int iterations = parts.size() == 4 ? parts.at(1).toInt(&ok) : 0;
    if (!ok || iterations < kMinIterations || iterations > kMaxIterations) return PasswordDigest::Check::Damaged;
    const auto salt = QByteArray::fromBase64Encoding(parts.at(2).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto key = QByteArray::fromBase64Encoding(parts.at(3).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!salt || !key || (*salt).isEmpty() || (*key).size() < 16 || (*key).size() > 64)
        return PasswordDigest::Check::Damaged;
    const QByteArray derived = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), *salt,
                                                                  iterations, static_cast<quint64>((*key).size()));
    return sameBytes(derived, *key) ? PasswordDigest::Check::Matches : PasswordDigest::Check::DoesNotMatch;
}

} // namespace

QString PasswordDigest::make(const QString& password)
{
    ensureSodium();
    const QByteArray secret = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, secret.constData(), static_cast<unsigned long long>(secret.size()), kPasses,
                          kMemoryBytes) != 0)
        throw OperationError(OperationError::Kind::Other, QStringLiteral("无法生成密码摘要(内存不足),密码没有保存。"));
    return QString::fromLatin1(out);
}

PasswordDigest::Check PasswordDigest::check(const QString& stored, const QString& password)
{
    if (stored.startsWith(kArgonPrefix)) return checkArgon(stored, password);
    if (stored.startsWith(kPbkdf2Scheme + QLatin1Char('$'))) return checkPbkdf2(stored, password);
    return sameBytes(stored.toUtf8(), password.toUtf8()) ? Check::Matches : Check::DoesNotMatch;
}

bool PasswordDigest::isDigest(const QString& stored)
{
    return stored.startsWith(kArgonPrefix) || stored.startsWith(kPbkdf2Scheme + QLatin1Char('$'));
}

bool PasswordDigest::needsRehash(const QString& stored)
{
    if (stored.isEmpty()) return false;
    if (!stored.startsWith(kArgonPrefix)) return true;
    ensureSodium();
    return crypto_pwhash_str_needs_rehash(stored.toLatin1().constData(), kPasses, kMemoryBytes) != 0;
}

} // namespace tarvex
