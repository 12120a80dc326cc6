#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace saltpaw {

/// Holds one object of each type that has been asked for. The `App` owns it; see `PerApp`.
class AppStore {
public:
    AppStore();
    AppStore(const AppStore&) = delete;
    AppStore& operator=(const AppStore&) = delete;
    ~AppStore();

    static AppStore& Current() {
        if (!current) ThrowNoApp();
        return *current;
    }

    template <class T>
    T* Find() {
        const std::size_t slot = SlotOf<T>();
        return slot < _slots.size() ? static_cast<T*>(_slots[slot]) : nullptr;
    }

    template <class T>
    T& Get() {
        if (T* made = Find<T>()) return *made;
        return *static_cast<T*>(Keep(SlotOf<T>(), std::make_shared<T>()));
    }

    /// Destroys the objects, the newest first.
    void Clear();

private:
    struct Kept {
        std::size_t slot;
        std::shared_ptr<void> object;
    };

    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }

    static std::size_t NextSlot();
    [[noreturn]] static void ThrowNoApp();
    void* Keep(std::size_t slot, std::shared_ptr<void> object);

    static inline AppStore* current = nullptr;
    std::vector<void*> _slots;
    std::vector<Kept> _kept;
};

/// The running app's one `T`, made on first use and destroyed with the app, after its scene. Whatever would otherwise
/// be a mutable static lives here, so that one process can boot, quit and boot again. Main thread only.
template <class T>
T& PerApp() {
    return AppStore::Current().Get<T>();
}

}  // namespace saltpaw
