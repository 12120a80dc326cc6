/*
 * Reads ISO 8601 text by moving a Scanner through date, time and offset from left to right. A
 * mismatch does not stop the reading but clears the scanner's flag, which Parse checks once at the
 * end, so each step must cope with text that is already wrong.
 */
#include "backend/hub/DateTime.h"

namespace saltpaw {
namespace {

/// Takes pieces off the front of a text, and remembers whether one was not as expected.
struct Scanner {
    bool Skip(char expected) {
        if (!rest.starts_with(expected)) return false;
        rest.remove_prefix(1);
        return true;
    }

    void Expect(char expected) { ok &= Skip(expected); }

    bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

    // Needs exactly this many digits: "7:" read for two digits returns 7 but clears the flag.
    int Number(int digits, int most) {
        int value = 0;
        for (; digits > 0 && AtDigit(); --digits, rest.remove_prefix(1)) value = value * 10 + (rest.front() - '0');
        ok &= digits == 0 && value <= most;
        return value;
    }

    std::string_view rest;
    bool ok = true;
};

DateTime::duration TimeOfDay(Scanner& in) {
    using namespace std::chrono;
    DateTime::duration time = hours(in.Number(2, 23));
    in.Expect(':');
    time += minutes(in.Number(2, 59));
    if (in.Skip(':')) time += seconds(in.Number(2, 59));
    if (in.Skip('.')) {
        // ".89" adds 800 ms and then 90 ms. After the seventh digit the place is zero, so further
        // digits are consumed without effect.
        for (DateTime::duration place = 100ms; in.AtDigit(); place /= 10) time += in.Number(1, 9) * place;
    }
    return time;
}

std::chrono::minutes Offset(Scanner& in) {
    if (in.Skip('Z') || in.rest.empty()) return {};
    const bool west = in.Skip('-');
    if (!west) in.Expect('+');
    int minutes = 60 * in.Number(2, 14);
    if (in.Skip(':') || in.AtDigit()) minutes += in.Number(2, 59);
    return std::chrono::minutes(west ? -minutes : minutes);
}

}  // namespace

std::optional<DateTimeOffset> DateTimeOffset::Parse(std::string_view text) {
    Scanner in{text};
    const std::chrono::year year(in.Number(4, 9999));
    in.Expect('-');
    const int month = in.Number(2, 12);
    in.Expect('-');
    const std::chrono::year_month_day date = year / month / in.Number(2, 31);
    const auto time = in.Skip('T') || in.Skip(' ') ? TimeOfDay(in) : DateTime::duration{};
    const auto offset = Offset(in);
    // The scanner accepts day 31 in any month, so it is date.ok() that refuses 30 February.
    if (!in.ok || !in.rest.empty() || !date.ok()) return std::nullopt;
    // 14:06 at +09:00 is 05:06 in UTC.
    return DateTimeOffset{std::chrono::sys_days(date) + time - offset, offset};
}

}  // namespace saltpaw
