#pragma once

#include <string>

#include "framework/core/pool/RecycleObject.h"

namespace saltpaw {

class NavSurface;

/// The base of the two pooled maps: their ground and their music.
class BaseMapController : public RecycleObject {
public:
    void Describe(Fields& fields) override;

    void PlayBgm();
    void BuildNavMesh();

private:
    Ref<NavSurface> navMeshSurface;
    std::string bgmName;
};

}  // namespace saltpaw
