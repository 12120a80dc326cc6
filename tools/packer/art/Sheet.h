#pragma once

#include <vector>

#include "engine/render/AtlasFormat.h"
#include "tools/packer/Tool.h"

namespace saltpaw::packer {

/// Premultiplied pixels, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<atlas::Pixel> pixels;

    atlas::Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const atlas::Pixel& At(int x, int y) const { return pixels[y * width + x]; }
};

/// A record whose place in the atlas is still open.
template <class Record>
struct Unplaced {
    Record record;
    Bitmap bitmap;
};

/// What one source file adds to the atlas. The build keeps one for each, and so redraws only what has changed.
struct Sheet {
    std::string source;
    std::vector<Unplaced<atlas::SpriteRecord>> sprites;
    std::vector<Unplaced<atlas::GlyphRecord>> glyphs;
    std::vector<atlas::KerningRecord> kerning;
    std::vector<atlas::AliasRecord> aliases;
    atlas::FontRecord font{};  ///< Meaningful where there are glyphs.

    void Save(const Path& file) const;
    static Sheet Load(const Path& file);
};

/// Throws a SourceError about `source` if the text is too long.
atlas::Name ToName(std::string_view text, const Path& source);

template <class T>
std::string_view BytesOf(const T* items, std::size_t count = 1) {
    return {reinterpret_cast<const char*>(items), count * sizeof(T)};
}

}  // namespace saltpaw::packer
