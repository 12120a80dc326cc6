#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace boost::asio {
class io_context;
}

namespace saltpaw::hub {

/// The work list of a DeliveryThread. It may outlive the thread, and then drops whatever it is given.
class DeliveryQueue {
public:
    using Work = std::function<void()>;

    DeliveryQueue();
    ~DeliveryQueue();

    void Post(Work work);

    /// Runs `work` after a span of real time.
    void After(std::chrono::steady_clock::duration delay, Work work);

    /// For sockets, and only on the thread itself.
    boost::asio::io_context& Context() { return *_context; }

private:
    friend class DeliveryThread;

    std::mutex _mutex;
    std::unique_ptr<boost::asio::io_context> _context;
};

/// The thread on which hubs do their input and output and deliver their events, one at a time.
class DeliveryThread {
public:
    DeliveryThread();
    ~DeliveryThread() { Stop(); }

    const std::shared_ptr<DeliveryQueue>& Queue() const { return _queue; }

    /// Waits for the work in hand, and drops the rest with its sockets: no callback runs afterwards. Not to be called
    /// from the thread itself.
    void Stop();

private:
    std::shared_ptr<DeliveryQueue> _queue = std::make_shared<DeliveryQueue>();
    std::thread _thread;
};

}  // namespace saltpaw::hub
