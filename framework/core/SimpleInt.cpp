/*
 * Shortens a big integer by finding its power of 1000, then formatting it in that unit with the
 * matching suffix.
 */
#include "framework/core/SimpleInt.h"

#include <fmt/core.h>

#include <array>

namespace saltpaw::SimpleInt {
namespace {

constexpr int orderValue = 1000;
constexpr int kTenths = 10;
constexpr std::array<std::string_view, 10> simpleIntStrings{"", "K", "M", "B", "a", "b", "c", "d", "e", "f"};

}  // namespace

std::string ToSimpleInt(const BigInteger& value) {
    int power = 0;
    for (BigInteger rest = value / orderValue; rest != 0 && power + 1 < std::ssize(simpleIntStrings);
         rest /= orderValue)
        ++power;
    return GetSimpleInt(value, power);
}

std::string GetSimpleInt(const BigInteger& value, int tempIndex) {
    const std::string_view suffix = simpleIntStrings.at(static_cast<std::size_t>(tempIndex));
    // Multiplying by 10 first saves one decimal from the integer divisions: 1234 becomes 12340,
    // then 12, and prints as 1.2K.
    BigInteger tenths = value * kTenths;
    for (int power = 0; power < tempIndex; ++power) tenths /= orderValue;
    return fmt::format("{}{}", tenths.convert_to<float>() / kTenths, suffix);
}

}  // namespace saltpaw::SimpleInt
