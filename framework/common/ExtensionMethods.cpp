/*
 * Holds the helpers that are not templates: the clock reading that seeds `Shuffle`, and the
 * joining of integers.
 */
#include "framework/common/ExtensionMethods.h"

#include <fmt/format.h>
#include <chrono>

namespace saltpaw::KestrovFramework::Common::ExtensionMethods {

std::uint64_t detail::SeedFromClock() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// Puts no space after the commas, and an empty list gives an empty text.
std::string ToCommaString(std::span<const int> list) {
    return fmt::format("{}", fmt::join(list, ","));
}

}  // namespace saltpaw::KestrovFramework::Common::ExtensionMethods
