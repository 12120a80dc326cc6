/*
 * Listeners run before the first wait, so even a short press reaches them.
 */
#include "framework/ui/buttons/ButtonDownHoldingHandler.h"

namespace saltpaw {

Task<> ButtonDownHoldingHandler::Process(CancellationToken token) {
    while (true) {
        eventAction();
        co_await NextFrame(token);
    }
}

}  // namespace saltpaw
