#pragma once

#include "engine/math/Gradient.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace saltpaw {

class SpriteRenderer;

/// Tints the water by the cat's depth.
class OceanColorChanger final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Task<> FollowDepth(CancellationToken token);

    Ref<SpriteRenderer> oceanRenderer;
    Gradient colorGradient;  ///< From the surface to the bottom.

    float _oceanBottomYColorChange = 0;
    CancellationSource _tokenSource;
};

}  // namespace saltpaw
