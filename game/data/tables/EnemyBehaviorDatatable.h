/*
 * Describes one row of the table of sea creature behaviour: `Read` pairs each column name with the
 * field that receives its value, and the reader handles numbers, flags and the enum through the
 * same call.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/data/GetData.h"

namespace saltpaw {

enum class SeaCreatureType { None, Fish, Gathering };

/// How a sea creature behaves, under its id.
struct EnemyBehaviorDatatable final : BaseDatatable {
    void Read(const RowReader& cells) override {
        // The quoted text is the column name, so renaming a field does not rename its column; the
        // two are changed separately.
        cells("creatureType", creatureType);
        cells("skillFunctionId", skillFunctionId);
        // Minimum and maximum come from separate cells and are not compared here.
        cells("idleDurationMin", idleDurationMin);
        cells("idleDurationMax", idleDurationMax);
        cells("patrolDurationMin", patrolDurationMin);
        cells("patrolDurationMax", patrolDurationMax);
        cells("patrolSpeedFactor", patrolSpeedFactor);
        cells("isOnlySideMove", isOnlySideMove);
        cells("engageRange", engageRange);
        cells("engageExitRange", engageExitRange);
        cells("bodyAttackCooldown", bodyAttackCooldown);
        cells("takeHitDuration", takeHitDuration);
        cells("knockbackResistance", knockbackResistance);
    }

    // The initial values here are what a row holds until `Read` fills it.
    SeaCreatureType creatureType = SeaCreatureType::None;
    int skillFunctionId = 0;
    float idleDurationMin = 0;
    float idleDurationMax = 0;
    float patrolDurationMin = 0;
    float patrolDurationMax = 0;
    float patrolSpeedFactor = 0;
    bool isOnlySideMove = false;
    float engageRange = 0;
    float engageExitRange = 0;
    float bodyAttackCooldown = 0;  ///< 0 means no attack by contact.
    float takeHitDuration = 0;
    float knockbackResistance = 0;
};

}  // namespace saltpaw
