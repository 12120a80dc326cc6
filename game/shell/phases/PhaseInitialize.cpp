/*
 * Runs the game's start-up in one coroutine: device settings and services, then the resources,
 * then the title with the managers built on those resources, and last the pools and the player.
 * The order matters, since later steps use what earlier ones loaded. When every phase is
 * initialised, PhaseManager enters this one, and it moves straight on to the title phase.
 */
#include "game/shell/phases/PhaseInitialize.h"

#include "engine/app/Screen.h"
#include "engine/app/Time.h"
#include "engine/render/Camera.h"
#include "framework/core/MaxResolutionSystem.h"
#include "framework/services/ads/AdsManager.h"
#include "framework/services/analytics/AdjustManager.h"
#include "framework/services/analytics/AirBridgeManager.h"
#include "framework/services/analytics/PlayTimeManager.h"
#include "framework/services/sound/SoundManager.h"
#include "game/data/DataManager.h"
#include "game/data/NerimarAnalyticsManager.h"
#include "game/data/tables/DatatableManager.h"
#include "game/player/PlayerManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/assets/FactoryManager.h"
#include "game/shell/assets/ResourceManager.h"
#include "game/shell/phases/PhaseDiving.h"
#include "game/shell/phases/PhaseManager.h"
#include "game/shell/phases/PhaseTycoon.h"
#include "game/tutorial/BaseTutorialManager.h"
#include "game/view/UIManager.h"
#include "game/view/flash/MaterialBlockManager.h"
#include "game/view/hud/TitleUI.h"
#include "game/view/world/WorldUIManager.h"

namespace saltpaw {

namespace {

constexpr double kLeastTitleSeconds = 3;

/// A manager that the scene must have.
template <class Manager>
Manager& Required() {
    // Turns a missing manager into an error that names its type, in place of a null dereference
    // later on.
    Manager* manager = Manager::Instance();
    if (!manager) throw ContentError("the scene has no " + TypeName<Manager>());
    return *manager;
}

}  // namespace

Task<> PhaseInitialize::OnInitAsync() {
    Screen::Current().keepAwake = true;
    Screen::Current().targetFrameRate = 60;
    MaxResolutionSystem::SetMaxResolution(1080, 1920);
    Observe::ObserveManager::Instance().Initialize();
    Required<PlayTimeManager>().Initialize();
    // Taken before the resources load, so the loading time counts towards the three seconds. If
    // the rest of start-up takes 2 seconds, the wait at the end lasts 1; if it takes 4, there is
    // none.
    const double endTime = Time::Now() + kLeastTitleSeconds;

    const Ref<Camera> camera = Required<GameManager>().mainCamera;
    // Stays off while the resources load, and comes back on just before the title is generated.
    if (camera) camera->Object().SetActive(false);
    AdsManager::Instance().Initialize(false);
    AdjustManager::Instance().Initialize();
    AirBridgeManager::Instance().Initialize();
    ResourceManager& resources = ResourceManager::Instance();
    // The sound manager and the cats' pools below read from these containers, so nothing past this
    // point may move above it.
    co_await resources.Initialize();

    if (camera) camera->Object().SetActive(true);
    const Ref<TitleUI> title = Required<UIManager>().GenerateUI<TitleUI>(UIParentType::Popup);
    if (title) title->Show();
    DatatableManager::Instance().Initialize();
    Required<DataManager>().Initialize();
    NerimarAnalyticsManager::Instance();
    // Filters its groups by their recorded state straight away, so the save has to be loaded by
    // then.
    Required<BaseTutorialManager>().Initialize();
    Required<SoundManager>().Initialize({.bgm = resources.Bgm.GetAllItems(),
                                         .sfx = resources.Sfx.GetAllItems(),
                                         .camera = camera ? &camera->GetTransform() : nullptr});
    Required<WorldUIManager>().Initialize();
    Required<MaterialBlockManager>().AllocateBlock();
    co_await Required<FactoryManager>().Initialize();

    // Can be asked only once the pools are filled. Without this check a missing map would surface
    // later, as a phase entered with a null map.
    for (const std::string map : {PhaseTycoon::kMapKey, PhaseDiving::kMapKey}) {
        if (!Pools().Map.HasFactory(map)) throw ContentError("the template " + map + " is missing");
    }
    Required<PlayerManager>().Initialize();
    LoadData();
    // Returns at once when start-up has already outlasted the end time.
    co_await WaitUntil([endTime] { return Time::Now() >= endTime; });
    if (title) title->Close();
}

void PhaseInitialize::LoadData() {
    Player().LoadData();
}

void PhaseInitialize::OnEnter(EPhaseType /*prevPhaseType*/) {
    // A nested switch: PhaseManager is still inside its own ChangePhase call, which has already
    // made this phase the current one.
    PhaseManager::Instance()->ChangePhase(EPhaseType::Title);
}

}  // namespace saltpaw
