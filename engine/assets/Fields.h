#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Catalogue.h"
#include "engine/assets/DataNode.h"
#include "engine/core/Names.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace saltpaw {

class Fields;

/// Turns the paths in a template into the things they name.
class ReferenceResolver {
public:
    using Accepts = bool (*)(Tracked&);

    /// The object at the path, its transform or one of its components: the first that `accepts` takes.
    virtual Tracked& Resolve(const DataNode& path, Accepts accepts, const std::string& typeName) const = 0;

protected:
    ~ReferenceResolver() = default;
};

/// Knows the copy of each thing in a tree that is being copied.
class CopyMap {
public:
    /// Null for a thing outside the tree.
    virtual Tracked* CopyOf(const Tracked& original) const = 0;

protected:
    ~CopyMap() = default;
};

template <class T>
concept Described = requires(T& record, Fields& fields) { record.Describe(fields); };

/// A value with a written form of its own, such as a curve. It is copied whole.
template <class T>
concept ReadsItself = requires(const DataNode& node) {
    { T::FromData(node) } -> std::same_as<T>;
};

/// A class lists its serialised fields once, in `Describe`, and that list serves loading, copying and checking:
///
///     void Describe(Fields& fields) override {
///         RecycleObject::Describe(fields);
///         fields("bell", bell);
///         fields("interval", interval);
///     }
///
/// | field                             | written as                                                              |
/// |-----------------------------------|-------------------------------------------------------------------------|
/// | bool, int, float, string          | true, 3, 0.5, text                                                      |
/// | enum class                        | the enumerator's name                                                   |
/// | Vec2, Vec3, Vec4, Rect            | [1, 2]; a Vec3 may leave z as it is; one number fills a whole vector    |
/// | Color                             | "#RRGGBB", "#RRGGBBAA" or [r, g, b, a]                                  |
/// | const T*, where T is an Asset     | its key or address                                                      |
/// | Ref<T>                            | a path from the component's object: ., Model/Bell, ../Pad; or, with a   |
/// |                                   | leading slash, from the root of the file                                |
/// | a record with Describe            | a map                                                                   |
/// | vector, optional, OrderedMap      | a list, the value or ~, a map                                           |
///
/// A field that is not written keeps its value. `Describe` must list the same members every time, and no locals.
class Fields {
public:
    /// For reading `map`. Without a resolver, references are errors.
    Fields(const DataNode& map, const ReferenceResolver* resolver);

    template <class T>
    void operator()(std::string_view name, T& field) {
        if (_copying) {
            if (_isCollecting) {
                _copying->sources.push_back(static_cast<void*>(&field));
            } else {
                Copy(*static_cast<T*>(_copying->sources[_next++]), field, *_copying);
            }
        } else if (const DataNode* node = Take(name)) {
            Read(*node, field, _resolver);
        }
    }

    /// For a short form that has no member of its own: what is written under `name`, or null, as always in a copy.
    const DataNode* Take(std::string_view name);

    /// While loading, fails at the field `name` unless `holds`.
    void Check(bool holds, std::string_view name, std::string_view problem) const;

    bool IsLoading() const { return _map != nullptr; }
    void RejectUnknownKeys() const;

    /// Reads any of the kinds above. Throws `ContentError`.
    template <class T>
    static void Read(const DataNode& node, T& value, const ReferenceResolver* resolver = nullptr);

    struct Copying {
        const CopyMap& map;
        std::vector<void*> sources;
    };

    /// Copies any of the kinds above; references into the copied tree are re-pointed to the copy.
    template <class T>
    static void Copy(T& source, T& target, Copying& copying);

private:
    template <class T, template <class...> class Kind>
    static constexpr bool kIs = false;
    template <template <class...> class Kind, class... Args>
    static constexpr bool kIs<Kind<Args...>, Kind> = true;

    explicit Fields(Copying& copying) : _copying(&copying), _next(copying.sources.size()) {}

    static void ReadPlain(const DataNode& node, bool& value) { value = node.Bool(); }
    static void ReadPlain(const DataNode& node, int& value) { value = node.Int(); }
    static void ReadPlain(const DataNode& node, float& value) { value = node.Float(); }
    static void ReadPlain(const DataNode& node, std::string& value) { value = node.Text(); }
    static void ReadPlain(const DataNode& node, Vec2& value);
    static void ReadPlain(const DataNode& node, Vec3& value);
    static void ReadPlain(const DataNode& node, Vec4& value);
    static void ReadPlain(const DataNode& node, Rect& value);
    static void ReadPlain(const DataNode& node, Color& value);
    static int ReadEnum(const DataNode& node, std::span<const Enumerator> known);

    template <class T>
    static void ReadReference(const DataNode& node, Ref<T>& value, const ReferenceResolver* resolver) {
        value = nullptr;
        if (node.IsNull()) return;
        if (!resolver) node.Fail("only a template can hold a reference");
        const auto accepts = [](Tracked& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
        value = dynamic_cast<T*>(&resolver->Resolve(node, accepts, TypeName<T>()));
    }

    template <class T>
    static void ReadAsset(const DataNode& node, const T*& value) {
        value = node.IsNull() ? nullptr : Catalogue::Find<T>(node.Text());
        if (!value && !node.IsNull()) node.Fail("there is no " + TypeName<T>() + " named \"" + node.Text() + "\"");
    }

    const DataNode* _map = nullptr;
    const ReferenceResolver* _resolver = nullptr;
    std::vector<bool> _taken;
    Copying* _copying = nullptr;
    std::size_t _next = 0;
    bool _isCollecting = true;
};

template <class T>
void Fields::Read(const DataNode& node, T& value, const ReferenceResolver* resolver) {
    if constexpr (ReadsItself<T>) {
        value = T::FromData(node);
    } else if constexpr (kIs<T, Ref>) {
        ReadReference(node, value, resolver);
    } else if constexpr (Described<T>) {
        Fields fields(node, resolver);
        value.Describe(fields);
        fields.RejectUnknownKeys();
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(ReadEnum(node, Enumerators<T>()));
    } else if constexpr (std::is_pointer_v<T>) {
        ReadAsset(node, value);
    } else if constexpr (kIs<T, std::vector>) {
        value = T(node.Items().size());
        for (std::size_t i = 0; i < value.size(); ++i) Read(node.Items()[i], value[i], resolver);
    } else if constexpr (kIs<T, std::optional>) {
        if (node.IsNull()) return value.reset();
        Read(node, value ? *value : value.emplace(), resolver);
    } else if constexpr (kIs<T, OrderedMap>) {
        for (const DataNode& entry : node.Entries()) Read(entry, value[entry.Key()], resolver);
    } else {
        ReadPlain(node, value);
    }
}

template <class T>
void Fields::Copy(T& source, T& target, Copying& copying) {
    if constexpr (ReadsItself<T>) {
        target = source;
    } else if constexpr (kIs<T, Ref>) {
        const auto* original = dynamic_cast<const Tracked*>(source.Get());
        Tracked* copy = original ? copying.map.CopyOf(*original) : nullptr;
        target = copy ? dynamic_cast<decltype(source.Get())>(copy) : source.Get();
    } else if constexpr (Described<T>) {
        Fields fields(copying);
        const std::size_t first = fields._next;
        source.Describe(fields);
        fields._isCollecting = false;
        target.Describe(fields);
        copying.sources.resize(first);
    } else if constexpr (kIs<T, std::vector>) {
        target = T(source.size());
        for (std::size_t i = 0; i < source.size(); ++i) Copy(source[i], target[i], copying);
    } else if constexpr (kIs<T, std::optional>) {
        if (!source) return target.reset();
        Copy(*source, target.emplace(), copying);
    } else if constexpr (kIs<T, OrderedMap>) {
        target.Clear();
        for (auto& [key, value] : source) Copy(value, target[key], copying);
    } else {
        target = source;
    }
}

}  // namespace saltpaw
