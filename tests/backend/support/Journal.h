#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "backend/support/Guarded.h"

namespace saltpaw::test {

/// Gives other threads time until `condition` holds. False if it never does.
inline bool Eventually(const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

using Lines = std::vector<std::string>;

/// What happened, in order. An entry made off the test's own thread starts with "~".
class Journal {
public:
    void Add(const std::string& entry) {
        _entries.Edit(
            [&](Lines& entries) { entries.push_back((std::this_thread::get_id() == _owner ? "" : "~") + entry); });
    }

    /// An action of any signature that adds `entry`.
    auto Note(std::string entry) {
        return [this, entry](auto&&...) { Add(entry); };
    }

    Lines Entries() const { return _entries.Get(); }
    long Count(const std::string& entry) const { return std::ranges::count(Entries(), entry); }

    /// Waits for at least `count` entries, running `meanwhile`, and removes all there are.
    Lines Take(std::size_t count, const std::function<void()>& meanwhile = [] {}) {
        Eventually([&] {
            meanwhile();
            return Entries().size() >= count;
        });
        return _entries.Edit([](Lines& entries) { return std::exchange(entries, {}); });
    }

private:
    const std::thread::id _owner = std::this_thread::get_id();
    Guarded<Lines> _entries;
};

}  // namespace saltpaw::test
