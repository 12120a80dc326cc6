#pragma once

#include "engine/scene/SceneObject.h"

namespace saltpaw {

/// For finding out when an object comes and goes: it logs the moments that are chosen.
class GOHelper final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool onEnable = false;
    bool onDisble = false;
    bool onDestroy = false;
};

}  // namespace saltpaw
