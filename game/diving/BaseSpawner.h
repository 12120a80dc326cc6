#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "game/diving/InView.h"
#include "game/view/systems/AreaMinMaxCalculateSystem.h"

namespace saltpaw {

/// Keeps a rectangle of the sea filled with pooled objects of one id, while it is on or near the screen.
template <class T>
class BaseSpawner : public Component {
public:
    void Describe(Fields& fields) override {
        fields("spawnId", spawnId);
        fields("initCount", initCount);
        fields("maxCount", maxCount);
        fields("useSpawnDelay", useSpawnDelay);
        fields("spawnDelay", spawnDelay);
        fields("spawnArea", spawnArea);
    }

    /// Starts or restarts it. What it has spawned before stays, and counts against the first fill.
    void Initialize() {
        spawnArea.Initialize();
        const CancellationToken token = _tokenSource.Restart();
        OnInitialize();
        KeepFilled(token).Forget();
    }

    /// Stops it, and gives back all that is still its own.
    void OnLeave() {
        _tokenSource.Cancel();
        for (const Ref<T>& item : spawnedItems) item->Restore();
        spawnedItems.clear();
    }

    int SpawnId() const { return spawnId; }
    const AreaMinMaxCalculateSystem& SpawnArea() const { return spawnArea; }
    int SpawnedCount() const { return static_cast<int>(spawnedItems.size()); }

protected:
    virtual void OnInitialize() {}
    virtual T& GetSpawnObject() = 0;
    virtual void OnSpawn(const AreaMinMaxCalculateSystem& area, T& spawnObject) = 0;

    /// For an object that has been killed or gathered: it makes room, and finds its own way back to the pool.
    void Release(T& item) { std::erase(spawnedItems, &item); }

private:
    static constexpr float kViewMargin = 0.5f;

    Task<> KeepFilled(CancellationToken token) {
        const auto isNearView = [this] { return IsInView(spawnArea.Area()->Position(), kViewMargin); };

        co_await WaitUntil(isNearView, token);
        for (int missing = initCount - SpawnedCount(); missing > 0; --missing) Spawn();

        while (useSpawnDelay) {
            co_await NextFrame(token);
            co_await WaitUntil(isNearView, token);
            if (SpawnedCount() >= maxCount) continue;
            co_await Delay(spawnDelay, token);
            Spawn();
        }
    }

    void Spawn() {
        T& item = GetSpawnObject();
        item.GetTransform().SetParent(&GetTransform());
        item.GetTransform().SetPosition(spawnArea.GetRandomPositionVec3());
        OnSpawn(spawnArea, item);
        spawnedItems.push_back(item);
    }

    int spawnId = 1000;
    int initCount = 5;  ///< Put in at once when the area first comes near the view, whatever `maxCount` says.
    int maxCount = 15;
    bool useSpawnDelay = true;  ///< Whether more follow the first fill, one for each `spawnDelay` seconds.
    float spawnDelay = 1;
    AreaMinMaxCalculateSystem spawnArea;

    CancellationSource _tokenSource;
    std::vector<Ref<T>> spawnedItems;
};

}  // namespace saltpaw
