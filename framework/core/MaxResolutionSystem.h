#pragma once

namespace saltpaw::MaxResolutionSystem {

/// Sets the smallest resolution that has the screen's own proportions and covers the target, and logs the change as a
/// warning.
void SetMaxResolution(float targetWidth, float targetHeight);

}  // namespace saltpaw::MaxResolutionSystem
