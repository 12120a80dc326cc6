#include "framework/services/debug/KestrovLogMessageReceived.h"

#include <list>
#include <mutex>
#include <set>
#include <span>
#include <string>

#include "engine/app/Log.h"
#include "engine/app/PerApp.h"
#include "engine/storage/Base64.h"
#include "engine/storage/Crypto.h"

namespace saltpaw::KestrovFramework::Debug {
namespace {

using Callback = KestrovLogMessageReceived::Callback;

// Set while this thread runs the callback, whose own errors are not passed back to it.
thread_local bool tIsForwarding = false;

class Forwarder {
public:
    void Listen(Callback callBack) {
        SetCallback(std::move(callBack));
        _listeners.emplace_back([this](const LogRecord& record) { Hear(record); }, LogListener::Delivery::Overlapping);
    }

private:
    void Hear(const LogRecord& record) {
        if (record.level != LogLevel::Error || tIsForwarding) return;
        if (!Remember(Fingerprint(record))) return Log::Info("중복된 에러 : {}", record.message);

        const Callback callBack = GetCallback();
        if (!callBack) return;
        tIsForwarding = true;
        Log::Guarded([&] { callBack(record.message, record.Trace()); });
        tIsForwarding = false;
    }

    // The calls stand for the lines that spell them out, so that only an error that is passed on is spelled out.
    static std::string Fingerprint(const LogRecord& record) {
        const std::span<void* const> calls = record.Calls();
        std::string text(record.message);
        text.append(record.Place()).append(reinterpret_cast<const char*>(calls.data()), calls.size_bytes());
        return ToBase64(Sha256(AsBytes(text)));
    }

    bool Remember(const std::string& fingerprint) {
        const std::scoped_lock lock(_mutex);
        return _loggedErrorHashes.insert(fingerprint).second;
    }

    void SetCallback(Callback callBack) {
        const std::scoped_lock lock(_mutex);
        _callBack = std::move(callBack);
    }

    Callback GetCallback() {
        const std::scoped_lock lock(_mutex);
        return _callBack;
    }

    std::mutex _mutex;  // Held for no call of the callback, which may log or wait for threads that do.
    Callback _callBack;
    std::set<std::string> _loggedErrorHashes;

    std::list<LogListener> _listeners;  // Last, so that no message arrives while the rest goes.
};

}  // namespace

void KestrovLogMessageReceived::Init(Callback callBack) {
    PerApp<Forwarder>().Listen(std::move(callBack));
}

}  // namespace saltpaw::KestrovFramework::Debug
