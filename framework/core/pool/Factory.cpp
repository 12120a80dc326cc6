/*
 * Keeps copies of one template in a ring and moves them between idle and in use. Get takes the
 * first idle copy; the copy's own Restore comes back, through the handler set in CreatePool, to
 * Factory::Restore, which queues it again. A fixed pool also lists its copies in use, so that it
 * can force one back.
 */
#include "framework/core/pool/Factory.h"

namespace saltpaw {

Factory::Factory(const RecycleObject& source, int defaultPoolSize, Transform& parent, bool useDynamicSize)
    : _template(source),
      _defaultPoolSize(std::max(defaultPoolSize, 1)),
      _parent(parent),
      _useDynamicSize(useDynamicSize) {
    CreatePool();
}

// Only an empty pool grows, so the ring can start afresh.
void Factory::CreatePool() {
    _firstIdle = 0;
    // With 4 copies all in use, the ring grows to 8: the new ones take slots 0 to 3, and 4 to 7
    // wait for the returns.
    _pool.resize(_pool.size() + static_cast<std::size_t>(_defaultPoolSize));
    for (int i = 0; i < _defaultPoolSize; ++i) {
        RecycleObject& copy = Instantiate(*_template, _parent);
        copy.InitializeByFactory({this, &Factory::Restore});
        copy._isIdle = true;
        InitializeObjectTransform(copy);
        Enqueue(copy);
    }
}

void Factory::InitializeObjectTransform(RecycleObject& object) {
    DisableObject(object);
    Transform& transform = object.GetTransform();
    transform.SetParent(_parent);
    transform.SetLocalRotation(_template->GetTransform().LocalRotation());
    transform.SetLocalScale(_template->GetTransform().LocalScale());
}

void Factory::Enqueue(RecycleObject& object) {
    _pool[(_firstIdle + _idleCount++) % _pool.size()] = object;
}

RecycleObject& Factory::Get() {
    if (_idleCount == 0 && !_usingObjects.empty()) _usingObjects.back()->Restore();
    if (_idleCount == 0) CreatePool();

    RecycleObject& object = *_pool[_firstIdle];
    _firstIdle = (_firstIdle + 1) % _pool.size();
    --_idleCount;
    OnObjectGet(object);
    object.OnDequeueByFactory();
    object._isIdle = false;
    if (!_useDynamicSize) {
        object._usingIndex = _usingObjects.size();
        _usingObjects.emplace_back(object);
    }
    // Comes last, since a callback of switching it on may already call Restore, which needs the
    // idle flag cleared and the index stored.
    object.Object().SetActive(true);
    return object;
}

void Factory::Restore(RecycleObject& object) {
    // Idle from here on, but not on offer until the callbacks of switching it off have run.
    if (std::exchange(object._isIdle, true)) return;
    // Makes a Lease from this use read as null, even once the object is handed out again.
    ++object._returns;
    if (!_useDynamicSize) {
        // The last entry fills the gap, so its stored index must change with it.
        _usingObjects.back()->_usingIndex = object._usingIndex;
        _usingObjects[object._usingIndex] = _usingObjects.back();
        _usingObjects.pop_back();
    }
    InitializeObjectTransform(object);
    Enqueue(object);
}

}  // namespace saltpaw
