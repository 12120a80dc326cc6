#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/PerApp.h"
#include "engine/assets/Asset.h"
#include "engine/core/Names.h"
#include "engine/tasks/Task.h"

namespace saltpaw {

/// Finds assets by kind, label and key, loads each once, and keeps it until the app ends. Wherever a name is asked
/// for, an asset's address serves, and so does its bare key when no other asset of the kind has it.
class Catalogue {
public:
    /// Null when there is no such asset; throws `ContentError` when there is a faulty one.
    template <class T>
    static const T* Find(std::string_view name) {
        return static_cast<const T*>(PerApp<ShelfOf<T>>().Find(name));
    }

    /// Throws `ContentError` when it is missing or faulty.
    template <class T>
    static const T& Get(std::string_view name) {
        const T* asset = Find<T>(name);
        if (!asset) ThrowMissing(TypeName<T>(), name);
        return *asset;
    }

    /// Like `Get`, in a later frame. Loads end in the order they were asked for.
    template <class T>
    static Task<const T*> GetAsync(std::string name) {
        co_await NextFrame();
        co_return &Get<T>(name);
    }

    /// The assets of that kind under a label, loading none of them.
    template <class T>
    static std::vector<AssetLocation> Locations(std::string_view label) {
        std::vector<AssetLocation> found = Locations<T>();
        std::erase_if(found, [label](const AssetLocation& location) { return location.label != label; });
        return found;
    }

    template <class T>
    static std::vector<AssetLocation> Locations() {
        return PerApp<ShelfOf<T>>().Locations();
    }

    /// Lists an asset that was made in memory, in place of one with the same address that nobody has loaded.
    template <class T>
    static const T& Add(const std::string& label, const std::string& key, std::unique_ptr<T> asset) {
        return static_cast<const T&>(PerApp<ShelfOf<T>>().Add(label, key, std::move(asset)));
    }

private:
    class Shelf {
    public:
        using Loader = std::function<std::unique_ptr<Asset>(const AssetLocation&)>;

        Shelf(std::vector<AssetLocation> locations, Loader load);

        const Asset* Find(std::string_view name);
        const Asset& Add(const std::string& label, const std::string& key, std::unique_ptr<Asset> asset);
        std::vector<AssetLocation> Locations() const;

    private:
        struct Entry {
            AssetLocation location;
            std::unique_ptr<Asset> asset;
            bool isLoading = false;
        };

        Entry& List(AssetLocation location);
        Entry* Lookup(std::string_view name);

        Loader _load;
        std::deque<Entry> _entries;
        std::map<std::string, Entry*, std::less<>> _byAddress;
        std::map<std::string, Entry*, std::less<>> _byKey;  ///< Null for a key that several share.
    };

    template <class T>
    struct ShelfOf : Shelf {
        ShelfOf() : Shelf(T::Locate(), &T::Load) {}
    };

    [[noreturn]] static void ThrowMissing(std::string_view kind, std::string_view name);
};

}  // namespace saltpaw
