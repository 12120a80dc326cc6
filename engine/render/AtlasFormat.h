#pragma once

#include <array>
#include <cstdint>

/// The two files that the packer writes and the engine reads. Both are build products, so they are in the machine's
/// own byte order. The index is a Header followed by its sprites, glyphs, kerning pairs and aliases; the pixels are the
/// pages one after another, premultiplied RGBA, top row first.
namespace saltpaw::atlas {

inline constexpr const char* kIndexFile = "atlas.index";
inline constexpr const char* kPixelsFile = "atlas.pixels";
inline constexpr std::uint32_t kMagic = 0x31'54'41'53;
inline constexpr int kPageSize = 2048;

/// Glyphs are distance fields: 0.5 on the contour, reaching 0 and 1 at kGlyphSpread texels outside and inside.
inline constexpr float kGlyphTexelsPerEm = 64;
inline constexpr float kGlyphSpread = 12;

/// Zero-terminated.
using Name = std::array<char, 64>;
using Pixel = std::array<std::uint8_t, 4>;

/// Texels on a page. A copy of the outermost ones surrounds them, so that filtering never reaches a neighbour.
struct Region {
    std::int32_t page, x, y, width, height;
};

/// A rectangle around a pivot, y up.
struct Box {
    float left, bottom, right, top;
};

/// Lengths are in pixels of the source drawing.
struct SpriteRecord {
    Name key;
    Name label;
    Box frame;    ///< The whole drawing.
    Box content;  ///< The part of it that is not empty, which is what `region` holds.
    Box border;   ///< The widths of the four edges that slicing does not stretch.
    Region region;
    std::uint32_t isSolid;  ///< Every pixel is `solidColor`.
    Pixel solidColor;
};

/// Lengths are in ems, from the pen on the baseline. Sorted by code point.
struct GlyphRecord {
    std::uint32_t codePoint;
    float advance;
    Box box;
    Region region;
};

/// Sorted by first, then second code point.
struct KerningRecord {
    std::uint32_t first, second;
    float advance;
};

/// Another name by which a text may call a sprite.
struct AliasRecord {
    Name alias;
    Name key;
};

/// In ems.
struct FontRecord {
    float capHeight, lineHeight, outlineWidth, dropOffset;
    Pixel outlineColor;
};

struct Header {
    std::uint32_t magic;
    std::uint32_t pageCount, lastPageHeight;
    std::uint32_t spriteCount, glyphCount, kerningCount, aliasCount;
    Region white;
    FontRecord font;
};

}  // namespace saltpaw::atlas
