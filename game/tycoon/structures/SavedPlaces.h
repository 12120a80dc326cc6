#pragma once

#include <string_view>
#include <vector>

#include "engine/app/Log.h"

namespace saltpaw {

/// Play never saves more of a thing than there are places for it, but a save may come from anywhere. This cuts the
/// saved count itself down, with a warning, so that the save and the floor agree from then on.
inline int FitToPlaces(int& savedCount, int places, std::string_view what) {
    if (savedCount > places) {
        Log::Warning("The save held {} {} for {} places; the rest were dropped.", savedCount, what, places);
        savedCount = places;
    }
    return savedCount;
}

/// The same for a saved list, which keeps its first entries.
inline void FitToPlaces(std::vector<int>& saved, int places, std::string_view what) {
    int count = static_cast<int>(saved.size());
    saved.resize(static_cast<std::size_t>(FitToPlaces(count, places, what)));
}

}  // namespace saltpaw
