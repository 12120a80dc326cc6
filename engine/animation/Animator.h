#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/math/Rect.h"
#include "engine/scene/SceneObject.h"

namespace saltpaw {

class AnimatedRig;
class LayerPlayer;

/// For the components on an animator's own object that want the events of its clips. Each hears them all.
class AnimationListener {
public:
    virtual void OnAnimationEvent(std::string_view name, std::string_view argument) = 0;

protected:
    ~AnimationListener() = default;
};

/// Plays an `AnimatorController` on its object and those below it.
///
///     Animator: {controller: Cat, cullRadius: 3, speed: 1, unscaledTime: false}
///
/// It notes the pose of the objects when it is created, and writes only what some clip keys. Parameters can be set at
/// any time; one that the controller does not have, or has as another kind, is ignored. Switching it off resets them,
/// and the states: a pooled object starts afresh. Its randomness is not the game's.
class Animator final : public Component {
public:
    static constexpr int ParameterId(std::string_view name) { return AnimatorController::ParameterId(name); }

    Animator();
    ~Animator() override;
    void Describe(Fields& fields) override;

    void SetFloat(int id, float value) { Set(id, Kind::Float, value); }
    void SetInteger(int id, int value) { Set(id, Kind::Int, static_cast<float>(value)); }
    void SetBool(int id, bool value) { Set(id, Kind::Bool, value ? 1 : 0); }
    /// It stays set until a transition takes it.
    void SetTrigger(int id) { Set(id, Kind::Trigger, 1); }
    void ResetTrigger(int id) { Set(id, Kind::Trigger, 0); }

    float GetFloat(int id) const;
    /// Also of a trigger.
    bool GetBool(int id) const { return GetFloat(id) != 0; }

    /// Empty before it has been active.
    std::string_view StateName(std::size_t layer = 0) const;

    float speed = 1;
    bool unscaledTime = false;

private:
    friend class AnimatorUpdater;
    using Kind = AnimatorController::ParameterKind;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Set(int id, Kind kind, float value);
    void Advance(float seconds);
    void TellListeners(const AnimationClip::Cue& cue);
    bool IsCulled(const std::optional<Rect>& view) const;
    void Pose();

    const AnimatorController* controller = nullptr;
    /// If above 0: while it is further than this outside the camera's view, states and events go on, but nothing is
    /// posed.
    float cullRadius = 0;

    ActiveList<Animator>::Entry _entry;
    std::vector<float> _values;
    std::vector<LayerPlayer> _layers;
    std::unique_ptr<AnimatedRig> _rig;
    bool _hasNewValues = false;
    bool _isFresh = false;
};

}  // namespace saltpaw
