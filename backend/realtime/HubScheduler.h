#pragma once

#include <memory>

#include "backend/hub/DeliveryThread.h"
#include "engine/app/Dispatcher.h"

namespace saltpaw {

/// An app's delivery thread. It stops when the app quits, before the scene or any singleton goes, so no hub callback
/// can outlive what it refers to. Get it with PerApp.
class HubScheduler {
public:
    HubScheduler();

    const std::shared_ptr<hub::DeliveryQueue>& Queue() const { return _thread.Queue(); }

    /// From any thread: runs `work` on the delivery thread once the frame loop has counted that much game time.
    void AfterGameTime(double seconds, hub::DeliveryQueue::Work work) const;

    void Stop() { _thread.Stop(); }

private:
    Dispatcher _mainThread = Dispatcher::Main();
    hub::DeliveryThread _thread;
};

}  // namespace saltpaw
