#pragma once

#include <cstddef>
#include <vector>

namespace saltpaw {

/// The things that a system visits every frame, in the order they joined. Joining and leaving take constant time and
/// are safe during a walk: what leaves is not visited any more, and what joins waits for the next walk.
template <class T>
class ActiveList {
public:
    /// A member's place in one list. It leaves the list when it is destroyed.
    class Entry {
    public:
        Entry() = default;
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
        ~Entry() { Leave(); }

        bool IsListed() const { return _list != nullptr; }

        void Leave() {
            if (!_list) return;
            _list->_slots[_index] = {};
            ++_list->_holes;
            _list = nullptr;
        }

    private:
        friend class ActiveList;
        ActiveList* _list = nullptr;
        std::size_t _index = 0;
    };

    ActiveList() = default;
    ActiveList(const ActiveList&) = delete;
    ActiveList& operator=(const ActiveList&) = delete;

    ~ActiveList() {
        for (Slot& slot : _slots) {
            if (slot.entry) slot.entry->_list = nullptr;
        }
    }

    /// Does nothing when `entry` is listed already.
    void Add(Entry& entry, T& item) {
        if (entry.IsListed()) return;
        if (_holes > _slots.size() / 2) Compact();
        entry._list = this;
        entry._index = _slots.size();
        _slots.push_back({&item, &entry});
    }

    template <class Visit>
    void ForEach(Visit&& visit) {
        if (_holes > 0) Compact();
        const Walk walk(_walks);
        const std::size_t end = _slots.size();
        for (std::size_t i = 0; i < end; ++i) {
            if (T* item = _slots[i].item) visit(*item);
        }
    }

    std::size_t Size() const { return _slots.size() - _holes; }
    bool IsEmpty() const { return Size() == 0; }

private:
    struct Slot {
        T* item = nullptr;
        Entry* entry = nullptr;
    };

    struct Walk {
        explicit Walk(int& walks) : count(++walks) {}
        ~Walk() { --count; }
        int& count;
    };

    void Compact() {
        if (_walks > 0) return;
        std::erase_if(_slots, [](const Slot& slot) { return !slot.item; });
        for (std::size_t i = 0; i < _slots.size(); ++i) _slots[i].entry->_index = i;
        _holes = 0;
    }

    std::vector<Slot> _slots;
    std::size_t _holes = 0;
    int _walks = 0;
};

}  // namespace saltpaw
