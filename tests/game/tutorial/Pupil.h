#pragma once

#include "game/data/TutorialTypes.h"
#include "tests/game/tycoon/structures/Restaurant.h"

namespace saltpaw {

/// A new player, who does by touch what the shipped tutorial asks. Steps go by their names in its template.
class Pupil final : public Restaurant {
public:
    explicit Pupil(const std::string& dataDir = {}) : Restaurant(dataDir) {}
    explicit Pupil(const LocalData& save) : Restaurant(save) {}

    /// "Group/Step", or empty while no group plays.
    static std::string Lesson();
    static bool HasEnded(TutorialGroupType group);
    static bool IsShownTheWay();

    /// False if it is stuck before it gets there.
    [[nodiscard]] bool PlayUntil(std::string_view lesson);
    [[nodiscard]] bool PlayToTheEnd();

    void Dive();
    /// By the escape button, or else when the oxygen runs out.
    void Surface();
    /// Swims after the nearest creature for a moment.
    void Hunt();

private:
    bool PlayWhile(const std::function<bool()>& isBusy);
    void Act();
    void DoNextChore();
    void Visit(Vec2 point);
    void Buy(int structureId);
    void Earn();
};

}  // namespace saltpaw
