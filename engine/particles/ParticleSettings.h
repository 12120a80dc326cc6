#pragma once

#include <vector>

#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Math.h"

namespace saltpaw {

class Fields;
class Sprite;

/// A number that is drawn anew each time: `[0.5, 1.2]`, or just `1`.
struct Spread {
    static Spread FromData(const DataNode& node);

    float min = 0;
    float max = 0;
};

/// So many particles at these moments of each run: `12` at its start, or `{0: 12, 0.2: [3, 5]}`.
struct Bursts {
    struct Burst {
        float time = 0;
        Spread count;
    };

    static Bursts FromData(const DataNode& node);

    std::vector<Burst> all;
};

enum class EmitterShape {
    Point,
    Circle,  ///< Anywhere in the ellipse that fills `area`.
    Ring,    ///< On that ellipse; a burst spreads evenly around it.
    Box,     ///< Anywhere in `area`.
};

enum class ParticleSpace {
    Local,  ///< The particles move, turn and scale with the object.
    World,  ///< They are left behind where they were born, at the object's scale.
    View,   ///< They stay on the screen whatever the camera does: it is 20 units high, and the object's local position
            ///< counts from its centre.
};

/// What a `ParticleSystem` emits. Lengths are in units, times in seconds and angles in degrees; 90 is up.
struct ParticleSettings {
    void Describe(Fields& fields);

    // When.
    float delay = 0;
    float duration = 1;  ///< Of one run.
    bool loop = false;
    bool prewarm = false;   ///< Starts as if it had been playing for a particle's whole life.
    float rate = 0;         ///< Particles a second.
    float ratePerUnit = 0;  ///< Particles for each unit that the object travels.
    Bursts burst;
    int maxParticles = 128;

    // Where, and which way.
    ParticleSpace space = ParticleSpace::Local;
    EmitterShape shape = EmitterShape::Point;
    Vec2 area{1, 1};
    float direction = 90;
    float cone = 360;      ///< The full width of the fan around the direction.
    bool outward = false;  ///< The direction is away from the centre instead, and the fan is 0 unless `cone` is given.
    Spread speed;

    // How they move.
    Spread life{1, 1};
    Vec2 gravity;
    float drag = 0;  ///< The share of its speed that a particle loses in a second, roughly.
    Spread angle;
    Spread spin;
    bool faceVelocity = false;  ///< The sprite's x points along its way, plus its angle.
    float wobble = 0;           ///< How far it sways to the sides,
    float wobbleRate = 1;       ///< and how often a second.

    // How they look.
    std::vector<const Sprite*> sprites;  ///< One is drawn for each particle. `sprite: Key` is short for a list of one.
    std::vector<Color> colors;           ///< Likewise, with `color`.
    Spread size{1, 1};                   ///< 1 is the sprite's own size; without a sprite, a square of one unit.
    Vec2 stretch{1, 1};
    Curve sizeOverLife = Curve::Constant(1);
    Curve alphaOverLife = Curve::Constant(1);
    Gradient colorOverLife;
    bool additive = false;
};

}  // namespace saltpaw
