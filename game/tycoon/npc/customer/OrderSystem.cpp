/*
 * Shows what a customer wants and feels, from the wait for an order to the empty plate. Waiting
 * starts a cancellable task that makes the face sad when patience runs out, and an order ends that
 * wait. The dish is held from pickup until it is eaten or the customer leaves.
 */
#include "game/tycoon/npc/customer/OrderSystem.h"

#include "engine/render/Sprite.h"
#include "game/shell/AllString.h"
#include "game/shell/assets/ResourceManager.h"
#include "game/tycoon/cooking/CuisineObject.h"
#include "game/view/Effects.h"
#include "game/view/cat/CatFacialExpression.h"

namespace saltpaw::Npc::Order {
namespace {

// Counted from the start of the wait to the sad face.
constexpr float kPatience = 3;  ///< Seconds.
constexpr int kDishOrder = 1;
// Offset from the customer while it carries the dish; on the table the offset is zero.
constexpr Vec3 kInItsPaws{0, 0.35f, 0};

const Sprite* Icon(std::string_view key) {
    return ResourceManager::Instance().Image.GetItem(key);
}

}  // namespace

void OrderSystem::Initialize(Transform& owner, Transform& model, CatFacialExpression* catFacialExpression) {
    _owner = owner;
    _model = model;
    _catFacialExpression = catFacialExpression;
    _isAlreadyStartTask = false;
}

void OrderSystem::OnStartWaitingOrder() {
    // The flag stays set after the patience has run out, until `StopWaiting`, so repeated calls
    // neither restart the delay nor play a second effect.
    if (_isAlreadyStartTask) return;
    _thoughBubble.Show(*_owner, Icon(AllString::WaitingOrder));
    WaitingOrderTask(_waitingOrderTokenSource.Restart()).Forget();
}

Task<> OrderSystem::WaitingOrderTask(CancellationToken token) {
    _isAlreadyStartTask = true;
    co_await Delay(kPatience, token);
    _fxSad = PlayEffect(AllString::FX_SadIcon, _model->Position(), _model);
    ShowFace(CatFaceType::Sad);
}

void OrderSystem::StopWaiting() {
    _isAlreadyStartTask = false;
    // Clears up both cases: the effect and the face if the patience has run out, and the pending
    // delay if it has not.
    _fxSad.Restore();
    ShowFace(CatFaceType::Idle);
    _waitingOrderTokenSource.Cancel();
}

void OrderSystem::DoOrder(int orderCuisineId) {
    _orderRecipeID = orderCuisineId;
    // Before the new bubble, so the wait is over once the recipe's icon shows.
    StopWaiting();
    _thoughBubble.Show(*_owner, GetRecipeIcon(orderCuisineId));
}

void OrderSystem::OnPickupComplete(CuisineObject& cuisine) {
    _cuisineObject = &cuisine;
    cuisine.MoveTo(kDishOrder, *_owner, kInItsPaws);
}

void OrderSystem::OnWaitingGuestTableEmpty() {
    _thoughBubble.Show(*_owner, Icon(AllString::WaitingGuestTableEmpty));
}

void OrderSystem::OnEating(Transform& cuisinePoint) {
    ShowFace(CatFaceType::Joy);
    // Without a dish only the face changes.
    if (_cuisineObject) _cuisineObject->MoveTo(kDishOrder, cuisinePoint, {});
}

void OrderSystem::OnEatingComplete() {
    ShowFace(CatFaceType::Idle);
    _cuisineObject.Restore();
}

void OrderSystem::OnLeaveTycoon() {
    // Needs the face, which it sets back to idle, so it must run before the pointer is cleared
    // below.
    StopWaiting();
    _cuisineObject.Restore();
    _thoughBubble.Hide();
    _catFacialExpression = nullptr;  // The look goes on to another cat.
}

void OrderSystem::ShowFace(CatFaceType face) {
    if (_catFacialExpression) _catFacialExpression->UpdateFace(face);
}

}  // namespace saltpaw::Npc::Order
