#pragma once

#include <string_view>

#include "engine/app/Log.h"

namespace saltpaw {

/// The game's log: straight to the engine's, whatever the build kind.
struct KesDebug {
    static void Log(std::string_view message) { Log::Write(LogLevel::Info, message); }
    static void LogWarning(std::string_view message) { Log::Write(LogLevel::Warning, message); }
    [[gnu::always_inline]] static void LogError(std::string_view message,
                                                std::source_location where = std::source_location::current()) {
        Log::Write(LogLevel::Error, message, where);
    }
};

}  // namespace saltpaw
