/*
 * Keeps a loader under each table name and feeds text assets to them. An asset finds its loader
 * only if its name equals what Add leaves of the class name.
 */
#include "framework/data/DataLoader.h"

namespace saltpaw::Kestrov::DataControl {

void DataLoader::Add(std::string className, Load load) {
    constexpr std::string_view kSuffix = "Datatable";
    // Cuts each occurrence, so CommonConfigDatatable is registered as CommonConfig.
    for (auto at = className.find(kSuffix); at != std::string::npos; at = className.find(kSuffix)) {
        className.erase(at, kSuffix.size());
    }
    // A later loader under the same name replaces the earlier one.
    _registry[className] = load;
}

void DataLoader::LoadData(std::span<const TextAsset* const> textAssets) const {
    for (const TextAsset* asset : textAssets) {
        const Load* load = _registry.Find(asset->Name());
        if (!load) {
            Log::Error("No matching datatable found for {}", asset->Name());
            continue;
        }
        try {
            (*load)(AsBytes(asset->Bytes()));
        } catch (const DataError& error) {
            // Rethrown with the table's name, which ends the whole load; an asset with an unknown
            // name is only skipped.
            throw DataError(fmt::format("the table {} is damaged: {}", asset->Name(), error.what()));
        }
    }
}

std::vector<std::string> DataLoader::TableNames() const {
    std::vector<std::string> names;
    for (const auto& [name, load] : _registry) names.push_back(name);
    return names;
}

}  // namespace saltpaw::Kestrov::DataControl
