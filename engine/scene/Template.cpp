/*
 * Turns a YAML tree into a hidden original in two passes. The first walks the nodes, makes objects
 * and components, sets names, switches and poses, and notes each component entry. The second reads
 * the noted entries in the same order, once each path has its target. A placed template is applied
 * from its data, not copied from its original, so its entries join the same list ahead of those
 * that change them.
 */
#include "engine/scene/Template.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/assets/Fields.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"

namespace saltpaw {
namespace {

/// Resolves the paths written for one component.
class PathResolver final : public ReferenceResolver {
public:
    PathResolver(const Transform& here, const Transform& fileRoot) : _here(here), _fileRoot(fileRoot) {}

    Tracked& Resolve(const DataNode& path, Accepts accepts, const std::string& typeName) const override {
        // A leading slash only picks the starting point here. Find reads it as an empty first
        // step, which stays where it is, so "/Model/Bell" looks for Model below the file's root.
        Transform* target = (path.Text().starts_with('/') ? _fileRoot : _here).Find(path.Text());
        if (!target) path.Fail(fmt::format("there is no object at \"{}\"", path.Text()));
        // The field's type decides what the path means: the transform is offered first, then the
        // object, then its components in order, and the first accepted one is taken.
        if (accepts(*target)) return *target;
        if (accepts(target->Object())) return target->Object();
        for (const auto& component : target->Object().Components()) {
            if (accepts(*component)) return *component;
        }
        path.Fail(fmt::format("\"{}\" has no {}", path.Text(), typeName));
    }

private:
    const Transform& _here;
    const Transform& _fileRoot;
};

void ReadPose(Fields& fields, Transform& transform) {
    // Reading starts from the present pose, so a key that is left out keeps what a placed template
    // has set.
    Vec3 position = transform.LocalPosition();
    Vec3 scale = transform.LocalScale();
    fields("position", position);
    fields("scale", scale);
    transform.SetLocalPosition(position);
    transform.SetLocalScale(scale);

    if (const DataNode* rotation = fields.Take("rotation")) {
        Vec3 degrees;
        if (rotation->IsScalar()) {
            degrees.z = rotation->Float();
        } else {
            Fields::Read(*rotation, degrees);
        }
        transform.SetLocalRotation(Euler(degrees));
    }
}

/// The component that a key such as "Collider" or "Collider#2" means, added if the object does not have it yet.
Component& ComponentFor(const DataNode& entry, SceneObject& object) {
    const std::string& key = entry.Key();
    const std::string_view typeName = std::string_view(key).substr(0, key.find('#'));
    const Component::Maker make = ComponentRegistry::Current().Find(typeName);
    if (!make) entry.Fail("unknown component");

    // For "Collider#2" the type name is "Collider" and the ordinal 2. The first component of that
    // class brings it to 1, the second to 0 and is returned; if there is only one, another is
    // added. A key without a number means the first.
    int ordinal = 1;
    if (typeName.size() < key.size())
        std::from_chars(key.data() + typeName.size() + 1, key.data() + key.size(), ordinal);
    for (const auto& component : object.Components()) {
        if (component->IsMadeBy(make) && --ordinal == 0) return *component;
    }
    return object.AddComponent(make);
}

}  // namespace

/// Makes all objects and components first and reads the components' fields last, so a path can lead anywhere.
class Template::Builder {
public:
    void Build(const DataNode& data, SceneObject& root) {
        Apply(data, root, root);
        for (const Written& written : _written) {
            // Each entry gets its own resolver, since a slash in a placed template's paths starts
            // at the object it was placed on, not at the root of the file that placed it.
            const PathResolver resolver(written.component.GetTransform(), written.fileRoot.GetTransform());
            Fields fields(written.data, &resolver);
            // Taken here because it belongs to no component's own fields; left in place, it would
            // be rejected below as unknown.
            if (const DataNode* enabled = fields.Take("enabled")) written.component.SetEnabled(enabled->Bool());
            written.component.Describe(fields);
            fields.RejectUnknownKeys();
        }
    }

private:
    // Holds references only, so the data of this file and of all placed templates must outlive
    // Build. Components stay put when their object's list grows, as it owns them by pointer.
    struct Written {
        const DataNode& data;
        Component& component;
        const SceneObject& fileRoot;
    };

    void Apply(const DataNode& data, SceneObject& object, const SceneObject& fileRoot) {
        Fields fields(data, nullptr);
        // The placed template comes first, so that the keys read after it change or add to what it
        // made.
        if (const DataNode* placed = fields.Take("template")) Place(*placed, object);
        if (const DataNode* name = fields.Take("name")) object.SetName(name->Text());
        if (const DataNode* active = fields.Take("active")) object.SetActive(active->Bool());
        if (const DataNode* tag = fields.Take("tag")) object.SetTag(tag->Text());
        if (const DataNode* layer = fields.Take("layer")) {
            const int index = Layers::Current().IndexOf(layer->Text());
            if (index < 0) layer->Fail(fmt::format("there is no layer named \"{}\"", layer->Text()));
            object.SetLayer(index);
        }
        ReadPose(fields, object.GetTransform());

        if (const DataNode* components = fields.Take("components")) {
            for (const DataNode& entry : components->Entries()) {
                _written.push_back({entry, ComponentFor(entry, object), fileRoot});
            }
        }
        // Overrides come before this node's children are made, so their paths reach what the
        // placed template brought. They keep this file's root, from which their own slashed paths
        // start.
        if (const DataNode* overrides = fields.Take("overrides")) {
            for (const DataNode& entry : overrides->Entries()) {
                const Transform* target = object.GetTransform().Find(entry.Key());
                if (!target) entry.Fail("there is no such object to override");
                Apply(entry, target->Object(), fileRoot);
            }
        }
        if (const DataNode* children = fields.Take("children")) {
            for (const DataNode& child : children->Items()) {
                // The empty name tells Place that this object has no name of its own yet.
                Apply(child, SceneObject::Create("", &object.GetTransform()), fileRoot);
            }
        }
        fields.RejectUnknownKeys();
    }

    void Place(const DataNode& name, SceneObject& object) {
        const Template* placed = nullptr;
        Fields::Read(name, placed);
        if (!placed) return;
        const std::string ownName = object.Name();
        Apply(placed->_data, object, object);
        // Applying the data may have renamed the object. A file's root gets its own name back,
        // while a new child takes the name of the placed template's root; a "name" key beside
        // "template" is read later and wins over both.
        object.SetName(ownName.empty() ? placed->Root().Name() : ownName);
    }

    std::vector<Written> _written;
};

std::unique_ptr<Template> Template::Load(const AssetLocation& location) {
    return std::make_unique<Template>(DataNode::ReadFile(location.path), location.key);
}

std::unique_ptr<Template> Template::Parse(std::string_view yaml, const std::string& name) {
    return std::make_unique<Template>(DataNode::Parse(yaml, name + ".yaml"), name);
}

Template::Template(DataNode data, const std::string& name)
    : _data(std::move(data)), _root(World::Current().CreateOriginal(name)) {
    try {
        Builder().Build(_data, *_root);
    } catch (...) {
        // The destructor does not run when a constructor throws, so a half-built original has to
        // be given up here.
        _root->Destroy();
        throw;
    }
}

Template::~Template() {
    if (_root) _root->Destroy();
}

}  // namespace saltpaw
