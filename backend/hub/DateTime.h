#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace saltpaw {

/// A moment in UTC, in steps of 100 ns: fine enough for the server's clock and wide enough for the years 1 to 9999.
using DateTime = std::chrono::sys_time<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>;

inline constexpr DateTime kZeroDate = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
inline constexpr DateTime kEndOfCalendar = std::chrono::sys_days(std::chrono::year(10000) / 1 / 1);

/// A moment, with the offset from UTC of the clock that it was read from.
struct DateTimeOffset {
    /// Reads ISO 8601 text such as "2025-03-04T14:06:07.89+09:00". Text without an offset is in UTC.
    static std::optional<DateTimeOffset> Parse(std::string_view text);

    bool operator==(const DateTimeOffset&) const = default;

    DateTime utc = kZeroDate;
    std::chrono::minutes offset{0};
};

}  // namespace saltpaw
