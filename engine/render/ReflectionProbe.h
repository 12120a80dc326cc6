#pragma once

#include <optional>

#include "engine/app/PerApp.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace saltpaw {

enum class ReflectionMode { Sky, Custom };

/// What surrounds the scene. The sky of a flat world is one colour, the main camera's background, and so is any capture
/// of it. No sprite is shiny, so drawing does not read this.
struct Environment {
    static Environment& Current() { return PerApp<Environment>(); }

    void UpdateLighting() { sky = Camera::Main() ? Camera::Main()->background : Color{}; }

    Color sky;
    ReflectionMode reflectionMode = ReflectionMode::Sky;
    std::optional<Color> customReflection;
};

/// Captures the sky alone, on request and in one go.
class ReflectionProbe final : public Component {
public:
    void Render() { _texture = Environment::Current().sky; }
    /// None until it has been rendered.
    const std::optional<Color>& Texture() const { return _texture; }

private:
    std::optional<Color> _texture;
};

}  // namespace saltpaw
