#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Random.h"
#include "engine/math/Math.h"
#include "engine/scene/World.h"
#include "framework/core/Singleton.h"

/// The utility library under the framework and the game. Its tween pieces are in "PimbleTween.h".
namespace saltpaw::Pimble {

/// Logs an error, with the path of `context` when there is one.
void AlertError(std::string_view text, const Transform* context = nullptr);

/// Lists the references that a component needs. It checks nothing: loading a template does that.
template <class... References>
void Asserts(const References&...) {}

inline bool IsEmpty(std::string_view text) {
    return text.empty();
}

void ExecuteTrueFalseLogic(bool flag, const std::function<void()>& onTrue, const std::function<void()>& onFalse);

inline std::string GetPath(const Transform& transform) {
    return transform.Path();
}

inline void SafeCancelTask(CancellationSource& source) {
    source.Cancel();
}

inline void StopCo(Component& /*owner*/, RoutineHandle handle) {
    handle.Stop();
}

/// Gives the handle to keep in place of the old one.
RoutineHandle StopAndStartCo(Component& owner, RoutineHandle handle, Routine routine);

// Lists. An empty one is logged, and gives the default value.

namespace detail {
bool CheckNotEmpty(std::size_t count);
}  // namespace detail

/// An index, with the chance of its weight over the total; 0 when there is no weight at all.
std::size_t PickByWeight(std::span<const int> weights);

template <class List>
typename List::value_type GetLastItem(const List& list) {
    return detail::CheckNotEmpty(list.size()) ? list.back() : typename List::value_type{};
}

template <class List>
typename List::value_type GetRandomItem(const List& list) {
    if (!detail::CheckNotEmpty(list.size())) return {};
    return list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(list.size())))];
}

/// Each item's chance is its weight over the total; with no weight at all it is the first.
template <class List>
typename List::value_type GetRandomItemByProb(const List& list1, std::span<const int> probs) {
    if (!detail::CheckNotEmpty(list1.size())) return {};
    return list1[PickByWeight(probs.first(std::min(probs.size(), list1.size())))];
}

/// The last element takes the place of the one removed.
template <class T>
std::vector<T>& RemoveAtUnordered(std::vector<T>& list, std::size_t index) {
    if (!detail::CheckNotEmpty(list.size())) return list;
    std::swap(list.at(index), list.back());
    list.pop_back();
    return list;
}

/// Shuffles the first `range` elements.
template <class List>
List& Shuffle(List& list, int range) {
    for (range = std::min(range, static_cast<int>(std::size(list))); range > 1; --range) {
        std::iter_swap(std::begin(list) + Random::Range(0, range), std::begin(list) + (range - 1));
    }
    return list;
}

template <class List>
List& Shuffle(List& list) {
    return Shuffle(list, static_cast<int>(std::size(list)));
}

/// False, and the default value, for an index outside the list.
template <class T>
bool TryGetItemAtIndex(const std::vector<T>& list, int index, T& result) {
    const bool isInside = index >= 0 && index < std::ssize(list);
    result = isInside ? list[static_cast<std::size_t>(index)] : T{};
    return isInside;
}

template <class Map, class Key, class Value>
Map& CheckItemAndSetDefault(Map& dic, const Key& key, const Value& defaultValue) {
    if constexpr (requires { dic.try_emplace(key, defaultValue); }) {
        dic.try_emplace(key, defaultValue);
    } else {
        dic.GetOrAdd(key, defaultValue);
    }
    return dic;
}

/// Also those that are switched off, but none that a tool has hidden.
template <class T>
std::vector<T*> GetAllObjectsOnlyInScene() {
    std::vector<T*> found = World::Current().FindAll<T>(Search::All);
    std::erase_if(found, [](T* component) { return !IsRegularSceneObject(component->Object()); });
    return found;
}

// Vectors. A direction between two equal points is the zero vector.

Vec3 GetDirection(Vec3 from, Vec3 to);
Vec3 GetDirectionWithNoY(Vec3 from, Vec3 to);
Vec3 GetDirectionWithNoZ(Vec3 from, Vec3 to);
/// A half turn about y when `to` lies to the right, else no rotation.
Quat GetDirectionWith2D(Vec2 from, Vec2 to);

Vec3 AddVector2ToXY(Vec3 baseVector, Vec2 addedFactor);
Vec3 AddVector2ToXZ(Vec3 baseVector, Vec2 addedFactor);
Vec2 AddVector3(Vec2 baseVector, Vec3 addedFactor);

Vec3 RandomVector3(float min, float max);
Vec3 RandomVector3(float value);
Vec3 RandomVector3XY(float value);
Vec3 RandomVector3XZ(float value);
Vec2 RandomVector2(float min, float max);
Vec2 RandomVector2(float value);
/// In a ring on the x-z plane.
Vec3 RandomDonutVector3(Vec3 centerPosition, float innnerRadius, float outterRadius);

/// Each component that is not 0, moved 1 further from it.
Vec3 IncreasedVector3(Vec3 vec3);

/// Degrees from 0 up to 360, in the x-z and in the x-y plane.
float GetAngleRange360By3D(Vec3 fromDirection, Vec3 toDirection);
float GetAngleRange360By2D(Vec2 fromDirection, Vec2 toDirection);

/// The cubic curve at `t`, which is clamped.
Vec3 Bezier(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

}  // namespace saltpaw::Pimble
