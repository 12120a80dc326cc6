/*
 * Delays work by game time: the wait runs on the main thread, then the work goes to the delivery
 * queue.
 */
#include "backend/realtime/HubScheduler.h"

#include "engine/app/App.h"
#include "engine/tasks/Task.h"

namespace saltpaw {
namespace {

// Parameters are by value, as references could dangle once the coroutine suspends.
Task<> PostLater(double seconds, std::shared_ptr<hub::DeliveryQueue> queue, hub::DeliveryQueue::Work work) {
    co_await Delay(seconds);
    queue->Post(std::move(work));
}

}  // namespace

HubScheduler::HubScheduler() {
    App::Current().OnPhase(FramePhase::Shutdown, {this, &HubScheduler::Stop});
}

void HubScheduler::AfterGameTime(double seconds, hub::DeliveryQueue::Work work) const {
    _mainThread.Post([seconds, queue = Queue(), work = std::move(work)] { PostLater(seconds, queue, work).Forget(); });
}

}  // namespace saltpaw
