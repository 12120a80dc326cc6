#pragma once

#include <string_view>

namespace saltpaw::Tutorial {

/// Marks the groups and steps, which may write to the tutorial's trace.
class ITutorialStructure {
protected:
    ~ITutorialStructure() = default;
};

/// The tutorial's trace. It is silent; give these a body to follow a run.
namespace TutorialExtension {

inline void TutorialLog(const ITutorialStructure& /*structure*/, std::string_view /*text*/) {}
inline void TutorialLogError(const ITutorialStructure& /*structure*/, std::string_view /*text*/) {}

}  // namespace TutorialExtension
}  // namespace saltpaw::Tutorial
