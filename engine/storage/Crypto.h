#pragma once

#include "engine/storage/Bytes.h"

namespace saltpaw {

/// AES-128 in ECB mode with PKCS7 padding. A key that is not 16 bytes long throws std::invalid_argument.
Bytes EncryptAes128Ecb(ByteView plain, ByteView key);
/// Throws DataError when the length or the padding is wrong, as it nearly always is under another key.
Bytes DecryptAes128Ecb(ByteView cipher, ByteView key);

/// `size` bytes of PBKDF2 with HMAC-SHA1.
Bytes Pbkdf2Sha1(std::string_view password, ByteView salt, int iterations, std::size_t size);

Bytes Sha256(ByteView bytes);

/// Bytes from the system's cryptographic source. They never touch the app's seeded random source.
Bytes SecureRandomBytes(std::size_t size);

/// Fills the last block by the PKCS7 rule; a whole block is added to input that needs none.
Bytes AddPadding(ByteView bytes, std::size_t blockSize);
/// Throws DataError unless `padded` is whole blocks that end in PKCS7 padding.
Bytes RemovePadding(Bytes padded, std::size_t blockSize);

}  // namespace saltpaw
