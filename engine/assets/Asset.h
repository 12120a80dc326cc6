#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace saltpaw {

/// Where an asset is. For "templates/Enemy/deep/1011.yaml" the label is "Enemy", the key "1011" and the address
/// "Enemy/deep/1011".
struct AssetLocation {
    std::string label;
    std::string key;
    std::string address;
    std::string path;
};

/// Content that is loaded once and never changes. The `Catalogue` owns it until the app ends, so a plain pointer to
/// one is safe. A kind of asset derives from this and offers two static functions:
///
///     static std::vector<AssetLocation> Locate();                // all of its kind, in a fixed order
///     static std::unique_ptr<T> Load(const AssetLocation&);      // throws ContentError
class Asset {
public:
    virtual ~Asset() = default;

    /// Its key in the catalogue.
    const std::string& Name() const { return _name; }

private:
    friend class Catalogue;
    std::string _name;
};

/// Every file with that extension (".yaml") below that folder of the content ("templates"), sorted by address.
std::vector<AssetLocation> LocateContentFiles(std::string_view folder, std::string_view extension);

/// The whole file; throws `ContentError` when it cannot be read.
std::string ReadContentFile(const std::string& path);

}  // namespace saltpaw
