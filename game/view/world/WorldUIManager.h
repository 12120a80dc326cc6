#pragma once

#include <vector>

#include "framework/core/Singleton.h"

namespace saltpaw {

/// Keeps health bars over their owners without letting them turn, mirror or squash with them.
class WorldUIManager final : public SceneSingleton<WorldUIManager> {
public:
    void Describe(Fields& fields) override;

    void Initialize() { SetEnabled(false); }

    /// The bar keeps the distance from its owner that it has now.
    void AddHpBarUI(Transform* owner, Transform& ui);
    /// Gives the bar back to its owner, if it has one here.
    void RemoveHpBarUI(Transform* owner);
    void UpdateHpBarUI();

private:
    struct HpBarUIData {
        Ref<Transform> Owner;
        Vec3 Offset;
        Ref<Transform> TargetUI;
    };

    // Late, so that a bar does not trail its owner by a frame.
    void OnLateUpdate() override;

    Ref<Transform> canvas;
    std::vector<HpBarUIData> _hpBarUIDatas;
};

}  // namespace saltpaw
