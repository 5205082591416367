#include "access/text_seal.h"

#include "data/db_error.h"

#include <sodium.h>

#include <QByteArray>
#include <QStringList>
#include <atomic>

namespace {

const QString kSealedPrefix = QStringLiteral("zvs1:");
const QString kWrappedPrefix = QStringLiteral("zvk1");
constexpr std::size_t kNonce = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t kTag = crypto_aead_xchacha20poly1305_ietf_ABYTES;

std::atomic<TextSeal::Cost> currentCost{TextSeal::Cost::Interactive};

// Plain bytes do not outlive their use.
struct Scrubbed {
    QByteArray bytes;
    ~Scrubbed() {
        if (!bytes.isEmpty())
            sodium_memzero(bytes.data(), std::size_t(bytes.size()));
    }
};

QByteArray box(const unsigned char* key, const QByteArray& plain, const QByteArray& context) {
    QByteArray out(qsizetype(kNonce + std::size_t(plain.size()) + kTag), Qt::Uninitialized);
    auto* nonce = reinterpret_cast<unsigned char*>(out.data());
    randombytes_buf(nonce, kNonce);
    unsigned long long written = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        nonce + kNonce, &written, reinterpret_cast<const unsigned char*>(plain.constData()),
        std::size_t(plain.size()), reinterpret_cast<const unsigned char*>(context.constData()),
        std::size_t(context.size()), nullptr, nonce, key);
    out.resize(qsizetype(kNonce + written));
    return out;
}

bool unbox(const unsigned char* key, const QByteArray& sealed, const QByteArray& context,
           unsigned char* plain, unsigned long long* plainSize) {
    if (std::size_t(sealed.size()) < kNonce + kTag)
        return false;
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.constData());
    return crypto_aead_xchacha20poly1305_ietf_decrypt(
               plain, plainSize, nullptr, nonce + kNonce, std::size_t(sealed.size()) - kNonce,
               reinterpret_cast<const unsigned char*>(context.constData()),
               std::size_t(context.size()), nonce, key) == 0;
}

bool derive(SecretKey& out, const QString& password, const unsigned char* salt,
            unsigned long long ops, std::size_t mem) {
    Scrubbed utf8{password.toUtf8()};
    return crypto_pwhash(out.data(), SecretKey::kSize, utf8.bytes.constData(),
                         std::size_t(utf8.bytes.size()), salt, ops, mem,
                         crypto_pwhash_ALG_ARGON2ID13) == 0;
}

const QByteArray kKeyContext = QByteArrayLiteral("zv-data-key");

}  // namespace

namespace TextSeal {

void setCost(Cost cost) {
    currentCost = cost;
}

bool isSealed(const QString& stored) {
    return stored.startsWith(kSealedPrefix);
}

QString seal(const SecretKey& key, const QString& text, const QString& context) {
    if (text.isEmpty())
        return QString();
    if (key.isEmpty())
        throw DbError(QStringLiteral("A chave dos registros não está aberta."));
    ensureSodium();
    Scrubbed plain{text.toUtf8()};
    const QByteArray sealed = box(key.data(), plain.bytes, context.toUtf8());
    return kSealedPrefix + QString::fromLatin1(sealed.toBase64());
}

std::optional<QString> open(const SecretKey& key, const QString& stored, const QString& context) {
    if (stored.isEmpty())
        return QString();
    if (key.isEmpty() || !isSealed(stored))
        return std::nullopt;
    ensureSodium();
    const QByteArray sealed = QByteArray::fromBase64(stored.mid(kSealedPrefix.size()).toLatin1());
    if (std::size_t(sealed.size()) < kNonce + kTag)
        return std::nullopt;
    Scrubbed plain{QByteArray(sealed.size(), Qt::Uninitialized)};
    unsigned long long size = 0;
    if (!unbox(key.data(), sealed, context.toUtf8(),
               reinterpret_cast<unsigned char*>(plain.bytes.data()), &size))
        return std::nullopt;
    return QString::fromUtf8(plain.bytes.constData(), qsizetype(size));
}

QString wrapKey(const SecretKey& dataKey, const QString& password) {
    ensureSodium();
    const bool minimal = currentCost == Cost::Minimal;
    const unsigned long long ops =
        minimal ? crypto_pwhash_argon2id_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const std::size_t mem =
        minimal ? crypto_pwhash_argon2id_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    unsigned char salt[crypto_pwhash_SALTBYTES];
    randombytes_buf(salt, sizeof salt);
    SecretKey kek = SecretKey::allocate();
    if (!derive(kek, password, salt, ops, mem))
        throw DbError(QStringLiteral("Memória insuficiente para proteger a chave dos registros."));
    Scrubbed plain{QByteArray(reinterpret_cast<const char*>(dataKey.data()), SecretKey::kSize)};
    const QByteArray sealed = box(kek.data(), plain.bytes, kKeyContext);
    return QStringList{kWrappedPrefix, QString::number(ops), QString::number(mem),
                       QString::fromLatin1(
                           QByteArray(reinterpret_cast<const char*>(salt), sizeof salt).toBase64()),
                       QString::fromLatin1(sealed.toBase64())}
        .join(QLatin1Char('$'));
}

std::optional<SecretKey> unwrapKey(const QString& wrapped, const QString& password) {
    const QStringList parts = wrapped.split(QLatin1Char('$'));
    if (parts.size() != 5 || parts.at(0) != kWrappedPrefix)
        return std::nullopt;
    bool okOps = false;
    bool okMem = false;
    const unsigned long long ops = parts.at(1).toULongLong(&okOps);
    const std::size_t mem = std::size_t(parts.at(2).toULongLong(&okMem));
    const QByteArray salt = QByteArray::fromBase64(parts.at(3).toLatin1());
    const QByteArray sealed = QByteArray::fromBase64(parts.at(4).toLatin1());
    // Limits out of libsodium's range would be an altered row, not a key.
    if (!okOps || !okMem || salt.size() != crypto_pwhash_SALTBYTES ||
        ops < crypto_pwhash_argon2id_OPSLIMIT_MIN || ops > crypto_pwhash_argon2id_OPSLIMIT_MAX ||
        mem < crypto_pwhash_argon2id_MEMLIMIT_MIN || mem > crypto_pwhash_MEMLIMIT_SENSITIVE ||
        std::size_t(sealed.size()) != kNonce + SecretKey::kSize + kTag)
        return std::nullopt;
    ensureSodium();
    SecretKey kek = SecretKey::allocate();
    if (!derive(kek, password, reinterpret_cast<const unsigned char*>(salt.constData()), ops, mem))
        return std::nullopt;
    SecretKey dataKey = SecretKey::allocate();
    unsigned long long size = 0;
    if (!unbox(kek.data(), sealed, kKeyContext, dataKey.data(), &size) || size != SecretKey::kSize)
        return std::nullopt;
    return dataKey;
}

}  // namespace TextSeal
