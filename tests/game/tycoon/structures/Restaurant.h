#pragma once

#include <initializer_list>

#include "game/data/save/LocalData.h"
#include "game/tycoon/map/TycoonMapController.h"
#include "game/tycoon/structures/BaseStructureController.h"
#include "tests/support/Finger.h"
#include "tests/support/TestApp.h"

namespace saltpaw {

class NavAgent;

/// The real game, standing in the shipped restaurant, with a finger on its joystick.
class Restaurant : public TestApp {
public:
    static constexpr int kKitchen = 100, kBoard = 101, kPan = 102, kFryer = 103;
    static constexpr int kPickupTable = 200, kOrderTable = 300, kFirstTable = 401, kSecondTable = 402;
    static constexpr int kHatch = 500, kGearStall = 501, kStaffDesk = 502, kRecipeDesk = 503;
    static constexpr int kSardine = 1000, kGrilledSardine = 2001;

    /// A save whose tutorial is over, and which knows how to grill a sardine.
    static LocalData SaveWith(int gold, std::initializer_list<int> structures = {});
    /// The same with one of each thing that an order needs.
    static LocalData SmallSave(int gold);
    static LocalData FullSave(int gold);

    explicit Restaurant(const LocalData& save, const std::string& dataDir = {});
    /// From the save that an earlier run left there.
    explicit Restaurant(const std::string& dataDir);

    TycoonMapController& Map();
    template <class T = BaseStructureController>
    T& At(int structureId) {
        return dynamic_cast<T&>(*Ref(Map().GetStructure(structureId)));
    }
    Vec2 PointOf(int structureId, std::string_view path);
    const OngoingData& Saved();
    int Gold();

    /// Steers the cat round what is in the way, and lets go of the stick.
    void WalkTo(Vec2 point);
    void WalkTo(int structureId, std::string_view path) { WalkTo(PointOf(structureId, path)); }
    /// The same, but it lets go as soon as `isFarEnough` says so.
    void WalkTowards(Vec2 point, const std::function<bool()>& isFarEnough);
    /// Switches the phase there and back in two frames, wherever the cat is.
    void LeaveAndComeBack();
    /// The same as a player does it: through the hatch, and up again by the button.
    void DiveAndSurface();

private:
    void Boot();

    Finger _finger;
};

}  // namespace saltpaw
