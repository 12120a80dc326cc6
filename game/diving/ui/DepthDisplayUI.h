#pragma once

#include "engine/tasks/Task.h"
#include "framework/ui/BaseUI.h"

namespace saltpaw {

class Text;
class UiRect;

/// Shows the cat's depth in metres, on a tag that slides down a scale.
class DepthDisplayUI final : public BaseUI {
public:
    void Describe(Fields& fields) override;

    void Show();
    void Close();

private:
    void OnInitialize() override { Close(); }
    void OnDisable() override { _tokenSource.Cancel(); }
    Task<> FollowCat(CancellationToken token);

    Ref<UiRect> arrow;
    Ref<Text> depthText;
    float maxY = -10;  ///< The arrow's anchored y at the surface, and at the floor.
    float minY = -350;

    CancellationSource _tokenSource;
};

}  // namespace saltpaw
