#pragma once

namespace saltpaw {

/// The stats of the player's cat and of the sea creatures.
enum class StatusType { None, AttackPower, MaxHp, MoveSpeedTycoon, MoveSpeedWater, OxygenTankDuration, FishBagSize };

}  // namespace saltpaw
