#include "backend/hub/Records.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <span>
#include <utility>

#include "Integration.GameSystem/integration_game_system_messages.pb.h"

namespace saltpaw::hub {
namespace {

using namespace std::chrono;

constexpr std::uint8_t kTimestampExtension = 0xFF;
constexpr int kTimestamp64SecondBits = 34;

void Require(bool holds, const char* expected) {
    if (!holds) throw FormatError(std::string("Expected ") + expected + ".");
}

std::uint64_t BigEndian(std::span<const std::uint8_t> bytes) {
    std::uint64_t value = 0;
    for (const std::uint8_t byte : bytes) value = value << 8 | byte;
    return value;
}

void AppendBigEndian(std::vector<std::uint8_t>& bytes, std::uint64_t value, int size) {
    while (size-- > 0) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * size)));
}

/// The one protocol buffer message that also travels as a record.
struct BlockState {
    static void Members(auto& self, auto visit) {
        visit("Block", self.Block);
        visit("ContentCode", self.ContentCode);
    }

    bool Block = false;
    std::string ContentCode;
};

}  // namespace

void Read(const InValue& value, bool& into) {
    Require(value.is_boolean(), "a boolean");
    into = value.get<bool>();
}

void Read(const InValue& value, std::int32_t& into) {
    std::int64_t wide = 0;
    Read(value, wide);
    Require(std::in_range<std::int32_t>(wide), "a 32-bit integer");
    into = static_cast<std::int32_t>(wide);
}

void Read(const InValue& value, std::int64_t& into) {
    Require(value.is_number_unsigned() ? std::in_range<std::int64_t>(value.get<std::uint64_t>())
                                       : value.is_number_integer(),
            "an integer");
    into = value.get<std::int64_t>();
}

void Read(const InValue& value, std::string& into) {
    Require(value.is_string(), "a text");
    into = value.get<std::string>();
}

void Read(const InValue& value, DateTime& into) {
    Require(value.is_binary() && value.get_binary().subtype() == kTimestampExtension, "a timestamp");
    const std::span<const std::uint8_t> bytes(value.get_binary());
    Require(bytes.size() == 4 || bytes.size() == 8 || bytes.size() == 12, "a timestamp of 4, 8 or 12 bytes");

    const bool wide = bytes.size() == 12;
    const std::uint64_t low = BigEndian(wide ? bytes.last(8) : bytes);
    const sys_seconds whole{seconds(wide ? low : low % (1ull << kTimestamp64SecondBits))};
    const nanoseconds fraction(wide ? BigEndian(bytes.first(4)) : low >> kTimestamp64SecondBits);
    Require(whole >= floor<seconds>(kZeroDate) && whole < floor<seconds>(kEndOfCalendar) && fraction < 1s,
            "a time in the years 1 to 9999");
    into = whole + floor<DateTime::duration>(fraction);
}

void Read(const InValue& value, DateTimeOffset& into) {
    std::string text;
    Read(value, text);
    const auto parsed = DateTimeOffset::Parse(text);
    Require(parsed.has_value(), "an ISO 8601 date and time");
    into = *parsed;
}

void Read(const InValue& value, ::GameSystem::GameContentBlockStateInfo& into) {
    BlockState state;
    ReadValue(value, state);
    into.set_block(state.Block);
    into.set_contentcode(std::move(state.ContentCode));
}

void Write(OutValue& out, bool value) {
    out = value;
}

void Write(OutValue& out, std::int32_t value) {
    out = value;
}

void Write(OutValue& out, std::int64_t value) {
    out = value;
}

void Write(OutValue& out, const std::string& value) {
    out = value;
}

void Write(OutValue& out, DateTime value) {
    const sys_seconds whole = floor<seconds>(value);
    const auto second = static_cast<std::uint64_t>(whole.time_since_epoch().count());
    const auto nanosecond = static_cast<std::uint64_t>(nanoseconds(value - whole).count());
    std::vector<std::uint8_t> bytes;
    if (second >> kTimestamp64SecondBits != 0) {
        AppendBigEndian(bytes, nanosecond, 4);
        AppendBigEndian(bytes, second, 8);
    } else {
        const std::uint64_t packed = nanosecond << kTimestamp64SecondBits | second;
        AppendBigEndian(bytes, packed, packed >> 32 == 0 ? 4 : 8);
    }
    out = OutValue::binary(std::move(bytes), kTimestampExtension);
}

void Write(OutValue& out, const ::GameSystem::GameContentBlockStateInfo& value) {
    WriteValue(out, BlockState{value.block(), value.contentcode()});
}

std::shared_ptr<const InValue> ParseJsonText(std::string_view text) {
    // The library's own error quotes the input, which does not belong in a log.
    auto value = std::make_shared<const InValue>(InValue::parse(text, nullptr, false));
    Require(!value->is_discarded(), "JSON text");
    return value;
}

bool IsNil(const InValue& value) {
    return value.is_null();
}

void RequireMap(const InValue& value) {
    Require(value.is_object(), "a map");
}

const InValue* FindMember(const InValue& map, std::string_view name) {
    const auto& members = map.get_ref<const InValue::object_t&>();
    if (const auto exact = members.find(name); exact != members.end()) return &exact->second;
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    for (const auto& [key, member] : members) {
        if (std::ranges::equal(key, name, {}, lower, lower)) return &member;
    }
    return nullptr;
}

std::size_t ListSize(const InValue& list) {
    Require(list.is_array(), "a list");
    return list.size();
}

const InValue& ListElement(const InValue& list, std::size_t index) {
    Require(index < ListSize(list), "a longer list");
    return list[index];
}

void MakeMap(OutValue& out) {
    out = OutValue::object();
}

void MakeList(OutValue& out) {
    out = OutValue::array();
}

OutValue& AddMember(OutValue& map, std::string_view name) {
    return map[std::string(name)];
}

OutValue& AddElement(OutValue& list) {
    return list.emplace_back();
}

}  // namespace saltpaw::hub
