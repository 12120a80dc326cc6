/*
 * Cooks dish after dish at one table, picking the recipe itself and telling the owner about each
 * finished portion. StartCooking runs CookingTask until StopCooking cancels it, and the two share
 * the recipe id, the looping sound and the cooking flag. A round chooses a recipe, runs the timer,
 * and only then takes the ingredients. Initialize must come first: until the table is known,
 * starting and stopping do nothing.
 */
#include "game/tycoon/structures/cooking/CookingSystem.h"

#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/text/WorldText.h"
#include "engine/scene/SceneObject.h"
#include "framework/data/GetData.h"
#include "framework/services/KesDebug.h"
#include "framework/services/sound/SoundManager.h"
#include "game/data/tables/ItemDatatable.h"
#include "game/data/tables/RecipeDatatable.h"
#include "game/shell/AllString.h"
#include "game/shell/assets/ResourceManager.h"
#include "game/tycoon/cooking/CookingHelper.h"

namespace saltpaw::Structure::Cooking {
namespace {

constexpr double kRetryInterval = 0.5;
constexpr float kHearingDistance = 3;

}  // namespace

void CookingSystem::Describe(Fields& fields) {
    fields("cuisineRenderer", cuisineRenderer);
    fields("cuisineCountText", cuisineCountText);
    fields("fxCookings", fxCookings);
    fields("fxCookingComplete", fxCookingComplete);
    fields("cookingType", cookingType);
    fields("circleTimerSystem", circleTimerSystem);
}

void CookingSystem::Initialize(Transform& cookingTable, std::function<bool()> isStackable,
                               Handler<int> onCookingComplete, Handler<> playIdleAnim, Handler<bool> playCookAnim) {
    _cookingTable = cookingTable;
    _isStackable = std::move(isStackable);
    _onCookingComplete = std::move(onCookingComplete);
    _playIdleAnim = std::move(playIdleAnim);
    _playCookAnim = std::move(playCookAnim);

    for (const auto& effect : fxCookings) effect->Stop(StopBehavior::StopEmittingAndClear);
    fxCookingComplete->Stop(StopBehavior::StopEmittingAndClear);
    circleTimerSystem.Initialize();
    // Comes last, because it calls the two animation handlers and redraws the timer, which have to
    // be set by then.
    StopCooking();
}

void CookingSystem::OnEnterTycoon() {
    EventSystem::OnChangeItemAmount() += {this, &CookingSystem::OnChangeItemAmount};
}

void CookingSystem::OnLeaveTycoon() {
    EventSystem::OnChangeItemAmount() -= {this, &CookingSystem::OnChangeItemAmount};
    StopCooking();
}

void CookingSystem::StartCooking() {
    // A table whose row is not locked is unlocked before it is set up; it starts when the restaurant is entered.
    if (!_cookingTable) return;

    // Clears away any earlier run, so that two loops or two sounds never overlap. It also resets
    // the flag, which is why the flag is set after it.
    StopCooking();
    _isCooking = true;
    cuisineRenderer->Object().SetActive(true);
    // The sound must exist before the task's first round, which decides whether it is muted.
    PlaySfx();
    CookingTask(_tokenSource.Restart()).Forget();
}

void CookingSystem::StopCooking() {
    if (!_cookingTable) return;

    std::exchange(_sfxCooking, {}).Stop();
    ShowWorking(false);
    _playIdleAnim();
    _tokenSource.Cancel();
    // The recipe and the flag are cleared before EmptyState, which reads both to choose its
    // picture and count.
    _recipeId = 0;
    _isCooking = false;
    EmptyState();
}

bool CookingSystem::IsCookable() const {
    return _isStackable() && CookingHelper::IsCookable(_recipeId);
}

Task<> CookingSystem::CookingTask(CancellationToken token) {
    while (!token.IsCancelled()) {
        // Chosen afresh in each round, so a change in stock takes effect with the next dish.
        _recipeId = CookingHelper::GetMostExpensiveCookableRecipeId();
        const bool isCookable = IsCookable();
        _sfxCooking.SetMute(!isCookable);
        if (!isCookable) {
            // The table may be full while ingredients remain. EmptyState then keeps showing the
            // ingredient, and the no-fish picture appears only when the recipe itself cannot be
            // cooked.
            EmptyState();
            co_await Delay(kRetryInterval, token);
            continue;
        }

        ShowIngredient();
        ShowWorking(true);
        co_await circleTimerSystem.StartCircleTimer(GetData<RecipeDatatable>::Find(_recipeId).cookingTime, token);
        ShowWorking(false);
        fxCookingComplete->Play();

        // A local copy, so that the notice and the handler name the dish that was cooked, whatever
        // happens to the field while stock is taken.
        const int recipeId = _recipeId;
        // Room and stock may have changed while the timer ran, so both are checked again.
        // Ingredients are taken only here, so a dish that is cancelled or fails this test costs
        // nothing, and the loop starts a new round.
        if (!IsCookable() || !CookingHelper::DecreaseIngredients(recipeId)) continue;
        EventSystem::Notice(ObserveEventType::OnCompleteCookCuisine, OnCompleteCookCuisineData(recipeId));
        _onCookingComplete(recipeId);
    }
}

void CookingSystem::ShowWorking(bool isWorking) {
    _playCookAnim(isWorking);
    for (const auto& effect : fxCookings) {
        if (effect) isWorking ? effect->Play() : effect->Stop();
    }
}

void CookingSystem::ShowIngredient() {
    // The first ingredient stands for the whole dish, so a recipe must list at least one.
    const int ingredient = GetData<RecipeDatatable>::Find(_recipeId).ingredients.front();
    cuisineRenderer->sprite =
        ResourceManager::Instance().Image.GetItem(GetData<ItemDatatable>::Find(ingredient).iconName);
    RefreshCuisineCount();
}

void CookingSystem::EmptyState() {
    if (CookingHelper::IsCookable(_recipeId)) {
        ShowIngredient();
    } else {
        cuisineRenderer->sprite = ResourceManager::Instance().Image.GetItem(AllString::SpeechNoFish);
        cuisineRenderer->Object().SetActive(true);
        cuisineCountText->Object().SetActive(false);
        // Makes the next refresh see a change. If 3 portions were shown before and 3 are possible
        // again, a count left at 3 would return early and the text would stay hidden.
        _makableCuisineCount = 0;
    }
    circleTimerSystem.Show();
}

void CookingSystem::RefreshCuisineCount() {
    if (!_isCooking) return;
    const int portions = CookingHelper::GetMaxCookingCount(_recipeId);
    // Stores the new count and compares the old one in a single step, so the text is rebuilt only
    // when the number differs.
    if (std::exchange(_makableCuisineCount, portions) == portions) return;
    cuisineCountText->Object().SetActive(portions > 0);
    cuisineCountText->SetText(std::to_string(portions));
}

void CookingSystem::PlaySfx() {
    const auto loop = [this](std::string_view name) {
        _sfxCooking = SoundManager::Instance()->PlaySFX(name, _cookingTable->Position(), kHearingDistance, true, true);
    };
    switch (cookingType) {
        case CookingType::FryingPan: return loop(AllString::Sfx_Cooking_FryingPan);
        case CookingType::CuttingBoard: return loop(AllString::Sfx_Cooking_Chopping);
        // These two types cook in silence, with the sound handle left empty by StopCooking.
        case CookingType::Fryer:
        case CookingType::All: return;
        case CookingType::None: return KesDebug::LogError("CookingType is not supported");
    }
}

}  // namespace saltpaw::Structure::Cooking
