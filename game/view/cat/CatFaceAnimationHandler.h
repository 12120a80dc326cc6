#pragma once

#include "engine/animation/Animator.h"
#include "game/view/cat/CatFacialExpression.h"

namespace saltpaw {

/// Lets clips change the face: an event that is named after one of these operations calls it.
class CatFaceAnimationHandler final : public Component, public AnimationListener {
public:
    void Describe(Fields& fields) override;
    void OnAnimationEvent(std::string_view name, std::string_view argument) override;

    void UpdateFaceIdle() { UpdateFace(CatFaceType::Idle); }
    void UpdateFaceSad() { UpdateFace(CatFaceType::Sad); }
    void UpdateFaceAngry() { UpdateFace(CatFaceType::Angry); }
    void UpdateFaceCold() { UpdateFace(CatFaceType::Cold); }
    void UpdateFaceSleep() { UpdateFace(CatFaceType::Sleep); }
    void UpdateFaceSurprise() { UpdateFace(CatFaceType::Surprised); }

private:
    void UpdateFace(CatFaceType faceType);

    Ref<CatFacialExpression> facialExpression;
};

}  // namespace saltpaw
