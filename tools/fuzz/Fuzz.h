#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/app/App.h"
#include "engine/app/Log.h"

namespace saltpaw {

/// Runs a reader, which may refuse its input with an `Error` and in no other way.
template <class Error, class Read>
void ReadOrRefuse(Read read) {
    try {
        read();
    } catch (const Error&) {  // NOLINT(bugprone-empty-catch)
    }
}

/// One silent app for the whole hunt. It is never destroyed, since the fuzzer ends the process as it likes.
inline App& FuzzApp() {
    static App* const app = [] {
        Log::SetEcho(false);
        const auto folder = std::filesystem::temp_directory_path() / ("saltpaw-fuzz-" + std::to_string(getpid()));
        auto made = std::make_unique<App>(AppOptions{.dataDir = folder});
        std::filesystem::remove_all(folder);
        return made.release();
    }();
    return *app;
}

}  // namespace saltpaw
