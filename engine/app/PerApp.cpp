/*
 * Owns the running app's objects: Keep files each under its slot for lookup and in a list by age,
 * which Clear empties from the newest.
 */
#include "engine/app/PerApp.h"

#include <stdexcept>

namespace saltpaw {

AppStore::AppStore() {
    if (current) throw std::logic_error("only one app can run at a time");
    current = this;
}

AppStore::~AppStore() {
    Clear();
    current = nullptr;
}

void AppStore::Clear() {
    while (!_kept.empty()) {
        Kept newest = std::move(_kept.back());
        _kept.pop_back();
        // The slot still points to the object while its destructor runs; anything kept meanwhile
        // is cleared by this loop too.
        newest.object.reset();
        _slots[newest.slot] = nullptr;
    }
}

std::size_t AppStore::NextSlot() {
    static std::size_t count = 0;
    return count++;
}

void AppStore::ThrowNoApp() {
    throw std::logic_error("no app is running");
}

void* AppStore::Keep(std::size_t slot, std::shared_ptr<void> object) {
    if (slot >= _slots.size()) _slots.resize(slot + 1);
    _slots[slot] = object.get();
    _kept.push_back({slot, std::move(object)});
    return _slots[slot];
}

}  // namespace saltpaw
