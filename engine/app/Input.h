#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/app/PerApp.h"
#include "engine/math/Math.h"

namespace saltpaw {

/// `Cancelled` is a finger that the system took away: it lets go of what it held, and clicks nothing.
enum class TouchPhase { Down, Moved, Up, Cancelled };

struct Touch {
    TouchPhase phase = TouchPhase::Down;
    Vec2 position;  ///< In `Screen` pixels, from the lower left corner.
    int finger = 0;
};

/// All that the player can do: touch the screen and press the back button. The window, a test or the playtest sends
/// it at any time, and the next frame sees it.
class Input {
public:
    static Input& Current() { return PerApp<Input>(); }

    void Send(const Touch& touch) { _sent.push_back(touch); }
    void SendBack() { _backSent = true; }

    /// This frame's touches, in the order they happened.
    std::span<const Touch> Touches() const { return _touches; }
    /// Whether the back button went down in this frame.
    bool BackPressed() const { return _back; }

private:
    friend class App;

    void BeginFrame() {
        _touches.swap(_sent);
        _sent.clear();
        _back = std::exchange(_backSent, false);
    }

    std::vector<Touch> _sent;
    std::vector<Touch> _touches;
    bool _backSent = false;
    bool _back = false;
};

}  // namespace saltpaw
