/*
 * Lists the atlas's pictures as asset locations and makes a sprite from one of them.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Atlas.h"

namespace saltpaw {

std::vector<AssetLocation> Sprite::Locate() {
    std::vector<AssetLocation> locations;
    for (const atlas::SpriteRecord& record : Atlas::Current().Sprites()) {
        const std::string label = record.label.data();
        const std::string key = record.key.data();
        // Label "cats" and key "paw" give the address "cats/paw".
        locations.push_back({.label = label, .key = key, .address = std::string(label).append("/").append(key)});
    }
    return locations;
}

std::unique_ptr<Sprite> Sprite::Load(const AssetLocation& location) {
    const auto keyOf = [](const atlas::SpriteRecord& record) { return std::string_view(record.key.data()); };
    // The key must be in the atlas, as those from Locate are. The first match counts, and the
    // label plays no part.
    return std::make_unique<Sprite>(*std::ranges::find(Atlas::Current().Sprites(), location.key, keyOf));
}

}  // namespace saltpaw
