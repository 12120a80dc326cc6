/*
 * Converts between Unix milliseconds and calendar readings, with the C library's time zone rules
 * for readings not marked as universal, and spells time spans as clock text.
 */
#include "framework/common/TimeHelper.h"

#include <fmt/format.h>
#include <ctime>

namespace saltpaw::KestrovFramework::Common::TimeHelper {
namespace {

std::string TwoDigits(std::int64_t number) {
    // The sign is written apart, because the width of two would count it: -5 becomes "-05" and not
    // "-5".
    return fmt::format("{}{:02}", number < 0 ? "-" : "", std::abs(number));
}

/// How far the device's clocks are ahead of universal time when they show `reading`.
std::chrono::seconds LocalOffsetAt(std::chrono::local_seconds reading) {
    const std::time_t asUniversal = reading.time_since_epoch().count();
    std::tm fields{};
    gmtime_r(&asUniversal, &fields);
    // Lets mktime find out whether summer time applies; gmtime_r has set this to 0, which means
    // that it does not.
    fields.tm_isdst = -1;
    // On a device two hours ahead, mktime takes 12:00 for 10:00 universal time, and the difference
    // is 7200 seconds.
    return std::chrono::seconds(asUniversal - std::mktime(&fields));
}

}  // namespace

DateTime LongToDateTime(std::int64_t longTime) {
    if (longTime < 1) return {};
    return {.reading = std::chrono::local_days{} + std::chrono::milliseconds(longTime)};
}

std::int64_t DateTimeToLong(const DateTime& dateTime) {
    std::chrono::milliseconds sinceEpoch = dateTime.reading.time_since_epoch();
    if (!dateTime.isUniversal) sinceEpoch -= LocalOffsetAt(std::chrono::floor<std::chrono::seconds>(dateTime.reading));
    return sinceEpoch.count();
}

std::string GetHHMMSS(std::chrono::seconds timeSpan, bool hasSpace) {
    const std::int64_t seconds = timeSpan.count();
    const std::string separator = hasSpace ? " : " : ":";
    return TwoDigits(seconds / 3600 % 24) + separator + TwoDigits(seconds / 60 % 60) + separator +
           TwoDigits(seconds % 60);
}

}  // namespace saltpaw::KestrovFramework::Common::TimeHelper
