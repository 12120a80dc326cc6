/*
 * Steers the cat through one dive by repeatedly choosing a single short action: retreat, gather,
 * chase or move on. Dive fixes the target depth at the start from gear levels and _caution, then
 * loops until the diving phase ends, and adjusts _caution for the next dive. Each helper returns
 * whether it found something to do, and that decides whether the next choice is tried. Depths are
 * positive here, while the world's y falls below zero.
 */
#include "tools/playtest/players/Diver.h"

#include "engine/app/Random.h"
#include "game/diving/creatures/EnemyController.h"
#include "game/diving/pickups/GatheringObject.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerManager.h"
#include "tools/playtest/players/Glance.h"
#include "tools/playtest/players/Hands.h"

namespace saltpaw {

namespace {

using Glance::CatPosition;
using Glance::DistanceTo;
using Glance::Nearest;
using Glance::PlaceOf;

constexpr float kShallows = 8;
constexpr float kFloor = 145;
constexpr float kMetresPerLevel = 20;
constexpr float kBandHeight = 12;  ///< How far above its depth the diver starts to work.
constexpr float kSight = 9;
constexpr float kShootingRange = 4;
constexpr float kBitingRange = 3;
constexpr int kPlenty = 12;

// The weakest of the three stats decides: levels 3, 5 and 2 allow 40 metres. From level 8 on,
// kFloor caps the result.
float DepthThatGearAllows() {
    const int level = std::min({Glance::LevelOf(StatusType::AttackPower), Glance::LevelOf(StatusType::MaxHp),
                                Glance::LevelOf(StatusType::OxygenTankDuration)});
    return std::min(kMetresPerLevel * static_cast<float>(level), kFloor);
}

}  // namespace

void Diver::Dive(bool staysShallow) {
    const float depth = staysShallow ? kShallows : std::max(DepthThatGearAllows() - _caution, kShallows);
    const float lane = _whim.Range(-4.0f, 4.0f);
    bool wasKnockedOut = false;
    while (Glance::IsDiving()) {
        // Latches: a single look at which the cat is not hitable marks the whole dive.
        wasKnockedOut |= !Player().Controller()->IsHitable();
        if (KeepClearOfTeeth()) continue;
        // With a depth of 40 the cat keeps sinking until 28, and on the way takes only what lies
        // within 4.5. In the band it tries near things, then prey, then things farther off, and
        // wanders if all fail.
        if (-CatPosition().y < depth - kBandHeight) {
            if (!Gather(kSight / 2)) _hands.GoTo({lane, -depth}, {}, 0.4);
        } else if (!Gather(kSight / 2) && !Chase() && !Gather(kSight)) {
            _hands.GoTo({_whim.Range(-9.0f, 9.0f), _whim.Range(-10.0f, 10.0f) - depth}, {}, 1.5);
        }
    }
    // One bad dive raises 0 to 15, and two good ones bring it back through 7 to 0.
    _caution = std::max(_caution + (wasKnockedOut ? 15 : -8), 0.0f);
}

// The harpoon fires by itself, so backing away is how the cat fights.
bool Diver::KeepClearOfTeeth() {
    // A creature counts as a threat if fifteen times its attack exceeds the cat's full health:
    // with 150 health, an attack of 10 does not, but 11 does.
    const auto* biter = Nearest<EnemyController>([](const EnemyController& creature) {
        return DistanceTo(creature) < kBitingRange && creature.IsHitable() &&
               creature.GetStatus(StatusType::AttackPower) * 15 > static_cast<float>(Player().Controller()->MaxHp());
    });
    if (biter) _hands.GoTo(CatPosition() + Normalized(CatPosition() - PlaceOf(*biter)) * 2.0f, {}, 0.3);
    return biter != nullptr;
}

// Ignores items of which twelve or more are in stock. True means that a target was found, even if
// the cat did not reach it.
bool Diver::Gather(float reach) {
    const auto* find = Nearest<GatheringObject>([=](const GatheringObject& thing) {
        return DistanceTo(thing) < reach && Glance::StockOf(thing.ItemDropId()) < kPlenty;
    });
    if (!find) return false;
    if (_hands.GoTo(PlaceOf(*find) + Vec2(0, 0.6f), {}, 3)) _hands.WaitUntil([=] { return !find->IsLive(); }, 1.6);
    return true;
}

bool Diver::Chase() {
    const auto* prey = Nearest<EnemyController>(
        [](const EnemyController& creature) { return DistanceTo(creature) < kSight && creature.IsHitable(); });
    if (!prey) return false;
    // The condition ends the approach within shooting range, since the harpoon needs no contact.
    _hands.GoTo(PlaceOf(*prey), [=] { return DistanceTo(*prey) < kShootingRange; }, 1);
    _hands.Wait(0.2);
    return true;
}

}  // namespace saltpaw
