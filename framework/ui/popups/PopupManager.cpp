#include "framework/ui/popups/PopupManager.h"

#include "engine/scene/World.h"

namespace saltpaw {
namespace {

struct Cached {
    Ref<PopupManager> _instance;
};

}  // namespace

PopupManager& PopupManager::Instance() {
    Ref<PopupManager>& instance = PerApp<Cached>()._instance;
    if (!instance) {
        instance = World::Current().FindFirst<PopupManager>();
        if (!instance) instance = SceneObject::Create("PopupManager").AddComponent<PopupManager>();
        World::Current().KeepAcrossScenes(instance->Object());
    }
    return *instance;
}

}  // namespace saltpaw
