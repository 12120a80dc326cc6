#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "backend/hub/DateTime.h"

namespace GameSystem {
class GameContentBlockStateInfo;
}

/// How records travel, in MessagePack and in JSON alike: as maps keyed by property name, with enums as integers.
///
/// A record lists its members once, and the list serves both directions:
///
///     static void Members(auto& self, auto visit) { visit("Jwt", self.Jwt); }
///
/// Reading finds a member by its exact name, else without regard to case. Unknown members are ignored; one that is
/// missing or nil keeps its default.
namespace saltpaw::hub {

using InValue = nlohmann::json;
using OutValue = nlohmann::ordered_json;  ///< Keeps members in their order, but is too slow to fill from hostile input.

/// Bytes or values that break the protocol or do not fit the record they are meant for.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void Read(const InValue& value, bool& into);
void Read(const InValue& value, std::int32_t& into);
void Read(const InValue& value, std::int64_t& into);
void Read(const InValue& value, std::string& into);
void Read(const InValue& value, DateTime& into);
void Read(const InValue& value, DateTimeOffset& into);
void Read(const InValue& value, ::GameSystem::GameContentBlockStateInfo& into);

void Write(OutValue& out, bool value);
void Write(OutValue& out, std::int32_t value);
void Write(OutValue& out, std::int64_t value);
void Write(OutValue& out, const std::string& value);
void Write(OutValue& out, DateTime value);
void Write(OutValue& out, const ::GameSystem::GameContentBlockStateInfo& value);

// Just enough of a value for the templates below, so that their users need not compile the JSON library.
std::shared_ptr<const InValue> ParseJsonText(std::string_view text);
bool IsNil(const InValue& value);
void RequireMap(const InValue& value);
const InValue* FindMember(const InValue& map, std::string_view name);
std::size_t ListSize(const InValue& list);
const InValue& ListElement(const InValue& list, std::size_t index);
void MakeMap(OutValue& out);
void MakeList(OutValue& out);
OutValue& AddMember(OutValue& map, std::string_view name);
OutValue& AddElement(OutValue& list);

template <class T>
concept Record = requires(T& record) { T::Members(record, [](std::string_view, auto&) {}); };

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

template <class T>
void ReadValue(const InValue& value, T& into) {
    if (IsNil(value)) return;
    if constexpr (kIsOptional<T>) {
        ReadValue(value, into.emplace());
    } else if constexpr (std::is_enum_v<T>) {
        std::int32_t number = 0;
        Read(value, number);
        into = static_cast<T>(number);
    } else if constexpr (Record<T>) {
        RequireMap(value);
        T::Members(into, [&](std::string_view name, auto& member) {
            if (const InValue* found = FindMember(value, name)) ReadValue(*found, member);
        });
    } else if constexpr (requires { into.emplace_back(); }) {
        for (std::size_t i = 0, size = ListSize(value); i < size; ++i) {
            if (const InValue& element = ListElement(value, i); !IsNil(element))
                ReadValue(element, into.emplace_back());
        }
    } else {
        Read(value, into);
    }
}

template <class T>
void WriteValue(OutValue& out, const T& value) {
    if constexpr (kIsOptional<T>) {
        if (value) WriteValue(out, *value);
    } else if constexpr (std::is_enum_v<T>) {
        Write(out, static_cast<std::int32_t>(value));
    } else if constexpr (Record<T>) {
        MakeMap(out);
        T::Members(value, [&](std::string_view name, const auto& member) { WriteValue(AddMember(out, name), member); });
    } else if constexpr (requires(T list) { list.emplace_back(); }) {
        MakeList(out);
        for (const auto& element : value) WriteValue(AddElement(out), element);
    } else {
        Write(out, value);
    }
}

/// None for nil. Throws FormatError for a value of another shape.
template <class T>
std::optional<T> Decode(const InValue& value) {
    std::optional<T> record;
    ReadValue(value, record);
    return record;
}

/// None for "null". Throws FormatError for text that is not JSON or has another shape.
template <class T>
std::optional<T> DecodeJson(std::string_view text) {
    return Decode<T>(*ParseJsonText(text));
}

}  // namespace saltpaw::hub
