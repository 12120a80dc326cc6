#include "framework/services/debug/KestrovLogMessageReceived.h"

#include <list>
#include <mutex>
#include <set>
#include <string>

#include "engine/app/Log.h"
#include "engine/app/PerApp.h"
#include "engine/device/StackTrace.h"
#include "engine/storage/Base64.h"
#include "engine/storage/Crypto.h"

namespace saltpaw::KestrovFramework::Debug {
namespace {

using Callback = KestrovLogMessageReceived::Callback;

class Forwarder {
public:
    void Listen(Callback callBack) {
        SetCallback(std::move(callBack));
        _listeners.emplace_back([this](LogLevel level, std::string_view text) { Hear(level, text); });
    }

private:
    void Hear(LogLevel level, std::string_view text) {
        if (level != LogLevel::Error || _isForwarding) return;
        const std::string stackTrace = StackTrace();
        const std::string fingerprint = ToBase64(Sha256(AsBytes(std::string(text) + stackTrace)));
        if (!_loggedErrorHashes.insert(fingerprint).second) return Log::Info("중복된 에러 : {}", text);

        _isForwarding = true;
        if (const Callback callBack = GetCallback()) Log::Guarded([&] { callBack(text, stackTrace); });
        _isForwarding = false;
    }

    void SetCallback(Callback callBack) {
        const std::scoped_lock lock(_callBackMutex);
        _callBack = std::move(callBack);
    }

    Callback GetCallback() {
        const std::scoped_lock lock(_callBackMutex);
        return _callBack;
    }

    std::mutex _callBackMutex;
    Callback _callBack;

    // Only `Hear` touches these two, and the log delivers one message at a time.
    std::set<std::string> _loggedErrorHashes;
    bool _isForwarding = false;

    std::list<LogListener> _listeners;  // Last, so that no message arrives while the rest goes.
};

}  // namespace

void KestrovLogMessageReceived::Init(Callback callBack) {
    PerApp<Forwarder>().Listen(std::move(callBack));
}

}  // namespace saltpaw::KestrovFramework::Debug
