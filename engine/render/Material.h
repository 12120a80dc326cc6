#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/math/Color.h"

namespace saltpaw {

class DataNode;

/// What the sprite shader can be told: picture x tint x multiply + emission, inside the arc.
enum class PropertyId { None, Tint, EmissionColor, MultiplyColor, Arc };

/// From "_Color", "_EmissionColor", "_MultiplyColor" or "_Arc2". Any other name gives None, and setting that has no
/// effect.
PropertyId PropertyToId(std::string_view name);

/// Some of the shader's values; the others have their defaults, or those of what the block is laid over.
class MaterialBlock {
public:
    void SetColor(PropertyId id, Color color) { _values[static_cast<int>(id)] = color; }
    void SetFloat(PropertyId id, float value) { SetColor(id, {.r = value}); }
    Color GetColor(PropertyId id) const;
    float GetFloat(PropertyId id) const { return GetColor(id).r; }

    bool Has(PropertyId id) const { return _values[static_cast<int>(id)].has_value(); }
    void Clear() { _values = {}; }

    bool operator==(const MaterialBlock&) const = default;

private:
    std::array<std::optional<Color>, static_cast<int>(PropertyId::Arc) + 1> _values;
};

/// A renderer's lasting values, written `material: {tint: .., emission: .., multiply: .., arc: ..}`. The arc is in
/// degrees, clockwise from twelve o'clock.
class Material : public MaterialBlock {
public:
    static Material FromData(const DataNode& node);
};

}  // namespace saltpaw
