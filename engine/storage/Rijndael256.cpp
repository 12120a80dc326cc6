/*
 * Encrypts and decrypts chains of 32-byte blocks with one key. The substitution tables are
 * computed at compile time from field arithmetic, and the constructor expands the key into one
 * round key per round plus one for the start. The public methods check the sizes and do the
 * chaining; the private ones transform a single block, decryption undoing the steps of encryption
 * in reverse order. Nothing changes after construction.
 */
#include "engine/storage/Rijndael256.h"

#include <algorithm>
#include <bit>

namespace saltpaw {
namespace {

constexpr std::size_t kSize = Rijndael256::kSize;

/// Eight columns of four bytes, column after column.
using Block = std::array<std::uint8_t, kSize>;
using ByteMap = std::array<std::uint8_t, 256>;

/// The product in GF(2^8), modulo x^8 + x^4 + x^3 + x + 1.
constexpr std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
    std::uint8_t product = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1) product ^= a;
        // Doubles `a`; a bit shifted out at the top is folded back in, so 0x80 becomes 0x1B.
        a = static_cast<std::uint8_t>(a << 1 ^ (a & 0x80 ? 0x1B : 0));
    }
    return product;
}

/// Each byte's inverse in the field, through the cipher's affine map.
constexpr ByteMap kSubstitution = [] {
    // Zero has no inverse and the loop never reaches it, so its entry is set here: the map's
    // constant alone.
    ByteMap box{0x63};
    // 0x03 generates the field and 0xF6 is its inverse, so x and y stay each other's inverses.
    std::uint8_t x = 1;
    std::uint8_t y = 1;
    do {
        // For x = y = 1 the rotations combine to 0x1F, and 0x1F ^ 0x63 gives 0x7C.
        box[x] = y ^ std::rotl(y, 1) ^ std::rotl(y, 2) ^ std::rotl(y, 3) ^ std::rotl(y, 4) ^ 0x63;
        x = Multiply(x, 0x03);
        y = Multiply(y, 0xF6);
    } while (x != 1);
    return box;
}();

constexpr ByteMap kInverseSubstitution = [] {
    ByteMap box{};
    for (std::size_t i = 0; i < box.size(); ++i) box[kSubstitution[i]] = static_cast<std::uint8_t>(i);
    return box;
}();

/// Where byte `i` of the state comes from when the rows shift left, by 0, 1, 3 and 4 columns at this block size.
constexpr std::size_t Shifted(std::size_t i) {
    constexpr std::size_t kShifts[] = {0, 1, 3, 4};
    // The row is i % 4. Byte 29 is in row 1 and comes from (29 + 4) % 32 = 1; byte 31 is in row 3
    // and comes from 15.
    return (i + 4 * kShifts[i % 4]) % kSize;
}

/// Multiplies every column by the circulant matrix whose first row is given.
template <std::uint8_t A, std::uint8_t B, std::uint8_t C, std::uint8_t D>
Block MixColumns(const Block& state) {
    Block mixed;
    for (std::size_t i = 0; i < kSize; ++i) {
        // Wraps within the column: for i = 6, three rows below is byte 4 + 9 % 4 = 5.
        const auto below = [&](std::size_t rows) { return state[i / 4 * 4 + (i + rows) % 4]; };
        mixed[i] = Multiply(below(0), A) ^ Multiply(below(1), B) ^ Multiply(below(2), C) ^ Multiply(below(3), D);
    }
    return mixed;
}

Block Xor(Block a, const Block& b) {
    for (std::size_t i = 0; i < kSize; ++i) a[i] ^= b[i];
    return a;
}

Block ToBlock(ByteView bytes) {
    if (bytes.size() != kSize) throw std::invalid_argument("a Rijndael-256 key or vector has 32 bytes");
    Block block;
    std::ranges::copy(bytes, block.begin());
    return block;
}

void RequireWholeBlocks(ByteView bytes) {
    // Empty input passes and gives empty output, though the vector's size is still checked.
    if (bytes.size() % kSize != 0) throw DataError("the data is not whole blocks");
}

}  // namespace

Rijndael256::Rijndael256(ByteView key) {
    _roundKeys[0] = ToBlock(key);
    std::uint8_t roundConstant = 1;
    for (std::size_t round = 1; round <= kRounds; ++round) {
        const Block& previous = _roundKeys[round - 1];
        Block& next = _roundKeys[round];
        // Key and block are both eight columns, so each pass of the key schedule yields exactly
        // one round key.
        next = previous;
        next[0] ^= roundConstant;
        // The first column takes the previous key's last column, rotated by one byte and
        // substituted: byte 0 uses byte 29, byte 3 uses byte 28.
        for (std::size_t i = 0; i < 4; ++i) next[i] ^= kSubstitution[previous[kSize - 4 + (i + 1) % 4]];
        // Ascending order matters, as each column builds on the finished one before it. Column 4,
        // bytes 16 to 19, substitutes that neighbour first, without rotating it.
        for (std::size_t i = 4; i < kSize; ++i) next[i] ^= i / 4 == 4 ? kSubstitution[next[i - 4]] : next[i - 4];
        roundConstant = Multiply(roundConstant, 2);
    }
}

Bytes Rijndael256::EncryptCbc(ByteView plain, ByteView iv) const {
    RequireWholeBlocks(plain);
    Bytes cipher;
    cipher.reserve(plain.size());
    Block chain = ToBlock(iv);
    for (std::size_t at = 0; at < plain.size(); at += kSize) {
        chain = Encrypt(Xor(ToBlock(plain.subspan(at, kSize)), chain));
        Append(cipher, chain);
    }
    return cipher;
}

Bytes Rijndael256::DecryptCbc(ByteView cipher, ByteView iv) const {
    RequireWholeBlocks(cipher);
    Bytes plain;
    plain.reserve(cipher.size());
    Block chain = ToBlock(iv);
    for (std::size_t at = 0; at < cipher.size(); at += kSize) {
        const Block block = ToBlock(cipher.subspan(at, kSize));
        Append(plain, Xor(Decrypt(block), chain));
        // The next block is chained to this cipher block, not to the plain text just recovered.
        chain = block;
    }
    return plain;
}

Block Rijndael256::Encrypt(Block state) const {
    state = Xor(state, _roundKeys[0]);
    for (std::size_t round = 1; round <= kRounds; ++round) {
        Block shifted;
        for (std::size_t i = 0; i < kSize; ++i) shifted[i] = kSubstitution[state[Shifted(i)]];
        // The last round leaves out the column mixing, and Decrypt skips it for the same round.
        state = Xor(round < kRounds ? MixColumns<2, 3, 1, 1>(shifted) : shifted, _roundKeys[round]);
    }
    return state;
}

Block Rijndael256::Decrypt(Block state) const {
    for (std::size_t round = kRounds; round >= 1; --round) {
        Block shifted = Xor(state, _roundKeys[round]);
        if (round < kRounds) shifted = MixColumns<14, 11, 13, 9>(shifted);
        // Writes to the place that Encrypt read from, so one index function serves both
        // directions. It reaches each index once, which overwrites the whole state.
        for (std::size_t i = 0; i < kSize; ++i) state[Shifted(i)] = kInverseSubstitution[shifted[i]];
    }
    return Xor(state, _roundKeys[0]);
}

}  // namespace saltpaw
