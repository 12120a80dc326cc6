#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/assets/DataNode.h"
#include "engine/scene/SceneObject.h"

namespace saltpaw {

/// A tree of objects to make copies of, read from a YAML file below "templates". Every key is optional:
///
///     name: BellBuoy               # the root's is the file's, unless given
///     template: Props/Buoy         # start from that template; the keys here then change or add to it
///     active: false
///     tag: Player
///     layer: Enemy
///     position: [1, 2]             # local, as are the next two
///     rotation: 15                 # degrees about z, or [x, y, z]
///     scale: 1.1                   # or [x, y]
///     components:
///       BellBuoy: {bell: Model/Bell, interval: 3, enabled: false}
///       CircleCollider2D: {radius: 1.5}
///       CircleCollider2D#2: {radius: 3}     # a second of the same class
///     overrides:                   # changes to objects that came with the placed template, by path
///       Model/Bell: {scale: 2, components: {SpriteRenderer: {color: "#FFCE3F"}}}
///     children:
///       - {name: Flag, template: Props/Flag}
///
/// An unknown key, a wrong type, a dangling reference or a missing asset is a `ContentError`.
class Template final : public Asset {
public:
    static std::vector<AssetLocation> Locate() { return LocateContentFiles("templates", ".yaml"); }
    static std::unique_ptr<Template> Load(const AssetLocation& location);
    static std::unique_ptr<Template> Parse(std::string_view yaml, const std::string& name);

    Template(DataNode data, const std::string& name);
    ~Template() override;

    /// The original. It lies outside every scene and is never active; give it to `Instantiate`.
    const SceneObject& Root() const { return *_root; }

private:
    class Builder;

    DataNode _data;
    Ref<SceneObject> _root;
};

inline SceneObject& Instantiate(const Template& source, Transform* parent = nullptr) {
    return Instantiate(source.Root(), parent);
}

}  // namespace saltpaw
