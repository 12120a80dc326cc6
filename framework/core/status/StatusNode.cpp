/*
 * Builds and updates the graph of numbers behind a stat. Parents own their children, while a child
 * only refers back to its heads, and a change travels up along those references. UpdateValue
 * recomputes a node from its children's stored values, does the same for its heads, and then tells
 * its own listeners.
 */
#include "framework/core/status/StatusNode.h"

#include "engine/app/Log.h"
#include "engine/core/Names.h"

namespace saltpaw::Status {
namespace {

StatusNode::Ptr NewOperator(std::string name, StatusNodeType type, std::vector<StatusNode::Ptr> children) {
    if (children.empty()) children = {StatusNode::NewValueTypeNode("default", type == StatusNodeType::Sum ? 0 : 1)};
    return std::make_shared<StatusNode>(std::move(name), type, std::move(children));
}

}  // namespace

StatusNode::Ptr StatusNode::NewValueTypeNode(std::string name, float value) {
    return std::make_shared<StatusNode>(std::move(name), StatusNodeType::Value, value);
}

StatusNode::Ptr StatusNode::NewSumTypeNode(std::string name, std::vector<Ptr> children) {
    return NewOperator(std::move(name), StatusNodeType::Sum, std::move(children));
}

StatusNode::Ptr StatusNode::NewMultTypeNode(std::string name, std::vector<Ptr> children) {
    return NewOperator(std::move(name), StatusNodeType::Multiply, std::move(children));
}

StatusNode::Ptr StatusNode::NewDividepeNode(std::string name, std::vector<Ptr> children) {
    return NewOperator(std::move(name), StatusNodeType::Divide, std::move(children));
}

StatusNode::Ptr StatusNode::NewSumTypeNode(std::string name, Ptr child) {
    return NewSumTypeNode(std::move(name), std::vector{std::move(child)});
}

StatusNode::Ptr StatusNode::NewMultTypeNode(std::string name, Ptr child) {
    return NewMultTypeNode(std::move(name), std::vector{std::move(child)});
}

StatusNode::Ptr StatusNode::NewDividepeNode(std::string name, Ptr child) {
    return NewDividepeNode(std::move(name), std::vector{std::move(child)});
}

StatusNode::StatusNode(std::string name, StatusNodeType type, float value)
    : _name(std::move(name)), _type(type), _value(value) {
    StatusNode::SetValue();
}

StatusNode::StatusNode(std::string name, StatusNodeType type, Ptr child)
    : StatusNode(std::move(name), type, std::vector{std::move(child)}) {}

StatusNode::StatusNode(std::string name, StatusNodeType type, std::vector<Ptr> children)
    : _name(std::move(name)), _type(type) {
    for (Ptr& child : children) {
        child->UpdateHead(*this);
        // Groups the children by kind in enum order and keeps the given order within a kind: Sum,
        // Value, Sum becomes Value, Sum, Sum.
        const auto afterItsKind = std::ranges::upper_bound(_children, child->Type(), {}, &StatusNode::Type);
        _children.insert(afterItsKind, std::move(child));
    }
    StatusNode::SetValue();
}

void StatusNode::SetValue(float value) {
    _value = value;
    UpdateValue();
}

void StatusNode::SetValue() {
    // A Value node keeps its stored number, which the next line would reset to 1.
    if (_type == StatusNodeType::Value) return;
    // Starts from the neutral number, so children 2 and 4 give 0 + 2 + 4 = 6, 1 * 2 * 4 = 8 or 1 /
    // 2 / 4 = 0.125.
    _value = _type == StatusNodeType::Sum ? 0 : 1;
    for (const Ptr& child : _children) {
        if (_type == StatusNodeType::Sum) _value += child->_value;
        if (_type == StatusNodeType::Multiply) _value *= child->_value;
        if (_type == StatusNodeType::Divide) _value /= child->_value;
    }
}

// A node reached by two paths is recomputed, and its listeners are called, once for each path.
// Where two heads share a root, the root's first pass still reads the old value of the second
// head, and its last pass reads both new ones.
void StatusNode::UpdateValue() {
    SetValue();
    // By index, since a listener above may attach another head.
    for (std::size_t i = 0; i < _heads.size(); ++i) {
        if (StatusNode* head = _heads[i]) head->UpdateValue();
    }
    // Heads that are gone read as null. They are dropped after the loop, since erasing inside it
    // would shift entries under the index.
    std::erase(_heads, nullptr);
    _onModified();
}

bool StatusNode::HasHead(const StatusNode* node) const {
    return std::ranges::find(_heads, node, &Ref<StatusNode>::Get) != _heads.end();
}

// Links one way only: the head recomputes when this node changes, but counts its value only if the
// node is also among its children, which the constructor and AddChild see to.
void StatusNode::UpdateHead(StatusNode& headNode) {
    if (&headNode == this) return Log::Error("head는 자기 자신일 수 없다.");
    if (!HasHead(&headNode)) _heads.emplace_back(headNode);
}

void StatusNode::AddChild(Ptr node) {
    // Only direct heads are checked here. The caller must keep out longer loops, which would make
    // UpdateValue recurse without end.
    if (node.get() == this || HasHead(node.get()) || std::ranges::count(_children, node) > 0) return;
    node->UpdateHead(*this);
    _children.push_back(std::move(node));
    UpdateValue();
}

void StatusNode::RemoveChild(const Ptr& node) {
    if (const auto child = std::ranges::find(_children, node); child != _children.end()) _children.erase(child);
}

bool StatusNode::TryRemove(const Ptr& node) {
    if (node.get() == this) {
        Log::Error("자기 자신 삭제 불가");
        return false;
    }
    switch (_type) {
        case StatusNodeType::Value: return false;
        case StatusNodeType::Sum:
        case StatusNodeType::Multiply:
        case StatusNodeType::Divide: {
            // RemoveChild returns nothing, so a smaller count is the sign that the node was a
            // child.
            const std::size_t before = _children.size();
            RemoveChild(node);
            return _children.size() < before;
        }
    }
    Log::Error("처리 필요 type = {}", EnumName(_type));
    return false;
}

}  // namespace saltpaw::Status
