#pragma once

#include <functional>
#include <vector>

#include "engine/audio/SoundHandle.h"
#include "engine/tasks/Task.h"
#include "game/shell/EventSystem.h"
#include "game/view/systems/CircleTimerSystem.h"

namespace saltpaw {

class ParticleSystem;
class SpriteRenderer;
class WorldText;

/// Decides what a table sounds like; every table cooks every recipe.
enum class CookingType { None, FryingPan, Fryer, CuttingBoard, All };

}  // namespace saltpaw

namespace saltpaw::Structure::Cooking {

/// The work of one cooking table, and the bubble that shows it. Before each dish it chooses the dearest recipe that the
/// inventory allows. It takes the ingredients only when the dish is done, so an unfinished dish costs nothing, and two
/// tables never spend the same fish.
class CookingSystem : public Tracked {
public:
    void Describe(Fields& fields);
    void Initialize(Transform& cookingTable, std::function<bool()> isStackable, Handler<int> onCookingComplete,
                    Handler<> playIdleAnim, Handler<bool> playCookAnim);

    /// Follows the inventory from the one to the other; leaving also stops the cooking.
    void OnEnterTycoon();
    void OnLeaveTycoon();

    /// Drops the dish in hand, if there is one.
    void StartCooking();
    void StopCooking();

    int RecipeId() const { return _recipeId; }
    bool IsCookable() const;

private:
    Task<> CookingTask(CancellationToken token);
    void ShowWorking(bool isWorking);
    void ShowIngredient();
    void EmptyState();
    void RefreshCuisineCount();
    void OnChangeItemAmount(const EmptyData&) { RefreshCuisineCount(); }
    void PlaySfx();

    Ref<SpriteRenderer> cuisineRenderer;  ///< The recipe's first ingredient, or the sign for no fish.
    Ref<WorldText> cuisineCountText;      ///< The portions left in the inventory.
    std::vector<Ref<ParticleSystem>> fxCookings;
    Ref<ParticleSystem> fxCookingComplete;
    CookingType cookingType = CookingType::None;
    CircleTimerSystem circleTimerSystem;

    Ref<Transform> _cookingTable;
    std::function<bool()> _isStackable;
    Handler<int> _onCookingComplete;
    Handler<> _playIdleAnim;
    Handler<bool> _playCookAnim;
    CancellationSource _tokenSource;
    SoundHandle _sfxCooking;
    int _recipeId = 0;
    int _makableCuisineCount = 0;  ///< What the text shows; 0 while it is hidden.
    bool _isCooking = false;
};

}  // namespace saltpaw::Structure::Cooking
