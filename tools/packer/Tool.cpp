/*
 * Holds the file access, YAML reading and error reporting that the packer tools share. Faults
 * travel as exceptions up to RunTool, which turns them into a line on stderr and exit code 1.
 */
#include "tools/packer/Tool.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <fstream>

namespace saltpaw::packer {

SourceError::SourceError(const Path& file, int line, std::string_view message)
    : std::runtime_error(fmt::format("{}:{}: error: {}", file.string(), line, message)) {}

std::string ReadFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw SourceError(file, 1, "cannot be read");
    std::string bytes(std::filesystem::file_size(file), '\0');
    stream.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

void WriteFile(const Path& file, std::string_view bytes) {
    // A bare file name has an empty parent path, so the path is made absolute first.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    const Path draft = Path(file) += ".tmp";
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    // Closing flushes what is still buffered, so the check below also catches a failed last write,
    // and the rename never puts a draft that failed in place of the old file.
    stream.close();
    if (!stream) throw SourceError(file, 1, "cannot be written");
    std::filesystem::rename(draft, file);
}

void ReadYaml(const Path& file, const std::function<void(const YAML::Node&)>& read) {
    try {
        read(YAML::Load(ReadFile(file)));
    } catch (const YAML::Exception& error) {
        throw SourceError(file, std::max(error.mark.line, 0) + 1, error.msg);
    }
}

YAML::Node Require(const YAML::Node& map, const std::string& key) {
    if (!map.IsMap() || !map[key]) throw YAML::Exception(map.Mark(), key + " is missing");
    return map[key];
}

int RunTool(const std::function<void()>& work) {
    try {
        work();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

}  // namespace saltpaw::packer
