#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace saltpaw {

class Sprite;
class SpriteRenderer;

enum class CatFaceType { None, Idle, Sad, Angry, Cold, Sleep, Surprised, Joy };

/// A cat's face: eyes, mouth, the tint of its cheeks, and an effect that may go with an expression.
class CatFacialExpression final : public Component {
public:
    struct CatFacialData {
        void Describe(Fields& fields);

        CatFaceType faceType = CatFaceType::None;
        const Sprite* eyeSprite = nullptr;
        const Sprite* mouthSprite = nullptr;
        Color emotionColor;
        std::string fxName;  ///< Empty for none.
    };

    void Describe(Fields& fields) override;

    /// A face that the template does not list is logged, and changes nothing.
    void UpdateFace(CatFaceType faceType);
    void UpdateFaceIdle() { UpdateFace(CatFaceType::Idle); }
    void UpdateFaceSad() { UpdateFace(CatFaceType::Sad); }
    void UpdateFaceAngry() { UpdateFace(CatFaceType::Angry); }
    void UpdateFaceCold() { UpdateFace(CatFaceType::Cold); }
    void UpdateFaceSleep() { UpdateFace(CatFaceType::Sleep); }
    void UpdateFaceSurprise() { UpdateFace(CatFaceType::Surprised); }
    void UpdateFaceJoy() { UpdateFace(CatFaceType::Joy); }

private:
    void OnCreate() override;

    Ref<SpriteRenderer> eyeRenderer;
    Ref<SpriteRenderer> mouthRenderer;
    Ref<SpriteRenderer> emotionRenderer;
    std::vector<CatFacialData> catFacialData;
    Ref<Transform> _root;
};

}  // namespace saltpaw
