#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"

namespace saltpaw {

/// Destroys its object a while after it starts, also if it has been switched off meanwhile.
class GODestroyer final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override { DestroyLater(_lifetime.Token()).Forget(); }
    Task<> DestroyLater(CancellationToken token);

    float destroyTime = 1;
    CancellationSource _lifetime;
};

}  // namespace saltpaw
