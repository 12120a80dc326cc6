/*
 * Draws a tree of UI elements and finds which object a touch hits. `Collect` flattens the tree
 * into `_nodes`, parents before children, where each node knows its own elements and the index
 * just past its descendants. Drawing and touch both walk that list, so what is drawn later also
 * wins the touch, and a whole branch is skipped by jumping to `end`. Both call `Refresh` first,
 * which rebuilds the list only when it has been marked stale.
 */
#include "engine/ui/Canvas.h"

#include "engine/app/Screen.h"
#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/touch/Raycaster.h"

namespace saltpaw {

float Canvas::ScreenScale() {
    const Vec2 scales = Screen::Current().Size() / kReferenceSize;
    // The smaller ratio lets the whole reference area fit: ratios of 2 and 1.5 give 1.5, and the
    // other direction has room to spare.
    return std::min(scales.x, scales.y);
}

void Canvas::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("mode", _mode);
    // A scale of exactly 1 is taken as not set, and shrunk so that the layout can be given in
    // pixels. Any other loaded scale is kept.
    if (fields.IsLoading() && !IsOnScreen() && GetTransform().LocalScale() == Vec3(1)) {
        GetTransform().SetLocalScale(Vec3(1 / kPixelsPerUnit));
    }
}

Vec2 Canvas::ScreenToWorld(Vec2 point) const {
    const Camera* camera = IsOnScreen() ? nullptr : Camera::Main();
    return camera ? Vec2(camera->ViewportToWorldPoint(ToVec3(point / Screen::Current().Size()))) : point;
}

Vec2 Canvas::WorldToScreen(Vec2 point) const {
    const Camera* camera = IsOnScreen() ? nullptr : Camera::Main();
    return camera ? Vec2(camera->WorldToScreenPoint(ToVec3(point))) : point;
}

SceneObject* Canvas::Raycast(Vec2 point) {
    // Without a camera `ScreenToWorld` would hand back the screen point unchanged, and it would be
    // tested as if it were a place in the world.
    if (!IsOnScreen() && !Camera::Main()) return nullptr;
    Refresh();
    const Vec2 world = ScreenToWorld(point);
    SceneObject* caught = nullptr;
    for (std::size_t i = 0; i < _nodes.size();) {
        const Node& node = _nodes[i];
        const auto has = [&](TouchRole role) {
            return std::ranges::count(ElementsOf(node), role, &UiElement::GetTouchRole) > 0;
        };
        // A shield, or a clipping node that the point misses, rules out its descendants along with
        // itself. Otherwise the walk steps into the children, and a later catch replaces an
        // earlier one.
        const bool isOut = has(TouchRole::Shields) || (node.clips && !node.rect->Contains(world));
        if (!isOut && has(TouchRole::Catches) && node.rect->Contains(world)) caught = &node.rect->Object();
        i = isOut ? node.end : i + 1;
    }
    return caught;
}

int Canvas::TouchPriority() const {
    const Raycaster* raycaster = GetComponent<Raycaster>();
    return raycaster ? raycaster->SortOrderPriority() : sortingOrder;
}

void Canvas::Draw(DrawList& list) {
    Refresh();
    DrawNodes(list, 0, _nodes.size(), {});
}

void Canvas::OnCreate() {
    UiRect::Of(Object());
    // Those that were live before this canvas was added belong to it now.
    Object().ForEachInChildren<UiElement>(Search::Active, [](UiElement& element) {
        // Naming the class calls the base version directly and passes over any override.
        if (element.IsLive()) element.UiElement::OnReparent();
    });
}

void Canvas::OnEnable() {
    UiSystem::Current()._canvases.Add(_entry, *this);
    FitScreen();
}

void Canvas::OnDisable() {
    _entry.Leave();
}

void Canvas::OnReparent() {
    FitScreen();
}

void Canvas::FitScreen() {
    const Transform* parent = GetTransform().Parent();
    // A canvas inside another one is not fitted to the screen itself.
    if (!IsOnScreen() || (parent && parent->Object().GetComponentInParent<Canvas>())) return;

    const Vec2 screen = Screen::Current().Size();
    UiRect& rect = UiRect::Of(Object());
    rect.SetPivot(Vec2(0.5f));
    // Size and scale cancel out to cover the screen. At a scale of 2, a screen of 1600 by 900
    // gives a rect of 800 by 450, centred by its pivot.
    rect.SetSize(screen / ScreenScale());
    GetTransform().SetLocalScale(Vec3(ScreenScale()));
    GetTransform().SetPosition2D(screen / 2.0f);
}

void Canvas::Refresh() {
    // The lists hold plain pointers into the scene, so they are good only as long as a change to
    // the tree sets `_isStale`.
    if (!std::exchange(_isStale, false)) return;
    _nodes.clear();
    _elements.clear();
    Collect(Object());
}

void Canvas::Collect(const SceneObject& object) {
    Node node{.firstElement = _elements.size()};
    for (const auto& component : object.Components()) {
        auto* element = dynamic_cast<UiElement*>(component.get());
        if (!element || !element->IsLive()) continue;
        _elements.push_back(element);
        node.clips |= element->ClipsChildren();
    }
    node.endElement = _elements.size();
    // Kept as an index, because collecting the children can reallocate `_nodes`. If a root holds A
    // and B, and A holds C, the order is root, A, C, B and the ends are 4, 3, 3, 4.
    const std::size_t index = _nodes.size();
    const bool isNode = node.endElement > node.firstElement;
    if (isNode) {
        node.rect = _elements.back()->GetRect();
        _nodes.push_back(node);
    }

    for (const Transform* child : object.GetTransform().Children()) {
        // A child with its own canvas is left out with its whole branch. An object without live
        // elements gets no node, but its children are still collected.
        if (child->Object().IsActive() && !child->Object().GetComponent<Canvas>()) Collect(child->Object());
    }
    if (isNode) _nodes[index].end = _nodes.size();
}

std::span<UiElement* const> Canvas::ElementsOf(const Node& node) const {
    return std::span(_elements).subspan(node.firstElement, node.endElement - node.firstElement);
}

void Canvas::DrawNodes(DrawList& list, std::size_t begin, std::size_t end, const UiPaint& inherited) const {
    for (std::size_t i = begin; i < end; i = _nodes[i].end) {
        const Node& node = _nodes[i];
        // A copy for each node, so that its tint and shift reach its descendants but not its
        // siblings. Every element restyles it before the first one draws, so they all draw with
        // the same tint.
        UiPaint paint = inherited;
        for (UiElement* element : ElementsOf(node)) element->Restyle(paint);
        // Skips the descendants too, since the loop moves on to `end`.
        if (paint.tint.a <= 0) continue;

        Affine placement = node.rect->GetTransform().LocalToWorld();
        placement.origin += ToVec3(paint.shift);
        list.SetTransform(placement);
        for (UiElement* element : ElementsOf(node)) element->Draw(list, paint.tint);

        // Pushed after the node's own elements are drawn, so the clip applies to its descendants
        // alone.
        if (node.clips) list.PushClip(node.rect->LocalRect());
        DrawNodes(list, i + 1, node.end, paint);
        if (node.clips) list.PopClip();
    }
}

}  // namespace saltpaw
