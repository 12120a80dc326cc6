/*
 * Reads the settings of a particle effect from data, accepts short forms for some of them, and
 * checks the values once all are read. The order matters in places: a later field can override
 * what an earlier one has set, and the check on bursts needs the final duration.
 */
#include "engine/particles/ParticleSettings.h"

#include "engine/math/Keys.h"
#include "engine/render/Sprite.h"

namespace saltpaw {
namespace {

// Lets one list be given under either key. The single form is read second and cuts the list to one
// entry, so it wins if both are present.
template <class T>
void DescribeChoice(Fields& fields, std::string_view one, std::string_view many, std::vector<T>& choices) {
    fields(many, choices);
    if (const DataNode* only = fields.Take(one)) {
        choices.resize(1);
        Fields::Read(*only, choices.front());
    }
}

}  // namespace

// Sorts the ends, so [5, 2] becomes 2 to 5 and `min` is never above `max`.
Spread Spread::FromData(const DataNode& node) {
    Vec2 ends;
    Fields::Read(node, ends);
    return {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

// A map holds bursts by key; anything else is the amount of a single burst at time 0.
Bursts Bursts::FromData(const DataNode& node) {
    if (node.IsMap()) return {ReadKeysAs<Burst>(node)};
    return {{{0, Spread::FromData(node)}}};
}

void ParticleSettings::Describe(Fields& fields) {
    fields("delay", delay);
    fields("duration", duration);
    fields("loop", loop);
    fields("prewarm", prewarm);
    fields("rate", rate);
    fields("ratePerUnit", ratePerUnit);
    fields("burst", burst);
    fields("maxParticles", maxParticles);

    fields("space", space);
    fields("shape", shape);
    fields("area", area);
    fields("direction", direction);
    fields("outward", outward);
    // Switching `outward` on in the data closes the cone. This comes before `cone` is read, so a
    // cone given alongside still applies.
    if (outward && fields.Take("outward")) cone = 0;
    fields("cone", cone);
    fields("speed", speed);

    fields("life", life);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("angle", angle);
    fields("spin", spin);
    fields("faceVelocity", faceVelocity);
    fields("wobble", wobble);
    fields("wobbleRate", wobbleRate);

    DescribeChoice(fields, "sprite", "sprites", sprites);
    DescribeChoice(fields, "color", "colors", colors);
    fields("size", size);
    fields("stretch", stretch);
    fields("sizeOverLife", sizeOverLife);
    fields("alphaOverLife", alphaOverLife);
    fields("colorOverLife", colorOverLife);
    fields("additive", additive);

    fields.Check(duration >= 0.01f, "duration", "must be at least 0.01");
    fields.Check(life.min > 0, "life", "must be above 0");
    fields.Check(maxParticles >= 0, "maxParticles", "must not be negative");
    fields.Check(rate >= 0 && ratePerUnit >= 0, "rate", "must not be negative");
    // Looks only at the first and last burst, which relies on the list being in order of time. The
    // end is exclusive: with a duration of 2, a burst at 1.9 passes and one at 2 does not.
    fields.Check(burst.all.empty() || (burst.all.front().time >= 0 && burst.all.back().time < duration), "burst",
                 "must come within the duration");
}

}  // namespace saltpaw
