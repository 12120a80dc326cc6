#pragma once

#include <optional>

#include "engine/app/PerApp.h"
#include "engine/assets/SettingsAsset.h"

namespace saltpaw::KestrovFramework {

/// The app's own copy of the settings asset `T::kAssetName`, made on first use. Null while there is no such asset of
/// that type; the next call looks again. A faulty file throws `ContentError`.
template <class T>
T* FindCachedSettings() {
    auto& cached = PerApp<std::optional<T>>();
    if (!cached) {
        const SettingsAsset* asset = Catalogue::Find<SettingsAsset>(T::kAssetName);
        if (const T* record = asset ? asset->As<T>() : nullptr) cached = *record;
    }
    return cached ? &*cached : nullptr;
}

/// The same, but a missing asset is a `ContentError` too.
template <class T>
const T& CachedSettings() {
    const T* cached = FindCachedSettings<T>();
    return cached ? *cached : LoadSettings<T>(T::kAssetName);
}

}  // namespace saltpaw::KestrovFramework
