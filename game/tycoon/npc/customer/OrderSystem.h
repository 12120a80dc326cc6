#pragma once

#include "engine/tasks/Task.h"
#include "game/tycoon/cooking/ThoughBubble.h"

namespace saltpaw {

class CatFacialExpression;
class CuisineObject;
class FXController;
enum class CatFaceType;

namespace Npc::Order {

/// A customer's order and all that shows of it: the bubble, the dish, and the face that falls when nobody comes.
class OrderSystem {
public:
    /// A cat without a look has no face.
    void Initialize(Transform& owner, Transform& model, CatFacialExpression* catFacialExpression);

    /// Of its latest order.
    int OrderRecipeID() const { return _orderRecipeID; }

    /// Its patience runs from the first call after an order; the later ones change nothing.
    void OnStartWaitingOrder();
    void DoOrder(int orderCuisineId);
    void OnPickupComplete(CuisineObject& cuisine);
    void OnWaitingGuestTableEmpty();
    void OnMoveToGuestTable() { _thoughBubble.Hide(); }
    void OnEating(Transform& cuisinePoint);
    void OnEatingComplete();
    /// Gives back all that it holds.
    void OnLeaveTycoon();

private:
    Task<> WaitingOrderTask(CancellationToken token);
    void StopWaiting();
    void ShowFace(CatFaceType face);

    int _orderRecipeID = 0;
    Ref<Transform> _owner;
    Ref<Transform> _model;
    Ref<CatFacialExpression> _catFacialExpression;
    BubbleHolder _thoughBubble;
    Lease<CuisineObject> _cuisineObject;
    Lease<FXController> _fxSad;
    bool _isAlreadyStartTask = false;
    CancellationSource _waitingOrderTokenSource;
};

}  // namespace Npc::Order
}  // namespace saltpaw
