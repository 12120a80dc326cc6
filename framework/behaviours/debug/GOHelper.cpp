/*
 * Logs the object's name when it is enabled, disabled or destroyed, each under a flag of its own.
 * The flags start as false, so nothing is logged by default.
 */
#include "framework/behaviours/debug/GOHelper.h"

#include "engine/app/Log.h"
#include "engine/assets/Fields.h"

namespace saltpaw {

void GOHelper::Describe(Fields& fields) {
    fields("onEnable", onEnable);
    fields("onDisble", onDisble);
    fields("onDestroy", onDestroy);
}

void GOHelper::OnEnable() {
    if (onEnable) Log::Info("{} 활성화 OnEanble", Name());
}

void GOHelper::OnDisable() {
    if (onDisble) Log::Info("{} OnDisable", Name());
}

void GOHelper::OnDestroy() {
    if (onDestroy) Log::Info("{} OnDestroy", Name());
}

}  // namespace saltpaw
