#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace saltpaw {

enum class ReddotType { None, Example };

/// A dot whose object shows while any kind that it listens to is active. It joins in when it first runs, so its object
/// must start switched on.
///
///     Reddot: {reddotTypes: [Example]}
class Reddot final : public Component {
public:
    /// Sets a kind's state for the rest of the run, and refreshes every dot.
    static void Notify(ReddotType reddotType, bool active);
    static bool IgnoreFilter(ReddotType reddotType) { return reddotType == ReddotType::None; }

    void Describe(Fields& fields) override;

private:
    struct Board;

    void OnStart() override;
    void Refresh();

    std::vector<ReddotType> reddotTypes;
    bool _isShow = false;
    ActiveList<Reddot>::Entry _entry;
};

}  // namespace saltpaw
