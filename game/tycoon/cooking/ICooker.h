#pragma once

namespace saltpaw {

class SceneObject;
class Transform;

enum class CookerActionType { None, Orderable, Ordered, Cooked };

/// A cat that takes an order, cooks it and brings it to the pickup table.
class ICooker {
public:
    virtual ~ICooker() = default;

    /// What it has been ordered or has cooked; 0 for nothing.
    virtual int RecipeID() const = 0;
    virtual CookerActionType ActionType() const = 0;
    virtual Transform& CookerTransform() const = 0;
    virtual SceneObject& CookerObject() const = 0;

    virtual void OnOrder(int orderRecipeID) = 0;
    virtual void OnCookingComplete(int cookedRecipeID) = 0;
    /// Hands over the recipe that it carried.
    virtual int OnArrivedPickupTable() = 0;
};

}  // namespace saltpaw
