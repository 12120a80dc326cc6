#pragma once

#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace saltpaw {

/// One argument of `CompositeFormat`. It does not own a text.
struct FormatArgument {
    FormatArgument(std::integral auto number) : value(static_cast<long long>(number)) {}
    FormatArgument(bool flag) : value(std::string_view(flag ? "True" : "False")) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}

    std::variant<long long, float, double, std::string_view> value;
};

/// Fills in a format that is data: `{index}`, `{index,width}` (negative pads on the right) and `{index:style}`, with
/// `{{` and `}}` for the braces themselves. The styles are D2 (least digits), F1 (decimals), N0 (decimals, and commas
/// between thousands) and G3 (significant digits); without one a float shows at most seven significant digits.
/// Throws `std::invalid_argument` for a faulty format or a missing argument.
std::string CompositeFormat(std::string_view format, std::span<const FormatArgument> arguments);

}  // namespace saltpaw
