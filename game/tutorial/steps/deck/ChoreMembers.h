#pragma once

#include <functional>
#include <optional>

#include "game/tutorial/TutorialMemberBase.h"
#include "game/tutorial/steps/TargetMarker.h"

namespace saltpaw {
class TycoonMapController;
}  // namespace saltpaw

namespace saltpaw::Nerimar::Tuto {

/// A step that marks the place of a chore, and ends when something there has become fewer.
///
/// A dive clears the floor and the cat's tray, which does not count: the step rests, and begins anew on deck.
class ChoreMember : public TutorialMemberBase {
protected:
    struct Chore {
        Vec3 place;
        std::function<int()> count;
    };

    virtual std::optional<Chore> FindChore(const TycoonMapController& map) const = 0;
    /// Whether it goes on looking, frame by frame. Otherwise it asks once, and ends if there is no chore.
    virtual bool Searches() const { return true; }

private:
    Routine Execute() final;
    void OnEndTutorial() final { _marker.Unmark(); }

    TargetMarker _marker;
};

/// Take a dish from a stove.
class GetCuisineMember final : public ChoreMember {
    std::optional<Chore> FindChore(const TycoonMapController& map) const override;
};

/// Put a dish down on the pass.
class ServeCuisineMember final : public ChoreMember {
    std::optional<Chore> FindChore(const TycoonMapController& map) const override;
    bool Searches() const override { return false; }
};

/// Take an order.
class ProcessPaymentMember final : public ChoreMember {
    std::optional<Chore> FindChore(const TycoonMapController& map) const override;
};

/// Clean a seat.
class CleanGuestTableMember final : public ChoreMember {
    std::optional<Chore> FindChore(const TycoonMapController& map) const override;
};

}  // namespace saltpaw::Nerimar::Tuto
