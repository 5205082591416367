#pragma once

#include "access/secret_key.h"

#include <QString>
#include <optional>

// Texts sealed at rest: XChaCha20-Poly1305 under a data key, a fresh nonce
// each time, the field's name bound in so that a sealed title cannot pass for
// a sealed account. The data key itself is kept sealed under a key that
// Argon2id derives from its owner's password, so only that password opens it.
namespace TextSeal {

// "zvs1:" and the nonce and ciphertext in base64; an empty text stays empty.
QString seal(const SecretKey& key, const QString& text, const QString& context);
// The text, or none when `stored` was not sealed with this key and context
// (another key, altered bytes). An empty `stored` opens as empty text.
std::optional<QString> open(const SecretKey& key, const QString& stored, const QString& context);
// Whether a stored value is in the sealed form (older rows may still hold
// their text in the clear until their owner enters).
bool isSealed(const QString& stored);

// The data key sealed under `password` ("zvk1$ops$mem$salt$box"), with a
// fresh salt each time.
QString wrapKey(const SecretKey& dataKey, const QString& password);
// The data key, or none when the password is not the one it was sealed with.
std::optional<SecretKey> unwrapKey(const QString& wrapped, const QString& password);

// Interactive Argon2id limits by default; tests lower them to stay quick.
enum class Cost { Interactive, Minimal };
void setCost(Cost cost);

}  // namespace TextSeal
