/*
 * Lists the content files below a folder without opening them, and reads a single file whole. The
 * listing needs a current `App`, whose options say where the content is.
 */
#include "engine/assets/Asset.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/App.h"
#include "engine/assets/DataNode.h"

namespace saltpaw {

std::vector<AssetLocation> LocateContentFiles(std::string_view folder, std::string_view extension) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(App::Current().Options().contentDir) / folder;
    std::vector<AssetLocation> found;
    // A folder that does not exist counts as one without assets.
    if (!fs::is_directory(root)) return found;

    for (const fs::directory_entry& file : fs::recursive_directory_iterator(root)) {
        if (file.path().extension() != extension) continue;
        const fs::path address = file.path().lexically_relative(root).replace_extension();
        // "Enemy/1011.yaml" gets the label "Enemy"; "1011.yaml", directly in the folder, gets an
        // empty one.
        found.push_back({.label = address.has_parent_path() ? address.begin()->string() : "",
                         .key = address.filename(),
                         .address = address,
                         .path = file.path()});
    }
    // The directory iterator promises no order, so sorting is what makes the list the same
    // everywhere.
    std::ranges::sort(found, {}, &AssetLocation::address);
    return found;
}

std::string ReadContentFile(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw ContentError(path + ": cannot be read");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

}  // namespace saltpaw
