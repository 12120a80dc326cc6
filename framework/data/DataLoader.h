#pragma once

#include <span>
#include <string>

#include "engine/assets/TextAsset.h"
#include "engine/core/OrderedMap.h"
#include "framework/data/GetData.h"

namespace saltpaw::Kestrov::DataControl {

/// Loads table assets into the containers of the row classes that they are named after.
class DataLoader {
public:
    template <class... Rows>
    static DataLoader For() {
        DataLoader loader;
        (loader.Add(TypeName<Rows>(), [](ByteView bytes) { ContainerOf<Rows>::Current().LoadData(bytes); }), ...);
        return loader;
    }

    /// An asset that no row class is named after is logged and skipped. A damaged one throws `DataError`, with its
    /// name, and those after it are not loaded.
    void LoadData(std::span<const TextAsset* const> textAssets) const;

    /// The asset names that it expects.
    std::vector<std::string> TableNames() const;

private:
    using Load = void (*)(ByteView);

    void Add(std::string className, Load load);

    OrderedMap<std::string, Load> _registry;
};

}  // namespace saltpaw::Kestrov::DataControl
