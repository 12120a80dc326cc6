#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/storage/Bytes.h"

namespace saltpaw {

/// A file operation that the system refused. The message names the operation, the file and the reason.
class FileError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

enum class FileStep { Read, Create, Write, Flush, Rename };

/// Asked before each step; a step for which it answers true fails as on a broken disk. For tests.
using FileFaults = std::function<bool(FileStep)>;

/// The whole file, or none if there is no such file. One that exists and cannot be read throws FileError.
std::optional<Bytes> ReadFile(const std::filesystem::path& file, const FileFaults& faults = {});

/// Writes the file and creates its folder. Whenever this fails (FileError) or the process dies, the old or the new
/// content is there whole; when it returns, the new content is on the disk.
void ReplaceFile(const std::filesystem::path& file, ByteView content, const FileFaults& faults = {});

/// Renames the file to the first free one of "<name>.damaged", "<name>.damaged-2", ... and returns that path.
std::filesystem::path MoveFileAside(const std::filesystem::path& file, const FileFaults& faults = {});

}  // namespace saltpaw
