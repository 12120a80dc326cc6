/*
 * Holds a creature's attack skill as a table row. EnemyController looks the row up once, through
 * the skillFunctionId of its behaviour row, and AttackSystem reads the cooldown from it.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/data/GetData.h"

namespace saltpaw {

enum class EnemyAttackType { None, Dash, Range };

/// A sea creature's attack.
struct SkillFunctionDatatable final : BaseDatatable {
    void Read(const RowReader& cells) override {
        cells("attackType", attackType);
        cells("cooldown", cooldown);
        cells("detectRange", detectRange);
        cells("attackRange", attackRange);
        cells("knockbackPower", knockbackPower);
        cells("effectRate", effectRate);
        cells("values", values);
    }

    std::string ModifyJson(std::string json) const override { return FoldColumns(json, {"values"}); }

    EnemyAttackType attackType = EnemyAttackType::None;
    // Counted from the last skill attack; at 0 the skill is ready again as soon as the clock has
    // moved on.
    float cooldown = 0;
    float detectRange = 0;
    float attackRange = 0;
    float knockbackPower = 0;
    float effectRate = 0;
    std::vector<float> values;
};

}  // namespace saltpaw
