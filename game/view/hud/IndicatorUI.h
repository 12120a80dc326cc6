#pragma once

#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "framework/ui/BaseUI.h"

namespace saltpaw {

class Camera;
class UiRect;

/// An arrow at the screen's edge that points to a place in the world for as long as that is out of view.
class IndicatorUI final : public BaseUI {
public:
    void Describe(Fields& fields) override;

    void Show(Vec3 position);
    void Close();

private:
    void OnInitialize() override;
    void OnDisable() override { _tokenSource.Cancel(); }
    Task<> IndicateTask(Vec3 position, CancellationToken token);
    void PointAt(Vec3 position);
    void StartBounce();

    Ref<Transform> indicator;
    Ref<UiRect> indicatorArrow;
    Ref<Camera> _mainCam;
    CancellationSource _tokenSource;
    Tween _arrowHandle;
};

}  // namespace saltpaw
