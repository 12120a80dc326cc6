/*
 * Reads whole files and replaces them so that a failure while writing leaves the old content in
 * place. `ReplaceFile` writes and flushes a temporary file beside the target, then renames it over
 * the target. Most system calls go through `Attempt`, where `faults` can make a chosen step fail,
 * and failures end as a `FileError` built from errno.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <fmt/core.h>

#include <array>
#include <cerrno>
#include <cstdio>

#include "engine/storage/Descriptor.h"

namespace saltpaw {
namespace {

namespace fs = std::filesystem;

// Call it straight after the failed call, before anything else can change errno.
[[noreturn]] void Fail(std::string_view verb, const fs::path& file) {
    const std::string reason = std::generic_category().message(errno);
    throw FileError(fmt::format("cannot {} {}: {}", verb, file.string(), reason));
}

/// Makes a system call, again when a signal interrupts it. A failure is a negative result and errno.
template <class Call>
auto Attempt(FileStep step, const FileFaults& faults, Call call) -> decltype(call()) {
    // Asked once for each attempt, not for each retry. The real call is then skipped and the step
    // looks like an input/output error.
    if (faults && faults(step)) {
        errno = EIO;
        return -1;
    }
    while (true) {
        const auto result = call();
        if (result >= 0 || errno != EINTR) return result;
    }
}

void WriteToDisk(const fs::path& file, ByteView content, const FileFaults& faults) {
    const Descriptor out(Attempt(FileStep::Create, faults,
                                 [&] { return open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644); }));
    if (!out.IsOpen()) Fail("create", file);
    while (!content.empty()) {
        const auto count =
            Attempt(FileStep::Write, faults, [&] { return write(out.Number(), content.data(), content.size()); });
        if (count < 0) Fail("write", file);
        // A write may take only part of the data: if 4096 of 10000 bytes went out, the loop goes
        // on with the other 5904.
        content = content.subspan(count);
    }
    // Flushed before the rename, so that the final name does not come to stand for content that is
    // not yet on the disk.
    if (Attempt(FileStep::Flush, faults, [&] { return fsync(out.Number()); }) < 0) Fail("flush", file);
}

fs::path FolderOf(const fs::path& file) {
    // A bare name such as "save.dat" has no parent path, and an empty path could not be opened.
    return file.has_parent_path() ? file.parent_path() : ".";
}

void Rename(const fs::path& from, const fs::path& to, const FileFaults& faults) {
    if (Attempt(FileStep::Rename, faults, [&] { return std::rename(from.c_str(), to.c_str()); }) < 0) {
        Fail("rename", from);
    }
    // The new name lives in the folder. Some file systems cannot flush one, and the rename stands all the same.
    const Descriptor folder(open(FolderOf(to).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen()) fsync(folder.Number());
}

}  // namespace

std::optional<Bytes> ReadFile(const fs::path& file, const FileFaults& faults) {
    const Descriptor in(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!in.IsOpen()) {
        // A file that does not exist is an ordinary answer; any other reason is an error.
        if (errno == ENOENT) return std::nullopt;
        Fail("open", file);
    }
    Bytes content;
    std::array<std::uint8_t, 64 << 10> chunk;
    while (true) {
        const auto count =
            Attempt(FileStep::Read, faults, [&] { return read(in.Number(), chunk.data(), chunk.size()); });
        if (count < 0) Fail("read", file);
        if (count == 0) return content;
        Append(content, ByteView(chunk).first(count));
    }
}

void ReplaceFile(const fs::path& file, ByteView content, const FileFaults& faults) {
    std::error_code ignored;  // A folder that cannot be made shows as a file that cannot be created.
    fs::create_directories(FolderOf(file), ignored);

    // In the same folder, because a rename cannot cross file systems.
    const fs::path temporary = file.string() + ".new";
    try {
        WriteToDisk(temporary, content, faults);
        Rename(temporary, file, faults);
    } catch (const FileError&) {
        // Removes the unfinished file; the error from the failed step is what the caller gets.
        unlink(temporary.c_str());
        throw;
    }
}

fs::path MoveFileAside(const fs::path& file, const FileFaults& faults) {
    fs::path aside = file.string() + ".damaged";
    std::error_code ignored;
    // Earlier files set aside are kept: the names tried are ".damaged", ".damaged-2", ".damaged-3"
    // and so on, until one is free.
    for (int n = 2; fs::exists(aside, ignored); ++n) aside = fmt::format("{}.damaged-{}", file.string(), n);
    Rename(file, aside, faults);
    return aside;
}

}  // namespace saltpaw
