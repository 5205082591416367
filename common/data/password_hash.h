#pragma once

#include <QString>

// Salted password hashes (argon2id through libsodium). The stored text
// carries its own salt and cost, so a hash made with other limits still
// verifies.
namespace PasswordHash {

// The hash of `password` in libsodium's text form, ready for Login.Senha.
QString make(const QString& password);
// True when `password` is the one `stored` was made from.
bool verify(const QString& password, const QString& stored);

// Interactive limits by default. Tests lower the cost to keep them quick;
// verification stays the real one.
enum class Cost { Interactive, Minimal };
void setCost(Cost cost);

}  // namespace PasswordHash
