#include "engine/EngineComponents.h"

#include "engine/animation/Sway.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/text/WorldText.h"
#include "engine/scene/ComponentRegistry.h"

namespace saltpaw {

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Add<Camera, SortingGroup, SpriteRenderer, WorldText>();
    registry.Add<Sway>();
}

}  // namespace saltpaw
