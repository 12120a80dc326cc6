#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Polygon.h"

namespace saltpaw {

/// Knows, in blocks of a few texels, where the atlas is wholly clear and where it is wholly opaque.
class AlphaMap {
public:
    explicit AlphaMap(int pageCount);

    /// Takes note of the pixels of a region.
    void Add(const atlas::Region& region, const atlas::Pixel* pixels);

    /// Of every texel that a filtered sample from inside `texels` reads. In doubt, both say no.
    bool IsClear(int page, const Extent& texels) const { return !Holds(kNotClear, page, texels); }
    bool IsOpaque(int page, const Extent& texels) const { return !Holds(kNotOpaque, page, texels); }

private:
    static constexpr std::uint8_t kNotClear = 1, kNotOpaque = 2;

    bool Holds(std::uint8_t kind, int page, const Extent& texels) const;

    std::vector<std::uint8_t> _blocks;
};

}  // namespace saltpaw
