#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/core/combat/AttackInfo.h"
#include "framework/core/combat/IHitable.h"

namespace saltpaw {

/// A target that stands still and notes the damage of each hit.
class Dummy final : public Component, public IHitable {
public:
    Transform& GetTransform() const override { return Component::GetTransform(); }
    int CurrentHp() const override { return 1; }
    int MaxHp() const override { return 1; }
    float FxScale() const override { return 1; }
    IAttacker* LatestAttacker() const override { return nullptr; }
    bool IsHitable() const override { return isHitable; }
    // `isHitable` is not looked at here: a hit delivered while it is false is noted too.
    void TakeHit(const AttackInfo& attackInfo) override { hits.push_back(attackInfo.PowerInfo.Damage); }
    void SoftDie() override {}
    void ForceDie() override {}

    bool isHitable = true;
    std::vector<int> hits;
};

}  // namespace saltpaw
