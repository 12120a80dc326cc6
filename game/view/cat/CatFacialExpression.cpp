/*
 * Looks an expression up in the list from the template and applies its eyes, mouth and tint to the
 * renderers, then plays its effect if it names one.
 */
#include "game/view/cat/CatFacialExpression.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/assets/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "game/view/Effects.h"

namespace saltpaw {

void CatFacialExpression::CatFacialData::Describe(Fields& fields) {
    fields("faceType", faceType);
    fields("eyeSprite", eyeSprite);
    fields("mouthSprite", mouthSprite);
    fields("emotionColor", emotionColor);
    fields("fxName", fxName);
}

void CatFacialExpression::Describe(Fields& fields) {
    fields("eyeRenderer", eyeRenderer);
    fields("mouthRenderer", mouthRenderer);
    fields("emotionRenderer", emotionRenderer);
    fields("catFacialData", catFacialData);
}

void CatFacialExpression::OnCreate() {
    const Animator* animator = Object().GetComponentInParent<Animator>();
    // The effect hangs on the transform of the animator found through the parents, or on this
    // object's own when there is none.
    _root = animator ? animator->GetTransform() : GetTransform();
}

void CatFacialExpression::UpdateFace(CatFaceType faceType) {
    // The first entry for a face wins; a second one for the same face is never reached.
    const auto face = std::ranges::find(catFacialData, faceType, &CatFacialData::faceType);
    if (face == catFacialData.end()) {
        Log::Error("{}에 대한 설정 필요.", EnumName(faceType));
        return;
    }
    // Each renderer is optional, so a cat without one still changes the rest of its face.
    if (eyeRenderer) eyeRenderer->sprite = face->eyeSprite;
    if (mouthRenderer) mouthRenderer->sprite = face->mouthSprite;
    if (emotionRenderer) emotionRenderer->color = face->emotionColor;

    // Being a child of the root, the effect moves along with the cat.
    if (!face->fxName.empty() && _root) PlayEffect(face->fxName, _root->Position(), _root);
}

}  // namespace saltpaw
