/*
 * Works out what a tween or sequence shows at a given moment. `Advance` and `Complete` both go
 * through `Seek`, which turns a time since creation into a loop and a place within it, then shows
 * that through the motion or passes it on to the parts. Parts get their time from the sequence and
 * keep no clock of their own. Since setters and callbacks may end the tween, `Seek` asks
 * `IsActive` again after running them.
 */
#include "engine/tween/TweenState.h"

#include <limits>
#include <ranges>

#include "engine/app/Log.h"

namespace saltpaw {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr double kSlack = 1e-5;  // Seconds; thirty frames of a sixtieth must make half a second.

// An empty handle means that none was set, which must not end the tween.
bool IsGone(Handle handle) {
    return handle != Handle{} && !handle.IsAlive();
}

}  // namespace

TweenState::TweenState(std::shared_ptr<detail::Motion> motion, float duration)
    : _motion(std::move(motion)), _length(duration > 0 ? duration : 0) {}

bool TweenState::IsActive() const {
    return !_isKilled && !IsGone(target) && !IsGone(owner);
}

double TweenState::TotalLength() const {
    return loops == Tween::kForever ? kNever : delay + _length * loops;
}

void TweenState::Advance(float seconds) {
    _elapsed += seconds;
    Seek(_elapsed);
}

void TweenState::Complete() {
    if (TotalLength() != kNever) Seek(TotalLength());
}

void TweenState::Kill() {
    _isKilled = true;
    for (const Part& part : _parts) {
        if (part.state) part.state->Kill();
    }
}

void TweenState::Seek(double time) {
    // For a part whose turn has not come, `time` is negative and it stops here, so its start value
    // is read only when it begins.
    if (_isFinished || !IsActive() || time + kSlack < delay) return;
    if (!std::exchange(_hasBegun, true) && _motion) _motion->Begin();

    const bool isEnd = time + kSlack >= TotalLength();
    // The end is the full length of the last loop, not the start of one more. With 3 loops of 2
    // seconds, 6 seconds give loop 2 at 2, while 3.5 give loop 1 at 1.5, which a yoyo shows as
    // 0.5.
    double loop = loops - 1;
    double within = _length;
    if (!isEnd && _length > 0) {
        const double played = std::max(time - delay, 0.0);
        loop = std::floor(played / _length);
        // A sequence with an endless part has an infinite length, and 0 times infinity would not
        // be a number.
        within = loop > 0 ? played - loop * _length : played;
    }
    if (std::exchange(_loop, loop) != loop && !_motion) {
        // Parts that were still short of their end finish first, with their callbacks, before they
        // are rewound. A step that jumps over several loops does this once.
        ShowWithinLoop(_length);
        RewindParts();
    }
    const bool isWayBack = _motion && loopType == LoopType::Yoyo && std::fmod(loop, 2) == 1;

    // Marked first, so that a callback of the last step that completes it does not run that step again.
    _isFinished = isEnd;
    ShowWithinLoop(isWayBack ? _length - within : within);
    // Calls a copy, because the callback may replace `onUpdate` while it runs.
    if (IsActive()) Log::Guarded(Handler<>(onUpdate));
    if (isEnd && IsActive()) Finish();
}

void TweenState::ShowWithinLoop(double time) {
    if (_motion) return _motion->Show(ease.Evaluate(_length > 0 ? static_cast<float>(time / _length) : 1));
    // Index and copy hold up when a callback appends a part and the vector reallocates.
    for (std::size_t i = 0; i < _parts.size() && IsActive(); ++i) {
        if (const Part part = _parts[i]; part.state) part.state->Seek(time - part.start);
    }
}

void TweenState::Finish() {
    if (!_isPart) Kill();
    Log::Guarded(Handler<>(onComplete));
}

void TweenState::RewindParts() {
    // Backwards, so that the earliest part writes last. After moves from 0 to 5 and 5 to 8, the
    // target is put at 5 and then at 0.
    for (const Part& part : _parts | std::views::reverse) {
        TweenState* state = part.state;
        if (!state || !state->IsActive() || !state->_hasBegun) continue;
        state->_isFinished = false;
        state->_loop = 0;
        state->RewindParts();
        if (state->_motion) state->_motion->Show(state->ease.Evaluate(0));
    }
}

void TweenState::Append(TweenState& part) {
    // With 2 seconds held, a part of 3 starts at 2 and makes the length 5. A `Join` of 1 second
    // then also starts at 2, and the length stays 5.
    _lastAppended = _length;
    Join(part);
}

void TweenState::Join(TweenState& part) {
    if (_motion || part._isPart || &part == this)
        return Log::Error("a tween can join one sequence, and only a sequence");
    part._isPart = true;
    _parts.push_back({part, _lastAppended});
    _length = std::max(_length, _lastAppended + part.TotalLength());
}

void TweenState::AppendInterval(float seconds) {
    _lastAppended = _length;
    _length += std::max(seconds, 0.0f);
}

}  // namespace saltpaw
