#pragma once

namespace saltpaw::Utility {

/// Reads the vibration's length and cooldown from the common config, the first time only.
void InitVibration();

/// One short, soft vibration, unless the last was within the cooldown of game time or the length is 0.
void OnStarVibrate();

}  // namespace saltpaw::Utility
