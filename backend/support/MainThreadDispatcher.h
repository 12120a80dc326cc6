#pragma once

#include <functional>
#include <stdexcept>

#include "engine/scene/Component.h"

namespace saltpaw {

class DispatcherNotFound : public std::runtime_error {
public:
    DispatcherNotFound() : std::runtime_error("No main-thread dispatcher was found in the scene.") {}
};

/// The library's way back to the main thread, open for as long as one of these is in the scene. The connector's
/// channel provider adds it.
class MainThreadDispatcher final : public Component {
public:
    /// From any thread. Actions run once and in order, in a later frame. Throws DispatcherNotFound.
    static void Enqueue(std::function<void()> action);

private:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace saltpaw
