#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Layers.h"

/// The tags and physics layers that the game tests for.
namespace saltpaw::AllTagAndLayer {

struct SimpleLayer {
    /// The layer's bit, for the mask of an overlap query. A layer that does not exist has bit 31.
    std::uint32_t LayerValue() const { return 1u << (Layers::Current().IndexOf(LayerName) & 31); }

    std::string_view LayerName;
};

inline constexpr std::string_view PLAYER = "Player";
inline constexpr std::string_view ENEMY = "Enemy";
inline constexpr SimpleLayer PLAYER_LAYER{"Player"};
inline constexpr SimpleLayer ENEMY_LAYER{"Enemy"};

}  // namespace saltpaw::AllTagAndLayer
