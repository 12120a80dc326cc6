#pragma once

#include <functional>
#include <memory>

namespace saltpaw {

/// Hands work from any thread to the main thread, which runs it in order at the start of its next frame. A copy may
/// outlive the app; what is posted then is dropped.
class Dispatcher {
public:
    /// The running app's. Ask on the main thread, and give a copy to the other one.
    static Dispatcher Main();

    Dispatcher();
    void Post(std::function<void()> work) const;

private:
    friend class App;
    struct Queue;

    void RunPosted() const;
    void Close() const;

    std::shared_ptr<Queue> _queue;
};

}  // namespace saltpaw
