/*
 * Loads each `.bytes` file below "tables" whole into a string that the asset owns, with no
 * parsing, so the reference from `Bytes` holds for as long as the asset lives.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"

namespace saltpaw {

/// The raw bytes of a packed table.
class TextAsset final : public Asset {
public:
    static std::vector<AssetLocation> Locate() { return LocateContentFiles("tables", ".bytes"); }

    static std::unique_ptr<TextAsset> Load(const AssetLocation& location) {
        return std::make_unique<TextAsset>(ReadContentFile(location.path));
    }

    explicit TextAsset(std::string bytes) : _bytes(std::move(bytes)) {}

    const std::string& Bytes() const { return _bytes; }

private:
    std::string _bytes;
};

}  // namespace saltpaw
