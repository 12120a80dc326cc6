#pragma once

#include <string_view>

namespace saltpaw {

class Transform;

namespace TutorialHelper {

/// The first transform of that name: `parent` itself, then depth first, whether switched on or not. May be null.
Transform* FindChild(Transform& parent, std::string_view targetName);

}  // namespace TutorialHelper
}  // namespace saltpaw
