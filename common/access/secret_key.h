#pragma once

#include <cstddef>

// A key held in memory that the system keeps out of swap and core dumps
// (libsodium's guarded allocation); wiped with sodium_memzero when it is
// dropped or wipe() is called. Moved, never copied.
class SecretKey {
public:
    static constexpr std::size_t kSize = 32;

    SecretKey() = default;
    ~SecretKey();
    SecretKey(SecretKey&& other) noexcept;
    SecretKey& operator=(SecretKey&& other) noexcept;
    SecretKey(const SecretKey&) = delete;
    SecretKey& operator=(const SecretKey&) = delete;

    // A fresh random key.
    static SecretKey generate();
    // A key whose bytes the caller fills through data() (a derived key).
    static SecretKey allocate();

    bool isEmpty() const { return bytes_ == nullptr; }
    unsigned char* data() { return bytes_; }
    const unsigned char* data() const { return bytes_; }

    // Zeroes the bytes and lets them go; the key is empty afterwards.
    void wipe();

private:
    unsigned char* bytes_ = nullptr;
};

// libsodium started once for the whole program; throws DbError when it cannot.
void ensureSodium();
