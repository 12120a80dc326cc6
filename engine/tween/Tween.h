#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/BlockPool.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Curve.h"
#include "engine/tasks/Wait.h"
#include "engine/tween/Motion.h"

namespace saltpaw {

class Transform;
class TweenState;

enum class LoopType { Restart, Yoyo };

/// A handle to a value that changes over time. The static functions start one; the settings follow in a chain:
///
///     _popIn = Tween::Scale(*sign, Vec3(1), 0.25f).SetEase(Ease::OutBack).OnComplete({this, &Stall::Open});
///     co_await Tween::Move(GetTransform(), dock, 2).Finished(token);
///
/// - It reads its start value when it starts, after any delay, and eases out quadratically unless told otherwise.
/// - It runs on game time, goes on while its target is switched off, and dies with its target or what it is bound to.
/// - Any callback may kill, complete or start any tween.
/// - A handle to a finished tween is inert, like `Tween{}`: `_popIn.Kill()` needs no test before it.
/// - Once warm, nothing here allocates, whatever the callbacks capture.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    static Tween Move(Transform& target, Vec3 to, float duration);
    static Tween MoveY(Transform& target, float to, float duration);
    static Tween LocalMove(Transform& target, Vec3 to, float duration);
    static Tween LocalMoveX(Transform& target, float to, float duration);
    static Tween LocalMoveY(Transform& target, float to, float duration);
    static Tween Scale(Transform& target, Vec3 to, float duration);
    /// To Euler angles, each the shorter way round.
    static Tween Rotate(Transform& target, Vec3 degrees, float duration);
    static Tween LocalRotate(Transform& target, Vec3 degrees, float duration);

    /// Swings out by `punch` and settles where it started, in about `vibrato` swings a second. `elasticity`, limited to
    /// 0 to 1, is how far it swings to the other side.
    static Tween PunchScale(Transform& target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(Transform& target, Vec3 degrees, float duration, int vibrato = 10, float elasticity = 1);
    /// Jolts the local position `vibrato` times a second, ever less, and ends where it started. Each jolt goes back the
    /// other way, give or take `randomness` degrees. It leaves the game's random source alone. When something else
    /// places the target meanwhile, the shaking goes on around the new place.
    static Tween ShakePosition(Transform& target, float duration, float strength = 1, int vibrato = 10,
                               float randomness = 90);

    /// Any property (a number, an integer, a vector, a colour) of any component, which becomes the tween's target:
    ///
    ///     Tween::Property(*group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0, 0.3f);
    template <class Target, class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get, Target&>>>
    static Tween Property(Target& target, Get get, Set set, std::type_identity_t<T> to, float duration) {
        return To([&target, get] { return std::invoke(get, target); },
                  [&target, set](const T& value) { std::invoke(set, target, value); }, to, duration)
            .SetTarget(target);
    }

    /// From what `get()` gives at the start, through `set(value)`. Give it a target or bind it, unless what the two
    /// capture outlives it.
    template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get&>>>
    static Tween To(Get get, Set set, std::type_identity_t<T> to, float duration) {
        auto show = [set = std::move(set), to](const T& from, float progress) mutable {
            set(detail::Between(from, to, progress));
        };
        return Drive(std::move(get), std::move(show), duration);
    }

    /// The same from a given value.
    template <class T, class Set>
    static Tween Value(T from, std::type_identity_t<T> to, float duration, Set set) {
        return To([from] { return from; }, std::move(set), to, duration);
    }

    /// An empty sequence, for `Append` and `Join`. It has no ease of its own, and its loops always restart.
    static Tween Sequence();

    /// Every tween with that target, such as a transform; those inside sequences are killed, but never completed.
    static void KillAll(const Tracked& target);
    static void CompleteAll(const Tracked& target);
    /// How many are alive, for finding leaks. A sequence counts as one.
    static std::size_t ActiveCount();

    /// Takes an `Ease` too.
    Tween SetEase(Curve ease) const;
    /// Before the first loop only.
    Tween SetDelay(float seconds) const;
    /// `count` runs in all, or `kForever`. A yoyo's way back is a run of its own.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Plays at the same pace whatever the time scale.
    Tween SetUnscaled() const;
    /// What `KillAll` and `CompleteAll` know it by, and what it dies with.
    Tween SetTarget(const Tracked& target) const;
    /// One more thing to die with: a scene object or a component.
    Tween BindTo(const Tracked& owner) const;
    /// After every step. Replaces an earlier callback, as does `OnComplete`.
    Tween OnUpdate(Handler<> callback) const;
    /// After the last step, when the handle is inert already. Not after a `Kill`.
    Tween OnComplete(Handler<> callback) const;

    /// For a sequence: plays `part` after all that it holds so far. The part keeps its ease, delay, loops and
    /// callbacks, and runs on the sequence's clock. Set those first: its length is read here.
    Tween Append(Tween part) const;
    /// Plays `part` together with what was appended last.
    Tween Join(Tween part) const;
    Tween AppendInterval(float seconds) const;

    /// From its creation until it is completed or killed, also during its delay.
    bool IsActive() const;
    /// Leaves the value where it is.
    void Kill() const;
    /// Jumps to the end and runs the callbacks. A tween that loops for ever has no end, and goes on.
    void Complete() const;

    /// To `co_await`: over when the tween is completed or killed. Cancelling ends the waiting, and not the tween.
    auto Finished(CancellationToken token = {}) const {
        return WaitUntil([tween = *this] { return !tween.IsActive(); }, std::move(token));
    }

private:
    template <class Read, class Write>
    static Tween Drive(Read read, Write write, float duration) {
        return Start(BlockPool::MakeShared<detail::MotionFrom<Read, Write>>(std::move(read), std::move(write)),
                     duration);
    }

    static Tween Start(std::shared_ptr<detail::Motion> motion, float duration);
    /// Null once it has ended.
    TweenState* State() const;

    Ref<TweenState> _state;
};

}  // namespace saltpaw
