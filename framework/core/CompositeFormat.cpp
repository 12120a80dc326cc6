/*
 * Fills a format with arguments in one pass from the left. Plain characters and doubled braces are
 * copied, and each item between single braces goes to FormatItem. That cuts the item into index,
 * width and style, has the argument spelled by the overload for its type, and pads the text. Each
 * fault found on the way ends in Fail, whose exception discards the partial result.
 */
#include "framework/core/CompositeFormat.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <optional>
#include <stdexcept>

namespace saltpaw {
namespace {

/// Of a width or a precision; a larger one is a slip, and would only eat memory.
constexpr int kLargestNumber = 999;

[[noreturn]] void Fail(std::string_view problem) {
    throw std::invalid_argument(std::string(problem));
}

int ParseNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The second test is needed because from_chars stops at the first character that does not fit
    // and still reports success: "2x" would pass as 2. Empty text fails by the first.
    if (error != std::errc{} || end != text.data() + text.size()) Fail("a number was expected in the format");
    if (number > kLargestNumber || number < -kLargestNumber) Fail("a number in the format is too large");
    return number;
}

/// Cuts `text` at the first `mark`, and gives what came after it.
std::optional<std::string_view> CutAt(std::string_view& text, char mark) {
    const std::size_t at = text.find(mark);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view rest = text.substr(at + 1);
    text = text.substr(0, at);
    return rest;
}

std::string GroupThousands(std::string number) {
    const std::size_t first = number.starts_with('-') ? 1 : 0;
    // Walks left from the point, or from the end without one, so an inserted comma never shifts a
    // place still to come. In "-1234567.5" the point is at 8, commas go in at 5 and 2, and the
    // result is "-1,234,567.5".
    for (std::size_t at = std::min(number.find('.'), number.size()); at > first + 3; at -= 3)
        number.insert(at - 3, ",");
    return number;
}

std::string Spell(std::string_view text, std::string_view /*style*/) {
    return std::string(text);
}

template <class Number>
    requires std::is_arithmetic_v<Number>
std::string Spell(Number number, std::string_view style) {
    const int letter = style.empty() ? 'G' : std::toupper(static_cast<unsigned char>(style.front()));
    const auto digitsOr = [style](int usual) { return style.size() > 1 ? ParseNumber(style.substr(1)) : usual; };
    if (digitsOr(0) < 0) Fail("a number style cannot have fewer than no digits");

    if constexpr (std::integral<Number>) {
        // The width counts the minus sign, so a negative number gets one more: -5 in D3 becomes
        // "-005".
        if (letter == 'D') return fmt::format("{:0{}}", number, digitsOr(1) + (number < 0 ? 1 : 0));
        if (letter == 'G' && style.size() <= 1) return std::to_string(number);
    }
    const auto real = static_cast<double>(number);
    // Whole numbers come here too when G has a digit count: 1234 in G3 becomes "1.23E+03".
    if (letter == 'G') return fmt::format("{:.{}G}", real, digitsOr(std::same_as<Number, float> ? 7 : 15));
    if (letter == 'F') return fmt::format("{:.{}f}", real, digitsOr(2));
    if (letter == 'N') return GroupThousands(fmt::format("{:.{}f}", real, digitsOr(2)));
    Fail("the format names a style that this number does not have");
}

/// `item` is what stands between the braces.
std::string FormatItem(std::string_view item, std::span<const FormatArgument> arguments) {
    // Each cut shortens the item, so the style must go first, then the width, until only the index
    // is left. "0,-6:F1" gives the style "F1", the width -6 and the index 0.
    const std::string_view style = CutAt(item, ':').value_or("");
    const int width = ParseNumber(CutAt(item, ',').value_or("0"));
    const int index = ParseNumber(item);
    if (index < 0 || index >= std::ssize(arguments)) Fail("the format asks for an argument that is not there");

    const auto spell = [style](auto value) { return Spell(value, style); };
    std::string text = std::visit(spell, arguments[static_cast<std::size_t>(index)].value);
    if (width == 0) return text;
    return width < 0 ? fmt::format("{:<{}}", text, -width) : fmt::format("{:>{}}", text, width);
}

}  // namespace

std::string CompositeFormat(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string result;
    while (!format.empty()) {
        const char next = format.front();
        std::size_t taken = 1;
        if (next != '{' && next != '}') {
            result += next;
        } else if (format.size() > 1 && format[1] == next) {
            result += next;
            taken = 2;
        } else {
            const std::size_t close = format.find('}');
            if (next == '}' || close == std::string_view::npos) Fail("the format's braces do not pair up");
            // Positions count from the opening brace: in "{0}x" the closing one is at 2, so one
            // character is the item and three are taken.
            result += FormatItem(format.substr(1, close - 1), arguments);
            taken = close + 1;
        }
        format.remove_prefix(taken);
    }
    return result;
}

}  // namespace saltpaw
