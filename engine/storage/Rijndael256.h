#pragma once

#include <array>

#include "engine/storage/Bytes.h"

namespace saltpaw {

/// Rijndael with a 256-bit block and a 256-bit key, in CBC mode. AES is the same cipher with its block fixed at 128
/// bits, which is all that libraries offer. It works on whole blocks: see AddPadding and RemovePadding in Crypto.h.
class Rijndael256 {
public:
    /// Bytes in a block, a key and an initialisation vector; a key or vector of another size is an invalid_argument.
    static constexpr std::size_t kSize = 32;

    explicit Rijndael256(ByteView key);

    /// Both throw DataError unless their input is whole blocks.
    Bytes EncryptCbc(ByteView plain, ByteView iv) const;
    Bytes DecryptCbc(ByteView cipher, ByteView iv) const;

private:
    static constexpr std::size_t kRounds = 14;
    using Block = std::array<std::uint8_t, kSize>;

    Block Encrypt(Block state) const;
    Block Decrypt(Block state) const;

    std::array<Block, kRounds + 1> _roundKeys{};
};

}  // namespace saltpaw
