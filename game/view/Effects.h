#pragma once

#include <string_view>

#include "engine/math/Math.h"
#include "framework/core/FXController.h"

namespace saltpaw {

class FloatingText;

/// Takes an effect from its pool and plays it at a world position, under `parent` if there is one.
FXController* PlayEffect(std::string_view key, Vec3 position, Transform* parent = nullptr);

/// Takes a floating text from its pool and shows it; its own animation sends it back. A text that would start on top of
/// one that has not risen out of the way yet starts a line above it.
void ShowFloatingText(std::string_view key, std::string_view text, Vec3 position);

/// Shows `amount` through `format` in a floating text. While the last amount of that key is young and near, a new one
/// adds to it and makes it pop again, so that a shower of coins reads as one sum and not as a heap of texts. Returns
/// the text that shows the sum, or null without a pool.
FloatingText* ShowFloatingAmount(std::string_view key, std::string_view format, int amount, Vec3 position);

}  // namespace saltpaw
