#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Cancellation.h"

namespace saltpaw {

/// The base of every pooled component. It is made ahead of time from a template, handed out switched on, and given
/// back by calling `Restore`, which ends the tasks that watch its cancellation source.
class RecycleObject : public Component {
public:
    using RestoreAction = Handler<RecycleObject&>;

    void Describe(Fields& fields) override;

    /// Once for each copy, when its pool makes it. An override calls this one.
    virtual void InitializeByFactory(RestoreAction restore) { _restore = std::move(restore); }

    /// Each time the pool hands it out, before it is switched on.
    virtual void OnDequeueByFactory() {}

    /// An override stops its own activity, and ends by calling this one. Returning an idle object changes nothing.
    virtual void Restore();

    int PoolSize() const { return poolSize; }
    bool UseDynamicPool() const { return useDynamicPool; }

    /// Whether it lies in its pool.
    bool IsIdle() const { return _isIdle; }

protected:
    CancellationSource cancellationTokenSource;
    bool useDynamicPool = true;  ///< Whether the pool grows when it runs dry, or takes an object back by force.
    int poolSize = 4;            ///< The pool's first size, and the step that it grows by.

private:
    friend class Factory;
    template <class>
    friend class Lease;

    RestoreAction _restore;
    std::uint32_t _returns = 0;
    std::size_t _usingIndex = 0;
    bool _isIdle = false;
};

/// Holds a pooled object for one use. It reads as null once the object has gone back, whoever sent it, so that nobody
/// returns or stops an object that has gone on to another user.
template <class T>
class Lease {
public:
    Lease() = default;
    Lease(std::nullptr_t) {}
    Lease(T* object) : _object(object), _returns(object ? Pooled(object)._returns : 0) {}

    T* Get() const {
        T* object = _object;
        return object && Pooled(object)._returns == _returns && !Pooled(object)._isIdle ? object : nullptr;
    }

    operator T*() const { return Get(); }
    T* operator->() const { return &*Ref<T>(Get()); }
    T& operator*() const { return *Ref<T>(Get()); }

    /// Gives the object back if it is still ours, and forgets it.
    void Restore() {
        T* object = Get();
        _object = nullptr;
        if (object) object->Restore();
    }

private:
    static const RecycleObject& Pooled(const T* object) { return *object; }

    Ref<T> _object;
    std::uint32_t _returns = 0;
};

}  // namespace saltpaw
