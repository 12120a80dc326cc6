#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace saltpaw {

class UiRect;

/// Spells out where its object's rectangle is, for reading in a debugger.
class UIRectHelper final : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateData();

    std::string anchoredPosition;
    std::string rect;
    std::string sizeDelta;

private:
    void OnCreate() override { Initialize(); }
    void OnUpdate() override;
    void Initialize();

    bool useAutoUpdate = false;
    Ref<UiRect> _rectTr;
};

}  // namespace saltpaw
