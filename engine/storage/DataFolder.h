#pragma once

#include "engine/storage/Descriptor.h"
#include "engine/storage/Files.h"

namespace saltpaw {

/// The folder that holds a player's files. One running game owns it at a time: the claim lasts as long as this object
/// and dies with the process, so a crash leaves no stale lock.
class DataFolder {
public:
    /// Creates the folder if need be. Throws FileError if that fails or another game owns it.
    explicit DataFolder(std::filesystem::path path);

    const std::filesystem::path& Path() const { return _path; }

    /// The operations of Files.h, on a file of this folder.
    std::optional<Bytes> Read(std::string_view name) const { return ReadFile(_path / name, _faults); }
    void Replace(std::string_view name, ByteView content) { ReplaceFile(_path / name, content, _faults); }
    std::filesystem::path MoveAside(std::string_view name) { return MoveFileAside(_path / name, _faults); }

    void SetFaults(FileFaults faults) { _faults = std::move(faults); }

private:
    std::filesystem::path _path;
    Descriptor _claim;
    FileFaults _faults;
};

}  // namespace saltpaw
