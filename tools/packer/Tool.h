#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace YAML {
class Node;
}

namespace saltpaw::packer {

using Path = std::filesystem::path;

/// A fault in a source file. It reads like a compiler's, so that an editor can jump to it.
class SourceError : public std::runtime_error {
public:
    SourceError(const Path& file, int line, std::string_view message);
};

std::string ReadFile(const Path& file);

/// Replaces the file in one step, so that a running game never meets half of it.
void WriteFile(const Path& file, std::string_view bytes);

/// Hands a YAML file to `read`, and turns what the parser throws meanwhile into a SourceError.
void ReadYaml(const Path& file, const std::function<void(const YAML::Node&)>& read);

/// The value under `key`, which must be there.
YAML::Node Require(const YAML::Node& map, const std::string& key);

/// Runs a tool's work, prints what it throws as one line, and returns the exit code.
int RunTool(const std::function<void()>& work);

}  // namespace saltpaw::packer
