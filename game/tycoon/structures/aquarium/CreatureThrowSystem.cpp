/*
 * Turns the catch of a dive into creatures that fly from the player to the water and sink into the
 * tank. DoThrow starts one task that books the catch, then releases the creatures one after
 * another, fish before seaweed. Each creature lands in a task of its own, so many can be in the
 * air together. Throwing and landing use separate token sources, so stopping the one does not stop
 * the other. At the surface, ItemAmountSystem decides whether a creature stays.
 */
#include "game/tycoon/structures/aquarium/CreatureThrowSystem.h"

#include "engine/app/Random.h"
#include "engine/assets/Fields.h"
#include "framework/core/Pimble.h"
#include "framework/data/GetData.h"
#include "game/data/DataManager.h"
#include "game/diving/creatures/EnemyController.h"
#include "game/diving/pickups/GatheringObject.h"
#include "game/player/PlayerManager.h"
#include "game/shell/assets/FactoryManager.h"
#include "game/tycoon/structures/aquarium/ItemAmountSystem.h"
#include "game/view/systems/OffsetBezierHelper.h"

namespace saltpaw {
namespace {

constexpr float kFirstThrowDelay = 1;

Task<> WaitAFewFrames(CancellationToken token) {
    for (int frames = Random::Range(1, 5); frames > 0; --frames) co_await NextFrame(token);
}

// The target is copied into its getter, but the creature is held by reference, so the tween must
// not outlive the creature's stay outside the pool. Carry sees to that.
Tween Fly(Transform& creature, Vec3 target, float duration, const OffsetBezierSystem& curve) {
    return OffsetBezierHelper::DoBezierCurve([&creature] { return creature.Position(); }, [target] { return target; },
                                             [&creature](Vec3 position) { creature.SetPosition2D(position); }, duration,
                                             curve)
        .SetTarget(creature);
}

/// Ends with the move, which it cuts short if the creature goes back to its pool first.
template <class T>
Task<> Carry(Lease<T> creature, Tween move, CancellationToken token) {
    // The lease turns false once the creature is back in its pool, which ends the wait even though
    // the tween is still running.
    co_await WaitWhile([&] { return creature && move.IsActive(); }, token);
    // Without this, the tween would go on moving an object that the pool may already have given
    // out again.
    move.Kill();
}

}  // namespace

void CreatureThrowSystem::Describe(Fields& fields) {
    fields("waterSurface", waterSurface);
    fields("innerSurface", innerSurface);
    fields("bottomSurface", bottomSurface);
    fields("throwDuration", throwDuration);
    fields("fallingDuration", fallingDuration);
    fields("firstThrowOffsetBezierSystem", firstThrowOffsetBezierSystem);
    fields("fallingOffsetBezierSystem", fallingOffsetBezierSystem);
}

void CreatureThrowSystem::Initialize(ItemAmountSystem& itemAmountSystem) {
    _itemAmountSystem = itemAmountSystem;
    waterSurface.Initialize();
    innerSurface.Initialize();
    bottomSurface.Initialize();
}

void CreatureThrowSystem::DoThrow() {
    _ThrowTask(_tokenSource.Restart()).Forget();
}

Task<> CreatureThrowSystem::_ThrowTask(CancellationToken token) {
    co_await Delay(kFirstThrowDelay, token);

    std::vector<int> fishes;
    std::vector<int> seaweed;
    for (const auto& [id, count] : CoreDB().DivingGainItemDB.GetAllItems()) {
        const SeaCreatureType type = GetData<EnemyBehaviorDatatable>::Find(id).creatureType;
        // Other types are neither thrown nor added to the inventory.
        if (type != SeaCreatureType::Fish && type != SeaCreatureType::Gathering) continue;
        CoreDB().ItemDB.IncreaseItem(id, count);
        std::vector<int>& list = type == SeaCreatureType::Fish ? fishes : seaweed;
        // One entry for each creature: an id with a count of 3 goes in three times, so the shuffle
        // mixes single creatures and not whole kinds.
        list.insert(list.end(), static_cast<std::size_t>(count), id);
    }
    Pimble::Shuffle(fishes);
    Pimble::Shuffle(seaweed);
    // There is no wait between adding to the inventory and emptying the bag, so a throw that is
    // cancelled later cannot leave a catch to be counted twice.
    CoreDB().DivingGainItemDB.ClearData();

    // Waits until the last fish has been thrown, not until it has landed.
    co_await ThrowFish(token, std::move(fishes));
    co_await ThrowSeaweed(token, std::move(seaweed));
}

Task<> CreatureThrowSystem::ThrowFish(CancellationToken token, std::vector<int> fishes) {
    for (const int id : fishes) {
        EnemyController* fish = Pools().Enemy.GetObject(id);
        // A creature that the pool cannot supply is only missing from the show; the inventory has
        // it already.
        if (!fish) continue;
        fish->OnStartThrow();
        LandFish(id, fish).Forget();
        co_await WaitAFewFrames(token);
    }
}

Task<> CreatureThrowSystem::ThrowSeaweed(CancellationToken token, std::vector<int> seaweed) {
    for (const int id : seaweed) {
        GatheringObject* object = Pools().GatheringObject.GetObject(id);
        if (!object) continue;
        object->OnStartThrow();
        LandSeaweed(id, object).Forget();
        co_await WaitAFewFrames(token);
    }
}

Task<> CreatureThrowSystem::LandFish(int id, Lease<EnemyController> fish) {
    Transform& transform = fish->GetTransform();
    co_await Carry(fish, FlyToSurface(transform), _flights.Token());
    // OnAddFish may send the fish straight back to its pool, which empties the lease, so it is
    // tested again before the fall.
    if (fish) _itemAmountSystem->OnAddFish(id, *fish);
    if (!fish) co_return;  // One too many.

    // Only the height is used: the fish sinks straight down from where it met the water.
    const float depth = innerSurface.GetRandomPositionVec3().y;
    co_await Carry(fish, Tween::MoveY(transform, depth, fallingDuration), _flights.Token());
    if (fish) fish->OnArrivedAquarium(innerSurface);
}

Task<> CreatureThrowSystem::LandSeaweed(int id, Lease<GatheringObject> object) {
    Transform& transform = object->GetTransform();
    co_await Carry(object, FlyToSurface(transform), _flights.Token());
    if (object) _itemAmountSystem->OnAddGatheringObject(id, *object);
    if (!object) co_return;  // One too many.

    // The turn back to upright takes half the fall: with a fallingDuration of 3, the object is
    // level after 1.5 seconds and reaches the floor after 3.
    const Tween sinking =
        Tween::Sequence()
            .Join(Tween::Rotate(transform, {}, fallingDuration / 2))
            .Join(Fly(transform, bottomSurface.GetRandomPositionVec3(), fallingDuration, fallingOffsetBezierSystem));
    co_await Carry(object, sinking, _flights.Token());
}

Tween CreatureThrowSystem::FlyToSurface(Transform& creature) const {
    const Vec3 target = waterSurface.GetRandomPositionVec3();
    // The creature must be at the player before Fly is called, because the curve reads its start
    // from the creature's position.
    creature.SetPosition(Player().GetPositionVec3());
    creature.SetRotation(Euler(0, 0, Random::Range(0.0f, 360.0f)));
    return Fly(creature, target, throwDuration, firstThrowOffsetBezierSystem);
}

}  // namespace saltpaw
