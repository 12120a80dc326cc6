#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Catalogue.h"

/// The one place that turns a label of the catalogue into assets.
namespace saltpaw::AssetLabelLoader {

/// Loads every `T` of the label and reports each with its key, in the catalogue's order. A faulty one fails the task.
template <class T>
Task<> Load(std::string label, std::function<void(const std::string& key, const T& asset)> onLoadCompleted) {
    const std::vector<AssetLocation> locations = Catalogue::Locations<T>(label);
    std::vector<Task<const T*>> loads;
    loads.reserve(locations.size());
    for (const AssetLocation& location : locations) loads.push_back(Catalogue::GetAsync<T>(location.address));

    for (std::size_t i = 0; i < loads.size(); ++i) {
        const T* asset = co_await loads[i];
        if (onLoadCompleted) onLoadCompleted(locations[i].key, *asset);
    }
}

/// Reports the keys of the label and loads nothing.
template <class T>
Task<> LazyLoad(std::string label, std::function<void(const std::string& key)> onLoadCompleted) {
    for (const AssetLocation& location : Catalogue::Locations<T>(label)) {
        if (onLoadCompleted) onLoadCompleted(location.key);
    }
    co_return;
}

/// The blocking load of one key that `LazyLoad` reported.
template <class T>
const T& LoadNow(std::string_view label, std::string_view key) {
    for (const AssetLocation& location : Catalogue::Locations<T>(label)) {
        if (location.key == key) return Catalogue::Get<T>(location.address);
    }
    return Catalogue::Get<T>(key);
}

}  // namespace saltpaw::AssetLabelLoader
