/*
 * Copies of a dispatcher share one locked queue. RunPosted takes the whole batch and runs it with
 * the lock released, so work may post more, which waits for the next RunPosted.
 */
#include "engine/app/Dispatcher.h"

#include <mutex>
#include <vector>

#include "engine/app/Log.h"
#include "engine/app/PerApp.h"

namespace saltpaw {

struct Dispatcher::Queue {
    std::vector<std::function<void()>> Take() {
        const std::scoped_lock lock(mutex);
        return std::move(posted);
    }

    std::mutex mutex;
    std::vector<std::function<void()>> posted;
    bool isClosed = false;
};

Dispatcher Dispatcher::Main() {
    return PerApp<Dispatcher>();
}

Dispatcher::Dispatcher() : _queue(std::make_shared<Queue>()) {}

void Dispatcher::Post(std::function<void()> work) const {
    const std::scoped_lock lock(_queue->mutex);
    if (!_queue->isClosed) _queue->posted.push_back(std::move(work));
}

void Dispatcher::RunPosted() const {
    for (const auto& work : _queue->Take()) Log::Guarded(work);
}

void Dispatcher::Close() const {
    {
        const std::scoped_lock lock(_queue->mutex);
        _queue->isClosed = true;
    }
    // Drops what was still waiting; the closures are destroyed after Take has released the lock.
    _queue->Take();
}

}  // namespace saltpaw
