#pragma once

#include <string_view>

#include "engine/math/Math.h"
#include "framework/core/FXController.h"

namespace saltpaw {

/// Takes an effect from its pool and plays it at a world position, under `parent` if there is one.
FXController* PlayEffect(std::string_view key, Vec3 position, Transform* parent = nullptr);

/// Takes a floating text from its pool and shows it; its own animation sends it back.
void ShowFloatingText(std::string_view key, std::string_view text, Vec3 position);

}  // namespace saltpaw
