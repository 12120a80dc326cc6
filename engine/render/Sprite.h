#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/math/Rect.h"
#include "engine/render/AtlasFormat.h"

namespace saltpaw {

/// Pixels of a drawing to one unit of the world. The interface is laid out in pixels.
inline constexpr float kPixelsPerUnit = 96;

/// One picture of the atlas. In the `Catalogue`, its key is its file's stem and its label that file's top folder.
class Sprite final : public Asset {
public:
    static std::vector<AssetLocation> Locate();
    static std::unique_ptr<Sprite> Load(const AssetLocation& location);

    explicit Sprite(const atlas::SpriteRecord& record) : _record(record) {}

    /// In pixels, around the pivot.
    Rect Frame() const { return ToRect(1); }
    Vec2 PixelSize() const { return Frame().Size(); }

    /// In world units, around the pivot.
    Rect Bounds() const { return ToRect(kPixelsPerUnit); }

    const atlas::SpriteRecord& Record() const { return _record; }

private:
    Rect ToRect(float pixelsPerUnit) const {
        const atlas::Box& box = _record.frame;
        return Rect::FromCorners(Vec2(box.left, box.bottom) / pixelsPerUnit, Vec2(box.right, box.top) / pixelsPerUnit);
    }

    atlas::SpriteRecord _record;
};

}  // namespace saltpaw
