/*
 * Lays the bitmaps of many sheets out on square pages and writes one file of pixels and one index
 * of records. WriteAtlas gathers pointers to the bitmaps and to the regions in their records;
 * Place fills those regions and the header, and Paint and Index then read them. Place must
 * therefore run before the other two, and neither the sheets nor the header may move while the
 * pieces point into them.
 */
#include "tools/packer/art/AtlasWriter.h"

#include <fmt/format.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <map>

namespace saltpaw::packer {
namespace {

using atlas::kPageSize;

/// A bitmap to place, and where to note its place.
struct Piece {
    const Bitmap* bitmap;
    atlas::Region* region;
};

// Compares lower-case copies, so "Cod" and "cod" clash. The error is reported against the later
// sheet and names the earlier one; the records keep their own spelling.
void CheckKeys(const std::vector<Sheet>& sheets) {
    std::map<std::string, std::string_view> sources;
    for (const Sheet& sheet : sheets) {
        for (const auto& sprite : sheet.sprites) {
            std::string key = sprite.record.key.data();
            for (char& letter : key) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
            if (const auto [first, isNew] = sources.emplace(key, sheet.source); !isNew)
                throw SourceError(sheet.source, 1,
                                  fmt::format("the key {} is taken by {}", sprite.record.key.data(), first->second));
        }
    }
}

/// Gives every piece its region, with room for a rim of one texel, and notes the pages used in the header.
void Place(const std::vector<Piece>& pieces, atlas::Header& header) {
    std::vector<stbrp_rect> waiting;
    waiting.reserve(pieces.size());
    // The id is the index into `pieces`. Positions in `waiting` can't serve, because they shift
    // when packed rectangles are erased. A 10 by 6 bitmap waits as 12 by 8; packed at 0, 0 it gets
    // the region 1, 1, 10, 6.
    for (int id = 0; const Piece& piece : pieces)
        waiting.push_back({.id = id++, .w = piece.bitmap->width + 2, .h = piece.bitmap->height + 2});

    // With as many nodes as the page is wide, stb_rect_pack needn't round widths up to save nodes.
    std::vector<stbrp_node> nodes(kPageSize);
    // Each round fills a fresh page with what the earlier ones had no room for. The height is
    // reset each time, so in the end it describes the last page alone.
    for (int page = 0; !waiting.empty(); ++page) {
        stbrp_context context;
        stbrp_init_target(&context, kPageSize, kPageSize, nodes.data(), kPageSize);
        stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));
        header.pageCount = page + 1;
        header.lastPageHeight = 0;
        for (const stbrp_rect& rect : waiting) {
            if (!rect.was_packed) continue;
            *pieces[rect.id].region = {page, rect.x + 1, rect.y + 1, rect.w - 2, rect.h - 2};
            header.lastPageHeight = std::max<std::uint32_t>(header.lastPageHeight, rect.y + rect.h);
        }
        std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    }
}

// Stacks the pages in one tall image, the last cut to its used height: three pages with 100 rows
// on the last make 2 * kPageSize + 100 rows.
Bitmap Paint(const std::vector<Piece>& pieces, const atlas::Header& header) {
    Bitmap pages{.width = kPageSize, .height = int((header.pageCount - 1) * kPageSize + header.lastPageHeight)};
    pages.pixels.resize(static_cast<std::size_t>(pages.width) * pages.height);
    // Runs one texel past each side and clamps the source, so the rim repeats the bitmap's edge
    // and filtering there doesn't pick up a neighbour.
    for (const auto& [bitmap, region] : pieces)
        for (int y = -1; y <= bitmap->height; ++y)
            for (int x = -1; x <= bitmap->width; ++x)
                pages.At(region->x + x, region->page * kPageSize + region->y + y) =
                    bitmap->At(std::clamp(x, 0, bitmap->width - 1), std::clamp(y, 0, bitmap->height - 1));
    return pages;
}

// Takes the header by value and completes the copy with counts and font. The records follow it in
// a fixed order, and a reader finds each group by the counts before it. If several sheets have
// glyphs, the last one's font record wins.
std::string Index(const std::vector<Sheet>& sheets, atlas::Header header) {
    std::string sprites, glyphs, kerning, aliases;
    for (const Sheet& sheet : sheets) {
        for (const auto& sprite : sheet.sprites) sprites += BytesOf(&sprite.record);
        for (const auto& glyph : sheet.glyphs) glyphs += BytesOf(&glyph.record);
        for (const auto& pair : sheet.kerning) kerning += BytesOf(&pair);
        for (const auto& alias : sheet.aliases) aliases += BytesOf(&alias);
        if (!sheet.glyphs.empty()) header.font = sheet.font;
    }
    header.spriteCount = sprites.size() / sizeof(atlas::SpriteRecord);
    header.glyphCount = glyphs.size() / sizeof(atlas::GlyphRecord);
    header.kerningCount = kerning.size() / sizeof(atlas::KerningRecord);
    header.aliasCount = aliases.size() / sizeof(atlas::AliasRecord);
    return std::string(BytesOf(&header)) + sprites + glyphs + kerning + aliases;
}

}  // namespace

void WriteAtlas(std::vector<Sheet> sheets, const Path& folder) {
    CheckKeys(sheets);
    atlas::Header header{.magic = atlas::kMagic};
    // This texel also guarantees at least one piece, hence at least one page, so `pageCount - 1`
    // in Paint can't wrap below zero.
    const Bitmap white{.width = 1, .height = 1, .pixels = {{255, 255, 255, 255}}};
    std::vector<Piece> pieces{{&white, &header.white}};
    const auto add = [&](auto& items) {
        // Solid sprites and blank glyphs have no pixels. They take no room on a page, but Index
        // still writes their records.
        for (auto& item : items)
            if (!item.bitmap.pixels.empty()) pieces.push_back({&item.bitmap, &item.record.region});
    };
    for (Sheet& sheet : sheets) {
        add(sheet.sprites);
        add(sheet.glyphs);
    }
    Place(pieces, header);
    const Bitmap pages = Paint(pieces, header);
    WriteFile(folder / atlas::kPixelsFile, BytesOf(pages.pixels.data(), pages.pixels.size()));
    WriteFile(folder / atlas::kIndexFile, Index(sheets, header));
}

}  // namespace saltpaw::packer
