#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace saltpaw {

class CuisineObject;

/// A column of dishes, carried by a cat or standing on a table. It keeps the dishes of one recipe together, oldest
/// lowest, and shows a marker above the top when no more fit. It refuses nothing: callers ask `IsStackable` first.
class CuisineStackController final : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize();
    void UpdateMaxCount(int count);

    Vec3 OrderPoint() const { return orderPoint->Position(); }
    Vec3 GetOffset(int index) const { return {0, gap * static_cast<float>(index), 0}; }
    int CuisineCount() const { return static_cast<int>(_allCuisineObjects.size()); }
    bool IsStackable() const { return useInfinityStack || CuisineCount() < maxCount; }
    bool IsPopable() const { return CuisineCount() > 0; }
    /// Bottom first.
    const std::vector<Ref<CuisineObject>>& AllCuisineObjects() const { return _allCuisineObjects; }

    /// The dish flies in from where it is.
    void AddCuisine(CuisineObject& cuisineObject);
    /// A new dish flies in from `flyStartPoint`.
    void AddCuisine(int recipeId);
    /// Without `cuisineObject` the dish comes from the pool. An id that is no recipe adds nothing.
    void AddCuisine(int recipeId, Vec3 flyStartPosition, CuisineObject* cuisineObject = nullptr);

    /// The bottom dish, or null when there is none. It stays under `orderPoint` until its new holder moves it.
    CuisineObject* PopCuisine();
    /// Null for a dish that is not in this column.
    CuisineObject* RemoveCuisine(CuisineObject* cuisine);
    /// Every dish goes back to its pool.
    void Clear();

    /// Sends each dish to its place.
    void SortCuisineObjects();

private:
    void UpdateMaxText();

    Ref<Transform> flyStartPoint;
    Ref<Transform> orderPoint;  ///< The base of the column, and the dishes' parent.
    Ref<Transform> maxText;     ///< The marker of a full column; may be left out.
    float gap = 0.5f;
    int maxCount = 4;
    bool useInfinityStack = false;
    std::vector<Ref<CuisineObject>> _allCuisineObjects;
};

}  // namespace saltpaw
