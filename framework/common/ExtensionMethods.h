#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Random.h"

/// Small operations on lists, maps and texts. `ScrollToIndex` is with the scroll views.
namespace saltpaw::KestrovFramework::Common::ExtensionMethods {

namespace detail {

std::uint64_t SeedFromClock();

template <class T>
const T& RandomOf(std::span<const T> items, const char* emptyMessage) {
    if (items.empty()) throw std::invalid_argument(emptyMessage);
    return items[static_cast<std::size_t>(Random::Range(0, static_cast<int>(items.size())))];
}

}  // namespace detail

inline bool IsNullOrEmpty(const char* text) {
    return !text || !*text;
}

inline bool IsNullOrEmpty(std::string_view text) {
    return text.empty();
}

template <class T>
bool IsNullOrEmpty(const std::vector<T>& list) {
    return list.empty();
}

/// "1,22,333".
std::string ToCommaString(std::span<const int> list);

/// Puts `item` in the place of the first element that matches; when none does, or that one is `T{}`, appends it.
template <class T>
void AddOrReplace(std::vector<T>& list, std::type_identity_t<T> item, auto predicate) {
    const auto found = std::ranges::find_if(list, predicate);
    if (found != list.end() && *found != T{}) {
        *found = std::move(item);
    } else {
        list.push_back(std::move(item));
    }
}

/// Without `isCheckOrder`, two lists of one length are sorted first, and stay so.
template <class T>
bool DeepEquals(std::vector<T>& list1, std::vector<T>& list2, bool isCheckOrder) {
    if (list1.size() != list2.size()) return false;
    if (!isCheckOrder) {
        std::ranges::sort(list1);
        std::ranges::sort(list2);
    }
    return list1 == list2;
}

/// Throws `std::invalid_argument` when there is none.
template <class T>
T GetRandomElement(const std::vector<T>& list) {
    return detail::RandomOf<T>(list, "리스트가 비어 있습니다.");
}

template <class T, std::size_t Extent>
T GetRandomElement(std::span<T, Extent> array) {
    return detail::RandomOf<T>(array, "배열이 비어 있습니다.");
}

/// Moves its first occurrence. Throws `std::invalid_argument` when there is none.
template <class T>
void MoveToEnd(std::vector<T>& list, const std::type_identity_t<T>& item) {
    const auto found = std::ranges::find(list, item);
    if (found == list.end()) throw std::invalid_argument("The item does not exist in the list. (item)");
    std::rotate(found, found + 1, list.end());
}

/// `T{}` from an empty list, as from `PopFront`.
template <class T>
T PopBack(std::vector<T>& list) {
    if (list.empty()) return {};
    T last = std::move(list.back());
    list.pop_back();
    return last;
}

template <class T>
T PopFront(std::vector<T>& list) {
    if (list.empty()) return {};
    T first = std::move(list.front());
    list.erase(list.begin());
    return first;
}

/// Seeded from the clock, so it differs from run to run. Whatever affects play uses `Pimble::Shuffle`.
template <class List>
void Shuffle(List& list) {
    RandomSource random(detail::SeedFromClock());
    for (auto count = static_cast<int>(std::size(list)); count > 1; --count) {
        std::iter_swap(std::begin(list) + (count - 1), std::begin(list) + random.Range(0, count));
    }
}

template <class Map, class Key, class Value>
void Upsert(Map& dictionary, const Key& key, Value&& value) {
    dictionary[key] = std::forward<Value>(value);
}

}  // namespace saltpaw::KestrovFramework::Common::ExtensionMethods
