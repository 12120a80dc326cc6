#include "framework/ui/scroll/KestrovLoopScroll.h"

#include "engine/app/Log.h"
#include "engine/assets/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/widgets/ScrollView.h"

namespace saltpaw::KestrovFramework::UI {

void KestrovLoopScroll::Describe(Fields& fields) {
    fields("cellTemplate", cellTemplate);
    fields("padding", padding);
    fields("spacing", spacing);
    fields("cancelDragIfFits", cancelDragIfFits);
    fields("gridCount", gridCount);
    fields("multiSize", multiSize);
}

void KestrovLoopScroll::Init() {
    if (std::exchange(_isInit, true) || !CanMakeCells()) return;

    _scrollRect = GetComponent<ScrollView>();
    _scrollRect->onScrolled += {this, &KestrovLoopScroll::OnScrolled};
    _content = _scrollRect->Content();
    _crossStep = (cellTemplate->Size() + spacing)[1 - _axis];
    _originRectSize = std::max(_scrollRect->GetRect().Size()[_axis], 0.0f);

    const int cellCount = (static_cast<int>(_originRectSize / _cellSize) + 2) * Columns();
    for (int i = 0; i < cellCount; ++i) {
        UiRect& cell = Instantiate(*cellTemplate, &_content->GetTransform());
        cell.GetTransform().SetLocalScale(Vec3(1));
        cell.SetAnchors(_content->AnchorMin(), _content->AnchorMax());
        cell.SetPivot(_content->Pivot());
        _cells.push_back({cell, cell.GetComponent<IScrollCell>()});
    }
}

bool KestrovLoopScroll::CanMakeCells() {
    const ScrollView* view = GetComponent<ScrollView>();
    if (!cellTemplate) {
        Log::Error("{}: the cell template is missing.", Name());
    } else if (!cellTemplate->GetComponent<IScrollCell>()) {
        Log::Error("{} is not IScrollCell.", cellTemplate->Name());
    } else if (!view) {
        Log::Error("{}: the scroll view is missing.", Name());
    } else {
        _axis = view->IsVertical() ? 1 : 0;
        _cellSize = cellTemplate->Size()[_axis];
        if (std::min(_cellSize, CellSize()) >= 1) return true;
        Log::Error("{}: a cell takes no room along the list.", Name());
    }
    return false;
}

bool KestrovLoopScroll::BeginData() {
    Init();
    _dataList.clear();
    _itemEnds.clear();
    return _scrollRect;
}

void KestrovLoopScroll::AddItem(std::any item, std::optional<float> size) {
    _dataList.push_back(std::move(item));
    if (size) {
        _itemEnds.push_back((_itemEnds.empty() ? 0 : _itemEnds.back()) + *size + spacing[_axis]);
    } else if (std::exchange(multiSize, false)) {
        Log::Error("MultiSize 속성은 IScrollMultiSizeCell을 상속해야 합니다.");
    }
}

void KestrovLoopScroll::EndData(int addCount) {
    _dataList.resize(_dataList.size() + static_cast<std::size_t>(std::max(addCount, 0)));
    const float length = ContentLength();
    _content->SetLength(_axis, length);
    for (int i = 0; i < CellCount(); ++i) _cells[i].rect->Object().SetActive(i < DataCount());

    _isEnableDrag = !(cancelDragIfFits && length <= _originRectSize);
    _scrollRect->SetEnabled(_isEnableDrag);
}

float KestrovLoopScroll::ContentLength() const {
    const int rows = (DataCount() + Columns() - 1) / Columns();
    const double gap = spacing[_axis];
    double cells = static_cast<double>(_cellSize) * rows;
    if (multiSize) cells = _itemEnds.empty() ? 0 : _itemEnds.back() - gap * static_cast<double>(_itemEnds.size());
    const auto length = static_cast<float>(cells + padding.Total()[_axis] + gap * (rows - 1));
    return length > 0 ? length : 1;
}

float KestrovLoopScroll::GetCellPos(int dataIndex) const {
    const double step = CellSize();
    const int line = dataIndex / Columns();
    if (!multiSize) return static_cast<float>(LeadingPadding() + step * line);

    const int sized = std::clamp(dataIndex, 0, static_cast<int>(_itemEnds.size()));
    const double sizedLength = sized > 0 ? _itemEnds[sized - 1] : 0;
    return static_cast<float>(LeadingPadding() + sizedLength + step * std::max(dataIndex - sized, 0));
}

int KestrovLoopScroll::GetTopCellDataIndex() const {
    if (!_scrollRect) return 0;
    const double offset = ScrollSense() * _content->AnchoredPosition()[_axis] - LeadingPadding();
    double index = std::trunc(offset / CellSize()) * Columns();
    if (multiSize) {
        const auto reaching = std::ranges::lower_bound(_itemEnds, offset);
        index = reaching == _itemEnds.end() ? 0 : static_cast<double>(reaching - _itemEnds.begin());
    }
    return static_cast<int>(std::clamp<double>(index, 0, std::max(DataCount() - CellCount(), 0)));
}

void KestrovLoopScroll::UpdateAll() {
    if (!_scrollRect) return Log::Error("Not Init.");
    UpdateCells(true);
}

void KestrovLoopScroll::UpdateCells(bool force) {
    const int top = GetTopCellDataIndex();
    if (std::exchange(_prevTopData, top) == top && !force) return;

    for (int k = 0; k < CellCount(); ++k) {
        Cell& cell = _cells[k];
        const int dataIndex = top + (k - top % CellCount() + CellCount()) % CellCount();
        const bool hasMoved = std::exchange(cell.dataIndex, dataIndex) != dataIndex;
        if (!hasMoved && !force) continue;
        cell.rect->SetAnchoredPosition(PlaceOf(dataIndex));
        if (dataIndex < DataCount()) cell.view->UpdateInfo(_dataList[dataIndex]);
    }
}

Vec2 KestrovLoopScroll::PlaceOf(int dataIndex) const {
    Vec2 place;
    place[_axis] = -ScrollSense() * GetCellPos(dataIndex);
    place[1 - _axis] = _crossStep * (static_cast<float>(dataIndex % Columns()) - static_cast<float>(Columns() - 1) / 2);
    return place;
}

void KestrovLoopScroll::Move(int cellDataIndex, bool isAnim, float duration) {
    if (!_scrollRect) return Log::Error("Not Init.");
    _scrollRect->StopMovement();
    const float end = (_content->Size() - _scrollRect->GetRect().Size())[_axis];
    const float target = ScrollSense() * std::max(std::min(GetCellPos(std::max(cellDataIndex, 0)), end), 0.0f);

    Tween::KillAll(*_content);
    Tween::KillAll(_content->GetTransform());
    Vec2 place = isAnim ? _content->AnchoredPosition() : Vec2();
    place[_axis] = target;
    if (isAnim) {
        Tween::Property(*_content, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, place, duration)
            .SetEase(Ease::InOutCubic)
            .SetUnscaled();
    } else {
        _content->SetAnchoredPosition(place);
    }
    UpdateAll();
}

}  // namespace saltpaw::KestrovFramework::UI
