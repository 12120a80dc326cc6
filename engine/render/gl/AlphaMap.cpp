/*
 * Keeps two bits for each block of 4 by 4 texels: one if some texel is not clear, one if some
 * texel is not opaque. Add only sets bits, and Holds looks for one of them in the blocks that a
 * sample can touch.
 */
#include "engine/render/gl/AlphaMap.h"

#include <algorithm>

namespace saltpaw {
namespace {

constexpr int kBlockSize = 4;
constexpr int kBlocksPerSide = atlas::kPageSize / kBlockSize;

int RowStart(int page, int row) {
    return (page * kBlocksPerSide + row) * kBlocksPerSide;
}

int BlockAt(float texel) {
    return std::clamp(static_cast<int>(texel), 0, atlas::kPageSize - 1) / kBlockSize;
}

}  // namespace

// The start of the page after the last is the number of blocks in all.
AlphaMap::AlphaMap(int pageCount) : _blocks(RowStart(pageCount, 0)) {}

void AlphaMap::Add(const atlas::Region& region, const atlas::Pixel* pixels) {
    for (int y = region.y; y < region.y + region.height; ++y) {
        std::uint8_t* row = &_blocks[RowStart(region.page, y / kBlockSize)];
        for (int x = region.x; x < region.x + region.width; ++x) {
            const std::uint8_t alpha = (*pixels++)[3];
            // An alpha of 128 sets both bits, so its block counts as neither clear nor opaque.
            row[x / kBlockSize] |= (alpha > 0 ? kNotClear : 0) | (alpha < 255 ? kNotOpaque : 0);
        }
    }
}

bool AlphaMap::Holds(std::uint8_t kind, int page, const Extent& texels) const {
    // Linear filtering reaches half a texel further: a sample at 8.3 reads texels 7 and 8, which
    // lie in blocks 1 and 2.
    const int left = BlockAt(texels.min.x - 0.5f), right = BlockAt(texels.max.x + 0.5f);
    for (int y = BlockAt(texels.min.y - 0.5f), last = BlockAt(texels.max.y + 0.5f); y <= last; ++y) {
        const std::uint8_t* row = &_blocks[RowStart(page, y)];
        for (int x = left; x <= right; ++x) {
            if (row[x] & kind) return true;
        }
    }
    return false;
}

}  // namespace saltpaw
