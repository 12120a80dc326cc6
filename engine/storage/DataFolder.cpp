#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include <cerrno>

namespace saltpaw {
namespace {

int CreateAndOpen(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (!error) {
        const int number = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (number >= 0) return number;
        error = {errno, std::generic_category()};
    }
    throw FileError(fmt::format("cannot use {} as the data folder: {}", path.string(), error.message()));
}

}  // namespace

DataFolder::DataFolder(std::filesystem::path path) : _path(std::move(path)), _claim(CreateAndOpen(_path)) {
    // On a file system without locks the call fails for another reason, and the game runs unguarded.
    if (flock(_claim.Number(), LOCK_EX | LOCK_NB) < 0 && errno == EWOULDBLOCK) {
        throw FileError(fmt::format("another running game is using the data folder {}", _path.string()));
    }
}

}  // namespace saltpaw
