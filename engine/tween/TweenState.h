#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace saltpaw {

/// One running tween or sequence: what a `Tween` handle points at. `TweenSystem` owns it, and frees it only between
/// its walks, so that callbacks may end whatever they like.
class TweenState final : public Tracked {
public:
    static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) { BlockPool::Free(block, size); }

    /// Without a motion it is a sequence.
    TweenState(std::shared_ptr<detail::Motion> motion, float duration);

    bool IsActive() const;
    bool IsPart() const { return _isPart; }

    void Advance(float seconds);
    void Complete();
    void Kill();

    void Append(TweenState& part);
    void Join(TweenState& part);
    void AppendInterval(float seconds);

    Curve ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool isUnscaled = false;
    Handle target;
    Handle owner;
    Handler<> onUpdate;
    Handler<> onComplete;

private:
    struct Part {
        Ref<TweenState> state;
        double start;
    };

    /// With the delay and all loops; infinite if it never ends.
    double TotalLength() const;
    /// Shows the moment `time` after its creation, and finishes if that is its end.
    void Seek(double time);
    void ShowWithinLoop(double time);
    void Finish();
    /// Readies the parts of a sequence for its next loop.
    void RewindParts();

    std::shared_ptr<detail::Motion> _motion;
    std::vector<Part, BlockPool::Allocator<Part>> _parts;
    double _length;  ///< Of one loop.
    double _lastAppended = 0;
    double _elapsed = 0;
    double _loop = 0;
    bool _isPart = false;
    bool _hasBegun = false;
    bool _isFinished = false;  ///< A finished part lives on, for the next loop of its sequence.
    bool _isKilled = false;
};

}  // namespace saltpaw
