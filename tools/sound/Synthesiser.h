#pragma once

#include "tools/sound/Recipe.h"
#include "tools/sound/Track.h"

namespace saltpaw::sound {

/// Plays the recipe, the same every time. The recordings that it names are "<name>.raw" in `recordings`.
Track Synthesise(const Recipe& recipe, const std::filesystem::path& recordings);

}  // namespace saltpaw::sound
