/*
 * Loads the index of the packed art when the atlas is made, and goes to the pixels file only when
 * asked. The index stores no offsets, so its lists must be read in file order, sized by the counts
 * in the header. The two pixel readers open their file afresh on each call and keep nothing. Short
 * reads and failed checks end in Require, which throws.
 */
#include "engine/render/Atlas.h"

#include <algorithm>
#include <fstream>

#include "engine/app/App.h"
#include "engine/assets/Catalogue.h"
#include "engine/assets/DataNode.h"
#include "engine/render/Sprite.h"

namespace saltpaw {
namespace {

using atlas::kPageSize;

class AtlasFile {
public:
    // Opening at the end lets tellg give the size. The stream opens from _path, as the parameter
    // has been moved from, so _path must stay declared first.
    explicit AtlasFile(std::string path) : _path(std::move(path)), _stream(_path, std::ios::binary | std::ios::ate) {
        Require(_stream.good());
        _size = static_cast<std::size_t>(_stream.tellg());
        Seek(0);
    }

    void Seek(std::size_t offset) { _stream.seekg(static_cast<std::streamoff>(offset)); }

    template <class T>
    void Read(T* items, std::size_t count) {
        Require(_stream.read(reinterpret_cast<char*>(items), static_cast<std::streamsize>(count * sizeof(T))).good());
    }

    template <class T>
    std::vector<T> ReadList(std::size_t count) {
        // Checked before allocating, so that a damaged count cannot claim huge memory. Dividing
        // avoids the overflow that multiplying could cause.
        Require(count <= _size / sizeof(T));
        std::vector<T> items(count);
        Read(items.data(), count);
        return items;
    }

    void Require(bool holds) const {
        if (!holds) throw ContentError(_path + ": missing or damaged; build the content again");
    }

private:
    std::string _path;
    std::ifstream _stream;
    std::size_t _size = 0;
};

}  // namespace

Atlas::Atlas() : _folder(App::Current().Options().contentDir + "/art/") {
    AtlasFile file(_folder + atlas::kIndexFile);
    file.Read(&_header, 1);
    file.Require(_header.magic == atlas::kMagic);
    _sprites = file.ReadList<atlas::SpriteRecord>(_header.spriteCount);
    // Needs its own statement: the order in which arguments are evaluated is not fixed, and the
    // glyphs precede the kerning pairs.
    auto glyphs = file.ReadList<atlas::GlyphRecord>(_header.glyphCount);
    _font = Font(_header.font, std::move(glyphs), file.ReadList<atlas::KerningRecord>(_header.kerningCount));
    _aliases = file.ReadList<atlas::AliasRecord>(_header.aliasCount);
    // Lookups read these names as C strings, so the zero must lie inside the array.
    for (const auto& sprite : _sprites) file.Require(sprite.key.back() == 0 && sprite.label.back() == 0);
    for (const auto& alias : _aliases) file.Require(alias.alias.back() == 0 && alias.key.back() == 0);
}

const Sprite* Atlas::FindInline(std::string_view name) const {
    for (const atlas::AliasRecord& record : _aliases) {
        if (name == record.alias.data()) return Catalogue::Find<Sprite>(record.key.data());
    }
    return Catalogue::Find<Sprite>(name);
}

void Atlas::ReadPixels(const StripReader& read) const {
    constexpr int kStripHeight = 64;
    AtlasFile file(_folder + atlas::kPixelsFile);
    std::vector<atlas::Pixel> pixels(kPageSize * kStripHeight);
    for (int page = 0; page < PageCount(); ++page) {
        const int height = page + 1 < PageCount() ? kPageSize : static_cast<int>(_header.lastPageHeight);
        for (int y = 0; y < height; y += kStripHeight) {
            // A last page of 100 rows gives strips of 64 and 36. The next strip overwrites the
            // buffer.
            const atlas::Region strip{page, 0, y, kPageSize, std::min(kStripHeight, height - y)};
            file.Read(pixels.data(), strip.width * strip.height);
            read(strip, pixels.data());
        }
    }
}

Picture Atlas::ReadPicture(const Sprite& sprite) const {
    const atlas::Region& region = sprite.Record().region;
    AtlasFile file(_folder + atlas::kPixelsFile);
    Picture picture(region.width, region.height);
    for (int y = 0; y < region.height; ++y) {
        // The pages form one tall image: the top row of a region at y 10 on page 1 is row 2058.
        const std::size_t row = std::size_t(region.page) * kPageSize + region.y + y;
        file.Seek((row * kPageSize + region.x) * sizeof(atlas::Pixel));
        file.Read(picture.Data() + y * region.width, region.width);
    }
    for (atlas::Pixel& pixel : std::span(picture.Data(), region.width * region.height)) {
        // Undoes the premultiplication: 64 at alpha 128 becomes 127. Clear pixels are skipped, as
        // they would divide by zero.
        for (int channel = 0; channel < 3 && pixel[3] > 0; ++channel) pixel[channel] = pixel[channel] * 255 / pixel[3];
    }
    return picture;
}

}  // namespace saltpaw
