/*
 * Runs an io_context on one thread, which carries out posted work and expired timers one after
 * another. The queue's mutex guards the context pointer, which Stop takes away after joining the
 * thread; from then on Post and After drop what they are given.
 */
#include "backend/hub/DeliveryThread.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <utility>

#include "engine/app/Log.h"

namespace saltpaw::hub {

namespace asio = boost::asio;

DeliveryQueue::DeliveryQueue() : _context(std::make_unique<asio::io_context>()) {}

DeliveryQueue::~DeliveryQueue() = default;

void DeliveryQueue::Post(Work work) {
    const std::lock_guard lock(_mutex);
    if (_context) asio::post(*_context, std::move(work));
}

void DeliveryQueue::After(std::chrono::steady_clock::duration delay, Work work) {
    const std::lock_guard lock(_mutex);
    if (!_context) return;
    auto timer = std::make_unique<asio::steady_timer>(*_context, delay);
    // The handler owns its timer and so keeps it alive until it fires. The reference is taken
    // first, because the move empties the pointer.
    auto& waiting = *timer;
    waiting.async_wait([timer = std::move(timer), work = std::move(work)](boost::system::error_code) { work(); });
}

DeliveryThread::DeliveryThread()
    : _thread([&context = _queue->Context()] {
          // Without the guard, run() would stop the context once no work was left, and the thread
          // would end.
          const auto keepRunning = asio::make_work_guard(context);
          while (!context.stopped()) Log::Guarded([&] { context.run(); });
      }) {}

void DeliveryThread::Stop() {
    if (!_thread.joinable()) return;
    _queue->Context().stop();
    _thread.join();
    // The dropped work is destroyed outside the lock, since its destructors may post.
    std::unique_lock lock(_queue->_mutex);
    const auto context = std::move(_queue->_context);
    lock.unlock();
}

}  // namespace saltpaw::hub
