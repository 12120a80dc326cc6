#pragma once

#include "engine/scene/SceneObject.h"

namespace saltpaw {

/// Starts the framework's services with no game around them. The scene "SampleScene" carries it.
class SampleScene final : public Component {
private:
    void OnStart() override;

    /// Where an app would reach its game server.
    static Task<> ConnectGameServer() { co_return; }
};

/// Makes the button on its object open the sample popup.
class PopupSampleOpener final : public Component {
private:
    void OnCreate() override;
};

}  // namespace saltpaw
