#pragma once

#include <QString>

namespace tarvex {

// Salted one-way digests of passwords; only digests are ever stored. New digests are
// libsodium's Argon2id strings (crypto_pwhash_str over 19 MiB in 2 passes), which carry
// their own salt and cost: "$argon2id$v=19$m=19456,t=2,p=1$<salt>$<hash>". A stored Argon2id
// digest is accepted from 19 MiB and 2 passes up to 256 MiB and 4 passes, one lane.
// Records written by earlier versions still verify, and needsRehash() tells the caller
// to replace them: Argon2id digests of another cost (64 MiB and 2 passes before),
// PBKDF2-SHA256 digests ("pbkdf2-sha256$<iterations>$<salt>$<key>") and passwords stored
// as plain text.
class PasswordDigest {
  public:
    enum class Check { Matches, DoesNotMatch, Damaged };

    // A fresh Argon2id digest with a new random salt, so two digests of one password differ.
    static QString make(const QString& password);
    // Compares a password with a stored record in constant time: a digest of either
    // kind, or an old plain password compared as it stands. A digest that cannot be
    // read, or whose cost lies far outside what this program writes, is Damaged
    // without being worked through, so a tampered record cannot hang the caller.
    static Check check(const QString& stored, const QString& password);
    // True when the text has the form of a digest (not a plain password).
    static bool isDigest(const QString& stored);
    // True when a record that matched should be replaced by a fresh make(): an older
    // kind of record, or an Argon2id digest of another cost. An empty record (no
    // password) stays as it is.
    static bool needsRehash(const QString& stored);
};

} // namespace tarvex
