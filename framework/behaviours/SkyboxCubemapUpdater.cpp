/*
 * Adds a probe to the manager's object and starts a routine on the manager, which updates the
 * lighting, renders the probe and later hands its texture to the environment.
 */
#include "framework/behaviours/SkyboxCubemapUpdater.h"

#include "engine/render/ReflectionProbe.h"
#include "engine/tasks/Routine.h"

namespace saltpaw::SkyboxCubemapUpdater {
namespace {

Routine Bake(Ref<ReflectionProbe> baker) {
    Environment::Current().UpdateLighting();
    baker->Render();
    co_await EndOfFrame();
    Environment::Current().customReflection = baker->Texture();
}

}  // namespace

void UpdateSkyboxCubemapTexture(Component& manager) {
    ReflectionProbe& baker = manager.Object().AddComponent<ReflectionProbe>();
    // The mode changes at once, but `customReflection` follows only when `Bake` resumes at the end
    // of the frame.
    Environment::Current().reflectionMode = ReflectionMode::Custom;
    manager.StartRoutine(Bake(baker));
}

}  // namespace saltpaw::SkyboxCubemapUpdater
