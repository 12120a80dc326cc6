#include "framework/ui/popups/PopupManager.h"

#include "framework/core/Singleton.h"

namespace saltpaw {
namespace {

struct Cached {
    Ref<PopupManager> _instance;
};

}  // namespace

PopupManager& PopupManager::Instance() {
    Ref<PopupManager>& instance = PerApp<Cached>()._instance;
    if (!instance) instance = FindOrMakeKept<PopupManager>("PopupManager");
    return *instance;
}

}  // namespace saltpaw
