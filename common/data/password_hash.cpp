/*
 * Makes and checks argon2id password hashes through libsodium. Both paths start the library first
 * and turn the password into UTF-8, so the same text gives the same bytes each time. The cost
 * setting is shared by the whole process and affects make alone.
 */
#include "data/password_hash.h"

#include "data/db_error.h"

#include <sodium.h>

#include <QByteArray>
#include <atomic>
#include <mutex>

namespace {

std::atomic<PasswordHash::Cost> currentCost{PasswordHash::Cost::Interactive};

void initSodium() {
    static std::once_flag once;
    // If the start throws, the flag stays unset and the next call tries again.
    std::call_once(once, [] {
        if (sodium_init() < 0)
            throw DbError(QStringLiteral("Não foi possível iniciar a biblioteca de senhas."));
    });
}

}  // namespace

namespace PasswordHash {

void setCost(Cost cost) {
    currentCost = cost;
}

QString make(const QString& password) {
    initSodium();
    const QByteArray utf8 = password.toUtf8();
    // Read once, so both limits below belong to the same cost even if another thread calls setCost
    // meanwhile.
    const bool minimal = currentCost == Cost::Minimal;
    char out[crypto_pwhash_STRBYTES];
    const int rc = crypto_pwhash_str_alg(
        out, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
        minimal ? crypto_pwhash_argon2id_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
        minimal ? crypto_pwhash_argon2id_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE,
        crypto_pwhash_ALG_ARGON2ID13);
    if (rc != 0)
        throw DbError(QStringLiteral("Memória insuficiente para proteger a senha."));
    return QString::fromLatin1(out);
}

bool verify(const QString& password, const QString& stored) {
    initSodium();
    const QByteArray hash = stored.toLatin1();
    // A libsodium hash must fit in STRBYTES with its terminating zero, so an empty or longer text
    // cannot match.
    if (hash.isEmpty() || hash.size() >= crypto_pwhash_STRBYTES)
        return false;
    const QByteArray utf8 = password.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), utf8.constData(),
                                    static_cast<unsigned long long>(utf8.size())) == 0;
}

}  // namespace PasswordHash
