/*
 * Runs one session under the chosen player and returns its report once `Session::Over` ends the
 * play.
 */
#include "tools/playtest/players/Playtest.h"

#include "tools/playtest/players/GoalPlayer.h"
#include "tools/playtest/players/Monkey.h"
#include "tools/playtest/players/Session.h"

namespace saltpaw {

PlaytestReport RunPlaytest(const PlaytestOptions& options) {
    Session session(options);
    try {
        if (options.player == PlayerKind::Goal) PlayForTheGoal(session, options.seed);
        // Reached just for the monkey, since the goal player never returns.
        PlayLikeAMonkey(session, options.seed);
    } catch (const Session::Over&) {
        return session.Finish();
    }
}

}  // namespace saltpaw
