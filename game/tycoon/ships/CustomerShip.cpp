/*
 * Carries one customer from the spawn point to the dock, sets it ashore and sails away, as one
 * coroutine that OnSpawn starts. Each leg starts a tween and then waits for as long as that tween
 * should last. The tween handle is shared by the sailing and the hop, which works because they
 * follow one another. StopTask breaks the run off and gives back the customer, the effects and the
 * ship.
 */
#include "game/tycoon/ships/CustomerShip.h"

#include "engine/assets/Fields.h"
#include "framework/services/sound/SoundManager.h"
#include "game/shell/AllString.h"
#include "game/tycoon/npc/customer/NpcCustomer.h"
#include "game/tycoon/structures/order/StructureOrderTableController.h"
#include "game/view/Effects.h"

namespace saltpaw {
namespace {

constexpr float kHopSeconds = 0.5f;

}  // namespace

void CustomerShip::Describe(Fields& fields) {
    RecycleObject::Describe(fields);
    fields("jumpHeight", jumpHeight);
    fields("jumpEase", jumpEase);
    fields("point", point);
    fields("model", model);
    fields("sfxMeowDistance", sfxMeowDistance);
}

void CustomerShip::OnSpawn(NpcCustomer& customer, const CustomerShipData& shipData,
                           Handler<CustomerShip&> onCompleteExit) {
    _customer = &customer;
    _shipData = shipData;
    _onCompleteExit = std::move(onCompleteExit);
    ShipTask(_tokenSource.Restart()).Forget();
}

Task<> CustomerShip::ShipTask(CancellationToken token) {
    // A movement left from an earlier trip would pull the ship away from its spawn point.
    _tweenHandle.Kill();
    GetTransform().SetPosition(_shipData.SpawnPoint);
    co_await NextFrame(token);

    Board(*_customer);
    _fxWaveMove = PlayEffect(AllString::FX_BoatMoveWave, model->Position(), model);
    co_await Delay(Sail(_shipData.SpawnPoint, _shipData.DockPoint), token);

    HopAshore(*_customer);
    SoundManager::Instance()->PlaySFX(AllString::Sfx_Meow_1, _shipData.DockPoint, sfxMeowDistance, true, false);
    _fxWaveStop = PlayEffect(AllString::FX_WaveStopSmall, model->Position(), model);
    SoundManager::Instance()->PlaySFX(AllString::Sfx_BoatStop, true, false);
    // The wait and the hop have the same length but need not end in the same frame, so the hop is
    // completed by hand afterwards.
    co_await Delay(kHopSeconds, token);

    _tweenHandle.Complete();  // Both feet on the pier, before it starts to walk.
    _fxWaveStop.Restore();
    _shipData.OrderTableController->OnArrivedCustomerDock(*_customer);
    co_await Delay(Sail(_shipData.DockPoint, _shipData.ExitPoint), token);

    // Puts the ship at the end of its course before the owner hears of it. The owner is told
    // before Restore gives the ship back.
    Tween::CompleteAll(GetTransform());
    _onCompleteExit(*this);
    Restore();
}

void CustomerShip::Board(NpcCustomer& customer) {
    Transform& passenger = customer.GetTransform();
    // The parent comes first, so that the zero position and rotation below are measured from the
    // boarding point.
    passenger.SetParent(point);
    passenger.SetLocalPosition({});
    passenger.SetLocalRotation({});
    customer.UpdateSpriteDirection(GetTransform().LocalToWorld().x);
}

float CustomerShip::Sail(Vec3 from, Vec3 to) {
    // A distance of 12 at a MoveSpeed of 4 takes 3 seconds, which the caller waits out. MoveSpeed
    // has to be above 0.
    const float seconds = Distance(from, to) / _shipData.MoveSpeed;
    _tweenHandle = Tween::Move(GetTransform(), to, seconds);
    return seconds;
}

void CustomerShip::HopAshore(NpcCustomer& customer) {
    Transform& passenger = customer.GetTransform();
    // Released before the ship leaves, or the customer would be carried off with it.
    passenger.SetParent(nullptr);
    passenger.SetRotation({});  // It has been rocking with the boat.
    // The customer itself moves to the pier while only its model is raised, so the jump does not
    // disturb the path along the ground.
    _tweenHandle = Tween::Sequence()
                       .Append(Tween::Move(passenger, _shipData.CustomerArrivedPoint, kHopSeconds))
                       .Join(Tween::LocalMoveY(customer.Model(), jumpHeight, kHopSeconds).SetEase(jumpEase));
}

void CustomerShip::StopTask() {
    // Cancelled first, so that ShipTask does not go on to start tweens or effects on a ship that
    // has been given back.
    _tokenSource.Cancel();
    _tweenHandle.Kill();
    _customer.Restore();
    _fxWaveStop.Restore();
    _fxWaveMove.Restore();
    Restore();
}

}  // namespace saltpaw
