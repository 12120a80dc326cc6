#pragma once

#include <vector>

#include "framework/core/pool/RecycleObject.h"

namespace saltpaw {

/// One pool of copies of one template, handed out first in, first out. When it runs dry, a dynamic pool grows by its
/// first size, and a fixed one takes back the last object of its in-use list.
class Factory : public Tracked {
public:
    Factory(const RecycleObject& source, int defaultPoolSize, Transform& parent, bool useDynamicSize);

    /// An object that is switched on.
    RecycleObject& Get();

    /// What every copy calls when it is restored.
    void Restore(RecycleObject& object);

    std::size_t TotalCount() const { return _pool.size(); }
    std::size_t IdleCount() const { return _idleCount; }

protected:
    virtual void DisableObject(RecycleObject& object) { object.Object().SetActive(false); }
    virtual void OnObjectGet(RecycleObject&) {}
    virtual void OnObjectRestore(RecycleObject&) {}

private:
    void CreatePool();
    void InitializeObjectTransform(RecycleObject& object);
    void Enqueue(RecycleObject& object);

    Ref<const RecycleObject> _template;
    int _defaultPoolSize;
    Ref<Transform> _parent;
    bool _useDynamicSize;
    std::vector<Ref<RecycleObject>> _pool;  ///< A ring with room for every copy.
    std::size_t _firstIdle = 0;
    std::size_t _idleCount = 0;
    std::vector<Ref<RecycleObject>> _usingObjects;  ///< Of a fixed pool only.
};

}  // namespace saltpaw
