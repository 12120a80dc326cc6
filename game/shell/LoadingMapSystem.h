#pragma once

#include <functional>

/// Covers a change of map with water on the screen. One transition runs at a time; a new one cuts the old one short.
namespace saltpaw::LoadingMapSystem {

/// Rolls a wave over the screen for a second, then runs `action` under it.
void OnStartEnter(std::function<void()> action);

/// Covers the screen at once, and runs `action` before it returns.
void OnStartEnterAfterLoop(std::function<void()> action);

}  // namespace saltpaw::LoadingMapSystem
