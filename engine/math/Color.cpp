/*
 * Turns hexadecimal text into a colour, or gives nothing when the text is malformed.
 */
#include "engine/math/Color.h"

#include <charconv>

namespace saltpaw {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // "#FF000080" gives red from the upper 24 bits and an alpha of 128 / 255, about 0.5.
    return text.size() == 7 ? Rgb(bits) : Rgb(bits >> 8, static_cast<float>(bits & 0xFF) / 255);
}

}  // namespace saltpaw
