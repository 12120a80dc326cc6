/*
 * Runs emitters frame by frame: an updater ages and emits for every listed system, and then
 * reports the ones that are done. Play, Stop, Pause and Clear reach a cached family of systems,
 * while Begin, Age, Emit and Spawn work on one system alone. A system stays listed from Begin
 * until Report, and `_time` and `_owed` carry its progress from one frame to the next. Spawn and
 * SpaceToWorld share the handling of spaces: world particles are converted at birth, the others
 * each time they are drawn.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/app/App.h"
#include "engine/app/Log.h"
#include "engine/app/Time.h"
#include "engine/assets/Fields.h"
#include "engine/render/DrawList.h"

namespace saltpaw {
namespace {

constexpr float kViewHeight = 20;
constexpr float kPrewarmStep = 0.1f;
constexpr float kLongestTrail = 3;  // Further than this in one frame is a teleport, which leaves no trail.

Vec2 Heading(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

float DegreesOf(Vec2 way) {
    return std::atan2(way.y, way.x) * kDegreesPerRadian;
}

bool HasRate(const ParticleSettings& settings) {
    return settings.rate > 0 || settings.ratePerUnit > 0;
}

float Pick(RandomSource& random, Spread spread) {
    return random.Range(spread.min, spread.max);
}

template <class T>
T Pick(RandomSource& random, const std::vector<T>& choices) {
    // An empty list gives an empty value, which for sprites is null. The integer Range has to
    // leave out its upper end, since size() is not a valid index.
    return choices.empty() ? T{} : choices[static_cast<std::size_t>(random.Range(0, static_cast<int>(choices.size())))];
}

// The place counts from the emitter's centre, and only a ring uses `turn`: with an area of 2 by 1,
// a turn of 0.25 points to 90 degrees and gives (0, 0.5).
Vec2 PickPlace(RandomSource& random, const ParticleSettings& settings, float turn) {
    const Vec2 half = settings.area / 2.0f;
    switch (settings.shape) {
        case EmitterShape::Point: return {};
        case EmitterShape::Circle: return random.InsideUnitCircle() * half;
        case EmitterShape::Ring: return Heading(360 * turn) * half;
        case EmitterShape::Box: return Vec2{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)} * half;
    }
    return {};
}

}  // namespace

/// Moves the systems that are playing.
class ParticleUpdater {
public:
    ParticleUpdater() { App::Current().OnPhase(FramePhase::Particles, {this, &ParticleUpdater::Update}); }

    ActiveList<ParticleSystem> playing;
    RandomSource seeds;

private:
    void Update() {
        playing.ForEach([scaled = Time::Delta(), unscaled = Time::UnscaledDelta()](ParticleSystem& system) {
            system.Simulate(system.unscaledTime ? unscaled : scaled);
        });
        // This is a pass of its own because a system's end depends on its family, which must have
        // moved and emitted first.
        playing.ForEach([](ParticleSystem& system) { system.ReportIfDone(); });
    }
};

void ParticleSystem::Describe(Fields& fields) {
    Drawable::Describe(fields);
    settings.Describe(fields);
    fields("playOnEnable", playOnEnable);
    fields("emits", emits);
    fields("unscaledTime", unscaledTime);
}

template <class Visit>
void ParticleSystem::ForFamily(Visit visit) {
    // The family is gathered once and kept, so systems that are added below later do not join it.
    // The search starts at the children, so the system enters itself by hand.
    if (_family.empty()) {
        _family.emplace_back(this);
        for (const Transform* child : GetTransform().Children()) {
            child->Object().ForEachInChildren<ParticleSystem>(Search::All,
                                                              [&](auto& below) { _family.emplace_back(below); });
        }
    }
    for (ParticleSystem* member : _family) {
        if (member) visit(*member);
    }
}

void ParticleSystem::Play() {
    ForFamily([](ParticleSystem& member) { member.Begin(); });
}

void ParticleSystem::Stop(StopBehavior behavior) {
    // The pause ends too, because a paused system does not age its particles and so would never
    // finish.
    ForFamily([](ParticleSystem& member) { member._isEmitting = member._isPaused = false; });
    if (behavior == StopBehavior::StopEmittingAndClear) Clear();
}

void ParticleSystem::Pause() {
    // Only a playing system may be marked. Begin would take a stale mark for a pause to end, and
    // the next Play would start nothing.
    ForFamily([](ParticleSystem& member) { member._isPaused = member.IsPlaying(); });
}

void ParticleSystem::Clear() {
    ForFamily([](ParticleSystem& member) { member._particles.clear(); });
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    if (IsPlaying()) Report();
}

void ParticleSystem::Begin() {
    // The exchange comes first so that the pause ends even for a system that is still emitting. A
    // paused system only goes on; it does not start a new run.
    if (std::exchange(_isPaused, false) || _isEmitting) return;
    ParticleUpdater& updater = PerApp<ParticleUpdater>();
    // It is listed before the check below, so a system that emits nothing itself still counts as
    // playing and reports when its family is done.
    updater.playing.Add(_entry, *this);
    _isEmitting = emits && (HasRate(settings) || !settings.burst.all.empty());
    if (!_isEmitting) return;

    // Spawn stops at the same limit, so the vector need not grow during a run while the setting
    // stays as it is.
    _particles.reserve(static_cast<std::size_t>(settings.maxParticles));
    _random = RandomSource(updater.seeds.Next());
    // Otherwise the way from where the last run ended would count as travelled.
    _lastPosition.reset();
    _time = -settings.delay;
    _owed = settings.rate > 0 ? 1 : 0;  // The first particle comes at once.
    // A longest life of 1.25 seconds gives 12 steps. They advance `_time` like normal frames, so
    // they use up any delay first.
    const int warmSteps = settings.prewarm ? static_cast<int>(settings.life.max / kPrewarmStep) : 0;
    for (int step = 0; step < warmSteps; ++step) {
        Age(kPrewarmStep);
        Emit(kPrewarmStep);
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (!IsLive()) return Report();
    if (_isPaused) return;
    Age(seconds);
    Emit(seconds);
}

void ParticleSystem::Age(float seconds) {
    const Vec2 pull = settings.gravity * seconds;
    // Dividing keeps the factor above 0 however long the frame is, where subtracting could turn
    // the velocity round. A drag of 3 over 0.1 seconds keeps 1 / 1.3, about 0.77.
    const float kept = 1 / (1 + settings.drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += particle.ageRate * seconds;
        particle.velocity = (particle.velocity + pull) * kept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= 1; });
}

void ParticleSystem::Emit(float seconds) {
    if (!_isEmitting) return;
    // The part of a frame that still belongs to the delay earns no particles.
    const float from = std::max(_time, 0.0f);
    _time += seconds;
    if (_time <= 0) return;

    // Without a loop, time past the end earns nothing: at a rate of 10 and a duration of 1, a
    // frame from 0.9 to 1.05 adds 1, not 1.5.
    _owed += settings.rate * ((settings.loop ? _time : std::min(_time, settings.duration)) - from);
    if (settings.ratePerUnit > 0) {
        const Vec2 position = GetTransform().Position2D();
        // In the first frame there is no last position, so the distance is 0.
        const float travelled = Distance(std::exchange(_lastPosition, position).value_or(position), position);
        if (travelled <= kLongestTrail) _owed += settings.ratePerUnit * travelled;
    }
    // Whole particles are paid out and the rest waits: 2.7 spawns 2 and keeps 0.7.
    const int due = static_cast<int>(_owed);
    _owed -= static_cast<float>(due);
    for (int i = 0; i < due; ++i) Spawn(_random.Value());

    EmitBursts(from, _time);
    // A step may span several runs, and each one gets its bursts from 0 on. This relies on a
    // duration above 0, as each pass takes one off.
    while (settings.loop && _time >= settings.duration) {
        _time -= settings.duration;
        EmitBursts(0, _time);
    }
    // A burst exactly at `_time` is still to come, because EmitBursts leaves out the end of its
    // span. Looking only at the last entry needs the bursts in order of time.
    const bool hasBurstToCome = !settings.burst.all.empty() && _time <= settings.burst.all.back().time;
    _isEmitting = settings.loop || (_time < settings.duration && (HasRate(settings) || hasBurstToCome));
}

void ParticleSystem::EmitBursts(float from, float to) {
    for (const Bursts::Burst& burst : settings.burst.all) {
        if (burst.time < from || burst.time >= to) continue;
        const auto count = static_cast<int>(std::lround(Pick(_random, burst.count)));
        const float firstTurn = _random.Value();
        // Four particles with a first turn of 0.1 get 0.1, 0.35, 0.6 and 0.85. Turns above 1 do no
        // harm, as they only go round again.
        for (int i = 0; i < count; ++i) Spawn(firstTurn + static_cast<float>(i) / static_cast<float>(count));
    }
}

void ParticleSystem::Spawn(float turn) {
    // At the limit the particle is dropped, not postponed: Emit has already taken it off what is
    // owed.
    if (std::ssize(_particles) >= settings.maxParticles) return;
    const Vec2 place = PickPlace(_random, settings, turn);
    // The centre itself has no direction away from it, so `turn` supplies one, and a burst from a
    // point still fans out evenly.
    const float away = place == Vec2{} ? 360 * turn : DegreesOf(place);
    const float direction = (settings.outward ? away : settings.direction) + settings.cone * _random.Range(-0.5f, 0.5f);
    // The members are initialised in this order and most of them draw from `_random`, so moving
    // one changes what a seed produces. The age rate makes age a share of life: 0.5 seconds give a
    // rate of 2.
    Particle& particle =
        _particles.emplace_back(Particle{.position = place,
                                         .velocity = Heading(direction) * Pick(_random, settings.speed),
                                         .ageRate = 1 / Pick(_random, settings.life),
                                         .size = Pick(_random, settings.size),
                                         .angle = Pick(_random, settings.angle),
                                         .spin = Pick(_random, settings.spin),
                                         .wobblePhase = _random.Value(),
                                         .color = Pick(_random, settings.colors),
                                         .sprite = Pick(_random, settings.sprites)});
    // A world particle takes the object's pose once, here, and no longer follows it. The other
    // spaces are applied in SpaceToWorld.
    if (settings.space != ParticleSpace::World) return;
    const Affine& world = GetTransform().LocalToWorld();
    particle.position = world.Point(particle.position);
    particle.velocity = world.Vector(ToVec3(particle.velocity));
    // Size is a single number, so it takes the scale of the y axis alone.
    particle.size *= Length(world.y);
}

void ParticleSystem::ReportIfDone() {
    bool isBusy = IsBusy();
    if (!isBusy) ForFamily([&](const ParticleSystem& member) { isBusy |= member.IsBusy(); });
    if (!isBusy) Report();
}

void ParticleSystem::Report() {
    // The state is reset before the event is raised, so a listener can call Play without its new
    // run being wiped here.
    _entry.Leave();
    _particles.clear();
    _isEmitting = _isPaused = false;
    Log::Guarded(stopped);
}

Affine ParticleSystem::SpaceToWorld(const DrawList& list) const {
    if (settings.space == ParticleSpace::Local) return GetTransform().LocalToWorld();
    if (settings.space == ParticleSpace::World) return {};
    const Rect view = list.ViewBounds();
    // In a view 10 world units high, one particle unit is 0.5 world units.
    const float unit = view.height / kViewHeight;
    const Vec2 origin = view.Center() + Vec2(GetTransform().LocalPosition()) * unit;
    return {.x = {unit, 0, 0}, .y = {0, unit, 0}, .origin = ToVec3(origin)};
}

void ParticleSystem::Draw(DrawList& list) {
    if (_particles.empty()) return;
    const Affine space = SpaceToWorld(list);
    for (const Particle& particle : _particles) {
        Vec2 position = particle.position;
        if (settings.wobble != 0) {
            // Age over its rate is the time lived in seconds: 0.5 at a rate of 2 is 0.25. The sway
            // is added only to the drawn position and never builds up in the particle.
            const float swings = particle.age / particle.ageRate * settings.wobbleRate + particle.wobblePhase;
            position.x += settings.wobble * std::sin(2 * kPi * swings);
        }
        const Vec2 size = settings.stretch * particle.size * settings.sizeOverLife.Evaluate(particle.age);
        const Vec2 right = Heading(particle.angle + (settings.faceVelocity ? DegreesOf(particle.velocity) : 0));
        list.SetTransform({.x = space.Vector(ToVec3(right * size.x)),
                           .y = space.Vector(Vec3(-right.y, right.x, 0) * size.y),
                           .origin = space.Point(position)});

        Color color = particle.color * settings.colorOverLife.Evaluate(particle.age);
        color.a *= Clamp01(settings.alphaOverLife.Evaluate(particle.age));
        const Rect area = particle.sprite ? particle.sprite->Bounds() : Rect::Around({}, {1, 1});
        list.AddSprite(particle.sprite, area, {.color = color, .additive = settings.additive});
    }
}

}  // namespace saltpaw
