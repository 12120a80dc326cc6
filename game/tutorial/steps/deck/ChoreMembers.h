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
    /// Where the chore will turn up, marked while it looks, so that the cat is never left without a way to go.
    virtual std::optional<Vec3> WhereToWait(const TycoonMapController&) const { return std::nullopt; }

private:
    Routine Execute() final;
    void OnEndTutorial() final { Unmark(); }
    void MarkWhereToWait(const TycoonMapController& map);
    void Unmark();

    TargetMarker _marker;
    std::optional<Vec3> _waitingAt;
};

/// Take a dish from a stove.
class GetCuisineMember final : public ChoreMember {
    std::optional<Chore> FindChore(const TycoonMapController& map) const override;
    std::optional<Vec3> WhereToWait(const TycoonMapController& map) const override;
};

/// Put a dish down on the pass.
class ServeCuisineMember final : public ChoreMember {
    std::optional<Chore> FindChore(const TycoonMapController& map) const override;
    bool Searches() const override { return false; }
};

/// Take an order.
class ProcessPaymentMember final : public ChoreMember {
    std::optional<Chore> FindChore(const TycoonMapController& map) const override;
    std::optional<Vec3> WhereToWait(const TycoonMapController& map) const override;
};

/// Clean a seat.
class CleanGuestTableMember final : public ChoreMember {
    std::optional<Chore> FindChore(const TycoonMapController& map) const override;
};

}  // namespace saltpaw::Nerimar::Tuto
