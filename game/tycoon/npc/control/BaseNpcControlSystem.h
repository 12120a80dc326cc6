#pragma once

#include <concepts>
#include <vector>

#include "engine/app/Time.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "framework/data/CommonConfigContainer.h"
#include "game/shell/AllString.h"

namespace saltpaw {

class TycoonMapController;

template <class Data>
concept INpcControlSystemData = std::same_as<decltype(Data::MapController), Ref<TycoonMapController>>;

struct BaseNpcControlSystemData {
    /// Somewhere within a unit of `SpawnPosition`, so that no two cats share a spot.
    Vec3 DrawHome() const;

    Ref<TycoonMapController> MapController;
    Vec3 SpawnPosition;
};

/// The hired cats of one role: which of them are free for work, and when each gets sleepy. A sleepy cat goes to sleep
/// when it finishes a job, never in the middle of one or while it is idle, and gets no work until it has been woken.
template <class T, INpcControlSystemData T2>
class BaseNpcControlSystem {
public:
    virtual ~BaseNpcControlSystem() = default;

    void Initialize(T2 systemData) {
        data = std::move(systemData);
        sleepCooldown = CommonConfigContainer<float>::GetValue(AllString::NpcSleepCooldown);
    }

    /// Hires one cat, which stands idle until work is handed out.
    void AddNpc() {
        T* npc = GetNpc();
        if (!npc) return;
        InitializeNpc(*npc);
        allNpcs.push_back(npc);
        StartShift(*npc);
    }

    void OnCompleteWork(T& npc) {
        const double* sleepableTime = npcSleepableTimes.Find(&npc);
        if (sleepableTime && Time::Now() >= *sleepableTime) {
            npc.GotoSleep();
        } else {
            idleNpcs.push_back(npc);
        }
    }

    void OnAwakeFromSleep(T& npc) { StartShift(npc); }

    void OnLeaveTycoon() {
        for (T* npc : allNpcs) {
            if (npc) npc->Restore();
        }
        allNpcs.clear();
        idleNpcs.clear();
    }

protected:
    /// From the role's pool; null when it has none.
    virtual T* GetNpc() = 0;
    virtual void InitializeNpc(T& npc) = 0;

    /// Takes the cat that became free last off the list; null when all are busy.
    T* PopIdleNpc() {
        if (idleNpcs.empty()) return nullptr;
        T* npc = idleNpcs.back();
        idleNpcs.pop_back();
        return npc;
    }

    T2 data;
    std::vector<Ref<T>> idleNpcs;  ///< In the order they became free.
    std::vector<Ref<T>> allNpcs;   ///< In the order they were hired.

private:
    void StartShift(T& npc) {
        npcSleepableTimes[&npc] = Time::Now() + sleepCooldown;
        idleNpcs.push_back(npc);
    }

    float sleepCooldown = 0;
    OrderedMap<const T*, double> npcSleepableTimes;
};

}  // namespace saltpaw
