/*
 * Provides a list with a hash map from each element to its position, and a stack over a vector.
 * Each change to the list updates the map in the same call, so outside code must get the vector
 * only as const. The stack has nothing to keep in step and lets callers edit its vector.
 */
#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/app/Log.h"
#include "framework/core/Pimble.h"

namespace saltpaw {

/// A list of distinct elements that finds and removes one in constant time; removing does not keep the order.
template <class T>
class PimbleList {
public:
    const std::vector<T>& LIST() const { return _list; }
    int Count() const { return static_cast<int>(_list.size()); }
    static bool IsReadOnly() { return false; }
    const T& operator[](int index) const { return _list.at(static_cast<std::size_t>(index)); }
    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

    bool Contains(const T& item) const { return _cachedListIndexes.contains(item); }
    int IndexOf(const T& item) const { return Contains(item) ? _cachedListIndexes.at(item) : -1; }
    T GetLastItem() const { return Pimble::GetLastItem(_list); }
    void ForEach(const auto& action) const { std::ranges::for_each(_list, action); }
    void CopyTo(std::span<T> array, std::size_t arrayIndex) const {
        // The span must have room for the whole list from arrayIndex on; the copy does not check.
        std::ranges::copy(_list, array.subspan(arrayIndex).begin());
    }

    void Add(const T& item) { Insert(Count(), item); }

    void Insert(int index, const T& item) {
        if (!IsNew(item)) return;
        index = std::clamp(index, 0, Count());
        _list.insert(_list.begin() + index, item);
        // Everything from the insertion point on has moved up by one, so its cached position is
        // rewritten; adding at the end touches only the new element.
        for (int moved = index; moved < Count(); ++moved) _cachedListIndexes[(*this)[moved]] = moved;
    }

    /// The write through the indexer.
    void Set(int index, const T& item) {
        // Writing an element over itself is silent, while one held at another index is logged and
        // refused. The indexer throws for a bad index, which covers the unchecked write below.
        if ((*this)[index] == item || !IsNew(item)) return;
        _cachedListIndexes.erase(std::exchange(_list[static_cast<std::size_t>(index)], item));
        _cachedListIndexes[item] = index;
    }

    bool Remove(const T& item) {
        const int index = IndexOf(item);
        RemoveAt(index);
        return index >= 0;
    }

    void RemoveAt(int index) {
        if (index < 0 || index >= Count()) return;
        // The last element will fill the gap: removing index 0 of [a, b, c] gives [c, b]. Its
        // position is written before the erase, so that when the removed element is itself the
        // last, no entry for it stays behind.
        _cachedListIndexes[_list.back()] = index;
        _cachedListIndexes.erase((*this)[index]);
        Pimble::RemoveAtUnordered(_list, static_cast<std::size_t>(index));
    }

    void Clear() {
        _list.clear();
        _cachedListIndexes.clear();
    }

private:
    bool IsNew(const T& item) const {
        if (Contains(item)) Log::Error("값이 이미 존재하면 넣을 수 없습니다.");
        return !Contains(item);
    }

    std::vector<T> _list;
    // Holds exactly the elements of _list, each with its index there.
    std::unordered_map<T, int> _cachedListIndexes;
};

/// A stack that can be looked into; index 0 is the bottom.
template <class T>
class PimbleStack {
public:
    std::vector<T>& LIST() { return _list; }
    const std::vector<T>& LIST() const { return _list; }
    T& operator[](int index) { return _list.at(static_cast<std::size_t>(index)); }
    bool IsPopable() const { return !_list.empty(); }
    void Push(T item) { _list.push_back(std::move(item)); }

    /// The default value when it is empty.
    T Pop() {
        if (_list.empty()) return {};
        T top = std::move(_list.back());
        _list.pop_back();
        return top;
    }

private:
    std::vector<T> _list;
};

}  // namespace saltpaw
