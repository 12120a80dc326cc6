/*
 * Tells real scene objects from hidden ones, and logs why a scene singleton is null: the app is
 * quitting, or the search found none.
 */
#include "framework/core/Singleton.h"

#include "engine/app/Log.h"

namespace saltpaw {

bool IsRegularSceneObject(const SceneObject& object) {
    const int flags = object.GetHideFlags();
    // An object whose scene has no name fails, whatever its flags.
    return !object.GetScene().name.empty() && flags != HideFlags::kHiddenInHierarchy &&
           flags != HideFlags::kNotEditable && flags != HideFlags::kHiddenAndNeverSaved;
}

void detail::ReportSingletonGone(const std::type_info& type) {
    Log::Warning("[Singleton] Instance '{}' already destroyed. Returning null.", FullTypeName(type));
}

void detail::ReportSingletonMissing(const std::type_info& type) {
    Log::Error("{} 싱글턴 클래스 없음", FullTypeName(type));
}

}  // namespace saltpaw
