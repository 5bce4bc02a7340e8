#pragma once

#include <QString>

namespace tarvex {

// Salted one-way digests of passwords (PBKDF2 with SHA-256). Only digests are ever
// stored; the text form carries its own iteration count and salt:
//   "pbkdf2-sha256$<iterations>$<salt, base64>$<key, base64>"
class PasswordDigest {
  public:
    // A fresh digest with a new random salt, so two digests of one password differ.
    static QString make(const QString& password);
    // True when `stored` is a digest of this exact password.
    static bool matches(const QString& stored, const QString& password);
    // True when the text has the digest form (not a plain password).
    static bool isDigest(const QString& stored);
    // A digest is checked as a digest; any other stored text is an old plain password
    // and is compared as it stands.
    static bool matchesStored(const QString& stored, const QString& password);
};

} // namespace tarvex
