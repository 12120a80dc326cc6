#pragma once

#include "engine/tasks/Task.h"
#include "framework/core/PimbleTween.h"

namespace saltpaw {

/// Surfacing: a swim ring pops open and carries the cat out of the top of the view, and the restaurant is entered.
class ExitDivingSystem {
public:
    void Describe(Fields& fields);

    void Initialize(Transform& player, Transform& model);
    /// During a rise, starts another from where the cat is. The restaurant is entered once.
    void ExitDiving();

    bool IsExiting() const { return _isExiting; }

private:
    static Task<> PlayMeow(float delay);
    void PopTube();
    void OnSurfaced();

    bool useCam = false;  ///< Whether the camera stays the player's child.
    Ref<Transform> tubeObj;
    Pimble::PunchScaleInfo tubePunchScaleInfo;
    Pimble::CustomEase exitEase{1};

    Ref<Transform> _player;
    Ref<Transform> _model;
    Vec3 _originModelPos;
    Vec3 _originTubeScale;
    Tween _tween;
    bool _isExiting = false;
};

}  // namespace saltpaw
