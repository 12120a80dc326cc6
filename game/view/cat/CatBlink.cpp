/*
 * Compares the clock each frame with one scheduled blink time, and picks the next once that blink
 * is over.
 */
#include "game/view/cat/CatBlink.h"

#include "engine/app/PerApp.h"
#include "engine/app/Random.h"
#include "engine/app/Time.h"
#include "engine/assets/Fields.h"
#include "engine/render/SpriteRenderer.h"

namespace saltpaw {
namespace {

constexpr double kBlinkSeconds = 0.12;
constexpr float kShortestPause = 2;
constexpr float kLongestPause = 5;

// A type of its own gives blinking its own random source in PerApp.
struct BlinkRandom : RandomSource {};

}  // namespace

void CatBlink::Describe(Fields& fields) {
    fields("eyes", eyes);
    fields("lids", lids);
    fields("openEyes", openEyes);
}

void CatBlink::OnUpdate() {
    // A blink due at 10 shuts the eyes until 10.12; the first frame after that picks a time 2 to 5
    // seconds ahead.
    if (Time::Now() > _blinkTime + kBlinkSeconds) ScheduleBlink();
    const bool isShut = Time::Now() >= _blinkTime && eyes->sprite == openEyes;
    eyes->SetEnabled(!isShut);
    lids->SetEnabled(isShut);
}

void CatBlink::ScheduleBlink() {
    _blinkTime = Time::Now() + PerApp<BlinkRandom>().Range(kShortestPause, kLongestPause);
}

}  // namespace saltpaw
