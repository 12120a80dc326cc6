/*
 * Turns a CSV table into JSON, compresses it, encrypts it with the key from the storage settings
 * and writes the result. Whoever reads the output has to undo the steps in reverse: decrypt,
 * gunzip, then parse.
 */
#include <yaml-cpp/yaml.h>

#include "engine/storage/Crypto.h"
#include "engine/storage/Gzip.h"
#include "tools/packer/table/CsvTable.h"

namespace saltpaw::packer {
namespace {

std::string ReadTableKey(const Path& settings) {
    constexpr std::size_t kKeySize = 16;
    std::string key;
    ReadYaml(settings, [&](const YAML::Node& root) {
        const YAML::Node node = Require(root, "tableKey");
        key = node.as<std::string>();
        // AES-128 takes exactly 16 bytes. Throwing the parser's own exception type lets ReadYaml
        // add the file and line.
        if (key.size() != kKeySize) throw YAML::Exception(node.Mark(), "tableKey must be 16 bytes long");
    });
    return key;
}

void PackTable(const Path& csv, const Path& settings, const Path& output) {
    const std::string json = CsvToJson(ReadFile(csv), csv);
    // Compression has to come first, since encrypted bytes hardly shrink.
    WriteFile(output, AsText(EncryptAes128Ecb(Gzip(AsBytes(json)), AsBytes(ReadTableKey(settings)))));
}

}  // namespace
}  // namespace saltpaw::packer

int main(int argc, char** argv) {
    return saltpaw::packer::RunTool([&] {
        if (argc != 4) throw std::runtime_error("usage: pack_table CSV STORAGE_SETTINGS OUTPUT");
        saltpaw::packer::PackTable(argv[1], argv[2], argv[3]);
    });
}
