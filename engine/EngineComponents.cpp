/*
 * Registers the engine's component types with a registry, one call for each group of related
 * types, and leaves the UI types to a function of their own.
 */
#include "engine/EngineComponents.h"

#include "engine/animation/Animator.h"
#include "engine/animation/PopIn.h"
#include "engine/animation/Sway.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavShape.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/text/WorldText.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UiSystem.h"

namespace saltpaw {

// A new engine component has to join one of these lists, or this function won't make it known to
// the registry.
void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Add<Camera, SortingGroup, SpriteRenderer, WorldText>();
    registry.Add<Animator, ParticleSystem, PopIn, Sway>();
    registry.Add<Body2D, BoxCollider2D, CircleCollider2D, BoxCollider, SphereCollider>();
    registry.Add<NavAgent, NavArea, NavObstacle, NavSurface>();
    RegisterUiComponents(registry);
}

}  // namespace saltpaw
