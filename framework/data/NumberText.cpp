/*
 * Parses numbers out of table text without regard to the locale. ParseInt and ParseFloat share
 * Parse, which trims the text and demands that all of what is left is one finite number; anything
 * else gives nullopt.
 */
#include "framework/data/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace saltpaw {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trimmed(text);
    // from_chars takes no leading plus, so it is dropped here; "+-5" keeps its plus and so fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Refuses overflow, trailing characters as in "12abc", and the "inf" and "nan" that from_chars
    // accepts.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    // For blank text the search gives npos; the min turns that into the size, leaving an empty
    // view.
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    // "1,234.5" splits into "1,234" and ".5" and gives 1234.5; a comma after the point stays and
    // makes the parse fail.
    const std::size_t wholeEnd = std::min(text.find_first_of(".eE"), text.size());
    std::string plain(text.substr(0, wholeEnd));
    std::erase(plain, ',');
    return Parse<float>(plain.append(text.substr(wholeEnd)));
}

}  // namespace saltpaw
