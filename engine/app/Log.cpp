#include "engine/app/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace saltpaw {
namespace {

struct Audience {
    std::recursive_mutex mutex;  // A listener may log.
    std::vector<const LogListener::Callback*> listeners;
    bool echo = true;
};

Audience& TheAudience() {
    static Audience audience;
    return audience;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    Audience& audience = TheAudience();
    const std::scoped_lock lock(audience.mutex);
    if (audience.echo)
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    for (std::size_t i = 0; i < audience.listeners.size(); ++i) (*audience.listeners[i])(level, message);
}

void Log::Exception(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        Write(LogLevel::Error, known.what());
    } catch (...) {
        Write(LogLevel::Error, "unknown exception");
    }
}

void Log::SetEcho(bool echo) {
    const std::scoped_lock lock(TheAudience().mutex);
    TheAudience().echo = echo;
}

LogListener::LogListener(Callback callback) : _callback(std::move(callback)) {
    const std::scoped_lock lock(TheAudience().mutex);
    TheAudience().listeners.push_back(&_callback);
}

LogListener::~LogListener() {
    const std::scoped_lock lock(TheAudience().mutex);
    std::erase(TheAudience().listeners, &_callback);
}

}  // namespace saltpaw
