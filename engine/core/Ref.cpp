/*
 * Gives each `Tracked` a slot in one shared table and a fresh generation, and zeroes the slot on
 * destruction, so a handle is alive only while its generation matches the slot's.
 */
#include "engine/core/Ref.h"

#include <stdexcept>
#include <vector>

namespace saltpaw {
namespace {

// Outlives every app, so that a handle from an earlier one can only ever read as dead.
struct HandleTable {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> vacant;
    std::uint32_t lastGeneration = 0;
};

HandleTable& Table() {
    static HandleTable table;
    return table;
}

}  // namespace

Tracked::Tracked() {
    HandleTable& table = Table();
    if (table.vacant.empty()) {
        table.vacant.push_back(static_cast<std::uint32_t>(table.generations.size()));
        table.generations.push_back(0);
        // The push may have moved the array that `IsAlive` reads through this pointer.
        Handle::generations = table.generations.data();
    }
    _handle.index = table.vacant.back();
    // Slots are reused but generations are not: once the handle {0, 1} is dead, the next is {0,
    // 2}.
    _handle.generation = ++table.lastGeneration;
    table.vacant.pop_back();
    table.generations[_handle.index] = _handle.generation;
}

Tracked::~Tracked() {
    HandleTable& table = Table();
    table.generations[_handle.index] = 0;
    table.vacant.push_back(_handle.index);
}

void ThrowNullReference() {
    throw std::logic_error("a reference is not set, or its target has been destroyed");
}

}  // namespace saltpaw
