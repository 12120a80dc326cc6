/*
 * Shows the dish of a recipe and flies it to a place at a transform. UpdateItem sets the recipe
 * and switches the dish on; MoveTo then lands it at once or starts a tween whose completion calls
 * Land. MoveTo and Restore share one tween handle and kill it first, so two flights cannot
 * overlap.
 */
#include "game/tycoon/cooking/CuisineObject.h"

#include "engine/assets/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/services/KesDebug.h"
#include "game/data/tables/RecipeDatatable.h"
#include "game/shell/assets/ResourceManager.h"
#include "game/view/CommonSo.h"
#include "game/view/systems/OffsetBezierHelper.h"

namespace saltpaw {
namespace {

constexpr float kLandedDistance = 0.01f;

}  // namespace

const Sprite* GetRecipeIcon(int recipeId) {
    const std::string& iconName = GetData<RecipeDatatable>::Find(recipeId).iconName;
    return iconName.empty() ? nullptr : ResourceManager::Instance().Image.GetItem(iconName);
}

void CuisineObject::Describe(Fields& fields) {
    RecycleObject::Describe(fields);
    fields("sortingGroup", sortingGroup);
    fields("plateRenderer", plateRenderer);
    fields("iconRenderer", iconRenderer);
    fields("flyDuration", flyDuration);
}

void CuisineObject::Restore() {
    _hlyHandle.Kill();
    RecycleObject::Restore();
}

void CuisineObject::UpdateItem(int recipeId) {
    // A mismatch is only logged; the dish still takes the id and becomes active.
    if (GetData<RecipeDatatable>::Find(recipeId).ID != recipeId) KesDebug::LogError("다르다!");
    _recipeID = recipeId;
    iconRenderer->sprite = GetRecipeIcon(recipeId);
    Object().SetActive(true);
}

void CuisineObject::MoveTo(int order, Transform& orderPoint, Vec3 offset, Handler<> onComplete) {
    _hlyHandle.Kill();
    sortingGroup->sortingOrder = order;

    const auto here = [this] { return GetTransform().Position(); };
    // Passed as a function and not as a position, so that the flight can ask again where the order
    // point is.
    const auto there = [&orderPoint, offset] { return orderPoint.Position() + offset; };
    // The callback then runs before MoveTo returns, so a caller must have its own state in order
    // before the call.
    if (Distance(here(), there()) <= kLandedDistance) return Land(orderPoint, offset, onComplete);

    const auto place = [this](Vec3 position) { GetTransform().SetPosition(position); };
    _hlyHandle = OffsetBezierHelper::DoBezierCurve(here, there, place, flyDuration, CommonSo::Get().cuisine)
                     .SetTarget(GetTransform())
                     .BindTo(orderPoint)
                     .OnComplete([this, &orderPoint, offset, onComplete] { Land(orderPoint, offset, onComplete); });
}

void CuisineObject::Land(Transform& orderPoint, Vec3 offset, const Handler<>& onComplete) {
    // The parent is set before the pose, because the local position and rotation are measured from
    // it.
    GetTransform().SetParent(&orderPoint, Keep::LocalPose);
    GetTransform().SetLocalPosition(offset);
    GetTransform().SetLocalRotation({});
    onComplete();
}

}  // namespace saltpaw
