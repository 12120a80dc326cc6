#pragma once

#include <any>
#include <optional>
#include <ranges>
#include <vector>

#include "engine/ui/UiRect.h"

namespace saltpaw {
class ScrollView;
}

namespace saltpaw::KestrovFramework::UI {

/// For the component of a loop scroll's cell.
class IScrollCell {
public:
    /// Shows an item of the list, or one of its empty entries.
    virtual void UpdateInfo(const std::any& data) = 0;

protected:
    ~IScrollCell() = default;
};

/// For the items of a list whose cells differ in length.
class IScrollMultiSizeCell {
public:
    virtual ~IScrollMultiSizeCell() = default;
    virtual float CellSize() const = 0;
};

/// A list of any length on the scroll view beside it. It makes only the cells that fit in the view and two rows more,
/// and passes them round in a ring as the content moves. Call `SetData`, then `UpdateAll` or `Move`.
///
///     KestrovLoopScroll: {cellTemplate: Cell, padding: 18, spacing: [0, 12]}
///
/// The content hangs from the view's top, or its left; the cell template is best left switched off.
class KestrovLoopScroll final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Makes the cells, for the view as it is now. Later calls do nothing, also after one that failed.
    void Init();

    /// Copies the items, which may be values or pointers, appends `addCount` empty entries, and sizes the content.
    template <std::ranges::input_range List>
    void SetData(const List& list, int addCount = 0) {
        if (!BeginData()) return;
        for (const auto& item : list) AddItem(item, multiSize ? SizeOf(item) : std::nullopt);
        EndData(addCount);
    }

    void UpdateAll();

    /// Brings that item to the start of the view, or as near as the list's end allows.
    void Move(int cellDataIndex, bool isAnim = false, float duration = 0);

    /// How far from the content's start that item's cell begins.
    float GetCellPos(int dataIndex) const;
    int GetTopCellDataIndex() const;

    /// From one row to the next.
    float CellSize() const { return _cellSize + spacing[_axis]; }
    bool IsEnableDrag() const { return _isEnableDrag; }

private:
    struct Cell {
        Ref<UiRect> rect;
        Ref<IScrollCell> view;
        int dataIndex = -1;  ///< Whose place it is in.
    };

    template <class T>
    static std::optional<float> SizeOf(const T& item) {
        if constexpr (requires { item == nullptr, *item; }) {
            return item == nullptr ? std::nullopt : SizeOf(*item);
        } else if constexpr (std::is_polymorphic_v<T>) {
            if (const auto* sized = dynamic_cast<const IScrollMultiSizeCell*>(&item)) return sized->CellSize();
        }
        return std::nullopt;
    }

    bool CanMakeCells();
    bool BeginData();
    void AddItem(std::any item, std::optional<float> size);
    void EndData(int addCount);
    float ContentLength() const;

    void OnScrolled() { UpdateCells(false); }
    void UpdateCells(bool force);
    Vec2 PlaceOf(int dataIndex) const;

    int Columns() const { return std::max(gridCount, 1); }
    int CellCount() const { return static_cast<int>(_cells.size()); }
    int DataCount() const { return static_cast<int>(_dataList.size()); }
    float LeadingPadding() const { return _axis == 1 ? padding.top : padding.left; }
    /// The content's anchored position for each pixel scrolled.
    float ScrollSense() const { return _axis == 1 ? 1 : -1; }

    Ref<UiRect> cellTemplate;
    Insets padding;
    Vec2 spacing;
    bool cancelDragIfFits = false;
    int gridCount = 0;
    bool multiSize = false;

    bool _isInit = false;
    bool _isEnableDrag = true;
    int _axis = 1;
    Ref<ScrollView> _scrollRect;  ///< Null until `Init` has succeeded.
    Ref<UiRect> _content;
    float _cellSize = 0;
    float _crossStep = 0;  ///< From one column of a grid to the next.
    float _originRectSize = 0;
    int _prevTopData = 0;
    std::vector<Cell> _cells;
    std::vector<std::any> _dataList;
    std::vector<double> _itemEnds;  ///< With `multiSize`: where each item and its spacing end, without the padding.
};

}  // namespace saltpaw::KestrovFramework::UI
