/*
 * Waits for the restaurant to open, then shows the dock with the camera.
 */
#include "game/tutorial/steps/deck/ShowCustomerShipMember.h"

#include "game/tutorial/TutorialHelper.h"
#include "game/tycoon/map/TycoonMapController.h"

namespace saltpaw::Nerimar::Tuto {

Routine ShowCustomerShipMember::Execute() {
    // Without a map the restaurant does not count as open, and the wait below would hold up the
    // group.
    if (!TutorialHelper::GetTycoonMap()) co_return;
    co_await WaitUntil(TutorialHelper::IsRestaurantOpen);
    co_await TutorialHelper::ShowPlace(TutorialHelper::GetTycoonMap()->DockPoint());
}

}  // namespace saltpaw::Nerimar::Tuto
