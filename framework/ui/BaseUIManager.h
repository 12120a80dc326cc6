#pragma once

#include "framework/core/Singleton.h"

namespace saltpaw {

/// The base of a UI manager of class `T`.
template <class T>
class BaseUIManager : public SceneSingleton<T> {
protected:
    BaseUIManager() = default;
};

/// A part of the interface that a UI manager of class `T` sets up.
template <class T>
class BaseCanvas {
public:
    virtual ~BaseCanvas() = default;

    virtual void Initialize(T& uiManager) = 0;
};

}  // namespace saltpaw
