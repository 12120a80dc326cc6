/*
 * Wraps OpenSSL for AES-128, key derivation, hashing and random bytes, and turns its status codes
 * into exceptions. Encryption pads the input and then runs the blocks through `AesBlocks`;
 * decryption does the reverse, so a damaged text or a wrong key usually shows in `RemovePadding`.
 */
#include "engine/storage/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <memory>

namespace saltpaw {
namespace {

constexpr std::size_t kAesSize = 16;

enum class Direction { Decrypt, Encrypt };

// These OpenSSL calls return 1 for success; both 0 and negative results count as failure.
void Require(int status) {
    if (status != 1) throw std::runtime_error("the cryptography library failed");
}

Bytes AesBlocks(ByteView input, ByteView key, Direction direction) {
    if (key.size() != kAesSize) throw std::invalid_argument("an AES-128 key has 16 bytes");
    // Padded input is never empty, so empty cipher text cannot have come from `EncryptAes128Ecb`.
    if (input.empty() || input.size() % kAesSize != 0) throw DataError("the cipher text is not whole blocks");

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    Require(context != nullptr);
    Require(EVP_CipherInit(context.get(), EVP_aes_128_ecb(), key.data(), nullptr, direction == Direction::Encrypt));
    // The padding is done by `AddPadding` and `RemovePadding`. With the library's own switched off
    // and whole blocks as input, the update below writes all the output and no final call is
    // needed.
    Require(EVP_CIPHER_CTX_set_padding(context.get(), 0));

    Bytes output(input.size());
    int written = 0;
    Require(EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())));
    return output;
}

}  // namespace

Bytes EncryptAes128Ecb(ByteView plain, ByteView key) {
    return AesBlocks(AddPadding(plain, kAesSize), key, Direction::Encrypt);
}

Bytes DecryptAes128Ecb(ByteView cipher, ByteView key) {
    return RemovePadding(AesBlocks(cipher, key, Direction::Decrypt), kAesSize);
}

Bytes Pbkdf2Sha1(std::string_view password, ByteView salt, int iterations, std::size_t size) {
    Bytes key(size);
    Require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                                   static_cast<int>(salt.size()), iterations, static_cast<int>(size), key.data()));
    return key;
}

Bytes Sha256(ByteView bytes) {
    Bytes digest(SHA256_DIGEST_LENGTH);
    Require(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_sha256(), nullptr));
    return digest;
}

Bytes SecureRandomBytes(std::size_t size) {
    Bytes bytes(size);
    Require(RAND_bytes(bytes.data(), static_cast<int>(size)));
    return bytes;
}

Bytes AddPadding(ByteView bytes, std::size_t blockSize) {
    // From 1 to `blockSize`, never 0: with blocks of 16, 13 bytes get three bytes of value 3, and
    // 16 bytes get sixteen of value 16. The count has to fit in one byte.
    const std::size_t count = blockSize - bytes.size() % blockSize;
    Bytes padded(bytes.size() + count, static_cast<std::uint8_t>(count));
    std::ranges::copy(bytes, padded.begin());
    return padded;
}

Bytes RemovePadding(Bytes padded, std::size_t blockSize) {
    const std::size_t count = padded.empty() ? 0 : padded.back();
    // The order matters: `last(count)` is valid only once the earlier tests have shown that the
    // data holds at least `count` bytes. Empty data has a count of 0 and fails.
    const bool sound = padded.size() % blockSize == 0 && count >= 1 && count <= blockSize &&
                       std::ranges::all_of(ByteView(padded).last(count), [&](auto byte) { return byte == count; });
    if (!sound) throw DataError("the data is damaged or was encrypted with another key");
    padded.resize(padded.size() - count);
    return padded;
}

}  // namespace saltpaw
