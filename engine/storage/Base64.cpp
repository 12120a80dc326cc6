/*
 * Turns bytes into Base64 text three at a time, and text back into bytes through a small bit
 * buffer that tolerates white space between digits.
 */
#include "engine/storage/Base64.h"

#include <algorithm>

namespace saltpaw {
namespace {

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kWhiteSpace = " \t\r\n";

}  // namespace

std::string ToBase64(ByteView bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < count; ++i) group |= bytes[at + i] << (16 - 8 * i);
        // `count` bytes need `count` + 1 digits. The single byte 0x4D makes the group 0x4D0000,
        // whose first two digits are 19 and 16, so the text is "TQ==".
        for (std::size_t i = 0; i < 4; ++i) text += i <= count ? kDigits[group >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

Bytes FromBase64(std::string_view text) {
    Bytes bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t pending = 0;
    int pendingBits = 0;
    std::size_t digits = 0;
    std::size_t padding = 0;
    for (const char c : text) {
        if (kWhiteSpace.find(c) != std::string_view::npos) continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const std::size_t value = kDigits.find(c);
        // Once padding has begun, only more padding or white space may follow.
        if (value == std::string_view::npos || padding > 0) throw DataError("the text is not Base64");
        ++digits;
        // At most 6 bits are left over from before, and older ones above `pendingBits` are cut off
        // by the cast to a byte.
        pending = pending << 6 | static_cast<std::uint32_t>(value);
        pendingBits += 6;
        if (pendingBits >= 8) {
            pendingBits -= 8;
            bytes.push_back(static_cast<std::uint8_t>(pending >> pendingBits));
        }
    }
    // Padding is required: "TQ==" counts 2 + 2 and passes, "TQ" does not.
    if (padding > 2 || (digits + padding) % 4 != 0) throw DataError("the Base64 text has a wrong length");
    return bytes;
}

}  // namespace saltpaw
