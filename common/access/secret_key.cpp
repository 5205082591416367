#include "access/secret_key.h"

#include "data/db_error.h"

#include <sodium.h>

#include <mutex>
#include <utility>

void ensureSodium() {
    static std::once_flag once;
    static bool ok = false;
    std::call_once(once, [] { ok = sodium_init() >= 0; });
    if (!ok)
        throw DbError(QStringLiteral("Não foi possível iniciar a biblioteca de criptografia."));
}

SecretKey::~SecretKey() {
    wipe();
}

SecretKey::SecretKey(SecretKey&& other) noexcept : bytes_(std::exchange(other.bytes_, nullptr)) {}

SecretKey& SecretKey::operator=(SecretKey&& other) noexcept {
    if (this != &other) {
        wipe();
        bytes_ = std::exchange(other.bytes_, nullptr);
    }
    return *this;
}

SecretKey SecretKey::allocate() {
    ensureSodium();
    SecretKey key;
    key.bytes_ = static_cast<unsigned char*>(sodium_malloc(kSize));
    if (!key.bytes_)
        throw DbError(QStringLiteral("Memória insuficiente para a chave dos registros."));
    return key;
}

SecretKey SecretKey::generate() {
    SecretKey key = allocate();
    randombytes_buf(key.bytes_, kSize);
    return key;
}

void SecretKey::wipe() {
    if (!bytes_)
        return;
    sodium_memzero(bytes_, kSize);
    sodium_free(bytes_);
    bytes_ = nullptr;
}
