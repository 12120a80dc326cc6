#include "backend/support/MainThreadDispatcher.h"

#include <vector>

#include "backend/support/Guarded.h"
#include "engine/app/Dispatcher.h"

namespace saltpaw {
namespace {

/// One handle to the app's queue for each component. Not in the app's store, which other threads may not search.
Guarded<std::vector<Dispatcher>>& Handles() {
    static Guarded<std::vector<Dispatcher>> handles;
    return handles;
}

}  // namespace

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    const auto handles = Handles().Get();
    if (handles.empty()) throw DispatcherNotFound();
    handles.back().Post(std::move(action));
}

void MainThreadDispatcher::OnCreate() {
    Handles().Edit([](auto& handles) { handles.push_back(Dispatcher::Main()); });
}

void MainThreadDispatcher::OnDestroy() {
    Handles().Edit([](auto& handles) { handles.pop_back(); });
}

}  // namespace saltpaw
