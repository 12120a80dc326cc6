#pragma once

#include <atomic>

#include "engine/app/PerApp.h"

namespace saltpaw::Network {

/// The base of a plain object that exists once in an app. The first use of Instance, which makes it and runs Init,
/// belongs to the main thread; from then on any thread may ask.
template <class T>
class Singleton {
public:
    static T& Instance() {
        T* const made = _instance;
        return made ? *made : PerApp<Slot>().object;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
    virtual ~Singleton() = default;

    virtual void Init() {}
    virtual void Release() {}

protected:
    Singleton() = default;

private:
    struct Slot {
        Slot() {
            static_cast<Singleton&>(object).Init();
            _instance = &object;
        }
        ~Slot() { _instance = nullptr; }

        T object;
    };

    /// Points into the app's store, which only the main thread may search.
    static inline std::atomic<T*> _instance = nullptr;
};

}  // namespace saltpaw::Network
