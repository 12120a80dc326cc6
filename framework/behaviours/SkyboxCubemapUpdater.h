#pragma once

namespace saltpaw {

class Component;

namespace SkyboxCubemapUpdater {

/// Captures the sky with a new probe on the manager's object, and makes that the scene's reflection at the end of the
/// frame.
void UpdateSkyboxCubemapTexture(Component& manager);

}  // namespace SkyboxCubemapUpdater
}  // namespace saltpaw
