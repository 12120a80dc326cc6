/*
 * Keeps the running tweens in one list per app and gives callers handles to them. `Start` adds a
 * state to the list, the settings write straight into it, and once a frame the system advances it
 * and then drops what has ended. A handle reaches its state through `State()`, which yields null
 * as soon as the tween has ended, even if the state is still in the list. Ending a tween therefore
 * just marks it, and the memory goes at the end of `Update`.
 */
#include "engine/tween/Tween.h"

#include "engine/app/App.h"
#include "engine/app/Log.h"
#include "engine/app/Time.h"
#include "engine/tween/TweenState.h"

namespace saltpaw {
namespace {

/// Owns the tweens and advances them in the order of their creation.
class TweenSystem {
public:
    TweenSystem() {
        App::Current().OnPhase(FramePhase::Tweens, {this, &TweenSystem::Update});
        App::Current().OnPhase(FramePhase::Shutdown, {this, &TweenSystem::Shutdown});
    }

    TweenState& Add(std::unique_ptr<TweenState> tween) { return *_tweens.emplace_back(std::move(tween)); }

    /// Tweens that `visit` starts are not visited. One that throws is logged and killed.
    template <class Visit>
    void ForEach(Visit visit) {
        // Walks by index, because a visit may start a tween and so reallocate the vector. The
        // states themselves stay put behind their pointers, and nothing is erased during a walk,
        // so a callback may begin another walk, as `KillAll` does.
        for (std::size_t i = 0, end = _tweens.size(); i < end; ++i) {
            try {
                visit(*_tweens[i]);
            } catch (...) {
                _tweens[i]->Kill();
                Log::Exception(std::current_exception());
            }
        }
    }

private:
    void Update() {
        ForEach([scaled = Time::Delta(), unscaled = Time::UnscaledDelta()](TweenState& tween) {
            const float seconds = tween.isUnscaled ? unscaled : scaled;
            if (!tween.IsActive()) {
                // A tween also counts as inactive when its target or owner has died, without
                // having been killed. Killing it here passes the end on to the parts of a
                // sequence, which would otherwise stay in the list with nothing left to advance
                // them.
                tween.Kill();
            } else if (!tween.IsPart() && seconds > 0) {
                tween.Advance(seconds);
            }
        });
        std::erase_if(_tweens, [](const auto& tween) { return !tween->IsActive(); });
    }

    void Shutdown() {
        ForEach([](TweenState& tween) { tween.Kill(); });
    }

    std::vector<std::unique_ptr<TweenState>> _tweens;
};

}  // namespace

Tween Tween::Start(std::shared_ptr<detail::Motion> motion, float duration) {
    Tween tween;
    tween._state = PerApp<TweenSystem>().Add(std::make_unique<TweenState>(std::move(motion), duration));
    return tween;
}

Tween Tween::Sequence() {
    // Having no motion is what marks a state as a sequence. Its length of 0 grows as parts are
    // added.
    return Start(nullptr, 0);
}

void Tween::KillAll(const Tracked& target) {
    // The handle is copied before the walk, so the comparison never touches the target again.
    PerApp<TweenSystem>().ForEach([handle = target.GetHandle()](TweenState& tween) {
        if (tween.target == handle) tween.Kill();
    });
}

void Tween::CompleteAll(const Tracked& target) {
    PerApp<TweenSystem>().ForEach([handle = target.GetHandle()](TweenState& tween) {
        if (tween.target == handle && !tween.IsPart()) tween.Complete();
    });
}

std::size_t Tween::ActiveCount() {
    std::size_t count = 0;
    PerApp<TweenSystem>().ForEach([&count](TweenState& tween) { count += tween.IsActive() && !tween.IsPart(); });
    return count;
}

TweenState* Tween::State() const {
    TweenState* state = _state;
    // An ended state can remain in the list until the next `Update`, so a live pointer alone does
    // not prove that the tween still runs.
    return state && state->IsActive() ? state : nullptr;
}

Tween Tween::SetEase(Curve ease) const {
    if (TweenState* state = State()) state->ease = std::move(ease);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (TweenState* state = State()) state->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (TweenState* state = State()) {
        // A count of -3 means for ever, and 0 is raised to 1.
        state->loops = count < 0 ? kForever : std::max(count, 1);
        state->loopType = type;
    }
    return *this;
}

Tween Tween::SetUnscaled() const {
    if (TweenState* state = State()) state->isUnscaled = true;
    return *this;
}

Tween Tween::SetTarget(const Tracked& target) const {
    if (TweenState* state = State()) state->target = target.GetHandle();
    return *this;
}

Tween Tween::BindTo(const Tracked& owner) const {
    if (TweenState* state = State()) state->owner = owner.GetHandle();
    return *this;
}

Tween Tween::OnUpdate(Handler<> callback) const {
    if (TweenState* state = State()) state->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Handler<> callback) const {
    if (TweenState* state = State()) state->onComplete = std::move(callback);
    return *this;
}

Tween Tween::Append(Tween part) const {
    if (State() && part.State()) _state->Append(*part._state);
    return *this;
}

Tween Tween::Join(Tween part) const {
    if (State() && part.State()) _state->Join(*part._state);
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    if (TweenState* state = State()) state->AppendInterval(seconds);
    return *this;
}

bool Tween::IsActive() const {
    return State() != nullptr;
}

void Tween::Kill() const {
    if (TweenState* state = State()) state->Kill();
}

void Tween::Complete() const {
    if (TweenState* state = State()) state->Complete();
}

}  // namespace saltpaw
