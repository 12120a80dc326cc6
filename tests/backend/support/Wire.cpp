/*
 * Converts hub messages between hex, JSON, MessagePack and their length-prefixed wire form.
 */
#include "tests/backend/support/Wire.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/support/TestData.h"

namespace saltpaw::test {

using nlohmann::json;

std::string FromHex(std::string_view hex) {
    std::string digits(hex);
    std::erase(digits, ' ');
    std::string bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    return bytes;
}

// The file is parsed once, on the first call. An unknown name throws.
std::string ReferenceFrame(const std::string& name) {
    static const json frames = json::parse(std::ifstream(TestDataPath("hub/frames.json")));
    return FromHex(frames.at(name).at("hex").get<std::string>());
}

std::string Frame(std::string_view text) {
    std::string body;
    json::to_msgpack(json::parse(text), body);
    return WithLengthPrefix(body);
}

// Skips the prefix bytes with the high bit set, then the last one, where it is clear. `frame` must
// hold exactly one message, since from_msgpack rejects trailing bytes.
std::string Unframe(std::string_view frame) {
    while (frame.front() & 0x80) frame.remove_prefix(1);
    return json::from_msgpack(frame.substr(1)).dump();
}

std::string WithLengthPrefix(const std::string& body) {
    std::string prefix;
    std::size_t size = body.size();
    // Seven bits go into each byte, lowest first, and the high bit says that more follow: 300
    // gives 172 (128 + 44), then 2.
    for (; size > 127; size /= 128) prefix += static_cast<char>(128 + size % 128);
    return prefix + static_cast<char>(size) + body;
}

}  // namespace saltpaw::test
