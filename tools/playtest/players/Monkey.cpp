/*
 * Plays by chance: each turn of an endless loop draws a roll, performs one action and steps a
 * frame. All choices come from one seeded source. The way out is the exception that
 * `Session::Step` throws.
 */
#include "tools/playtest/players/Monkey.h"

#include "engine/app/Input.h"
#include "engine/app/Random.h"
#include "engine/app/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/widgets/Control.h"
#include "tests/support/Finger.h"
#include "tools/playtest/players/Session.h"

namespace saltpaw {

void PlayLikeAMonkey(Session& session, std::uint64_t seed) {
    // The app is given the seed itself, so the flipped bits keep the player's source from starting
    // on the same seed.
    RandomSource whim(~seed);
    App& app = App::Current();
    Finger paws[] = {Finger(0), Finger(1)};
    const auto anywhere = [&] { return Screen::Current().Size() * Vec2{whim.Value(), whim.Value()}; };

    while (true) {
        Finger& paw = paws[whim.Range(0, 8) == 0];
        const int roll = whim.Range(0, 100);
        // The bounds are cumulative: a roll of 70 fails the first two tests and lands in 65 to 79,
        // a tap on some control.
        if (roll < 55) {
            const Vec2 from = anywhere();
            paw.Press(from);
            session.Step();
            paw.MoveTo(from + whim.InsideUnitCircle() * 400.0f);
            session.Step(whim.Range(1, 120));
            paw.Lift();
        } else if (roll < 65) {
            paw.Tap(anywhere());
        } else if (roll < 80) {
            // Blind taps would hardly ever find a button.
            const std::vector<Control*> controls = World::Current().FindAll<Control>();
            if (!controls.empty()) paw.Tap(*controls[whim.Next() % controls.size()]);
        } else if (roll < 88) {
            Input::Current().SendBack();
        } else if (roll < 90) {
            app.SetFocused(!app.IsFocused());
        } else if (roll < 91) {
            // Both calls fall between two frames, so no frame runs while paused.
            app.SetPaused(true);
            app.SetPaused(false);
        } else {
            session.Step(whim.Range(1, 180));
        }
        session.Step();
    }
}

}  // namespace saltpaw
