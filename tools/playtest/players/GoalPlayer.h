#pragma once

#include <cstdint>

namespace saltpaw {

class Session;

/// Plays as a competent person would, until the session is over: follows the tutorial, dives, serves, cleans, collects,
/// buys, hires and wakes.
[[noreturn]] void PlayForTheGoal(Session& session, std::uint64_t seed);

}  // namespace saltpaw
