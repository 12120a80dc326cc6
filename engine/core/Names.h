#pragma once

// The names of types and of enumerators, as the source spells them.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace saltpaw {

/// With its namespaces, apart from `saltpaw`, and with dots between them: "Nerimar.TutorialManager".
std::string FullTypeName(const std::type_info& type);

/// Without namespaces or template arguments: "TutorialManager".
std::string TypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    static const std::string name = TypeName(typeid(T));
    return name;
}

struct Enumerator {
    int value;
    std::string_view name;
};

namespace detail {

inline constexpr int kFirstEnumValue = -1;
inline constexpr int kEnumValueCount = 256;

std::vector<Enumerator> ParseEnumerators(std::string_view signature);

// The compiler spells a named value by its name and any other as a cast.
template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... Offsets>
const char* SpellEnum(std::integer_sequence<int, Offsets...>) {
    return SpellValues<static_cast<E>(kFirstEnumValue + Offsets)...>();
}

}  // namespace detail

/// The named values of an `enum class` that lie between -1 and 254, in ascending order.
template <class E>
    requires std::is_enum_v<E>
std::span<const Enumerator> Enumerators() {
    static const std::vector<Enumerator> all =
        detail::ParseEnumerators(detail::SpellEnum<E>(std::make_integer_sequence<int, detail::kEnumValueCount>{}));
    return all;
}

/// The value's name, or its number when it has none.
template <class E>
std::string EnumName(E value) {
    for (const Enumerator& known : Enumerators<E>()) {
        if (static_cast<E>(known.value) == value) return std::string(known.name);
    }
    return std::to_string(static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const Enumerator& known : Enumerators<E>()) {
        if (known.name == name) return static_cast<E>(known.value);
    }
    return std::nullopt;
}

}  // namespace saltpaw
