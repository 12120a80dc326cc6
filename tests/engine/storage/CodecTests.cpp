/*
 * Checks the encodings, compression and ciphers used for storage against known answers and by
 * round trips. Hex turns the written answers into bytes. Nearly as much of the code feeds in cut,
 * altered or badly padded input, which must raise DataError instead of yielding wrong bytes.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/storage/Base64.h"
#include "engine/storage/Crypto.h"
#include "engine/storage/Files.h"
#include "engine/storage/Gzip.h"
#include "engine/storage/Rijndael256.h"
#include "tests/support/TestData.h"

namespace saltpaw {
namespace {

// Expects an even number of hex digits: an odd last digit would become a byte by itself, so ff0
// gives 255 and 0.
Bytes Hex(const std::string& text) {
    Bytes bytes;
    for (std::size_t at = 0; at < text.size(); at += 2) bytes.push_back(std::stoi(text.substr(at, 2), nullptr, 16));
    return bytes;
}

TEST(Base64, CodesEveryLengthOfTail) {
    // Lengths of 1, 2 and 3 bytes give two, one and no padding signs. The last case has bits that
    // come out as 62, 63, 63, 62, the two signs beyond letters and digits.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xFE", "+//+"}};
    for (const auto& [plain, coded] : cases) {
        EXPECT_EQ(ToBase64(AsBytes(plain)), coded);
        EXPECT_EQ(AsText(FromBase64(coded)), plain);
    }
    // Line breaks between and after the groups are skipped.
    EXPECT_EQ(AsText(FromBase64("Zm9v\r\nYg==\n")), "foob");
}

TEST(Base64, RefusesWhatIsNotBase64) {
    // Missing or excess padding, data after the padding, the URL alphabet's minus sign, and a byte
    // above 127, which is negative where char is signed.
    for (const char* text : {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Zm9-", "Zm9v\xEF"}) {
        EXPECT_THROW(FromBase64(text), DataError) << text;
    }
}

TEST(Gzip, UnpacksWhatItPackedUpToTheLimit) {
    const Bytes text(100'000, 'x');
    const Bytes packed = Gzip(text);
    EXPECT_LT(packed.size(), 1000u);
    EXPECT_EQ(Gunzip(packed, text.size()), text);
    // The limit is inclusive: exactly 100,000 bytes pass and one less is refused.
    EXPECT_THROW(Gunzip(packed, text.size() - 1), DataError);
    EXPECT_TRUE(Gunzip(Gzip({})).empty());
}

TEST(Gzip, RefusesCutAndDamagedStreams) {
    Bytes packed = Gzip(AsBytes("sardines on toast"));
    for (std::size_t size = 0; size < packed.size(); ++size) {
        EXPECT_THROW(Gunzip(ByteView(packed).first(size)), DataError) << size;
    }
    // A gzip stream ends in four bytes of checksum and four of length, so the fifth byte from the
    // end belongs to the checksum. The packed data stays whole, and comparing the checksum is what
    // exposes the change.
    packed[packed.size() - 5] ^= 1;
    EXPECT_THROW(Gunzip(packed), DataError);
}

TEST(Crypto, GivesThePublishedAnswers) {
    EXPECT_EQ(Sha256(AsBytes("abc")), Hex("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    EXPECT_EQ(Pbkdf2Sha1("password", AsBytes("salt"), 2, 20), Hex("ea600e44311f192490414fa62d3027f05da0c066"));

    const Bytes key = Hex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = Hex("00112233445566778899aabbccddeeff");
    const Bytes cipher = EncryptAes128Ecb(plain, key);
    // Padding is added even to a full block, so 16 bytes become 32; the known answer covers the
    // first block alone.
    ASSERT_EQ(cipher.size(), 32u);
    EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 16), Hex("69c4e0d86a7b0430d8cdb78070b4c55a"));
    EXPECT_EQ(DecryptAes128Ecb(cipher, key), plain);
    // The plaintext serves as a wrong key of the right length, so the fault shows in the decrypted
    // padding.
    EXPECT_THROW(DecryptAes128Ecb(cipher, plain), DataError);
    EXPECT_THROW(DecryptAes128Ecb(ByteView(cipher).first(31), key), DataError);
    // A key of the wrong length is the caller's mistake and raises a different type of error from
    // bad data.
    EXPECT_THROW(EncryptAes128Ecb(plain, AsBytes("short")), std::invalid_argument);
}

TEST(Crypto, ChecksEveryByteOfThePadding) {
    EXPECT_EQ(RemovePadding({7, 7, 2, 2}, 4), Bytes({7, 7}));
    // With blocks of 4 these are: nothing at all, a count of 0, a count of 2 whose other byte is
    // 1, a count larger than the block, and a length that is not a whole block.
    for (const Bytes& wrong : {Bytes{}, {7, 7, 7, 0}, {7, 7, 1, 2}, {5, 5, 5, 5}, {7, 7, 1}}) {
        EXPECT_THROW(RemovePadding(wrong, 4), DataError);
    }
}

TEST(Crypto, DrawsFreshRandomBytes) {
    EXPECT_NE(SecureRandomBytes(32), SecureRandomBytes(32));
}

TEST(Rijndael256, GivesTheKnownAnswers) {
    const auto answers = nlohmann::json::parse(ReadFile(TestDataPath("save/rijndael256.json")).value());
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(answers.empty());
    for (const auto& answer : answers) {
        const Rijndael256 cipher(Hex(answer["key"]));
        const Bytes iv = Hex(answer["iv"]);
        EXPECT_EQ(cipher.EncryptCbc(Hex(answer["plain"]), iv), Hex(answer["cipher"])) << answer["name"];
        EXPECT_EQ(cipher.DecryptCbc(Hex(answer["cipher"]), iv), Hex(answer["plain"])) << answer["name"];
        EXPECT_THROW(cipher.DecryptCbc(Bytes(33), iv), DataError);
    }
}

}  // namespace
}  // namespace saltpaw
