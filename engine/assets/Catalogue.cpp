/*
 * Keeps the assets of a kind on a shelf, listed from the start but loaded when first found. `List`
 * enters a location under its address and its key, `Lookup` turns a name into an entry, and `Find`
 * runs the loader and stores the result there. `Add` fills an entry without the loader.
 */
#include "engine/assets/Catalogue.h"

#include <fmt/core.h>

#include "engine/assets/DataNode.h"

namespace saltpaw {

Catalogue::Shelf::Shelf(std::vector<AssetLocation> locations, Loader load) : _load(std::move(load)) {
    for (AssetLocation& location : locations) List(std::move(location));
}

Catalogue::Shelf::Entry& Catalogue::Shelf::List(AssetLocation location) {
    if (const auto listed = _byAddress.find(location.address); listed != _byAddress.end()) return *listed->second;
    Entry& entry = _entries.emplace_back(Entry{.location = std::move(location)});
    // Both maps point into the deque, whose elements stay where they are when more are added at
    // the end.
    _byAddress.emplace(entry.location.address, &entry);
    const auto [byKey, isFirst] = _byKey.emplace(entry.location.key, &entry);
    // With "Enemy/7" and "Boss/7" listed, the key "7" maps to null, and `Lookup` throws for it
    // instead of picking one.
    if (!isFirst) byKey->second = nullptr;
    return entry;
}

Catalogue::Shelf::Entry* Catalogue::Shelf::Lookup(std::string_view name) {
    if (const auto byAddress = _byAddress.find(name); byAddress != _byAddress.end()) return byAddress->second;
    const auto byKey = _byKey.find(name);
    if (byKey == _byKey.end()) return nullptr;
    if (!byKey->second) throw ContentError(fmt::format("several assets are named \"{}\"; give the folder too", name));
    return byKey->second;
}

const Asset* Catalogue::Shelf::Find(std::string_view name) {
    Entry* entry = Lookup(name);
    if (!entry) return nullptr;
    if (entry->asset) return entry->asset.get();

    // If loading A asks for B and B asks for A, the second request for A finds the flag set and
    // ends here.
    if (std::exchange(entry->isLoading, true)) throw ContentError(entry->location.path + ": refers to itself");
    try {
        entry->asset = _load(entry->location);
    } catch (...) {
        // Cleared so that a later request tries the load again instead of reporting a circle.
        entry->isLoading = false;
        throw;
    }
    // The name is set after the loader returns, so `Name()` is still empty while the asset loads.
    entry->asset->_name = entry->location.key;
    return entry->asset.get();
}

const Asset& Catalogue::Shelf::Add(const std::string& label, const std::string& key, std::unique_ptr<Asset> asset) {
    Entry& entry = List({.label = label, .key = key, .address = label.empty() ? key : label + "/" + key});
    if (entry.asset) throw std::logic_error(entry.location.address + " is loaded already");
    asset->_name = key;
    entry.asset = std::move(asset);
    return *entry.asset;
}

std::vector<AssetLocation> Catalogue::Shelf::Locations() const {
    std::vector<AssetLocation> all;
    all.reserve(_entries.size());
    for (const Entry& entry : _entries) all.push_back(entry.location);
    return all;
}

void Catalogue::ThrowMissing(std::string_view kind, std::string_view name) {
    throw ContentError(fmt::format("there is no {} named \"{}\"", kind, name));
}

}  // namespace saltpaw
