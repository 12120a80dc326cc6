#pragma once

#include "engine/core/Names.h"
#include "engine/scene/World.h"

namespace saltpaw::Kestrov::Network::Integration {

/// The base of a component that exists once and survives scene loads. Main thread only.
template <class T>
class SingletonObj : public Component {
public:
    /// The stored component; else the first in the scene; else a new one on an object of its own, which alone gets
    /// Init.
    static T& Instance() {
        Ref<T>& stored = PerApp<Stored>().component;
        if (stored) return *stored;

        World& world = World::Current();
        stored = world.FindFirst<T>();
        if (!stored) {
            stored = &SceneObject::Create(FullTypeName(typeid(T))).AddComponent<T>();
            static_cast<SingletonObj&>(*stored).Init();
        }
        world.KeepAcrossScenes(stored->Object());
        return *stored;
    }

protected:
    virtual void Init() {}

private:
    struct Stored {
        Ref<T> component;
    };
};

}  // namespace saltpaw::Kestrov::Network::Integration
