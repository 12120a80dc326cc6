#pragma once

#include <string_view>

#include "engine/app/Log.h"
#include "framework/services/debug/DebugAsset.h"

namespace saltpaw::KestrovFramework::Debug {

/// The framework's log. It drops a message whose level the "Debug" settings do not allow in this kind of build.
class KestrovDebug {
public:
    static void Log(std::string_view message) { Write(Level::LOG, LogLevel::Info, message); }
    static void LogWarning(std::string_view message) { Write(Level::WARNING, LogLevel::Warning, message); }
    /// An error names the caller as where it came from.
    [[gnu::always_inline]] static void LogError(std::string_view message,
                                                std::source_location where = std::source_location::current()) {
        Write(Level::ERROR, LogLevel::Error, message, where);
    }

    /// For authoring tools; the app itself writes nothing for them.
    static void Log_Editor(std::string_view) {}
    static void LogWarning_Editor(std::string_view) {}
    static void LogError_Editor(std::string_view) {}

private:
    using Level = DebugAsset::ELogLevel;

    [[gnu::always_inline]] static void Write(Level level, LogLevel engineLevel, std::string_view message,
                                             std::source_location where = std::source_location::current()) {
        if (DebugAsset::IsValidLogLevel(level)) Log::Write(engineLevel, message, where);
    }
};

}  // namespace saltpaw::KestrovFramework::Debug

namespace saltpaw {
using KestrovFramework::Debug::KestrovDebug;
}
