#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/app/PerApp.h"
#include "engine/render/Picture.h"
#include "engine/render/text/Font.h"

namespace saltpaw {

class Sprite;

/// The packed art. It holds the measures of all sprites and of the font; the pixels stay on disk until somebody draws.
class Atlas {
public:
    using StripReader = std::function<void(const atlas::Region&, const atlas::Pixel*)>;

    static const Atlas& Current() { return PerApp<Atlas>(); }

    /// Throws `ContentError`, as does all that reads pixels, if the files are missing or damaged.
    Atlas();

    std::span<const atlas::SpriteRecord> Sprites() const { return _sprites; }
    const Font& GetFont() const { return _font; }
    const atlas::Region& White() const { return _header.white; }
    int PageCount() const { return static_cast<int>(_header.pageCount); }

    /// The sprite that a text means by this name, or null.
    const Sprite* FindInline(std::string_view name) const;

    /// Streams all pages through a small buffer, in strips of whole rows.
    void ReadPixels(const StripReader& read) const;

    /// One sprite's pixels, not premultiplied.
    Picture ReadPicture(const Sprite& sprite) const;

private:
    std::string _folder;
    atlas::Header _header{};
    std::vector<atlas::SpriteRecord> _sprites;
    std::vector<atlas::AliasRecord> _aliases;
    Font _font;
};

}  // namespace saltpaw
