#pragma once

#include <cstdint>

namespace saltpaw {

class Session;

/// Drags, taps, presses back, loses focus and pauses at random, until the session is over.
[[noreturn]] void PlayLikeAMonkey(Session& session, std::uint64_t seed);

}  // namespace saltpaw
