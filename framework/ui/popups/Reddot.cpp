#include "framework/ui/popups/Reddot.h"

#include <map>

#include "engine/assets/Fields.h"

namespace saltpaw {

struct Reddot::Board {
    ActiveList<Reddot> _reddotList;
    std::map<ReddotType, bool> _notifyDic;
};

void Reddot::Notify(ReddotType reddotType, bool active) {
    if (IgnoreFilter(reddotType)) return;
    Board& board = PerApp<Board>();
    board._notifyDic[reddotType] = active;
    board._reddotList.ForEach([](Reddot& dot) { dot.Refresh(); });
}

void Reddot::Describe(Fields& fields) {
    fields("reddotTypes", reddotTypes);
}

void Reddot::OnStart() {
    PerApp<Board>()._reddotList.Add(_entry, *this);
    Refresh();
}

void Reddot::Refresh() {
    const bool isDue =
        std::ranges::any_of(reddotTypes, [](ReddotType type) { return PerApp<Board>()._notifyDic[type]; });
    if (isDue && _isShow) return;
    _isShow = isDue;
    Object().SetActive(isDue);
}

}  // namespace saltpaw
