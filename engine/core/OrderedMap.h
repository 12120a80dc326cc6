#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace saltpaw {

/// A small map that keeps its entries in the order they were inserted. Look-ups are linear, which beats hashing at the
/// few dozen entries that an inventory or a set of pools holds. Inserting may move the values.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    const Value* Find(const auto& key) const {
        for (const Entry& entry : _entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }

    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const auto& key) const { return Find(key) != nullptr; }

    /// The value of `key`; a missing key is first inserted with `initial`.
    Value& GetOrAdd(const Key& key, Value initial = {}) {
        if (Value* value = Find(key)) return *value;
        return _entries.emplace_back(key, std::move(initial)).second;
    }

    Value& operator[](const Key& key) { return GetOrAdd(key); }

    bool Remove(const auto& key) {
        return RemoveIf([&](const Entry& entry) { return entry.first == key; });
    }

    bool RemoveIf(auto predicate) { return std::erase_if(_entries, predicate) > 0; }
    void Clear() { _entries.clear(); }
    std::size_t Size() const { return _entries.size(); }
    bool IsEmpty() const { return _entries.empty(); }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> _entries;
};

}  // namespace saltpaw
