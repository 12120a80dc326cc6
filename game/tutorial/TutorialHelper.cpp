#include "game/tutorial/TutorialHelper.h"

#include "engine/scene/Transform.h"

namespace saltpaw::TutorialHelper {

Transform* FindChild(Transform& parent, std::string_view targetName) {
    if (parent.Name() == targetName) return &parent;
    for (Transform* child : parent.Children()) {
        if (Transform* found = FindChild(*child, targetName)) return found;
    }
    return nullptr;
}

}  // namespace saltpaw::TutorialHelper
