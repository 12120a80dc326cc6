#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace saltpaw::KestrovFramework::Common {

/// What a calendar and a clock read. By default the smallest there is: the first moment of the year 1.
struct DateTime {
    bool operator==(const DateTime&) const = default;

    std::chrono::local_time<std::chrono::milliseconds> reading = std::chrono::local_days(std::chrono::year(1) / 1 / 1);
    bool isUniversal = false;  ///< Without this mark it is taken as the device's local time.
};

namespace TimeHelper {

/// The universal time at that many Unix milliseconds, but not marked as such. Below 1, the smallest date-time.
DateTime LongToDateTime(std::int64_t longTime);
/// Unix milliseconds.
std::int64_t DateTimeToLong(const DateTime& dateTime);
/// "01:03:04" or "01 : 03 : 04". Whole days are not shown.
std::string GetHHMMSS(std::chrono::seconds timeSpan, bool hasSpace);

}  // namespace TimeHelper
}  // namespace saltpaw::KestrovFramework::Common
